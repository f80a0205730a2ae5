// The default data set as the game sees it: every sheet has its exact size,
// every tile the game can draw has art, nothing lands on the colour key in
// 16-bit colour, opaque tiles are opaque, and generation is repeatable.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdint>
#include <set>
#include <sstream>
#include <memory>
#include <string>
#include <vector>

#include "datagen/painters.h"

namespace {

using datagen::SheetImage;
using tamaruke::Sheet;

// Tiles no drawing formula reaches; they may stay blank. Everything else must have art.
struct Unused {
  // Matched by exact text against the file field of sheet_table, so a misspelt name exempts
  // nothing.
  const char* file;
  // Tile numbers in the form parse_ranges reads: single numbers and inclusive a..b spans,
  // separated by commas.
  const char* ranges;
};
// A listed tile is only excused from having art; no test demands that it be blank. When a drawing
// formula starts to reach a listed tile, take it off the list, or its missing art will go
// unnoticed.
constexpr Unused never_drawn[] = {
    {"map.bmp", "0..3, 36..39, 76..79, 116..119, 156..159, 196..243, 264..267, 276..279, 304..307, 316..319, 344..347, 356..359, 384..387, 396..399, 436..483, 504..507, 516..519, 544..547, 556..559, 584..587, 596..599, 624..627, 636..639, 676..723, 744..747, 756..759, 784..787, 796..799, 824..827, 836..839, 864..867, 876..879, 916..1199"},
    {"map4.bmp", "0, 6, 17..19, 26, 37..39, 46, 47, 50..52, 64..68, 70, 71, 84..87, 106, 107, 126..139, 148..160, 166, 177..179, 186, 197..199, 206, 207, 210..212, 224..228, 230, 231, 244..247, 260..267, 280..320, 326, 337..339, 346, 357..359, 366, 367, 370..372, 384..388, 390, 391, 404..407, 420..427, 440..480, 486, 497..499, 506, 517..519, 526, 527, 530..532, 544..548, 550, 551, 564..567, 580..587, 600..640, 646, 657..659, 666, 677..679, 686, 687, 690..692, 704..708, 710, 711, 724..727, 740..747, 760..800, 806, 817..819, 826, 837..839, 846, 847, 850..852, 864..868, 870, 871, 884..887, 900..907, 920..1199"},
    {"map5.bmp", "10, 11, 22, 23, 44..99, 110..117, 122, 123, 144..199, 210..217, 222, 223, 244..249, 260..267, 272, 273, 294..299, 310..317, 322, 323, 344..349, 360..367, 372, 373, 394..399"},
    {"map6.bmp", "21..40, 56..79"},
    {"map7.bmp", "1, 26, 33..40, 44, 48, 49"},
    {"map8.bmp", "0..25, 37, 49, 59, 65, 69, 75, 79, 85..89, 99, 104..109, 118, 119"},
    {"obu.bmp", "60..62, 90..92, 124..132, 134, 163..167, 194, 224..227, 240..242, 257, 270..272, 294..299, 307, 317, 323..329, 333..337, 347, 351..367, 377..397, 407, 416..427, 437, 439..599"},
    {"hoka.bmp", "1, 7, 16..19, 26, 27, 36..40, 47, 55..59, 64..79, 91..99, 116..119, 136..139, 156..160, 167, 176..179, 196..199, 216..219, 236..239, 256..267, 276..279, 297..299, 309..399"},
    {"suuji.bmp", "16..19, 26..29, 36..39, 50..99"},
    {"kikai.bmp", "0, 13, 14, 21..27, 31, 41, 43..51, 53, 59..61, 69, 72, 73, 98..101, 103..109"},
    {"bteki.bmp", "7..9, 17..19, 38, 39, 47..49, 57..59, 70..99"},
    {"mado.bmp", "0..35"},
};

// Splits at commas, then tries each piece as a span before trying it as a single number. "21..40,
// 56..79" gives 21 to 40 and 56 to 79, both ends included. A piece that fits neither form is
// skipped without an error, and an empty text gives an empty set.
std::set<int> parse_ranges(const std::string& text) {
  std::set<int> out;
  std::stringstream ss(text);
  std::string item;
  while (std::getline(ss, item, ',')) {
    int a = 0, b = 0;
    // The leading space in the format skips the blank left after each comma. A lone "26" converts
    // only one value here and so falls through to the single-number case.
    if (std::sscanf(item.c_str(), " %d..%d", &a, &b) == 2) {
      for (int i = a; i <= b; ++i) out.insert(i);
    } else if (std::sscanf(item.c_str(), " %d", &a) == 1) {
      out.insert(a);
    }
  }
  return out;
}

using Painter = void (*)(SheetImage&);
// Indexed by the numeric value of Sheet, the same index used for sheet_table, so the order here
// must follow both.
constexpr std::array<Painter, tamaruke::sheet_count> painters = {
    datagen::paint_map, datagen::paint_map4, datagen::paint_map5, datagen::paint_map6,
    datagen::paint_map7, datagen::paint_map8, datagen::paint_obu, datagen::paint_hoka,
    datagen::paint_suuji, datagen::paint_kikai, datagen::paint_bteki, datagen::paint_mado,
};

// Paints a sheet on first request and keeps it for the rest of the run, so the tests share one
// copy. The index isn't range-checked and must lie below sheet_count.
const SheetImage& painted(int index) {
  static std::array<std::unique_ptr<SheetImage>, tamaruke::sheet_count> cache;
  if (!cache[index]) {
    cache[index] = std::make_unique<SheetImage>(static_cast<Sheet>(index));
    painters[index](*cache[index]);
  }
  return *cache[index];
}

// Tiles are numbered along each row, then downwards: with ten tiles a row, tile 23 sits in column
// 3 of row 2. One pixel that differs from the key is enough to count as art.
bool tile_empty(const SheetImage& s, int n) {
  const auto& info = s.info();
  const int x0 = (n % info.per_row) * info.tile_w, y0 = (n / info.per_row) * info.tile_h;
  for (int y = 0; y < info.tile_h; ++y)
    for (int x = 0; x < info.tile_w; ++x)
      if (s.image().get(x0 + x, y0 + y) != datagen::key) return false;
  return true;
}

class EverySheet : public ::testing::TestWithParam<int> {};

TEST_P(EverySheet, HasItsExactSizeAndArtOnEveryDrawnTile) {
  const SheetImage& s = painted(GetParam());
  const auto& info = tamaruke::sheet_table[GetParam()];
  EXPECT_EQ(s.image().width(), info.per_row * info.tile_w);
  EXPECT_EQ(s.image().height(), info.rows * info.tile_h);
  std::set<int> unused;
  // A sheet without an entry keeps the empty set, so all its tiles must have art.
  for (const Unused& u : never_drawn)
    if (std::string(u.file) == info.file) unused = parse_ranges(u.ranges);
  std::vector<int> missing;
  for (int n = 0; n < info.count; ++n)
    if (!unused.count(n) && tile_empty(s, n)) missing.push_back(n);
  // The message is evaluated only when the expectation fails, which means missing has at least one
  // element and front() is valid.
  EXPECT_TRUE(missing.empty()) << info.file << ": " << missing.size() << " empty tiles, first " << missing.front();
}

TEST_P(EverySheet, NoArtColourFallsOnTheKeyInSixteenBitColour) {
  const SheetImage& s = painted(GetParam());
  int bad = 0;
  // These shifts reduce a colour to 5-6-5 bits. Red and blue from 248 up and green up to 3 all
  // collapse to 31, 0, 31, so (250, 2, 255) is counted as bad although it differs from the key in
  // 24 bits. Exact key pixels are skipped because they are the deliberate transparency.
  for (const datagen::Rgb& c : s.image().pixels())
    if (c != datagen::key && (c.r >> 3) == 31 && (c.g >> 2) == 0 && (c.b >> 3) == 31) ++bad;
  EXPECT_EQ(bad, 0) << tamaruke::sheet_table[GetParam()].file;
}

INSTANTIATE_TEST_SUITE_P(DataSet, EverySheet, ::testing::Range(0, tamaruke::sheet_count),
                         [](const auto& test_info) {
                           // The extension is cut off because GoogleTest accepts no dot in a
                           // parameter name: map4.bmp becomes map4.
                           std::string name = tamaruke::sheet_table[test_info.param].file;
                           return name.substr(0, name.find('.'));
                         });

TEST(DataSet, CoverAndBackdropTilesAreFullyOpaque) {
  const SheetImage& kikai = painted(static_cast<int>(Sheet::kikai));
  for (int n : {102, 81, 82, 83, 84, 85, 86, 87, 91, 92, 93, 94, 95, 96, 97}) {
    const auto& info = kikai.info();
    const int x0 = (n % info.per_row) * info.tile_w, y0 = (n / info.per_row) * info.tile_h;
    int holes = 0;
    // The comparison adds 1 for each key-coloured pixel, so even one transparent pixel fails the
    // tile.
    for (int y = 0; y < info.tile_h; ++y)
      for (int x = 0; x < info.tile_w; ++x) holes += kikai.image().get(x0 + x, y0 + y) == datagen::key;
    EXPECT_EQ(holes, 0) << "kikai.bmp tile " << n;
  }
}

TEST(DataSet, PaintingIsRepeatable) {
  for (int i = 0; i < tamaruke::sheet_count; ++i) {
    // A fresh image bypasses the cache in painted, so the painter really runs a second time. State
    // carried over from one run to the next would show up as a pixel difference.
    SheetImage again(static_cast<Sheet>(i));
    painters[i](again);
    EXPECT_TRUE(again.image().pixels() == painted(i).image().pixels()) << tamaruke::sheet_table[i].file;
  }
}

// The files the build wrote into the game's working directory.
TEST(DataSet, GeneratedBitmapsHaveTheSheetGeometry) {
  for (const auto& info : tamaruke::sheet_table) {
    const std::string path = std::string(TAMARUKE_DATA) + "/" + info.file;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    // Fatal, since the reads below need an open file; the first file that can't be opened ends the
    // whole test.
    ASSERT_NE(f, nullptr) << path;
    // Room for the 14-byte BMP file header and the 40-byte info header after it.
    unsigned char h[54] = {};
    const size_t got = std::fread(h, 1, sizeof h, f);
    // Closed before the length is asserted, because a failed ASSERT returns from the test at once.
    std::fclose(f);
    ASSERT_EQ(got, sizeof h);
    // BMP fields are little-endian: bytes 128, 2, 0, 0 give 128 + 2 * 256 = 640.
    auto u32 = [&](int at) { return h[at] | h[at + 1] << 8 | h[at + 2] << 16 | h[at + 3] << 24; };
    EXPECT_EQ(h[0], 'B');
    EXPECT_EQ(h[1], 'M');
    EXPECT_EQ(u32(18), info.per_row * info.tile_w) << info.file;
    // Height is compared with its sign, so a top-down bitmap, which stores a negative height,
    // would fail.
    EXPECT_EQ(u32(22), info.rows * info.tile_h) << info.file;
    // Low byte of the bits-per-pixel field.
    EXPECT_EQ(h[28], 24) << info.file;
  }
}

}  // namespace
