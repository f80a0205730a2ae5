#include "datagen/painters.h"

namespace datagen {

void paint_obu(SheetImage& sheet) { (void)sheet; }

}  // namespace datagen
