// The display's bold digits: 8x12 glyphs with 2-pixel strokes, drawn with a
// one-pixel outline (10x14 in all). Shared by the heads-up digits, the
// stage icons' numbers and the floating life count so all numbers in the
// game look alike.
#pragma once

#include "datagen/image.h"
#include "datagen/palette.h"

namespace datagen::display {

inline constexpr int kDigitW = 8, kDigitH = 12;

// Colours of one digit style: fill in two tones (upper and lower half, light
// from above) and the outline.
struct DigitStyle {
  Rgb upper, lower, edge;
};

// White digits for the clock and records; gold ones for a new record.
inline constexpr DigitStyle kPlainDigits{pal::digit_fill, {206, 200, 190}, pal::outline};
inline constexpr DigitStyle kRecordDigits{{255, 236, 140}, pal::digit_highlight, pal::lacquer[0]};

// Draws digit d (0..9) with the glyph's top-left at (x, y); the outline
// lies one pixel outside that box. `scale` enlarges the glyph (the outline
// stays one pixel wide).
void draw_digit(Canvas& c, int x, int y, int d, const DigitStyle& style, int scale = 1);

// Draws a number's digits `gap` pixels apart (between glyph boxes), the
// whole run centred on cx with its top at y. Returns the run's width.
int draw_number_centred(Canvas& c, int cx, int y, int value, const DigitStyle& style, int gap, int scale = 1);

}  // namespace datagen::display
