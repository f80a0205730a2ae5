/*
 * Checks how enemy bodies mark the grids, are pushed out of solids, walk, fall, get crushed, fade
 * after defeat and turn when they meet. A test lays map codes or marks, puts enemies into slots,
 * then calls single steps or runs whole frames and reads the enemy arrays and grids back. Where
 * steps are called one by one, body_cell_step comes before push_out_step and defeated_body_step.
 * Positions are in pixels and cells are 8 pixels wide, so an enemy at y 8 * 24 has its top in row
 * 24 and rests on a floor in row 30. Many loops over cases call SetUp() again to start afresh.
 */
#include <algorithm>
#include <vector>

#include "enemy_fixture.h"

namespace tamaruke {
namespace {

// Body rules on an enemy whose top-left cell is (row 10, column 10).
class EnemyBody : public test::EnemyFixture {
 protected:
  // The pixel and cell values belong together, 80 / 8 = 10: put() takes the pixels while the grid
  // checks count from r and c.
  static constexpr int x0 = 80, y0 = 80, r = 10, c = 10;
};

// The body marks are a 3 x 3 block plus two cells at its right, 11 in all; the slot marks are the
// block's right two columns, 6 cells. The scan goes beyond the body on all sides so that a stray
// mark is caught as well.
TEST_F(EnemyBody, MarksCoverElevenCellsAndTheSlotTheMiddleSix) {
  put(4, 1, x0, y0);
  body_cell_step(g, 4);
  const Grid& body = g.grids.body_marks;
  const Grid& slots = g.grids.enemy_slot_marks;
  for (int row = r - 1; row <= r + 6; ++row)
    for (int col = c - 1; col <= c + 5; ++col) {
      const bool left_block = row >= r + 1 && row <= r + 3 && col >= c && col <= c + 2;
      const bool shoulder = (row == r + 2 || row == r + 3) && col == c + 3;
      // Body marks hold the fixed value 2, whereas slot marks hold the enemy's own slot number,
      // here 4. Other steps can thus tell whose mark they met.
      EXPECT_EQ(body.at(row, col), left_block || shoulder ? 2 : 0) << row << "," << col;
      const bool middle = row >= r + 1 && row <= r + 3 && col >= c + 1 && col <= c + 2;
      EXPECT_EQ(slots.at(row, col), middle ? 4 : 0) << row << "," << col;
    }
}

// Kind 19 leaves no marks at all, and neither does a kind 1 whose ring value is 11. The second
// enemy stands at column 300 / 8 = 37, inside the scanned area.
TEST_F(EnemyBody, HubsAndSpentEmittersLeaveNoMarks) {
  put(1, 19, x0, y0);
  put(2, 1, 300, y0);
  e.enemy_ring[2] = 11;
  body_cell_step(g, 1);
  body_cell_step(g, 2);
  for (int row = 0; row < 30; ++row)
    for (int col = 0; col < 60; ++col) ASSERT_EQ(g.grids.body_marks.at(row, col), 0);
}

TEST_F(EnemyBody, MarksNearTheWorldEdgeStayInsideTheGrid) {
  put(1, 1, 6000, 950);  // column 750, rows 118..: outside to the right
  put(2, 1, 0, 0);
  frame();
  EXPECT_EQ(e.enemy_col[1], 750);
  // The enemy at the origin shows that marking did run in this frame, so the zeros below are not
  // the result of a skipped step.
  EXPECT_EQ(g.grids.body_marks.at(1, 0), 2);
  // Row-major storage: column 750 of row r would land on row r + 1, column 120.
  for (int row = 118; row <= 123; ++row)
    for (int col = 115; col <= 125; ++col) {
      EXPECT_EQ(g.grids.body_marks.at(row, col), 0) << row << "," << col;
      EXPECT_EQ(g.grids.enemy_slot_marks.at(row, col), 0) << row << "," << col;
    }
}

TEST_F(EnemyBody, PushOutMovesOnePixelPerProbeAndTurnsAwayFromBodies) {
  // The order must match the grids array in the loop below, because the layer is used as its
  // index.
  enum Layer { on_map, on_slots, on_machines };
  const struct {
    const char* name;
    // Corner cells of the filled block, both included. Its size decides the push: five rows beside
    // the body give 5 pixels, the single cell at foot height gives 1, and four columns of floor
    // give 4 upwards. A machine underneath counts double, 8 pixels for four columns.
    int row0, col0, row1, col1, code;
    Layer layer;
    // Start direction, then the expected shift and direction. Walls leave the direction alone
    // here; enemies and machines turn the body away from them.
    int dir0, dx, dy, dir;
  } cases[] = {
      {"right wall", r, c + 4, r + 4, c + 4, 1, on_map, 1, -5, 0, 1},
      {"left wall", r, c, r + 4, c, 1, on_map, 0, 5, 0, 0},
      {"crumbling block passed sideways", r, c + 4, r + 4, c + 4, 3, on_map, 1, 0, 0, 1},
      {"one-way platform passed sideways", r, c, r + 4, c, 5, on_map, 0, 0, 0, 0},
      {"enemy on the right", r, c + 3, r + 4, c + 3, 9, on_slots, 1, -5, 0, 0},
      {"enemy on the left", r, c, r + 4, c, 9, on_slots, 0, 5, 0, 1},
      {"enemy only at foot height", r + 4, c, r + 4, c, 9, on_slots, 0, 1, 0, 0},
      {"own marks", r, c, r + 4, c + 4, 3, on_slots, 0, 0, 0, 0},
      {"machine on the right", r, c + 4, r + 4, c + 4, 2, on_machines, 1, -5, 0, 0},
      {"machine on the left", r, c, r + 4, c, 2, on_machines, 0, 5, 0, 1},
      {"floor", r + 5, c, r + 5, c + 3, 1, on_map, 0, 0, -4, 0},
      {"crumbling floor", r + 5, c, r + 5, c + 3, 3, on_map, 0, 0, 0, 0},
      {"enemy under", r + 5, c, r + 5, c + 3, 9, on_slots, 0, 0, -4, 0},
      {"machine under", r + 5, c, r + 5, c + 3, 2, on_machines, 0, 0, -8, 0},
  };
  for (const auto& k : cases) {
    SetUp();
    Grid* grids[] = {&map, &g.grids.enemy_slot_marks, &g.grids.machine_solid_marks};
    for (Grid* grid : grids) fill(0, 0, 40, 40, 0, grid);
    put(3, 1, x0, y0, k.dir0);
    // Runs before the fill, so the case's codes lie on top of the slot marks this step writes. The
    // body is in slot 3, which is why code 3 on the slot layer stands for its own marks and 9 for
    // somebody else's.
    body_cell_step(g, 3);
    fill(k.row0, k.col0, k.row1, k.col1, k.code, grids[k.layer]);
    push_out_step(g, 3);
    EXPECT_EQ(e.enemy_x[3] - x0, k.dx) << k.name;
    EXPECT_EQ(e.enemy_y[3] - y0, k.dy) << k.name;
    EXPECT_EQ(e.enemy_dir[3], k.dir) << k.name;
  }
}

// Five rows of wall on the right push 5 pixels left, five on the left push 5 back, and the sum is
// zero.
TEST_F(EnemyBody, EqualWallsOnBothSidesHoldTheBodyInPlace) {
  fill(r, c, r + 4, c, 1);
  fill(r, c + 4, r + 4, c + 4, 1);
  put(1, 1, x0, y0, 1);
  body_cell_step(g, 1);
  push_out_step(g, 1);
  EXPECT_EQ(e.enemy_x[1], x0);
}

TEST_F(EnemyBody, ShuttlesHubsAndEmittersAreNotPushed) {
  // The same wall moves a kind 1 by 5 pixels in the push-out table, so an unchanged x means these
  // kinds are left out.
  for (int kind : {19, 20, 41, 42, 45}) {
    fill(r, c + 4, r + 4, c + 4, 1);
    put(1, kind, x0, y0);
    body_cell_step(g, 1);
    push_out_step(g, 1);
    EXPECT_EQ(e.enemy_x[1], x0) << kind;
  }
}

TEST_F(EnemyBody, WalkersTurnAtWallsAndAtWorldBounds) {
  fill(r, c + 4, r + 1, c + 4, 1);  // a wall the push-out moves it 2 px from
  put(1, 1, x0, y0, 1);
  frame();
  EXPECT_EQ(e.enemy_dir[1], 0);
  put(2, 1, 4, 200, 0);
  frame();
  EXPECT_EQ(e.enemy_dir[2], 1);
  EXPECT_EQ(e.enemy_x[2], 11) << "clamped to 10, then one step right";
}

// Code 5 is passed sideways: the walker neither turns nor loses its one pixel of movement,
// although a wall of code 1 in the same place would turn it.
TEST_F(EnemyBody, OneWayPlatformDoesNotTurnAWalker) {
  fill(r, c + 4, r + 4, c + 4, 5);
  put(1, 1, x0, y0, 1);
  frame();
  EXPECT_EQ(e.enemy_dir[1], 1);
  EXPECT_EQ(e.enemy_x[1], x0 + 1);
}

TEST_F(EnemyBody, FallSpeedsByKindAndLanding) {
  const struct {
    int kind, per_frame;
  } cases[] = {{1, 0}, {2, 6}, {3, 4}, {7, 6}, {9, 4}, {11, 6}, {12, 4}, {14, 0}};
  // One frame in empty space shows the fall speed directly. Kinds 1 and 14 do not move down at all
  // in that frame.
  for (const auto& k : cases) {
    SetUp();
    fill(0, 0, 60, 60, 0);
    put(1, k.kind, x0, y0, 5);  // direction 5: no walking
    frame();
    EXPECT_EQ(e.enemy_y[1] - y0, k.per_frame) << k.kind;
  }
  // A kind 9 dropped above a floor at row 30 comes to rest with its feet on it.
  SetUp();
  fill(30, 0, 31, 60, 1);
  put(1, 9, x0, y0, 5);
  // From y 80 to 192 is 112 pixels, 28 frames at 4 pixels each, so 60 frames leave time to see
  // that it stays at rest.
  frames(60);
  EXPECT_EQ(e.enemy_y[1], 8 * 24);
}

TEST_F(EnemyBody, EnemyStandsOnAnotherEnemy) {
  fill(30, 0, 31, 60, 1);
  put(2, 1, x0, 8 * 24, 5);       // resting on the floor
  put(1, 9, x0, 8 * 24 - 48, 5);  // right above it
  // It sinks 8 pixels, from row 18 to row 19, and stops there because 19 + 6 = 25 is the first
  // slot-marked row of the lower body, 24 + 1.
  frames(10);
  // Its feet rows r+5..r+6 reach into the lower body's slot marks (rows r+1..r+3 of that body).
  EXPECT_EQ(e.enemy_y[1], 8 * 24 - 40) << "the lower body's slot marks hold it";
  EXPECT_EQ(e.enemy_y[2], 8 * 24);
}

TEST_F(EnemyBody, ClimberRisesTwoPixelsPerFrameOntoAOneCellStep) {
  fill(30, 0, 31, 80, 1);
  put(1, 2, 8 * 20, 8 * 24, 1);  // resting, walking right
  map.cell[29][25] = 1;          // step at row r+5, column c+4 once it is one cell further
  // Holds the smallest y seen, which is the highest point reached, as y grows downwards.
  int lowest = 8 * 24;
  for (int f = 0; f < 40; ++f) {
    frame();
    lowest = std::min(lowest, e.enemy_y[1]);
  }
  // Rises 2 px at a time (the fall rule shakes it on the step's edge) until
  // the step is its support row r+6; it walks on without stopping.
  EXPECT_EQ(lowest, 8 * 24 - 2);
  // At y 190 the top row is 190 / 8 = 23, and 23 + 6 = 29 is the row of the step.
  EXPECT_EQ(e.enemy_y[1] / 8 + 6, 29);
  // Forty frames at one pixel each: the climb costs no sideways movement.
  EXPECT_EQ(e.enemy_x[1], 8 * 20 + 40);
}

TEST_F(EnemyBody, Kind3TurnsBackAtALedgeWhereOtherWalkersWalkOff) {
  for (int kind : {3, 9}) {
    SetUp();
    fill(0, 0, 60, 80, 0);
    fill(30, 20, 31, 40, 1);  // a platform, columns 20..40
    put(1, kind, 8 * 24, 8 * 24, 0);
    // Here lowest is the largest y seen, the deepest point. It starts at 0 because any real
    // position is greater.
    int lowest = 0, min_x = 10000;
    for (int f = 0; f < 200; ++f) {
      frame();
      lowest = std::max(lowest, e.enemy_y[1]);
      min_x = std::min(min_x, e.enemy_x[1]);
    }
    if (kind == 3) {
      EXPECT_EQ(lowest, 8 * 24);
      // The platform's edge is at x 160; one cell of overhang, down to 152, is allowed before the
      // turn.
      EXPECT_GE(min_x, 8 * 20 - 8) << "turned at the left edge";
      EXPECT_EQ(e.enemy_kind[1], 3);
    } else {
      EXPECT_GT(lowest, 8 * 30) << "walked off";
    }
  }
}

// The body's foot columns are 19 to 22, of which 19 and 20 have ground. It gets direction 6 and
// moves one pixel towards the open side.
TEST_F(EnemyBody, Kind6SlidesOffAnEdgeItHalfStandsOn) {
  fill(30, 0, 31, 20, 1);  // ground ends after column 20
  put(1, 6, 8 * 19, 8 * 24, 0);
  frame();
  EXPECT_EQ(e.enemy_dir[1], 6);
  EXPECT_EQ(e.enemy_x[1], 8 * 19 + 1);
}

TEST_F(EnemyBody, BuriedEnemyIsCrushedAfterFourteenFramesWithoutAKill) {
  fill(0, 0, 40, 40, 1);
  put(1, 1, x0, y0, 0);
  e.enemy_ring[1] = 4;
  p.kills = 0;
  int gone = 0;
  for (int f = 1; f <= 30 && gone == 0; ++f) {
    // The tick is set by hand so that the crush allowance refills in frames 1, 5, 9 and 13; a
    // different phase could shift the frame in which the enemy goes.
    g.shell.tick4 = (f - 1) % 4;
    frame();
    if (e.enemy_kind[1] == 0) gone = f;
  }
  EXPECT_EQ(gone, 14);
  EXPECT_EQ(p.kills, 0);
  EXPECT_EQ(e.enemy_move[1], 0);
  EXPECT_EQ(e.enemy_ring[1], 0) << "a crushed carrier takes its ring of fire with it";
}

// Thirty frames is more than twice the 14 that a kind 1 survives inside solid cells. The kind 8
// does lie in code 1, so it is spared for its kind and not for the code.
TEST_F(EnemyBody, OneWayPlatformAndFlyersAreNotCrushed) {
  fill(0, 0, 40, 40, 5);
  put(1, 1, x0, y0, 5);
  fill(0, 60, 40, 100, 1);
  put(2, 8, 8 * 70, y0, 5);
  frames(30);
  EXPECT_EQ(e.enemy_kind[1], 1);
  EXPECT_EQ(e.enemy_kind[2], 8);
}

TEST_F(EnemyBody, FallenOutEnemyIsFreedAndItsRingGoesUnlessItIsABurst) {
  put(1, 9, x0, 958, 5);
  e.enemy_ring[1] = 4;
  put(2, 16, 400, 958, 5);
  // Defeat turns the ring of a kind 16 to 5, and that value outlives the freeing of its slot,
  // unlike the ring of 4 in slot 1.
  e.enemy_down[2] = 1;
  frame();  // both fall to 962
  frame();
  EXPECT_EQ(e.enemy_kind[1], 0);
  EXPECT_EQ(e.enemy_ring[1], 0);
  EXPECT_EQ(e.enemy_x[1], 0);
  EXPECT_EQ(e.enemy_y[1], 0);
  EXPECT_EQ(e.enemy_kind[2], 0);
  EXPECT_EQ(e.enemy_ring[2], 5) << "the burst of a defeated kind 16 flies on";
}

// At 1101 the y value is cut to 1100 and the slot freed, with its ring. Only body_cell_step runs,
// so y can still be read as 1100 here, while the full frames of the previous test end with x and y
// at 0.
TEST_F(EnemyBody, BelowTheWorldClampFreesAllButKind43) {
  for (int kind : {9, 43}) {
    SetUp();
    put(1, kind, x0, 1101, 5);
    e.enemy_ring[1] = 1;
    body_cell_step(g, 1);
    EXPECT_EQ(e.enemy_y[1], kind == 43 ? 1101 : 1100) << kind;
    EXPECT_EQ(e.enemy_kind[1], kind == 43 ? 43 : 0) << kind;
    EXPECT_EQ(e.enemy_ring[1], kind == 43 ? 1 : 0) << kind;
  }
}

// On tick 0 the allowance grows by one and stops at 10: 9 becomes 10, then stays. On tick 2 the
// value 3 is left as it is.
TEST_F(EnemyBody, CrushAllowanceRefillsEveryFourthFrameUpToTen) {
  put(1, 1, x0, y0);
  e.enemy_crush[1] = 9;
  g.shell.tick4 = 0;
  body_cell_step(g, 1);
  EXPECT_EQ(e.enemy_crush[1], 10);
  body_cell_step(g, 1);
  EXPECT_EQ(e.enemy_crush[1], 10);
  g.shell.tick4 = 2;
  e.enemy_crush[1] = 3;
  body_cell_step(g, 1);
  EXPECT_EQ(e.enemy_crush[1], 3);
}

// Defeated bodies.
class EnemyDefeated : public EnemyBody {
 protected:
  // Adds a floor under columns 0 to 100. Being virtual, it also runs when a test calls SetUp()
  // inside a loop, so a case that wants other ground must clear row 30 and 31 after that call.
  void SetUp() override {
    EnemyBody::SetUp();
    fill(30, 0, 31, 100, 1);
  }
  void put_down(int s, int kind, int x, int y) {
    put(s, kind, x, y, 5);
    e.enemy_down[s] = 1;
  }
  // Frames until the slot is free.
  int life_time(int s, int limit = 400) {
    for (int f = 1; f <= limit; ++f) {
      frame();
      if (e.enemy_kind[s] == 0) return f;
    }
    return -1;
  }
};

TEST_F(EnemyDefeated, BodyFadesOutAfter251FramesKind18After72) {
  const struct {
    int kind, frames;
  } cases[] = {{1, 251}, {9, 251}, {18, 72}};
  for (const auto& k : cases) {
    SetUp();
    put_down(1, k.kind, x0, 8 * 24);
    EXPECT_EQ(life_time(1), k.frames) << k.kind;
    // A faded body is parked at x -500, whereas one that fell out of the world ends at x 0.
    EXPECT_EQ(e.enemy_x[1], -500) << k.kind;
    EXPECT_EQ(e.enemy_down[1], 0);
    EXPECT_EQ(e.enemy_fade[1], 0);
  }
}

TEST_F(EnemyDefeated, Kind72NeverFades) {
  put_down(1, 72, x0, 8 * 24);
  EXPECT_EQ(life_time(1, 600), -1);
}

TEST_F(EnemyDefeated, FallsFourPixelsPerFrameAndRestsSnappedToItsCell) {
  put_down(1, 1, x0, 8 * 10 + 3);
  frame();
  EXPECT_EQ(e.enemy_y[1], 87);
  // From 87 the fall reaches 191, still row 23 with nothing in row 29, then 195, which is row 24
  // above the floor in row 30. The body is then set back to 8 * 24 = 192.
  frames(60);
  EXPECT_EQ(e.enemy_y[1], 8 * 24);
  // Coarse cells are 48 pixels wide: 192 / 48 = 4 and 80 / 48 = 1, rounded down.
  EXPECT_EQ(e.enemy_row48[1], 8 * 24 / 48);
  EXPECT_EQ(e.enemy_col48[1], x0 / 48);
}

TEST_F(EnemyDefeated, FallingKind7KeepsItsFadeAtZero) {
  // Without the floor the body keeps falling for all 100 frames, and the fade has not begun by the
  // end.
  fill(30, 0, 31, 100, 0);
  put_down(1, 7, x0, 100);
  frames(100);
  EXPECT_EQ(e.enemy_fade[1], 0);
  EXPECT_EQ(e.enemy_kind[1], 7);
}

TEST_F(EnemyDefeated, RestsOnBodyMarksMachinesPlatformsAndThePlayer) {
  const struct {
    // A pointer to member lets one loop body place its mark in a different grid for each case.
    Grid StageGrids::*grid;
    // Supports are felt at two depths: machines and the player at row r + 5, body marks and
    // platforms at r + 6.
    int row;
  } cases[] = {{&StageGrids::body_marks, 16},
               {&StageGrids::machine_solid_marks, 15},
               {&StageGrids::platform_solid_marks, 16},
               {&StageGrids::player_marks, 15}};
  for (const auto& k : cases) {
    SetUp();
    put_down(1, 1, x0, y0);
    // The mark goes in after body_cell_step and straight before the step under test, so nothing
    // else can rewrite it.
    body_cell_step(g, 1);
    (g.grids.*k.grid).cell[k.row][c + 2] = 1;
    defeated_body_step(g, pf, 1);
    EXPECT_EQ(e.enemy_y[1], y0) << k.row;
  }
  // The counter-check: with no mark laid, the same calls let the body drop 4 pixels.
  SetUp();
  put_down(1, 1, x0, y0);
  body_cell_step(g, 1);
  defeated_body_step(g, pf, 1);
  EXPECT_EQ(e.enemy_y[1], y0 + 4);
}

TEST_F(EnemyDefeated, SlidesOffAnEdgeTwoPixelsPerFrame) {
  fill(30, 0, 31, 100, 0);
  // Columns 20 and 21 of the body have ground, 22 and 23 have none, so it slides right, towards
  // the gap.
  fill(30, 0, 31, 21, 1);  // ground under its columns c, c+1 only
  put_down(1, 1, 8 * 20, 8 * 24);
  frame();
  EXPECT_EQ(e.enemy_x[1], 8 * 20 + 2);
  put_down(2, 1, 8 * 40, 8 * 24);
  fill(30, 42, 31, 60, 1);  // mirror: only the right half over ground
  frame();
  EXPECT_EQ(e.enemy_x[2], 8 * 40 - 2);
}

TEST_F(EnemyDefeated, BodyBreaksCrumblingBlocksOnlyOnTheTenthTickInBreakingStages) {
  const struct {
    int stage_index, tick10;
    bool breaks;
  } cases[] = {{0, 0, true}, {0, 3, false}, {7, 0, false}, {13, 0, false}, {12, 0, true}};
  for (const auto& k : cases) {
    SetUp();
    g.shell.stage_index = k.stage_index;
    g.shell.tick10 = k.tick10;
    // One block lies below and beyond the body's right side, the other at its left side. Both
    // break in the same step, yet the sound is played once.
    map.cell[r + 6][c + 4] = 3;
    map.cell[r + 3][c] = 3;
    put_down(1, 1, x0, y0);
    body_cell_step(g, 1);
    // Sounds are counted as a difference, so whatever the log already holds does not matter.
    const size_t before = log.plays("cursor18.wav");
    defeated_body_step(g, pf, 1);
    EXPECT_EQ(map.cell[r + 6][c + 4], k.breaks ? 0 : 3) << k.stage_index << "," << k.tick10;
    EXPECT_EQ(map.cell[r + 3][c], k.breaks ? 0 : 3);
    EXPECT_EQ(log.plays("cursor18.wav") - before, k.breaks ? 1u : 0u);
  }
}

TEST_F(EnemyDefeated, Kind7BreaksCode2AndFliersBreakGroundWithTheBreakSound) {
  const struct {
    int kind, code;
    bool breaks;
  } cases[] = {{7, 2, true}, {7, 1, false}, {71, 1, true}, {72, 1, true}, {1, 2, false}};
  for (const auto& k : cases) {
    SetUp();
    g.shell.tick10 = 0;
    fill(30, 0, 31, 100, 0);
    put_down(1, k.kind, x0, 8 * 24);  // r = 24: row 30 is r+6
    // Six cells in the row under the feet, from one left of the body to one past its right side.
    // Together with the cell at row 29, column c + 5, they show how far the breaking reaches.
    fill(30, c - 1, 30, c + 4, k.code);
    map.cell[29][c + 5] = k.code;
    const size_t before = log.plays("pyoro05.wav");
    frame();
    EXPECT_EQ(map.cell[30][c - 1], k.breaks ? 0 : k.code) << k.kind;
    EXPECT_EQ(map.cell[29][c + 5], k.breaks ? 0 : k.code) << k.kind;
    EXPECT_EQ(log.plays("pyoro05.wav") - before, k.breaks ? 1u : 0u) << k.kind;
  }
}

TEST_F(EnemyDefeated, Kind6ExplodesThenIsFreed) {
  put_down(1, 6, x0, 8 * 24);
  int exploded = 0, gone = 0;
  for (int f = 1; f <= 200 && gone == 0; ++f) {
    frame();
    // Exploding shows as a change to kind 80, in frame 61; the slot is freed 28 frames later.
    if (exploded == 0 && e.enemy_kind[1] == 80) exploded = f;
    if (e.enemy_kind[1] == 0) gone = f;
  }
  EXPECT_EQ(exploded, 61);
  EXPECT_EQ(gone, 89);
}

TEST_F(EnemyDefeated, Kind16RingBurstsWhenDefeated) {
  put_down(1, 16, x0, 8 * 24);
  e.enemy_ring[1] = 4;
  frame();
  EXPECT_EQ(e.enemy_ring[1], 5);
}

// Walkers meeting.
class EnemyBump : public EnemyBody {};

TEST_F(EnemyBump, WalkersClosingInTurnApart) {
  put(1, 1, 200, y0, 0);  // walking left
  put(2, 1, 180, y0, 1);  // to its left, walking right
  // One call for slot 1 changes both enemies, so the partner's direction is set without a call of
  // its own.
  mutual_bump_step(g, 1);
  EXPECT_EQ(e.enemy_dir[1], 1);
  EXPECT_EQ(e.enemy_dir[2], 0);
}

TEST_F(EnemyBump, WalkersAlreadyFacingApartWalkOffTogetherNotBack) {
  put(1, 1, 200, y0, 0);  // walking left
  put(2, 1, 220, y0, 1);  // on its right, walking right
  mutual_bump_step(g, 1);
  EXPECT_EQ(e.enemy_dir[1], 0);
  EXPECT_EQ(e.enemy_dir[2], 1);
  // Twenty more frames at one pixel each take them to 180 and 240, which shows that no later frame
  // turns them back.
  frames(20);
  EXPECT_EQ(e.enemy_dir[1], 0);
  EXPECT_EQ(e.enemy_dir[2], 1);
  EXPECT_LE(e.enemy_x[1], 180);
  EXPECT_GE(e.enemy_x[2], 240);
}

// Kind 20 does not turn when its own slot is stepped. A kind 777 in the other slot still counts as
// a partner, and the kind 1 turns away from it.
TEST_F(EnemyBump, HubsDoNotBumpButTheirPartnersCount) {
  put(1, 20, 200, y0, 0);
  put(2, 1, 180, y0, 1);
  mutual_bump_step(g, 1);
  EXPECT_EQ(e.enemy_dir[1], 0);
  put(3, 1, 300, y0, 0);
  put(4, 777, 290, y0, 1);
  mutual_bump_step(g, 3);
  EXPECT_EQ(e.enemy_dir[3], 1);
}

TEST_F(EnemyBody, PlainWalkSkipsTheFlyersAndMachines) {
  const struct {
    int move;
    int dx;
  } cases[] = {{1, -1}, {9, -1}, {18, -1}, {40, -1}, {47, -1}, {4, 0},  {10, 0},
               {17, 0}, {19, 0}, {20, 0},  {41, 0},  {46, 0},  {71, 0}, {72, 0}};
  for (const auto& k : cases) {
    put(1, 1, 200, 200, 0);
    // The kind stays 1 in all cases, so the difference in movement comes from enemy_move alone.
    // Direction 0 is left, hence -1 for the values that walk.
    e.enemy_move[1] = k.move;
    plain_walk_step(g, 1);
    EXPECT_EQ(e.enemy_x[1] - 200, k.dx) << k.move;
  }
}

}  // namespace
}  // namespace tamaruke
