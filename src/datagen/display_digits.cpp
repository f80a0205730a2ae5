/*
 * Draws whole numbers as outlined, two-tone bitmap digits on a Canvas. draw_number_centred turns
 * the value into text, works out the run's width and calls draw_digit for each character.
 * draw_digit tests every enlarged pixel against the glyph table through ink, painting the outline
 * and then the fill. Nothing is kept between calls.
 */
#include "datagen/display_digits.h"

#include <string>

namespace datagen::display {

namespace {

// Heavy, rounded-off strokes; the counters stay open even at 1x.
constexpr const char* glyphs[10][kDigitH] = {
    {".######.", "########", "###..###", "##....##", "##....##", "##....##", "##....##", "##....##",
     "##....##", "###..###", "########", ".######."},
    {"...##...", "..###...", ".####...", "...##...", "...##...", "...##...", "...##...", "...##...",
     "...##...", "...##...", ".######.", ".######."},
    {".######.", "########", "##....##", "......##", ".....###", "...####.", "..####..", ".###....",
     "###.....", "##......", "########", "########"},
    {".######.", "########", "##....##", "......##", "......##", "..#####.", "..#####.", "......##",
     "......##", "##....##", "########", ".######."},
    {"....###.", "...####.", "..##.##.", ".##..##.", "##...##.", "##...##.", "########", "########",
     ".....##.", ".....##.", ".....##.", ".....##."},
    {"########", "########", "##......", "##......", "#######.", "########", "......##", "......##",
     "......##", "##....##", "########", ".######."},
    {".######.", "########", "##....##", "##......", "##......", "#######.", "########", "##....##",
     "##....##", "##....##", "########", ".######."},
    {"########", "########", "##....##", ".....##.", ".....##.", "....##..", "....##..", "...##...",
     "...##...", "...##...", "...##...", "...##..."},
    {".######.", "########", "##....##", "##....##", "##....##", ".######.", ".######.", "##....##",
     "##....##", "##....##", "########", ".######."},
    {".######.", "########", "##....##", "##....##", "##....##", "########", ".#######", "......##",
     "......##", "##....##", "########", ".######."},
};

bool ink(int d, int gx, int gy) {
  if (gx < 0 || gy < 0 || gx >= kDigitW || gy >= kDigitH) return false;
  return glyphs[d][gy][gx] == '#';
}

}  // namespace

void draw_digit(Canvas& c, int x, int y, int d, const DigitStyle& style, int scale) {
  if (d < 0 || d > 9) return;
  const int w = kDigitW * scale, h = kDigitH * scale;
  // The bounds are tested before dividing because C++ division rounds towards zero: at scale 2,
  // pixel -1 would become glyph column 0 and count as ink.
  auto on = [&](int px, int py) {
    if (px < 0 || py < 0 || px >= w || py >= h) return false;
    return ink(d, px / scale, py / scale);
  };
  // Outline first: every pixel within one step (diagonals too) of the ink.
  for (int py = -1; py <= h; ++py)
    for (int px = -1; px <= w; ++px) {
      if (on(px, py)) continue;
      bool near = false;
      for (int dy = -1; dy <= 1 && !near; ++dy)
        for (int dx = -1; dx <= 1 && !near; ++dx) near = on(px + dx, py + dy);
      if (near) c.px(x + px, y + py, style.edge);
    }
  // The tone changes at half height: at scale 1, rows 0..5 take upper and 6..11 lower.
  for (int py = 0; py < h; ++py)
    for (int px = 0; px < w; ++px)
      if (on(px, py)) c.px(x + px, y + py, py < h / 2 ? style.upper : style.lower);
}

// Negative values are drawn as 0.
int draw_number_centred(Canvas& c, int cx, int y, int value, const DigitStyle& style, int gap, int scale) {
  const std::string text = std::to_string(value < 0 ? 0 : value);
  const int n = static_cast<int>(text.size());
  // Three digits at scale 1 with gap 1 give 3 * 8 + 2 = 26, starting at cx - 13. The outline isn't
  // counted and gap isn't scaled.
  const int w = n * kDigitW * scale + (n - 1) * gap;
  int x = cx - w / 2;
  for (char ch : text) {
    draw_digit(c, x, y, ch - '0', style, scale);
    // With a gap of 0, a digit's outline would fall on the last column of the digit before it.
    x += kDigitW * scale + gap;
  }
  return w;
}

}  // namespace datagen::display
