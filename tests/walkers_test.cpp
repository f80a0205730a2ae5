#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "flow/flow.h"
#include "gimmicks/gimmicks.h"
#include "test_support.h"

namespace tamaruke {
namespace {

using test::LoggedGame;

// The walker pass called directly on a map built in code, its draws and sounds captured.
class Walkers : public ::testing::Test, protected LoggedGame {
 protected:
  void SetUp() override {
    g.shell.stage_number = 1;
    g.shell.stage_index = 0;
    g.shell.tick22 = 1;  // no 22-frame steps unless a test runs the clocks
    g.render.camera_x = g.render.camera_y = 0;
    p.player_x = 3000;  // out of reach
    p.player_y = 0;
    p.life = 3;
    p.hurt_timer = 0;
  }

  void fill(int r0, int c0, int r1, int c1, int code) {
    for (int r = r0; r <= r1; ++r)
      for (int c = c0; c <= c1; ++c) g.grids.map_codes.cell[r][c] = code;
  }
  void walker(int s, int kind, int x, int y, int dir = 0, int landed = 0, int count = 10) {
    gm.walker_kind[s] = kind;
    gm.walker_x[s] = x;
    gm.walker_y[s] = y;
    gm.walker_dir[s] = dir;
    gm.walker_landed[s] = landed;
    gm.walker_count[s] = count;
    gm.walker_anim[s] = 0;
    gm.walker_fall_flag[s] = 0;
  }
  // Resting on ground whose top is row `floor`: y = 8 * floor - 12.
  void on_ground(int s, int kind, int x, int floor, int dir = 0, int count = 10) {
    walker(s, kind, x, 8 * floor - 12, dir, 1, count);
  }
  // Stand-in for the map upkeep, which runs before the walkers: body marks fade
  // by one a frame and take the walker slot marks with them when they are gone.
  void decay_marks() {
    for (int r = 0; r < grid_rows; ++r)
      for (int c = 0; c < grid_cols; ++c) {
        int& body = g.grids.body_marks.cell[r][c];
        if (body > 0) body -= 1;
        if (body < 1) g.grids.walker_slot_marks.cell[r][c] = 0;
      }
  }
  void frame(bool clocks = false) {
    decay_marks();
    walker_pass(g, pf);
    if (clocks) advance_anim_clocks(g.shell);
  }
  size_t drawn(int tile, int x, int y) { return log.draws_at("hoka.bmp", tile, x, y); }

