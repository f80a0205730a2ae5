// The SDL side of the platform layer: the canvas on a software renderer (no
// video device needed), fonts, the volume law, the sound bank, input mapping,
// joypad hot-plugging, frame pacing and the windowed backend on SDL's dummy
// drivers.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "core/platform.h"
#include "platform/sdl_audio.h"
#include "platform/sdl_canvas.h"
#include "platform/sdl_input.h"
#include "platform/sdl_pacing.h"
#include "platform/sdl_platform.h"
#include "test_support.h"

namespace tamaruke {
namespace {

namespace fs = std::filesystem;

constexpr double pi = 3.14159265358979323846;
constexpr int pic_w = 640, pic_h = 480;

// A fresh directory per test, removed afterwards.
class TempDir {
 public:
  // The name joins the running test's name and the process id, so test processes running side by
  // side keep apart. current_test_info() is null outside a running test, so build a TempDir in a
  // test body or as a fixture member, never as a global.
  TempDir() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    path_ = fs::temp_directory_path() /
            ("tamaruke_sdl_" + std::string(info->name()) + "_" + std::to_string(::getpid()));
    fs::create_directories(path_);
  }
  ~TempDir() {
    // The error_code overload reports failure without throwing; an exception leaving a destructor
    // would end the whole test program.
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  // Builds a path and creates nothing, which is why tests can also use it to name files that must
  // be missing.
  std::string file(const char* name) const { return (path_ / name).string(); }

 private:
  fs::path path_;
};

struct Rgb {
  int r, g, b;
};
Colour colour_of(Rgb c) { return Platform::colour(c.r, c.g, c.b); }

constexpr Rgb key{255, 0, 255};
// Just 8 steps of green away from the key, so a key match with some tolerance, or colours rounded
// to fewer bits, would punch a hole here.
constexpr Rgb near_key{255, 8, 255};  // must stay visible
constexpr Rgb red{200, 0, 0};
constexpr Rgb green{0, 200, 0};
constexpr Rgb blue{0, 0, 200};
constexpr Rgb yellow{220, 220, 0};
constexpr Rgb white{255, 255, 255};

// The test sheet: 2 tiles per row, 2 rows, tiles 16 x 12 (not square, so a
// swapped width and height shows).
//   tile 0: red, its left column key, pixel (5, 5) near-key
//   tile 1: green   tile 2: blue
//   tile 3: all key but a yellow block at x 12..15, y 0..3 and a white
//           block at x 4..5, y 6..7 (the pivot used below)
constexpr int tile_w = 16, tile_h = 12;

Rgb sheet_pixel(int x, int y) {
  // Tiles count along the row first. Sheet pixel (28, 12) gives row 1, column 1, so tile 1 * 2 + 1
  // = 3; inside it tx = 12 and ty = 0, which is the yellow block.
  const int tile = (y / tile_h) * 2 + x / tile_w;
  const int tx = x % tile_w, ty = y % tile_h;
  switch (tile) {
    case 0:
      if (tx == 0) return key;
      if (tx == 5 && ty == 5) return near_key;
      return red;
    case 1: return green;
    case 2: return blue;
    default:
      if (tx >= 12 && ty < 4) return yellow;
      if (tx >= 4 && tx <= 5 && ty >= 6 && ty <= 7) return white;
      return key;
  }
}

// Asks the callback for each pixel and saves the result as a 24-bit BMP. Returns false when the
// surface can't be made or the file can't be written; the surface is freed in both outcomes of the
// save.
bool write_bmp(const std::string& file, int w, int h, Rgb (*pixel)(int, int)) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
  if (!s) return false;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const Rgb c = pixel(x, y);
      // Rows are stepped by pitch, not by w * 3, because SDL may pad the end of a row. RGB24 means
      // the bytes lie in memory as red, green, blue on any machine.
      Uint8* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 3;
      p[0] = static_cast<Uint8>(c.r);
      p[1] = static_cast<Uint8>(c.g);
      p[2] = static_cast<Uint8>(c.b);
    }
  const bool ok = SDL_SaveBMP(s, file.c_str()) == 0;
  SDL_FreeSurface(s);
  return ok;
}

// A canvas on a software renderer over an off-screen surface.
class CanvasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, pic_w, pic_h, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface_, nullptr);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_NE(renderer_, nullptr);
    canvas_ = std::make_unique<SdlCanvas>(renderer_, pic_w, pic_h);
    canvas_->clear();
    sheet_ = dir_.file("sheet.bmp");
    ASSERT_TRUE(write_bmp(sheet_, 2 * tile_w, 2 * tile_h, sheet_pixel));
  }
  // The order matters: the canvas goes while its renderer still exists, since SDL textures belong
  // to a renderer, and the surface goes last because the software renderer draws into it.
  // GoogleTest runs this even after a failed assertion in SetUp, hence the null checks.
  void TearDown() override {
    canvas_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
  }

  // The four tiles take the handles first to first + 3, so load_sheet(1) puts the yellow and white
  // marker tile under handle 4.
  void load_sheet(ImageHandle first) { canvas_->load_tiles(first, sheet_.c_str(), 4, 2, 2, tile_w, tile_h); }

  // Copies the whole picture on each call. at() goes through here for a single pixel, so loops
  // over many pixels should take one copy and index that.
  std::vector<std::uint32_t> picture() {
    std::vector<std::uint32_t> px;
    EXPECT_TRUE(canvas_->read_pixels(px));
    return px;
  }
  Rgb at(int x, int y) {
    const std::uint32_t p = picture()[static_cast<size_t>(y * pic_w + x)];
    // Pixels are packed as 0xRRGGBB in the low 24 bits; the top byte is left out of the
    // comparison.
    return {static_cast<int>(p >> 16 & 0xFF), static_cast<int>(p >> 8 & 0xFF), static_cast<int>(p & 0xFF)};
  }
  // Leaves the canvas in opaque mode. A test that wants another blend mode has to set it after
  // calling this, not before.
  void fill(Rgb c) {
    canvas_->set_blend(blend_opaque, 0);
    canvas_->draw_rect(0, 0, pic_w, pic_h, colour_of(c), 1);
  }

  TempDir dir_;
  std::string sheet_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlCanvas> canvas_;
};

