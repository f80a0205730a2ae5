// The game's command line, where it finds its data, and the settings file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "app/options.h"
#include "app/settings.h"
#include "test_support.h"

namespace tamaruke {
namespace {

using test::read_file;
using test::TempDir;
using test::write_file;

// What one call to the parser leaves behind. A status of -1 means the game should go on and start;
// anything else is the exit code, 0 after help or version and 2 for a bad command line. The two
// texts are caught as strings so that a test can check which stream a message was meant for.
struct Parsed {
  int status;
  GameOptions o;
  std::string out, err;
};

// Puts the program name in front, so the case tables list only the words after it. The vector is
// taken by value because the insert changes it. No null pointer follows the last word, unlike the
// argv of main, so the parser has to stop by the count.
Parsed parse(std::vector<const char*> args) {
  args.insert(args.begin(), "tamaruke");
  Parsed p;
  p.status = parse_game_args(static_cast<int>(args.size()), args.data(), p.o, p.out, p.err);
  return p;
}

TEST(GameOptions, EachOptionSetsItsField) {
  const Parsed p = parse({"--data-dir", "/d", "--user-dir", "u", "--fullscreen", "--scale", "3", "--record", "r.txt"});
  ASSERT_EQ(p.status, -1) << p.err;
  EXPECT_EQ(p.o.data_dir, "/d");
  EXPECT_EQ(p.o.user_dir, "u");
  EXPECT_EQ(p.o.fullscreen, 1);
  EXPECT_EQ(p.o.scale, 3);
  EXPECT_EQ(p.o.record, "r.txt");

  EXPECT_EQ(parse({"--fullscreen", "--window"}).o.fullscreen, 0);  // the last one wins
  EXPECT_EQ(parse({"--replay", "x"}).o.replay, "x");
  EXPECT_EQ(parse({"--scale", "0"}).o.scale, 0);
  const Parsed none = parse({});
  EXPECT_EQ(none.status, -1);
  // -1 stands for "not given on the command line". It has to differ from 0, because --window and
  // --scale 0 both set 0 on purpose, as the lines above check.
  EXPECT_EQ(none.o.fullscreen, -1);
  EXPECT_EQ(none.o.scale, -1);
}

TEST(GameOptions, HelpAndVersionPrintToStdoutAndExitZero) {
  for (const char* h : {"--help", "-h"}) {
    // An ordinary option comes first to show that help still ends the parse with 0 after other
    // options have been read.
    const Parsed help = parse({"--window", h});
    EXPECT_EQ(help.status, 0) << h;
    EXPECT_EQ(help.out, usage_text()) << h;
    EXPECT_TRUE(help.err.empty()) << h;
  }
  EXPECT_NE(usage_text().find("--data-dir=DIR"), std::string::npos);
  for (const char* v : {"--version", "-V"}) {
    const Parsed version = parse({v});
    EXPECT_EQ(version.status, 0) << v;
    EXPECT_EQ(version.out, std::string("tamaruke ") + TAMARUKE_VERSION + "\n") << v;
  }
  // The version is the project's, in three parts.
  EXPECT_EQ(std::string(TAMARUKE_VERSION), "1.1.0");
}

TEST(GameOptions, ValuesGoAfterAnEqualsSignOrAsTheNextWordAndDashDashEndsTheOptions) {
  // scale and user_dir are the values expected afterwards; a case that doesn't give an option
  // expects its unset value, -1 for the scale. The first word also labels failures, so args must
  // never be empty.
  struct Case {
    std::vector<const char*> args;
    int scale;
    std::string user_dir;
  } cases[] = {
      {{"--scale=2"}, 2, ""},
      {{"--scale", "2"}, 2, ""},
      {{"--user-dir=/u", "--scale=0"}, 0, "/u"},
      {{"--user-dir", "/u"}, -1, "/u"},
      {{"--scale=3", "--"}, 3, ""},
      {{"--"}, -1, ""},
  };
  for (const Case& c : cases) {
    const Parsed p = parse(c.args);
    EXPECT_EQ(p.status, -1) << c.args[0] << ": " << p.err;
    EXPECT_EQ(p.o.scale, c.scale) << c.args[0];
    EXPECT_EQ(p.o.user_dir, c.user_dir) << c.args[0];
  }
}

TEST(GameOptions, BadCommandLinesExitTwoPointingToHelp) {
  // What gets quoted depends on the mistake: an unknown option is shown whole, as in '--bogus=3',
  // a bad value alone, as in 'x', and an option that lacks its value by its name. A word after
  // "--" is no longer an option, so "--window" there is refused just as "play" is.
  struct Case {
    std::vector<const char*> args;
    const char* names;  // what the message quotes
  } cases[] = {
      {{"--bogus"}, "'--bogus'"},
      {{"-x"}, "'-x'"},
      {{"--bogus=3"}, "'--bogus=3'"},
      {{"play"}, "'play'"},
      {{"--", "--window"}, "'--window'"},
      {{"--data-dir"}, "'--data-dir'"},
      {{"--user-dir"}, "'--user-dir'"},
      {{"--record"}, "'--record'"},
      {{"--replay"}, "'--replay'"},
      {{"--scale"}, "'--scale'"},
      {{"--scale=x"}, "'x'"},
      {{"--scale", "-1"}, "'-1'"},
      {{"--scale", "17"}, "'17'"},
      {{"--scale", "2.5"}, "'2.5'"},
      {{"--scale="}, "''"},
      {{"--scale", "+2"}, "'+2'"},
      {{"--scale", "99999999999999999999"}, "'99999999999999999999'"},
      {{"--data-dir="}, "'--data-dir'"},
      {{"--record", "a", "--replay", "b"}, "--record and --replay"},
      {{"--help=yes"}, "'--help=yes'"},
  };
  for (const Case& c : cases) {
    const Parsed p = parse(c.args);
    // Rebuilds the whole command line, since the first word alone would not tell the many --scale
    // cases apart.
    std::string shown;
    for (const char* a : c.args) shown += std::string(a) + " ";
    EXPECT_EQ(p.status, 2) << shown;
    EXPECT_TRUE(p.out.empty()) << shown;
    EXPECT_NE(p.err.find(c.names), std::string::npos) << shown << ": " << p.err;
    EXPECT_NE(p.err.find("Try 'tamaruke --help'"), std::string::npos) << shown << ": " << p.err;
    // The error stays short: it points to --help and must not print the usage text itself.
    EXPECT_EQ(p.err.find("usage:"), std::string::npos) << shown;
  }
}

// The steps build on each other: each adds a better candidate on disk and the answer moves up to
// it, so their order can't be changed. A directory counts only once it holds map.bmp.
TEST(DataDirectory, GivenThenBuildTreeThenInstalledThenWorkingDirectory) {
  TempDir root;
  const std::string bin = root.file("bin"), share = root.file("share/tamaruke"), build_data = root.file("bin/data");
  // bin has to exist on disk, because the path bin/../share/tamaruke is resolved through it.
  ASSERT_TRUE(make_directories(bin));
  EXPECT_EQ(find_data_dir("", bin, "/cwd"), "/cwd");
  ASSERT_TRUE(make_directories(share));
  write_file(share + "/map.bmp", "x");
  EXPECT_EQ(find_data_dir("", bin, "/cwd"), bin + "/../share/tamaruke");
  ASSERT_TRUE(make_directories(build_data));
  EXPECT_EQ(find_data_dir("", bin, "/cwd"), bin + "/../share/tamaruke");  // no map.bmp there yet
  write_file(build_data + "/map.bmp", "x");
  EXPECT_EQ(find_data_dir("", bin, "/cwd"), build_data);
  // Nothing here creates /given: a directory named by the user is returned as it is, without a
  // look for map.bmp.
  EXPECT_EQ(find_data_dir("/given", bin, "/cwd"), "/given");
}

TEST(DataDirectory, UserDirectoryIsCreatedWithItsParents) {
  TempDir root;
  EXPECT_TRUE(make_directories(root.file("a/b/c")));
  struct stat st;
  EXPECT_EQ(::stat(root.file("a/b/c").c_str(), &st), 0);
  EXPECT_TRUE(make_directories(root.file("a/b/c")));  // already there
  write_file(root.file("plain"), "x");
  // A plain file stands where a parent directory is needed, so nothing can be created below it.
  EXPECT_FALSE(make_directories(root.file("plain/sub")));
  EXPECT_FALSE(make_directories(""));
}

TEST(Settings, RoundTripThroughTheFile) {
  TempDir dir;
  Settings s;
  // The values here differ from the defaults, so a field that was not written or not read back
  // would show up in the comparison.
  s.window = WindowSettings{true, 3, 1920, 1440};
  s.music_volume = 4;
  s.effects_volume = 0;
  s.pause_on_focus_loss = false;
  s.keys.of(Action::jump) = {"Space", "Z"};
  // The comma key goes by its name, "Comma", because a bare comma separates the names in the list.
  s.keys.of(Action::fire) = {"Left Ctrl", "Comma"};
  ASSERT_TRUE(save_settings(dir.file("settings.txt"), s));
  std::string warning;
  EXPECT_EQ(load_settings(dir.file("settings.txt"), warning), s);
  EXPECT_TRUE(warning.empty()) << warning;
  // The exact text is checked as well, because a writer and a reader that share the same mistake
  // would still pass the round trip.
  EXPECT_EQ(read_file(dir.file("settings.txt")),
            "# tamaruke settings\nfullscreen = 1\nscale = 3\nwindow_width = 1920\nwindow_height = 1440\n"
            "music_volume = 4\neffects_volume = 0\npause_on_focus_loss = 0\n"
            "key_left = Left, Keypad 4\nkey_right = Right, Keypad 6\nkey_up = Up, Keypad 8\n"
            "key_down = Down, Keypad 2\nkey_jump = Space, Z\nkey_fire = Left Ctrl, Comma\n");
  // A missing file is the normal first start, so it gives the defaults without a warning.
  EXPECT_EQ(load_settings(dir.file("none.txt"), warning), Settings{});
  EXPECT_TRUE(warning.empty());
}

TEST(Settings, DefaultsAreFullVolumeFocusPauseAndTheGamesOwnKeys) {
  const Settings d;
  EXPECT_EQ(d.music_volume, 10);
  EXPECT_EQ(d.effects_volume, 10);
  EXPECT_TRUE(d.pause_on_focus_loss);
  EXPECT_EQ(d.keys.of(Action::jump), (std::vector<std::string>{"Z", "C"}));
  EXPECT_EQ(d.keys.of(Action::fire), (std::vector<std::string>{"X", "A"}));
  EXPECT_EQ(d.keys.of(Action::left), (std::vector<std::string>{"Left", "Keypad 4"}));
  EXPECT_EQ(d.keys.of(Action::down), (std::vector<std::string>{"Down", "Keypad 2"}));
}

TEST(Settings, DamagedValuesFallBackToDefaultsWithOneWarning) {
  const WindowSettings defaults;
  // want lists fullscreen, scale, width and height in that order. A bad line costs only its own
  // value, except that width and height stand or fall together: with an unreadable width, a good
  // height of 960 is dropped too. The binary case passes its length, 23, because a string built
  // from the literal alone would end at the zero byte and lose the damaged part.
  struct Case {
    const char* name;
    std::string text;
    WindowSettings want;
    bool warns;
  } cases[] = {
      {"empty", "", defaults, false},
      {"comments and blanks", "# hi\n\n   \n", defaults, false},
      {"unknown keys ignored", "colour = blue\nscale = 2\n", {false, 2, 0, 0}, false},
      {"spaces and CRLF", "  fullscreen=1\r\nscale =\t4  \r\n", {true, 4, 0, 0}, false},
      {"garbage line", "fullscreen = 1\n@@@@\n", {true, 0, 0, 0}, true},
      {"not a number", "scale = big\nfullscreen = 1\n", {true, 0, 0, 0}, true},
      {"negative", "scale = -2\n", defaults, true},
      {"out of range", "scale = 17\nfullscreen = 2\n", defaults, true},
      {"huge number", "window_width = 99999999999999999999\nwindow_height = 960\n", defaults, true},
      {"window too small", "window_width = 10\nwindow_height = 10\n", defaults, true},
      {"half a size", "window_width = 800\n", defaults, true},
      {"truncated", "fullscreen = 1\nscale = 2\nwindow_wid", {true, 2, 0, 0}, true},
      {"truncated value", "fullscreen = 1\nscale =", {true, 0, 0, 0}, true},
      {"binary", std::string("scale = 2\n\0\x01\xff\xfe garbage\n", 23), {false, 2, 0, 0}, true},
      {"size kept", "window_width = 1024\nwindow_height = 768\n", {false, 0, 1024, 768}, false},
  };
  for (const Case& c : cases) {
    std::string warning;
    EXPECT_EQ(parse_settings(c.text, warning).window, c.want) << c.name;
    EXPECT_EQ(!warning.empty(), c.warns) << c.name << ": " << warning;
    EXPECT_EQ(warning.find('\n'), std::string::npos) << c.name;
  }
}

TEST(Settings, VolumesAndFocusPauseReadTheirRangeOnly) {
  // A value out of range is replaced by the default, not moved to the nearest limit:
  // effects_volume = -1 gives 10, where clamping would give 0.
  struct Case {
    const char* text;
    int music, effects;
    bool focus_pause, warns;
  } cases[] = {
      {"music_volume = 0\neffects_volume = 10\n", 0, 10, true, false},
      {"music_volume = 7\npause_on_focus_loss = 0\n", 7, 10, false, false},
      {"music_volume = 11\n", 10, 10, true, true},
      {"effects_volume = -1\n", 10, 10, true, true},
      {"effects_volume = loud\nmusic_volume = 3\n", 3, 10, true, true},
      {"pause_on_focus_loss = yes\n", 10, 10, true, true},
  };
  for (const Case& c : cases) {
    std::string warning;
    const Settings s = parse_settings(c.text, warning);
    EXPECT_EQ(s.music_volume, c.music) << c.text;
    EXPECT_EQ(s.effects_volume, c.effects) << c.text;
    EXPECT_EQ(s.pause_on_focus_loss, c.focus_pause) << c.text;
    EXPECT_EQ(!warning.empty(), c.warns) << c.text << ": " << warning;
  }
}

TEST(Settings, KeyBindingsReadSdlNamesAndABadNameKeepsTheDefaultWithOneWarning) {
  // Names are read without regard to case or surrounding spaces, stored in SDL's spelling and kept
  // once each, so "A, A, a" becomes one "A". One bad name drops the whole list: "Z, Hyperdrive"
  // gives the default Z and C, not Z alone. Escape, P and F10 are real keys but are refused here,
  // as they belong to the window itself. An unknown setting such as key_run is passed over
  // silently.
  struct Case {
    const char* text;
    Action action;
    std::vector<std::string> keys;
    const char* warning;  // a fragment of it, or "" for none
  } cases[] = {
      {"key_jump = Space\n", Action::jump, {"Space"}, ""},
      {"key_jump = z,  left shift ,x\n", Action::jump, {"Z", "Left Shift", "X"}, ""},
      {"key_fire = keypad 5, Comma, ;\n", Action::fire, {"Keypad 5", "Comma", ";"}, ""},
      {"key_left = A, A, a\n", Action::left, {"A"}, ""},
      {"key_jump = Z, Hyperdrive\n", Action::jump, {"Z", "C"}, "key_jump (no key 'Hyperdrive')"},
      {"key_jump =\n", Action::jump, {"Z", "C"}, "key_jump"},
      {"key_jump = Z,, C\n", Action::jump, {"Z", "C"}, "key_jump"},
      {"key_fire = Escape\n", Action::fire, {"X", "A"}, "no key 'Escape'"},
      {"key_fire = P\n", Action::fire, {"X", "A"}, "no key 'P'"},
      {"key_up = F10\n", Action::up, {"Up", "Keypad 8"}, "no key 'F10'"},
      {"key_run = Space\n", Action::jump, {"Z", "C"}, ""},
  };
  for (const Case& c : cases) {
    std::string warning;
    const Settings s = parse_settings(c.text, warning);
    EXPECT_EQ(s.keys.of(c.action), c.keys) << c.text;
    // Searching for an empty fragment succeeds in any string, so the cases that expect no warning
    // need a check of their own.
    if (*c.warning == 0) {
      EXPECT_TRUE(warning.empty()) << c.text << ": " << warning;
    } else {
      EXPECT_NE(warning.find(c.warning), std::string::npos) << c.text << ": " << warning;
      EXPECT_EQ(warning.find('\n'), std::string::npos) << c.text;
    }
    // Only the damaged line falls back: the other actions keep their keys.
    for (Action a : all_actions) {
      if (a != c.action) {
        EXPECT_EQ(s.keys.of(a), KeyBindings::defaults().of(a)) << c.text;
      }
    }
  }
  // Two bad lines still make one warning line naming both.
  std::string warning;
  parse_settings("key_jump = Nope\nkey_fire = Nah\n", warning);
  EXPECT_NE(warning.find("key_jump"), std::string::npos) << warning;
  EXPECT_NE(warning.find("key_fire"), std::string::npos) << warning;
  EXPECT_EQ(warning.find('\n'), std::string::npos);
}

TEST(Settings, AHugeFileIsReadOnlyUpToItsLimit) {
  TempDir dir;
  // One setting goes before the padding and one after it, so the result shows where reading
  // stopped. The padding is made of comment lines, which give no warning themselves; the warning
  // checked below can then only be about the size.
  std::string text = "scale = 2\n";
  while (text.size() <= settings_max_bytes * 4) text += "# padding padding padding padding padding\n";
  text += "fullscreen = 1\n";  // past the limit: never reached
  write_file(dir.file("settings.txt"), text);
  std::string warning;
  const WindowSettings s = load_settings(dir.file("settings.txt"), warning).window;
  EXPECT_EQ(s.scale, 2);
  EXPECT_FALSE(s.fullscreen);
  EXPECT_NE(warning.find("too large"), std::string::npos) << warning;
}

TEST(Settings, ADirectoryInPlaceOfTheFileGivesDefaults) {
  TempDir dir;
  ASSERT_TRUE(make_directories(dir.file("settings.txt")));
  std::string warning;
  // On Linux a directory can be opened for reading and only the read itself fails, so a successful
  // open does not prove there is a file. Only the settings are checked here, not the warning.
  EXPECT_EQ(load_settings(dir.file("settings.txt"), warning), Settings{});
}

}  // namespace
}  // namespace tamaruke
