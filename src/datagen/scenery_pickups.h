// The three animated pickups on the scenery sheet: the heart charm (extra
// life), the magatama token and the paper talisman (rapid fire).
#pragma once

#include "datagen/image.h"

namespace datagen::scenery {

// Tiles 100..105: heart charm, pulse frames 0..5 (played 0..5..0).
void heart_charm(Canvas c, int frame);
// Tiles 120..125: magatama token, pulse frames 0..5 (played 0..5..0).
void magatama(Canvas c, int frame);
// Tiles 140..147: talisman, an 8-frame loop; frames 0..5 also read well
// played back and forth.
void talisman(Canvas c, int frame);

}  // namespace datagen::scenery
