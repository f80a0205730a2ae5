// The desktop comforts around the passes, on a scripted window over the
// headless backend: pausing runs no pass and stops the game's clock, so a
// session with pauses plays, records and replays exactly as one without;
// Esc quits only at the select screen; losing the focus pauses; leaving a
// stage touches no record and replays exactly; the options page changes
// levels and keys.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/desktop_session.h"
#include "flow/flow.h"
#include "platform/file_places.h"
#include "platform/headless_platform.h"
#include "records/records.h"
#include "replay/replay.h"
#include "replay/replay_platform.h"
#include "test_support.h"

namespace tamaruke {
namespace {

using test::file_exists;
using test::read_file;
using test::TempDir;
using test::write_file;

// A desktop window made of the headless backend: its clock runs 1000/60 ms
// per pass shown and as long as each wait, events come from the test, and
// everything the session asks of the window is kept for the test to read.
class ScriptedWindow final : public DesktopPlatform {
 public:
  ScriptedWindow(std::vector<int> input, bool render = false) {
    HeadlessOptions o;
    o.input = std::move(input);
    o.render = render;
    inner_ = std::make_unique<HeadlessPlatform>(std::move(o));
    inner_->begin_pass(1);
  }

  // Called at every pump, with the passes run so far.
  std::function<void(ScriptedWindow&)> script;
  void push(DesktopCommand c, std::string name = {}) { queued_.push_back({c, std::move(name)}); }
  void close() { closed_ = true; }

  int passes = 0, waits = 0, shows = 0;
  long long ms = 0;
  bool focus = true, minimise = false;
  bool capture = false;
  bool menu_open = false;
  SoundLevels levels;
  bool effects_paused = false, music_paused = false;
  int groups_music = 0, groups_effects = 0;
  KeyBindings bindings;
  WindowSettings window;
  int pictures = 12;
  std::string message;
  HeadlessPlatform& inner() { return *inner_; }

  // Platform
  void set_window_icon(int r) override { inner_->set_window_icon(r); }
  void allow_window_resize() override {}
  void set_window_title(const char*) override {}
  void set_graphics_mode(int, int, int, int) override {}
  void set_windowed(int) override {}
  int platform_init() override { return inner_->platform_init(); }
  void draw_to_back_buffer() override {}
  void set_font(const char* f) override { inner_->set_font(f); }
  void set_font_size(int s) override { inner_->set_font_size(s); }
  ImageHandle load_tiles(const char* f, int c, int pr, int rows, int w, int h) override {
    return inner_->load_tiles(f, c, pr, rows, w, h);
  }
  SoundHandle load_sound(const char* f) override { return inner_->load_sound(f); }
  void set_volume(int v, SoundHandle s) override { inner_->set_volume(v, s); }
  void play_sound(SoundHandle s, int m) override { inner_->play_sound(s, m); }
  void stop_sound(SoundHandle s) override { inner_->stop_sound(s); }
  int pump_messages() override {
    if (script) script(*this);
    // However a script goes wrong, the session ends.
    if (waits > 5000 || passes > 5000) closed_ = true;
    return closed_ ? -1 : 0;
  }
  void clear_screen() override { inner_->clear_screen(); }
  void present() override {
    inner_->present();
    ++passes;
    ms = passes * 1000LL / 60 + waited_;
    inner_->begin_pass(passes + 1);
  }
  int read_input() override { return inner_->read_input(); }
  int key_held(int k) override { return inner_->key_held(k); }
  int now_ms() override { return static_cast<int>(ms); }
  void draw_image(int x, int y, ImageHandle i, int t) override { inner_->draw_image(x, y, i, t); }
  void draw_image_rotated(int x, int y, int cx, int cy, double s, double a, ImageHandle i, int t, int m) override {
    inner_->draw_image_rotated(x, y, cx, cy, s, a, i, t, m);
  }
  void draw_rect(int x, int y, int w, int h, Colour c, int f) override { inner_->draw_rect(x, y, w, h, c, f); }
  void draw_text(int x, int y, const char* t, Colour c) override { inner_->draw_text(x, y, t, c); }
  void set_blend(int m, int a) override { inner_->set_blend(m, a); }
  void save_screen(int x, int y, int w, int h, const char* f) override { inner_->save_screen(x, y, w, h, f); }
  ImageHandle load_image(const char* f) override { return inner_->load_image(f); }
  void show_mouse_cursor(int) override {}
  void release_sounds() override {}
  void platform_shutdown() override { inner_->platform_shutdown(); }

