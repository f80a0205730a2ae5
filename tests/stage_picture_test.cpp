#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>

#include "core/player_state.h"
#include "flow/flow.h"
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

// ---- pits ----------------------------------------------------------------

// A map grid painted in code: ground rectangles of code 1 (or another code).
struct GridMap {
  std::shared_ptr<Grid> grid = std::make_shared<Grid>();
  GridMap& fill(int r0, int c0, int r1, int c1, int code = 1) {
    for (int r = r0; r <= r1; ++r)
      for (int c = c0; c <= c1; ++c) grid->set(r, c, code);
    return *this;
  }
};

Pit pit(int row, int first, int last, int edge, bool floor_left) {
  Pit p;
  p.row = row;
  p.first_col = first;
  p.last_col = last;
  p.edge_col = edge;
  p.floor_left = floor_left;
  return p;
}

TEST(StagePits, FoundWhereNothingSolidLiesBelowTheWalkingLevel) {
  struct Case {
    const char* what;
    GridMap map;
    std::vector<Pit> want;
  };
  std::vector<Case> cases;
  cases.push_back({"a gap in a floor is one pit, seen from its left edge", GridMap().fill(100, 0, 119, 19).fill(100, 26, 119, 599),
                   {pit(100, 20, 25, 19, true)}});
  cases.push_back({"ground deep down under the gap catches the fall: no pit",
                   GridMap().fill(100, 0, 119, 19).fill(100, 26, 119, 599).fill(116, 20, 119, 25), {}});
  cases.push_back({"a one-way platform low in the gap catches the fall too",
                   GridMap().fill(100, 0, 119, 19).fill(100, 26, 119, 599).fill(110, 18, 110, 27, 5), {}});
  cases.push_back({"coins and markers in the gap are not ground",
                   GridMap().fill(100, 0, 119, 19).fill(100, 26, 119, 599).fill(104, 20, 104, 25, 18).fill(112, 22, 112, 22, 40),
                   {pit(100, 20, 25, 19, true)}});
  cases.push_back({"floors at two levels: the drop is seen from both",
                   GridMap().fill(100, 0, 119, 19).fill(90, 26, 119, 599),
                   {pit(90, 20, 25, 26, false), pit(100, 20, 25, 19, true)}});
  cases.push_back({"a high road over a low floor: the gap in the road is no pit",
                   GridMap().fill(100, 0, 119, 599).fill(40, 0, 41, 29).fill(40, 36, 41, 599), {}});
  cases.push_back({"a floor ending at the map's right edge", GridMap().fill(60, 0, 119, 589), {pit(60, 590, 599, 589, true)}});
  cases.push_back({"a floor under a low ceiling is no edge to stand on (the ceiling's top is)",
                   GridMap().fill(100, 0, 119, 19).fill(96, 0, 97, 19).fill(100, 26, 119, 599),
                   {pit(96, 20, 25, 19, true), pit(100, 20, 25, 26, false)}});
  for (const Case& c : cases) EXPECT_EQ(find_pits(*c.map.grid), c.want) << c.what;
}

TEST(StagePits, FileNamesCarryStageColumnAndRow) {
  EXPECT_EQ(pit_file_name(3, pit(90, 44, 67, 43, true)), "stage03-col044-row090.png");
  EXPECT_EQ(pit_file_name(12, pit(100, 240, 279, 239, true)), "stage12-col240-row100.png");
}

