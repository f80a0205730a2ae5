// Drawing kit for the 32x32 scenery sheet: shaded shapes (light from the
// upper left), and the plants, rocks and small buildings the scenery blocks
// are made of. Every painter draws into a Canvas that spans a whole picture
// (several tiles), given the picture's ground line, so a picture can be cut
// along the tile grid afterwards without seams.
#pragma once

#include <array>

#include "datagen/image.h"

namespace datagen::scenery {

using Ramp = std::array<Rgb, 4>;  // four shades, darkest first

// ---- Shapes ------------------------------------------------------------------

// A filled ellipse shaded as a lit ball; `speckle` (0..255) sprinkles leafy
// texture by lifting or dropping single pixels one shade.
void ball(Canvas& c, int cx, int cy, int rx, int ry, const Ramp& r, int seed, int speckle = 0, int darken = 0);
// A tapering upright: centre line from (x0, y0) at the bottom to (x1, y1) at
// the top, widths w0 -> w1; lit on its left.
void trunk(Canvas& c, int x0, int y0, int x1, int y1, int w0, int w1, const Ramp& r);
// A thick line (branch, stalk) in one colour.
void stroke(Canvas& c, int x0, int y0, int x1, int y1, int width, Rgb colour);
// Outlines everything drawn so far in the canvas.
void finish(Canvas& c);

// ---- Plants ------------------------------------------------------------------

// A broad leafy tree; `weeping` hangs strands from the crown (willow).
void round_tree(Canvas& c, int cx, int ground, int crown_top, int crown_half_width, const Ramp& bark,
                const Ramp& leaf, int seed, bool weeping, const Rgb* blossom);
// A tiered conifer (pine, cedar); `grove` adds a younger tree either side.
void conifer(Canvas& c, int cx, int ground, int top, int half_width, int tiers, const Ramp& bark, const Ramp& leaf,
             bool grove);
// A bare, crooked tree with a few wisps of foliage (or none).
// `reach` is how far the limbs spread either side of the trunk.
void gnarled_tree(Canvas& c, int cx, int ground, int top, int reach, const Ramp& bark, const Ramp* wisps, int seed);
// A pine trained into flat pads of foliage on long limbs.
void pad_tree(Canvas& c, int cx, int ground, int top, int half_width, const Ramp& bark, const Ramp& leaf, int seed);
// Low clumps either side of a tree's foot, `spread` px from its trunk.
void undergrowth(Canvas& c, int cx, int ground, int spread, int height, const Ramp& leaf, int seed);
// A rounded bush resting on the ground, optionally dotted with flowers.
void bush(Canvas& c, int cx, int ground, int half_width, int height, const Ramp& leaf, int seed, const Rgb* flowers);
// A fern: arching fronds from one root.
void fern(Canvas& c, int cx, int ground, int height, int spread, const Ramp& leaf);
// Bamboo canes with leaf sprays.
void bamboo(Canvas& c, int cx, int ground, int top, int canes, const Ramp& cane, const Ramp& leaf);
// Reeds, cattails or pampas: tall blades, optional heads.
enum class Heads { none, cattail, plume };
void reeds(Canvas& c, int cx, int ground, int height, int spread, int count, const Ramp& blade, Heads heads,
           const Ramp& head, int seed);
// A tuft of short grass blades.
void tuft(Canvas& c, int cx, int ground, int height, int spread, const Ramp& blade, int seed);
// A flower on a stem: five-petal head of `petal`, eye of `eye`.
void flower(Canvas& c, int x, int ground, int stem, const Ramp& petal, Rgb eye, const Ramp& leaf, int lean);
// A mushroom with a round cap.
void mushroom(Canvas& c, int x, int ground, int height, int cap_half, const Ramp& cap, const Ramp& stalk);

// ---- Stone -------------------------------------------------------------------

// A boulder sitting on the ground; optional moss on its top.
void boulder(Canvas& c, int cx, int ground, int half_width, int height, const Ramp& rock, const Ramp* moss, int seed);
// A pointed spire (stalagmite, rock needle).
void spire(Canvas& c, int cx, int ground, int top, int half_width, const Ramp& rock, int seed);
// A cluster of crystals, shards up to `spread` px either side of the centre.
void crystals(Canvas& c, int cx, int ground, int height, int spread, const Ramp& glass, int seed);

// ---- Made things ---------------------------------------------------------------

// A stone lantern; `light` is the glow colour of its window.
void stone_lantern(Canvas& c, int cx, int ground, int height, const Ramp& stone, Rgb light);
// A wooden post; `rope` adds a twisted rope with paper streamers.
void post(Canvas& c, int cx, int ground, int top, int half_width, const Ramp& wood, const Ramp* rope);
// A broken column.
void broken_pillar(Canvas& c, int cx, int ground, int top, int half_width, const Ramp& stone, const Ramp* ivy);
// A small shrine or hut: walls, a door, and a roof; optionally a banner on a
// tall pole beside it.
void hut(Canvas& c, int cx, int ground, int half_width, int wall_height, int roof_height, const Ramp& wall,
         const Ramp& roof, const Ramp& frame, const Ramp* banner);
// A gate of two posts and a lintel; `broken` snaps one post and tilts the beam.
void gate(Canvas& c, int cx, int ground, int half_width, int height, const Ramp& wood, bool broken);

}  // namespace datagen::scenery
