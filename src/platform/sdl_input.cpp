/*
 * Turns keyboard and controller state into bit masks of game input. A KeyMap is built from the key
 * bindings and matches a pressed key by the character on it first and by its place on the keyboard
 * second. Controllers are opened and closed by JoypadSet as devices come and go, while a PadBook
 * keeps their states in order of arrival, so that the pad connected longest is the one read. Its
 * PadState then goes through pad_mask, which merges stick, direction pad and buttons into one
 * mask.
 */
#include "platform/sdl_input.h"

#include <algorithm>
#include <cctype>

#include "core/platform.h"

namespace tamaruke {

namespace {

// One key, named by its place, and the mask bit it sets.
struct KeyBit {
  SDL_Scancode key;
  int bit;
};

// Keys the game reads into its mask but never uses, by their place.
constexpr KeyBit unused_key_bits[] = {
    {SDL_SCANCODE_S, 0x100}, {SDL_SCANCODE_D, 0x200},      {SDL_SCANCODE_Q, 0x400},
    {SDL_SCANCODE_W, 0x800}, {SDL_SCANCODE_ESCAPE, 0x1000}, {SDL_SCANCODE_SPACE, 0x2000},
};

// Printable ASCII without the space. SDL gives keys such as the arrows codes far above this range,
// so those are matched by place only.
bool is_character(SDL_Keycode k) { return k > ' ' && k < 0x7F; }

// Controller buttons by the number they answer to: the four face buttons
// first (A jumps, B and X fire, Y is the second jump button), then
// shoulders, triggers (below), menu buttons and the rest.
constexpr SDL_GameControllerButton controller_buttons[] = {
    SDL_CONTROLLER_BUTTON_A,            // 1: jump
    SDL_CONTROLLER_BUTTON_B,            // 2: fire
    SDL_CONTROLLER_BUTTON_Y,            // 3: jump
    SDL_CONTROLLER_BUTTON_X,            // 4: fire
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

// The highest button number taken from any pad; it bounds the loops in pad_mask and in the plain
// joystick branch of read.
constexpr int max_buttons = 24;
// Triggers are axes running from 0 to 32767, so one counts as pressed from a little under half
// way.
constexpr int trigger_threshold = 16000;

}  // namespace

// The label each key has on a US keyboard, whatever layout the system uses.
SDL_Keycode us_layout(SDL_Scancode key) {
  if (key >= SDL_SCANCODE_A && key <= SDL_SCANCODE_Z) return 'a' + (key - SDL_SCANCODE_A);
  // SDL numbers the digit keys 1 to 9 and then 0, unlike ASCII, so 0 cannot be part of this range
  // and has its own case.
  if (key >= SDL_SCANCODE_1 && key <= SDL_SCANCODE_9) return '1' + (key - SDL_SCANCODE_1);
  switch (key) {
    case SDL_SCANCODE_0: return '0';
    case SDL_SCANCODE_MINUS: return '-';
    case SDL_SCANCODE_EQUALS: return '=';
    case SDL_SCANCODE_LEFTBRACKET: return '[';
    case SDL_SCANCODE_RIGHTBRACKET: return ']';
    case SDL_SCANCODE_BACKSLASH: return '\\';
    case SDL_SCANCODE_SEMICOLON: return ';';
    case SDL_SCANCODE_APOSTROPHE: return '\'';
    case SDL_SCANCODE_GRAVE: return '`';
    case SDL_SCANCODE_COMMA: return ',';
    case SDL_SCANCODE_PERIOD: return '.';
    case SDL_SCANCODE_SLASH: return '/';
    // This marks the code as a scancode, which puts it outside is_character: the key is then
    // matched by place.
    default: return SDL_SCANCODE_TO_KEYCODE(key);
  }
}

KeyMap::KeyMap(const KeyBindings& bindings) {
  for (Action a : all_actions) {
    const std::vector<std::string>& names = bindings.of(a);
    // The position of a name in its list selects the bit, so a name that is dropped below still
    // uses up its number and the later ones keep theirs.
    for (size_t i = 0; i < names.size(); ++i) {
      const std::string& n = names[i];
      Entry e{0, SDL_SCANCODE_UNKNOWN, action_bit(a, static_cast<int>(i))};
      // SDL's own name for this key is the character itself, so the word has to be recognised
      // here. key_name_of writes the same word.
      if (n == "Comma") {
        e.label = ',';
        e.position = SDL_SCANCODE_COMMA;
      } else {
        e.position = SDL_GetScancodeFromName(n.c_str());
        // A one-character name gets both a label and a place: "Z" stores 'z' and the place of Z on
        // a US keyboard. Longer names have a place only.
        if (n.size() == 1) e.label = static_cast<SDL_Keycode>(std::tolower(static_cast<unsigned char>(n[0])));
      }
      // A name that SDL does not know and that is no single character is left out without an
      // error.
      if (e.label != 0 || e.position != SDL_SCANCODE_UNKNOWN) entries_.push_back(e);
    }
  }
}

// If any binding has the pressed key's label, only label matches count; otherwise the place
// decides. With just "Z" bound on a German keyboard, the key labelled Z matches by label, and the
// key in the US place of Z, labelled Y, matches by place. Bind "Y" as well and each key follows
// its own label.
int KeyMap::bits(SDL_Scancode key, SDL_Keycode label) const {
  int by_label = 0, by_place = 0;
  bool label_bound = false;
  // Stored labels are lower case, so the argument is brought to the same form.
  if (label >= 'A' && label <= 'Z') label += 'a' - 'A';
  for (const Entry& e : entries_) {
    if (is_character(label) && e.label == label) {
      label_bound = true;
      by_label |= e.bit;
    }
    if (e.position == key) by_place |= e.bit;
  }
  int bits = label_bound ? by_label : by_place;
  // These are added by place whatever the bindings say, and lie above the low eight bits.
  for (const KeyBit& kb : unused_key_bits)
    if (kb.key == key) bits |= kb.bit;
  return bits;
}

// The low eight bits leave out the unused keys: Escape, for instance, sets 0x1000 and does not
// count as bound through that.
bool KeyMap::bound(SDL_Scancode key, SDL_Keycode label) const { return (bits(key, label) & 0xFF) != 0; }

// Combines the bits of all keys held down; keys is indexed by scancode, as SDL's keyboard state
// is. The layout function supplies the label for each pressed key.
int KeyMap::mask(const Uint8* keys, int key_count, KeyLayout layout) const {
  if (!keys) return 0;
  int m = 0;
  for (int k = 0; k < key_count && k < SDL_NUM_SCANCODES; ++k)
    if (keys[k]) {
      const auto sc = static_cast<SDL_Scancode>(k);
      m |= bits(sc, layout(sc));
    }
  return m;
}

int keyboard_mask(const Uint8* keys, int key_count) {
  // Built on the first call and kept for the later ones.
  static const KeyMap defaults;
  return defaults.mask(keys, key_count, us_layout);
}

int scancode_bit(SDL_Scancode key) {
  static const KeyMap defaults;
  return defaults.bits(key, us_layout(key));
}

std::string key_name_of(SDL_Scancode key, SDL_Keycode label) {
  // Tested before is_character, which would accept the comma as well and give a name of one
  // character.
  if (label == ',') return "Comma";
  if (is_character(label)) return canonical_key_name(std::string(1, static_cast<char>(label)));
  const char* n = SDL_GetScancodeName(key);
  // Keys without a printable label are named by their place; the result is empty when SDL has no
  // name for it.
  return n && *n ? canonical_key_name(n) : std::string();
}

SDL_Scancode scancode_for_key(int key) {
  // Letters are folded to upper case so that one range covers both forms.
  if (key >= 'a' && key <= 'z') key -= 'a' - 'A';
  if (key >= 'A' && key <= 'Z') return static_cast<SDL_Scancode>(SDL_SCANCODE_A + (key - 'A'));
  if (key >= '1' && key <= '9') return static_cast<SDL_Scancode>(SDL_SCANCODE_1 + (key - '1'));
  switch (key) {
    case '0': return SDL_SCANCODE_0;
    // 27 and 13 are the ASCII codes of Escape and Return.
    case 27: return SDL_SCANCODE_ESCAPE;
    case ' ': return SDL_SCANCODE_SPACE;
    case 13: return SDL_SCANCODE_RETURN;
    default: return SDL_SCANCODE_UNKNOWN;
  }
}

int pad_mask(const PadState& pad) {
  int mask = 0;
  // Stick and direction pad are merged, and a diagonal sets two bits. SDL's vertical axis grows
  // downwards, so a positive value means down.
  if (pad.down || pad.stick_y >= stick_threshold) mask |= input_down;
  if (pad.left || pad.stick_x <= -stick_threshold) mask |= input_left;
  if (pad.right || pad.stick_x >= stick_threshold) mask |= input_right;
  if (pad.up || pad.stick_y <= -stick_threshold) mask |= input_up;
  for (int n = 1; n <= max_buttons; ++n)
    if (pad.buttons & (1u << (n - 1))) mask |= input_button1 << (n - 1);
  return mask;
}

// Adding a known pad again, or removing or updating an unknown one, changes nothing, so repeated
// or late events do no harm.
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

// New pads go to the end, so the front is the one connected longest. When it is removed the next
// takes over; with none left the state is a default one.
PadState PadBook::first() const { return pads_.empty() ? PadState{} : pads_.front().second; }

JoypadSet::~JoypadSet() { close_all(); }

void JoypadSet::open_all() {
  // SDL reads SDL_GAMECONTROLLERCONFIG itself; the file variant is ours to load.
  if (const char* file = SDL_getenv("SDL_GAMECONTROLLERCONFIG_FILE"); file && *file)
    SDL_GameControllerAddMappingsFromFile(file);
  const int n = SDL_NumJoysticks();
  for (int i = 0; i < n; ++i) add(i);
}

void JoypadSet::add(int device_index) {
  const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(device_index);
  if (id < 0) return;
  // A mapped device announces itself twice, as a joystick and as a controller.
  if (std::any_of(pads_.begin(), pads_.end(), [id](const Pad& p) { return p.id == id; })) return;
  Pad pad{id, nullptr, nullptr};
  // A device with a mapping is opened as a controller, which gives named buttons. Without one, or
  // if that fails, it is opened as a plain joystick with its own numbering.
  if (SDL_IsGameController(device_index)) {
    pad.controller = SDL_GameControllerOpen(device_index);
    if (pad.controller) pad.joystick = SDL_GameControllerGetJoystick(pad.controller);
  }
  if (!pad.joystick) pad.joystick = SDL_JoystickOpen(device_index);
  if (!pad.joystick) return;
  pad.id = SDL_JoystickInstanceID(pad.joystick);
  // Both lists are extended together and in the same order, so the front of pads_ and the front of
  // book_ are the same pad.
  pads_.push_back(pad);
  book_.apply({PadBook::Kind::added, pad.id, {}});
}

void JoypadSet::remove(SDL_JoystickID id) {
  auto it = std::find_if(pads_.begin(), pads_.end(), [id](const Pad& p) { return p.id == id; });
  if (it == pads_.end()) return;
  book_.apply({PadBook::Kind::removed, id, {}});
  // The joystick of a controller belongs to the controller and is closed with it; closing it here
  // as well would release it twice.
  if (it->controller)
    SDL_GameControllerClose(it->controller);
  else
    SDL_JoystickClose(it->joystick);
  pads_.erase(it);
}

void JoypadSet::handle_event(const SDL_Event& event) {
  switch (event.type) {
    case SDL_JOYDEVICEADDED:
      // For an added device, which is a device index; for a removed one it is the instance id.
      // That is why add looks the id up and remove takes it directly.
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

// Only the front pad is read, at the time of the call; the states of the others in the book stay
// as they were.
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
      // The place in the table gives the bit: entry 0 is button 1. The two invalid entries hold
      // places 6 and 7 free for the triggers set below.
      if (b != SDL_CONTROLLER_BUTTON_INVALID && SDL_GameControllerGetButton(c, b)) s.buttons |= 1u << i;
    }
    if (SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_TRIGGERLEFT) > trigger_threshold) s.buttons |= 1u << 6;
    if (SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_TRIGGERRIGHT) > trigger_threshold) s.buttons |= 1u << 7;
    return s;
  }
  SDL_Joystick* j = p.joystick;
  // A plain joystick has no named parts, so the first two axes are taken as the stick, the first
  // hat as the direction pad, and the buttons in the device's own order.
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

void JoypadSet::close_all() {
  while (!pads_.empty()) remove(pads_.back().id);
}

}  // namespace tamaruke
