#include "datagen/painters.h"

namespace datagen {

void paint_kikai(SheetImage& sheet) { (void)sheet; }

}  // namespace datagen