// Two maps alike but for the gap: the pit's picture differs from the filled
// one only right of the edge the player stands on, and it shows the camera
// as in play: the edge 32 pixels right of the player's screen spot (280) and
// the floor line 48 pixels under it (240; lower once the camera rests on the
// world's floor), and the open pit fills the screen from there down.
TEST(StagePits, ToolWritesOneShotPerPitWithThePlayerAtTheEdge) {
  for (int floor : {100, 60}) {
    TempDir dir;
    link_data_set(dir);
    auto paint = [&](bool gap) {
      MapBuilder map;
      map.fill(floor, 0, 119, 599, '1').put(floor - 1, 10, 'o');
      if (gap) map.fill(floor, 150, 119, 163, '0');
      map.write(1);
    };
    paint(true);
    StagePicOptions o;
    o.dir = dir.path();
    o.stage = 1;
    o.pits = true;
    o.out = dir.file("pits");
    ASSERT_EQ(run_stagepic(o), 0);
    const std::string name = "stage01-col150-row" + std::string(floor == 100 ? "100" : "060") + ".png";
    std::vector<std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(o.out)) files.push_back(e.path().filename().string());
    ASSERT_EQ(files, std::vector<std::string>{name}) << "floor " << floor;

    // The same shot over the filled map, drawn the same way.
    HeadlessOptions options;
    options.render = true;
    HeadlessPlatform pf(options);
    auto g = std::make_unique<GameState>();
    ASSERT_EQ(startup(*g, pf), 0);
    auto s = std::make_unique<GameState>();
    auto shot = [&](bool gap) {
      paint(gap);
      std::memcpy(static_cast<void*>(s.get()), g.get(), sizeof(GameState));
      enter_stage_directly(*s, 1);
      Picture p;
      EXPECT_TRUE(render_pit_picture(*s, pf, pit(floor, 150, 163, 149, true), 3, p));
      return p;
    };
    const Picture filled = shot(false), open = shot(true);
    // The player stands on the edge, seen where the following camera holds it.
    EXPECT_EQ(s->player.player_state, player_standing);
    EXPECT_EQ(s->player.player_y + 48, 8 * floor);
    EXPECT_EQ(s->player.player_x + s->render.camera_x, 280);
    // Held 240 above the feet, unless the camera rests on the world's floor.
    const int floor_line = floor == 100 ? 325 : 288;
    EXPECT_EQ(8 * floor + s->render.camera_y, floor_line);
    EXPECT_EQ(8 * 150 + s->render.camera_x, 312);
    SDL_Surface* written = IMG_Load((o.out + "/" + name).c_str());
    ASSERT_NE(written, nullptr);
    EXPECT_EQ(written->w, 640);
    EXPECT_EQ(written->h, 480);
    SDL_FreeSurface(written);
    ASSERT_EQ(open.width, 640);
    ASSERT_EQ(filled.width, 640);
    const Box d = differences(open, filled);
    ASSERT_GT(d.count, 0);
    EXPECT_GE(d.x0, 312 - 32) << "floor " << floor;
    long inside = 0;
    for (int y = floor_line + 8; y < 470; ++y)
      for (int x = 320; x < 312 + 14 * 8 - 8; ++x) inside += open.at(x, y) != filled.at(x, y);
    EXPECT_GT(inside, (470L - floor_line - 8) * 96 * 9 / 10) << "floor " << floor;
  }
}

TEST(StagePictureTool, OptionsNeedOneModeAndAnOutput) {
  StagePicOptions o;
  std::string error;
  const char* stage[] = {"stagepic", "--dir", "d", "--stage", "8", "--scale", "4", "out.png"};
  ASSERT_TRUE(parse_stagepic_args(8, stage, o, error)) << error;
  EXPECT_EQ(o.stage, 8);
  EXPECT_EQ(o.scale, 4);
  EXPECT_EQ(o.out, "out.png");
  const char* pits[] = {"stagepic", "--dir", "d", "--pits", "shots", "--stages", "1-15"};
  StagePicOptions p;
  ASSERT_TRUE(parse_stagepic_args(7, pits, p, error)) << error;
  EXPECT_TRUE(p.pits);
  EXPECT_EQ(p.out, "shots");
  EXPECT_EQ(p.last, 15);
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
      {"stagepic", "--pits"},
      {"stagepic", "--pits", "d", "--contact", "a.png"},
  };
  for (const auto& args : bad) {
    StagePicOptions b;
    EXPECT_FALSE(parse_stagepic_args(static_cast<int>(args.size()), args.data(), b, error)) << args.back();
  }
}

}  // namespace
}  // namespace tamaruke
