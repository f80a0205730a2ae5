#include "datagen/painters.h"

namespace datagen {

void paint_map8(SheetImage& sheet) { (void)sheet; }

}  // namespace datagen
