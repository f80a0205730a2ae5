// The SDL window's side of the desktop comforts, on SDL's dummy drivers:
// where the picture lands after F10 and F11, what the window tells the menu
// (keys, controller, focus), key capture and bindings on any layout, the
// cursor, the renderer chosen without a GPU, the icon, and sound levels as
// the mixer applies them and as they come out of it.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/sdl_audio.h"
#include "platform/sdl_input.h"
#include "platform/sdl_platform.h"
#include "test_support.h"

namespace tamaruke {
namespace {

using test::read_file;
using test::TempDir;
using test::write_file;

// Holds the two driver hints for the length of one test. SDL reads them when a subsystem starts,
// so an object of this type has to exist before platform_init() or SoundBank::open(). The tests
// declare it ahead of the window or sound bank, so it is also destroyed after them.
class DummyDrivers {
 public:
  explicit DummyDrivers(const char* audio = "dummy") {
    // Override priority beats an SDL_VIDEODRIVER or SDL_AUDIODRIVER set in the environment; a hint
    // of normal priority would lose to it and the test could open a real window.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, audio, SDL_HINT_OVERRIDE);
  }
  ~DummyDrivers() {
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  }
};

// Queues a whole tap, down and up, and handles nothing itself: the window sees it at the next
// pump_messages(). By the time a test calls read_input() the key is already up again, so these
// tests rely on a short tap being remembered until it is read. Without a given sym, the label
// comes from SDL's current layout.
void press(SDL_Scancode key, SDL_Keycode sym = SDLK_UNKNOWN, Uint16 mod = KMOD_NONE) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.scancode = key;
  e.key.keysym.sym = sym == SDLK_UNKNOWN ? SDL_GetKeyFromScancode(key) : sym;
  e.key.keysym.mod = mod;
  SDL_PushEvent(&e);
  e.type = SDL_KEYUP;
  SDL_PushEvent(&e);
}

void window_event(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  SDL_PushEvent(&e);
}

void pad_button(Uint8 button) {
  SDL_Event e{};
  e.type = SDL_CONTROLLERBUTTONDOWN;
  e.cbutton.button = button;
  SDL_PushEvent(&e);
}

// Pumps first, so whatever the test has just queued is included, then takes the events. Redraw
// requests are dropped because they may accompany a window event and would upset the exact lists
// the tests compare with.
std::vector<DesktopCommand> commands(DesktopPlatform& p) {
  p.pump_messages();
  std::vector<DesktopCommand> out;
  for (const DesktopEvent& e : p.take_events())
    if (e.command != DesktopCommand::redraw) out.push_back(e.command);
  return out;
}

bool same(SDL_Rect a, SDL_Rect b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
// Text for failure messages; {33, 0, 933, 700} reads "33,0 933x700".
std::string show(SDL_Rect r) {
  return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.w) + "x" + std::to_string(r.h);
}

TEST(DesktopWindow, F10ChangesWhereThePictureLandsAtOnceInAWindowAndInFullscreen) {
  DummyDrivers drivers;
  std::vector<WindowSettings> reported;
  // The callback writes to the vector above by reference, so the vector is declared first and
  // outlives the platform.
  auto p = make_sdl_platform(WindowSettings{false, 0, 1000, 700},
                             [&](const WindowSettings& s) { reported.push_back(s); });
  ASSERT_EQ(p->platform_init(), 0) << SDL_GetError();
  // Fit: as large as the window allows, 4:3 kept.
  EXPECT_TRUE(same(shown_area(*p), {33, 0, 933, 700})) << show(shown_area(*p));
  // Whole multiples: once, centred; no resize needed.
  press(SDL_SCANCODE_F10);
  p->pump_messages();
  // Twice the size would need 1280 x 960, so 1x it is: (1000 - 640) / 2 = 180 and (700 - 480) / 2
  // = 110. The check comes before any present(), since the change must not wait for the next drawn
  // frame.
  EXPECT_TRUE(same(shown_area(*p), {180, 110, 640, 480})) << show(shown_area(*p));
  ASSERT_FALSE(reported.empty());
  EXPECT_EQ(reported.back().scale, 1);
  // A pass drawn and shown keeps it so.
  p->clear_screen();
  p->present();
  EXPECT_TRUE(same(shown_area(*p), {180, 110, 640, 480})) << show(shown_area(*p));

  // Fullscreen on the dummy desktop, 1024 x 768: whole multiples give 1x.
  press(SDL_SCANCODE_F11);
  p->pump_messages();
  p->present();
  // The whole-multiple choice made in the window carries over to fullscreen: (1024 - 640) / 2 =
  // 192 and (768 - 480) / 2 = 144.
  EXPECT_TRUE(same(shown_area(*p), {192, 144, 640, 480})) << show(shown_area(*p));
  press(SDL_SCANCODE_F10);
  p->pump_messages();
  // This second F10 goes back to fit. The desktop is itself 4:3 (1024 / 640 = 768 / 480 = 1.6), so
  // the picture fills it with no bars.
  EXPECT_TRUE(same(shown_area(*p), {0, 0, 1024, 768})) << show(shown_area(*p));
  p->present();
  EXPECT_TRUE(same(shown_area(*p), {0, 0, 1024, 768})) << show(shown_area(*p));
  p->platform_shutdown();
}

TEST(DesktopWindow, KeysControllerAndWindowEventsBecomeMenuCommands) {
  DummyDrivers drivers;
  auto p = make_sdl_platform(WindowSettings{false, 0, 800, 600}, [](const WindowSettings&) {});
  ASSERT_EQ(p->platform_init(), 0) << SDL_GetError();
  using C = DesktopCommand;
  // One input and the exact list of commands it must produce. An empty list means the input says
  // nothing to the menu, as with the fire key, while the jump key doubles as accept.
  struct Case {
    const char* name;
    std::function<void()> send;
    std::vector<C> want;
  } cases[] = {
      {"P", [] { press(SDL_SCANCODE_P); }, {C::pause}},
      {"Pause", [] { press(SDL_SCANCODE_PAUSE); }, {C::pause}},
      {"Esc", [] { press(SDL_SCANCODE_ESCAPE); }, {C::escape}},
      {"M", [] { press(SDL_SCANCODE_M); }, {C::mute}},
      {"cursor up", [] { press(SDL_SCANCODE_UP); }, {C::up}},
      {"keypad 2", [] { press(SDL_SCANCODE_KP_2); }, {C::down}},
      {"Enter", [] { press(SDL_SCANCODE_RETURN); }, {C::accept}},
      {"jump key", [] { press(SDL_SCANCODE_Z); }, {C::accept}},
      {"fire key", [] { press(SDL_SCANCODE_X); }, {}},
      {"Backspace", [] { press(SDL_SCANCODE_BACKSPACE); }, {C::back}},
      {"pad Start", [] { pad_button(SDL_CONTROLLER_BUTTON_START); }, {C::pause}},
      {"pad A", [] { pad_button(SDL_CONTROLLER_BUTTON_A); }, {C::accept}},
      {"pad B", [] { pad_button(SDL_CONTROLLER_BUTTON_B); }, {C::back}},
      {"pad d-pad", [] { pad_button(SDL_CONTROLLER_BUTTON_DPAD_LEFT); }, {C::left}},
      {"focus lost", [] { window_event(SDL_WINDOWEVENT_FOCUS_LOST); }, {C::focus_lost}},
      {"focus gained", [] { window_event(SDL_WINDOWEVENT_FOCUS_GAINED); }, {C::focus_gained}},
      {"minimised", [] { window_event(SDL_WINDOWEVENT_MINIMIZED); }, {C::minimised}},
      {"restored", [] { window_event(SDL_WINDOWEVENT_RESTORED); }, {C::restored}},
  };
  for (const Case& c : cases) {
    c.send();
    EXPECT_EQ(commands(*p), c.want) << c.name;
    p->read_input();  // taps of the game keys do not pile up
  }
  // Focus and minimising are tracked apart from each other. Both events of a pair are pumped
  // together, so the checks see the state after the last one.
  window_event(SDL_WINDOWEVENT_FOCUS_LOST);
  window_event(SDL_WINDOWEVENT_MINIMIZED);
  p->pump_messages();
  EXPECT_FALSE(p->focused());
  EXPECT_TRUE(p->minimised());
  window_event(SDL_WINDOWEVENT_RESTORED);
  window_event(SDL_WINDOWEVENT_FOCUS_GAINED);
  p->pump_messages();
  EXPECT_TRUE(p->focused());
  EXPECT_FALSE(p->minimised());
  // The menu's keys never reach the game.
  press(SDL_SCANCODE_P);
  press(SDL_SCANCODE_M);
  press(SDL_SCANCODE_ESCAPE);
  p->pump_messages();
  EXPECT_EQ(p->read_input(), 0);
  // Nor do the keys that work the menu while it is open: a jump key that
  // took a menu choice does not jump once the game goes on.
  p->take_events();
  // With the menu open, Z and Right arrive as commands only. The read after closing must give 0,
  // which shows that the taps were not stored up for the game; the next Z, pressed with the menu
  // closed, counts as a jump again.
  p->set_menu_open(true);
  press(SDL_SCANCODE_Z);
  press(SDL_SCANCODE_RIGHT);
  EXPECT_EQ(commands(*p), (std::vector<DesktopCommand>{DesktopCommand::accept, DesktopCommand::right}));
  p->set_menu_open(false);
  EXPECT_EQ(p->read_input(), 0);
  press(SDL_SCANCODE_Z);
  p->pump_messages();
  // The mask compares the low byte alone. A key can set higher bits beside its button, as the
  // 0x800 in the AZERTY table further down shows.
  EXPECT_EQ(p->read_input() & 0xFF, input_button1);
  p->platform_shutdown();
}

TEST(DesktopWindow, CapturedKeysArriveByNameAndReachNoOneElse) {
  DummyDrivers drivers;
  auto p = make_sdl_platform(WindowSettings{false, 0, 800, 600}, [](const WindowSettings&) {});
  ASSERT_EQ(p->platform_init(), 0) << SDL_GetError();
  // While capture is on, a press comes out as a key event carrying its name and sets no game bit.
  // Escape still arrives as its own command, so a capture can be called off, and P gives no name
  // at all.
  p->capture_keys(true);
  press(SDL_SCANCODE_SPACE);
  press(SDL_SCANCODE_KP_5);
  press(SDL_SCANCODE_COMMA);
  press(SDL_SCANCODE_P);  // kept by the window: not offered
  press(SDL_SCANCODE_ESCAPE);
  p->pump_messages();
  std::vector<std::string> names;
  std::vector<DesktopCommand> cmds;
  for (const DesktopEvent& e : p->take_events()) {
    // Every command is collected here, not just the key events, so that the check below can show
    // Escape coming last, in the order pressed.
    cmds.push_back(e.command);
    if (e.command == DesktopCommand::key) names.push_back(e.key_name);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"Space", "Keypad 5", "Comma"}));
  EXPECT_EQ(cmds.back(), DesktopCommand::escape);
  EXPECT_EQ(p->read_input(), 0);
  p->capture_keys(false);

  // A new binding takes effect for the next press.
  KeyBindings b = KeyBindings::defaults();
  b.of(Action::jump) = {"Space"};
  // Z is a default jump key and here becomes the second key of fire. The first key of fire gives
  // button 2 and the second button 4, so Left Ctrl and Z are told apart below.
  b.of(Action::fire) = {"Left Ctrl", "Z"};
  p->set_key_bindings(b);
  press(SDL_SCANCODE_SPACE);
  p->pump_messages();
  EXPECT_EQ(p->read_input() & 0xFF, input_button1);
  press(SDL_SCANCODE_Z);
  p->pump_messages();
  EXPECT_EQ(p->read_input() & 0xFF, input_button4);
  press(SDL_SCANCODE_LCTRL);
  p->pump_messages();
  EXPECT_EQ(p->read_input() & 0xFF, input_button2);
  press(SDL_SCANCODE_C);
  p->pump_messages();
  // C gave button 3 as a default jump key. Replacing the list of jump drops it, so it now does
  // nothing.
  EXPECT_EQ(p->read_input() & 0xFF, 0);
  p->platform_shutdown();
}

