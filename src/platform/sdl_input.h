// Keyboard and joypad input for the windowed backend, merged into the game's
// input bit mask. Joypads may come and go while the game runs; the first one
// still connected is the one that counts.
#pragma once

#include <SDL.h>

#include <string>

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/key_bindings.h"

namespace tamaruke {

// The key labels of a keyboard layout: SDL_GetKeyFromScancode for the
// keyboard in use, or a fixed layout in tests.
using KeyLayout = SDL_Keycode (*)(SDL_Scancode);
// The labels of a US keyboard.
SDL_Keycode us_layout(SDL_Scancode key);

// Key bindings turned into mask bits.
class KeyMap {
 public:
  KeyMap() : KeyMap(KeyBindings::defaults()) {}
  explicit KeyMap(const KeyBindings& bindings);
  // The mask bits of one key with the given label: what the label is bound
  // to, else what the key's place is bound to, and the bits of the keys the
  // game reads but does not use (S, D, Q, W, Esc, Space by place).
  int bits(SDL_Scancode key, SDL_Keycode label) const;
  // The mask of the keys held in an SDL keyboard state array.
  int mask(const Uint8* keys, int key_count, KeyLayout layout) const;
  // Whether a key is bound to an action (the window then gives it to the game).
  bool bound(SDL_Scancode key, SDL_Keycode label) const;

 private:
  struct Entry {
    SDL_Keycode label;      // 0: bound by place only
    SDL_Scancode position;  // SDL_SCANCODE_UNKNOWN: by label only
    int bit;
  };
  std::vector<Entry> entries_;
};

// The mask bits of the keys held, with the default keys on a US layout.
int keyboard_mask(const Uint8* keys, int key_count);
// The mask bit of one key with the default keys on a US layout, 0 for keys
// the game does not use.
int scancode_bit(SDL_Scancode key);
// The name the settings file gives to a key pressed (label for character
// keys, else the key's SDL name); empty for a key that has no usable name.
std::string key_name_of(SDL_Scancode key, SDL_Keycode label);
// The scancode that key_held asks about for a key code (ASCII letters and
// digits, Esc, Space, Enter), or SDL_SCANCODE_UNKNOWN.
SDL_Scancode scancode_for_key(int key);

// One joypad, read out: stick position, d-pad or hat, and buttons by number
// (bit n - 1 set while button n is held, n = 1..24).
struct PadState {
  int stick_x = 0;  // -32768..32767, right positive
  int stick_y = 0;  // down positive
  bool up = false, down = false, left = false, right = false;
  std::uint32_t buttons = 0;
};

// Stick deflection that counts as a direction.
inline constexpr int stick_threshold = 16000;

int pad_mask(const PadState& pad);

// What is held on each connected pad, fed by device events: a pad that goes
// away takes its held buttons with it, so nothing stays pressed after the
// cable is pulled mid-jump. Plain data, no SDL calls.
class PadBook {
 public:
  enum class Kind { added, removed, state };
  struct Event {
    Kind kind;
    int id;          // the device's instance id
    PadState state;  // for Kind::state
  };
  void apply(const Event& e);
  // The first pad still connected, in connection order; all zero without one.
  PadState first() const;
  int count() const { return static_cast<int>(pads_.size()); }

 private:
  std::vector<std::pair<int, PadState>> pads_;
};

class JoypadSet {
 public:
  JoypadSet() = default;
  ~JoypadSet();
  JoypadSet(const JoypadSet&) = delete;
  JoypadSet& operator=(const JoypadSet&) = delete;

  // Reads the controller database named by $SDL_GAMECONTROLLERCONFIG_FILE,
  // then opens every joypad already connected.
  void open_all();
  // Follows devices being added and removed; other events are ignored.
  void handle_event(const SDL_Event& event);
  // The first connected joypad, read out now; all zero without one.
  PadState first();
  int count() const { return static_cast<int>(pads_.size()); }
  void close_all();

 private:
  struct Pad {
    SDL_JoystickID id;
    SDL_GameController* controller;  // null for a joystick without a controller mapping
    SDL_Joystick* joystick;
  };
  void add(int device_index);
  void remove(SDL_JoystickID id);

  static PadState read(const Pad& p);

  std::vector<Pad> pads_;  // in connection order
  PadBook book_;
};

}  // namespace tamaruke
