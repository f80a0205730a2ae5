#include "datagen/painters.h"

namespace datagen {

void paint_bteki(SheetImage& sheet) { (void)sheet; }

}  // namespace datagen