// Both arguments are copied first, so an at() call reads the picture back once instead of three
// times. The do-while makes the macro a single statement, usable as the body of a for or if. A
// braced Rgb argument needs its own parentheses, or the preprocessor splits it at the commas.
#define EXPECT_RGB_NEAR(actual, expected, tol)                                                    \
  do {                                                                                            \
    const Rgb a_ = (actual), e_ = (expected);                                                     \
    EXPECT_NEAR(a_.r, e_.r, tol) << "red";                                                        \
    EXPECT_NEAR(a_.g, e_.g, tol) << "green";                                                      \
    EXPECT_NEAR(a_.b, e_.b, tol) << "blue";                                                       \
  } while (0)

// The smallest box around every pixel close to colour c; empty (w = 0) when none.
SDL_Rect bounds_of(const std::vector<std::uint32_t>& px, Rgb c) {
  // The minimums start past the picture and the maximums before it, so the first match sets all
  // four. x1 still at -1 afterwards means that nothing matched.
  int x0 = pic_w, y0 = pic_h, x1 = -1, y1 = -1;
  for (int y = 0; y < pic_h; ++y)
    for (int x = 0; x < pic_w; ++x) {
      const std::uint32_t p = px[static_cast<size_t>(y * pic_w + x)];
      if (std::abs(static_cast<int>(p >> 16 & 0xFF) - c.r) < 30 && std::abs(static_cast<int>(p >> 8 & 0xFF) - c.g) < 30 &&
          std::abs(static_cast<int>(p & 0xFF) - c.b) < 30) {
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
      }
    }
  if (x1 < 0) return {0, 0, 0, 0};
  // x1 and y1 are the last matching pixels, so the size needs the extra one: columns 312 to 315
  // give a width of 4.
  return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

// Compares the four edges instead of position and size, so the tolerance applies to each edge by
// itself; with tol 1 a width may differ by up to 2.
void expect_box(SDL_Rect got, SDL_Rect want, int tol) {
  EXPECT_NEAR(got.x, want.x, tol) << "x";
  EXPECT_NEAR(got.y, want.y, tol) << "y";
  EXPECT_NEAR(got.x + got.w, want.x + want.w, tol) << "right edge";
  EXPECT_NEAR(got.y + got.h, want.y + want.h, tol) << "bottom edge";
}

TEST_F(CanvasTest, KeyPixelsAreHolesAndNearKeyStaysVisible) {
  load_sheet(1);
  fill({60, 60, 60});
  canvas_->draw_image(10, 10, 1, 1);
  // Tile 0 has its key column at tx 0, which lands on x = 10; the near-key pixel (5, 5) lands on
  // (15, 15). The tolerance of 0 demands exact colours.
  for (int y = 10; y < 10 + tile_h; ++y) EXPECT_RGB_NEAR(at(10, y), (Rgb{60, 60, 60}), 0);
  EXPECT_RGB_NEAR(at(11, 10), red, 0);
  EXPECT_RGB_NEAR(at(15, 15), near_key, 0);
}

TEST_F(CanvasTest, EachTileShowsItsOwnRegionAtTileSize) {
  load_sheet(7);  // handles 7..10
  struct Case {
    ImageHandle handle;
    Rgb colour;
  } cases[] = {{8, green}, {9, blue}};
  int x = 50;
  for (const Case& c : cases) {
    fill({0, 0, 0});
    canvas_->draw_image(x, 40, c.handle, 1);
    // The tile's first and last pixels must have its colour, while the pixels just past its right
    // and bottom edges stay black. A draw with width and height swapped, or one reaching into the
    // neighbouring tile, fails here.
    EXPECT_RGB_NEAR(at(x, 40), c.colour, 0);
    EXPECT_RGB_NEAR(at(x + tile_w - 1, 40 + tile_h - 1), c.colour, 0);
    EXPECT_RGB_NEAR(at(x + tile_w, 40), (Rgb{0, 0, 0}), 0);
    EXPECT_RGB_NEAR(at(x, 40 + tile_h), (Rgb{0, 0, 0}), 0);
    x += 100;
  }
  // Tile 3: the yellow block sits in its top-right corner.
  fill({0, 0, 0});
  // Handle 10 is 7 + 3, so tile 3. Its yellow block starts at tile column 12, which puts it at x =
  // 300 + 12.
  canvas_->draw_image(300, 200, 10, 1);
  expect_box(bounds_of(picture(), yellow), {312, 200, 4, 4}, 0);
}

TEST_F(CanvasTest, RotatedDrawPutsPivotOnPointAndTurnsClockwise) {
  load_sheet(1);
  const ImageHandle marker = 4;
  // Unturned: image point (4, 6), the white block's corner, lands on (100, 100).
  fill({0, 0, 0});
  // The pivot (4, 6) lands on (100, 100), so the yellow block, starting at image point (12, 0),
  // has offset (8, -6) and lands on (108, 94).
  canvas_->draw_image_rotated(100, 100, 4, 6, 1.0, 0.0, marker, 1, 0);
  expect_box(bounds_of(picture(), white), {100, 100, 2, 2}, 0);
  expect_box(bounds_of(picture(), yellow), {108, 94, 4, 4}, 0);

  // A quarter turn clockwise on screen (y down): offset (dx, dy) -> (-dy, dx).
  // The yellow block at offsets x 8..11, y -6..-3 goes to x 3..6, y 8..11.
  fill({0, 0, 0});
  canvas_->draw_image_rotated(200, 100, 4, 6, 1.0, pi / 2, marker, 1, 0);
  // Worked on the block's edges: x 8..12 and y -6..-2 turn into x 2..6 and y 8..12, so the box
  // starts at (202, 108). The tolerance of one pixel leaves room for how the turned image is
  // sampled.
  expect_box(bounds_of(picture(), yellow), {202, 108, 4, 4}, 1);
  expect_box(bounds_of(picture(), white), {198, 100, 2, 2}, 1);

  // Half a turn: offsets simply change sign.
  fill({0, 0, 0});
  canvas_->draw_image_rotated(200, 100, 4, 6, 1.0, pi, marker, 1, 0);
  // The edges x 8..12, y -6..-2 become x -12..-8, y 2..6, so the box starts at (188, 102).
  expect_box(bounds_of(picture(), yellow), {188, 102, 4, 4}, 1);
}

TEST_F(CanvasTest, MirrorFlipsAboutThePivot) {
  load_sheet(1);
  fill({0, 0, 0});
  // The last argument mirrors left to right with the pivot column fixed. The yellow block's edges
  // 8..12 right of the pivot become -12..-8, so it starts at 288, while its y of 94 stays as in an
  // unturned draw.
  canvas_->draw_image_rotated(300, 100, 4, 6, 1.0, 0.0, 4, 1, 1);
  expect_box(bounds_of(picture(), yellow), {288, 94, 4, 4}, 0);
  expect_box(bounds_of(picture(), white), {298, 100, 2, 2}, 0);
}

// Alpha mixes by a/255: red 200 at 128 over blue 200 gives 200 * 128 / 255, about 100, in both
// channels. Additive scales the source and adds it, so 100 + 200 * 128 / 255 is about 200, and
// sums past 255 stop there, as with 50 + 220. The tolerance of 3 covers rounding.
TEST_F(CanvasTest, AlphaAndAdditiveBlendingGiveExpectedPixels) {
  load_sheet(1);
  struct Case {
    const char* name;
    Rgb ground;
    int mode, alpha;
    bool image;  // else a rectangle of colour paint
    Rgb paint;
    Rgb expected;
  } cases[] = {
      {"alpha image", {0, 0, 200}, blend_alpha, 128, true, red, {100, 0, 100}},
      {"alpha rect", {0, 0, 0}, blend_alpha, 64, false, white, {64, 64, 64}},
      {"additive image", {100, 50, 20}, blend_add, 128, true, red, {200, 50, 20}},
      {"additive rect saturates", {100, 50, 20}, blend_add, 255, false, {200, 220, 10}, {255, 255, 30}},
      {"opaque ignores alpha", {0, 0, 200}, blend_opaque, 0, true, red, red},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fill(c.ground);
    // Set after fill(), which has just switched the mode to opaque.
    canvas_->set_blend(c.mode, c.alpha);
    if (c.image)
      canvas_->draw_image(20, 20, 1, 1);
    else
      canvas_->draw_rect(20, 20, 16, 12, colour_of(c.paint), 1);
    // (27, 27) is tile pixel (7, 7): plain red in tile 0 and also inside the rectangle, so one
    // probe serves both kinds of draw.
    EXPECT_RGB_NEAR(at(27, 27), c.expected, 3);
    // The sheet's holes stay holes in every mode.
    if (c.image) EXPECT_RGB_NEAR(at(20, 25), c.ground, 0);
  }
}

TEST_F(CanvasTest, BlendStatePersistsUntilChanged) {
  load_sheet(1);
  fill({0, 0, 200});
  // Set once for three draws. The rectangle between the two images shows that neither kind of draw
  // resets or bypasses the state for the next one.
  canvas_->set_blend(blend_alpha, 128);
  canvas_->draw_image(10, 10, 1, 1);
  canvas_->draw_rect(100, 10, 10, 10, colour_of(red), 1);
  canvas_->draw_image(200, 10, 1, 1);
  canvas_->set_blend(blend_opaque, 0);
  canvas_->draw_image(300, 10, 1, 1);
  canvas_->draw_rect(400, 10, 10, 10, colour_of(red), 1);
  EXPECT_RGB_NEAR(at(12, 12), (Rgb{100, 0, 100}), 3);
  EXPECT_RGB_NEAR(at(102, 12), (Rgb{100, 0, 100}), 3);
  EXPECT_RGB_NEAR(at(202, 12), (Rgb{100, 0, 100}), 3);
  EXPECT_RGB_NEAR(at(302, 12), red, 0);
  EXPECT_RGB_NEAR(at(402, 12), red, 0);
}

TEST_F(CanvasTest, UnknownHandlesAndMissingSheetsDrawNothing) {
  load_sheet(1);
  // These failed loads cover handles 5 to 7 and 8. The loop below tries them along with 0, a
  // negative number and handles that were never loaded, and the whole picture must stay unchanged.
  canvas_->load_tiles(5, dir_.file("missing.bmp").c_str(), 3, 3, 1, 16, 16);
  canvas_->load_picture(8, dir_.file("missing.jpg").c_str());
  fill({30, 40, 50});
  const std::vector<std::uint32_t> before = picture();
  for (ImageHandle h : {0, -1, 5, 6, 7, 8, 9, 100000}) {
    canvas_->draw_image(10, 10, h, 1);
    canvas_->draw_image_rotated(100, 100, 0, 0, 1.0, 0.5, h, 1, 0);
  }
  EXPECT_EQ(picture(), before);
}

TEST_F(CanvasTest, SavedBmpLoadsBackAsTheSamePicture) {
  load_sheet(1);
  fill({10, 20, 30});
  // The blocks step diagonally in eight different colours, so a flipped, shifted or
  // channel-swapped picture can't compare equal.
  for (int i = 0; i < 8; ++i)
    canvas_->draw_rect(i * 70, i * 50, 60, 40, Platform::colour(i * 30, 255 - i * 30, (i * 77) % 256), 1);
  canvas_->draw_image(300, 300, 2, 1);
  const std::vector<std::uint32_t> before = picture();

  // Saved under a JPEG name, as the world turn does; the loader goes by content.
  const std::string file = dir_.file("mawaru.jpg");
  ASSERT_TRUE(canvas_->save_bmp(file.c_str(), 0, 0, pic_w, pic_h));
  // Wipes the canvas before the saved picture is drawn back, so that a draw which does nothing
  // can't pass on the old pixels.
  canvas_->clear();
  canvas_->load_picture(20, file.c_str());
  canvas_->draw_image(0, 0, 20, 1);
  EXPECT_EQ(picture(), before);

  // A half turn about the centre mirrors the picture through it.
  canvas_->clear();
  canvas_->draw_image_rotated(320, 240, 320, 240, 1.0, pi, 20, 1, 0);
  const std::vector<std::uint32_t> turned = picture();
  // The half turn sends pixel (x, y) to (639 - x, 479 - y). Each seventh pixel in both directions
  // is sampled, 92 * 69 = 6348 in all, and more than 6030 must match, which leaves room for block
  // edges that shift by a pixel.
  int same = 0, total = 0;
  for (int y = 1; y < pic_h - 1; y += 7)
    for (int x = 1; x < pic_w - 1; x += 7) {
      ++total;
      same += turned[static_cast<size_t>(y * pic_w + x)] ==
              before[static_cast<size_t>((pic_h - 1 - y) * pic_w + (pic_w - 1 - x))];
    }
  EXPECT_GT(same, total * 95 / 100);

  // Loading the file again replaces the picture under the same handle.
  fill({250, 5, 5});
  // Overwrites the same path with new contents, so a loader that reused the earlier picture for a
  // known name or handle would fail the two corner checks.
  ASSERT_TRUE(canvas_->save_bmp(file.c_str(), 0, 0, pic_w, pic_h));
  canvas_->clear();
  canvas_->load_picture(20, file.c_str());
  canvas_->draw_image(0, 0, 20, 1);
  EXPECT_RGB_NEAR(at(0, 0), (Rgb{250, 5, 5}), 0);
  EXPECT_RGB_NEAR(at(639, 479), (Rgb{250, 5, 5}), 0);
}

TEST_F(CanvasTest, SavesARegionAsBmpAndTheWholePictureAsPng) {
  fill({0, 0, 0});
  canvas_->draw_rect(100, 50, 1, 1, colour_of(red), 1);
  // The two single pixels mark the first and last pixel of the saved region: 100 + 40 - 1 = 139
  // and 50 + 30 - 1 = 79. An offset or size that is off by one loses one of them.
  canvas_->draw_rect(139, 79, 1, 1, colour_of(green), 1);
  const std::string bmp = dir_.file("part.bmp");
  ASSERT_TRUE(canvas_->save_bmp(bmp.c_str(), 100, 50, 40, 30));
  SDL_Surface* raw = SDL_LoadBMP(bmp.c_str());
  ASSERT_NE(raw, nullptr);
  // Converts to one known 32-bit layout, so the reads below don't depend on the pixel format the
  // file was saved in.
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGB888, 0);
  SDL_FreeSurface(raw);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->w, 40);
  EXPECT_EQ(s->h, 30);
  auto px = [s](int x, int y) {
    // The row offset is in bytes, so it is added before the cast; x then counts whole 32-bit
    // pixels. The mask drops the unused top byte, and the result compares directly with
    // Platform::colour values.
    return reinterpret_cast<const std::uint32_t*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch)[x] &
           0xFFFFFFu;
  };
  EXPECT_EQ(px(0, 0), colour_of(red));
  EXPECT_EQ(px(39, 29), colour_of(green));
  EXPECT_EQ(px(1, 1), 0u);
  SDL_FreeSurface(s);

  const std::string png = dir_.file("shot.png");
  ASSERT_TRUE(canvas_->save_png(png.c_str()));
  SDL_Surface* p = IMG_Load(png.c_str());
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->w, pic_w);
  EXPECT_EQ(p->h, pic_h);
  SDL_FreeSurface(p);
}

