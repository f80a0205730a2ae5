// An install into a scratch prefix, the way a packager or `cmake --install`
// user makes one: every file in its place, the desktop entry and metainfo
// accepted by their validators, and the installed game running headless.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "core/assets.h"
#include "test_support.h"

namespace {

using tamaruke::test::file_exists;
using tamaruke::test::read_file;
using tamaruke::test::run_program;
using tamaruke::test::SimRun;
using tamaruke::test::TempDir;
using tamaruke::test::write_file;

const std::string app_id = TAMARUKE_APP_ID;

// A fresh install of the build tree under <scratch>/p. HOME and
// XDG_DATA_HOME for the game point into the scratch directory too, so a run
// never touches the real home.
class Installed : public ::testing::Test {
 protected:
  void SetUp() override {
    const SimRun r = run_program(std::string(TAMARUKE_CMAKE) + " --install " TAMARUKE_BUILD " --prefix " + prefix);
    ASSERT_EQ(r.status, 0) << r.out;
  }
  std::string at(const std::string& rel) const { return prefix + "/" + rel; }
  // The installed game, started from `cwd` with headless drivers.
  SimRun game(const std::string& cwd, const std::string& args) const {
    return run_program("cd " + cwd + " && env HOME=" + dir.file("home") + " XDG_DATA_HOME=" +
                       dir.file("home/.local/share") + " SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " +
                       at("bin/tamaruke") + " " + args);
  }
  // A short replay of stage 1, recorded headless on the installed data set.
  // Its state hashes only come out right when the game reads that stage's
  // map and sheets, so playing it back shows the data set was found.
  std::string stage_replay() const {
    write_file(dir.file("run.txt"), "30*0\n50*0x04\n12*0x14\n28*0x04\n");
    const std::string path = dir.file("stage1.replay");
    const SimRun r = tamaruke::test::run_sim_binary("--dir " + at("share/tamaruke") + " --stage 1 --frames 120 --input " +
                                                    dir.file("run.txt") + " --record " + path);
    EXPECT_EQ(r.status, 0) << r.out;
    return path;
  }

  TempDir dir;
  std::string prefix = dir.file("p");
};

bool executable(const std::string& path) {
  struct stat st{};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & S_IXUSR);
}

// Width and height of a PNG as SDL_image reads it; {0, 0} if it does not.
std::pair<int, int> png_size(const std::string& path) {
  SDL_Surface* s = IMG_Load(path.c_str());
  if (!s) return {0, 0};
  const std::pair<int, int> size{s->w, s->h};
  SDL_FreeSurface(s);
  return size;
}

TEST_F(Installed, PutsEveryFileInItsPlace) {
  EXPECT_TRUE(executable(at("bin/tamaruke")));
  for (const char* tool : {"tamaruke-sim", "tamaruke-stagepic", "tamaruke-contact", "tamaruke-datagen"})
    EXPECT_FALSE(file_exists(at(std::string("bin/") + tool))) << tool;

  const std::string data = at("share/tamaruke/");
  for (int i = 0; i < tamaruke::sheet_count; ++i) {
    const std::string name = tamaruke::sheet_info(static_cast<tamaruke::Sheet>(i)).file;
    EXPECT_EQ(read_file(data + name), read_file(std::string(TAMARUKE_DATA) + "/" + name)) << name;
  }
  for (int i = 0; i < tamaruke::sound_count; ++i) {
    const std::string name = tamaruke::sound_info(static_cast<tamaruke::Sound>(i)).file;
    EXPECT_EQ(read_file(data + name), read_file(std::string(TAMARUKE_DATA) + "/" + name)) << name;
  }
  // Every stage map the build has, and at least the first stage.
  int maps = 0;
  for (int i = 0; i <= 14; ++i) {
    const std::string name = "moji" + std::to_string(i) + ".txt";
    const std::string built = std::string(TAMARUKE_DATA) + "/" + name;
    if (!file_exists(built)) continue;
    ++maps;
    EXPECT_EQ(read_file(data + name), read_file(built)) << name;
  }
  EXPECT_TRUE(file_exists(data + "moji0.txt"));
  EXPECT_GE(maps, 1);
  EXPECT_FALSE(file_exists(data + ".generated"));

  for (const char* shot : {"select.png", "stage1.png", "stage8.png"})
    EXPECT_EQ(png_size(data + "screenshots/" + shot), std::make_pair(640, 480)) << shot;

  EXPECT_TRUE(file_exists(at("share/applications/" + app_id + ".desktop")));
  EXPECT_TRUE(file_exists(at("share/metainfo/" + app_id + ".metainfo.xml")));
  for (const int size : {16, 32, 48, 64, 128, 256}) {
    const std::string dim = std::to_string(size) + "x" + std::to_string(size);
    EXPECT_EQ(png_size(at("share/icons/hicolor/" + dim + "/apps/" + app_id + ".png")), std::make_pair(size, size))
        << dim;
  }
  const SimRun man = run_program("zcat " + at("share/man/man6/tamaruke.6.gz"));
  EXPECT_EQ(man.status, 0) << man.out;
  EXPECT_NE(man.out.find(".SH OPTIONS"), std::string::npos);
  // The licence goes along, and the release notes.
  EXPECT_EQ(read_file(at("share/doc/tamaruke/copyright")).rfind("Format: ", 0), 0u);
  EXPECT_TRUE(file_exists(at("share/doc/tamaruke/NEWS.md")));
  EXPECT_TRUE(file_exists(at("share/doc/tamaruke/changelog.gz")));
  // Only a Debian package puts the game in games/.
  EXPECT_FALSE(file_exists(at("games/tamaruke")));
}

