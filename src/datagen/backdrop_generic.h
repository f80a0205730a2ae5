// The generic parallax set of "map5.bmp": 34 tiles per theme at base b
// (tile b + k). The layers are stacked back to front at fixed offsets, so the
// shapes below follow a few shared rules:
//
//   k 24..26 / 34..36  far range, a 200-px period; 26 = 24 and 36 = 34 so the
//                      next copy's left end can cover them without a seam
//   k 3|4, 20|21       band pairs with a 200-px period
//   k 5, 2, 1, 0, 6, 7, 8  bands repeating every 100 px
//   k 41               small object standing both on band 1 (its foot 40 px
//                      below its top edge) and on band 0 (20 px): the bands'
//                      crests under it are levelled so its foot meets both
//   k 9 / 19           pillar top and a shaft that repeats downwards; the
//                      shaft stays in the left half because one copy stands
//                      50 px right of its band tile and the next band tile
//                      covers everything right of that
//   k 18/28/38, 27/37, 29/39, 30/40, 33/43  tall pictures over the bands
//   k 31, 32           overlays inside bands 6 and 7; k 42 half behind band 8
#pragma once

#include "datagen/backdrop_kit.h"
#include "datagen/backdrop_props.h"

namespace datagen::bd::generic {

// How far each layer has faded towards the theme haze (/256), by k.
int depth(int k);

// Levels where the bands carry the objects placed on them (local tile y).
inline constexpr double band1_seat = 10;  // band 1 around x 72..108
inline constexpr double band0_seat = 30;  // band 0 around x 72..108
inline constexpr double small_foot = 50;  // k 41's foot: 40 + band1_seat = 20 + band0_seat
inline constexpr double band7_seat = 14;  // band 7 around x 68..112 (k 29/39 stands there)
inline constexpr double band6_seat = 16;  // band 6 around x 18..82 (k 27/37 stands there)

// A profile pulled to `level` on the wrapped span [x0, x1] of a period, with
// soft shoulders, so objects placed there meet the ground.
Profile seat(Profile p, int x0, int x1, double level, int period, int shoulder = 24);

// A 100-px periodic skyline whose highest point, `level`, lies at `centre`
// (the seat of the objects on it) and which sinks by `drop` half a period
// away; `ripple` adds a second rise that vanishes at the seat.
Profile crest(int centre, double level, double drop, double ripple, double phase = 0.0);

// Wrapping pictures for the layer kinds.
Pic range(const Ramp& rock, const Ramp& cap, Rgb edge, const Profile& ridge, double cap_depth, int seed);
Pic band(int w, const Profile& surface, const Ground& g);
Pic trees(int w, const Treeline& t, const Ramp& leaf, Rgb edge);

// Sprinkles single pixels of `c` (flowers, pebbles, fireflies) into the
// ground between d0 and d1 pixels below the surface, about `per_mille` of them.
void speckle(Pic& p, const Profile& surface, int d0, int d1, int per_mille, Rgb c, int seed);

// Writers: cut the pictures into the theme's tiles (b + k).
void put_range(SheetImage& s, int b, const Pic& p);             // 24, 25, 26, 34, 35, 36
void put_pair(SheetImage& s, int b, int k, const Pic& p);       // k, k + 1
void put_stack(SheetImage& s, int b, int k, const Pic& p);      // k, k + 10, (k + 20)
void put_one(SheetImage& s, int b, int k, const Pic& p);

// The lowest layers on screen (bands 0, 6, 7, 8 and what sits in them: 31,
// 32, 42) show whatever lies below the floor line, at every camera height, so
// they are the view down into the depths: banks of fog (or darkness) with
// treetops or spires sinking into them, never ground to stand on.
struct Depths {
  Ramp bank[4];          // bands 0, 6, 7, 8, nearest (and densest) last
  bool dark = false;     // darkness rather than fog
  Ramp tips;             // the treetops or spires showing above the banks
  bool pointed = true;   // conifer tips, else round crowns (spires with `spires`)
  bool spires = false;   // rock spires (caves)
  Rgb flock;             // birds over the fog, or motes in the dark
  Rgb far;               // what the feet of the far bands fade into
  int seed = 1;
};
void paint_depths(SheetImage& s, int b, const Depths& d);
// Where a theme's tall props stand in the depths, their feet sink into the
// bank behind them: rows y0..y1 fade to `bank`'s body colour.
inline void sink_feet(Pic& p, const Ramp& bank, int y0, int y1) { sink_rows(p, bank.c[2], y0, y1); }

// One theme's generic set. Each fills b + k for the 34 k listed above.
void paint_meadow(SheetImage& s, int b);     // theme 1
void paint_forest(SheetImage& s, int b);     // theme 4
void paint_lakeside(SheetImage& s, int b);   // theme 6
void paint_dusk(SheetImage& s, int b);       // theme 3
void paint_night(SheetImage& s, int b);      // theme 7
void paint_cave(SheetImage& s, int b);       // theme 8

}  // namespace datagen::bd::generic