// Tests the colour bits alone, so a set alpha byte doesn't count as lit. Faint smoothed glyph
// edges do count.
bool is_lit(std::uint32_t p) { return (p & 0xFFFFFF) != 0; }

TEST_F(CanvasTest, JapaneseTextDrawsInTheMinchoFont) {
  if (find_font_file("ＭＳ 明朝").empty()) GTEST_SKIP() << "no font installed";
  canvas_->set_font("ＭＳ 明朝");
  canvas_->set_font_size(14);
  canvas_->draw_text(20, 30, "狐火の明朝テスト", colour_of(white));
  const std::vector<std::uint32_t> px = picture();
  int lit = 0, stray = 0;
  for (int y = 0; y < pic_h; ++y)
    for (int x = 0; x < pic_w; ++x) {
      if (!is_lit(px[static_cast<size_t>(y * pic_w + x)])) continue;
      // Eight glyphs of about 14 px each, from the top-left corner given.
      if (x >= 20 && x < 20 + 8 * 16 && y >= 30 && y < 30 + 24)
        ++lit;
      else
        ++stray;
    }
  EXPECT_GT(lit, 150);
  EXPECT_EQ(stray, 0);

  // The same line in another colour is drawn in that colour, not a cached one.
  fill({0, 0, 0});
  // The text, font and size are the same as before, so the colour is the one thing that tells the
  // two draws apart.
  canvas_->draw_text(20, 30, "狐火の明朝テスト", colour_of(red));
  const SDL_Rect box = bounds_of(picture(), red);
  EXPECT_GT(box.w, 60);
  EXPECT_EQ(bounds_of(picture(), white).w, 0);
}

