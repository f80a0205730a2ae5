#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/player_state.h"
#include "gimmicks/gimmicks.h"
#include "test_support.h"

namespace tamaruke {
namespace {

using test::CallLog;
using test::Game;
using test::MapBuilder;
using test::TempDir;

constexpr int log_pass = 1000;

struct Drawn {
  std::string sheet;
  int tile, x, y;
  bool operator==(const Drawn&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Drawn& d) {
  return os << d.sheet << " tile " << d.tile << " at (" << d.x << ", " << d.y << ")";
}

// A headless game after start-up whose every drawing and sound is logged; the
// machine pass is called directly, with the parts of the frame around it that
// it relies on (the player's cell step, the decay of the marks, the switch
// request being consumed) done by hand.
struct Rig {
  CallLog log;
  Game game{{}, log_pass, log.file()};
  GameState& g = game.g();
  GimmickState& gm = g.gimmicks;
  PlayerState& p = g.player;

  Rig() {
    game.platform->begin_pass(log_pass);
    p.player_x = 4000;  // out of everybody's way until a test places him
    p.player_y = 80;
    p.player_state = player_standing;
  }

  void place(int slot, int kind, int x, int y) {
    gm.gadget_kind[slot] = kind;
    gm.gadget_x[slot] = x;
    gm.gadget_y[slot] = gm.gadget_home_y[slot] = y;
    gm.gadget_timer[slot] = 0;
    gm.gadget_vdir[slot] = 2;
    gm.gadget_mode[slot] = 0;
  }
  void ground(int row0, int col0, int row1, int col1, int code = 1) {
    for (int r = row0; r <= row1; ++r)
      for (int c = col0; c <= col1; ++c) g.grids.map_codes.cell[r][c] = code;
  }
  // The marks fade the way the map upkeep lets them fade before the machine pass.
  void decay_marks() {
    Grid& solid = g.grids.machine_solid_marks;
    Grid& slots = g.grids.machine_slot_marks;
    for (int r = 0; r < grid_rows; ++r)
      for (int c = 0; c < grid_cols; ++c) {
        if (solid.cell[r][c] > 0) solid.cell[r][c] -= 1;
        if (solid.cell[r][c] < 1) slots.cell[r][c] = 0;
      }
  }
  void frame() {
    decay_marks();
    gm.switch_request = 0;
    if (p.player_x > 0) p.player_col = p.player_x / 8;
    if (p.player_y > 0) p.player_row = p.player_y / 8;
    machine_pass(g, *game.platform);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  // A falling player right above a 48-wide mover, close enough to land on it.
  void drop_player_onto(int slot) {
    p.player_x = gm.gadget_x[slot] + 8;
    p.player_y = gm.gadget_y[slot] - 40;
    p.player_state = player_falling;
    p.support_count = 0;
  }
  std::vector<Drawn> images() {
    std::vector<Drawn> out;
    for (const std::string& line : log.lines()) {
      char sheet[64];
      Drawn d{};
      if (std::sscanf(line.c_str(), "{\"op\":\"image\",\"sheet\":\"%63[^\"]\",\"tile\":%d,\"x\":%d,\"y\":%d}", sheet,
                      &d.tile, &d.x, &d.y) == 4) {
        d.sheet = sheet;
        out.push_back(d);
      }
    }
    return out;
  }
  size_t sounds(const char* name) { return log.plays(name); }
};

// ---------------------------------------------------------------- paths

TEST(MachinePaths, EveryPathKindRunsItsCycleAndComesBack) {
  TempDir dir;
  const struct {
    int kind;
    int period;
    int dx, dy;                  // displacement at the end of the first leg
    std::vector<int> kinds;      // kind after each leg, in order
  } cases[] = {
      {3, 200, 98, 0, {16, 17, 18, 3}},  // the first leg is one frame short: the timer starts at 1
      {4, 300, 0, -149, {20, 4}},
      {20, 300, 0, 149, {4, 20}},
      {22, 300, 149, 0, {23, 22}},
      {23, 300, -149, 0, {22, 23}},
  };
  for (const auto& c : cases) {
    Rig rig;
    // Map cells in the way: path platforms and shuttles go straight through.
    rig.ground(36, 40, 60, 40);
    rig.ground(50, 30, 50, 80);
    rig.place(7, c.kind, 320, 320);
    const int legs = static_cast<int>(c.kinds.size());
    const int leg = c.period / legs;
    rig.frames(leg - 1);
    EXPECT_EQ(rig.gm.gadget_x[7] - 320, c.dx) << c.kind;
    EXPECT_EQ(rig.gm.gadget_y[7] - 320, c.dy) << c.kind;
    EXPECT_EQ(rig.gm.gadget_kind[7], c.kind);
    std::vector<int> seen;
    for (int l = 0; l < legs; ++l) {
      rig.frame();  // the frame in which the timer wraps takes the next leg's kind
      seen.push_back(rig.gm.gadget_kind[7]);
      if (l + 1 < legs) rig.frames(leg - 1);
    }
    EXPECT_EQ(seen, c.kinds) << c.kind;
    // Back at the start after one period, and again after the next.
    EXPECT_EQ(rig.gm.gadget_x[7], 320) << c.kind;
    EXPECT_EQ(rig.gm.gadget_y[7], 320) << c.kind;
    rig.frames(c.period);
    EXPECT_EQ(rig.gm.gadget_x[7], 320) << c.kind;
    EXPECT_EQ(rig.gm.gadget_y[7], 320) << c.kind;
  }
}

TEST(MachinePaths, SquarePathCornersAre100PixelsApart) {
  TempDir dir;
  Rig rig;
  rig.place(0, 3, 400, 200);
  int min_x = 400, max_x = 400, min_y = 200, max_y = 200;
  for (int f = 0; f < 200; ++f) {
    rig.frame();
    min_x = std::min(min_x, rig.gm.gadget_x[0]), max_x = std::max(max_x, rig.gm.gadget_x[0]);
    min_y = std::min(min_y, rig.gm.gadget_y[0]), max_y = std::max(max_y, rig.gm.gadget_y[0]);
  }
  EXPECT_EQ(max_x - min_x, 100);
  EXPECT_EQ(max_y - min_y, 100);
  EXPECT_EQ(min_y, 200);  // it goes right, down, left, up: never above its start
}

// ---------------------------------------------------------------- lifts

TEST(MachineLifts, MoveByTheirDirectionAndAreFreedOutsideTheWorld) {
  TempDir dir;
  const struct {
    int kind, vdir, y, frames, kind_after, y_after;
  } cases[] = {
      {1, 1, 600, 10, 1, 590},   // rises
      {12, 1, 600, 10, 12, 590},
      {1, 0, 100, 10, 1, 110},   // sinks
      {12, 2, 100, 10, 12, 100}, // placed by the stage, never released: stays
      {1, 1, 3, 5, 0, -1},       // left through the top: freed on the frame it is seen above 0
      {12, 0, 975, 10, 0, 981},  // fell out at the bottom
  };
  for (const auto& c : cases) {
    Rig rig;
    rig.place(4, c.kind, 200, c.y);
    rig.gm.gadget_vdir[4] = c.vdir;
    rig.frames(c.frames);
    EXPECT_EQ(rig.gm.gadget_kind[4], c.kind_after) << c.kind << " vdir " << c.vdir << " y " << c.y;
    EXPECT_EQ(rig.gm.gadget_y[4], c.y_after) << c.kind << " vdir " << c.vdir << " y " << c.y;
  }
}

TEST(MachineLifts, BoardingWindowIsWiderOnTheShaftLift) {
  TempDir dir;
  const struct {
    int kind, dx;
    bool boards;
  } cases[] = {
      {1, -27, true}, {1, -28, false}, {1, 99, true}, {1, 100, false},
      {12, -23, true}, {12, -24, false}, {12, 47, true}, {12, 48, false},
  };
  for (const auto& c : cases) {
    Rig rig;
    rig.place(4, c.kind, 200, 400);
    rig.p.player_x = 200 + c.dx;
    rig.p.player_y = 350;  // feet two pixels into the lift
    rig.p.player_state = player_falling;
    rig.frame();
    EXPECT_EQ(rig.p.player_state == player_riding, c.boards) << c.kind << " dx " << c.dx;
    EXPECT_EQ(rig.p.riding == 1, c.boards) << c.kind << " dx " << c.dx;
    if (c.boards) {
      EXPECT_EQ(rig.p.player_y, 352);
    }
  }
}

TEST(MachineLifts, RidingLiftIsRemovedWhenThePlayersHeadHitsSomething) {
  TempDir dir;
  const struct {
    const char* what;
    bool mark;  // a machine mark rather than a map cell above the head
  } cases[] = {{"map", false}, {"mark", true}};
  for (const auto& c : cases) {
    Rig rig;
    rig.place(4, 12, 400, 400);
    rig.gm.gadget_vdir[4] = 1;
    rig.p.player_x = 400;
    rig.p.player_y = 350;
    rig.p.player_state = player_falling;
    rig.p.jump_time = 3, rig.p.jump_hold = 2, rig.p.player_vx = 5;
    // The head column player_col + 2 meets an obstacle in row 40.
    int frames = 0;
    while (rig.gm.gadget_kind[4] == 12 && frames < 60) {
      if (c.mark) rig.g.grids.machine_solid_marks.cell[40][52] = 2;  // kept alive against the decay
      else rig.g.grids.map_codes.cell[40][52] = 1;
      const int y = rig.p.player_y;
      rig.frame();
      ++frames;
      if (rig.gm.gadget_kind[4] == 12 && frames > 1) {
        EXPECT_EQ(rig.p.player_state, player_riding) << c.what;
        EXPECT_LE(rig.p.player_y, y) << c.what;  // carried up by boarding again each frame
      }
    }
    EXPECT_EQ(rig.gm.gadget_kind[4], 0) << c.what;
    EXPECT_EQ(rig.p.player_y / 8, 40) << c.what;  // the head had just entered row 40
    EXPECT_EQ(rig.p.player_state, player_falling) << c.what;
    EXPECT_EQ(rig.p.jump_time, 0);
    EXPECT_EQ(rig.p.jump_hold, 0);
    EXPECT_EQ(rig.p.player_vx, 0);
  }
}

// ---------------------------------------------------------------- riding

TEST(MachineRiding, CarriesTheRiderUnlessAtTopSpeedOrOnGround) {
  TempDir dir;
  const struct {
    int kind, top_speed;
    bool ground_below;
    int dx, dy;  // platform movement per frame
    int carried_dx, carried_dy;
  } cases[] = {
      {22, 0, false, 1, 0, 1, 0},   {23, 0, false, -1, 0, -1, 0}, {3, 0, false, 2, 0, 2, 0},
      {20, 0, false, 0, 1, 0, 1},   {5, 0, false, 1, 0, 1, 0},    {6, 0, false, -1, 0, -1, 0},
      {22, 1, false, 1, 0, 0, 0},   // top speed: the platform moves without him
      {5, 1, false, 1, 0, 0, 0},
      {22, 0, true, 1, 0, 0, 0},    // ground under a shuttle: it goes on alone
  };
  for (const auto& c : cases) {
    Rig rig;
    rig.place(2, c.kind, 400, 320);
    if (c.ground_below) rig.ground(46, 40, 46, 70);
    rig.drop_player_onto(2);
    const int x0 = rig.p.player_x;
    rig.p.at_top_speed = c.top_speed;
    rig.frame();
    ASSERT_EQ(rig.p.player_state, player_riding) << c.kind;
    EXPECT_EQ(rig.p.riding, 1) << c.kind;
    const int px = rig.p.player_x, py = rig.p.player_y;
    EXPECT_EQ(py, 320 - 47 + c.carried_dy) << c.kind;  // feet 1 px into it
    EXPECT_EQ(px, x0 + c.carried_dx) << c.kind;
    for (int f = 0; f < 9; ++f) rig.frame();
    EXPECT_EQ(rig.gm.gadget_x[2], 400 + 10 * c.dx) << c.kind;
    EXPECT_EQ(rig.gm.gadget_y[2], 320 + 10 * c.dy) << c.kind;
    EXPECT_EQ(rig.p.player_x, x0 + 10 * c.carried_dx) << c.kind;
    EXPECT_EQ(rig.p.player_state, player_riding) << c.kind;
  }
}

TEST(MachineRiding, RideBlockGoingUpIsShovedTwoPixelsAtEachNewRow) {
  TempDir dir;
  Rig rig;
  rig.place(1, 7, 400, 320);
  rig.drop_player_onto(1);
  std::vector<int> ys, feet;
  for (int f = 0; f < 10; ++f) {
    rig.frame();
    ys.push_back(rig.gm.gadget_y[1]);
    feet.push_back(rig.gm.gadget_y[1] - rig.p.player_y);
  }
  // Entering a new row puts the marks of its old bottom row in its row +6,
  // which pushes it up by one pixel per marked cell (two of them).
  EXPECT_EQ(ys, (std::vector<int>{319, 316, 315, 314, 313, 312, 311, 308, 307, 306}));
  // Only the one-pixel step carries the rider; boarding puts him back on top next frame.
  EXPECT_EQ(feet, (std::vector<int>{47, 45, 47, 47, 47, 47, 47, 45, 47, 47}));
}

TEST(MachineRiding, RideBlocksStayPutWithoutRider) {
  TempDir dir;
  Rig rig;
  for (int k = 5; k <= 8; ++k) rig.place(k, k, 100 * k, 320);
  rig.frames(30);
  for (int k = 5; k <= 8; ++k) {
    EXPECT_EQ(rig.gm.gadget_x[k], 100 * k);
    EXPECT_EQ(rig.gm.gadget_y[k], 320);
  }
}

TEST(MachineRiding, RideBlockStopsAtAWallAndLeavesThePlayerThere) {
  TempDir dir;
  const struct {
    int kind;
    int wall_row0, wall_col0, wall_row1, wall_col1;
    int stop_x, stop_y;
  } cases[] = {
      {5, 40, 58, 45, 58, 416, 320},  // wall enters column +6 once the block is in column 52
      {6, 40, 42, 45, 42, 351, 320},  // column x/8 - 1 reaches the wall at x = 351
      {8, 60, 45, 60, 60, 400, 432},  // floor in row +6
  };
  for (const auto& c : cases) {
    Rig rig;
    rig.ground(c.wall_row0, c.wall_col0, c.wall_row1, c.wall_col1);
    rig.place(1, c.kind, 400, 320);
    rig.drop_player_onto(1);
    const int x0 = rig.p.player_x;
    bool blocked_seen = false;
    for (int f = 0; f < 150; ++f) {
      rig.frame();
      blocked_seen = blocked_seen || rig.gm.gadget_mode[1] == 3;
    }
    EXPECT_TRUE(blocked_seen) << c.kind;
    EXPECT_EQ(rig.gm.gadget_x[1], c.stop_x) << c.kind;
    // A block riding down bobs on its floor: stopped, it backs up a pixel,
    // and its own last marks in row +6 shove it up two more as it comes back.
    EXPECT_LE(rig.gm.gadget_y[1], c.stop_y) << c.kind;
    EXPECT_GE(rig.gm.gadget_y[1], c.stop_y - 2) << c.kind;
    EXPECT_EQ(rig.p.player_x, x0 + c.stop_x - 400) << c.kind;
    EXPECT_EQ(rig.p.player_state, player_riding) << c.kind;
    const int x = rig.gm.gadget_x[1];
    rig.frames(20);
    EXPECT_EQ(rig.gm.gadget_x[1], x) << c.kind;
  }
}

TEST(MachineRiding, SinkingPlatformSinksUnderTheRiderStopsOnGroundAndRisesHome) {
  TempDir dir;
  Rig rig;
  rig.ground(60, 40, 62, 70);
  rig.place(0, 2, 400, 320);  // slot 0: its own marks must not count as something under it
  rig.drop_player_onto(0);
  rig.frames(50);
  EXPECT_EQ(rig.gm.gadget_y[0], 370);
  EXPECT_EQ(rig.p.player_y, 370 - 48);  // put on it before it sank this frame's pixel
  // Row +6 reaches the ground at y = 432; from there it bobs within one pixel.
  for (int f = 0; f < 150; ++f) {
    rig.frame();
    EXPECT_LE(rig.gm.gadget_y[0], 432);
  }
  EXPECT_GE(rig.gm.gadget_y[0], 431);
  EXPECT_EQ(rig.p.player_state, player_riding);
  // The rider leaves: it rises one pixel per frame back to where it was placed.
  rig.p.player_x = 4000;
  rig.p.player_state = player_falling;
  const int bottom = rig.gm.gadget_y[0];
  rig.frames(20);
  EXPECT_EQ(rig.gm.gadget_y[0], bottom - 20);
  rig.frames(200);
  EXPECT_EQ(rig.gm.gadget_y[0], 320);
}

TEST(MachineRiding, ARisingPlayerIsStoppedByMoversAndBlocks) {
  TempDir dir;
  const struct {
    int kind, dy;  // player_y - gadget_y
    bool stops;
  } cases[] = {
      {5, 40, true}, {2, 49, true}, {2, 50, false}, {8, 31, true}, {8, 30, false},
      {22, 40, false},  // shuttles and path platforms let a jump through
      {11, 30, true}, {11, 34, false}, {10, 30, false},
  };
  for (const auto& c : cases) {
    Rig rig;
    rig.place(3, c.kind, 400, 320);
    rig.p.player_x = 404;
    rig.p.player_y = 320 + c.dy;
    rig.p.player_state = player_rising;
    rig.p.jump_time = 8, rig.p.jump_hold = 4, rig.p.player_vx = 6;
    rig.frame();
    EXPECT_EQ(rig.p.player_state, c.stops ? player_falling : player_rising) << c.kind << " dy " << c.dy;
    EXPECT_EQ(rig.p.jump_time, c.stops ? 0 : 8) << c.kind << " dy " << c.dy;
    EXPECT_EQ(rig.p.player_vx, c.stops ? 0 : 6) << c.kind << " dy " << c.dy;
  }
}

// ---------------------------------------------------------------- switch and turn blocks

TEST(MachineBlocks, SwitchBlockBumpedFromBelowSwapsEveryToggleBlockOnce) {
  TempDir dir;
  Rig rig;
  // Toggle blocks before and after the switch in the table.
  rig.place(0, 10, 100, 320);
  rig.place(1, 14, 200, 320);
  rig.place(5, 9, 400, 320);
  rig.place(8, 11, 600, 320);
  rig.place(9, 15, 700, 320);
  rig.p.player_x = 404;
  rig.p.player_y = 345;
  rig.p.player_state = player_rising;
  rig.p.jump_time = 10, rig.p.jump_hold = 5, rig.p.player_vx = 8;
  rig.frame();
  EXPECT_EQ(rig.p.player_state, player_falling);
  EXPECT_EQ(rig.p.jump_time, 0);
  EXPECT_EQ(rig.p.jump_hold, 0);
  EXPECT_EQ(rig.p.player_vx, 0);
  EXPECT_EQ(rig.gm.switch_request, 1);
  EXPECT_EQ(rig.gm.gadget_kind[0], 11);
  EXPECT_EQ(rig.gm.gadget_kind[1], 15);
  EXPECT_EQ(rig.gm.gadget_kind[8], 10);
  EXPECT_EQ(rig.gm.gadget_kind[9], 14);
  EXPECT_EQ(rig.gm.gadget_mode[5], 1);
  // The player hangs under the block while it runs its bump; no second signal.
  std::vector<int> rise{320 - rig.gm.gadget_y[5]};
  for (int f = 1; f < 16; ++f) {
    rig.p.player_y = 345;
    rig.frame();
    rise.push_back(320 - rig.gm.gadget_y[5]);
    EXPECT_EQ(rig.gm.switch_request, 0) << f;
    EXPECT_EQ(rig.gm.gadget_mode[5], f < 14 ? 1 : 0) << f;
  }
  EXPECT_EQ(rise, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 7, 6, 5, 4, 3, 2, 1, 0, 0}));
  EXPECT_EQ(rig.sounds("pi21.wav"), 1u);
  EXPECT_EQ(rig.gm.gadget_kind[0], 11);
  EXPECT_EQ(rig.gm.gadget_kind[9], 14);
}

TEST(MachineBlocks, SecondHitDuringTheBumpRestartsIt) {
  TempDir dir;
  Rig rig;
  rig.place(5, 9, 400, 320);
  rig.place(6, 10, 600, 320);
  auto hit = [&] {
    rig.p.player_x = 404;
    rig.p.player_y = rig.gm.gadget_y[5] + 25;
    rig.p.player_state = player_rising;
    rig.frame();
    EXPECT_EQ(rig.p.player_state, player_falling);
  };
  hit();
  rig.frames(3);
  EXPECT_EQ(rig.gm.gadget_y[5], 316);
  hit();
  // The count starts over: seven more pixels up from where it was.
  EXPECT_EQ(rig.gm.gadget_bump[5], 2);
  rig.frames(5);
  EXPECT_EQ(rig.gm.gadget_y[5], 310);
  rig.frame();
  EXPECT_EQ(rig.gm.gadget_y[5], 309);
  rig.frames(30);
  EXPECT_EQ(rig.gm.gadget_y[5], 316);  // it comes back only as far as it went up in the second bump
  // The signal is consumed in the frame it is raised, so the second hit toggles again.
  EXPECT_EQ(rig.sounds("pi21.wav"), 2u);
  EXPECT_EQ(rig.gm.gadget_kind[6], 10);
}

TEST(MachineBlocks, TurnBlockRequestsTheWorldTurnWithoutToggling) {
  TempDir dir;
  Rig rig;
  rig.place(3, 13, 400, 320);
  rig.place(4, 10, 600, 320);
  rig.p.player_x = 404;
  rig.p.player_y = 345;
  rig.p.player_state = player_rising;
  rig.frame();
  EXPECT_EQ(rig.gm.switch_request, 2);
  EXPECT_EQ(rig.gm.gadget_kind[4], 10);
  EXPECT_EQ(rig.gm.gadget_signal[3], 0);
  EXPECT_EQ(rig.sounds("pi21.wav"), 1u);
  EXPECT_EQ(rig.gm.gadget_y[3], 319);
}

TEST(MachineBlocks, PlayerStandsOnSolidBlocksOnly) {
  TempDir dir;
  const struct {
    int kind;
    bool stands;
  } cases[] = {{9, true}, {11, true}, {13, true}, {10, false}, {14, false}, {15, false}};
  for (const auto& c : cases) {
    Rig rig;
    rig.place(3, c.kind, 400, 320);
    rig.p.player_x = 404;
    rig.p.player_y = 320 - 40;
    rig.p.player_state = player_falling;
    rig.frame();
    EXPECT_EQ(rig.p.player_state == player_riding, c.stands) << c.kind;
    if (c.stands) {
      EXPECT_EQ(rig.p.player_y, 320 - 48) << c.kind;
    }
  }
}

// ---------------------------------------------------------------- marks

// Rows of a footprint: '.' no mark, 'S' the slot's mark, '2' the value 2.
std::vector<std::string> footprint(const Grid& grid, int row, int col, int rows, int cols, int slot_mark) {
  std::vector<std::string> out;
  for (int r = 0; r < rows; ++r) {
    std::string line;
    for (int c = 0; c < cols; ++c) {
      const int v = grid.at(row + r, col + c);
      line += v == 0 ? '.' : v == slot_mark ? 'S' : v == 2 ? '2' : '?';
    }
    out.push_back(line);
  }
  return out;
}

TEST(MachineMarks, MoversMarkTheirSlotAndBlocksMark2) {
  TempDir dir;
  Rig rig;
  rig.place(0, 5, 400, 320);   // slot 0 leaves mark 1
  rig.place(7, 9, 600, 320);
  rig.place(8, 10, 700, 320);  // passable toggle blocks leave nothing
  rig.place(9, 15, 800, 320);
  rig.frame();
  const StageGrids& gr = rig.g.grids;
  EXPECT_EQ(footprint(gr.machine_slot_marks, 39, 49, 8, 8, gadget_mark(0)),
            (std::vector<std::string>{"........", ".SSSSSS.", ".S....S.", ".S....S.", ".S....S.", ".SSSSSS.",
                                      ".S....S.", "........"}));
  EXPECT_EQ(footprint(gr.machine_solid_marks, 39, 49, 8, 8, -1),
            (std::vector<std::string>{"........", "........", ".2....2.", ".2....2.", ".2....2.", ".2....2.",
                                      ".222222.", "........"}));
  EXPECT_EQ(footprint(gr.machine_slot_marks, 39, 74, 6, 6, -1),
            (std::vector<std::string>{"......", ".222..", ".222..", ".222..", "..22..", "......"}));
  EXPECT_EQ(footprint(gr.machine_solid_marks, 39, 74, 6, 6, -1),
            (std::vector<std::string>{"......", ".2222.", ".2222.", ".2222.", "..22..", "......"}));
  for (int col : {87, 100})
    EXPECT_EQ(footprint(gr.machine_solid_marks, 39, col, 6, 6, -1),
              (std::vector<std::string>(6, "......")));
}

TEST(MachineMarks, SlotZeroMoverIsSeenByTheOthers) {
  TempDir dir;
  // A ridden shuttle sitting on another object is not carried along by its
  // rider; the object under it is seen by its slot marks, also from slot 0.
  for (int lower : {0, 1}) {
    Rig rig;
    rig.place(lower, 2, 400, 368);  // an idle sinking platform under the shuttle
    rig.place(2, 22, 400, 320);
    rig.frame();
    rig.drop_player_onto(2);
    const int x0 = rig.p.player_x;
    rig.frames(5);
    EXPECT_EQ(rig.p.player_state, player_riding) << lower;
    EXPECT_EQ(rig.gm.gadget_x[2], 406) << lower;
    EXPECT_EQ(rig.p.player_x, x0) << "slot " << lower;
  }
}

// ---------------------------------------------------------------- the map pushes back

TEST(MachineMarks, RideBlockIsPushedOutOfCrumblingBlocksAndBreaksThem) {
  TempDir dir;
  Rig rig;
  rig.place(1, 5, 400, 320);
  rig.ground(40, 55, 45, 55, 3);  // column +5, rows +0..+5
  rig.frame();
  EXPECT_EQ(rig.gm.gadget_x[1], 400 - 12);  // 2 px for each of the six cells
  EXPECT_EQ(rig.gm.gadget_y[1], 320 + 1);   // the one in row +0 pushes down
  for (int r = 40; r <= 45; ++r) EXPECT_EQ(rig.g.grids.map_codes.cell[r][55], 0) << r;
}

TEST(MachineMarks, IdleRideBlocksSideBySideArePushedApart) {
  TempDir dir;
  Rig rig;
  rig.place(1, 5, 400, 320);
  rig.place(2, 6, 448, 320);
  rig.frame();
  EXPECT_EQ(rig.gm.gadget_x[1], 400);
  EXPECT_EQ(rig.gm.gadget_x[2], 448 + 6);  // the left one's fresh column +5 in all six rows
  rig.frame();
  EXPECT_EQ(rig.gm.gadget_x[1], 400 - 5);  // the right one's decayed column +0, rows +1..+5
}

// ---------------------------------------------------------------- shots

TEST(MachineShots, ShotsAreUsedUpByTheSolidKindsAndNudgeTheMovers) {
  TempDir dir;
  const struct {
    int kind, sx, sy, dir;
    bool consumed;
    int x_after;
  } cases[] = {
      {1, 401, 321, 0, true, 400},   {1, 499, 335, 1, true, 400}, {1, 400, 321, 0, false, 400},
      {1, 450, 336, 0, false, 400},  {12, 420, 325, 0, false, 400},
      {5, 401, 321, 0, true, 401},   {6, 449, 369, 1, true, 399}, {7, 450, 340, 0, false, 400},
      {8, 420, 370, 1, false, 400},  {3, 420, 340, 1, true, 401}, // moves 2 right, nudged 1 left
      {4, 420, 340, 0, true, 401},   {16, 420, 340, 0, false, 400}, {22, 420, 340, 0, false, 401},
      {2, 435, 355, 0, true, 400},   {2, 436, 340, 0, false, 400}, {9, 410, 330, 1, true, 400},
      {11, 410, 330, 0, true, 400},  {13, 410, 330, 0, true, 400}, {10, 410, 330, 0, false, 400},
      {14, 410, 330, 0, false, 400}, {15, 410, 330, 0, false, 400},
  };
  for (const auto& c : cases) {
    Rig rig;
    rig.place(5, c.kind, 400, 320);
    ProjectileState& pr = rig.g.projectiles;
    pr.shot_active[7] = 1;
    pr.shot_x[7] = c.sx, pr.shot_y[7] = c.sy, pr.shot_dir[7] = c.dir, pr.shot_life[7] = 150;
    rig.g.effects.spark_timer[7] = 0;
    rig.frame();
    EXPECT_EQ(pr.shot_active[7], c.consumed ? 0 : 1) << c.kind << " at " << c.sx << "," << c.sy;
    EXPECT_EQ(rig.gm.gadget_x[5], c.x_after) << c.kind << " at " << c.sx << "," << c.sy;
    EXPECT_EQ(rig.g.effects.spark_timer[7], c.consumed ? 20 : 0) << c.kind;
    if (c.consumed) {
      EXPECT_EQ(rig.g.effects.spark_x[7], c.sx);
      EXPECT_EQ(rig.g.effects.spark_y[7], c.sy);
    }
    EXPECT_EQ(rig.log.matching({"\"op\":\"play\""}).size(), 0u) << c.kind;
  }
}

// ---------------------------------------------------------------- drawing

TEST(MachineDrawing, EachKindDrawsItsTile) {
  TempDir dir;
  const std::string k = "kikai.bmp";
  const struct {
    int kind;
    bool ridden;  // a player lands on it (movers) or hits it from below (blocks) in this frame
    int turned, blink;
    std::vector<int> tiles;
  } cases[] = {
      {1, false, 0, 0, {1}},    {12, false, 0, 0, {40}},  {2, false, 0, 0, {2}},     {2, true, 0, 0, {12}},
      {2, false, 1, 0, {52}},   {2, true, 1, 0, {62}},    {5, false, 0, 0, {5}},     {6, true, 0, 0, {16}},
      {7, false, 1, 0, {57}},   {8, true, 1, 0, {68}},    {3, false, 0, 0, {4}},     {18, true, 0, 0, {3}},
      {22, false, 1, 0, {4}},   {4, false, 0, 0, {4}},    {4, false, 1, 0, {4, 54}}, {4, true, 1, 0, {3, 64}},
      {20, true, 1, 0, {3}},    {9, false, 0, 0, {9}},    {9, true, 0, 0, {19}},     {13, false, 0, 0, {28}},
      {13, true, 0, 0, {29}},   {10, false, 0, 0, {10}},  {10, false, 0, 2, {30}},   {11, false, 0, 1, {11}},
      {14, false, 0, 2, {71}},  {15, false, 0, 1, {80}},  {15, false, 0, 0, {70}},
  };
  for (const auto& c : cases) {
    Rig rig;
    rig.g.render.camera_x = -100;
    rig.g.render.camera_y = -50;
    rig.g.effects.world_turned = c.turned;
    rig.g.shell.blink_phase = c.blink;
    rig.place(3, c.kind, 400, 320);
    if (c.ridden && (c.kind == 9 || c.kind == 13)) {
      rig.p.player_x = 404;
      rig.p.player_y = 345;
      rig.p.player_state = player_rising;
    } else if (c.ridden) {
      rig.drop_player_onto(3);
    }
    rig.frame();
    std::vector<Drawn> want;
    for (int t : c.tiles) want.push_back({k, t, 300, 270});
    EXPECT_EQ(rig.images(), want) << c.kind << (c.ridden ? " ridden" : "") << " turned " << c.turned;
  }
}

TEST(MachineDrawing, TurnBlockShowsItsBumpedTileOnlyInTheFrameOfTheHit) {
  TempDir dir;
  for (int kind : {9, 13}) {
    Rig rig;
    rig.place(3, kind, 400, 320);
    rig.p.player_x = 404;
    rig.p.player_y = 345;
    rig.p.player_state = player_rising;
    rig.frame();
    rig.frame();
    const std::vector<Drawn> drawn = rig.images();
    ASSERT_EQ(drawn.size(), 2u);
    // The switch block keeps its bumped look through the bump; the turn block
    // loses it at once, while it still rises.
    EXPECT_EQ(drawn[1].tile, kind == 9 ? 19 : 28);
    EXPECT_EQ(drawn[1].y, 319);
  }
}

TEST(MachineDrawing, DissolvedObjectsShowTheSmallSheetByAnimationPhase) {
  TempDir dir;
  Rig rig;
  rig.g.shell.anim_phase2 = 3;
  rig.place(0, frozen_kind, 240, 160);
  rig.frame();
  EXPECT_EQ(rig.images(), (std::vector<Drawn>{{"hoka.bmp", 11, 240, 160}}));
  EXPECT_EQ(rig.gm.gadget_x[0], 240);
  EXPECT_EQ(rig.gm.gadget_y[0], 160);
}

// ---------------------------------------------------------------- in play

TEST(MachinesInPlay, ObjectsPlacedByTheMapRunTheirCyclesInTheFrame) {
  TempDir dir;
  // Player on a floor far to the left; the objects hang in the air to the right.
  // Placement is in map order: row by row, left to right.
  MapBuilder()
      .fill(100, 0, 101, 60, '1')
      .put(94, 10, 'o')  // player start (code 25)
      .put(30, 100, 'b')   // slot 0: square path
      .put(30, 200, 'M')   // slot 1: shuttle right
      .put(30, 260, 'O')   // slot 2: shuttle left
      .put(50, 140, 'c')   // slot 3: shuttle up
      .put(50, 170, 'N')   // slot 4: shuttle down
      .put(60, 300, 'd')   // slot 5: ride block, idle
      .write(2);
  Game game;
  game.enter_stage(2);
  game.pass();
  const GimmickState& gm = game.g().gimmicks;
  const int kinds[] = {3, 22, 23, 4, 20, 5};
  for (int s = 0; s < 6; ++s) ASSERT_EQ(gm.gadget_kind[s], kinds[s]) << s;
  constexpr int frames = 700;
  std::vector<std::vector<std::pair<int, int>>> track(6);
  for (int f = 0; f < frames; ++f) {
    game.pass();
    for (int s = 0; s < 6; ++s) track[s].push_back({gm.gadget_x[s], gm.gadget_y[s]});
  }
  const struct {
    int period, x_span, y_span;
  } expect[] = {{200, 100, 100}, {300, 150, 0}, {300, 150, 0}, {300, 0, 150}, {300, 0, 150}, {1, 0, 0}};
  for (int s = 0; s < 6; ++s) {
    const int period = expect[s].period;
    for (int f = 0; f + period < frames; ++f) ASSERT_EQ(track[s][f], track[s][f + period]) << s << " " << f;
    int x0 = 1 << 30, x1 = -(1 << 30), y0 = 1 << 30, y1 = -(1 << 30);
    for (const auto& [x, y] : track[s]) {
      x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
    EXPECT_EQ(x1 - x0, expect[s].x_span) << s;
    EXPECT_EQ(y1 - y0, expect[s].y_span) << s;
  }
  EXPECT_EQ(track[5].back(), std::make_pair(2400, 480));
}

}  // namespace
}  // namespace tamaruke
