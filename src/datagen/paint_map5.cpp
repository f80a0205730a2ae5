#include "datagen/painters.h"

namespace datagen {

void paint_map5(SheetImage& sheet) { (void)sheet; }

}  // namespace datagen
