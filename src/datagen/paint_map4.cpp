#include "datagen/painters.h"

namespace datagen {

void paint_map4(SheetImage& sheet) { (void)sheet; }

}  // namespace datagen
