#include "datagen/painters.h"

namespace datagen {

Pcm make_sound(tamaruke::Sound s) {
  (void)s;
  Pcm pcm;
  pcm.samples.assign(4410, 0);
  return pcm;
}

}  // namespace datagen