TEST(FontLookup, MinchoRequestFindsAFontWithJapaneseGlyphs) {
  const std::string file = find_font_file("ＭＳ 明朝");
  if (file.empty()) GTEST_SKIP() << "no font installed";
  ASSERT_EQ(TTF_Init(), 0);
  TTF_Font* font = TTF_OpenFont(file.c_str(), 14);
  ASSERT_NE(font, nullptr) << file;
  // Kana and kanji, as the game's lines use.
  for (Uint32 ch : {0x3042u, 0x30C6u, 0x660Eu, 0x671Du}) EXPECT_TRUE(TTF_GlyphIsProvided32(font, ch)) << ch;
  // Where the Debian Mincho package is installed, that is the face chosen.
  if (fs::exists("/usr/share/fonts/opentype/ipafont-mincho/ipam.ttf")) {
    EXPECT_NE(std::string(TTF_FontFaceFamilyName(font)).find("Mincho"), std::string::npos)
        << TTF_FontFaceFamilyName(font);
  }
  // The font is closed before TTF_Quit, because it still depends on the library that TTF_Quit
  // shuts down.
  TTF_CloseFont(font);
  TTF_Quit();
}

TEST(VolumeLaw, GivesTheDocumentedLevels) {
  EXPECT_EQ(volume_gain(0), 0.0);
  EXPECT_EQ(mixer_volume(0), 0);
  struct Case {
    int volume;
    double db;
  } cases[] = {{255, 0.0}, {90, -4.5}, {60, -6.3}, {15, -12.3}, {1, -24.1}};
  // The levels follow 10 * log10(volume / 255), that is, a gain of the square root of volume /
  // 255. For 60 the gain is about 0.485, which is -6.3 dB, and 0.485 * 128 is about 62 mixer
  // steps. Volume 0 is checked apart because its logarithm has no finite value.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.volume);
    EXPECT_NEAR(20.0 * std::log10(volume_gain(c.volume)), c.db, 0.05);
    // The mixer's 0..128 steps land within a fraction of a decibel.
    EXPECT_NEAR(20.0 * std::log10(mixer_volume(c.volume) / 128.0), c.db, 0.15);
  }
  // Values outside 0..255 are clamped to full volume and to silence.
  EXPECT_EQ(volume_gain(400), 1.0);
  EXPECT_EQ(volume_gain(-3), 0.0);
}