// Key labels of a French AZERTY and a German QWERTZ keyboard, by place.
SDL_Keycode azerty(SDL_Scancode sc) {
  // Takes a key's place and returns its label. Places not listed keep their US label, which is
  // what the X, keypad and cursor rows rely on.
  switch (sc) {
    case SDL_SCANCODE_Q: return 'a';
    case SDL_SCANCODE_A: return 'q';
    case SDL_SCANCODE_W: return 'z';
    case SDL_SCANCODE_Z: return 'w';
    case SDL_SCANCODE_SEMICOLON: return 'm';
    case SDL_SCANCODE_M: return ',';
    default: return us_layout(sc);
  }
}
SDL_Keycode qwertz(SDL_Scancode sc) {
  if (sc == SDL_SCANCODE_Y) return 'z';
  if (sc == SDL_SCANCODE_Z) return 'y';
  return us_layout(sc);
}

// Each row gives bits() a place and the label that layout prints there. The key at the US place of
// W is labelled Z on AZERTY and jumps by its label; the key at the place of Z is labelled W there
// and still jumps by its place. The comparison is exact, higher bits included.
TEST(KeyBindings, TheDefaultsPlayByLabelAndByPlaceOnEveryLayout) {
  const KeyMap keys;
  struct Case {
    const char* what;
    KeyLayout layout;
    SDL_Scancode key;
    int bits;
  } cases[] = {
      {"US Z", us_layout, SDL_SCANCODE_Z, input_button1},
      {"US C", us_layout, SDL_SCANCODE_C, input_button3},
      {"US X", us_layout, SDL_SCANCODE_X, input_button2},
      {"US A", us_layout, SDL_SCANCODE_A, input_button4},
      {"AZERTY key labelled Z", azerty, SDL_SCANCODE_W, input_button1 | 0x800},
      {"AZERTY key where Z sits on US", azerty, SDL_SCANCODE_Z, input_button1},
      {"AZERTY key labelled A", azerty, SDL_SCANCODE_Q, input_button4 | 0x400},
      {"AZERTY key where A sits on US", azerty, SDL_SCANCODE_A, input_button4},
      {"AZERTY X", azerty, SDL_SCANCODE_X, input_button2},
      {"QWERTZ key labelled Z", qwertz, SDL_SCANCODE_Y, input_button1},
      {"QWERTZ key where Z sits on US", qwertz, SDL_SCANCODE_Z, input_button1},
      {"keypad 6", azerty, SDL_SCANCODE_KP_6, input_right},
      {"cursor down", qwertz, SDL_SCANCODE_DOWN, input_down},
      {"unbound", us_layout, SDL_SCANCODE_B, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(keys.bits(c.key, c.layout(c.key)), c.bits) << c.what;
}

TEST(KeyBindings, AKeyBoundByItsLabelDoesWhatItsLabelSays) {
  // On AZERTY the key labelled W sits where Z does on US. Bound as W to fire,
  // it fires; the default jump still comes from the key labelled Z.
  KeyBindings b = KeyBindings::defaults();
  b.of(Action::fire) = {"W"};
  const KeyMap keys(b);
  // This key matches twice: its label W is bound to fire and its place is that of Z, a jump key.
  // The label wins, and the exact comparison shows that no jump button is mixed in.
  EXPECT_EQ(keys.bits(SDL_SCANCODE_Z, azerty(SDL_SCANCODE_Z)), input_button2);
  EXPECT_EQ(keys.bits(SDL_SCANCODE_W, azerty(SDL_SCANCODE_W)) & 0xFF, input_button1);
  // The keys of an action take the game's two buttons in turn.
  b.of(Action::jump) = {"Space", "J", "K"};
  // A third key wraps round to the first button: Space gives button 1, J button 3 and K button 1
  // again.
  const KeyMap three(b);
  EXPECT_EQ(three.bits(SDL_SCANCODE_SPACE, ' ') & 0xFF, input_button1);
  EXPECT_EQ(three.bits(SDL_SCANCODE_J, 'j'), input_button3);
  EXPECT_EQ(three.bits(SDL_SCANCODE_K, 'k'), input_button1);
  // Laid out like SDL's keyboard state, one byte per scancode and nonzero while held. mask() joins
  // the bits of all held keys, here J and cursor right.
  std::vector<Uint8> held(SDL_NUM_SCANCODES, 0);
  held[SDL_SCANCODE_J] = held[SDL_SCANCODE_RIGHT] = 1;
  EXPECT_EQ(three.mask(held.data(), SDL_NUM_SCANCODES, us_layout), input_button3 | input_right);
}

TEST(KeyBindings, NamesAreCanonicalAndTheWindowKeysAreKeptBack) {
  struct Case {
    const char* given;
    const char* canonical;  // "" for rejected
  } cases[] = {
      {"z", "Z"},           {"Z", "Z"},           {" keypad 4 ", "Keypad 4"}, {"left shift", "Left Shift"},
      {"Space", "Space"},   {";", ";"},           {"comma", "Comma"},         {"Return", "Return"},
      {"F3", "F3"},         {"Escape", ""},       {"p", ""},                  {"M", ""},
      {"F10", ""},          {"F11", ""},          {"Pause", ""},              {"Warp Drive", ""},
      {"", ""},             {",", ""},            {"#", ""},
  };
  // Case and surrounding spaces do not matter, and the result has one fixed spelling: " keypad 4 "
  // becomes "Keypad 4". Keys the window keeps for itself, such as P, M, Escape and F10, are
  // rejected like unknown names.
  for (const Case& c : cases) EXPECT_EQ(canonical_key_name(c.given), c.canonical) << "'" << c.given << "'";
  EXPECT_EQ(key_name_of(SDL_SCANCODE_W, 'z'), "Z");
  // The label decides the name: the key at the place of M prints a comma on AZERTY, so it is
  // offered as "Comma" although M itself is kept back.
  EXPECT_EQ(key_name_of(SDL_SCANCODE_M, ','), "Comma");
  EXPECT_EQ(key_name_of(SDL_SCANCODE_LSHIFT, SDLK_LSHIFT), "Left Shift");
  EXPECT_EQ(key_name_of(SDL_SCANCODE_P, 'p'), "");
}

TEST(DesktopWindow, TheCursorShowsOnlyInAWindowWhileTheMouseIsInUse) {
  struct Case {
    bool fullscreen;
    Uint64 now, moved;
    bool shown;
  } cases[] = {
      {false, 10000, 9000, true},  {false, 10000, 8001, true},  {false, 10000, 8000, false},
      {false, 10000, 0, false},    {true, 10000, 9999, false},
  };
  // The cursor stays for less than 2000 ms after the last movement: 10000 - 8001 = 1999 still
  // shows it, 10000 - 8000 = 2000 hides it. In fullscreen even a movement 1 ms ago does not bring
  // it up.
  for (const Case& c : cases)
    EXPECT_EQ(cursor_wanted(c.fullscreen, c.now, c.moved), c.shown) << c.fullscreen << " " << c.now - c.moved;

  DummyDrivers drivers;
  auto p = make_sdl_platform(WindowSettings{false, 0, 800, 600}, [](const WindowSettings&) {});
  ASSERT_EQ(p->platform_init(), 0) << SDL_GetError();
  p->show_mouse_cursor(1);
  // SDL_QUERY reads the cursor state without changing it.
  EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
  press(SDL_SCANCODE_F11);
  p->pump_messages();
  EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
  press(SDL_SCANCODE_F11);
  // Back in the window, a movement is queued as well, so the mouse counts as just used when the
  // cursor is checked.
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  SDL_PushEvent(&motion);
  p->pump_messages();
  EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
  p->platform_shutdown();
}

TEST(DesktopWindow, WithoutARenderNodeTheSoftwareRendererIsUsedUnlessTheUserNamedOne) {
  struct Case {
    const char* env;
    bool node, software;
  } cases[] = {
      {nullptr, false, true}, {"", false, true}, {nullptr, true, false},
      {"opengl", false, false}, {"software", true, false},
  };
  // A renderer named by the user settles it: "opengl" without a render node is left alone.
  // "software" gives false too, because the result only tells whether the program has to choose
  // software on its own.
  for (const Case& c : cases)
    EXPECT_EQ(use_software_renderer(c.env, c.node), c.software) << (c.env ? c.env : "unset") << " " << c.node;
  TempDir dir;
  write_file(dir.file("card0"), "");
  // The entry's name decides: card0 is not a render node, renderD128 is. A directory that does not
  // exist counts as having none.
  EXPECT_FALSE(render_node_present(dir.path()));
  write_file(dir.file("renderD128"), "");
  EXPECT_TRUE(render_node_present(dir.path()));
  EXPECT_FALSE(render_node_present(dir.file("none")));
}

TEST(DesktopWindow, TheWindowIconIsTheDesktopMenusIcon) {
  std::size_t size = 0;
  const unsigned char* png = window_icon_png(size);
  // An assertion rather than an expectation, so the test stops here if there is no usable picture
  // to compare and decode.
  ASSERT_GT(size, 100u);
  const std::string menu_icon = read_file(std::string(TAMARUKE_BUILD_DIR) + "/icons/64x64/apps/" TAMARUKE_APP_ID ".png");
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(png), size), menu_icon);
  // The last argument makes SDL_image close the stream, also on failure. The stream reads straight
  // from the embedded bytes, and only the surface is left to free.
  SDL_Surface* s = IMG_Load_RW(SDL_RWFromConstMem(png, static_cast<int>(size)), 1);
  ASSERT_NE(s, nullptr) << IMG_GetError();
  EXPECT_EQ(s->w, 64);
  EXPECT_EQ(s->h, 64);
  SDL_FreeSurface(s);
}

