// Start-up, the main loop and the scenes.
#pragma once

#include <functional>

#include "core/game_state.h"
#include "core/platform.h"

namespace tamaruke {

// Opens the window, loads every sheet and sound, reads the records and fills
// the sparkle layers. Returns -1 when the platform cannot start.
int startup(GameState& g, Platform& pf);

// Optional instrumentation of a pass, for the headless runner.
struct PassHooks {
  void (*after_stage_reset)(GameState& g, void* user) = nullptr;
  // The stage picture tool points the camera anywhere in the world, and takes
  // the picture once the world is drawn, before captions and the HUD.
  void (*after_camera)(GameState& g, void* user) = nullptr;
  void (*after_world_drawn)(GameState& g, void* user) = nullptr;
  void* user = nullptr;
};

// One pass of the main loop (one displayed frame). Returns false when the
// loop must end (Esc held). The window's messages are not its business: the
// loop around it pumps them, once a pass (run_passes).
bool main_pass(GameState& g, Platform& pf, const PassHooks* hooks = nullptr);

// What a loop around the main pass does besides the passes.
enum class PassStep { run, skip, stop };
struct PassLoop {
  // Before pass `next` (counted from 1), once the window's messages are in:
  // run it, skip this turn (a paused game draws its own picture), or stop.
  std::function<PassStep(int next)> before;
  // After pass `done`, with what the main pass answered; false stops the loop.
  std::function<bool(int done, bool go_on)> after;
  const PassHooks* hooks = nullptr;
  int last = -1;  // the last pass to run; below 0 runs until the loop stops
};

// The loop every player of the game runs (the game, the replay player, the
// runner, the proof recorder, the tools and the tests): each turn pumps the
// platform's messages once (a closed window stops the loop), then `before`,
// the main pass and `after`. Returns the number of passes run.
int run_passes(GameState& g, Platform& pf, const PassLoop& loop);

// Start-up, the main loop until the window closes, and shut-down. Returns the exit code.
int run_game(GameState& g, Platform& pf);

// The pieces of a pass.
void advance_anim_clocks(ShellState& s);
void select_screen_frame(GameState& g, Platform& pf);
// The unlocked stage count the select screen derives from the records.
int unlocked_stages(const GameState& g);
// Enters play of a stage from outside the select screen (runner, tests): the
// unlocked count is set as the select screen would have left it, and raised
// to the stage itself, so the result of that play never lowers the progress.
void enter_stage_directly(GameState& g, int stage);
void play_frame(GameState& g, Platform& pf, const PassHooks* hooks);

// Scene changes at the end of a pass.
void back_to_select_scene(GameState& g, Platform& pf);
void result_scene(GameState& g);
void ending_scene(GameState& g, Platform& pf);

// Goal marker, boss clear, fall-out and death.
void goal_test(GameState& g);
void goal_marker_pass(GameState& g, Platform& pf);
void boss_clear_sequence(GameState& g, Platform& pf);
void fall_and_death_test(GameState& g);

// Leaving a play from outside the passes (the pause menu), the way a fall
// out of the world leaves it: the next play pass's fall test ends the play
// under the cover a finished fall leaves, then the select screen fades in
// and no record is touched. Possible only while a stage is being played and
// not yet won (goal reached or boss beaten).
bool can_leave_stage(const GameState& g);
void leave_stage(GameState& g);
// The fall's cover at the moment it ends the play: fade_alpha after the
// 66 frames of a fall (4 a frame).
inline constexpr int fall_exit_frames = 66;
inline constexpr int fall_fade_step = 4;

}  // namespace tamaruke
