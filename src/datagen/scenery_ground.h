// The scenery pieces that dress the terrain itself: the grass strip that runs
// along wide ground (two blade pieces over one ground-face piece), the
// overhangs at the two ends of a ledge, and growth hanging under ceilings.
// They sit on the terrain's own rim, so their colours come from the matching
// terrain band's top material.
#pragma once

#include "datagen/scenery_kit.h"

namespace datagen::scenery {

// Blade piece of the grass strip; ground line at row 28. Variant 1 and 2
// share their bottom band so they join each other in any order.
void strip_blades(Canvas c, const Ramp& top, int variant);
// The ground-face piece under the blades (its row 0 lies 4 px below the
// surface): a hanging mat of grass that joins itself left and right.
void strip_face(Canvas c, const Ramp& top);
// Overhang at a ledge end. `edge_x` is the first pixel column past the ledge
// (right end) or the first ground column (left end); the ground line is row 3.
void ledge(Canvas c, const Ramp& top, int edge_x, bool right_end);

// What hangs under a ceiling.
enum class Hanging { vines, roots, ivy, stalactites };
// One 32 px piece of a 64 px repeating fringe (part 0 or 1); ceiling line at row 4.
void hanging_piece(Canvas c, Hanging kind, const Ramp& main, const Ramp& accent, int part);
// Short growth kept inside columns 8..23 (hangs under a ceiling only two cells wide).
void hanging_short(Canvas c, Hanging kind, const Ramp& main, const Ramp& accent);

}  // namespace datagen::scenery
