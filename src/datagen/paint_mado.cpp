// "mado.bmp" is loaded at start-up but no screen ever draws from it; it ships
// as a blank sheet of the right size (all key colour) so loading succeeds.
#include "datagen/painters.h"

namespace datagen {

void paint_mado(SheetImage& sheet) { (void)sheet; }

}  // namespace datagen
