// Little pictures of each stage's setting for the select screen's icons.
#pragma once

#include "datagen/image.h"

namespace datagen::display {

// Side of the square picture inside an icon's frame.
inline constexpr int kSceneSize = 58;

// Paints the setting of stage 1..15 into a kSceneSize square view, fully
// opaque. Stages beyond 15 (never shown) get a plain stone panel.
void paint_stage_scene(Canvas& c, int stage);

}  // namespace datagen::display
