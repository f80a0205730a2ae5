/*
 * These tests call the shot, burst and coin popup passes directly instead of running whole game
 * passes. The shot fixture keeps a game state, plants shots or map cells in it and steps firing
 * and movement by hand, in the order a frame uses. Shots that hit something hand over to the
 * effects through the slot they share: shot slot 3 leaves its spark in spark slot 3. Where only
 * drawing or sound shows the result, a logging game is used, and the calls of its logged pass are
 * read back.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <new>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "effects/effects.h"
#include "platform/headless_platform.h"
#include "projectiles/projectiles.h"
#include "test_support.h"

namespace tamaruke {
namespace {

using test::CallLog;
using test::Game;
using test::TempDir;

constexpr int fire = input_button2;

// Shots on a map built in code; the passes are called in frame order.
class Shots : public ::testing::Test {
 protected:
  std::unique_ptr<GameState> state = std::make_unique<GameState>();
  // Both references point into the heap object above, so they are declared after it and rely on it
  // never moving.
  GameState& g = *state;
  ProjectileState& pr = g.projectiles;
  HeadlessPlatform pf{HeadlessOptions{}};

  void SetUp() override {
    seed_random(g.rng, 7);
    // A player without life cannot fire, so the tests need a value above zero here.
    g.player.life = 3;
    g.player.player_x = 400;
    g.player.player_y = 400;
  }
  void fresh() {
    // Builds a new state in the same memory, so the pointer and the references g and pr stay
    // valid. Replacing the pointer would leave both references dangling. SetUp must follow, since
    // life, position and seed are wiped as well.
    new (state.get()) GameState();
    SetUp();
  }
  int active() const {
    int n = 0;
    // Flags are 0 or 1, so their sum is the number of shots in flight.
    for (int i = 0; i < shot_slots; ++i) n += pr.shot_active[i];
    return n;
  }
  // One frame of the shot's life: fire, then movement and the terrain pass.
  void frame(int mask) {
    g.shell.input_mask = mask;
    fire_step(g, pf);
    move_player_shots(g, pf);
  }
};

TEST_F(Shots, RapidFireLevelDecidesHowManyShotsOnePressGives) {
  const struct {
    int level;
    // Level 0 stays at muzzle 1 and fires once, level 1 goes on to muzzle 2 and stops, and from
    // level 2 the muzzles alternate with a shot on each frame. Level 5 behaves like level 2.
    std::vector<int> muzzles;  // fire_step after each of six held frames
    int shots;
  } cases[] = {
      {0, {1, 1, 1, 1, 1, 1}, 1},
      {1, {1, 2, 2, 2, 2, 2}, 2},
      {2, {1, 2, 1, 2, 1, 2}, 6},
      {5, {1, 2, 1, 2, 1, 2}, 6},
  };
  for (const auto& c : cases) {
    fresh();
    pr.rapid_fire_level = c.level;
    std::vector<int> muzzles;
    for (int f = 0; f < 6; ++f) {
      g.shell.input_mask = fire;
      fire_step(g, pf);
      muzzles.push_back(pr.fire_step);
    }
    EXPECT_EQ(muzzles, c.muzzles) << "level " << c.level;
    EXPECT_EQ(active(), c.shots) << "level " << c.level;
    // Releasing re-arms: the next press fires again at once.
    g.shell.input_mask = 0;
    fire_step(g, pf);
    EXPECT_EQ(pr.fire_step, 0);
    // Button 4 fires as well as button 2, so the second press uses it to cover both.
    g.shell.input_mask = input_button4;
    fire_step(g, pf);
    EXPECT_EQ(active(), c.shots + 1) << "level " << c.level;
  }
}

TEST_F(Shots, MuzzlePositionsCoverTheirWholeRangeAndNothingElse) {
  const struct {
    int step, facing, x0, y0, y_span;
  } cases[] = {
      {1, 0, -3, 5, 8},
      {1, 1, 2, 5, 8},
      {2, 0, 20, 15, 5},
      {2, 1, -25, 15, 5},
  };
  for (const auto& c : cases) {
    std::set<int> xs, ys;
    // Three x offsets and up to nine y offsets come from the random generator. Four hundred
    // different seeds are enough to meet each value.
    for (int k = 0; k < 400; ++k) {
      fresh();
      // fresh() has just set seed 7, so without this line all the rounds would give the same
      // position.
      seed_random(g.rng, static_cast<unsigned long long>(k + 1));
      g.player.player_facing = c.facing;
      pr.fire_step = c.step - 1;  // the press advances it to the muzzle under test
      // At level 0 a press already at muzzle 1 fires nothing more, so the cases for muzzle 2 need
      // a higher level.
      pr.rapid_fire_level = 2;
      g.shell.input_mask = fire;
      fire_step(g, pf);
      ASSERT_EQ(pr.shot_active[0], 1);
      EXPECT_EQ(pr.shot_dir[0], c.facing);
      EXPECT_EQ(pr.shot_life[0], 200);
      EXPECT_EQ(pr.shot_speed[0], 8);
      xs.insert(pr.shot_x[0] - 400);
      ys.insert(pr.shot_y[0] - 400);
    }
    // The x offset has three values 8 apart: for muzzle 2 with facing 1 these are -25, -17 and -9.
    // Comparing whole sets catches values outside the range as well as values never reached.
    EXPECT_EQ(xs, (std::set<int>{c.x0, c.x0 + 8, c.x0 + 16})) << c.step << "/" << c.facing;
    std::set<int> want_y;
    for (int d = 0; d <= c.y_span; ++d) want_y.insert(c.y0 + d);
    EXPECT_EQ(ys, want_y) << c.step << "/" << c.facing;
  }
}

TEST_F(Shots, NoShotWithoutLifeAndAFullTableStillAdvancesTheMuzzle) {
  g.player.life = 0;
  frame(fire);
  EXPECT_EQ(active(), 0);
  EXPECT_EQ(pr.fire_step, 0);

  fresh();
  for (int i = 0; i < shot_slots; ++i) pr.shot_active[i] = 1;
  pr.rapid_fire_level = 2;
  g.shell.input_mask = fire;
  fire_step(g, pf);
  EXPECT_EQ(pr.fire_step, 1);
  // Slot 0 was marked active by hand with no life. Life still at 0 shows that the press did not
  // overwrite a shot in use.
  EXPECT_EQ(pr.shot_life[0], 0);
}

TEST_F(Shots, FlyEightPixelsAFrameAndExpireWithoutABurst) {
  frame(fire);
  ASSERT_EQ(pr.shot_active[0], 1);
  const int x = pr.shot_x[0];
  int frames = 1;
  // The limit of 300 ends the loop if a shot were never freed.
  while (pr.shot_active[0] == 1 && frames < 300) {
    frame(0);
    ++frames;
  }
  // Moved on the frame of its creation and 190 more, freed on the 192nd.
  EXPECT_EQ(frames, 192);
  EXPECT_EQ(pr.shot_x[0], 0);
  EXPECT_EQ(g.effects.spark_timer[0], 0);
  EXPECT_GT(x, 0);

  // Leaving the world's left edge also frees the slot quietly.
  fresh();
  // The muzzle puts the shot at x 10, 18 or 26. Five moves of 8 to the left take it to -14 or
  // less, so it is outside the world whichever offset was drawn.
  g.player.player_x = 8;
  g.player.player_facing = 1;
  frame(fire);
  for (int f = 0; f < 4; ++f) frame(0);
  EXPECT_EQ(active(), 0);
  EXPECT_EQ(g.effects.spark_timer[0], 0);
}

TEST_F(Shots, TerrainStopsShotsAndBreaksCrumblingBlocksOnlyInTheEightPixelLayouts) {
  struct Case {
    int stage;       // stage 1: scroll mode 0; stage 8: block layout
    int wall_code;
    bool stops;
    bool breaks;
  } cases[] = {
      {1, 1, true, true},
      {8, 1, true, false},
      {1, 5, false, false},  // one-way platforms let shots through
  };
  for (const auto& c : cases) {
    fresh();
    g.shell.stage_number = c.stage;
    // The index is one below the stage number, and the two must be changed together.
    g.shell.stage_index = c.stage - 1;
    pr.shot_active[3] = 1;
    pr.shot_life[3] = 100;
    pr.shot_speed[3] = 8;
    pr.shot_x[3] = 400;
    pr.shot_y[3] = 400;  // cell (50, 50); the next frame reaches column 51
    // The first index is the row. A hit clears crumbling cells in rows 49 to 52 and columns 50 to
    // 52, so the two cells set to 3 inside the block are opposite corners, and the third lies just
    // below it.
    g.grids.map_codes.cell[51][51] = c.wall_code;
    g.grids.map_codes.cell[49][50] = 3;  // inside the 4x3 block around the hit
    g.grids.map_codes.cell[52][52] = 3;
    g.grids.map_codes.cell[53][51] = 3;  // one row too low
    move_player_shots(g, pf);
    EXPECT_EQ(pr.shot_active[3], c.stops ? 0 : 1) << c.stage << "/" << c.wall_code;
    EXPECT_EQ(g.effects.spark_timer[3], c.stops ? 20 : 0);
    EXPECT_EQ(g.grids.map_codes.cell[49][50], c.breaks ? 0 : 3);
    EXPECT_EQ(g.grids.map_codes.cell[52][52], c.breaks ? 0 : 3);
    EXPECT_EQ(g.grids.map_codes.cell[53][51], 3);
  }
}

TEST_F(Shots, MachineAndPlatformMarksStopShotsAndTheWorldEdgeReadsEmpty) {
  for (Grid* marks : {&g.grids.machine_solid_marks, &g.grids.platform_solid_marks}) {
    fresh();
    pr.shot_active[0] = 1;
    pr.shot_life[0] = 100;
    pr.shot_speed[0] = 8;
    // One step of 8 takes the shot to 400, which is column 50, where the mark is set.
    pr.shot_x[0] = 392;
    pr.shot_y[0] = 400;
    marks->cell[50][50] = 2;
    move_player_shots(g, pf);
    EXPECT_EQ(pr.shot_active[0], 0);
  }
  // A shot in the top row probes row -1 and row 0 without touching memory outside.
  fresh();
  pr.shot_active[0] = 1;
  pr.shot_life[0] = 100;
  pr.shot_speed[0] = 8;
  pr.shot_x[0] = 4700;
  pr.shot_y[0] = 2;
  move_player_shots(g, pf);
  EXPECT_EQ(pr.shot_active[0], 1);
  // The shot moves to 4708, and 4708 / 8 rounds down to 588.
  EXPECT_EQ(pr.shot_col[0], 588);
}

TEST_F(Shots, ConsumingLeavesABurstWhereTheShotWas) {
  pr.shot_active[7] = 1;
  pr.shot_life[7] = 120;
  pr.shot_dir[7] = 1;
  pr.shot_x[7] = 321;
  pr.shot_y[7] = 654;
  consume_shot(g, 7);
  EXPECT_EQ(pr.shot_active[7], 0);
  EXPECT_EQ(pr.shot_life[7], 0);
  EXPECT_EQ(pr.shot_dir[7], 0);
  EXPECT_EQ(g.effects.spark_timer[7], 20);
  // Spark and puff both start from the shot's position, in the slot with the shot's number.
  EXPECT_EQ(g.effects.spark_x[7], 321);
  EXPECT_EQ(g.effects.puff_y[7], 654);
  EXPECT_EQ(g.effects.puff_timer[7], 20);
}

TEST(ShotSounds, FiringPlaysOnceAndAFullTableIsSilent) {
  TempDir dir;
  CallLog log;
  Game game({}, 50, log.file());
  GameState& g = game.g();
  g.player.life = 3;
  g.projectiles.rapid_fire_level = 2;
  g.shell.input_mask = fire;
  // The game logs pass 50 only, so this must come before the direct calls, or nothing would be
  // recorded.
  game.platform->begin_pass(50);
  fire_step(g, *game.platform);
  for (int i = 0; i < shot_slots; ++i) g.projectiles.shot_active[i] = 1;
  // The button is still held at level 2, which would normally fire again on this frame. Silence
  // can therefore only come from the full table.
  fire_step(g, *game.platform);
  EXPECT_EQ(log.matching({"\"op\":\"play\""}).size(), 1u);
  EXPECT_EQ(log.plays("pi65.wav"), 1u);
  // Drawing comes before movement: the new shot shows where it was made.
  for (int i = 0; i < shot_slots; ++i) g.projectiles.shot_life[i] = 50;
  g.projectiles.shot_life[1] = 0;  // a slot in use with no life left is not drawn
  game.platform->begin_pass(50);
  draw_player_shots(g, *game.platform);
  EXPECT_EQ(log.tiles("hoka.bmp").size(), static_cast<size_t>(shot_slots - 1));
}

TEST(Effects, SparksJitterThroughFourTilesAndPuffsRiseForFortyFrames) {
  TempDir dir;
  CallLog log;
  Game game({}, 50, log.file());
  GameState& g = game.g();
  hit_burst(g, 12, 300, 200);
  std::vector<std::pair<int, int>> spark_at;
  for (int f = 0; f < 45; ++f) {
    g.shell.tick22 = (f + 1) % 22;  // spawned on an odd frame: every timer value shows twice
    game.platform->begin_pass(50);
    // Taken before the pass, so entry 0 is the place of the hit and entry f the position after f
    // passes.
    spark_at.emplace_back(g.effects.spark_x[12], g.effects.spark_y[12]);
    effects_pass(g, *game.platform);
  }
  std::vector<int> sparks = log.tiles("hoka.bmp");
  std::vector<int> want_sparks;
  // Four tiles for five draws each use up the spark's timer of 20.
  for (int tile : {3, 4, 5, 6}) want_sparks.insert(want_sparks.end(), 5, tile);
  EXPECT_EQ(sparks, want_sparks);
  for (size_t f = 1; f < 21; ++f) {
    EXPECT_LE(std::abs(spark_at[f].first - spark_at[f - 1].first), 5);
    EXPECT_LE(std::abs(spark_at[f].second - spark_at[f - 1].second), 5);
  }
  EXPECT_EQ(spark_at[21], spark_at[22]);  // a spent spark stays still

  const std::vector<int> puffs = log.tiles("obu.bmp");
  std::vector<int> want_puffs;
  const std::pair<int, int> steps[] = {{300, 3}, {301, 2}, {302, 4}, {303, 3}, {304, 3}, {305, 3}, {306, 2}};
  // Each pair gives a tile and how many timer values it covers. The values add up to 20, and with
  // two frames for each the puff is drawn 40 times; tile 300 alone takes 6 of them.
  for (auto [tile, timers] : steps) want_puffs.insert(want_puffs.end(), 2 * timers, tile);
  EXPECT_EQ(puffs, want_puffs);
  const auto first_puff = log.matching({"\"sheet\":\"obu.bmp\""}).front();
  // The puff is drawn 12 pixels left of and 16 above the hit at (300, 200).
  EXPECT_NE(first_puff.find("\"x\":288,\"y\":184"), std::string::npos) << first_puff;
  // The height changes by one pixel on all 45 passes, including the five after the last drawn
  // puff.
  EXPECT_EQ(g.effects.puff_y[12], 200 - 45);
}

TEST(Effects, ABurstOverwritesWhateverItsSlotHeldAndPuffsAloneLeaveSparks) {
  auto state = std::make_unique<GameState>();
  GameState& g = *state;
  hit_burst(g, 7, 10, 20);
  // Lowered by hand to look like a half-spent spark, so the full 20 afterwards must come from the
  // second burst.
  g.effects.spark_timer[7] = 5;
  hit_burst(g, 7, 30, 40);
  EXPECT_EQ(g.effects.spark_timer[7], 20);
  EXPECT_EQ(g.effects.spark_x[7], 30);
  puff_at(g, 215, 1, 2);
  EXPECT_EQ(g.effects.puff_timer[215], 20);
  // Slots past either table are ignored rather than written out of bounds.
  hit_burst(g, spark_slots, 1, 1);
  puff_at(g, puff_slots, 1, 1);
  hit_burst(g, -1, 1, 1);
  EXPECT_EQ(g.effects.puff_timer[0], 0);
}

TEST(CoinPopups, HopFortyPixelsThenSparkleAndFreeTheSlot) {
  TempDir dir;
  CallLog log;
  Game game({}, 50, log.file());
  GameState& g = game.g();
  g.effects.popup_kind[4] = 1;
  g.effects.popup_timer[4] = 80;
  g.effects.popup_x[4] = 100;
  g.effects.popup_y[4] = 300;
  int frames = 0;
  // The pass frees the slot by clearing its kind; the limit of 50 ends the loop if it never does.
  while (g.effects.popup_kind[4] != 0 && frames < 50) {
    game.platform->begin_pass(50);
    coin_popup_pass(g, *game.platform);
    ++frames;
  }
  EXPECT_EQ(frames, 26);
  std::vector<int> heights, tiles;
  // Only y may be negative in this pattern. Each logged line has to match it, so a popup drawn at
  // another x fails the test.
  const std::regex at("\"tile\":(\\d+),\"x\":100,\"y\":(-?\\d+)");
  for (const std::string& line : log.lines()) {
    std::smatch m;
    ASSERT_TRUE(std::regex_search(line, m, at)) << line;
    tiles.push_back(std::stoi(m[1]));
    heights.push_back(300 - std::stoi(m[2]));
  }
  // Up by 4 a frame to 40, which takes 11 frames counting the start, then seven frames down to 12.
  // The last eight frames sit at the starting height with the sparkle tile: 11 + 7 + 8 = 26.
  const std::vector<int> want = {0,  4,  8,  12, 16, 20, 24, 28, 32, 36, 40, 36, 32,
                                 28, 24, 20, 16, 12, 0,  0,  0,  0,  0,  0,  0,  0};
  EXPECT_EQ(heights, want);
  for (size_t f = 0; f < tiles.size(); ++f) EXPECT_EQ(tiles[f], f < 18 ? 80 : 200) << f;
}

}  // namespace
}  // namespace tamaruke