// A free voice wins whatever its start value, as in the case {4, 5, 0}. With all three busy the
// smallest start value is the oldest, so {5, 2, 9} picks voice 1.
TEST(SoundVoices, NewPlayTakesAFreeVoiceElseTheOldest) {
  struct Case {
    bool busy[3];
    std::uint64_t started[3];
    int expected;
  } cases[] = {
      {{false, false, false}, {0, 0, 0}, 0},
      {{true, false, true}, {1, 0, 2}, 1},
      {{true, true, false}, {4, 5, 0}, 2},
      {{true, true, true}, {5, 2, 9}, 1},
      {{true, true, true}, {7, 8, 6}, 2},
  };
  for (const Case& c : cases) EXPECT_EQ(pick_voice(c.busy, c.started), c.expected);
}

// A short 16-bit mono tone.
bool write_wav(const std::string& file, double seconds) {
  const int rate = 22050;
  // The count is cut to a whole number: 0.05 s at 22050 Hz gives 1102 samples. A step of 0.1
  // radians per sample makes a tone of about 351 Hz.
  std::vector<std::int16_t> samples(static_cast<size_t>(rate * seconds));
  for (size_t i = 0; i < samples.size(); ++i)
    samples[i] = static_cast<std::int16_t>(8000 * std::sin(static_cast<double>(i) * 0.1));
  return test::write_wav(file, samples, rate);
}