// A 16-bit mono tone, `seconds` long.
void write_tone(const std::string& file, double seconds, int amplitude = 12000) {
  // At this rate a 441 Hz tone repeats every 100 samples exactly. Half a second makes 22050
  // samples.
  const int rate = 44100;
  std::vector<std::int16_t> samples(static_cast<size_t>(rate * seconds));
  for (size_t i = 0; i < samples.size(); ++i)
    samples[i] = static_cast<std::int16_t>(amplitude * std::sin(static_cast<double>(i) * 2 * 3.14159265 * 441 / rate));
  test::write_wav(file, samples, rate);
}

TEST(SoundLevels, EachStepIsThreeDecibelsAndZeroIsSilence) {
  EXPECT_EQ(level_gain(10), 1.0);
  EXPECT_EQ(level_gain(0), 0.0);
  // Level 7, for example, must come out at -3 * (10 - 7) = -9 dB. The loop starts at 1 because
  // level 0 has a gain of 0, which has no logarithm.
  for (int l = 1; l <= 10; ++l) EXPECT_NEAR(20 * std::log10(level_gain(l)), -3.0 * (10 - l), 1e-9) << l;
  EXPECT_EQ(group_channel_volume({10, 10, false}, SoundGroup::music), MIX_MAX_VOLUME);
  // Level 5 is 15 dB down, a gain of about 0.178; times 128 that is 22.8, rounded to 23. Level 1
  // is 27 dB down, 5.7 rounded to 6. Cutting off the fraction would give 22 and 5.
  EXPECT_EQ(group_channel_volume({5, 10, false}, SoundGroup::music), 23);
  EXPECT_EQ(group_channel_volume({5, 10, false}, SoundGroup::effects), MIX_MAX_VOLUME);
  EXPECT_EQ(group_channel_volume({10, 1, false}, SoundGroup::effects), 6);
  EXPECT_EQ(group_channel_volume({10, 0, false}, SoundGroup::effects), 0);
  // Muting overrides both levels, even at full.
  EXPECT_EQ(group_channel_volume({10, 10, true}, SoundGroup::music), 0);
}

