#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <string>

#include "flow/flow.h"
#include "platform/headless_platform.h"
#include "render/render.h"
#include "stage/stage.h"
#include "test_support.h"

namespace tamaruke {
namespace {

using test::CallLog;

// Render passes called directly on a map built in code, their draws captured.
class RenderOnMap : public ::testing::Test {
 protected:
  void SetUp() override {
    HeadlessOptions options;
    options.draw_log_pass = 1;
    options.draw_log = log.file();
    pf = std::make_unique<HeadlessPlatform>(std::move(options));
    ASSERT_EQ(startup(g, *pf), 0);
    pf->begin_pass(1);
    stage(1);
  }
  void stage(int number) {
    g.shell.stage_number = number;
    g.shell.stage_index = number - 1;
  }
  void put(int r, int c, int code) { g.grids.map_codes.cell[r][c] = code; }
  void fill(int r0, int c0, int r1, int c1, int code) {
    for (int r = r0; r <= r1; ++r)
      for (int c = c0; c <= c1; ++c) put(r, c, code);
  }
  // Draws of `sheet` tile `tile` at screen (x, y).
  size_t drawn(const char* sheet, int tile, int x, int y) {
    const std::string frag = std::string("\"sheet\":\"") + sheet + "\",\"tile\":" + std::to_string(tile) +
                             ",\"x\":" + std::to_string(x) + ",\"y\":" + std::to_string(y) + "}";
    return log.matching({frag.c_str()}).size();
  }
  size_t drawn_from(const char* sheet) { return log.matching({(std::string("\"sheet\":\"") + sheet + "\"").c_str()}).size(); }

