// "suuji.bmp": digits and heads-up icons, 16x16, 10 per row.
//     0..9    digits, white                 30..35  token (spirit jewel), pulse frames 0..5
//    10..15   heart, pulse frames 0..5      40..49  digits in the new-record gold
//    20..25   heart breaking, just hit .. gone
//
// The pulse frames play 0 -> 5 -> 0, so each one is a step further along
// one swell (bigger, brighter) and looks right in either direction. Hearts
// and tokens sit edge to edge at a 16 px pitch, so they stay inside the tile.
#include <cmath>

#include "datagen/display_digits.h"
#include "datagen/painters.h"
#include "datagen/palette.h"
#include "datagen/sprites_shapes.h"

namespace datagen {

namespace {

using shapes::Ramp;

// Tiles 0..9 and 40..49. The glyph box is 8x12; with its outline it spans
// columns 3..12 and rows 1..14, well inside the 11-13 px pitch numbers use.
void paint_digits(SheetImage& s, int first, const display::DigitStyle& style) {
  for (int d = 0; d < 10; ++d) {
    Canvas c = s.tile(first + d);
    display::draw_digit(c, 4, 2, d, style);
    shapes::seal_holes(c, style.edge);  // solid counters read better over busy scenery
  }
}

// A ramp brightened by `step` tenths towards white, for the pulse.
void brighten(const Ramp& in, int step, Rgb (&out)[4]) {
  for (int i = 0; i < 4; ++i) out[i] = mix(in[i], pal::white, step * 22);
}

// Heart of half-width hw, lit from the upper left, with a glint on the left
// lobe. `keep` picks the pixels that survive (used to split it in two).
template <typename Keep>
void draw_heart(Canvas& c, double cx, double cy, double hw, const Ramp& ramp, Keep keep) {
  shapes::lit_shape(
      c, [&](double x, double y) { return keep(x, y) && shapes::in_heart(x, y, cx, cy, hw); }, ramp, 2);
}

double heart_cy(double hw) { return 7.6 + 0.1 * hw / 1.14; }

// Tiles 10..15: the life heart swelling with a heartbeat.
void paint_hearts(SheetImage& s) {
  constexpr double widths[6] = {5.9, 6.0, 6.3, 6.4, 6.7, 6.8};
  for (int v = 0; v < 6; ++v) {
    Canvas c = s.tile(10 + v);
    Rgb ramp[4];
    brighten(pal::heart, v / 2, ramp);
    const double hw = widths[v];
    draw_heart(c, 7.5, heart_cy(hw), hw, ramp, [](double, double) { return true; });
    c.outline(pal::outline);
    // The glint grows with the swell.
    c.px(4, 5, pal::white);
    if (v >= 2) c.px(5, 4, pal::white);
    if (v >= 4) c.px(4, 6, pal::heart[3]);
  }
}

// Tiles 20..25: the heart just lost flashes white, cracks, splits, and its
// halves fall away into shards.
struct BreakStep {
  int tile;
  double gap;   // how far each half moved sideways
  double drop;  // and down
  double size;  // half-width of each half: it shrinks as it fades
  int ramp;     // 0 white flash, 1 bright, 2 normal, 3 dark
  bool crack;   // draw the crack line on the whole heart
};

void paint_heart_break(SheetImage& s) {
  const double cy = heart_cy(6.0);
  // A zigzag with long, clean steps, so the split edges stay tidy.
  auto crack_x = [](double y) {
    const double t = std::fmod(y + 60.0, 6.0) / 6.0;
    return 7.5 + 1.2 * (t < 0.5 ? 4 * t - 1 : 3 - 4 * t);
  };
  const Ramp flash = {pal::white, pal::white, pal::white, pal::white};
  const Ramp bright = {pal::heart[1], pal::heart[2], pal::heart[3], pal::white};
  const Ramp dark = {pal::heart[0], pal::heart[0], pal::heart[1], pal::heart[2]};
  const Ramp* ramps[4] = {&flash, &bright, &pal::heart, &dark};
  constexpr BreakStep steps[] = {
      {20, 0.0, 0.0, 6.0, 0, false}, {21, 0.0, 0.0, 6.0, 1, true}, {22, 1.0, 0.0, 6.0, 2, false},
      {23, 2.0, 1.0, 5.6, 2, false}, {24, 2.5, 3.0, 4.6, 3, false},
  };
  for (const BreakStep& st : steps) {
    Canvas c = s.tile(st.tile);
    for (int side = -1; side <= 1; side += 2) {
      const double ox = side * st.gap, oy = st.drop;
      draw_heart(c, 7.5 + ox, cy + oy, st.size, *ramps[st.ramp], [&](double x, double y) {
        const double lx = x - ox, ly = y - oy;
        return side < 0 ? lx < crack_x(ly) : lx >= crack_x(ly);
      });
    }
    if (st.crack)
      for (int y = 3; y <= 13; ++y) c.px(static_cast<int>(std::floor(crack_x(y) + 0.5)), y, pal::heart[0]);
    c.outline(pal::outline);
  }
  // 25: the last few shards near the floor of the heart's place.
  Canvas c = s.tile(25);
  constexpr int shards[][2] = {{2, 13}, {5, 12}, {10, 13}, {13, 12}};
  for (const auto& sh : shards) {
    c.px(sh[0], sh[1], pal::heart[1]);
    c.px(sh[0] + 1, sh[1], pal::heart[0]);
  }
}

// Tiles 30..35: the token, a jade spirit jewel; its pulse brightens the
// stone and lights a twinkle at its shoulder.
void paint_tokens(SheetImage& s) {
  constexpr double tilt = 0.2;
  for (int v = 0; v < 6; ++v) {
    Canvas c = s.tile(30 + v);
    Rgb ramp[4];
    brighten(pal::jade, (v + 1) / 2, ramp);
    shapes::lit_shape(
        c, [&](double x, double y) { return shapes::in_jewel(x, y, 6.6, 8.0, 5.8, tilt); }, ramp, 2);
    shapes::for_each_pixel(
        c, [&](double x, double y) { return shapes::in_jewel_hole(x, y, 6.6, 8.0, 5.8, tilt); },
        [&](int x, int y) { c.px(x, y, pal::jade[0]); });
    c.outline(pal::outline);
    if (v >= 1) shapes::twinkle(c, 12, 3, v / 2, pal::jade[3], pal::white, pal::white);
  }
}

}  // namespace

void paint_suuji(SheetImage& sheet) {
  paint_digits(sheet, 0, display::kPlainDigits);
  paint_hearts(sheet);
  paint_heart_break(sheet);
  paint_tokens(sheet);
  paint_digits(sheet, 40, display::kRecordDigits);
}

}  // namespace datagen