TEST(SoundLevels, TheMixerPlaysEachGroupAtItsLevelOverTheTableVolume) {
  TempDir dir;
  DummyDrivers drivers;
  SoundBank bank;
  if (!bank.open()) GTEST_SKIP() << "no audio driver: " << SDL_GetError();
  write_tone(dir.file("tone.wav"), 0.5);
  bank.load(1, dir.file("tone.wav").c_str());
  bank.load(2, dir.file("tone.wav").c_str());
  bank.set_volume(1, 60);
  bank.set_volume(2, 60);
  // Sound 2 is given no group, and the checks below expect it to follow the effects level.
  bank.set_group(1, SoundGroup::music);
  EXPECT_EQ(bank.channel_volume(1), MIX_MAX_VOLUME);
  bank.set_levels({4, 7, false});
  EXPECT_EQ(bank.channel_volume(1), group_channel_volume({4, 7, false}, SoundGroup::music));
  EXPECT_EQ(bank.channel_volume(2), group_channel_volume({4, 7, false}, SoundGroup::effects));
  // The table volume stays on the sound: the two multiply in the mixer.
  EXPECT_EQ(bank.chunk_volume(1), mixer_volume(60));
  EXPECT_EQ(bank.chunk_volume(2), mixer_volume(60));
  // A sound loaded after the levels were set plays at them too.
  bank.load(3, dir.file("tone.wav").c_str());
  EXPECT_EQ(bank.channel_volume(3), group_channel_volume({4, 7, false}, SoundGroup::effects));
  bank.set_levels({4, 7, true});
  EXPECT_EQ(bank.channel_volume(1), 0);
  EXPECT_EQ(bank.channel_volume(2), 0);

  // Pausing holds one group and lets the other play on.
  bank.set_levels({10, 10, false});
  // Both loop, so neither can run out before the pause checks.
  bank.play(1, play_loop);
  bank.play(2, play_loop);
  // The mixer marks a pause with the tick count, which reads 0 in the first
  // millisecond after start-up.
  std::this_thread::sleep_for(std::chrono::milliseconds(5));
  // The first argument holds the effects and the second the music. Each sound has its own block of
  // voices_per_sound mixer channels, so sound 1 starts at channel 0 and sound 2 at channel
  // voices_per_sound.
  bank.pause(true, false);
  EXPECT_EQ(Mix_Paused(0), 0);                    // sound 1, music
  EXPECT_EQ(Mix_Paused(voices_per_sound), 1);     // sound 2, effects
  bank.pause(false, false);
  EXPECT_EQ(Mix_Paused(voices_per_sound), 0);
  EXPECT_EQ(bank.playing(2), 1);
  bank.close();
}

