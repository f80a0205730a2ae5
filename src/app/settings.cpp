/*
 * Reads the settings text into a Settings and writes it back in the same form. load_settings
 * fetches the bytes and parse_settings lays them over the defaults line by line, so one damaged
 * value costs only itself; note gathers the complaints that become the single warning.
 * save_settings goes the other way, through format_settings and an atomic write.
 */
#include "app/settings.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "platform/file_places.h"

namespace tamaruke {

namespace {

std::string trim(const std::string& s) {
  std::size_t a = 0, b = s.size();
  while (a < b && (s[a] == ' ' || s[a] == '\t')) ++a;
  while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t' || s[b - 1] == '\r')) --b;
  return s.substr(a, b - a);
}

// Takes plain digits only, with no sign or blank. At most nine of them keep the value, up to
// 999999999, within even a 32-bit long, so strtol cannot overflow. out is written only on success.
bool to_number(const std::string& v, long lo, long hi, int& out) {
  if (v.empty() || v.size() > 9) return false;
  for (char c : v)
    if (c < '0' || c > '9') return false;
  const long n = std::strtol(v.c_str(), nullptr, 10);
  if (n < lo || n > hi) return false;
  out = static_cast<int>(n);
  return true;
}

// Twenty unreadable lines are reported once. The test is a substring search through the whole
// list, not a comparison of entries.
void note(std::string& problems, const std::string& what) {
  if (problems.find(what) != std::string::npos) return;
  if (!problems.empty()) problems += ", ";
  problems += what;
}

}  // namespace

Settings parse_settings(const std::string& full_text, std::string& warning) {
  Settings all;
  WindowSettings& s = all.window;
  std::string problems;
  // A text over the limit is cut, not dropped: the settings before the cut still count.
  const std::string text = full_text.size() > settings_max_bytes ? full_text.substr(0, settings_max_bytes) : full_text;
  if (full_text.size() > settings_max_bytes) note(problems, "file too large");
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(at, end - at);
    // For a last line without a newline this lands one past the end, which stops the loop.
    at = end + 1;
    const std::size_t hash = line.find('#');
    // The comment goes before the checks below, so control bytes after a '#' do no harm.
    if (hash != std::string::npos) line.erase(hash);
    line = trim(line);
    if (line.empty()) continue;
    bool binary = false;
    // unsigned char matters: where char is signed, bytes from 0x80 up, as in UTF-8, would be
    // negative and count as control bytes.
    for (unsigned char c : line) binary = binary || (c < 0x20 && c != '\t') || c == 0x7F;
    const std::size_t eq = line.find('=');
    if (binary || eq == std::string::npos) {
      note(problems, "unreadable lines");
      continue;
    }
    const std::string key = trim(line.substr(0, eq)), value = trim(line.substr(eq + 1));
    int n = 0;
    // Fields change only when the value is good, and the last good one stands: "scale = 2"
    // followed by "scale = x" leaves 2 and a warning.
    if (key == "fullscreen") {
      if (to_number(value, 0, 1, n))
        s.fullscreen = n != 0;
      else
        note(problems, key);
    } else if (key == "scale") {
      if (to_number(value, 0, max_scale, n))
        s.scale = n;
      else
        note(problems, key);
    } else if (key == "window_width" || key == "window_height") {
      // 0 is let through beside the real range; any other size below min_window_side counts as
      // damaged.
      if (to_number(value, 0, max_window_side, n) && (n == 0 || n >= min_window_side))
        (key == "window_width" ? s.window_width : s.window_height) = n;
      else
        note(problems, key);
    } else if (key == "music_volume" || key == "effects_volume") {
      if (to_number(value, 0, max_sound_level, n))
        (key == "music_volume" ? all.music_volume : all.effects_volume) = n;
      else
        note(problems, key);
    } else if (key == "pause_on_focus_loss") {
      if (to_number(value, 0, 1, n))
        all.pause_on_focus_loss = n != 0;
      else
        note(problems, key);
    } else if (key.rfind("key_", 0) == 0) {
      for (Action a : all_actions) {
        if (key != std::string("key_") + action_name(a)) continue;
        std::vector<std::string> names;
        std::string bad;
        // The list is built in a local, so a bad name leaves the action's earlier keys whole.
        if (parse_key_list(value, names, bad))
          all.keys.of(a) = names;
        else
          note(problems, key + " (no key '" + bad + "')");
      }
    }
  }
  // A size is only any use as a pair.
  if ((s.window_width == 0) != (s.window_height == 0)) {
    // A damaged width or height has already been noted under its own key, which contains
    // "window_". The general note is for pairs such as 1280 and 0, where each value is good alone.
    if (problems.find("window_") == std::string::npos) note(problems, "window size");
    s.window_width = s.window_height = 0;
  }
  warning = problems.empty() ? std::string() : "damaged settings (" + problems + "), using defaults for those";
  return all;
}

// Each line must stay readable by parse_settings: booleans go out as 0 or 1, and the keys are
// spelled as they are compared there.
std::string format_settings(const Settings& all) {
  const WindowSettings& s = all.window;
  std::string out = "# tamaruke settings\n"
                    "fullscreen = " + std::to_string(s.fullscreen ? 1 : 0) + "\n" +
                    "scale = " + std::to_string(s.scale) + "\n" +
                    "window_width = " + std::to_string(s.window_width) + "\n" +
                    "window_height = " + std::to_string(s.window_height) + "\n" +
                    "music_volume = " + std::to_string(all.music_volume) + "\n" +
                    "effects_volume = " + std::to_string(all.effects_volume) + "\n" +
                    "pause_on_focus_loss = " + std::to_string(all.pause_on_focus_loss ? 1 : 0) + "\n";
  for (Action a : all_actions)
    out += std::string("key_") + action_name(a) + " = " + format_key_list(all.keys.of(a)) + "\n";
  return out;
}

Settings load_settings(const std::string& path, std::string& warning) {
  // Cleared here because the early return below never reaches parse_settings. Any failure to open
  // counts as a missing file.
  warning.clear();
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return Settings{};
  std::string text;
  char buf[4096];
  std::size_t n = 0;
  // One byte past the limit is enough to know the file is too large.
  while (text.size() <= settings_max_bytes && (n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
  std::fclose(f);
  return parse_settings(text, warning);
}

bool save_settings(const std::string& path, const Settings& s) {
  const std::string text = format_settings(s);
  return write_file_atomically(path, text.data(), text.size());
}

}  // namespace tamaruke
