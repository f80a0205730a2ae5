// The seventeen sounds, before levelling: the ten effects are synthesized
// directly, the tunes and the jingle are songs for the sequencer.
#pragma once

#include "core/assets.h"
#include "datagen/sound/sequencer.h"

namespace datagen::sound {

bool is_effect(tamaruke::Sound s);
bool is_looping(tamaruke::Sound s);

// Raw effect, any level; make_sound brings it up to full scale.
Buffer effect(tamaruke::Sound s);

// The tune or jingle written out as a song.
Song song_for(tamaruke::Sound s);

}  // namespace datagen::sound