// Root mean square of the samples in [from, to).
double rms(const std::vector<std::int16_t>& s, size_t from, size_t to) {
  double sum = 0;
  for (size_t i = from; i < to; ++i) sum += static_cast<double>(s[i]) * s[i];
  // An empty range gives 0 instead of a division by zero.
  return to > from ? std::sqrt(sum / static_cast<double>(to - from)) : 0.0;
}

// Plays one tone twice through SDL's disk driver, which writes the mixed output to a file, then
// finds both tones in that file and compares their loudness. This checks the sound itself, where
// the test above checks only the volumes set.
TEST(SoundLevels, WhatComesOutOfTheMixerFollowsTheEffectsLevel) {
  TempDir dir;
  const std::string out = dir.file("out.raw");
  ::setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
  DummyDrivers drivers("disk");
  SoundBank bank;
  // The output variable is removed on this path as well as after the normal close, so that it does
  // not leak into later tests.
  if (!bank.open()) {
    ::unsetenv("SDL_DISKAUDIOFILE");
    GTEST_SKIP() << "no disk audio driver: " << SDL_GetError();
  }
  write_tone(dir.file("tone.wav"), 0.3);
  bank.load(1, dir.file("tone.wav").c_str());
  bank.set_volume(1, 255);
  // Full level, a gap, then level 5 (15 dB down), each played out whole.
  for (const int level : {10, 5}) {
    bank.set_levels({10, level, false});
    bank.play(1, play_once);
    // Waits for the tone to end, but no longer than about 300 * 10 ms = 3 s. The pause after it
    // writes silence to the file, without which the two tones would run together.
    for (int t = 0; t < 300 && bank.playing(1) > 0; ++t) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
  }
  // Closing comes before reading, so that the file is complete.
  bank.close();
  ::unsetenv("SDL_DISKAUDIOFILE");
  const std::string raw = read_file(out);
  // Two bytes make one 16-bit sample.
  std::vector<std::int16_t> samples(raw.size() / 2);
  std::memcpy(samples.data(), raw.data(), samples.size() * 2);
  // The two tones, found as runs of loud 10 ms blocks.
  constexpr size_t block = 441;
  std::vector<std::pair<size_t, size_t>> runs;
  for (size_t b = 0; b + block <= samples.size(); b += block) {
    const bool loud = rms(samples, b, b + block) > 100;
    // A loud block opens a new run unless it starts where the last run ended; then that run grows.
    // Loud blocks at 0 and 441 give {0, 882}, and a quiet block after them makes the next loud one
    // start a second run.
    if (loud && (runs.empty() || runs.back().second != b)) runs.push_back({b, b + block});
    else if (loud) runs.back().second = b + block;
  }
  // Must stop the test on a mismatch, since the lines below index both runs.
  ASSERT_EQ(runs.size(), 2u) << "tones found in " << samples.size() << " samples";
  // Leave out the blocks at the edges, where a tone starts or ends mid-block.
  const double full = rms(samples, runs[0].first + block, runs[0].second - block);
  const double five = rms(samples, runs[1].first + block, runs[1].second - block);
  // Keeps the ratio meaningful, and fits the threshold of 100 above: 15 dB below 1000 is about
  // 178, still loud enough to be found.
  ASSERT_GT(full, 1000);
  // The mixer works with whole volume steps, so 23 of 128 gives about -14.9 dB rather than exactly
  // -15; the tolerance covers that rounding.
  EXPECT_NEAR(20 * std::log10(five / full), -15.0, 0.5);
}

}  // namespace
}  // namespace tamaruke
