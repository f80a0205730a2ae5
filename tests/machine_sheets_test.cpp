// Layout rules of the machine, boss and title sheets that the game's drawing
// code depends on: opaque and seamless fortress backdrop, objects inside the
// size the game collides with, glows landing on their bosses, record labels
// inside their 30 px rows.
#include <gtest/gtest.h>

#include "datagen/painters.h"

using namespace datagen;

namespace {

// Bounds are inclusive and start inverted, so the first painted pixel sets all four. A tile with
// nothing painted keeps x1 and y1 at -1.
struct Box {
  int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1;
};

Box bbox(const Canvas& c) {
  Box b;
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x)
      if (!c.is_key(x, y)) {
        b.x0 = std::min(b.x0, x), b.y0 = std::min(b.y0, y);
        b.x1 = std::max(b.x1, x), b.y1 = std::max(b.y1, y);
      }
  return b;
}

// Runs the painter on a new sheet in memory, so the tests measure what the painter draws and no
// test sees another's changes.
SheetImage painted(tamaruke::Sheet s, void (*paint)(SheetImage&)) {
  SheetImage sheet(s);
  paint(sheet);
  return sheet;
}

}  // namespace

TEST(KikaiSheet, BackdropIsOpaqueAndRepeatsEvery64) {
  SheetImage k = painted(tamaruke::Sheet::kikai, paint_kikai);
  for (int n : {81, 82, 83, 84, 85, 86, 87, 91, 92, 93, 94, 95, 96, 97}) {
    Canvas t = k.tile(n);
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 100; ++x) {
        ASSERT_FALSE(t.is_key(x, y)) << "tile " << n;
        // Columns 64 to 99 have a partner one period to the left, so column 70 must equal column
        // 6. The first 64 columns have nothing to be compared with.
        if (x >= 64) {
          ASSERT_EQ(t.get(x, y), t.get(x - 64, y)) << "tile " << n;
        }
      }
  }
  // Plain bands also repeat downwards; a transition starts as the band above
  // and ends as the band below (normal and turned order).
  const int joins[][3] = {{82, 81, 83}, {84, 83, 85}, {86, 85, 87}, {96, 97, 95}, {94, 95, 93}, {92, 93, 91}};
  // Each triple is the transition tile, then the band above it, then the band below it.
  for (auto [mid, up, down] : joins) {
    Canvas m = k.tile(mid), u = k.tile(up), d = k.tile(down);
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 100; ++x) {
        if (y >= 64) {
          ASSERT_EQ(u.get(x, y), u.get(x, y - 64)) << "tile " << up;
        }
        // Rows 0 to 39 must match the upper band and rows 56 to 99 the lower one, at the same row
        // number. Rows 40 to 55 are left free for the change between them.
        if (y < 40) {
          ASSERT_EQ(m.get(x, y), u.get(x, y)) << "tile " << mid;
        }
        if (y >= 56) {
          ASSERT_EQ(m.get(x, y), d.get(x, y)) << "tile " << mid;
        }
      }
  }
}

TEST(KikaiSheet, ObjectsStayInsideTheirCollisionSize) {
  SheetImage k = painted(tamaruke::Sheet::kikai, paint_kikai);
  struct Case {
    int first, last, w, h;
  };
  // Tile ranges include both ends, and the sizes are exclusive limits: a width of 48 allows
  // painted columns 0 to 47.
  const Case cases[] = {{2, 8, 48, 48},   {12, 12, 48, 48}, {15, 18, 48, 48}, {52, 52, 48, 48},  {54, 58, 48, 48}, {62, 68, 48, 48},
                        {33, 39, 48, 48}, {9, 11, 32, 32},  {19, 20, 32, 32}, {28, 30, 32, 32}, {70, 71, 32, 32},
                        {1, 1, 100, 16},  {40, 40, 48, 16}};
  for (const Case& c : cases)
    for (int n = c.first; n <= c.last; ++n) {
      const Box b = bbox(k.tile(n));
      // An empty tile has x1 = -1 and would pass both upper limits below, so it is ruled out
      // first.
      ASSERT_GE(b.x1, 0) << "tile " << n << " is empty";
      EXPECT_LT(b.x1, c.w) << "tile " << n;
      EXPECT_LT(b.y1, c.h) << "tile " << n;
    }
  EXPECT_FALSE(k.tile(42).is_key(50, 50)) << "the gear arm must start at its pivot";
}

TEST(BtekiSheet, GlowsLandOnTheirBodies) {
  SheetImage b = painted(tamaruke::Sheet::bteki, paint_bteki);
  // overlay tile, body tile, offset at which the game draws the overlay
  auto off_body = [&](int overlay, int body, int dx, int dy) {
    // Counts painted overlay pixels that fall on unpainted body pixels. With the offset (-40, 10),
    // overlay pixel (60, 20) is looked up at body pixel (20, 30).
    Canvas o = b.tile(overlay), t = b.tile(body);
    int n = 0;
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 100; ++x)
        if (!o.is_key(x, y) && t.is_key(x + dx, y + dy)) ++n;
    return n;
  };
  for (int k = 0; k < 8; ++k) {
    EXPECT_EQ(off_body(20 + k, 0, 0, 0), 0) << k;
    EXPECT_EQ(off_body(30 + k, 10, 0, 0), 0) << k;
    EXPECT_EQ(off_body(60 + k, 40, 0, 0), 0) << k;
    EXPECT_EQ(off_body(60 + k, 50, -40, 10), 0) << k;
  }
  // The first three overlays of body 0 are also drawn at a second offset, and must fit the body
  // there too.
  for (int k = 0; k < 3; ++k) EXPECT_EQ(off_body(20 + k, 0, 7, 60), 0) << k;
  for (int n : {28, 29, 68, 69}) {
    const Box g = bbox(b.tile(n));
    // Inclusive bounds mirrored around 50 add up to 100, for example 20 and 80.
    EXPECT_EQ(g.x0 + g.x1, 100) << "gear " << n << " must be centred on (50, 50)";
    EXPECT_EQ(g.y0 + g.y1, 100) << "gear " << n;
  }
}

TEST(Map8Sheet, LabelsAndLettersKeepTheirRoom) {
  SheetImage m = painted(tamaruke::Sheet::map8, paint_map8);
  // Each letter has variants ten tiles apart, so 30 also covers 40 and 50.
  for (int n : {30, 31, 32, 33, 34, 35, 63, 64})
    for (int v = 0; v < 3; ++v) EXPECT_LT(bbox(m.tile(n + 10 * v)).x1, 55) << "letter tile " << n + 10 * v;
  for (int first : {66, 80, 46, 60, 56, 70, 76, 90})
    for (int n = first; n < first + 3; ++n) EXPECT_LT(bbox(m.tile(n)).y1, 30) << "record tile " << n;
  for (int n : {28, 29, 36, 38, 39}) {
    const Box b = bbox(m.tile(n));
    EXPECT_LT(b.x1, 20) << "tally tile " << n;
    EXPECT_LT(b.y1, 36) << "tally tile " << n;
  }
}