// Points SDL at its dummy drivers for the life of the object, whatever the
// environment says.
class DummyDrivers {
 public:
  // SDL reads these hints when its video and audio parts start, so the object must exist before
  // either is opened. The override priority beats environment variables.
  DummyDrivers(const char* video = "dummy", const char* audio = "dummy") {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, video, SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, audio, SDL_HINT_OVERRIDE);
  }
  ~DummyDrivers() {
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  }
};

template <class Pred>
bool wait_for(Pred pred, int timeout_ms) {
  for (int t = 0; t < timeout_ms; t += 10) {
    if (pred()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return pred();
}

TEST(SoundBank, ThreeVoicesPerSoundLoopsAndStops) {
  TempDir dir;
  DummyDrivers drivers;
  SoundBank bank;
  if (!bank.open()) GTEST_SKIP() << "no audio driver: " << SDL_GetError();
  const std::string tone = dir.file("tone.wav");
  ASSERT_TRUE(write_wav(tone, 0.05));
  bank.load(1, tone.c_str());
  bank.load(2, dir.file("missing.wav").c_str());
  // The same file under a second handle: the counts below must be kept per handle, not per file.
  bank.load(3, tone.c_str());
  ASSERT_TRUE(bank.loaded(1));
  EXPECT_FALSE(bank.loaded(2));

  bank.play(1, play_once);
  bank.play(1, play_once);
  bank.play(1, play_once);
  EXPECT_EQ(bank.playing(1), 3);
  bank.play(1, play_once);  // takes over a voice, never a fourth channel
  EXPECT_EQ(bank.playing(1), 3);
  EXPECT_EQ(bank.playing(3), 0);
  bank.stop(1);
  EXPECT_EQ(bank.playing(1), 0);

  bank.play(2, play_once);  // a missing file plays nothing, quietly
  EXPECT_EQ(bank.playing(2), 0);

  // Once ends by itself; a loop keeps going until stopped.
  bank.play(1, play_once);
  bank.play(3, play_loop);
  // Playback ends on the audio side, so the test polls with a generous limit instead of sleeping
  // for the length of the tone.
  EXPECT_TRUE(wait_for([&] { return bank.playing(1) == 0; }, 3000));
  EXPECT_EQ(bank.playing(3), 1);
  bank.stop(3);
  EXPECT_EQ(bank.playing(3), 0);
  bank.close();
  EXPECT_FALSE(bank.loaded(1));
}

TEST(KeyboardMask, EveryKeyOfTheTableSetsItsBit) {
  struct Case {
    SDL_Scancode key;
    int bit;
  } cases[] = {
      {SDL_SCANCODE_DOWN, 0x01},  {SDL_SCANCODE_KP_2, 0x01},   {SDL_SCANCODE_LEFT, 0x02},
      {SDL_SCANCODE_KP_4, 0x02},  {SDL_SCANCODE_RIGHT, 0x04},  {SDL_SCANCODE_KP_6, 0x04},
      {SDL_SCANCODE_UP, 0x08},    {SDL_SCANCODE_KP_8, 0x08},   {SDL_SCANCODE_Z, 0x10},
      {SDL_SCANCODE_X, 0x20},     {SDL_SCANCODE_C, 0x40},      {SDL_SCANCODE_A, 0x80},
      {SDL_SCANCODE_S, 0x100},    {SDL_SCANCODE_D, 0x200},     {SDL_SCANCODE_Q, 0x400},
      {SDL_SCANCODE_W, 0x800},    {SDL_SCANCODE_ESCAPE, 0x1000}, {SDL_SCANCODE_SPACE, 0x2000},
      {SDL_SCANCODE_B, 0},        {SDL_SCANCODE_RETURN, 0},    {SDL_SCANCODE_KP_5, 0},
  };
  std::vector<Uint8> keys(SDL_NUM_SCANCODES, 0);
  for (const Case& c : cases) {
    // One key is down at a time and is released again after the check, so a bit left over from an
    // earlier case can't hide a missing mapping. The last cases expect 0: those keys must set
    // nothing.
    keys[c.key] = 1;
    EXPECT_EQ(keyboard_mask(keys.data(), SDL_NUM_SCANCODES), c.bit) << SDL_GetScancodeName(c.key);
    keys[c.key] = 0;
  }
  keys[SDL_SCANCODE_LEFT] = keys[SDL_SCANCODE_Z] = keys[SDL_SCANCODE_KP_8] = 1;
  EXPECT_EQ(keyboard_mask(keys.data(), SDL_NUM_SCANCODES), 0x02 | 0x10 | 0x08);
  EXPECT_EQ(scancode_for_key(key_escape), SDL_SCANCODE_ESCAPE);
  EXPECT_EQ(scancode_for_key(key_z), SDL_SCANCODE_Z);
}

// Button n sits in bit n - 1 and moves up four places, past the direction bits: button 10 is 1 <<
// 9, and 0x10 << 9 is 0x2000. Positive y means down, as on screen. A tilt one below the threshold
// gives nothing in either direction.
TEST(PadMask, StickHatAndButtonsMapToTheMask) {
  struct Case {
    const char* name;
    PadState pad;
    int mask;
  } cases[] = {
      {"rest", {}, 0},
      {"stick right", {30000, 0, false, false, false, false, 0}, 0x04},
      {"stick up-left", {-30000, -30000, false, false, false, false, 0}, 0x02 | 0x08},
      {"small tilt", {stick_threshold - 1, -(stick_threshold - 1), false, false, false, false, 0}, 0},
      {"d-pad down", {0, 0, false, true, false, false, 0}, 0x01},
      {"button 1", {0, 0, false, false, false, false, 1u << 0}, 0x10},
      {"button 4", {0, 0, false, false, false, false, 1u << 3}, 0x80},
      {"button 10", {0, 0, false, false, false, false, 1u << 9}, 0x2000},
      {"button 24", {0, 0, false, false, false, false, 1u << 23}, 0x10 << 23},
  };
  for (const Case& c : cases) EXPECT_EQ(pad_mask(c.pad), c.mask) << c.name;
}

// Feeds every pending device event to the set.
void pump(JoypadSet& pads) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) pads.handle_event(e);
}

