// The release as a packager gets it: one version everywhere, the MIT licence
// where each consumer looks for it, a man page that documents every option,
// settings key, key and environment variable, and a Debian package from
// `cpack -G DEB` that lintian accepts and that starts from where it unpacks.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "app/options.h"
#include "app/settings.h"
#include "test_support.h"

namespace {

using tamaruke::test::file_exists;
using tamaruke::test::read_file;
using tamaruke::test::run_program;
using tamaruke::test::SimRun;
using tamaruke::test::TempDir;
using tamaruke::test::write_file;

// Both paths are set at compile time. Files kept by hand are read from the source tree, and those
// filled in by the build, such as the man page and the changelog, from packaging in the build
// tree.
const std::string source = TAMARUKE_SOURCE;
const std::string build = TAMARUKE_BUILD;

// The man page as groff reads it, with its escapes for '-' undone.
std::string man_page() {
  std::string text = read_file(build + "/packaging/tamaruke.6");
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    // Drops only the backslash; the next turn of the loop copies the '-'. So \-\-scale becomes
    // --scale, and the tests can search for options as they are typed. Other escapes stay as they
    // are.
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == '-') continue;
    out += text[i];
  }
  return out;
}

TEST(Release, OneVersionEverywhere) {
  const std::string v = TAMARUKE_VERSION;
  EXPECT_NE(read_file(source + "/CMakeLists.txt").find("VERSION " + v), std::string::npos);
  EXPECT_NE(read_file(build + "/packaging/" TAMARUKE_APP_ID ".metainfo.xml").find("<release version=\"" + v + "\""),
            std::string::npos);
  EXPECT_NE(read_file(build + "/packaging/tamaruke.6").find("\"Tamaruke " + v + "\""), std::string::npos);
  // rfind with position 0 can match only at the very start, so this is a prefix test: the current
  // version must be the first entry of the changelog, not just appear somewhere in it.
  EXPECT_EQ(read_file(build + "/packaging/changelog").rfind("tamaruke (" + v + ")", 0), 0u);
  // The space after the version keeps a longer one that begins the same way from matching.
  EXPECT_NE(read_file(source + "/NEWS.md").find("## " + v + " "), std::string::npos);
  EXPECT_EQ(std::string(tamaruke::program_version), v);
}

TEST(Release, TheLicenceIsMitWhereverItIsNamed) {
  EXPECT_EQ(read_file(source + "/LICENSE").rfind("MIT License\n", 0), 0u);
  EXPECT_NE(read_file(source + "/LICENSE").find("data set"), std::string::npos);
  EXPECT_NE(read_file(build + "/packaging/" TAMARUKE_APP_ID ".metainfo.xml").find("<project_license>MIT</project_license>"),
            std::string::npos);
  EXPECT_NE(read_file(source + "/packaging/copyright").find("License: MIT"), std::string::npos);
  EXPECT_NE(man_page().find("MIT"), std::string::npos);
  EXPECT_NE(read_file(source + "/README.md").find("MIT licence"), std::string::npos);
}

TEST(Release, TheManPageDocumentsEveryOptionSettingKeyAndVariable) {
  const std::string man = man_page();
  // Every long option of the usage text.
  const std::string usage = tamaruke::usage_text();
  // Matches the name only and stops at '=', so --data-dir=DIR is looked up as --data-dir. The
  // iterators point into the string they search, which is why the usage text is held in a variable
  // for the whole loop.
  const std::regex long_option("--[a-z][a-z-]*");
  int options = 0;
  for (auto it = std::sregex_iterator(usage.begin(), usage.end(), long_option); it != std::sregex_iterator(); ++it) {
    ++options;
    EXPECT_NE(man.find(it->str()), std::string::npos) << it->str();
  }
  // Guards against a pass with nothing checked, should the pattern stop matching the usage text.
  // Repeated mentions of an option count again.
  EXPECT_GE(options, 9);
  for (const char* s : {"-h", "-V", "--scale=", "--"}) EXPECT_NE(man.find(s), std::string::npos) << s;
  // Every key the settings file is written with.
  const std::string settings = tamaruke::format_settings(tamaruke::Settings{});
  // The leading newline ties the match to the start of a line. The first setting is found too,
  // because a comment line comes before it in the file.
  const std::regex key_line("\n([a-z_]+) = ");
  int keys = 0;
  for (auto it = std::sregex_iterator(settings.begin(), settings.end(), key_line); it != std::sregex_iterator(); ++it) {
    ++keys;
    EXPECT_NE(man.find((*it)[1].str()), std::string::npos) << (*it)[1].str();
  }
  // Seven window, sound and pause settings plus six key bindings. A new setting has to raise this
  // number as well as appear in the man page.
  EXPECT_EQ(keys, 13);
  // The window's own keys.
  for (const char* k : {"F10", "F11", "Alt+Enter", "Esc", "Pause", "\n.B M\n", ".BR P ", "Start"})
    EXPECT_NE(man.find(k), std::string::npos) << k;
  // Every variable the game reads.
  for (const char* v : {"XDG_DATA_HOME", "SDL_GAMECONTROLLERCONFIG", "SDL_GAMECONTROLLERCONFIG_FILE",
                        "SDL_RENDER_DRIVER", "TAMARUKE_EXIT_AFTER_PASSES", "TAMARUKE_PASS_LOG"})
    EXPECT_NE(man.find(v), std::string::npos) << v;
  // Collects the variable names from the getenv calls in the sources, so a newly read variable
  // fails the test until it is documented. Only names written as literals in capitals and
  // underscores are found.
  const SimRun sources = run_program("grep -rhoE 'getenv\\(\"[A-Z_]+\"' " + source + "/src | sort -u");
  const std::regex read_var("\"([A-Z_]+)\"");
  for (auto it = std::sregex_iterator(sources.out.begin(), sources.out.end(), read_var); it != std::sregex_iterator();
       ++it)
    EXPECT_NE(man.find((*it)[1].str()), std::string::npos) << (*it)[1].str() << " is read but not documented";
}

