// A bold 5x7 pixel font (upper-case letters, digits, a few signs and arrows)
// for text baked into tiles: captions, labels, banners.
#pragma once

#include <string_view>

#include "datagen/image.h"

namespace datagen {

// Draws text with its top-left at (x, y); each glyph is 5x7 scaled by `scale`,
// advanced by 6 * scale. Unknown characters draw nothing but advance.
// '<' '>' '^' 'v' are arrows. Returns the width drawn.
int draw_text(Canvas& c, int x, int y, std::string_view text, Rgb colour, int scale = 1);
// The same with a one-pixel outline (scaled) around every glyph pixel.
int draw_text_outlined(Canvas& c, int x, int y, std::string_view text, Rgb colour, Rgb outline, int scale = 1);
int text_width(std::string_view text, int scale = 1);

}  // namespace datagen
