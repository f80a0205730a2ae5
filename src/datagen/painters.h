// One painter per sheet; each fills the tiles its sheet needs. The sound
// maker returns the PCM of one sound.
#pragma once

#include "core/assets.h"
#include "datagen/image.h"
#include "datagen/wav.h"

namespace datagen {

void paint_map(SheetImage& sheet);    // terrain autotiles
void paint_map4(SheetImage& sheet);   // pickups, scenery decorations
void paint_map5(SheetImage& sheet);   // goal, flag, clouds, generic backgrounds
void paint_map6(SheetImage& sheet);   // stage icons, floating life count
void paint_map7(SheetImage& sheet);   // large background props
void paint_map8(SheetImage& sheet);   // title letters, record panel, tally, captions
void paint_obu(SheetImage& sheet);    // player, enemies, puffs, markers
void paint_hoka(SheetImage& sheet);   // small sprites, bullets, effects
void paint_suuji(SheetImage& sheet);  // digits, hearts, token icons
void paint_kikai(SheetImage& sheet);  // machine objects, block layout, fade cover
void paint_bteki(SheetImage& sheet);  // bosses
void paint_mado(SheetImage& sheet);   // never drawn by the game

Pcm make_sound(tamaruke::Sound s);

}  // namespace datagen
