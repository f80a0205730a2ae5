#include "datagen/painters.h"

namespace datagen {

void paint_hoka(SheetImage& sheet) { (void)sheet; }

}  // namespace datagen