TEST(DebianPackage, CpackBuildsAPackageLintianAcceptsAndItStarts) {
  TempDir dir;
  // -B sends the package to the scratch directory, so a package left in the build tree by an
  // earlier run can't be mistaken for this one.
  const SimRun made = run_program("cd " + build + " && cpack -G DEB -B " + dir.file("out"));
  ASSERT_EQ(made.status, 0) << made.out;
  const std::string deb = dir.file("out/tamaruke_" TAMARUKE_VERSION "_amd64.deb");
  ASSERT_TRUE(file_exists(deb)) << made.out;

  const SimRun fields = run_program("dpkg-deb -f " + deb + " Package Version Section Depends");
  EXPECT_NE(fields.out.find("Version: " TAMARUKE_VERSION), std::string::npos) << fields.out;
  EXPECT_NE(fields.out.find("Section: games"), std::string::npos) << fields.out;
  EXPECT_NE(fields.out.find("libsdl2-2.0-0"), std::string::npos) << fields.out;
  EXPECT_NE(fields.out.find("libc6"), std::string::npos) << fields.out;

  const SimRun contents = run_program("dpkg-deb -c " + deb);
  // Each path is searched with the newline that ends its line in the listing, so a longer file
  // name that starts the same way doesn't count.
  for (const char* path : {"./usr/games/tamaruke", "./usr/share/tamaruke/map.bmp", "./usr/share/tamaruke/moji0.txt",
                           "./usr/share/man/man6/tamaruke.6.gz", "./usr/share/doc/tamaruke/copyright",
                           "./usr/share/doc/tamaruke/changelog.gz",
                           "./usr/share/applications/" TAMARUKE_APP_ID ".desktop",
                           "./usr/share/metainfo/" TAMARUKE_APP_ID ".metainfo.xml",
                           "./usr/share/icons/hicolor/64x64/apps/" TAMARUKE_APP_ID ".png"})
    EXPECT_NE(contents.out.find(std::string(path) + "\n"), std::string::npos) << path;
  EXPECT_EQ(contents.out.find("./usr/bin/"), std::string::npos) << "the game belongs in /usr/games";
  EXPECT_EQ(contents.out.find("tamaruke-sim"), std::string::npos);

  // Without this check a missing lintian would print no error tags, and the two checks below would
  // pass without having looked at the package.
  ASSERT_EQ(run_program("command -v lintian").status, 0) << "lintian (package lintian) is not installed";
  const SimRun lint = run_program("lintian --tag-display-limit 0 " + deb);
  // Error tags start a line with "E: ". The first line of the output has no newline before it, so
  // it needs the separate check that follows. Warnings don't fail the test.
  EXPECT_EQ(lint.out.find("\nE: "), std::string::npos) << lint.out;
  EXPECT_NE(lint.out.rfind("E: ", 0), 0u) << lint.out;

  // Unpacked where a package manager would put it (under a scratch root),
  // the game finds its data beside it and plays a replay of the first stage.
  const std::string root = dir.file("root");
  ASSERT_EQ(run_program("dpkg-deb -x " + deb + " " + root).status, 0);
  const SimRun version = run_program(root + "/usr/games/tamaruke --version");
  EXPECT_EQ(version.out, "tamaruke " TAMARUKE_VERSION "\n");
  // Each line is a number of frames and the input held during them. 30 + 50 + 12 + 28 makes 120,
  // the number of frames asked for below.
  write_file(dir.file("run.txt"), "30*0\n50*0x04\n12*0x14\n28*0x04\n");
  // Recorded on the unpacked data, so the replay is played back on the same maps it was made with.
  const SimRun rec = tamaruke::test::run_sim_binary("--dir " + root + "/usr/share/tamaruke --stage 1 --frames 120 --input " +
                                                    dir.file("run.txt") + " --record " + dir.file("s1.replay"));
  ASSERT_EQ(rec.status, 0) << rec.out;
  // HOME and XDG_DATA_HOME point into the scratch directory to keep the user's own files out of
  // the run. The working directory holds no game data, so the game must find it relative to its
  // program, which the last check confirms.
  const SimRun played = run_program("cd " + dir.path() + " && env HOME=" + dir.file("home") + " XDG_DATA_HOME=" +
                                    dir.file("home/share") + " SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + root +
                                    "/usr/games/tamaruke --replay=" + dir.file("s1.replay"));
  EXPECT_EQ(played.status, 0) << played.out;
  EXPECT_NE(played.out.find("reading data from " + root + "/usr/games/../share/tamaruke"), std::string::npos)
      << played.out;
}

}  // namespace
