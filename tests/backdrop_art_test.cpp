// Checks on the background sheets ("map5.bmp", "map7.bmp") that the game's
// layer arithmetic relies on: which tiles must carry art, which pieces must
// join when repeated, and where objects must stand to meet their bands.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "datagen/painters.h"

namespace {

using datagen::Canvas;
using datagen::SheetImage;
using tamaruke::Sheet;

const SheetImage& map5() {
  static SheetImage s = [] {
    SheetImage img(Sheet::map5);
    datagen::paint_map5(img);
    return img;
  }();
  return s;
}

const SheetImage& map7() {
  static SheetImage s = [] {
    SheetImage img(Sheet::map7);
    datagen::paint_map7(img);
    return img;
  }();
  return s;
}

Canvas tile(const SheetImage& s, int n) { return const_cast<SheetImage&>(s).tile(n); }

// First opaque row of a column, or the tile height when the column is empty.
int skyline(const Canvas& c, int x) {
  for (int y = 0; y < c.height(); ++y)
    if (!c.is_key(x, y)) return y;
  return c.height();
}

// Last opaque row of the whole tile.
int lowest(const Canvas& c) {
  for (int y = c.height() - 1; y >= 0; --y)
    for (int x = 0; x < c.width(); ++x)
      if (!c.is_key(x, y)) return y;
  return -1;
}

constexpr int bases[] = {0, 100, 200, 250, 300, 350};

std::vector<int> generic_ks() {
  std::vector<int> ks;
  for (int k = 0; k <= 9; ++k) ks.push_back(k);
  for (int k = 18; k <= 21; ++k) ks.push_back(k);
  for (int k = 24; k <= 43; ++k) ks.push_back(k);
  return ks;
}

TEST(BackdropArt, EveryReferencedTileHasArtAndTheRestStayBlank) {
  std::vector<bool> want5(400, false);
  for (int n = 12; n <= 17; ++n) want5[n] = true;
  for (int b : bases)
    for (int k : generic_ks()) want5[b + k] = true;
  for (int n = 0; n < 400; ++n) EXPECT_EQ(!tile(map5(), n).empty(), want5[n]) << "map5 tile " << n;

  std::vector<bool> want7(50, true);
  for (int n : {1, 26, 33, 34, 35, 36, 37, 38, 39, 40, 44, 48, 49}) want7[n] = false;
  for (int n = 0; n < 50; ++n) EXPECT_EQ(!tile(map7(), n).empty(), want7[n]) << "map7 tile " << n;
}

TEST(BackdropArt, FarRangeRightEndRepeatsItsLeftEnd) {
  // Each copy of the range covers the previous copy's 26/36 with its 24/34.
  for (int b : bases)
    for (auto [right, left] : {std::pair{26, 24}, {36, 34}}) {
      const Canvas r = tile(map5(), b + right), l = tile(map5(), b + left);
      for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) ASSERT_EQ(r.get(x, y), l.get(x, y)) << b << "+" << right << " at " << x << "," << y;
    }
}

TEST(BackdropArt, RepeatedBandsJoinWithoutASkylineStep) {
  struct Join {
    int left_k, right_k;  // right edge of left_k meets left edge of right_k
  };
  const Join joins[] = {{0, 0}, {1, 1}, {2, 2}, {5, 5}, {6, 6}, {7, 7}, {8, 8},
                        {3, 4}, {4, 3}, {20, 21}, {21, 20}, {24, 25}, {25, 26}};
  // The join may be no rougher than the skyline is inside the two tiles.
  auto roughest = [](const Canvas& c) {
    int m = 4;
    for (int x = 0; x + 1 < 100; ++x) m = std::max(m, std::abs(skyline(c, x + 1) - skyline(c, x)));
    return m;
  };
  for (int b : bases)
    for (const Join& j : joins) {
      const Canvas l = tile(map5(), b + j.left_k), r = tile(map5(), b + j.right_k);
      const int step = std::abs(skyline(l, 99) - skyline(r, 0));
      EXPECT_LE(step, std::max(roughest(l), roughest(r))) << "theme base " << b << ": " << j.left_k << " | " << j.right_k;
    }
}

TEST(BackdropArt, BandsAreSolidBelowTheirGround) {
  // Each band covers the bottom edge of the one behind it; a hole in its
  // lower part would let the clear colour show through.
  for (int b : bases)
    for (int k : {0, 1, 2, 3, 4, 5, 6, 7, 8, 20, 21, 34, 35}) {
      const Canvas c = tile(map5(), b + k);
      for (int y = 64; y < 100; ++y)
        for (int x = 0; x < 100; ++x) ASSERT_FALSE(c.is_key(x, y)) << b + k << " at " << x << "," << y;
    }
}

TEST(BackdropArt, SmallLandmarkStandsOnBothBandsThatCarryIt) {
  // Tile 41 is drawn 40 px above band 1 and 20 px above band 0, shifted 40 px
  // right, so its foot row must meet both skylines under its middle (x 50).
  for (int b : bases) {
    const int foot = lowest(tile(map5(), b + 41));
    const int on1 = 40 + skyline(tile(map5(), b + 1), 90);
    const int on0 = 20 + skyline(tile(map5(), b + 0), 90);
    EXPECT_LE(std::abs(foot - on1), 4) << "theme base " << b << " on band 1";
    EXPECT_LE(std::abs(foot - on0), 4) << "theme base " << b << " on band 0";
  }
}

