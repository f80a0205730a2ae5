// Which keys play which action. Kept by name in the player's settings file
// ("key_jump = Z, C"), as SDL names them: a single character for the
// character keys (a letter, a digit or a sign, "Comma" for the comma), the
// SDL key name for the rest ("Left", "Keypad 4", "Space", "Left Shift").
//
// A character key binds by its label and by its place on a US keyboard:
// "Z" is the key labelled Z on any layout, and also the key where Z sits on
// a US keyboard unless that key's own label is bound to something. So the
// defaults work on AZERTY and QWERTZ keyboards as on QWERTY, while a key
// the player bound by its label always does what its label says.
#pragma once

#include <string>
#include <vector>

namespace tamaruke {

enum class Action { left, right, up, down, jump, fire };
inline constexpr int action_count = 6;
inline constexpr Action all_actions[action_count] = {Action::left, Action::right, Action::up,
                                                     Action::down, Action::jump, Action::fire};

// "left", "right", "up", "down", "jump", "fire".
const char* action_name(Action a);

struct KeyBindings {
  std::vector<std::string> keys[action_count];  // canonical names, in the order given

  static KeyBindings defaults();
  std::vector<std::string>& of(Action a) { return keys[static_cast<int>(a)]; }
  const std::vector<std::string>& of(Action a) const { return keys[static_cast<int>(a)]; }
  bool operator==(const KeyBindings& o) const {
    for (int i = 0; i < action_count; ++i)
      if (keys[i] != o.keys[i]) return false;
    return true;
  }
};

// The canonical spelling of a key name ("z" -> "Z", "keypad 4" -> "Keypad 4"),
// or empty when no key has that name or the key is one the window keeps for
// itself (Escape, P, M, Pause, F10, F11).
std::string canonical_key_name(const std::string& name);
// True for the keys the window keeps for itself.
bool reserved_key_name(const std::string& canonical);

// "Z, C" into names. False with the first bad name in bad (a name that is
// no key, a reserved key, or an empty list).
bool parse_key_list(const std::string& text, std::vector<std::string>& names, std::string& bad);
std::string format_key_list(const std::vector<std::string>& names);

// The bit each key of an action sets in the game's input mask. The game has
// two jump buttons (0x10, 0x40) and two fire buttons (0x20, 0x80): the keys
// of jump and fire take them in turn, so the defaults Z, C and X, A set the
// same bits as the game's own keyboard table.
int action_bit(Action a, int index_in_list);

}  // namespace tamaruke
