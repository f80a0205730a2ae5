/*
 * Runs the player and camera passes on map cells built by hand and compares positions, speeds and
 * states with exact pixel values. Player tests lay ground, place the player, then step frames of
 * input, physics and collision, or set up row, column and speed and call the collision pass alone.
 * Camera tests pick a scroll mode and call the camera pass directly. State carries over between
 * calls, so cases that must not affect each other start with a new game.
 */
#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <vector>

#include "platform/headless_platform.h"
#include "player/player.h"
#include "render/render.h"

namespace tamaruke {
namespace {

// The player's passes in frame order on a map built in code; no files needed.
class PlayerOnMap : public ::testing::Test {
 protected:
  std::unique_ptr<GameState> state = std::make_unique<GameState>();
  GameState& g = *state;
  PlayerState& p = g.player;
  HeadlessPlatform pf{HeadlessOptions{}};

  // A new game in the same storage, so the references above stay valid.
  void fresh() { new (state.get()) GameState(); }

  // Both corners are inclusive: ground(100, 0, 119, 100) fills 20 rows of 101 cells. Bounds are
  // not checked, so callers must stay inside the grid.
  void ground(int row0, int col0, int row1, int col1, int code = 1) {
    for (int r = row0; r <= row1; ++r)
      for (int c = col0; c <= col1; ++c) g.grids.map_codes.cell[r][c] = code;
  }
  // Places the player standing with its feet on row `floor` (body rows floor-6..floor-1).
  void stand(int col, int floor, int facing = 0) {
    // Cells are 8 pixels wide and high. stand(10, 100) gives x 80 and y 752, so the body covers
    // rows 94 to 99.
    p.player_x = col * 8;
    p.player_y = (floor - 6) * 8;
    p.player_state = player_standing;
    p.player_facing = facing;
    p.life = 3;
    p.ground_frames = 5;
  }
  // The mask is the keys held during this frame. Passing it again means holding them, and a new
  // jump needs a frame without the button in between.
  void frame(int mask) {
    g.shell.input_mask = mask;
    player_input_step(g, pf);
    player_physics_pass(g, pf);
    player_collision_pass(g);
  }
  // Pixels moved up (positive) or right per frame.
  std::vector<int> rises(int mask, int frames) {
    std::vector<int> out;
    for (int i = 0; i < frames; ++i) {
      const int y = p.player_y;
      frame(mask);
      out.push_back(y - p.player_y);
    }
    return out;
  }
};

TEST_F(PlayerOnMap, JumpProfilesWithOneAndBothButtons) {
  // One button climbs 116 pixels and both together only 75, each in 20 frames. The closing 0 is
  // the top of the jump, where the state must already be falling.
  const struct {
    int mask;
    std::vector<int> climb;
  } cases[] = {
      {input_button1, {8, 8, 8, 8, 7, 7, 7, 7, 6, 6, 6, 6, 5, 5, 5, 5, 4, 4, 4, 0}},
      {input_button3, {8, 8, 8, 8, 7, 7, 7, 7, 6, 6, 6, 6, 5, 5, 5, 5, 4, 4, 4, 0}},
      {input_button1 | input_button3, {8, 8, 7, 7, 6, 6, 5, 5, 4, 4, 3, 3, 2, 2, 1, 1, 1, 1, 1, 0}},
  };
  for (const auto& c : cases) {
    fresh();
    ground(100, 0, 119, 100);
    stand(10, 100);
    EXPECT_EQ(rises(c.mask, 20), c.climb) << c.mask;
    EXPECT_EQ(p.player_state, player_falling);
  }
}

TEST_F(PlayerOnMap, ReleasingEndsTheRiseAndHoldingThroughLandingDoesNotJumpAgain) {
  ground(100, 0, 119, 100);
  stand(10, 100);
  std::vector<int> climb = rises(input_button1, 1);
  const std::vector<int> after = rises(0, 3);
  climb.insert(climb.end(), after.begin(), after.end());
  EXPECT_EQ(climb, (std::vector<int>{8, 0, -1, -1}));  // the fall goes 0, 1, 1, 2, ...
  // Hold the button all the way through a jump and the landing.
  stand(10, 100);
  // The frames above ended with no key held, so the first press here counts as new. Eighty frames
  // cover the rise, the fall and the landing.
  for (int i = 0; i < 80; ++i) frame(input_button1);
  EXPECT_EQ(p.player_state, player_standing);
  EXPECT_EQ(p.player_y, 94 * 8);
  frame(0);
  frame(input_button1);
  EXPECT_EQ(p.player_state, player_rising);
}

TEST_F(PlayerOnMap, GlideFromTopSpeedLastsTwentyOneFrames) {
  ground(100, 0, 119, 200);
  stand(10, 100);
  for (int i = 0; i < 30; ++i) frame(input_right);
  EXPECT_EQ(p.player_vx, 21);
  EXPECT_EQ(p.at_top_speed, 1);
  std::vector<int> glide;
  // With 1 lost per frame, the expected steps fit vx / 4 + 1 taken before the loss: 21 gives 6, 19
  // gives 5, 3 gives 1. The last two frames show that the player then rests.
  for (int i = 0; i < 23; ++i) {
    const int x = p.player_x;
    frame(0);
    glide.push_back(p.player_x - x);
  }
  EXPECT_EQ(glide, (std::vector<int>{6, 6, 5, 5, 5, 5, 4, 4, 4, 4, 3, 3, 3, 3, 2, 2, 2, 2, 1, 1, 1, 0, 0}));
}

TEST_F(PlayerOnMap, BothDirectionsCancelAndFaceLeft) {
  ground(100, 0, 119, 100);
  stand(10, 100);
  frame(input_left | input_right);
  EXPECT_EQ(p.player_vx, 0);
  EXPECT_EQ(p.player_facing, 1);
  EXPECT_EQ(p.player_x, 80);
}

TEST_F(PlayerOnMap, LandingNeedsTwoCellsButStandingNeedsOne) {
  // A one-cell ledge catches nobody falling...
  ground(100, 12, 100, 12);
  p.player_x = 80;  // feet columns 10..13
  // The feet start on row 86, 14 rows above the ledge, and 40 frames are enough to fall past it.
  p.player_y = 80 * 8;
  p.player_state = player_falling;
  p.life = 3;
  for (int i = 0; i < 40; ++i) frame(0);
  EXPECT_EQ(p.player_state, player_falling);
  EXPECT_GT(p.player_y, 94 * 8);
  // ...but keeps a standing player standing, and two cells catch a falling one.
  fresh();
  ground(100, 12, 100, 12);
  stand(10, 100);
  frame(0);
  EXPECT_EQ(p.player_state, player_standing);
  fresh();
  ground(100, 12, 100, 13);
  p.player_x = 80;
  p.player_y = 80 * 8;
  p.player_state = player_falling;
  p.life = 3;
  for (int i = 0; i < 40; ++i) frame(0);
  EXPECT_EQ(p.player_state, player_standing);
  EXPECT_EQ(p.player_y, 94 * 8);
}

TEST_F(PlayerOnMap, FootHighStepLiftsAndKneeHighStepIsAWall) {
  ground(100, 0, 119, 100);
  ground(99, 14, 99, 40);  // one cell high, starting at column 14
  stand(11, 100);  // the right foot probe is column 14
  frame(input_right);
  EXPECT_EQ(p.player_y, 93 * 8);  // lifted one cell
  fresh();
  ground(100, 0, 119, 100);
  ground(97, 14, 99, 40);  // reaches the knee row
  stand(11, 100);
  frame(input_right);
  // Moved 1 by the key, then pushed back by 1 while standing on two or more cells.
  EXPECT_EQ(p.player_x, 88);
  EXPECT_EQ(p.player_y, 94 * 8);
  EXPECT_EQ(p.player_vx, 0);
}

TEST_F(PlayerOnMap, WallAnswersDependOnSpeedAndSupport) {
  const struct {
    int vx, state, support_cells, moved;
  } cases[] = {
      {22, player_standing, 4, -7},  // fast: 6 back, then 1 more
      {4, player_standing, 4, -1},
      {4, player_standing, 1, -2},
      {22, player_falling, 0, -10},
      {4, player_falling, 0, -4},
  };
  for (const auto& c : cases) {
    fresh();
    ground(60, 20, 119, 30);                                  // wall from column 20
    if (c.support_cells) ground(100, 13, 100, 12 + c.support_cells);
    // Only the collision pass runs here, so the cell position is set by hand and must agree with
    // the pixel position.
    p.player_row = 94;
    p.player_col = 17;  // right probe column 20
    p.player_x = 17 * 8;
    p.player_y = 94 * 8;
    p.player_vx = c.vx;
    p.player_state = c.state;
    p.support_count = c.support_cells;
    player_collision_pass(g);
    // Standing on four cells at speed 22 goes from x 136 to 129, and airborne at the same speed to
    // 126. Each hit also clears the speed.
    EXPECT_EQ(p.player_x - 17 * 8, c.moved) << c.vx << " " << c.state << " " << c.support_cells;
    EXPECT_EQ(p.player_vx, 0);
  }
}

TEST_F(PlayerOnMap, LeftWallAnswerAndTheOneWayPlatformException) {
  ground(60, 0, 99, 10);  // wall in column 10 and left of it
  p.player_row = 94;
  p.player_col = 10;
  p.player_x = 80;
  p.player_y = 94 * 8;
  p.player_state = player_falling;
  p.player_vx = -10;
  player_collision_pass(g);
  EXPECT_EQ(p.player_x, 80 + 10);
  // A platform cell in the left probe column cancels the hit; on the right it would not.
  g.grids.map_codes.cell[96][10] = 5;
  p.player_x = 80;
  p.player_vx = -10;
  player_collision_pass(g);
  EXPECT_EQ(p.player_x, 80);
  EXPECT_EQ(p.player_vx, -10);
}

TEST_F(PlayerOnMap, BodyMarksBlockTheLeftSideOneColumnFurtherIn) {
  p.player_row = 50;
  p.player_col = 20;
  p.player_x = 160;
  p.player_state = player_falling;
  // Both marks use the same cell, one row below the top and one column right of player_col, so
  // only the choice of grid differs.
  g.grids.machine_solid_marks.cell[51][21] = 2;
  player_collision_pass(g);
  EXPECT_EQ(p.player_x, 160);
  g.grids.machine_solid_marks.cell[51][21] = 0;
  g.grids.body_marks.cell[51][21] = 2;
  player_collision_pass(g);
  EXPECT_EQ(p.player_x, 164);
}

TEST_F(PlayerOnMap, SqueezeSlidesOutDiagonallyAndStandsWhenFree) {
  ground(100, 0, 119, 100);
  stand(10, 100);
  ground(94, 12, 96, 12);  // three cells in column col + 2
  frame(0);
  EXPECT_EQ(p.player_state, player_squeezed_left);
  const int x = p.player_x;
  frame(0);
  EXPECT_EQ(p.player_x, x - 2);
  int frames = 0;
  // The limit stops the test from hanging if the player never gets free.
  while (p.player_state == player_squeezed_left && frames < 40) {
    frame(0);
    ++frames;
  }
  EXPECT_EQ(p.player_state, player_standing);
  EXPECT_LT(frames, 40);
}

TEST_F(PlayerOnMap, WithoutLifeKeysAreIgnoredButFrictionGoesOn) {
  ground(100, 0, 119, 100);
  stand(10, 100);
  p.life = 0;
  p.player_vx = 8;
  frame(input_right | input_button1);
  // The right key would have raised the speed. Instead 1 is lost, and x moves 8 / 4 + 1 = 3
  // pixels.
  EXPECT_EQ(p.player_vx, 7);
  EXPECT_EQ(p.player_x, 83);
  EXPECT_EQ(p.player_state, player_standing);
}

// Camera and scroll modes.
class Camera : public ::testing::Test {
 protected:
  std::unique_ptr<GameState> state = std::make_unique<GameState>();
  GameState& g = *state;
  void fresh() { new (state.get()) GameState(); }
  // Overwrites the table entry of stage index 0, so the tests choose the mode themselves. fresh()
  // rebuilds the table, so call this again after it.
  void mode(int m) {
    g.shell.stage_index = 0;
    g.stage.stage_scroll_mode_table[0] = m;
  }
};

TEST_F(Camera, FollowingModesClampAtTheWorldEdges) {
  // The camera is 280 - x and 240 - y, held to -4160..0 and -475..0: x 4439 gives -4159, while
  // 4440 and 9000 both give -4160.
  const struct {
    int x, y, cx, cy;
  } cases[] = {{280, 0, 0, 0},       {281, 239, -1, 0},    {4439, 240, -4159, 0},
               {4440, 715, -4160, -475}, {9000, 716, -4160, -475}, {-50, 900, 0, -475}};
  for (int m : {0, 1})
    for (const auto& c : cases) {
      mode(m);
      g.player.player_x = c.x;
      g.player.player_y = c.y;
      camera_pass(g);
      EXPECT_EQ(g.render.camera_x, c.cx) << c.x;
      EXPECT_EQ(g.render.camera_y, c.cy) << c.y;
      // The view cells drop the remainder: camera x -4159 gives column 519 here and 129 in
      // 32-pixel cells.
      EXPECT_EQ(g.render.view_col, -c.cx / 8);
      EXPECT_EQ(g.render.view_col32, -c.cx / 32);
      EXPECT_EQ(g.render.view_row16, -c.cy / 16);
    }
}

TEST_F(Camera, FixedModeStaysAtTheOrigin) {
  mode(3);
  g.render.camera_x = -300;
  g.player.player_x = 2000;
  g.player.player_y = 800;
  camera_pass(g);
  EXPECT_EQ(g.render.camera_x, 0);
  EXPECT_EQ(g.render.camera_y, 0);
}

TEST_F(Camera, AutoScrollTakesTheCameraBeforeAdvancing) {
  mode(4);
  g.player.player_x = 300;
  // Call k shows the position before its own step, so the camera is at -(k - 1) until the end.
  // Position 4100 is reached after 4100 calls, and the five spare calls show that it stops there.
  for (int k = 1; k <= 4105; ++k) {
    camera_pass(g);
    if (k == 1) {
      EXPECT_EQ(g.render.camera_x, 0);
    }
    if (k == 10) {
      EXPECT_EQ(g.render.camera_x, -9);
    }
    g.player.player_x = g.render.autoscroll_x + 300;  // keep the player on screen
  }
  EXPECT_EQ(g.render.camera_x, -4100);
  EXPECT_EQ(g.render.autoscroll_x, 4100);

  fresh();
  mode(5);
  for (int k = 0; k < 8200; ++k) {
    // Ticks run from 0 to 21 and mode 5 moves on even ones only, so 8200 calls give 4100 steps.
    g.shell.tick22 = k % 22;
    g.player.player_x = g.render.autoscroll_x + 300;
    camera_pass(g);
  }
  EXPECT_EQ(g.render.autoscroll_x, 4100);
}

TEST_F(Camera, ScreenEdgesPushThePlayerAndDeepBehindCostsLife) {
  const struct {
    int screen_x, pushed;
  } cases[] = {{-1, 1}, {-3, 1}, {-11, 4}, {-60, 6}, {611, -1}, {619, -3}, {623, -5}, {300, 0}};
  for (int m : {4, 5})
    for (const auto& c : cases) {
      fresh();
      mode(m);
      g.render.autoscroll_x = 1000;
      g.shell.tick22 = 1;  // mode 5 holds still on odd ticks
      g.player.life = 3;
      // Screen x counts from the scroll position 1000. For -60 the player starts at 940 and is
      // pushed to 946, which is still beyond -50, so one life is lost.
      g.player.player_x = 1000 + c.screen_x;
      camera_pass(g);
      EXPECT_EQ(g.player.player_x - (1000 + c.screen_x), c.pushed) << m << " " << c.screen_x;
      EXPECT_EQ(g.player.player_vx, c.pushed);
      EXPECT_EQ(g.player.life, c.screen_x + c.pushed < -50 ? 2 : 3);
    }
}

}  // namespace
}  // namespace tamaruke
