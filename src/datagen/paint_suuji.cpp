#include "datagen/painters.h"

namespace datagen {

void paint_suuji(SheetImage& sheet) { (void)sheet; }

}  // namespace datagen
