/*
 * Turns keyboard and gamepad state into one bit mask of directions and buttons. The keyboard goes
 * through a fixed table of scancodes; a pad is first read into a PadState, which pad_mask then
 * converts. JoypadSet owns the open SDL devices and follows connect and disconnect events, while
 * PadBook keeps the matching ids and states without touching SDL devices. Both lists gain and lose
 * pads together and in the same order, so the first pad in one is the first in the other. Only
 * that pad is read.
 */
#include "platform/sdl_input.h"

#include <algorithm>

#include "platform/platform.h"

namespace tamaruke {

namespace {

// Several keys may carry the same bit, as the arrow keys and the keypad do.
struct KeyBit {
  SDL_Scancode key;
  int bit;
};

// Scancodes rather than key symbols: the action keys are meant as a row of
// neighbouring keys, wherever the layout puts the letters.
constexpr KeyBit key_bits[] = {
    {SDL_SCANCODE_DOWN, input_down},    {SDL_SCANCODE_KP_2, input_down},
    {SDL_SCANCODE_LEFT, input_left},    {SDL_SCANCODE_KP_4, input_left},
    {SDL_SCANCODE_RIGHT, input_right},  {SDL_SCANCODE_KP_6, input_right},
    {SDL_SCANCODE_UP, input_up},        {SDL_SCANCODE_KP_8, input_up},
    {SDL_SCANCODE_Z, 0x10},             {SDL_SCANCODE_X, 0x20},
    {SDL_SCANCODE_C, 0x40},             {SDL_SCANCODE_A, 0x80},
    {SDL_SCANCODE_S, 0x100},            {SDL_SCANCODE_D, 0x200},
    {SDL_SCANCODE_Q, 0x400},            {SDL_SCANCODE_W, 0x800},
    {SDL_SCANCODE_ESCAPE, 0x1000},      {SDL_SCANCODE_SPACE, 0x2000},
};

// Controller buttons by the number they answer to: the four face buttons
// first, then shoulders, triggers (below), menu buttons and the rest.
constexpr SDL_GameControllerButton controller_buttons[] = {
    SDL_CONTROLLER_BUTTON_A,            // 1
    SDL_CONTROLLER_BUTTON_B,            // 2
    SDL_CONTROLLER_BUTTON_X,            // 3
    SDL_CONTROLLER_BUTTON_Y,            // 4
    SDL_CONTROLLER_BUTTON_LEFTSHOULDER, // 5
    SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,// 6
    SDL_CONTROLLER_BUTTON_INVALID,      // 7: left trigger
    SDL_CONTROLLER_BUTTON_INVALID,      // 8: right trigger
    SDL_CONTROLLER_BUTTON_BACK,         // 9
    SDL_CONTROLLER_BUTTON_START,        // 10
    SDL_CONTROLLER_BUTTON_LEFTSTICK,    // 11
    SDL_CONTROLLER_BUTTON_RIGHTSTICK,   // 12
    SDL_CONTROLLER_BUTTON_GUIDE,        // 13
    SDL_CONTROLLER_BUTTON_MISC1,        // 14
    SDL_CONTROLLER_BUTTON_PADDLE1,      // 15
    SDL_CONTROLLER_BUTTON_PADDLE2,      // 16
    SDL_CONTROLLER_BUTTON_PADDLE3,      // 17
    SDL_CONTROLLER_BUTTON_PADDLE4,      // 18
    SDL_CONTROLLER_BUTTON_TOUCHPAD,     // 19
};

// Limits both the joystick buttons that are read and the bits that pad_mask passes on, which keeps
// the shifts within 32 bits.
constexpr int max_buttons = 24;
// Trigger axes run from 0 at rest to 32767, so a trigger counts as pressed a little before half
// way.
constexpr int trigger_threshold = 16000;

}  // namespace

int keyboard_mask(const Uint8* keys, int key_count) {
  if (!keys) return 0;
  int mask = 0;
  // Bits are combined with OR, so a direction stays set while either of its keys is down. The
  // check against key_count keeps the lookup inside the array.
  for (const KeyBit& kb : key_bits)
    if (kb.key < key_count && keys[kb.key]) mask |= kb.bit;
  return mask;
}

// Gives the bit for a single key, or 0 for a key that is not bound.
int scancode_bit(SDL_Scancode key) {
  for (const KeyBit& kb : key_bits)
    if (kb.key == key) return kb.bit;
  return 0;
}

SDL_Scancode scancode_for_key(int key) {
  // Lower case is folded to upper case first: 'c' becomes 'C', which is SDL_SCANCODE_A + 2.
  if (key >= 'a' && key <= 'z') key -= 'a' - 'A';
  if (key >= 'A' && key <= 'Z') return static_cast<SDL_Scancode>(SDL_SCANCODE_A + (key - 'A'));
  if (key >= '1' && key <= '9') return static_cast<SDL_Scancode>(SDL_SCANCODE_1 + (key - '1'));
  switch (key) {
    // SDL numbers the digit row 1 to 9 and then 0, so zero cannot be reached by counting from
    // SDL_SCANCODE_1.
    case '0': return SDL_SCANCODE_0;
    case 27: return SDL_SCANCODE_ESCAPE;
    case ' ': return SDL_SCANCODE_SPACE;
    case 13: return SDL_SCANCODE_RETURN;
    default: return SDL_SCANCODE_UNKNOWN;
  }
}

int pad_mask(const PadState& pad) {
  int mask = 0;
  // The d-pad and the stick count equally, and a stick exactly at the threshold already counts.
  // SDL's y axis grows downwards, so positive means down.
  if (pad.down || pad.stick_y >= stick_threshold) mask |= input_down;
  if (pad.left || pad.stick_x <= -stick_threshold) mask |= input_left;
  if (pad.right || pad.stick_x >= stick_threshold) mask |= input_right;
  if (pad.up || pad.stick_y <= -stick_threshold) mask |= input_up;
  // Button n sits in bit n - 1 of pad.buttons and moves to input_button1 shifted by the same
  // amount; button 3, for instance, is bit 2 and gives input_button1 << 2.
  for (int n = 1; n <= max_buttons; ++n)
    if (pad.buttons & (1u << (n - 1))) mask |= input_button1 << (n - 1);
  return mask;
}

// Pads stay in the order they were added, so removing the first one promotes the next. Adding a
// known id keeps its state, and removing or updating an unknown id does nothing.
void PadBook::apply(const Event& e) {
  auto it = std::find_if(pads_.begin(), pads_.end(), [&e](const auto& p) { return p.first == e.id; });
  switch (e.kind) {
    case Kind::added:
      if (it == pads_.end()) pads_.emplace_back(e.id, PadState{});
      break;
    case Kind::removed:
      if (it != pads_.end()) pads_.erase(it);
      break;
    case Kind::state:
      if (it != pads_.end()) it->second = e.state;
      break;
  }
}

// Without a pad this is a neutral state, so callers need no special case.
PadState PadBook::first() const { return pads_.empty() ? PadState{} : pads_.front().second; }

JoypadSet::~JoypadSet() { close_all(); }

void JoypadSet::open_all() {
  // SDL reads SDL_GAMECONTROLLERCONFIG itself; the file variant is ours to load.
  if (const char* file = SDL_getenv("SDL_GAMECONTROLLERCONFIG_FILE"); file && *file)
    SDL_GameControllerAddMappingsFromFile(file);
  // The mappings are loaded before this loop because they decide whether add sees a device as a
  // game controller.
  const int n = SDL_NumJoysticks();
  for (int i = 0; i < n; ++i) add(i);
}

void JoypadSet::add(int device_index) {
  // A device index can shift as devices come and go, so pads are tracked by instance id instead.
  const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(device_index);
  if (id < 0) return;
  // A mapped device announces itself twice, as a joystick and as a controller.
  if (std::any_of(pads_.begin(), pads_.end(), [id](const Pad& p) { return p.id == id; })) return;
  Pad pad{id, nullptr, nullptr};
  if (SDL_IsGameController(device_index)) {
    pad.controller = SDL_GameControllerOpen(device_index);
    if (pad.controller) pad.joystick = SDL_GameControllerGetJoystick(pad.controller);
  }
  // Reached for devices without a mapping and also when opening the controller failed, so such a
  // pad still works as a plain joystick.
  if (!pad.joystick) pad.joystick = SDL_JoystickOpen(device_index);
  if (!pad.joystick) return;
  pad.id = SDL_JoystickInstanceID(pad.joystick);
  pads_.push_back(pad);
  book_.apply({PadBook::Kind::added, pad.id, {}});
}

void JoypadSet::remove(SDL_JoystickID id) {
  auto it = std::find_if(pads_.begin(), pads_.end(), [id](const Pad& p) { return p.id == id; });
  if (it == pads_.end()) return;
  book_.apply({PadBook::Kind::removed, id, {}});
  // A joystick obtained from a controller belongs to it and is released with it, so exactly one of
  // the two is closed.
  if (it->controller)
    SDL_GameControllerClose(it->controller);
  else
    SDL_JoystickClose(it->joystick);
  pads_.erase(it);
}

void JoypadSet::handle_event(const SDL_Event& event) {
  // In the added events "which" is a device index, but in the removed events it is an instance id,
  // matching what add and remove expect. A removal announced twice is harmless because the second
  // finds no pad.
  switch (event.type) {
    case SDL_JOYDEVICEADDED:
      add(event.jdevice.which);
      break;
    case SDL_CONTROLLERDEVICEADDED:
      add(event.cdevice.which);
      break;
    case SDL_JOYDEVICEREMOVED:
      remove(event.jdevice.which);
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      remove(event.cdevice.which);
      break;
    default:
      break;
  }
}

// Polls the front pad at the time of the call and passes the reading through the book, so the
// returned state is the current one.
PadState JoypadSet::first() {
  if (pads_.empty()) return {};
  book_.apply({PadBook::Kind::state, pads_.front().id, read(pads_.front())});
  return book_.first();
}

PadState JoypadSet::read(const Pad& p) {
  PadState s;
  if (p.controller) {
    SDL_GameController* c = p.controller;
    s.stick_x = SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTX);
    s.stick_y = SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTY);
    s.up = SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_UP) != 0;
    s.down = SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_DOWN) != 0;
    s.left = SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_LEFT) != 0;
    s.right = SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_RIGHT) != 0;
    constexpr int named = static_cast<int>(sizeof controller_buttons / sizeof controller_buttons[0]);
    for (int i = 0; i < named; ++i) {
      const SDL_GameControllerButton b = controller_buttons[i];
      // Table position i sets bit i, which is button i + 1. The two INVALID places are skipped
      // here and filled from the trigger axes below as bits 6 and 7.
      if (b != SDL_CONTROLLER_BUTTON_INVALID && SDL_GameControllerGetButton(c, b)) s.buttons |= 1u << i;
    }
    if (SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_TRIGGERLEFT) > trigger_threshold) s.buttons |= 1u << 6;
    if (SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_TRIGGERRIGHT) > trigger_threshold) s.buttons |= 1u << 7;
    return s;
  }
  SDL_Joystick* j = p.joystick;
  // Without a mapping, the first two axes are taken as the stick and the first hat as the d-pad. A
  // device lacking either leaves those fields neutral.
  if (SDL_JoystickNumAxes(j) >= 2) {
    s.stick_x = SDL_JoystickGetAxis(j, 0);
    s.stick_y = SDL_JoystickGetAxis(j, 1);
  }
  if (SDL_JoystickNumHats(j) >= 1) {
    const Uint8 hat = SDL_JoystickGetHat(j, 0);
    s.up = (hat & SDL_HAT_UP) != 0;
    s.down = (hat & SDL_HAT_DOWN) != 0;
    s.left = (hat & SDL_HAT_LEFT) != 0;
    s.right = (hat & SDL_HAT_RIGHT) != 0;
  }
  const int buttons = std::min(SDL_JoystickNumButtons(j), max_buttons);
  for (int i = 0; i < buttons; ++i)
    if (SDL_JoystickGetButton(j, i)) s.buttons |= 1u << i;
  return s;
}

// Going through remove closes each device and keeps the book in step. Each call erases the last
// pad, so the loop ends.
void JoypadSet::close_all() {
  while (!pads_.empty()) remove(pads_.back().id);
}

}  // namespace tamaruke
