// The game in a desktop window with the comforts a player expects around
// its passes: pause (P, Pause, the controller's Start, Esc in play) with a
// menu to resume, leave the stage, change the options or quit; a pause of
// its own when the window loses focus or is minimised; volumes, mute and
// key bindings. None of it is a rule of the game: a paused game runs no
// pass, draws no random number and its clock stands still, so a session
// with pauses plays exactly as one without. The only thing the menu does to
// the game is leaving a stage (leave_stage), which a recording keeps as a
// leave line of its replay.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/settings.h"
#include "core/game_state.h"
#include "platform/desktop.h"
#include "replay/replay.h"
#include "replay/replay_platform.h"
#include "replay/replay_stream.h"

namespace tamaruke {

// The sounds of the music group: the six looping tunes and the stage-clear
// jingle (by their place in the sound table); the rest are effects.
bool is_tune_sound(int sound);

// What the game's passes see of the window: Esc belongs to the menu, and
// the millisecond clock stands still while the game is paused.
class GameSide final : public ForwardingPlatform {
 public:
  explicit GameSide(Platform& window) : ForwardingPlatform(window) {}
  int key_held(int key) override { return key == key_escape ? 0 : in_.key_held(key); }
  int now_ms() override;
  // Draws over the game's picture just before it is shown (never part of a pass).
  void present() override {
    if (overlay_) overlay_(in_);
    in_.present();
  }
  void set_overlay(std::function<void(Platform&)> overlay) { overlay_ = std::move(overlay); }
  void hold_clock();
  void release_clock();
  bool clock_held() const { return held_; }

 private:
  bool held_ = false;
  std::uint32_t held_at_ = 0;  // the window's clock when it was held
  std::uint32_t offset_ = 0;   // time held so far
  std::function<void(Platform&)> overlay_;
};

class DesktopSession {
 public:
  // settings: what the player has chosen; the session changes it through the
  // options page and calls changed afterwards (the caller keeps the file).
  DesktopSession(GameState& g, DesktopPlatform& window, Settings& settings,
                 std::function<void(const Settings&)> changed = {});
  ~DesktopSession();

  // Records the session as a replay of the given seed (before run()). With
  // a stream, what is recorded goes to disk about twice a second as well,
  // so a crash keeps all but the last moments.
  void record(std::uint64_t seed, ReplayStream* stream = nullptr);
  // Start-up, then passes until the player quits or the window closes.
  // -1 when the platform cannot start, else 0.
  int run();
  // The recording, once run() has returned (null without record()).
  const Replay* replay() const;

  enum class Page { main, options };
  bool paused() const { return mode_ != Mode::running; }
  bool leaving() const { return mode_ == Mode::leaving; }
  Page page() const { return page_; }
  bool capturing() const { return capturing_; }
  int selection() const { return selection_; }
  int passes() const { return passes_; }
  const SoundLevels& levels() const { return levels_; }
  // The rows of the page on show, as drawn (upper-case labels).
  std::vector<std::string> rows() const;

 private:
  enum class Mode { running, menu, leaving };
  enum class Row {
    resume, leave, options, quit,
    music, effects, mute, focus_pause, fullscreen, scaling,
    key_left, key_right, key_up, key_down, key_jump, key_fire,
    reset_keys, back,
  };

  Platform& game_pf();
  bool handle(const DesktopEvent& e);  // false: end the session
  bool menu_command(DesktopCommand c);
  void pause();
  void resume();
  void update_sound();
  void leave_frame();
  void paused_frame();
  void draw_menu();
  std::vector<Row> page_rows() const;
  std::string label(Row r) const;
  std::string value(Row r) const;
  void activate(Row r, int step);  // step: +1, -1, 0 = accept
  void bind_captured(const std::string& name);
  void settings_changed();
  void tell_no_pictures();
  void draw_save_notice(Platform& pf) const;
  void flush_recording(bool now);

  GameState& g_;
  DesktopPlatform& window_;
  Settings& settings_;
  std::function<void(const Settings&)> changed_;
  GameSide side_;
  std::unique_ptr<ReplayRecorder> recorder_;
  ReplayStream* stream_ = nullptr;
  std::chrono::steady_clock::time_point flushed_{};
  bool finished_ = false;

  Mode mode_ = Mode::running;
  Page page_ = Page::main;
  int selection_ = 0;
  bool capturing_ = false;
  Action capture_action_ = Action::jump;
  bool dirty_ = true;
  bool quit_ = false;
  int passes_ = 0;
  SoundLevels levels_;
  std::uint32_t leave_started_ms_ = 0;
};

}  // namespace tamaruke
