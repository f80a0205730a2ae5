// Recording and playback as wrappers around a real platform: drawing and
// sound go through untouched, while what the game reads from the machine
// (input, Z held, the clock) is written down or supplied from a replay.
// The game code does not know which one it is talking to.
#pragma once

#include <functional>
#include <string>

#include "core/platform.h"
#include "replay/replay.h"

namespace tamaruke {

class ForwardingPlatform : public Platform {
 public:
  explicit ForwardingPlatform(Platform& inner) : in_(inner) {}

  void set_window_icon(int r) override { in_.set_window_icon(r); }
  void allow_window_resize() override { in_.allow_window_resize(); }
  void set_window_title(const char* t) override { in_.set_window_title(t); }
  void set_graphics_mode(int w, int h, int d, int r) override { in_.set_graphics_mode(w, h, d, r); }
  void set_windowed(int w) override { in_.set_windowed(w); }
  int platform_init() override { return in_.platform_init(); }
  void draw_to_back_buffer() override { in_.draw_to_back_buffer(); }
  void set_font(const char* f) override { in_.set_font(f); }
  void set_font_size(int s) override { in_.set_font_size(s); }
  ImageHandle load_tiles(const char* f, int c, int pr, int rows, int w, int h) override {
    return in_.load_tiles(f, c, pr, rows, w, h);
  }
  SoundHandle load_sound(const char* f) override { return in_.load_sound(f); }
  void set_volume(int v, SoundHandle s) override { in_.set_volume(v, s); }
  void play_sound(SoundHandle s, int m) override { in_.play_sound(s, m); }
  void stop_sound(SoundHandle s) override { in_.stop_sound(s); }
  int pump_messages() override { return in_.pump_messages(); }
  void clear_screen() override { in_.clear_screen(); }
  void present() override { in_.present(); }
  int read_input() override { return in_.read_input(); }
  int key_held(int k) override { return in_.key_held(k); }
  int now_ms() override { return in_.now_ms(); }
  void draw_image(int x, int y, ImageHandle i, int t) override { in_.draw_image(x, y, i, t); }
  void draw_image_rotated(int x, int y, int cx, int cy, double s, double a, ImageHandle i, int t, int m) override {
    in_.draw_image_rotated(x, y, cx, cy, s, a, i, t, m);
  }
  void draw_rect(int x, int y, int w, int h, Colour c, int f) override { in_.draw_rect(x, y, w, h, c, f); }
  void draw_text(int x, int y, const char* t, Colour c) override { in_.draw_text(x, y, t, c); }
  void set_blend(int m, int a) override { in_.set_blend(m, a); }
  void save_screen(int x, int y, int w, int h, const char* f) override { in_.save_screen(x, y, w, h, f); }
  ImageHandle load_image(const char* f) override { return in_.load_image(f); }
  void show_mouse_cursor(int s) override { in_.show_mouse_cursor(s); }
  void release_sounds() override { in_.release_sounds(); }
  void platform_shutdown() override { in_.platform_shutdown(); }

 protected:
  Platform& in_;
};

// Writes down every input, Z and clock reading, and a state hash every
// check_every passes. Call started() after startup(), end_pass() after each
// main_pass(), finish() once at the end.
class ReplayRecorder final : public ForwardingPlatform {
 public:
  ReplayRecorder(Platform& inner, int stage, std::uint64_t seed, int check_every = 60);
  int read_input() override;
  int key_held(int key) override;
  int now_ms() override;

  void started(const GameState& g);
  void end_pass(const GameState& g);
  // The player left the stage (leave_stage) before the coming pass.
  void note_leave() { r_.leaves.push_back(r_.passes() + 1); }
  const Replay& finish(const GameState& g);
  const Replay& replay() const { return r_; }

 private:
  Replay r_;
  int clock_this_pass_ = 0;
};

// Supplies a replay's readings. A run that reads the clock more often than
// recorded is out of step: failed() turns true and the clock stands still.
class ReplayPlayer final : public ForwardingPlatform {
 public:
  // watching: Esc and closing the window end the playback (window game).
  ReplayPlayer(Platform& inner, const Replay& r, bool watching);
  int read_input() override;
  int key_held(int key) override;
  int now_ms() override;
  int pump_messages() override;

  bool failed() const { return !error_.empty(); }
  const std::string& error() const { return error_; }
  size_t clock_left() const { return r_.clock.size() - clock_pos_; }

 private:
  const Replay& r_;
  bool watching_;
  int pass_ = 0, current_ = 0;
  size_t clock_pos_ = 0;
  std::string error_;
};

struct ReplayOutcome {
  bool ok = false;
  std::string error;    // what went wrong, naming the pass
  bool stopped = false;  // the viewer ended it early (Esc or window closed)
  int passes = 0;       // passes played
  int stage = 0, cleared = 0, tokens = 0, life = 0, kills = 0, stage_seconds = 0;
  std::uint64_t hash = 0;
};

// Plays a replay from start-up on the given platform into g (a fresh state).
// before_pass(k) runs before pass k (the headless runner steps its backend).
// Record files are neither read nor written.
ReplayOutcome play_replay(const Replay& r, Platform& platform, GameState& g, bool watching,
                          const std::function<void(int)>& before_pass = {});

// One JSON line: stage, cleared, tokens, life, kills, stage_seconds, passes, hash.
std::string outcome_json(const ReplayOutcome& o);

}  // namespace tamaruke