TEST_F(Installed, DesktopEntryMetainfoAndManPagePassTheirCheckers) {
  const SimRun desktop = run_program("desktop-file-validate " + at("share/applications/" + app_id + ".desktop"));
  EXPECT_EQ(desktop.status, 0) << "desktop-file-validate (package desktop-file-utils):\n" << desktop.out;
  EXPECT_EQ(desktop.out, "") << desktop.out;

  const SimRun meta = run_program("appstreamcli validate --no-net " + at("share/metainfo/" + app_id + ".metainfo.xml"));
  EXPECT_EQ(meta.status, 0) << "appstreamcli validate (package appstream):\n" << meta.out;

  // The metainfo names the same things the install provides.
  const std::string xml = read_file(at("share/metainfo/" + app_id + ".metainfo.xml"));
  EXPECT_NE(xml.find("<id>" + app_id + "</id>"), std::string::npos);
  EXPECT_NE(xml.find("<launchable type=\"desktop-id\">" + app_id + ".desktop</launchable>"), std::string::npos);
  EXPECT_NE(xml.find("<binary>tamaruke</binary>"), std::string::npos);
  const std::string entry = read_file(at("share/applications/" + app_id + ".desktop"));
  EXPECT_NE(entry.find("\nIcon=" + app_id + "\n"), std::string::npos);

  const SimRun man = run_program("zcat " + at("share/man/man6/tamaruke.6.gz") + " | groff -man -Tutf8 -ww -z");
  EXPECT_EQ(man.status, 0) << "groff (package groff-base):\n" << man.out;
  EXPECT_EQ(man.out, "") << man.out;
}

TEST_F(Installed, TheGamePlaysAReplayInItsDataDirectory) {
  const std::string replay = stage_replay();
  const SimRun r = game(at("share/tamaruke"), "--replay " + replay);
  EXPECT_EQ(r.status, 0) << r.out;
}

// The two below need the data directory lookup and the --version option of
// the game binary.
TEST_F(Installed, TheGameFindsItsDataFromAnyWorkingDirectory) {
  const std::string replay = stage_replay();
  const std::string elsewhere = dir.file("elsewhere");
  ASSERT_EQ(::mkdir(elsewhere.c_str(), 0755), 0);
  const SimRun r = game(elsewhere, "--replay " + replay);
  EXPECT_EQ(r.status, 0) << r.out;
}

TEST_F(Installed, TheGameTellsItsVersion) {
  const SimRun r = game(dir.path(), "--version");
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_NE(r.out.find("tamaruke 1.1.0"), std::string::npos) << r.out;
}

}  // namespace
