/*
 * Runs the game's passes in a window and puts a pause menu around them. run() starts the game and
 * gives run_passes two hooks: the one before a pass takes the window's events and, while the menu
 * is up, draws a menu frame and skips the pass; the one after counts and records it. Events go
 * through handle() to menu_command() and activate(), which change the mode, page, selection and
 * settings and mark the menu for redrawing. GameSide stands between the passes and the window, so
 * time spent paused never shows in the game's clock. record() has to come before run(), because
 * the recorder then becomes the platform the passes run on.
 */
#include "app/desktop_session.h"

#include <algorithm>
#include <cstdio>

#include "core/assets.h"
#include "core/draw.h"
#include "flow/flow.h"
#include "platform/file_places.h"
#include "platform/pixel_glyphs.h"
#include "records/records.h"

namespace tamaruke {

namespace {

// The menu's colours, from the dusk and fox-fire of the game's own art.
constexpr Colour panel_colour = Platform::colour(20, 18, 48);
constexpr Colour border_colour = Platform::colour(232, 140, 56);
constexpr Colour text_colour = Platform::colour(246, 234, 204);
constexpr Colour chosen_colour = Platform::colour(255, 204, 72);
constexpr Colour quiet_colour = Platform::colour(150, 144, 172);
constexpr Colour black = Platform::colour(0, 0, 0);

// Text in the game's 5x7 pixel font, each font pixel a scale x scale block.
int text_width(const std::string& text, int scale) {
  // The last character's trailing font pixel is taken off, so centred text does not sit to the
  // left: "PAUSED" at scale 3 is 6 * advance * 3 - 3 pixels wide.
  return text.empty() ? 0 : static_cast<int>(text.size()) * pixel_glyphs::advance * scale - scale;
}

void draw_pixel_text(Platform& pf, int x, int y, const std::string& text, Colour colour, int scale) {
  for (char ch : text) {
    // A character the font lacks draws nothing but still moves x on, so the text keeps the width
    // text_width() gives it.
    if (const pixel_glyphs::Glyph* glyph = pixel_glyphs::find(ch))
      for (int r = 0; r < pixel_glyphs::height; ++r)
        for (int c = 0; c < pixel_glyphs::width;) {
          if (glyph->rows[r][c] != '#') {
            ++c;
            continue;
          }
          // Neighbouring set pixels go out as one rectangle: a row "##.##" gives two calls, at
          // columns 0 and 3, instead of four.
          int run = 1;
          while (c + run < pixel_glyphs::width && glyph->rows[r][c + run] == '#') ++run;
          pf.draw_rect(x + c * scale, y + r * scale, run * scale, scale, colour, 1);
          c += run;
        }
    x += pixel_glyphs::advance * scale;
  }
}

// The border lies inside the w x h box, two pixels thick. The blend is left opaque, which the text
// drawn after the frame relies on.
void draw_frame(Platform& pf, int x, int y, int w, int h) {
  pf.set_blend(blend_alpha, 225);
  pf.draw_rect(x, y, w, h, panel_colour, 1);
  pf.set_blend(blend_opaque, 0);
  pf.draw_rect(x, y, w, 2, border_colour, 1);
  pf.draw_rect(x, y + h - 2, w, 2, border_colour, 1);
  pf.draw_rect(x, y, 2, h, border_colour, 1);
  pf.draw_rect(x + w - 2, y, 2, h, border_colour, 1);
}

// Changes only a to z, whatever the locale; bytes of other characters pass through as they are.
std::string upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

}  // namespace

bool is_tune_sound(int sound) {
  const Sound s = static_cast<Sound>(sound);
  for (Sound t : looping_tunes)
    if (t == s) return true;
  return s == Sound::takenoko20;
}

// The window's clock less all the time held. Held at 5000 and released at 8000, it reads 5000
// throughout and again at the release, then 5100 when the window says 8100. The sums are unsigned,
// so a wrap of the millisecond counter does no harm.
int GameSide::now_ms() {
  const std::uint32_t raw = static_cast<std::uint32_t>(held_ ? static_cast<int>(held_at_) : in_.now_ms());
  return static_cast<int>(raw - offset_);
}

void GameSide::hold_clock() {
  // A second hold must not move held_at_, or the time since the first one would leak into the
  // game's clock.
  if (held_) return;
  held_ = true;
  held_at_ = static_cast<std::uint32_t>(in_.now_ms());
}

void GameSide::release_clock() {
  if (!held_) return;
  held_ = false;
  offset_ += static_cast<std::uint32_t>(in_.now_ms()) - held_at_;
}

DesktopSession::DesktopSession(GameState& g, DesktopPlatform& window, Settings& settings,
                               std::function<void(const Settings&)> changed)
    : g_(g), window_(window), settings_(settings), changed_(std::move(changed)), side_(window) {
  // The overlay draws on the window itself, beneath the recorder, so its calls never pass through
  // the recording. It captures this, which holds because side_ is a member and goes when the
  // session does.
  side_.set_overlay([this](Platform& pf) { draw_save_notice(pf); });
}

// A record that could not be written must not look kept: the select screen,
// where the records are shown, says so until a set is written again.
void DesktopSession::draw_save_notice(Platform& pf) const {
  const std::string& problem = record_save_problem();
  if (problem.empty() || g_.shell.scene != scene_select) return;
  // Looks for the last slash before the first ": ", so a slash in the reason is not taken for part
  // of the path: "/data/tm1.txt: disk full" becomes "TM1.TXT: DISK FULL". Without a ": " the whole
  // text is searched.
  const std::size_t slash = problem.rfind('/', problem.find(": "));
  std::string detail = upper(slash == std::string::npos ? problem : problem.substr(slash + 1));
  const int scale = 2, line = (pixel_glyphs::height + 3) * scale, width = 640 - 2 * 12;
  // The frame is 616 pixels wide with 8 spare on each side, which leaves 600 for text; a longer
  // detail gives up three characters for the dots.
  const std::size_t fits = static_cast<std::size_t>((width - 16) / (pixel_glyphs::advance * scale));
  if (detail.size() > fits) detail = detail.substr(0, fits - 3) + "...";
  const int h = 2 * line + 12, y = 480 - h - 8;
  draw_frame(pf, 12, y, width, h);
  draw_pixel_text(pf, 20, y + 8, "RECORDS COULD NOT BE SAVED:", chosen_colour, scale);
  draw_pixel_text(pf, 20, y + 8 + line, detail, text_colour, scale);
  pf.set_blend(blend_opaque, 0);
}

DesktopSession::~DesktopSession() = default;

// The recorder wraps side_, not the window, so it sees the clock with the pauses already taken
// out. The stream stays the caller's and must outlive the session's run.
void DesktopSession::record(std::uint64_t seed, ReplayStream* stream) {
  recorder_ = std::make_unique<ReplayRecorder>(side_, 0, seed);
  stream_ = stream;
}

void DesktopSession::flush_recording(bool now) {
  if (!stream_ || !stream_->is_open() || !recorder_) return;
  const auto t = std::chrono::steady_clock::now();
  // At most two writes a second unless now is set; the steady clock keeps this true when the
  // system time is changed.
  if (!now && t - flushed_ < std::chrono::milliseconds(500)) return;
  flushed_ = t;
  std::string error;
  if (!stream_->flush(recorder_->replay(), error)) {
    // The recording goes on in memory and is written whole at the end.
    std::fprintf(stderr, "tamaruke: %s; the recording is kept until the game ends\n", error.c_str());
    // With the pointer cleared, later calls return at once, so the message appears only once.
    stream_ = nullptr;
  }
}

// Stays null until run() has finished the recording, and so also when start-up failed.
const Replay* DesktopSession::replay() const { return recorder_ && finished_ ? &recorder_->replay() : nullptr; }

Platform& DesktopSession::game_pf() { return recorder_ ? static_cast<Platform&>(*recorder_) : side_; }

int DesktopSession::run() {
  if (startup(g_, game_pf()) == -1) return -1;
  for (int i = 0; i < sound_count; ++i)
    window_.set_sound_group(g_.shell.sound_handle[i], is_tune_sound(i) ? SoundGroup::music : SoundGroup::effects);
  levels_.music = settings_.music_volume;
  levels_.effects = settings_.effects_volume;
  window_.set_sound_levels(levels_);
  window_.set_key_bindings(settings_.keys);
  if (window_.pictures_loaded() == 0) tell_no_pictures();
  if (recorder_) recorder_->started(g_);
  flushed_ = std::chrono::steady_clock::now();

  PassLoop loop;
  // Called before each pass. Stop ends the loop; skip runs no pass and comes back here, which is
  // how the menu stays alive while the game stands still. The rest of a batch of events is still
  // handled after one of them asks to quit.
  loop.before = [this](int) {
    if (quit_) return PassStep::stop;
    for (const DesktopEvent& e : window_.take_events())
      if (!handle(e)) quit_ = true;
    if (quit_) return PassStep::stop;
    if (mode_ != Mode::running) {
      paused_frame();
      return PassStep::skip;
    }
    return PassStep::run;
  };
  loop.after = [this](int, bool go_on) {
    ++passes_;
    // The pass is closed before the flush, so what goes to disk includes it.
    if (recorder_) recorder_->end_pass(g_);
    flush_recording(false);
    return go_on;
  };
  run_passes(g_, game_pf(), loop);
  if (recorder_) recorder_->finish(g_);
  finished_ = true;
  return 0;
}

// Only tells the player; the session carries on afterwards, without pictures.
void DesktopSession::tell_no_pictures() {
  const std::string dir = data_directory().empty() ? std::string("the working directory") : data_directory();
  const std::string text = "No picture of the game could be loaded from " + dir +
                           ".\nIs that the game's data directory? Start the game with --data-dir DIR to name "
                           "another one.";
  std::fprintf(stderr, "tamaruke: %s\n", text.c_str());
  window_.show_message("Tamaruke: no game data", text);
}

// Mute, focus and redraw events are dealt with in every mode. After them the mode decides: a
// running game takes only pause and Esc, a leaving one drops the event, and the menu gets the
// rest.
bool DesktopSession::handle(const DesktopEvent& e) {
  switch (e.command) {
    case DesktopCommand::mute:
      levels_.muted = !levels_.muted;
      window_.set_sound_levels(levels_);
      dirty_ = true;
      return true;
    case DesktopCommand::focus_lost:
    case DesktopCommand::minimised:
      if (mode_ == Mode::running && settings_.pause_on_focus_loss) pause();
      // Needed even when nothing was paused just now: with the menu already open, going away is
      // what silences the tune.
      update_sound();
      return true;
    // Coming back does not resume the game; the menu stays until the player closes it.
    case DesktopCommand::focus_gained:
    case DesktopCommand::restored:
      update_sound();
      dirty_ = true;
      return true;
    case DesktopCommand::redraw:
      dirty_ = true;
      return true;
    default:
      break;
  }
  if (mode_ == Mode::running) {
    if (e.command == DesktopCommand::pause) pause();
    // At the select screen Esc still ends the game at once; in play it only
    // opens the menu, so a stray press never costs a stage.
    if (e.command == DesktopCommand::escape) {
      if (g_.shell.scene == scene_select) return false;
      pause();
    }
    return true;
  }
  // Dropping the event here lets the fade run to its end without the menu being worked underneath
  // it.
  if (mode_ == Mode::leaving) return true;
  if (e.command == DesktopCommand::key) {
    if (capturing_) bind_captured(e.key_name);
    return true;
  }
  return menu_command(e.command);
}

// Returns false only for the quit row, which ends the session.
bool DesktopSession::menu_command(DesktopCommand c) {
  dirty_ = true;
  if (capturing_) {
    // Esc gives up the new key; nothing else can end the wait.
    if (c == DesktopCommand::escape) {
      capturing_ = false;
      window_.capture_keys(false);
    }
    return true;
  }
  const std::vector<Row> rows = page_rows();
  switch (c) {
    case DesktopCommand::pause:
    case DesktopCommand::escape:
      resume();
      return true;
    case DesktopCommand::back:
      if (page_ == Page::options) {
        page_ = Page::main;
        selection_ = 0;
      } else {
        resume();
      }
      return true;
    case DesktopCommand::up:
      // The row count is added first so that the remainder is never negative: from row 0 of 4, (0
      // + 4 - 1) % 4 gives 3, the last row.
      selection_ = (selection_ + static_cast<int>(rows.size()) - 1) % static_cast<int>(rows.size());
      return true;
    case DesktopCommand::down:
      selection_ = (selection_ + 1) % static_cast<int>(rows.size());
      return true;
    case DesktopCommand::left:
    case DesktopCommand::right:
    case DesktopCommand::accept: {
      const Row r = rows[static_cast<size_t>(std::clamp(selection_, 0, static_cast<int>(rows.size()) - 1))];
      const int step = c == DesktopCommand::left ? -1 : c == DesktopCommand::right ? 1 : 0;
      // Left and right only change values; they never open or leave a page.
      if (step != 0 && (r == Row::resume || r == Row::leave || r == Row::options || r == Row::quit ||
                        r == Row::back || r == Row::reset_keys || (r >= Row::key_left && r <= Row::key_fire)))
        return true;
      // Only accept gets this far with the quit row, as left and right have returned above.
      if (r == Row::quit) return false;
      activate(r, step);
      return true;
    }
    default:
      return true;
  }
}

void DesktopSession::pause() {
  // Without this check a second pause would hold the menu as the picture of the game.
  if (mode_ != Mode::running) return;
  // Must come before the menu is drawn: each menu and fade frame starts from this held picture.
  window_.hold_picture();
  window_.set_menu_open(true);
  side_.hold_clock();
  mode_ = Mode::menu;
  page_ = Page::main;
  selection_ = 0;
  dirty_ = true;
  update_sound();
}

// Ends both the menu and the leaving fade. The clock is released here, so the next pass sees no
// time gone by.
void DesktopSession::resume() {
  mode_ = Mode::running;
  capturing_ = false;
  window_.capture_keys(false);
  window_.set_menu_open(false);
  side_.release_clock();
  // The back buffer holds the menu; the game's next pass clears it anyway,
  // but a pass that draws nothing (the world turning) shows the game, not it.
  window_.draw_held_picture();
  update_sound();
}

void DesktopSession::update_sound() {
  // Paused, the effects wait where they were; the tune plays on, so a change
  // of its volume is heard at once, unless the player is away from the window.
  const bool paused = mode_ != Mode::running;
  const bool away = !window_.focused() || window_.minimised();
  // Running, nothing is paused, even out of focus with the focus pause turned off. In the menu the
  // effects stop; in the menu and away, the tune stops too.
  window_.pause_sounds(paused, paused && away);
}

void DesktopSession::paused_frame() {
  if (mode_ == Mode::leaving) {
    leave_frame();
    return;
  }
  // Nothing is drawn while minimised, and dirty_ keeps its value, so a pending redraw happens once
  // the window is back.
  if (window_.minimised()) {
    window_.wait_events(250);
    return;
  }
  if (dirty_) {
    draw_menu();
    window_.show();
    dirty_ = false;
  }
  // The wait keeps the loop from spinning while the menu stands unchanged.
  window_.wait_events(100);
}

void DesktopSession::leave_frame() {
  // The cover darkens as fast as a fall's does, over the still picture.
  const std::uint32_t elapsed = static_cast<std::uint32_t>(window_.now_ms()) - leave_started_ms_;
  const int frames = static_cast<int>(elapsed * 60u / 1000u);
  // Goes by elapsed time, so a slow display fades no slower. The added 1 gives the first frame a
  // step already: after 100 ms, 6 frames have gone and the cover is at 7 steps, up to the cap.
  const int alpha = std::min(fall_fade_step * fall_exit_frames, fall_fade_step * (frames + 1));
  window_.clear_screen();
  window_.draw_held_picture();
  draw_fade_cover(window_, g_, alpha);
  window_.set_blend(blend_opaque, 0);
  window_.show();
  if (alpha >= fall_fade_step * fall_exit_frames) {
    // The stage is left only under the full cover. This runs between passes, so the recorder's
    // note falls between the same two passes as the leaving itself.
    leave_stage(g_);
    if (recorder_) recorder_->note_leave();
    resume();
    return;
  }
  window_.wait_events(1000 / 60);
}

// selection_ is an index into this list, not a Row value: with no stage to leave, OPTIONS is at 1
// instead of 2.
std::vector<DesktopSession::Row> DesktopSession::page_rows() const {
  if (page_ == Page::main) {
    std::vector<Row> rows = {Row::resume};
    if (can_leave_stage(g_)) rows.push_back(Row::leave);
    rows.push_back(Row::options);
    rows.push_back(Row::quit);
    return rows;
  }
  return {Row::music,    Row::effects,  Row::mute,     Row::focus_pause, Row::fullscreen, Row::scaling,
          Row::key_left, Row::key_right, Row::key_up,  Row::key_down,    Row::key_jump,   Row::key_fire,
          Row::reset_keys, Row::back};
}

namespace {

// The key rows of Row must stand in the order of all_actions: key_up is two past key_left, so it
// takes all_actions[2].
Action action_of_row(int offset) { return all_actions[offset]; }

}  // namespace

std::string DesktopSession::label(Row r) const {
  switch (r) {
    case Row::resume: return "RESUME";
    case Row::leave: return "BACK TO STAGE SELECT";
    case Row::options: return "OPTIONS";
    case Row::quit: return "QUIT";
    case Row::music: return "MUSIC VOLUME";
    case Row::effects: return "EFFECTS VOLUME";
    case Row::mute: return "MUTE - M";
    case Row::focus_pause: return "PAUSE WHEN AWAY";
    case Row::fullscreen: return "FULLSCREEN - F11";
    case Row::scaling: return "SCALING - F10";
    case Row::reset_keys: return "DEFAULT KEYS";
    case Row::back: return "BACK";
    default: return upper(action_name(action_of_row(static_cast<int>(r) - static_cast<int>(Row::key_left))));
  }
}

// An empty text means the row has no value, and rows() then leaves out the colon: "BACK", but
// "MUTE: OFF" style for the others.
std::string DesktopSession::value(Row r) const {
  auto on_off = [](bool b) { return std::string(b ? "ON" : "OFF"); };
  switch (r) {
    case Row::music: return "< " + std::to_string(levels_.music) + " >";
    case Row::effects: return "< " + std::to_string(levels_.effects) + " >";
    case Row::mute: return on_off(levels_.muted);
    case Row::focus_pause: return on_off(settings_.pause_on_focus_loss);
    case Row::fullscreen: return on_off(window_.window_settings().fullscreen);
    case Row::scaling: return window_.window_settings().scale >= 1 ? "WHOLE MULTIPLES" : "FIT";
    default:
      if (r >= Row::key_left && r <= Row::key_fire) {
        const Action a = action_of_row(static_cast<int>(r) - static_cast<int>(Row::key_left));
        if (capturing_ && a == capture_action_) return "PRESS A KEY";
        return upper(format_key_list(settings_.keys.of(a)));
      }
      return {};
  }
}

std::vector<std::string> DesktopSession::rows() const {
  std::vector<std::string> out;
  for (Row r : page_rows()) {
    const std::string v = value(r);
    out.push_back(v.empty() ? label(r) : label(r) + ": " + v);
  }
  return out;
}

void DesktopSession::activate(Row r, int step) {
  auto level = [step](int& l) {
    // Accept climbs by one and starts again at 0 after the maximum, so one key reaches every
    // level; left and right stop at the ends.
    l = step == 0 ? (l >= max_sound_level ? 0 : l + 1) : std::clamp(l + step, 0, max_sound_level);
  };
  switch (r) {
    case Row::resume:
      resume();
      break;
    case Row::leave:
      if (!can_leave_stage(g_)) break;
      mode_ = Mode::leaving;
      // Read from the window, since the game side's clock is held in the menu and the fade would
      // never advance.
      leave_started_ms_ = static_cast<std::uint32_t>(window_.now_ms());
      break;
    case Row::options:
      page_ = Page::options;
      selection_ = 0;
      break;
    case Row::back:
      page_ = Page::main;
      selection_ = 0;
      break;
    case Row::music:
    case Row::effects:
      level(r == Row::music ? levels_.music : levels_.effects);
      settings_.music_volume = levels_.music;
      settings_.effects_volume = levels_.effects;
      window_.set_sound_levels(levels_);
      settings_changed();
      break;
    case Row::mute:
      // Mute lives in levels_ alone and is not put into the settings, so it is not passed on to be
      // saved.
      levels_.muted = !levels_.muted;
      window_.set_sound_levels(levels_);
      break;
    case Row::focus_pause:
      settings_.pause_on_focus_loss = !settings_.pause_on_focus_loss;
      settings_changed();
      break;
    case Row::fullscreen:
      // The window holds this setting and the scaling itself, and value() reads them back from
      // there, so settings_changed() is not called.
      window_.toggle_fullscreen();
      break;
    case Row::scaling:
      window_.toggle_scaling();
      break;
    case Row::reset_keys:
      settings_.keys = KeyBindings::defaults();
      window_.set_key_bindings(settings_.keys);
      settings_changed();
      break;
    default:
      if (r >= Row::key_left && r <= Row::key_fire) {
        capture_action_ = action_of_row(static_cast<int>(r) - static_cast<int>(Row::key_left));
        capturing_ = true;
        window_.capture_keys(true);
      }
      break;
  }
  dirty_ = true;
}

void DesktopSession::bind_captured(const std::string& name) {
  capturing_ = false;
  window_.capture_keys(false);
  // No name means no new key: the old binding stays.
  if (name.empty()) return;
  // One key, one action: the key leaves whatever it did before.
  for (Action a : all_actions) {
    std::vector<std::string>& keys = settings_.keys.of(a);
    keys.erase(std::remove(keys.begin(), keys.end(), name), keys.end());
  }
  // Replaces the action's whole list. If X was a fire key and is now captured for jump, fire loses
  // X, perhaps its last key, and jump has X alone.
  settings_.keys.of(capture_action_) = {name};
  window_.set_key_bindings(settings_.keys);
  settings_changed();
  dirty_ = true;
}

void DesktopSession::settings_changed() {
  // The callback may be left out at construction, and calling an empty std::function throws.
  if (changed_) changed_(settings_);
}

void DesktopSession::draw_menu() {
  Platform& pf = window_;
  pf.clear_screen();
  // The held picture is laid down anew each time; otherwise the dimming below would darken the
  // previous menu further at every redraw.
  window_.draw_held_picture();
  pf.set_blend(blend_alpha, 150);
  pf.draw_rect(0, 0, 640, 480, black, 1);
  pf.set_blend(blend_opaque, 0);

  const std::vector<Row> rows = page_rows();
  const bool options = page_ == Page::options;
  const int line = options ? 22 : 34;
  const int x0 = options ? 24 : 120, w = options ? 592 : 400;
  const int title_h = 44, footer_h = options ? 50 : 38;
  // The height follows the rows: 14 options give 44 + 22 * 14 + 50 = 402 and a top at 39, a main
  // page of four gives 218 and 131. A new options row takes 22 more of the 480.
  const int h = title_h + line * static_cast<int>(rows.size()) + footer_h;
  const int y0 = (480 - h) / 2;
  draw_frame(pf, x0, y0, w, h);
  const std::string title = options ? "OPTIONS" : "PAUSED";
  draw_pixel_text(pf, x0 + (w - text_width(title, 3)) / 2, y0 + 12, title, border_colour, 3);

  const int label_x = x0 + 34, value_x = x0 + (options ? 260 : 250);
  for (size_t i = 0; i < rows.size(); ++i) {
    // Text at scale 2 is 14 pixels high, so this centres it in its line: 4 pixels down in 22, 10
    // in 34.
    const int y = y0 + title_h + line * static_cast<int>(i) + (line - 14) / 2;
    const bool chosen = static_cast<int>(i) == selection_;
    const Colour c = chosen ? chosen_colour : text_colour;
    if (chosen) draw_pixel_text(pf, x0 + 12, y, ">", border_colour, 2);
    draw_pixel_text(pf, label_x, y, label(rows[i]), c, 2);
    std::string v = value(rows[i]);
    // Counts the whole characters that fit before the frame's right edge; a long list of keys is
    // cut there instead of running over the border.
    const int room = (x0 + w - 12 - value_x) / (pixel_glyphs::advance * 2);
    if (static_cast<int>(v.size()) > room) v = v.substr(0, static_cast<size_t>(room));
    draw_pixel_text(pf, value_x, y, v, chosen ? chosen_colour : quiet_colour, 2);
  }
  const int fy = y0 + h - footer_h + 8;
  if (options) {
    draw_pixel_text(pf, label_x, fy,
                    capturing_ ? "ESC: KEEP THE OLD KEY" : "ENTER: CHANGE  < >: VOLUME  ESC: RESUME", quiet_colour, 2);
    draw_pixel_text(pf, label_x, fy + 20, "PAD: A JUMP  B OR X FIRE  START PAUSE", quiet_colour, 2);
  } else {
    draw_pixel_text(pf, label_x, fy, "P OR ESC: RESUME", quiet_colour, 2);
  }
  pf.set_blend(blend_opaque, 0);
}

}  // namespace tamaruke