  // DesktopPlatform
  std::vector<DesktopEvent> take_events() override {
    std::vector<DesktopEvent> out;
    out.swap(queued_);
    return out;
  }
  void capture_keys(bool on) override { capture = on; }
  void set_menu_open(bool open) override { menu_open = open; }
  void set_key_bindings(const KeyBindings& b) override { bindings = b; }
  void set_sound_group(SoundHandle, SoundGroup g) override { ++(g == SoundGroup::music ? groups_music : groups_effects); }
  void set_sound_levels(const SoundLevels& l) override { levels = l; }
  void pause_sounds(bool effects, bool music) override {
    effects_paused = effects;
    music_paused = music;
  }
  void hold_picture() override { inner_->hold_picture(); }
  void draw_held_picture() override { inner_->draw_held_picture(); }
  void show() override { ++shows; }
  void wait_events(int timeout_ms) override {
    ++waits;
    waited_ += timeout_ms;
    ms += timeout_ms;
  }
  bool focused() const override { return focus; }
  bool minimised() const override { return minimise; }
  WindowSettings window_settings() const override { return window; }
  void toggle_fullscreen() override { window.fullscreen = !window.fullscreen; }
  void toggle_scaling() override { window.scale = window.scale >= 1 ? 0 : 1; }
  int pictures_loaded() const override { return pictures; }
  void show_message(const char*, const std::string& text) override { message = text; }

