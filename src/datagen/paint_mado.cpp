#include "datagen/painters.h"

namespace datagen {

void paint_mado(SheetImage& sheet) { (void)sheet; }

}  // namespace datagen
