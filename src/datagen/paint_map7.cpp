#include "datagen/painters.h"

namespace datagen {

void paint_map7(SheetImage& sheet) { (void)sheet; }

}  // namespace datagen
