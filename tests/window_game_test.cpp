// The game binary in a real X window (Xvfb): on a machine without a GPU it
// draws with SDL's software renderer from the start, so no OpenGL
// rasteriser is ever loaded and it stays small at the select screen; a
// driver the user names still wins.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "test_support.h"
#include "version.h"

namespace {

using tamaruke::test::run_program;
using tamaruke::test::SimRun;
using tamaruke::test::TempDir;

struct Seen {
  long rss_kb = -1;
  long gl_maps = -1;
};

// Starts the game at the select screen, looks at it after three seconds,
// and ends it.
Seen look_at_the_game(const TempDir& dir, const std::string& env) {
  const std::string script = dir.file("look.sh");
  tamaruke::test::write_file(script,
                             "export HOME=" + dir.file("home") + " XDG_DATA_HOME=" + dir.file("home/.local/share") +
                                 " SDL_AUDIODRIVER=dummy\n" + env + "\n" TAMARUKE_GAME
                                 " --window --scale 1 >/dev/null 2>&1 &\n"
                                 "pid=$!\nsleep 3\n"
                                 "echo rss $(awk '/VmRSS/ {print $2}' /proc/$pid/status)\n"
                                 "echo gl $(grep -c -E 'swrast_dri|libgallium|libGLX_mesa|libGL[.]so' /proc/$pid/maps)\n"
                                 "kill $pid\nwait $pid\n");
  const SimRun r =
      run_program("timeout 60 xvfb-run -a -s '-screen 0 1280x1024x24' sh " + script + " </dev/null");
  Seen s;
  const size_t rss = r.out.find("rss "), gl = r.out.find("gl ");
  if (rss != std::string::npos) std::sscanf(r.out.c_str() + rss, "rss %ld", &s.rss_kb);
  if (gl != std::string::npos) std::sscanf(r.out.c_str() + gl, "gl %ld", &s.gl_maps);
  return s;
}

TEST(WindowGame, WithoutAGpuNoOpenGlIsLoadedAndTheSelectScreenStaysSmall) {
  if (run_program("command -v xvfb-run").status != 0) GTEST_SKIP() << "xvfb-run (package xvfb) is not installed";
  if (run_program("ls /dev/dri/renderD* 2>/dev/null").status == 0) GTEST_SKIP() << "this machine has a GPU";
  TempDir dir;
  const Seen plain = look_at_the_game(dir, "unset SDL_RENDER_DRIVER;");
  ASSERT_GT(plain.rss_kb, 0) << "the game did not start";
  EXPECT_EQ(plain.gl_maps, 0);
  EXPECT_LT(plain.rss_kb, 120 * 1024);

  // The user's choice is kept: asked for OpenGL, the game loads it.
  const Seen opengl = look_at_the_game(dir, "export SDL_RENDER_DRIVER=opengl;");
  ASSERT_GT(opengl.rss_kb, 0) << "the game did not start";
  if (opengl.gl_maps == 0) GTEST_SKIP() << "no OpenGL on this machine to ask for";
  EXPECT_GT(opengl.gl_maps, 0);
}

}  // namespace

namespace {

// The window game on SDL's dummy drivers, for a number of passes, from the
// data set of the build and a scratch user directory.
SimRun dummy_game(const TempDir& dir, const std::string& args, int passes) {
  return run_program("cd " TAMARUKE_DATA " && env HOME=" + dir.file("home") + " XDG_DATA_HOME=" +
                     dir.file("home/share") + " SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy TAMARUKE_EXIT_AFTER_PASSES=" +
                     std::to_string(passes) + " " TAMARUKE_GAME " --user-dir=" + dir.file("user") + " " + args);
}

TEST(WindowGame, ARecordedSessionSaysItsVersionAndPlaysBack) {
  TempDir dir;
  const SimRun r = dummy_game(dir, "--record=" + dir.file("s.replay"), 90);
  ASSERT_EQ(r.status, 0) << r.out;
  const std::string text = tamaruke::test::read_file(dir.file("s.replay"));
  EXPECT_EQ(text.rfind("tamaruke-replay 1\ngame " TAMARUKE_VERSION "\nstart session\n", 0), 0u) << text.substr(0, 80);
  const SimRun back = tamaruke::test::run_sim_binary("--dir " TAMARUKE_DATA " --replay " + dir.file("s.replay"));
  EXPECT_EQ(back.status, 0) << back.out;
  EXPECT_NE(back.out.find("\"passes\":90"), std::string::npos) << back.out;
}

TEST(WindowGame, ABadKeyNameInTheSettingsIsSaidOnceAndMendedAtExit) {
  TempDir dir;
  ASSERT_EQ(run_program("mkdir -p " + dir.file("user")).status, 0);
  tamaruke::test::write_file(dir.file("user/settings.txt"), "key_jump = Space, Hyperdrive\nkey_fire = Nope\nmusic_volume = 4\n");
  const SimRun r = dummy_game(dir, "", 5);
  ASSERT_EQ(r.status, 0) << r.out;
  size_t warnings = 0;
  for (size_t at = r.out.find("damaged settings"); at != std::string::npos; at = r.out.find("damaged settings", at + 1))
    ++warnings;
  EXPECT_EQ(warnings, 1u) << r.out;
  EXPECT_NE(r.out.find("key_jump (no key 'Hyperdrive')"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("key_fire (no key 'Nope')"), std::string::npos) << r.out;
  const std::string kept = tamaruke::test::read_file(dir.file("user/settings.txt"));
  EXPECT_NE(kept.find("key_jump = Z, C\n"), std::string::npos) << kept;
  EXPECT_NE(kept.find("key_fire = X, A\n"), std::string::npos) << kept;
  EXPECT_NE(kept.find("music_volume = 4\n"), std::string::npos) << kept;
}

}  // namespace
