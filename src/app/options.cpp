/*
 * Turns the command line into GameOptions, and finds or creates the directories the game works in.
 * Parsing touches no files: it stores strings and numbers, and the caller passes the directory
 * strings on to find_data_dir and make_directories. Unset options keep the defaults of
 * GameOptions, which is how the caller tells them from given ones.
 */
#include "app/options.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace tamaruke {

namespace {

bool holds_map(const std::string& dir) {
  struct stat st;
  return ::stat((dir + "/map.bmp").c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool is_directory(const std::string& dir) {
  struct stat st;
  return ::stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

std::string usage_text() {
  return "usage: tamaruke [OPTION]...\n"
         "  --data-dir DIR   read the game's data from DIR\n"
         "  --user-dir DIR   keep records, settings and your own data files in DIR\n"
         "  --fullscreen     start fullscreen (F11 or Alt+Enter switches)\n"
         "  --window         start in a window\n"
         "  --scale N        0: fit the window keeping 4:3; N >= 1: whole multiples, N x 640x480 window\n"
         "  --record FILE    play, and write the session as a replay at the end\n"
         "  --replay FILE    watch a replay (Esc ends it)\n"
         "  --help           show this and exit\n"
         "  --version        show the version and exit\n";
}

int parse_game_args(int argc, const char* const* argv, GameOptions& o, std::string& out, std::string& err) {
  // Fills err and yields status 2, so an error can be reported and returned in one statement.
  auto bad = [&](const std::string& why) {
    err = "tamaruke: " + why + "\n" + usage_text();
    return 2;
  };
  for (int i = 1; i < argc; ++i) {
    const std::string opt = argv[i];
    // Advances the loop's own i, so the operand is not read as an option on the next round.
    auto value = [&](std::string& v) {
      if (i + 1 >= argc) return false;
      v = argv[++i];
      return true;
    };
    if (opt == "--help") {
      out = usage_text();
      return 0;
    } else if (opt == "--version") {
      out = std::string("tamaruke ") + program_version + "\n";
      return 0;
    } else if (opt == "--fullscreen") {
      o.fullscreen = 1;
    } else if (opt == "--window") {
      o.fullscreen = 0;
    } else if (opt == "--data-dir" || opt == "--user-dir" || opt == "--record" || opt == "--replay" ||
               opt == "--scale") {
      std::string v;
      // An empty operand is refused because an empty string in GameOptions means the option was
      // not given.
      if (!value(v) || v.empty()) return bad(opt + " needs a value");
      if (opt == "--data-dir") o.data_dir = v;
      if (opt == "--user-dir") o.user_dir = v;
      if (opt == "--record") o.record = v;
      if (opt == "--replay") o.replay = v;
      if (opt == "--scale") {
        char* end = nullptr;
        errno = 0;
        const long n = std::strtol(v.c_str(), &end, 10);
        // strtol alone would accept leading spaces and a sign, so the first character must be a
        // digit. "3x" fails because end stops at the x, and an overflowing number fails through
        // errno.
        if (errno != 0 || *end != '\0' || n < 0 || n > 16 || !(v[0] >= '0' && v[0] <= '9'))
          return bad("bad value for --scale: " + v + " (want 0 to 16)");
        o.scale = static_cast<int>(n);
      }
    } else {
      return bad("unknown option " + opt);
    }
  }
  // Checked after the loop so that the order of the two options does not matter.
  if (!o.record.empty() && !o.replay.empty()) return bad("--record and --replay do not go together");
  return -1;
}

std::string find_data_dir(const std::string& given, const std::string& exe_dir, const std::string& cwd) {
  // A given directory is taken without looking for map.bmp; the final fallback to cwd is not
  // checked either.
  if (!given.empty()) return given;
  if (!exe_dir.empty()) {
    if (holds_map(exe_dir + "/data")) return exe_dir + "/data";
    if (holds_map(exe_dir + "/../share/tamaruke")) return exe_dir + "/../share/tamaruke";
  }
  return cwd;
}

bool make_directories(const std::string& dir) {
  if (dir.empty()) return false;
  // Makes each prefix that ends before a slash, then the whole path: "/a/b" gives "/a" and "/a/b".
  // Starting at 1 avoids an empty first prefix for absolute paths.
  for (std::size_t at = 1; at <= dir.size(); ++at) {
    if (at < dir.size() && dir[at] != '/') continue;
    const std::string part = dir.substr(0, at);
    if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
  }
  // EEXIST is also reported when a plain file has the name, so the end result is tested here.
  return is_directory(dir);
}

}  // namespace tamaruke
