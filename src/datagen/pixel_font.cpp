/*
 * Draws text by visiting the lit cells of each glyph and filling one square per cell; the outlined
 * variant makes two such passes.
 */
#include "datagen/pixel_font.h"

#include "platform/pixel_glyphs.h"

namespace datagen {

namespace {

using tamaruke::pixel_glyphs::Glyph;
using tamaruke::pixel_glyphs::find;

template <typename Plot>
int walk(std::string_view text, int scale, Plot plot) {
  int x = 0;
  for (char ch : text) {
    if (const Glyph* g = find(ch))
      for (int r = 0; r < 7; ++r)
        for (int col = 0; col < 5; ++col)
          if (g->rows[r][col] == '#') plot(x + col * scale, r * scale);
    x += 6 * scale;
  }
  // Drops the gap after the last glyph: two characters at scale 2 give 24 - 2 = 22.
  return x == 0 ? 0 : x - scale;
}

}  // namespace

int text_width(std::string_view text, int scale) {
  return text.empty() ? 0 : static_cast<int>(text.size()) * 6 * scale - scale;
}

int draw_text(Canvas& c, int x, int y, std::string_view text, Rgb colour, int scale) {
  return walk(text, scale, [&](int px, int py) { c.fill_rect(x + px, y + py, scale, scale, colour); });
}

int draw_text_outlined(Canvas& c, int x, int y, std::string_view text, Rgb colour, Rgb outline, int scale) {
  // The whole outline goes down before the fill, since each block also covers neighbouring lit
  // cells; it can reach `scale` pixels outside the returned width.
  walk(text, scale, [&](int px, int py) { c.fill_rect(x + px - scale, y + py - scale, 3 * scale, 3 * scale, outline); });
  return draw_text(c, x, y, text, colour, scale);
}

}  // namespace datagen
