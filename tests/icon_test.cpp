// The desktop icons: each hicolor size painted at its size, written as a PNG
// that reads back pixel for pixel, with transparent corners and a picture
// (not a flat or near-flat tile) inside.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <tuple>

#include "datagen/icon.h"
#include "test_support.h"

namespace {

using datagen::Image;
using datagen::Rgb;
using tamaruke::test::TempDir;

struct Rgba {
  int r, g, b, a;
};

Rgba pixel_of(SDL_Surface* s, int x, int y) {
  const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
  Uint32 v = 0;
  std::memcpy(&v, row + x * 4, 4);
  Uint8 r, g, b, a;
  SDL_GetRGBA(v, s->format, &r, &g, &b, &a);
  return {r, g, b, a};
}

TEST(Icon, EverySizeIsWrittenAsAPngThatReadsBackPixelForPixel) {
  TempDir dir;
  for (const int size : datagen::icon_sizes) {
    SCOPED_TRACE(size);
    const Image icon = datagen::paint_icon(size);
    ASSERT_EQ(icon.width(), size);
    ASSERT_EQ(icon.height(), size);
    const std::string path = dir.file("icon" + std::to_string(size) + ".png");
    ASSERT_TRUE(datagen::write_png(path, icon));
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->w, size);
    ASSERT_EQ(s->h, size);
    int mismatches = 0;
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        const Rgb want = icon.get(x, y);
        const Rgba got = pixel_of(s, x, y);
        const bool ok = want == datagen::key ? got.a == 0
                                             : got.a == 255 && got.r == want.r && got.g == want.g && got.b == want.b;
        mismatches += ok ? 0 : 1;
      }
    EXPECT_EQ(mismatches, 0);
    SDL_FreeSurface(s);
  }
}

TEST(Icon, EverySizeHasTransparentCornersAndAPictureInside) {
  for (const int size : datagen::icon_sizes) {
    SCOPED_TRACE(size);
    const Image icon = datagen::paint_icon(size);
    const int last = size - 1;
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{last, 0}, std::pair{0, last}, std::pair{last, last}})
      EXPECT_EQ(icon.get(x, y), datagen::key) << x << "," << y;
    // The middle is covered, and by more than a backdrop: the hero's colours
    // (straw hat, skin, orange accent) make a many-coloured picture.
    int covered = 0;
    std::set<std::tuple<int, int, int>> colours;
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        const Rgb c = icon.get(x, y);
        if (c == datagen::key) continue;
        ++covered;
        colours.insert({c.r, c.g, c.b});
      }
    EXPECT_GT(covered, size * size * 85 / 100);
    EXPECT_GE(colours.size(), size == 16 ? 8u : 16u);
    EXPECT_NE(icon.get(size / 2, size / 2), datagen::key);
  }
}

TEST(Icon, AnUnknownSizeGivesNoPicture) {
  EXPECT_EQ(datagen::paint_icon(24).width(), 0);
  EXPECT_FALSE(datagen::write_png("/nonexistent-dir/x.png", datagen::paint_icon(24)));
}

}  // namespace
