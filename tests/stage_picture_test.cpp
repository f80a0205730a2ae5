#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>

#include "shell/shell.h"
#include "test_support.h"
#include "tools/stage_picture.h"

namespace tamaruke {
namespace {

using test::MapBuilder;
using test::TempDir;

// The sheets and sounds of the built data set, seen from a scratch directory
// that holds its own maps.
void link_data_set(const TempDir& dir) {
  namespace fs = std::filesystem;
  for (const auto& entry : fs::directory_iterator(TAMARUKE_DATA)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_regular_file() && name.rfind("moji", 0) != 0) fs::create_symlink(entry.path(), dir.file(name));
  }
}

// A floor, the player on it, and optionally a square of ground (rows 56-63,
// columns 76-83: world pixels 608-671 x 448-511), which straddles the seams
// between four screens.
void write_map(bool with_block) {
  MapBuilder map;
  map.fill(100, 0, 119, 599, '1').put(90, 10, 'o');
  if (with_block) map.fill(56, 76, 63, 83, '1');
  map.write(1);
}

struct Rendered {
  Picture picture;
  std::unique_ptr<GameState> before, after;
};

Rendered render_stage_one() {
  HeadlessOptions options;
  options.render = true;
  HeadlessPlatform pf(options);
  Rendered r;
  auto g = std::make_unique<GameState>();
  EXPECT_EQ(startup(*g, pf), 0);
  enter_stage_directly(*g, 1);
  pf.begin_pass(1);
  main_pass(*g, pf);  // the stage is loaded and reset; rendering goes on from mid-play
  r.before = std::make_unique<GameState>();
  std::memcpy(static_cast<void*>(r.before.get()), g.get(), sizeof(GameState));
  EXPECT_TRUE(render_stage_picture(*g, pf, r.picture));
  r.after = std::move(g);
  return r;
}

struct Box {
  int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
  long count = 0;
};

Box differences(const Picture& a, const Picture& b) {
  Box box;
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x)
      if (a.at(x, y) != b.at(x, y)) {
        box.x0 = std::min(box.x0, x);
        box.y0 = std::min(box.y0, y);
        box.x1 = std::max(box.x1, x);
        box.y1 = std::max(box.y1, y);
        ++box.count;
      }
  return box;
}

class StagePicture : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    TempDir dir;
    link_data_set(dir);
    write_map(false);
    plain_ = new Rendered(render_stage_one());
    write_map(true);
    block_ = new Rendered(render_stage_one());
  }
  static void TearDownTestSuite() {
    delete plain_;
    delete block_;
  }
  static Rendered* plain_;
  static Rendered* block_;
};
Rendered* StagePicture::plain_ = nullptr;
Rendered* StagePicture::block_ = nullptr;

TEST_F(StagePicture, TheWholeWorldIsOnePicture) {
  EXPECT_EQ(block_->picture.width, 4800);
  EXPECT_EQ(block_->picture.height, 960);
  for (int scale : {2, 4, 8}) {
    const Picture p = scale_down(block_->picture, scale);
    EXPECT_EQ(p.width, 4800 / scale);
    EXPECT_EQ(p.height, 960 / scale);
    EXPECT_EQ(p.pixels.size(), static_cast<size_t>(p.width) * p.height);
  }
}

// The block is the only difference between the two maps: whatever the
// scenery adds at its edges, the pictures differ around the block and
// nowhere else, and across the screen seams the block is whole.
TEST_F(StagePicture, GroundBlockAppearsWhereTheMapPutsIt) {
  const Box d = differences(plain_->picture, block_->picture);
  ASSERT_GT(d.count, 0);
  constexpr int margin = 32;  // edge scenery hangs up to 28 pixels below ground
  EXPECT_GE(d.x0, 608 - margin);
  EXPECT_LE(d.x1, 671 + margin);
  EXPECT_GE(d.y0, 448 - margin);
  EXPECT_LE(d.y1, 511 + margin);
  long inside = 0;
  for (int y = 448; y <= 511; ++y)
    for (int x = 608; x <= 671; ++x) inside += plain_->picture.at(x, y) != block_->picture.at(x, y);
  EXPECT_GT(inside, 64 * 64 * 9 / 10);
  // Each quarter, drawn on a different screen, shows ground.
  for (int qx : {608, 640})
    for (int qy : {448, 480}) {
      long quarter = 0;
      for (int y = qy; y < qy + 32; ++y)
        for (int x = qx; x < qx + 32; ++x) quarter += plain_->picture.at(x, y) != block_->picture.at(x, y);
      EXPECT_GT(quarter, 32 * 32 * 9 / 10) << qx << "," << qy;
    }
}