 private:
  std::unique_ptr<HeadlessPlatform> inner_;
  std::vector<DesktopEvent> queued_;
  bool closed_ = false;
  long long waited_ = 0;
};

// The development stage as stage 1 in the working directory.
void write_dev_stage() {
  write_file("moji0.txt", read_file(std::string(TAMARUKE_FIXTURES) + "/dev-stage/moji0.txt"));
}

// Stage 1 chosen on pass 5, then a run to the right and back and forth
// with jumps and shots: enough to move, fight, draw random numbers and read
// the clock, and to live through 420 passes of the development stage.
std::vector<int> play_input(int passes) {
  std::vector<int> masks(static_cast<size_t>(passes), 0);
  masks[4] = input_button1;
  for (int k = 40; k < passes; ++k) {
    int m = 0;
    if (k < 90 || k % 60 >= 20) m |= k < 90 || k % 60 < 40 ? input_right : 0;
    if (k >= 90 && k % 60 < 20) m |= input_left;
    if (k % 45 < 8) m |= input_button1;
    if (k % 7 < 3) m |= input_button2;
    masks[static_cast<size_t>(k)] = m;
  }
  return masks;
}

struct Session {
  std::unique_ptr<GameState> g = std::make_unique<GameState>();
  std::unique_ptr<ScriptedWindow> window;
  Settings settings;
  std::vector<Settings> reported;
  std::unique_ptr<DesktopSession> session;
  explicit Session(std::vector<int> input, bool render = false) {
    window = std::make_unique<ScriptedWindow>(std::move(input), render);
    seed_random(g->rng, 77);
    session = std::make_unique<DesktopSession>(*g, *window, settings,
                                               [this](const Settings& s) { reported.push_back(s); });
    session->record(77);
  }
  int run() { return session->run(); }
};

constexpr int total_passes = 420;

TEST(DesktopSession, APauseRunsNoPassStopsTheClockAndLeavesNoTraceInTheReplay) {
  TempDir dir;
  write_dev_stage();

  Session plain(play_input(total_passes));
  plain.window->script = [](ScriptedWindow& w) {
    if (w.passes >= total_passes) w.close();
  };
  ASSERT_EQ(plain.run(), 0);
  ASSERT_EQ(plain.g->shell.scene, scene_play);
  ASSERT_GT(plain.g->effects.stage_seconds, 4);

  Session paused(play_input(total_passes));
  std::uint64_t hash_at_pause = 0;
  int waits_at_pause = 0;
  bool checked = false;
  paused.window->script = [&](ScriptedWindow& w) {
    if (w.passes == 150 && !paused.session->paused() && waits_at_pause == 0) {
      w.push(DesktopCommand::pause);
      hash_at_pause = state_hash(*paused.g);
      waits_at_pause = -1;
    } else if (waits_at_pause == -1 && paused.session->paused()) {
      waits_at_pause = w.waits;
    } else if (waits_at_pause > 0 && w.waits == waits_at_pause + 300 && !checked) {
      // Thirty seconds of the window's clock in the menu: not a field moved.
      EXPECT_EQ(state_hash(*paused.g), hash_at_pause);
      EXPECT_EQ(w.passes, 150);
      EXPECT_TRUE(w.effects_paused);
      EXPECT_FALSE(w.music_paused);  // the tune plays on while the player is at the window
      EXPECT_TRUE(w.menu_open);      // and the keys are the menu's
      checked = true;
      w.push(DesktopCommand::pause);
    }
    if (w.passes >= total_passes) w.close();
  };
  ASSERT_EQ(paused.run(), 0);
  ASSERT_TRUE(checked);
  EXPECT_GE(paused.window->ms, plain.window->ms + 30000);
  EXPECT_FALSE(paused.window->effects_paused);
  EXPECT_FALSE(paused.window->menu_open);

  // The same game, the same stage time, the same replay byte for byte.
  EXPECT_EQ(paused.g->effects.stage_seconds, plain.g->effects.stage_seconds);
  EXPECT_EQ(state_hash(*paused.g), state_hash(*plain.g));
  ASSERT_NE(paused.session->replay(), nullptr);
  EXPECT_EQ(format_replay(*paused.session->replay()), format_replay(*plain.session->replay()));

  HeadlessPlatform pf{HeadlessOptions{}};
  auto back = std::make_unique<GameState>();
  const ReplayOutcome o = play_replay(*paused.session->replay(), pf, *back, false, [&pf](int k) { pf.begin_pass(k); });
  EXPECT_TRUE(o.ok) << o.error;
  EXPECT_EQ(o.hash, state_hash(*plain.g));
}

TEST(DesktopSession, EscQuitsAtOnceAtTheSelectScreenAndOnlyPausesInPlay) {
  TempDir dir;
  write_dev_stage();
  {
    Session r(play_input(100));
    r.window->script = [](ScriptedWindow& w) {
      if (w.passes == 3) w.push(DesktopCommand::escape);
      if (w.passes > 50) w.close();
    };
    ASSERT_EQ(r.run(), 0);
    EXPECT_EQ(r.window->passes, 3);
    EXPECT_EQ(r.g->shell.scene, scene_select);
  }
  Session r(play_input(200));
  int state = 0;
  r.window->script = [&](ScriptedWindow& w) {
    if (state == 0 && w.passes == 80) {
      EXPECT_EQ(r.g->shell.scene, scene_play);
      w.push(DesktopCommand::escape);
      state = 1;
    } else if (state == 1 && r.session->paused()) {
      w.push(DesktopCommand::escape);
      state = 2;
    } else if (state == 2) {
      EXPECT_FALSE(r.session->paused());
      state = 3;
    }
    if (w.passes >= 120) w.close();
  };
  ASSERT_EQ(r.run(), 0);
  EXPECT_EQ(state, 3);
  EXPECT_EQ(r.window->passes, 120);
  EXPECT_EQ(r.g->shell.scene, scene_play);
}

TEST(DesktopSession, LosingTheFocusPausesUnlessTheSettingIsOff) {
  TempDir dir;
  write_dev_stage();
  for (const bool setting : {true, false}) {
    SCOPED_TRACE(setting);
    Session r(play_input(200));
    r.settings.pause_on_focus_loss = setting;
    int state = 0, passes_when_lost = 0;
    r.window->script = [&](ScriptedWindow& w) {
      if (state == 0 && w.passes == 60) {
        w.focus = false;
        w.push(DesktopCommand::focus_lost);
        passes_when_lost = w.passes;
        state = 1;
      } else if (state == 1 && w.waits + w.passes >= passes_when_lost + 20) {
        EXPECT_EQ(r.session->paused(), setting);
        if (setting) {
          EXPECT_EQ(w.passes, passes_when_lost);
          // Away from the window nothing plays, the tune included.
          EXPECT_TRUE(w.effects_paused);
          EXPECT_TRUE(w.music_paused);
        }
        w.focus = true;
        w.push(DesktopCommand::focus_gained);
        state = 2;
      } else if (state == 2) {
        // Back at the window the menu waits for the player; the tune plays again.
        EXPECT_EQ(r.session->paused(), setting);
        EXPECT_FALSE(w.music_paused);
        if (r.session->paused()) w.push(DesktopCommand::pause);
        state = 3;
      }
      if (w.passes >= 100) w.close();
    };
    ASSERT_EQ(r.run(), 0);
    EXPECT_EQ(state, 3);
  }
}

TEST(DesktopSession, MinimisedItDrawsNothingAndOnlyWaits) {
  TempDir dir;
  write_dev_stage();
  Session r(play_input(200));
  int shows_at = -1;
  r.window->script = [&](ScriptedWindow& w) {
    if (w.passes == 60 && shows_at < 0) {
      w.minimise = true;
      w.focus = false;
      w.push(DesktopCommand::minimised);
      shows_at = w.shows;
    }
    if (shows_at >= 0 && w.waits >= 40) {
      EXPECT_EQ(w.shows, shows_at);
      EXPECT_EQ(w.passes, 60);
      w.close();
    }
  };
  ASSERT_EQ(r.run(), 0);
  EXPECT_GE(r.window->waits, 40);
  // Each wait is a long sleep in the window system, not a spin.
  EXPECT_GE(r.window->ms, 40 * 250);
}

// Writes every record file with digits unlike any default.
void write_records() {
  write_file("system.txt", "01" + std::string(28, '0'));
  for (const char* f : {"system2.txt", "system3.txt", "tm1.txt", "tm10.txt", "tm100.txt", "ki1.txt", "ki10.txt"})
    write_file(f, std::string(36, '3') + "1");
}

TEST(DesktopSession, BackToStageSelectFadesOutTouchesNoRecordAndReplaysExactly) {
  TempDir dir;
  write_dev_stage();
  write_records();
  const char* record_files[] = {"system.txt", "system2.txt", "system3.txt", "tm1.txt",
                                "tm10.txt",   "tm100.txt",   "ki1.txt",     "ki10.txt"};
  std::vector<std::string> before;
  for (const char* f : record_files) before.push_back(read_file(f));

  Session r(play_input(400));
  int state = 0, left_at = 0;
  RecordsState records_before{};
  r.window->script = [&](ScriptedWindow& w) {
    if (state == 0 && w.passes == 200) {
      ASSERT_EQ(r.g->shell.scene, scene_play);
      records_before = r.g->records;
      w.push(DesktopCommand::pause);
      state = 1;
    } else if (state == 1 && r.session->paused()) {
      ASSERT_EQ(r.session->rows().size(), 4u);
      ASSERT_EQ(r.session->rows().at(1), "BACK TO STAGE SELECT");
      w.push(DesktopCommand::down);
      w.push(DesktopCommand::accept);
      state = 2;
    } else if (state == 2 && r.session->leaving()) {
      state = 3;
    } else if (state == 3 && !r.session->paused()) {
      left_at = w.passes;
      state = 4;
    } else if (state == 4 && r.g->shell.scene == scene_select) {
      // One play pass ends the play under the fall's cover.
      EXPECT_LE(w.passes, left_at + 2);
      EXPECT_EQ(r.g->shell.stage_loaded, 0);
      EXPECT_GE(r.g->shell.fade_alpha, 250);  // the select screen fades in from the cover
      state = 5;
      w.close();
    }
    if (w.passes >= 300) w.close();
  };
  ASSERT_EQ(r.run(), 0);
  ASSERT_EQ(state, 5);
  // The fade ran at the pace of a fall's, on the window's clock.
  EXPECT_GE(r.window->waits, 60);
  EXPECT_EQ(std::memcmp(&records_before, &r.g->records, sizeof records_before), 0);
  for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(read_file(record_files[i]), before[i]) << record_files[i];

  const Replay& rec = *r.session->replay();
  ASSERT_EQ(rec.leaves, std::vector<int>{left_at + 1});
  HeadlessPlatform pf{HeadlessOptions{}};
  auto back = std::make_unique<GameState>();
  const ReplayOutcome o = play_replay(rec, pf, *back, false, [&pf](int k) { pf.begin_pass(k); });
  EXPECT_TRUE(o.ok) << o.error;
  EXPECT_EQ(o.hash, state_hash(*r.g));
  // Without its leave line the same replay goes out of step: the event matters.
  Replay without = rec;
  without.leaves.clear();
  HeadlessPlatform pf2{HeadlessOptions{}};
  auto other = std::make_unique<GameState>();
  const ReplayOutcome o2 = play_replay(without, pf2, *other, false, [&pf2](int k) { pf2.begin_pass(k); });
  EXPECT_FALSE(o2.ok);
}

TEST(DesktopSession, TheOptionsPageSetsLevelsAndKeysAndReportsThem) {
  TempDir dir;
  write_dev_stage();
  Session r(play_input(200));
  r.settings.music_volume = 6;
  std::vector<DesktopCommand> steps = {
      DesktopCommand::pause,
      DesktopCommand::down, DesktopCommand::down, DesktopCommand::accept,  // resume, leave, OPTIONS
      DesktopCommand::left,                                                // music 6 -> 5
      DesktopCommand::down, DesktopCommand::right, DesktopCommand::right,  // effects stay at 10
      DesktopCommand::left,                                                // effects 9
  };
  size_t next = 0;
  int state = 0;
  r.window->script = [&](ScriptedWindow& w) {
    if (w.passes < 80) return;
    if (next < steps.size()) {
      w.push(steps[next++]);
      return;
    }
    if (state == 0) {
      ASSERT_EQ(r.session->page(), DesktopSession::Page::options);
      EXPECT_EQ(w.levels.music, 5);
      EXPECT_EQ(w.levels.effects, 9);
      // To the JUMP row, and a new key for it.
      for (int i = 0; i < 9; ++i) w.push(DesktopCommand::down);
      w.push(DesktopCommand::accept);
      state = 1;
    } else if (state == 1) {
      EXPECT_TRUE(w.capture);
      EXPECT_TRUE(r.session->capturing());
      w.push(DesktopCommand::key, "Space");
      state = 2;
    } else if (state == 2) {
      EXPECT_FALSE(w.capture);
      // FIRE takes Z, which leaves JUMP with Space only... then back to play.
      w.push(DesktopCommand::down);
      w.push(DesktopCommand::accept);
      w.push(DesktopCommand::key, "Z");
      state = 3;
    } else if (state == 3) {
      w.push(DesktopCommand::mute);
      w.push(DesktopCommand::escape);
      state = 4;
    } else if (state == 4) {
      w.close();
    }
  };
  ASSERT_EQ(r.run(), 0);
  ASSERT_EQ(state, 4);
  EXPECT_FALSE(r.session->paused());
  EXPECT_EQ(r.settings.music_volume, 5);
  EXPECT_EQ(r.settings.effects_volume, 9);
  EXPECT_EQ(r.settings.keys.of(Action::jump), std::vector<std::string>{"Space"});
  EXPECT_EQ(r.settings.keys.of(Action::fire), std::vector<std::string>{"Z"});
  EXPECT_EQ(r.window->bindings, r.settings.keys);
  ASSERT_FALSE(r.reported.empty());
  EXPECT_EQ(r.reported.back(), r.settings);
  // Mute is for this run: it reaches the sound, not the settings.
  EXPECT_TRUE(r.window->levels.muted);
  // Tunes and the jingle are music, the other ten sounds effects.
  EXPECT_EQ(r.window->groups_music, 7);
  EXPECT_EQ(r.window->groups_effects, 10);
}

TEST(DesktopSession, AtTheSelectScreenTheMenuHasNoWayBackAndTheOptionsShowTheKeys) {
  TempDir dir;
  write_dev_stage();
  Session r(play_input(50));
  std::vector<std::string> main_rows, option_rows;
  int state = 0;
  r.window->script = [&](ScriptedWindow& w) {
    if (state == 0 && w.passes == 2) {
      w.push(DesktopCommand::pause);
      state = 1;
    } else if (state == 1) {
      main_rows = r.session->rows();
      w.push(DesktopCommand::down);
      w.push(DesktopCommand::accept);
      state = 2;
    } else if (state == 2) {
      option_rows = r.session->rows();
      w.close();
    }
  };
  ASSERT_EQ(r.run(), 0);
  EXPECT_EQ(main_rows, (std::vector<std::string>{"RESUME", "OPTIONS", "QUIT"}));
  const std::vector<std::string> want = {
      "MUSIC VOLUME: < 10 >", "EFFECTS VOLUME: < 10 >", "MUTE - M: OFF",      "PAUSE WHEN AWAY: ON",
      "FULLSCREEN - F11: OFF", "SCALING - F10: FIT",    "LEFT: LEFT, KEYPAD 4", "RIGHT: RIGHT, KEYPAD 6",
      "UP: UP, KEYPAD 8",     "DOWN: DOWN, KEYPAD 2",   "JUMP: Z, C",         "FIRE: X, A",
      "DEFAULT KEYS",         "BACK"};
  EXPECT_EQ(option_rows, want);
}

TEST(DesktopSession, TheMenuDimsTheLastPictureAndShowsItsText) {
  TempDir dir;
  write_dev_stage();
  Session r(play_input(200), true);
  std::vector<std::uint32_t> game_picture, menu_picture;
  int state = 0;
  r.window->script = [&](ScriptedWindow& w) {
    if (state == 0 && w.passes == 100) {
      w.inner().read_pixels(game_picture);
      w.push(DesktopCommand::pause);
      state = 1;
    } else if (state == 1 && w.shows > 0) {
      w.inner().read_pixels(menu_picture);
      if (const char* out = std::getenv("TAMARUKE_MENU_SHOT")) w.inner().save_png(out);
      w.close();
    }
  };
  ASSERT_EQ(r.run(), 0);
  ASSERT_EQ(game_picture.size(), 640u * 480u);
  ASSERT_EQ(menu_picture.size(), game_picture.size());
  // Outside the panel: the game's picture at about 40 % of its light.
  int outside = 0, dimmed = 0, cream = 0;
  for (int y = 0; y < 480; y += 3)
    for (int x = 0; x < 640; x += 3) {
      const std::uint32_t g = game_picture[static_cast<size_t>(y * 640 + x)];
      const std::uint32_t m = menu_picture[static_cast<size_t>(y * 640 + x)];
      if (x >= 120 && x < 520 && y >= 100 && y < 380) {
        cream += m == 0xF6EACCu;
        continue;
      }
      ++outside;
      const int gr = static_cast<int>(g >> 16 & 0xFF), mr = static_cast<int>(m >> 16 & 0xFF);
      dimmed += std::abs(mr - gr * 105 / 255) <= 3;
    }
  EXPECT_GT(dimmed, outside * 95 / 100);
  EXPECT_GT(cream, 20);  // the menu's words
}

// The select screen's picture after a few passes, with the save notice's
// gold pixels counted in the band along the bottom where it stands.
int notice_pixels(const char* shot) {
  Session r(play_input(10), true);
  int gold = 0;
  r.window->script = [&](ScriptedWindow& w) {
    if (w.passes < 3) return;
    std::vector<std::uint32_t> picture;
    w.inner().read_pixels(picture);
    for (int y = 400; y < 480; ++y)
      for (int x = 0; x < 640; ++x) gold += picture[static_cast<size_t>(y * 640 + x)] == 0xFFCC48u;
    if (shot) w.inner().save_png(shot);
    w.close();
  };
  EXPECT_EQ(r.run(), 0);
  return gold;
}

TEST(DesktopSession, TheSelectScreenSaysRecordsWereNotSavedUntilASetIsWritten) {
  TempDir dir;
  write_dev_stage();
  write_file("not-a-dir", "x");
  configure_file_places("", dir.file("not-a-dir"));
  RecordsState r{};
  ASSERT_FALSE(write_record_set(r, record_progress | record_tokens));
  // Over the real select screen, whose art must not be mistaken for it.
  configure_file_places(TAMARUKE_DATA, dir.path());
  EXPECT_GT(notice_pixels(std::getenv("TAMARUKE_NOTICE_SHOT")), 200);
  ASSERT_TRUE(write_record_set(r, record_progress | record_tokens));
  EXPECT_EQ(notice_pixels(nullptr), 0);
  configure_file_places("", "");
}

TEST(DesktopSession, WithoutAnyPictureItSaysWhichDirectoryItLookedIn) {
  TempDir dir;
  configure_file_places(dir.file("nowhere"), dir.path());
  Session r(play_input(10));
  r.window->pictures = 0;
  r.window->script = [](ScriptedWindow& w) {
    if (w.passes >= 2) w.close();
  };
  ASSERT_EQ(r.run(), 0);
  configure_file_places("", "");
  EXPECT_NE(r.window->message.find(dir.file("nowhere")), std::string::npos) << r.window->message;
  EXPECT_NE(r.window->message.find("--data-dir"), std::string::npos) << r.window->message;
}

}  // namespace
}  // namespace tamaruke
