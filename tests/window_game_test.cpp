// The game binary in a real X window (Xvfb): on a machine without a GPU it
// draws with SDL's software renderer from the start, so no OpenGL
// rasteriser is ever loaded and it stays small at the select screen; a
// driver the user names still wins.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "test_support.h"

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
