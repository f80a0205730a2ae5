// Gears and the turn crest, shared by the machine sheet and the bosses.
// Gears are drawn about a pixel centre and shaded in rings (bright rim, dark
// inner edge) rather than from one side, because the game spins them to any
// angle: a side light baked into a spinning gear would spin with it.
#pragma once

#include "datagen/image.h"
#include "datagen/machine_parts.h"

namespace datagen::machine {

struct GearStyle {
  int teeth = 12;
  int r_tip = 20;     // outer radius at the tooth tips
  int r_root = 16;    // radius at the foot of the teeth
  int r_window = 11;  // outer radius of the spoke windows (0: solid disc)
  int r_hub = 5;      // hub radius
  int spokes = 4;
  int spoke_half = 2;  // spoke half width in pixels
  Ramp body;
  Ramp hub;
  Rgb axle;            // the dark axle hole in the middle of the hub
};

// Draws a gear centred on pixel (cx, cy), outlined on the outside and around
// its windows.
void draw_gear(Canvas& c, int cx, int cy, const GearStyle& g, Rgb outline);

// The turn crest: two arrows chasing each other round a ring, the mark of
// everything that turns the world over. Drawn in pens of `part` so it can sit
// on a Parts drawing; `level` (1..3) is the shade of the arrows' core, the
// rim one darker.
void draw_turn_crest(Canvas& c, int cx, int cy, int r, int part, int level);

}  // namespace datagen::machine
