// Checks for the terrain sheet (map.bmp) and the pickup and scenery
// sheet (map4.bmp): every tile the game can draw has art, fills that must tile
// are opaque, strip pieces join, animations move, output is deterministic.
#include <gtest/gtest.h>

#include <set>

#include "datagen/painters.h"

using datagen::Canvas;
using datagen::key;
using datagen::SheetImage;
using tamaruke::Sheet;

namespace {

SheetImage painted(Sheet s) {
  SheetImage sheet(s);
  (s == Sheet::map ? datagen::paint_map : datagen::paint_map4)(sheet);
  return sheet;
}

const SheetImage& terrain() {
  static const SheetImage sheet = painted(Sheet::map);
  return sheet;
}
const SheetImage& scenery() {
  static const SheetImage sheet = painted(Sheet::map4);
  return sheet;
}

Canvas tile(const SheetImage& s, int n) { return const_cast<SheetImage&>(s).tile(n); }

bool opaque(const Canvas& c) {
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x)
      if (c.is_key(x, y)) return false;
  return true;
}

// Top-left slice of code k's 4x4 block for a terrain offset and extra addend.
int block_base(int k, int offset, int extra) { return 4 * k + offset + (k == 6 ? 16 : extra); }

// Every terrain tile the autotiler can pick, worked out from its rules.
std::set<int> terrain_tiles() {
  std::set<int> t;
  auto add_block = [&](int base) {
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 4; ++c) t.insert(base + c + 40 * r);
  };
  struct Band {
    int offset, extra;
  };
  for (Band b : {Band{0, 0}, Band{0, 12}, Band{240, 0}, Band{480, 0}, Band{720, 0}}) {
    for (int k = 1; k <= 8; ++k) {
      add_block(block_base(k, b.offset, b.extra));
      for (int q = 0; q < 4; ++q) t.insert(4 * k + 160 + q + b.offset);
    }
    t.insert(180 + b.offset + b.extra);  // one-way plank end cap
  }
  add_block(20);  // gate
  t.insert(65);   // block-layout gate fill
  return t;
}

}  // namespace

TEST(TerrainSheet, EveryReachableTileHasArt) {
  for (int n : terrain_tiles()) EXPECT_FALSE(tile(terrain(), n).empty()) << "map.bmp tile " << n;
}

TEST(TerrainSheet, FillsThatRepeatInBothDirectionsAreOpaque) {
  // The interior slice of every block is tiled edge to edge, as is the
  // fortress gate fill; a hole in them would show the sky through the ground.
  std::set<int> fills = {65};
  for (int offset : {0, 240, 480, 720})
    for (int k = 1; k <= 8; ++k) fills.insert(block_base(k, offset, 0) + 1 + 40);
  for (int k = 1; k <= 8; ++k) fills.insert(block_base(k, 0, 12) + 1 + 40);
  for (int n : fills) EXPECT_TRUE(opaque(tile(terrain(), n))) << "map.bmp tile " << n;
}

TEST(TerrainSheet, InnerCornersOnlyTouchTheirCorner) {
  // A concave-corner overlay lies over an interior slice: it may only paint
  // near its own corner, never the opposite half of the tile.
  for (int offset : {0, 240, 480, 720})
    for (int k = 1; k <= 8; ++k)
      for (int q = 0; q < 4; ++q) {
        const int n = 4 * k + 160 + q + offset;
        if (n == 180 + offset || n == 192) continue;  // end caps share these tiles
        Canvas c = tile(terrain(), n);
        const bool right = q % 2 == 1, lower = q >= 2;
        for (int y = 0; y < 8; ++y)
          for (int x = 0; x < 8; ++x) {
            const bool far_x = right ? x < 4 : x >= 4;
            const bool far_y = lower ? y < 4 : y >= 4;
            if (far_x && far_y) {
              EXPECT_TRUE(c.is_key(x, y)) << "tile " << n << " at " << x << "," << y;
            }
          }
      }
}

TEST(ArtSheets, NoColourBecomesTheKeyInSixteenBitColour) {
  for (const SheetImage* s : {&terrain(), &scenery()}) {
    const auto& img = s->image();
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) {
        const auto c = img.get(x, y);
        if (c == key) continue;
        ASSERT_FALSE((c.r >> 3) == 31 && (c.g >> 2) == 0 && (c.b >> 3) == 31)
            << s->info().file << " pixel " << x << "," << y;
      }
  }
}

TEST(ScenerySheet, PickupFramesAllDrawnAndMoving) {
  struct Anim {
    int first, frames;
  };
  for (Anim a : {Anim{100, 6}, Anim{120, 6}, Anim{140, 8}}) {
    for (int f = 0; f < a.frames; ++f) {
      Canvas now = tile(scenery(), a.first + f);
      ASSERT_FALSE(now.empty()) << "tile " << a.first + f;
      // The next frame the game shows (the loop wraps; the pulses turn back).
      const int next = a.frames == 8 ? (f + 1) % 8 : (f == 5 ? 4 : f + 1);
      Canvas then = tile(scenery(), a.first + next);
      bool differs = false;
      for (int y = 0; y < 32 && !differs; ++y)
        for (int x = 0; x < 32 && !differs; ++x) differs = now.get(x, y) != then.get(x, y);
      EXPECT_TRUE(differs) << "frames " << a.first + f << " and " << a.first + next << " are identical";
    }
  }
}

TEST(ScenerySheet, EveryBlockHasEveryPicture) {
  // The 87 scenery bases the decoration passes use.
  std::vector<int> bases;
  for (int b = 1; b <= 119; ++b) {
    const bool unused = b == 6 || (b >= 17 && b <= 19) || b == 26 || (b >= 37 && b <= 39) || b == 46 || b == 47 ||
                        (b >= 50 && b <= 52) || (b >= 64 && b <= 68) || b == 70 || b == 71 ||
                        (b >= 84 && b <= 87) || (b >= 100 && b <= 107);
    if (!unused) bases.push_back(b);
  }
  ASSERT_EQ(bases.size(), 87u);
  for (int offset : {0, 160, 320, 480, 640, 800})
    for (int b : bases) EXPECT_FALSE(tile(scenery(), b + offset).empty()) << "map4.bmp tile " << b + offset;
}

TEST(ScenerySheet, GrassStripPiecesJoin) {
  // Pieces 1 and 2 stand side by side in any order with 45 under each: their
  // bottom band must match and be solid, and 45 must start solid.
  for (int offset : {0, 160, 320, 480, 640, 800}) {
    Canvas a = tile(scenery(), 1 + offset), b = tile(scenery(), 2 + offset), face = tile(scenery(), 45 + offset);
    for (int x = 0; x < 32; ++x) {
      for (int y = 29; y < 32; ++y) {
        EXPECT_FALSE(a.is_key(x, y)) << offset << ": strip gap at " << x << "," << y;
        EXPECT_EQ(a.get(x, y), b.get(x, y)) << offset << ": strip variants differ at " << x << "," << y;
      }
      EXPECT_FALSE(face.is_key(x, 0)) << offset << ": ground face gap at " << x;
    }
  }
}

TEST(ArtSheets, PaintingIsDeterministic) {
  for (Sheet s : {Sheet::map, Sheet::map4}) {
    const SheetImage again = painted(s);
    const SheetImage& first = s == Sheet::map ? terrain() : scenery();
    EXPECT_TRUE(again.image().pixels() == first.image().pixels()) << first.info().file;
  }
}
