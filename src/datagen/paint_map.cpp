#include "datagen/painters.h"

namespace datagen {

void paint_map(SheetImage& sheet) { (void)sheet; }

}  // namespace datagen