TEST(Joypads, FollowDevicesAddedAndRemovedWhileRunning) {
  ASSERT_EQ(SDL_Init(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
  JoypadSet pads;
  pads.open_all();
  pump(pads);
  // The counts and first() below rely on starting from none, so the test stops here when a real
  // pad is connected.
  ASSERT_EQ(pads.count(), 0);

  const int pad_index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                  SDL_CONTROLLER_BUTTON_MAX, 0);
  ASSERT_GE(pad_index, 0) << SDL_GetError();
  ASSERT_TRUE(SDL_IsGameController(pad_index));
  SDL_Joystick* pad = SDL_JoystickOpen(pad_index);  // our own handle, to set its state
  pump(pads);
  EXPECT_EQ(pads.count(), 1);  // announced as joystick and controller, opened once

  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, 1);
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, -30000);
  pump(pads);
  EXPECT_EQ(pad_mask(pads.first()), 0x10 | 0x02);

  // A plain joystick without a controller mapping: raw axes, hat and buttons.
  const int stick_index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_UNKNOWN, 2, 12, 1);
  ASSERT_GE(stick_index, 0) << SDL_GetError();
  SDL_Joystick* stick = SDL_JoystickOpen(stick_index);
  pump(pads);
  EXPECT_EQ(pads.count(), 2);
  EXPECT_EQ(pad_mask(pads.first()), 0x10 | 0x02);  // the first still counts

  // The instance id stays with a device, while its index can move as others come and go. Detaching
  // needs the current index, so the id is read while the handle is still open and then looked up
  // in the device list.
  const SDL_JoystickID pad_id = SDL_JoystickInstanceID(pad);
  SDL_JoystickClose(pad);
  int index_of_pad = -1;
  for (int i = 0; i < SDL_NumJoysticks(); ++i)
    if (SDL_JoystickGetDeviceInstanceID(i) == pad_id) index_of_pad = i;
  ASSERT_EQ(SDL_JoystickDetachVirtual(index_of_pad), 0);
  pump(pads);
  EXPECT_EQ(pads.count(), 1);

  SDL_JoystickSetVirtualButton(stick, 3, 1);
  SDL_JoystickSetVirtualHat(stick, 0, SDL_HAT_RIGHT);
  SDL_JoystickSetVirtualAxis(stick, 1, 30000);
  pump(pads);
  // With the controller gone, first() now reports the stick: button index 3 is the fourth button,
  // 0x80, the hat gives right, 0x04, and axis 1 pushed positive gives down, 0x01.
  EXPECT_EQ(pad_mask(pads.first()), 0x80 | 0x04 | 0x01);

  const SDL_JoystickID stick_id = SDL_JoystickInstanceID(stick);
  SDL_JoystickClose(stick);
  for (int i = 0; i < SDL_NumJoysticks(); ++i)
    if (SDL_JoystickGetDeviceInstanceID(i) == stick_id) SDL_JoystickDetachVirtual(i);
  pump(pads);
  EXPECT_EQ(pads.count(), 0);
  EXPECT_EQ(pad_mask(pads.first()), 0);
  pads.close_all();
  SDL_Quit();
}

// One millisecond in nanoseconds, the unit of the pacer's times.
constexpr std::int64_t ms = 1'000'000;