TEST_F(StagePicture, ScaledPictureKeepsTheBlockInPlace) {
  for (int scale : {2, 4}) {
    const Box d = differences(scale_down(plain_->picture, scale), scale_down(block_->picture, scale));
    ASSERT_GT(d.count, 0) << scale;
    const int margin = 32 / scale + 1;
    EXPECT_GE(d.x0, 608 / scale - margin) << scale;
    EXPECT_LE(d.x1, 671 / scale + margin) << scale;
    EXPECT_GE(d.y0, 448 / scale - margin) << scale;
    EXPECT_LE(d.y1, 511 / scale + margin) << scale;
    // The middle of the block is ground at every scale.
    const int cx = 640 / scale, cy = 480 / scale;
    EXPECT_NE(scale_down(plain_->picture, scale).at(cx, cy), scale_down(block_->picture, scale).at(cx, cy));
  }
}

TEST_F(StagePicture, RenderingLeavesTheGameStateAsItWas) {
  EXPECT_EQ(std::memcmp(block_->before.get(), block_->after.get(), sizeof(GameState)), 0);
  EXPECT_EQ(block_->after->shell.scene, block_->before->shell.scene);
}

TEST(StagePictureTool, MissingMapIsReportedAndSkippedInTheContactPicture) {
  TempDir dir;
  link_data_set(dir);
  StagePicOptions o;
  o.dir = dir.path();
  o.stage = 2;
  o.out = dir.file("two.png");
  EXPECT_EQ(run_stagepic(o), 2);
  EXPECT_FALSE(test::file_exists(o.out));

  MapBuilder().fill(100, 0, 119, 599, '1').write(1);
  MapBuilder().fill(100, 0, 119, 599, '1').write(3);
  StagePicOptions c;
  c.dir = dir.path();
  c.contact = true;
  c.first = 1;
  c.last = 3;
  c.scale = 16;
  c.out = dir.file("contact.png");
  ASSERT_EQ(run_stagepic(c), 0);
  SDL_Surface* s = IMG_Load(c.out.c_str());
  ASSERT_NE(s, nullptr);
  // Two 300x60 cells side by side with 8-pixel gaps, under 16-pixel labels.
  EXPECT_EQ(s->w, 2 * 300 + 3 * 8);
  EXPECT_EQ(s->h, 16 + 60 + 2 * 8);
  SDL_FreeSurface(s);
}

TEST(StagePictureTool, OptionsNeedOneModeAndAnOutput) {
  StagePicOptions o;
  std::string error;
  const char* stage[] = {"stagepic", "--dir", "d", "--stage", "8", "--scale", "4", "out.png"};
  ASSERT_TRUE(parse_stagepic_args(8, stage, o, error)) << error;
  EXPECT_EQ(o.stage, 8);
  EXPECT_EQ(o.scale, 4);
  EXPECT_EQ(o.out, "out.png");
  const char* contact[] = {"stagepic", "--contact", "all.png", "--stages", "2-9"};
  StagePicOptions c;
  ASSERT_TRUE(parse_stagepic_args(5, contact, c, error)) << error;
  EXPECT_TRUE(c.contact);
  EXPECT_EQ(c.first, 2);
  EXPECT_EQ(c.last, 9);
  EXPECT_EQ(c.out, "all.png");
  const std::vector<std::vector<const char*>> bad = {
      {"stagepic", "--stage", "1"},
      {"stagepic", "--stage", "1", "--contact", "a.png"},
      {"stagepic", "--stage", "1", "--scale", "3", "a.png"},
      {"stagepic", "--contact", "a.png", "--stages", "5-2"},
      {"stagepic", "a.png"},
  };
  for (const auto& args : bad) {
    StagePicOptions b;
    EXPECT_FALSE(parse_stagepic_args(static_cast<int>(args.size()), args.data(), b, error)) << args.back();
  }
}

}  // namespace
}  // namespace tamaruke