  GimmickState& gm = g.gimmicks;
  PlayerState& p = g.player;
};

TEST_F(Walkers, FallFourPixelsLandSnapToTheCellAndPlayTheLandingSoundOnce) {
  fill(100, 0, 101, 60, 1);
  ASSERT_EQ(release_walker(g, 6, 10, 90), 1);
  std::vector<int> ys, xs;
  for (int f = 0; f < 24; ++f) {
    frame();
    ys.push_back(gm.walker_y[1]);
    xs.push_back(gm.walker_x[1]);
  }
  // 18 frames of 4 px; the 18th ends with the feet in the ground row and landed.
  for (int f = 0; f < 18; ++f) EXPECT_EQ(ys[f], 724 + 4 * f) << f;
  EXPECT_EQ(xs[17], 80);
  // Next frame it snaps 4 px back up onto the ground and starts walking.
  EXPECT_EQ(ys[18], 788);
  EXPECT_EQ(xs[18], 81);
  EXPECT_EQ(ys[23], 788);
  EXPECT_EQ(xs[23], 86);
  EXPECT_EQ(gm.walker_landed[1], 1);
  EXPECT_EQ(log.matching({"\"op\":\"play\",\"sound\":\"push13_c.wav\""}).size(), 1u);
}

TEST_F(Walkers, MarkTheirCellForThePlayerAndTheirSlotForOtherWalkersButFloatersDoNot) {
  fill(100, 0, 101, 60, 1);
  on_ground(3, 6, 200, 100);
  on_ground(4, 4, 300, 100);
  frame();
  // Marks come from the position before this frame's move: (796 / 8, 204 / 8).
  EXPECT_EQ(g.grids.body_marks.at(99, 25), 2);
  EXPECT_EQ(g.grids.body_marks.at(99, 26), 0);
  EXPECT_EQ(g.grids.walker_slot_marks.at(99, 25), 3);
  EXPECT_EQ(g.grids.walker_slot_marks.at(99, 26), 3);
  for (int c = 36; c <= 39; ++c) {
    EXPECT_EQ(g.grids.body_marks.at(99, c), 0);
    EXPECT_EQ(g.grids.walker_slot_marks.at(99, c), 0);
  }
}

TEST_F(Walkers, TurnAtWallsEachTurnCostingOnePatience) {
  fill(100, 0, 101, 60, 1);
  fill(99, 5, 99, 5, 1);
  fill(99, 20, 99, 20, 1);
  on_ground(1, 6, 100, 100);
  int max_x = 0, min_x = 1000, turns = 0, dir = 0;
  std::vector<int> counts;
  for (int f = 0; f < 400; ++f) {
    frame();
    max_x = std::max(max_x, gm.walker_x[1]);
    min_x = std::min(min_x, gm.walker_x[1]);
    if (gm.walker_dir[1] != dir) {
      ++turns;
      dir = gm.walker_dir[1];
      counts.push_back(gm.walker_count[1]);
    }
  }
  // Right: turns once the cell right of its centre cell is solid; left: once its own centre cell is.
  EXPECT_EQ(max_x, 149);
  EXPECT_EQ(min_x, 42);
  ASSERT_GE(turns, 3);
  EXPECT_EQ(counts[0], 9);
  EXPECT_EQ(counts[1], 8);
  EXPECT_EQ(counts[2], 7);
  EXPECT_EQ(gm.walker_kind[1], 6);  // a plain walker never runs out
}

TEST_F(Walkers, BlockMakerBecomesACrumblingBlockOnItsEleventhTurnUnlessPatienceRegrows) {
  for (bool clocks : {false, true}) {
    SCOPED_TRACE(clocks);
    fill(0, 0, 119, 599, 0);
    fill(100, 0, 101, 60, 1);
    fill(99, 5, 99, 5, 1);
    fill(99, 20, 99, 20, 1);
    on_ground(1, 1, 100, 100);
    int turns = 0, dir = 0, frames = 0;
    for (; frames < 3000 && gm.walker_kind[1] == 1; ++frames) {
      frame(clocks);
      if (gm.walker_kind[1] == 1 && gm.walker_dir[1] != dir) ++turns, dir = gm.walker_dir[1];
    }
    if (!clocks) {
      // The eleventh turn is at the right wall: the empty cell becomes a crumbling block, the wall stays.
      EXPECT_EQ(turns, 10);
      EXPECT_EQ(gm.walker_kind[1], 0);
      EXPECT_EQ(g.grids.map_codes.at(99, 19), 3);
      EXPECT_EQ(g.grids.map_codes.at(99, 20), 1);
      EXPECT_EQ(g.grids.map_codes.at(99, 18), 0);
    } else {
      // About 107 frames per leg give back about 5 points for each one spent.
      EXPECT_EQ(gm.walker_kind[1], 1);
      EXPECT_GT(turns, 20);
      EXPECT_GE(gm.walker_count[1], 9);
    }
  }
}

TEST_F(Walkers, BlockMakerAndDiggerChangeTheMapOnlyInScrollModes045) {
  const struct {
    int mode;
    bool changes;
  } modes[] = {{0, true}, {1, false}, {3, false}, {4, true}, {5, true}};
  for (int kind : {1, 2}) {
    for (const auto& m : modes) {
      SCOPED_TRACE(testing::Message() << "kind " << kind << " mode " << m.mode);
      g.stage.stage_scroll_mode_table[0] = m.mode;
      fill(0, 0, 119, 599, 0);
      fill(100, 0, 101, 60, 1);
      fill(97, 3, 99, 5, 2);  // soft blocks, the wall it walks into
      fill(100, 4, 100, 5, 2);
      // Walking left with no patience left: the turn at the wall is its last.
      on_ground(1, kind, 50, 100, 1, 0);
      for (int f = 0; f < 30 && gm.walker_kind[1] != 0; ++f) frame();
      EXPECT_EQ(gm.walker_kind[1], 0);
      const Grid& map = g.grids.map_codes;
      if (kind == 1) {
        EXPECT_EQ(map.at(99, 5), 2);  // not empty: stays
        EXPECT_EQ(map.at(99, 6), m.changes ? 3 : 0);
      } else {
        // (row, col-1), (row, col), (row-1, col-1) and (row+1, col) held soft blocks; (row, col+1) was empty.
        for (auto [r, c] : {std::pair{99, 4}, {99, 5}, {98, 4}, {100, 5}}) EXPECT_EQ(map.at(r, c), m.changes ? 0 : 2);
        EXPECT_EQ(map.at(99, 6), 0);
        for (auto [r, c] : {std::pair{98, 5}, {97, 4}, {99, 3}, {100, 4}}) EXPECT_EQ(map.at(r, c), 2);
        EXPECT_EQ(map.at(100, 6), 1);
      }
    }
  }
}

TEST_F(Walkers, FloaterWaitsThenRisesOffTheTopOfTheWorld) {
  fill(100, 0, 101, 60, 1);
  on_ground(1, 4, 200, 100);
  g.shell.tick22 = 0;
  int became_rising = -1, left_world = -1;
  std::vector<int> ys;
  for (int f = 1; f <= 600 && gm.walker_kind[1] != 0; ++f) {
    frame(true);
    ys.push_back(gm.walker_y[1]);
    if (became_rising < 0 && gm.walker_kind[1] == 5) became_rising = f;
    if (gm.walker_kind[1] == 0) left_world = f;
  }
  ASSERT_GT(became_rising, 0);
  // 10 patience, -1 a frame, +1 every 22 frames: below -210 after 231 frames.
  EXPECT_EQ(became_rising, 231);
  for (int f = 0; f < 200; ++f) EXPECT_EQ(ys[f], 788) << f;  // still waiting on the ground
  for (int f = became_rising; f < became_rising + 20; ++f) EXPECT_EQ(ys[f - 1] - ys[f], 3) << f;
  ASSERT_GT(left_world, 0);
  EXPECT_LT(ys[left_world - 2], 3);  // the frame it passes y 0 it is gone
}

TEST_F(Walkers, DebrisFliesAnArcAndBreaksOnTheFirstMapCellItIsIn) {
  fill(70, 0, 71, 100, 1);
  walker(5, 7, 400, 400, 3, 0, 12);
  std::vector<int> ys, xs;
  while (gm.walker_kind[5] == 7 && ys.size() < 100) {
    frame();
    ys.push_back(gm.walker_y[5]);
    xs.push_back(gm.walker_x[5]);
  }
  // Upward speed 11, 10, ... 0, -1, ...: it rises 66 px, hangs for a frame and falls back.
  const std::vector<int> rise = {389, 379, 370, 362, 355, 349, 344, 340, 337, 335, 334, 334, 335, 337};
  ASSERT_GT(ys.size(), rise.size());
  EXPECT_EQ(std::vector<int>(ys.begin(), ys.begin() + rise.size()), rise);
  for (size_t i = 0; i < xs.size(); ++i) EXPECT_EQ(xs[i], 403 + 3 * static_cast<int>(i));
  EXPECT_EQ(gm.walker_kind[5], 0);
  // Removed in the frame that started in a ground cell; the burst is where it got to.
  const size_t n = ys.size();
  const Grid& map = g.grids.map_codes;
  EXPECT_NE(map.at((ys[n - 2] + 4) / 8, (xs[n - 2] + 4) / 8), 0);
  EXPECT_EQ(map.at((ys[n - 3] + 4) / 8, (xs[n - 3] + 4) / 8), 0);
  EXPECT_EQ(g.effects.spark_timer[5], 20);
  EXPECT_EQ(g.effects.spark_x[5], xs[n - 1]);
  EXPECT_EQ(g.effects.spark_y[5], ys[n - 1]);
  EXPECT_EQ(g.effects.puff_x[5], xs[n - 1]);
}

TEST_F(Walkers, DebrisDirectionPicksSpeedAndSide) {
  const int dx[8] = {-2, 2, -3, 3, -4, 4, -5, 5};
  for (int dir = 0; dir < 8; ++dir) {
    walker(1, 7, 400, 400, dir, 0, 10);
    frame();
    EXPECT_EQ(gm.walker_x[1], 400 + dx[dir]) << dir;
    EXPECT_EQ(gm.walker_y[1], 391) << dir;
  }
}

TEST_F(Walkers, TouchingThePlayerCostsALifeEvenWhileHurtAndDestroysTheWalker) {
  fill(100, 0, 101, 80, 1);
  // A floater resting at (200, 788) does not move; the box is strict on all four sides.
  const struct {
    int px, py, hurt;
    bool hit;
  } cases[] = {
      {190, 760, 0, true},   {190, 760, 12, true}, {175, 760, 0, true},  {174, 760, 0, false},
      {211, 760, 0, true},   {212, 760, 0, false}, {190, 743, 0, true},  {190, 742, 0, false},
      {190, 801, 0, true},   {190, 802, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.px << "," << c.py << " hurt " << c.hurt);
    g.effects.spark_timer[7] = 0;
    on_ground(7, 4, 200, 100);
    p.player_x = c.px;
    p.player_y = c.py;
    p.life = 3;
    p.hurt_timer = c.hurt;
    frame();
    EXPECT_EQ(gm.walker_kind[7], c.hit ? 0 : 4);
    EXPECT_EQ(p.life, c.hit ? 2 : 3);
    EXPECT_EQ(p.hurt_timer, c.hit ? 25 : c.hurt);
    EXPECT_EQ(g.effects.spark_timer[7], c.hit ? 20 : 0);
    if (c.hit) {
      EXPECT_EQ(g.effects.spark_x[7], 200);
      EXPECT_EQ(g.effects.spark_y[7], 788);
    }
  }
}

TEST_F(Walkers, ShotsDestroyWalkersButPassFloatersAndDebris) {
  fill(100, 0, 101, 80, 1);
  const struct {
    int kind;
    bool destroyed;
  } cases[] = {{1, true}, {2, true}, {6, true}, {4, false}, {7, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    // Ground walkers step to x 201; debris with no speed left drifts to 198 at the same height.
    if (c.kind == 7)
      walker(2, 7, 200, 788, 0, 0, 1);
    else
      on_ground(2, c.kind, 200, 100);
    g.projectiles.shot_active[9] = 1;
    g.projectiles.shot_x[9] = 200;
    g.projectiles.shot_y[9] = 790;
    g.projectiles.shot_life[9] = 100;
    g.effects.spark_timer[9] = 0;
    frame();
    EXPECT_EQ(gm.walker_kind[2] == 0, c.destroyed);
    EXPECT_EQ(g.projectiles.shot_active[9], c.destroyed ? 0 : 1);
    EXPECT_EQ(g.effects.spark_timer[9], c.destroyed ? 20 : 0);  // the burst is the shot's
  }
}

TEST_F(Walkers, ShotBoxIsStrictAroundTheWalkerAndEveryShotInsideIsUsedUp) {
  fill(100, 0, 101, 80, 1);
  // The walker steps to x 201 before the test; it stays at y 788.
  const struct {
    int sx, sy;
    bool hit;
  } cases[] = {{194, 790, true},  {193, 790, false}, {216, 790, true}, {217, 790, false},
               {205, 775, true},  {205, 774, false}, {205, 803, true}, {205, 804, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.sx << "," << c.sy);
    on_ground(2, 6, 200, 100);
    g.projectiles.shot_active[0] = 1;
    g.projectiles.shot_x[0] = c.sx;
    g.projectiles.shot_y[0] = c.sy;
    frame();
    EXPECT_EQ(gm.walker_kind[2] == 0, c.hit);
    EXPECT_EQ(g.projectiles.shot_active[0], c.hit ? 0 : 1);
    g.projectiles.shot_active[0] = 0;
  }
  on_ground(2, 6, 200, 100);
  for (int i : {3, 4}) {
    g.projectiles.shot_active[i] = 1;
    g.projectiles.shot_x[i] = 200 + i;
    g.projectiles.shot_y[i] = 790;
  }
  frame();
  EXPECT_EQ(gm.walker_kind[2], 0);
  EXPECT_EQ(g.projectiles.shot_active[3], 0);
  EXPECT_EQ(g.projectiles.shot_active[4], 0);
}

TEST_F(Walkers, LandOnMachinesEnemiesAndOtherWalkers) {
  enum Support { machine, enemy, other_walker };
  for (Support s : {machine, enemy, other_walker}) {
    SCOPED_TRACE(s);
    new (game.state.get()) GameState();
    ASSERT_EQ(startup(g, pf), 0);
    g.shell.tick22 = 1;
    p.player_x = 3000;
    int floor_y = 788;
    if (s == machine) {
      for (int c = 10; c <= 40; ++c) g.grids.machine_slot_marks.cell[100][c] = 7;
    } else if (s == enemy) {
      for (int c = 10; c <= 40; ++c) g.grids.enemy_slot_marks.cell[100][c] = 3;
    } else {
      fill(101, 0, 102, 80, 1);
      on_ground(1, 6, 152, 101);  // its slot marks lie on row 100
      floor_y = 8 * 101 - 12 - 8;
    }
    walker(2, 6, 162, 772);
    for (int f = 0; f < 30; ++f) frame();
    EXPECT_EQ(gm.walker_kind[2], 6);
    EXPECT_EQ(gm.walker_landed[2], 1);
    EXPECT_EQ(gm.walker_y[2], floor_y);
    EXPECT_GT(gm.walker_x[2], 162);  // walking
  }
}

TEST_F(Walkers, TurnAtMachineMarksAsAtWalls) {
  enum Where { map, machine };
  const struct {
    int dir;
    Where where;
    int row, col;
    int extreme;  // max x walking right, min x walking left
  } cases[] = {
      {0, map, 99, 20, 149},     {0, machine, 99, 21, 149}, {0, machine, 98, 21, 149},
      {1, map, 99, 10, 82},      {1, machine, 99, 9, 82},   {1, machine, 98, 9, 82},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "dir " << c.dir << " at " << c.row << "," << c.col);
    fill(0, 0, 119, 599, 0);
    g.grids.machine_slot_marks.clear(0, grid_rows - 1, 0, grid_cols - 1);
    fill(100, 0, 101, 60, 1);
    if (c.where == map)
      g.grids.map_codes.cell[c.row][c.col] = 1;
    else
      g.grids.machine_slot_marks.cell[c.row][c.col] = 5;
    on_ground(1, 6, c.dir == 0 ? 100 : 130, 100, c.dir);
    int extreme = gm.walker_x[1];
    for (int f = 0; f < 60 && gm.walker_dir[1] == c.dir; ++f) {
      frame();
      extreme = c.dir == 0 ? std::max(extreme, gm.walker_x[1]) : std::min(extreme, gm.walker_x[1]);
    }
    EXPECT_EQ(gm.walker_dir[1], 1 - c.dir);
    EXPECT_EQ(gm.walker_count[1], 9);
    EXPECT_EQ(extreme, c.extreme);
  }
}

TEST_F(Walkers, TwoWalkersMeetingTurnBackWithoutOverlapping) {
  fill(100, 0, 101, 60, 1);
  on_ground(1, 6, 100, 100, 0);
  on_ground(2, 6, 200, 100, 1);
  int closest = 1000;
  for (int f = 0; f < 60; ++f) {
    frame();
    closest = std::min(closest, gm.walker_x[2] - gm.walker_x[1]);
  }
  EXPECT_EQ(gm.walker_dir[1], 1);
  EXPECT_EQ(gm.walker_dir[2], 0);
  EXPECT_EQ(gm.walker_count[1], 9);
  EXPECT_EQ(gm.walker_count[2], 9);
  // They turn as 141 and 159: each sees the other's mark two cells ahead.
  EXPECT_EQ(closest, 18);
}

TEST_F(Walkers, DrawTheTileOfTheirKindAndStateBeforeMoving) {
  fill(100, 0, 101, 80, 1);
  g.render.camera_x = -100;
  g.render.camera_y = -500;
  const struct {
    int kind, dir, landed, count, tile;
  } cases[] = {
      {1, 0, 0, 10, 22},  // falling
      {1, 0, 1, 10, 24},  // on the ground
      {2, 0, 1, 10, 45},  {2, 1, 1, 10, 42}, {2, 0, 1, 1, 62},  // about to dig
      {4, 0, 1, 10, 89},  {5, 0, 0, 10, 88}, {6, 0, 1, 10, 88}, {7, 3, 0, 10, 88},
  };
  int x = 120;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " tile " << c.tile);
    x += 40;
    walker(1, c.kind, x, c.landed ? 788 : 600, c.dir, c.landed, c.count);
    gm.walker_anim[1] = 1;
    frame();
    EXPECT_EQ(drawn(c.tile, x - 100, (c.landed ? 788 : 600) - 500), 1u);
  }
}

TEST_F(Walkers, AnimationStepsEvery22Frames) {
  fill(100, 0, 101, 80, 1);
  on_ground(1, 4, 200, 100);
  g.shell.tick22 = 0;
  std::vector<int> anim;
  for (int f = 0; f < 70; ++f) {
    frame(true);
    anim.push_back(gm.walker_anim[1]);
  }
  EXPECT_EQ(anim[0], 1);
  EXPECT_EQ(anim[21], 1);
  EXPECT_EQ(anim[22], 2);
  EXPECT_EQ(anim[44], 0);
  EXPECT_EQ(anim[66], 1);
}

TEST_F(Walkers, FallingOutOfTheWorldRemovesTheWalker) {
  walker(1, 6, 200, 990);
  frame();
  frame();
  EXPECT_EQ(gm.walker_y[1], 998);
  EXPECT_EQ(gm.walker_kind[1], 6);
  frame();
  EXPECT_EQ(gm.walker_kind[1], 0);
}

}  // namespace
}  // namespace tamaruke