TEST(BackdropArt, PillarShaftRepeatsAndKeepsLeftOfTheNextBandTile) {
  // One pillar stands 50 px right of its band tile; the next band tile covers
  // everything right of that, so the shaft stays in the left half.
  for (int b : bases) {
    const Canvas shaft = tile(map5(), b + 19);
    for (int y = 0; y < 100; ++y)
      for (int x = 50; x < 100; ++x) ASSERT_TRUE(shaft.is_key(x, y)) << b + 19 << " at " << x << "," << y;
    for (int x = 0; x < 50; ++x) EXPECT_EQ(shaft.is_key(x, 0), shaft.is_key(x, 99)) << b + 19 << " column " << x;
  }
}

TEST(BackdropArt, GoalPostFootAndBannerPoleLineUp) {
  const Canvas gate = tile(map5(), 12), banner = tile(map5(), 13);
  for (int x = 40; x <= 47; ++x) EXPECT_FALSE(gate.is_key(x, 99)) << "gate foot column " << x;
  for (int x = 42; x <= 45; ++x) {
    EXPECT_FALSE(banner.is_key(x, 99)) << "pole bottom column " << x;
    EXPECT_FALSE(gate.is_key(x, 0)) << "pole socket column " << x;
  }
}

TEST(BackdropArt, NightTrunksRepeatEveryHundredPixels) {
  // Stacked at 300 px in play and at 200 px on the select screen.
  for (int n : {5, 6, 7, 8, 9, 10}) {
    const Canvas c = tile(map7(), n);
    for (int y = 0; y < 200; ++y)
      for (int x = 0; x < 200; ++x) ASSERT_EQ(c.get(x, y), c.get(x, y + 100)) << "map7 " << n << " at " << x << "," << y;
  }
}

int luminance(datagen::Rgb c) { return (30 * c.r + 59 * c.g + 11 * c.b) / 100; }

// Luminance range of the art in rows y0..y1 of a tile.
int contrast(const Canvas& c, int y0, int y1) {
  int lo = 255, hi = 0;
  for (int y = y0; y <= y1; ++y)
    for (int x = 0; x < c.width(); ++x)
      if (!c.is_key(x, y)) {
        lo = std::min(lo, luminance(c.get(x, y)));
        hi = std::max(hi, luminance(c.get(x, y)));
      }
  return hi - lo;
}

TEST(BackdropArt, LowestBandsAreFogOrDarkNotGround) {
  // Bands 0, 6, 7 and 8 fill the bottom of the screen at every camera height,
  // so in a pit they are what the player sees below the floor line. Ground
  // (lit turf over shaded soil, stones, flowers) is full of contrast; a bank
  // of fog or of darkness is not. Their bodies stay within a narrow range.
  for (int b : bases)
    for (int k : {0, 6, 7, 8}) EXPECT_LE(contrast(tile(map5(), b + k), 46, 99), 40) << "map5 tile " << b + k;
}

TEST(BackdropArt, SeasideDepthsAreWaterAndFarLandFadesAtItsFeet) {
  // "map7.bmp" 19 is the lowest seaside layer: under the pits it must be sea,
  // blue everywhere, never a sandy beach.
  const Canvas sea = tile(map7(), 19);
  for (int y = 100; y < 300; ++y)
    for (int x = 0; x < 200; ++x) {
      if (!sea.is_key(x, y)) {
        ASSERT_GT(sea.get(x, y).b, sea.get(x, y).r + 20) << "map7 19 at " << x << "," << y;
      }
    }
  // The open-sky hills and the night ruins sink into one haze or dark colour
  // low in their tiles, where they show below the floor line.
  for (int n : {13, 14, 27, 28}) EXPECT_LE(contrast(tile(map7(), n), 240, 299), 4) << "map7 tile " << n;
}

TEST(BackdropArt, CloudsSuitBrightAndNearBlackSkies) {
  // Shared by sunny and night themes: no daytime white that glares on a
  // near-black sky, nothing so dark it vanishes there, and no strong hue.
  for (int n = 14; n <= 17; ++n) {
    const Canvas c = tile(map5(), n);
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 100; ++x) {
        if (c.is_key(x, y)) continue;
        const datagen::Rgb p = c.get(x, y);
        ASSERT_LE(luminance(p), 220) << "cloud " << n << " at " << x << "," << y;
        ASSERT_GE(luminance(p), 60) << "cloud " << n << " at " << x << "," << y;
        ASSERT_LE(std::max({p.r, p.g, p.b}) - std::min({p.r, p.g, p.b}), 40) << "cloud " << n << " at " << x << "," << y;
      }
  }
}

TEST(BackdropArt, PaintingIsDeterministic) {
  SheetImage a(Sheet::map5), b(Sheet::map5);
  datagen::paint_map5(a);
  datagen::paint_map5(b);
  EXPECT_TRUE(a.image().pixels() == b.image().pixels());
  SheetImage c(Sheet::map7), d(Sheet::map7);
  datagen::paint_map7(c);
  datagen::paint_map7(d);
  EXPECT_TRUE(c.image().pixels() == d.image().pixels());
}

}  // namespace
