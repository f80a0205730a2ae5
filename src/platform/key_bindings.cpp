/*
 * Turns key names typed by the player into one canonical spelling each, and keys into bits of the
 * input mask. parse_key_list splits a list and passes each item through canonical_key_name, which
 * refuses unknown and reserved keys; format_key_list writes the result back as text. Because
 * stored names are canonical, plain string comparison is enough to find duplicates and to compare
 * bindings.
 */
#include "platform/key_bindings.h"

#include <SDL.h>

#include <cctype>

#include "core/platform.h"

namespace tamaruke {

namespace {

std::string trim(const std::string& s) {
  std::size_t a = 0, b = s.size();
  while (a < b && (s[a] == ' ' || s[a] == '\t')) ++a;
  while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t')) --b;
  return s.substr(a, b - a);
}

constexpr const char* reserved[] = {"Escape", "P", "M", "Pause", "F10", "F11"};

}  // namespace

const char* action_name(Action a) {
  switch (a) {
    case Action::left: return "left";
    case Action::right: return "right";
    case Action::up: return "up";
    case Action::down: return "down";
    case Action::jump: return "jump";
    case Action::fire: return "fire";
  }
  return "?";
}

KeyBindings KeyBindings::defaults() {
  KeyBindings b;
  b.of(Action::left) = {"Left", "Keypad 4"};
  b.of(Action::right) = {"Right", "Keypad 6"};
  b.of(Action::up) = {"Up", "Keypad 8"};
  b.of(Action::down) = {"Down", "Keypad 2"};
  b.of(Action::jump) = {"Z", "C"};
  b.of(Action::fire) = {"X", "A"};
  return b;
}

// Compares exactly, so the name must already be canonical: "P" is reserved, but "p" is not
// recognised.
bool reserved_key_name(const std::string& canonical) {
  for (const char* r : reserved)
    if (canonical == r) return true;
  return false;
}

std::string canonical_key_name(const std::string& raw) {
  const std::string name = trim(raw);
  std::string canon;
  if (name.size() == 1) {
    const unsigned char c = static_cast<unsigned char>(name[0]);
    // The comma separates the names of a list; it is spelled out.
    if (c <= ' ' || c >= 0x7F || c == ',' || c == '#' || c == '=') return {};
    canon = std::string(1, static_cast<char>(std::toupper(c)));
  } else if (SDL_strcasecmp(name.c_str(), "Comma") == 0) {
    canon = "Comma";
  } else {
    // SDL looks names up without regard to case; asking for the name of the scancode it found
    // gives SDL's own spelling, so "left shift" becomes "Left Shift".
    const SDL_Scancode sc = SDL_GetScancodeFromName(name.c_str());
    if (sc == SDL_SCANCODE_UNKNOWN) return {};
    canon = SDL_GetScancodeName(sc);
    if (canon.empty()) return {};
    // A character key given by its scancode name ("Semicolon" is not one, but
    // "A" spelled some other way could be): the single character is the name.
    if (canon.size() == 1) canon[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(canon[0])));
  }
  // Tested last, on the canonical form, so "p" and "escape" are refused as well.
  return reserved_key_name(canon) ? std::string() : canon;
}

bool parse_key_list(const std::string& text, std::vector<std::string>& names, std::string& bad) {
  names.clear();
  bad.clear();
  std::size_t at = 0;
  // The test is <= so that a trailing comma still yields an empty last item: "Z," has size 2, and
  // the second round starts at 2, finds nothing and fails with "(no key)". Empty text fails the
  // same way. After a real last item, at is size + 1 and the loop ends.
  while (at <= text.size()) {
    std::size_t comma = text.find(',', at);
    if (comma == std::string::npos) comma = text.size();
    const std::string item = trim(text.substr(at, comma - at));
    const std::string canon = canonical_key_name(item);
    if (canon.empty()) {
      bad = item.empty() ? std::string("(no key)") : item;
      names.clear();
      return false;
    }
    // A repeated key is dropped without error: "z, Z" gives just "Z". This also keeps positions in
    // the list, which action_bit uses, free of repeats.
    bool seen = false;
    for (const std::string& n : names) seen = seen || n == canon;
    if (!seen) names.push_back(canon);
    at = comma + 1;
  }
  return !names.empty();
}

// Canonical names contain no comma character, so parse_key_list can read this text back. An empty
// list gives empty text, which it refuses.
std::string format_key_list(const std::vector<std::string>& names) {
  std::string out;
  for (const std::string& n : names) {
    if (!out.empty()) out += ", ";
    out += n;
  }
  return out;
}

// Directions ignore the index. A third jump key has index 2 and shares its bit with the first.
int action_bit(Action a, int index) {
  switch (a) {
    case Action::left: return input_left;
    case Action::right: return input_right;
    case Action::up: return input_up;
    case Action::down: return input_down;
    case Action::jump: return index % 2 == 0 ? input_button1 : input_button3;
    case Action::fire: return index % 2 == 0 ? input_button2 : input_button4;
  }
  return 0;
}

}  // namespace tamaruke