TEST(FramePacer, SixtySlotsMakeExactlyOneSecond) {
  FramePacer pacer;
  std::int64_t now = 5 * ms;
  const std::int64_t first = pacer.next_deadline(now);
  EXPECT_EQ(first, now);  // nothing to wait for on the first pass
  std::int64_t last = first;
  for (int i = 1; i <= 60; ++i) {
    now = last + 4 * ms;  // four milliseconds of work per pass
    const std::int64_t d = pacer.next_deadline(now);
    const std::int64_t step = d - last;
    // A sixtieth of a second isn't a whole number of nanoseconds. Sixty steps of 16,666,666 would
    // fall 40 ns short, so some steps have to be one longer for the sum to come out exact.
    EXPECT_TRUE(step == 16'666'666 || step == 16'666'667) << step;
    last = d;
  }
  EXPECT_EQ(last - first, 1'000'000'000);
}

TEST(FramePacer, SmallSlipsAreMadeUpButStallsResynchronise) {
  // Sixty slots a second, and a slip of up to 100 ms is tolerated before the schedule starts over.
  FramePacer pacer(60, 100 * ms);
  const std::int64_t start = 1000 * ms;
  pacer.next_deadline(start);
  // 30 ms late: the slot stays where it was, so the average rate holds.
  EXPECT_EQ(pacer.next_deadline(start + 16'666'666 + 30 * ms), start + 16'666'666);
  EXPECT_EQ(pacer.next_deadline(start + 40 * ms), start + 33'333'333);
  // Half a second late: start over from now instead of a burst of passes.
  const std::int64_t stalled = start + 600 * ms;
  // The third slot was due at start + 50 ms, so this call is 550 ms late, well past the limit. The
  // slot count begins again at this moment, and the next deadline is one step after it.
  EXPECT_EQ(pacer.next_deadline(stalled), stalled);
  EXPECT_EQ(pacer.next_deadline(stalled + 1 * ms), stalled + 16'666'666);
}

TEST(SdlPlatform, InitFailsWithoutAVideoDevice) {
  // The audio driver stays on dummy, so the failure comes from the video side. Shutting down after
  // a failed init has to work as well.
  DummyDrivers drivers("no-such-driver");
  auto p = make_sdl_platform();
  EXPECT_EQ(p->platform_init(), -1);
  p->platform_shutdown();
}

TEST(SdlPlatform, RunsOnDummyDriversWithPacedPresentsAndQuit) {
  TempDir dir;
  DummyDrivers drivers;
  const std::string sheet = dir.file("sheet.bmp");
  ASSERT_TRUE(write_bmp(sheet, 2 * tile_w, 2 * tile_h, sheet_pixel));

  auto p = make_sdl_platform();
  p->set_window_icon(100);
  p->allow_window_resize();
  p->set_window_title("Tamaruke1.1");
  p->set_graphics_mode(640, 480, 16, 60);
  p->set_windowed(1);
  ASSERT_EQ(p->platform_init(), 0) << SDL_GetError();
  p->draw_to_back_buffer();
  // Handles are numbered in load order, as in the headless backend.
  EXPECT_EQ(p->load_tiles(sheet.c_str(), 4, 2, 2, tile_w, tile_h), 1);
  // A sheet that fails to load still uses up its three handles, 5 to 7. That is why the first
  // image loaded further down gets 8. Sounds are numbered on their own, from 1.
  EXPECT_EQ(p->load_tiles(dir.file("missing.bmp").c_str(), 3, 3, 1, 8, 8), 5);
  EXPECT_EQ(p->load_sound(dir.file("missing.wav").c_str()), 1);
  p->set_volume(60, 1);
  p->play_sound(1, play_loop);
  p->stop_sound(1);
  EXPECT_EQ(p->pump_messages(), 0);
  EXPECT_EQ(p->read_input(), 0);
  EXPECT_EQ(p->key_held(key_escape), 0);

  const int t0 = p->now_ms();
  const auto start = std::chrono::steady_clock::now();
  constexpr int passes = 31;
  // Nothing in this loop sleeps, so the time measured comes from the pacing inside present().
  for (int i = 0; i < passes; ++i) {
    EXPECT_EQ(p->pump_messages(), 0);
    p->clear_screen();
    p->draw_image(10, 10, 1, 1);
    p->draw_image_rotated(100, 100, 8, 6, 1.0, 0.3, 4, 1, 0);
    p->present();
    p->show_mouse_cursor(1);
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // The first present has no slot before it, so 31 presents span 30 slots.
  EXPECT_GE(seconds, 30 / 60.0 - 0.002);
  // The upper limit is loose so that a busy machine doesn't fail the test; the lower one allows 2
  // ms of slack. now_ms() counts whole milliseconds, so its check accepts 495 for the nominal 500.
  EXPECT_LT(seconds, 30 / 60.0 + 0.5);
  EXPECT_GE(p->now_ms() - t0, 495);

  p->save_screen(0, 0, 640, 480, dir.file("mawaru.jpg").c_str());
  EXPECT_EQ(p->load_image(dir.file("mawaru.jpg").c_str()), 8);
  // Loading the same path again gives back its old handle instead of a new one.
  EXPECT_EQ(p->load_image(dir.file("mawaru.jpg").c_str()), 8);

  // A tap shorter than a frame still reaches the next read, once.
  SDL_Event tap{};
  tap.type = SDL_KEYDOWN;
  tap.key.keysym.scancode = SDL_SCANCODE_Z;
  SDL_PushEvent(&tap);
  tap.type = SDL_KEYUP;
  SDL_PushEvent(&tap);
  EXPECT_EQ(p->pump_messages(), 0);
  EXPECT_EQ(p->read_input(), input_button1);
  EXPECT_EQ(p->read_input(), 0);

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  EXPECT_EQ(p->pump_messages(), -1);
  // No new quit event is waiting this time, so the answer shows that the request to quit is
  // remembered.
  EXPECT_EQ(p->pump_messages(), -1);
  p->release_sounds();
  p->platform_shutdown();
}

}  // namespace
}  // namespace tamaruke
