/*
 * Turns the command line into a GameOptions, and finds or creates the directories the game works
 * with. parse_game_args lets getopt_long walk a copy of argv, stores each value in the caller's
 * options as it is met, and settles help, version and clashes once the scan has ended. The
 * directory helpers stand apart from the parsing and go by what stat and mkdir report.
 */
#include "app/options.h"

#include <getopt.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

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
         "  --data-dir=DIR   read the game's data from DIR\n"
         "  --user-dir=DIR   keep records, settings and your own data files in DIR\n"
         "  --fullscreen     start fullscreen (F11 or Alt+Enter switches)\n"
         "  --window         start in a window\n"
         "  --scale=N        0: fit the window keeping 4:3; N >= 1: whole multiples, N x 640x480 window\n"
         "  --record=FILE    play, and write the session as a replay at the end\n"
         "  --replay=FILE    watch a replay (Esc ends it)\n"
         "  -h, --help       show this and exit\n"
         "  -V, --version    show the version and exit\n"
         "A value may also follow its option as the next argument (--scale 2).\n"
         "In play, P or Esc pauses; the pause menu's Options page sets volumes and keys.\n";
}

// Values are stored while the scan runs, so o may already be partly filled when 2 comes back. A
// repeated option overwrites the earlier one: --fullscreen --window leaves fullscreen at 0.
int parse_game_args(int argc, const char* const* argv, GameOptions& o, std::string& out, std::string& err) {
  auto bad = [&](const std::string& why) {
    err = "tamaruke: " + why + "\nTry 'tamaruke --help' for more information.\n";
    return 2;
  };
  // Starting at 256 keeps these clear of 'h', 'V' and ':' in the switch, and lets offending tell a
  // letter in optopt from a long option.
  enum { opt_data_dir = 256, opt_user_dir, opt_fullscreen, opt_window, opt_scale, opt_record, opt_replay };
  static const option long_options[] = {
      {"data-dir", required_argument, nullptr, opt_data_dir},
      {"user-dir", required_argument, nullptr, opt_user_dir},
      {"fullscreen", no_argument, nullptr, opt_fullscreen},
      {"window", no_argument, nullptr, opt_window},
      {"scale", required_argument, nullptr, opt_scale},
      {"record", required_argument, nullptr, opt_record},
      {"replay", required_argument, nullptr, opt_replay},
      {"help", no_argument, nullptr, 'h'},
      {"version", no_argument, nullptr, 'V'},
      {nullptr, 0, nullptr, 0},
  };
  // getopt_long reorders the array it is given; the caller's stays as it was.
  std::vector<char*> args;
  for (int i = 0; i < argc; ++i) args.push_back(const_cast<char*>(argv[i]));
  args.push_back(nullptr);
  optind = 0;  // a fresh scan each call (GNU)
  opterr = 0;  // the messages are ours
  bool help = false, version = false;
  // A long option is quoted as written; a short one by its letter.
  auto offending = [](const std::string& word) {
    // For -hx the word is "-hx" but optopt holds 'x', so the message names -x.
    if (word.rfind("--", 0) == 0 || optopt <= 0 || optopt >= 256) return word;
    return std::string("-") + static_cast<char>(optopt);
  };
  for (;;) {
    int index = -1;
    // '+': stop at the first word that is no option; ':' tells a missing value apart.
    const int c = getopt_long(argc, args.data(), "+:hV", long_options, &index);
    if (c == -1) break;
    // index is set once a long option has matched, so a shortened --data= is reported by its full
    // name, --data-dir.
    const std::string name = index >= 0 ? std::string("--") + long_options[index].name
                             : optind >= 1 && optind <= argc ? std::string(args[optind - 1]) : std::string();
    switch (c) {
      case 'h': help = true; break;
      case 'V': version = true; break;
      case opt_fullscreen: o.fullscreen = 1; break;
      case opt_window: o.fullscreen = 0; break;
      case opt_data_dir:
      case opt_user_dir:
      case opt_record:
      case opt_replay: {
        // --record= passes getopt_long with an empty value; it is refused here because an empty
        // string in GameOptions means the option was not given.
        const std::string v = optarg ? optarg : "";
        if (v.empty()) return bad("option '" + name + "' needs a value");
        (c == opt_data_dir ? o.data_dir : c == opt_user_dir ? o.user_dir : c == opt_record ? o.record : o.replay) = v;
        break;
      }
      case opt_scale: {
        const std::string v = optarg ? optarg : "";
        char* end = nullptr;
        errno = 0;
        const long n = std::strtol(v.c_str(), &end, 10);
        // strtol would skip leading blanks and take a sign, so the first character must be a
        // digit. "2x" fails because end stops at the 'x', and a number too big for long shows in
        // errno, which is why that is cleared first.
        if (v.empty() || errno != 0 || *end != '\0' || n < 0 || n > 16 || !(v[0] >= '0' && v[0] <= '9'))
          return bad("bad value for --scale: '" + v + "' (want 0 to 16)");
        o.scale = static_cast<int>(n);
        break;
      }
      case ':':
        return bad("option '" + offending(name) + "' needs a value");
      default:
        return bad("unrecognised option '" + offending(name) + "'");
    }
  }
  // Tested after the scan, so a bad option met on the way wins over --help, while help wins over
  // version and over the checks below.
  if (help) {
    out = usage_text();
    return 0;
  }
  if (version) {
    out = std::string("tamaruke ") + program_version + "\n";
    return 0;
  }
  if (optind < argc) return bad(std::string("unexpected argument '") + args[optind] + "'");
  if (!o.record.empty() && !o.replay.empty()) return bad("--record and --replay do not go together");
  return -1;
}

// Neither given nor cwd is checked for the map file; a wrong path comes back as it is.
std::string find_data_dir(const std::string& given, const std::string& exe_dir, const std::string& cwd) {
  if (!given.empty()) return given;
  // With an empty exe_dir the first candidate would become /data at the root.
  if (!exe_dir.empty()) {
    if (holds_map(exe_dir + "/data")) return exe_dir + "/data";
    if (holds_map(exe_dir + "/../share/tamaruke")) return exe_dir + "/../share/tamaruke";
  }
  return cwd;
}

bool make_directories(const std::string& dir) {
  if (dir.empty()) return false;
  // Makes parents first: "a/b/c" gives a, a/b, then a/b/c. Starting at 1 keeps the slash of an
  // absolute path from giving an empty prefix.
  for (std::size_t at = 1; at <= dir.size(); ++at) {
    if (at < dir.size() && dir[at] != '/') continue;
    const std::string part = dir.substr(0, at);
    if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
  }
  // mkdir also reports EEXIST for a plain file of that name, so stat has the last word.
  return is_directory(dir);
}

}  // namespace tamaruke
