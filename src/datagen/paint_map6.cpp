#include "datagen/painters.h"

namespace datagen {

void paint_map6(SheetImage& sheet) { (void)sheet; }

}  // namespace datagen
