// "map6.bmp": select-screen stage icons and the floating life count, 64x64.
//     0        badge: all five tokens of the stage collected (upper-right corner)
//     1..19    stage icons (16..19 are never on screen: plain panels)
//    20        badge: boss stage cleared (upper-right corner)
//    41..55    the icon under the cursor: the same picture brighter, in a gold frame
//    80..99    life count 0..19 floating over the hurt hero (drawn additively)
//
// An icon is a framed picture of the stage's setting with its number in the
// lower-left corner. The highlight is a complete icon of its own, so it can
// simply be drawn over the plain one.
#include <cmath>
#include <string>

#include "datagen/display_digits.h"
#include "datagen/display_icons.h"
#include "datagen/painters.h"
#include "datagen/palette.h"
#include "datagen/sprites_shapes.h"

namespace datagen {

namespace {

constexpr int kTile = 64;
constexpr int kInset = 3;  // frame width; the picture fills the rest

// The corners are cut round so the icons sit softly on any backdrop.
bool corner_cut(int x, int y) {
  const int cx = x < 2 ? x : (x > kTile - 3 ? kTile - 1 - x : 9);
  const int cy = y < 2 ? y : (y > kTile - 3 ? kTile - 1 - y : 9);
  return cx + cy < 2;
}

// A frame of three one-pixel rings inside the dark outline: light on the
// top and left edges, dark on the bottom and right.
void frame(Canvas& c, Rgb light, Rgb mid, Rgb dark, int rings) {
  for (int i = 1; i <= rings; ++i) {
    const Rgb ring = i == 1 ? light : (i == rings ? dark : mid);
    const Rgb shade = i == 1 ? mid : dark;
    c.hline(i, kTile - 1 - i, i, ring);
    c.vline(i, i, kTile - 1 - i, ring);
    c.hline(i, kTile - 1 - i, kTile - 1 - i, shade);
    c.vline(kTile - 1 - i, i, kTile - 1 - i, shade);
  }
  c.rect(0, 0, kTile, kTile, pal::outline);
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x)
      if (corner_cut(x, y)) c.px(x, y, key);
}

void stage_number(Canvas& c, int stage, const display::DigitStyle& style) {
  const std::string text = std::to_string(stage);
  int x = kInset + 3;
  for (char ch : text) {
    display::draw_digit(c, x, kTile - kInset - 3 - display::kDigitH, ch - '0', style);
    x += display::kDigitW + 1;
  }
}

// Tiles 1..19.
void paint_icon(SheetImage& s, int stage) {
  Canvas c = s.tile(stage);
  Canvas scene = s.area((stage % 10) * kTile + kInset, (stage / 10) * kTile + kInset, display::kSceneSize,
                        display::kSceneSize);
  display::paint_stage_scene(scene, stage);
  frame(c, pal::wood[2], pal::wood[1], pal::wood[0], 2);
  c.hline(kInset, kTile - 1 - kInset, kInset, pal::outline_soft);  // the picture sits under the frame
  c.vline(kInset, kInset, kTile - 1 - kInset, pal::outline_soft);
  stage_number(c, stage, display::kPlainDigits);
}

// Tiles 41..55: the same picture lifted towards white, in a thick gold frame
// with white glints at the corners, and the number in gold.
void paint_highlight(SheetImage& s, int stage) {
  Canvas c = s.tile(stage + 40);
  Canvas scene = s.area(((stage + 40) % 10) * kTile + kInset, ((stage + 40) / 10) * kTile + kInset,
                        display::kSceneSize, display::kSceneSize);
  display::paint_stage_scene(scene, stage);
  for (int y = 0; y < scene.height(); ++y)
    for (int x = 0; x < scene.width(); ++x) scene.px(x, y, mix(scene.get(x, y), pal::white, 52));
  frame(c, pal::gold[3], pal::gold[2], pal::gold[1], 4);
  for (int k = 0; k < 4; ++k) {
    const int x = k % 2 ? kTile - 5 : 4, y = k / 2 ? kTile - 5 : 4;
    c.px(x, y, pal::white);
    c.px(x + (k % 2 ? -1 : 1), y, pal::gold[3]);
    c.px(x, y + (k / 2 ? -1 : 1), pal::gold[3]);
  }
  // Little arrowheads at the middle of the top and bottom edges point in.
  for (int i = 0; i < 3; ++i) {
    c.hline(kTile / 2 - 3 + i, kTile / 2 + 2 - i, kInset + 2 + i, pal::gold[2]);
    c.hline(kTile / 2 - 3 + i, kTile / 2 + 2 - i, kTile - kInset - 3 - i, pal::gold[2]);
  }
  stage_number(c, stage, display::kRecordDigits);
}

// Tile 0: a gold-rimmed medal bearing a jade spirit jewel, like the tokens.
void paint_token_badge(Canvas c) {
  constexpr double cx = 52.5, cy = 11.5, tilt = 0.2;
  shapes::lit_ball(c, cx, cy, 9.0, pal::gold);
  shapes::lit_ball(c, cx, cy, 7.4, pal::paper);
  auto jewel = [&](double grow) {
    return [=](double x, double y) { return shapes::in_jewel(x, y, cx, cy + 1.0, 5.6 + grow, tilt); };
  };
  shapes::for_each_pixel(c, jewel(0.9), [&](int x, int y) { c.px(x, y, pal::jade[0]); });
  shapes::lit_shape(c, jewel(0.0), pal::jade, 1);
  c.outline(pal::outline);
}

// Tile 20: a vermilion seal with a white tick: the boss is beaten.
void paint_boss_badge(Canvas c) {
  constexpr int x0 = 45, y0 = 2, w = 17;
  c.fill_rect(x0, y0, w, w, pal::lacquer[2]);
  c.hline(x0, x0 + w - 1, y0, pal::lacquer[3]);
  c.vline(x0, y0, y0 + w - 1, pal::lacquer[3]);
  c.hline(x0, x0 + w - 1, y0 + w - 1, pal::lacquer[1]);
  c.vline(x0 + w - 1, y0, y0 + w - 1, pal::lacquer[1]);
  c.rect(x0 + 2, y0 + 2, w - 4, w - 4, pal::lacquer[1]);
  for (int t = 0; t < 3; ++t) {  // a thick tick
    c.line(x0 + 4, y0 + 8 + t, x0 + 7, y0 + 11 + t, pal::white);
    c.line(x0 + 7, y0 + 11 + t, x0 + 13, y0 + 4 + t, pal::white);
  }
  c.outline(pal::outline);
}

// Tiles 80..99: the life count over the hurt hero, drawn additively, so the
// background stays key and the dark halo round the numerals adds only a
// faint glow. A little heart leads the number; at 0 the number turns red.
void paint_life_counts(SheetImage& s) {
  constexpr Rgb halo{72, 40, 28};
  constexpr display::DigitStyle bright{pal::white, pal::digit_highlight, halo};
  constexpr display::DigitStyle empty{pal::heart[3], pal::heart[2], halo};
  for (int life = 0; life < 20; ++life) {
    Canvas c = s.tile(80 + life);
    const int digits = life < 10 ? 1 : 2;
    const int num_w = digits * display::kDigitW * 2 + (digits - 1) * 2;
    constexpr int heart_w = 16, gap = 3;
    const int left = (kTile - (heart_w + gap + num_w)) / 2;
    const double hx = left + heart_w / 2.0, hy = 32.0;
    shapes::lit_shape(
        c, [&](double x, double y) { return shapes::in_heart(x, y, hx, hy, heart_w / 2.0); }, pal::heart, 1);
    c.outline(halo);
    display::draw_number_centred(c, left + heart_w + gap + num_w / 2, 32 - display::kDigitH, life,
                                 life == 0 ? empty : bright, 2, 2);
    shapes::seal_holes(c, halo);
  }
}

}  // namespace

void paint_map6(SheetImage& sheet) {
  for (int stage = 1; stage <= 19; ++stage) paint_icon(sheet, stage);
  for (int stage = 1; stage <= 15; ++stage) paint_highlight(sheet, stage);
  paint_token_badge(sheet.tile(0));
  paint_boss_badge(sheet.tile(20));
  paint_life_counts(sheet);
}

}  // namespace datagen