  CallLog log;
  std::unique_ptr<GameState> state = std::make_unique<GameState>();
  GameState& g = *state;
  std::unique_ptr<HeadlessPlatform> pf;
};

TEST_F(RenderOnMap, AutotilesIsolatedCellsRunsAndLShapes) {
  put(10, 10, 1);                // isolated
  fill(20, 10, 20, 12, 1);       // a run one cell high
  fill(30, 10, 32, 10, 1);       // an L: column 10 rows 30..32, row 32 columns 10..12
  fill(32, 11, 32, 12, 1);
  terrain_layer_pass(g, *pf);
  EXPECT_EQ(drawn("map.bmp", 127, 80, 80), 1u);   // 4 + 43 + 80
  EXPECT_EQ(drawn("map.bmp", 124, 80, 160), 1u);  // left end
  EXPECT_EQ(drawn("map.bmp", 125, 88, 160), 1u);  // middle
  EXPECT_EQ(drawn("map.bmp", 126, 96, 160), 1u);  // right end
  EXPECT_EQ(drawn("map.bmp", 4 + 43 - 40, 80, 240), 1u);  // top of the L's column: single width, top edge
  EXPECT_EQ(drawn("map.bmp", 4 + 40 + 40, 80, 256), 1u);  // corner cell: left edge, bottom edge
  // The only inner corner is at the concave corner: top-right of cell (32, 10).
  EXPECT_EQ(drawn("map.bmp", 4 + 161, 80, 256), 1u);
  EXPECT_EQ(log.matching({"\"sheet\":\"map.bmp\",\"tile\":16"}).size(), 1u);  // tiles 160..169: one corner in all
}

TEST_F(RenderOnMap, NoInnerCornersThatWouldNeedColumnOrRowMinusOne) {
  fill(0, 0, 2, 2, 1);
  terrain_layer_pass(g, *pf);
  EXPECT_EQ(drawn("map.bmp", 164, 0, 0), 0u);  // top-left corner of cell (0, 0)
  EXPECT_EQ(drawn("map.bmp", 165, 0, 0), 0u);
  EXPECT_EQ(drawn("map.bmp", 166, 0, 0), 0u);
}

TEST_F(RenderOnMap, ThemeOffsetsPlatformEndCapsGateAndSand) {
  stage(13);  // theme 3: offset 480
  put(10, 10, 1);
  put(20, 9, 1);
  put(20, 10, 5);
  put(20, 11, 1);
  put(30, 10, 24);
  put(40, 10, 49);
  put(40, 20, 50);
  put(50, 10, 6);
  terrain_layer_pass(g, *pf);
  EXPECT_EQ(drawn("map.bmp", 127 + 480, 80, 80), 1u);
  EXPECT_EQ(drawn("map.bmp", 180 + 480, 78, 160), 1u);
  EXPECT_EQ(drawn("map.bmp", 180 + 480, 85, 160), 1u);
  EXPECT_EQ(drawn("map.bmp", 20 + 43 + 80, 80, 240), 1u);  // the gate never takes the theme offset
  EXPECT_EQ(drawn("hoka.bmp", 60, 80, 320), 1u);
  EXPECT_EQ(drawn("hoka.bmp", 80, 160, 320), 1u);
  EXPECT_EQ(drawn("map.bmp", 24 + 43 + 80 + 480 + 16, 80, 400), 1u);  // code 6 adds 16
}

TEST_F(RenderOnMap, PickupsShowUnlessTheWorldHasTurnedAndNothingAtTheGoal) {
  g.grids.pickup_grid.cell[5][5] = 1;
  g.grids.pickup_grid.cell[5][6] = 3;
  g.shell.anim_phase = 2;
  g.shell.anim_wave = 4;
  terrain_layer_pass(g, *pf);
  EXPECT_EQ(drawn("hoka.bmp", 82, 40, 40), 1u);
  EXPECT_EQ(drawn("map4.bmp", 124, 48, 40), 1u);
  g.effects.world_turned = 1;
  terrain_layer_pass(g, *pf);
  EXPECT_EQ(drawn("hoka.bmp", 82, 40, 40), 1u);
  g.effects.world_turned = 0;
  g.player.player_state = player_goal;
  put(10, 10, 1);
  terrain_layer_pass(g, *pf);
  back_scenery_pass(g, *pf);
  front_scenery_pass(g, *pf);
  background_pass(g, *pf);
  EXPECT_EQ(drawn_from("map.bmp"), 0u);
  EXPECT_EQ(drawn_from("map4.bmp"), 1u);
  EXPECT_EQ(drawn_from("map5.bmp"), 0u);
}

TEST_F(RenderOnMap, BlockLayoutDrawsOnlyAtBlockCornersWithEdgeOverlays) {
  stage(8);  // scroll mode 1
  fill(0, 0, 11, 11, 1);  // two by two blocks of solid
  put(6, 13, 2);          // column 13 is not a block corner: never drawn
  put(12, 6, 4);
  g.grids.pickup_grid.cell[3][4] = 2;
  g.effects.world_turned = 1;
  block_layer_pass(g, *pf);
  EXPECT_EQ(drawn("kikai.bmp", 32, 0, 0), 1u);
  EXPECT_EQ(drawn("kikai.bmp", 74, 0, 0), 1u);   // top
  EXPECT_EQ(drawn("kikai.bmp", 75, 0, 0), 1u);   // left
  EXPECT_EQ(drawn("kikai.bmp", 78, 0, 0), 1u);   // top and left
  EXPECT_EQ(drawn("kikai.bmp", 76, 0, 0), 0u);   // looks 8 columns right: still solid
  EXPECT_EQ(drawn("kikai.bmp", 76, 48, 0), 1u);  // column 14: empty
  EXPECT_EQ(drawn("kikai.bmp", 36, 48, 96), 1u);
  EXPECT_EQ(drawn_from("kikai.bmp") - log.matching({"kikai.bmp", "\"tile\":7"}).size() -
                log.matching({"kikai.bmp", "\"tile\":8"}).size(),
            5u);  // four solid bodies and the spring
  EXPECT_EQ(drawn("map4.bmp", 100, 16, 8), 1u);  // shifted 16 up and left in the turned world
  terrain_layer_pass(g, *pf);                    // the 8-pixel layout stays silent in mode 1
  EXPECT_EQ(drawn_from("map.bmp"), 0u);
}

TEST_F(RenderOnMap, BackSceneryGrowsOnlyOnGroundSevenWideAndThreeDeep) {
  fill(41, 117, 43, 123, 1);  // exactly 7 wide: one surface cell, (40, 120)
  g.render.camera_x = -800;
  g.render.view_col = 100;
  back_scenery_pass(g, *pf);
  // Column 120, row 40 meets only the bush-cluster group (c mod 12 = 0, r mod 4 = 0).
  EXPECT_EQ(drawn("map4.bmp", 20, 128, 290), 1u);
  EXPECT_EQ(drawn("map4.bmp", 21, 160, 290), 1u);
  EXPECT_EQ(drawn("map4.bmp", 40, 128, 322), 1u);
  EXPECT_EQ(drawn("map4.bmp", 41, 160, 322), 1u);
  EXPECT_EQ(drawn_from("map4.bmp"), 4u);
}

TEST_F(RenderOnMap, NarrowGroundGetsFrontDecorationsAndEdgesButNoBackScenery) {
  fill(41, 217, 43, 222, 1);  // 6 wide
  g.render.camera_x = -1600;
  g.render.view_col = 200;
  back_scenery_pass(g, *pf);
  EXPECT_EQ(drawn_from("map4.bmp"), 0u);
  front_scenery_pass(g, *pf);
  EXPECT_EQ(drawn("map4.bmp", 1, 144, 300), 1u);   // grass tuft of (40, 220)
  EXPECT_EQ(drawn("map4.bmp", 45, 144, 332), 1u);
  EXPECT_EQ(drawn("map4.bmp", 24, 176, 325), 1u);  // right ground corner
  EXPECT_EQ(drawn("map4.bmp", 44, 115, 325), 1u);  // left ground corner
  EXPECT_EQ(drawn("map4.bmp", 30, 128, 348), 1u);  // short growth under the block's lower edge
  EXPECT_EQ(drawn_from("map4.bmp"), 5u);
}

TEST_F(RenderOnMap, SceneryUsesTheThemeBlockAndSkipsFlowersInThemeEleven) {
  stage(2);  // theme 11: back block 800, front block 0, no flowers
  fill(41, 117, 43, 123, 1);
  g.render.camera_x = -800;
  g.render.view_col = 100;
  back_scenery_pass(g, *pf);
  EXPECT_EQ(drawn("map4.bmp", 820, 128, 290), 1u);
  stage(13);  // scroll mode 4 also grows scenery; mode 3 and mode 1 do not
  front_scenery_pass(g, *pf);
  const size_t with_mode4 = drawn_from("map4.bmp");
  EXPECT_GT(with_mode4, 1u);
  g.stage.stage_scroll_mode_table[12] = 3;
  back_scenery_pass(g, *pf);
  front_scenery_pass(g, *pf);
  EXPECT_EQ(drawn_from("map4.bmp"), with_mode4);
}

TEST_F(RenderOnMap, BlockBackdropBandsFollowTheRowAndTurnUpsideDown) {
  stage(8);
  block_backdrop_pass(g, *pf);
  EXPECT_EQ(drawn("kikai.bmp", 81, 0, 0), 1u);
  EXPECT_EQ(drawn("kikai.bmp", 82, 0, 192), 1u);
  EXPECT_EQ(drawn("kikai.bmp", 83, 64, 256), 1u);
  EXPECT_EQ(drawn("kikai.bmp", 84, 0, 384), 1u);
  EXPECT_EQ(drawn("kikai.bmp", 85, 0, 448), 1u);
  g.effects.world_turned = 1;
  block_backdrop_pass(g, *pf);
  EXPECT_EQ(drawn("kikai.bmp", 96, 0, 192 + 27), 1u);
  stage(1);
  const size_t before = drawn_from("kikai.bmp");
  block_backdrop_pass(g, *pf);
  EXPECT_EQ(drawn_from("kikai.bmp"), before);
}

TEST_F(RenderOnMap, ColumnsFallingBehindJumpAThousandPixelsAhead) {
  reset_background_positions(g);
  g.player.player_x = 2000;
  g.render.camera_x = -1720;  // anchor: screen x 280
  background_pass(g, *pf);
  EXPECT_EQ(g.render.bg_anchor_x, 280);
  EXPECT_EQ(g.render.col_a[0], 1000);   // 0 - 430 - 280 < -600
  EXPECT_EQ(g.render.col_a[13], 1300);  // 1300 - 430 - 280 = 590: stays
  EXPECT_EQ(g.render.col_k[0], 0);      // the slowest layer has not moved far enough
  // Near the world's end most layers stop wrapping; the slowest ones never do.
  reset_background_positions(g);
  g.player.player_x = 4400;
  g.render.camera_x = -4160;
  g.render.col_k[0] = -1000;
  background_pass(g, *pf);
  EXPECT_EQ(g.render.col_a[0], 0);
  EXPECT_EQ(g.render.col_k[0], 0);
}

TEST_F(RenderOnMap, BackgroundLayersOfAGenericThemeUseItsBase) {
  stage(4);  // theme 4: base 100
  reset_background_positions(g);
  background_pass(g, *pf);
  EXPECT_EQ(drawn("map5.bmp", 100, 0, 440), 1u);  // tile 0 of col_a[0] at cy / 4 + 440
  EXPECT_EQ(drawn("map7.bmp", 3, 50, 200), 1u);   // stage 4's own prop on col_c[0]
  EXPECT_GT(log.matching({"map5.bmp", "\"tile\":14"}).size() + log.matching({"map5.bmp", "\"tile\":15"}).size() +
                log.matching({"map5.bmp", "\"tile\":16"}).size() + log.matching({"map5.bmp", "\"tile\":17"}).size(),
            0u);  // clouds
  stage(8);     // scroll mode 1: no background at all
  const size_t before = log.lines().size();
  background_pass(g, *pf);
  EXPECT_EQ(log.lines().size(), before);
}

}  // namespace
}  // namespace tamaruke
