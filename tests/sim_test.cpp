/*
 * Checks the simulator from its parsers up to the built program. The input script parser, the
 * option parser and the field registry are called directly; then the sim binary runs on small maps
 * in a scratch directory, and its exit status, JSON lines and written files are compared. Options
 * such as --watch and --set use the same field names and index form that the registry cases pin
 * down.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <memory>
#include <algorithm>
#include <set>
#include <string>

#include "core/field_registry.h"
#include "replay/replay.h"
#include "test_support.h"
#include "tools/sim.h"

namespace tamaruke {
namespace {

using test::MapBuilder;
using test::run_sim_binary;
using test::SimRun;
using test::read_file;
using test::TempDir;
using test::write_file;

TEST(InputScript, RepeatsHexCommentsAndBlankLines) {
  std::vector<int> masks;
  std::string error;
  ASSERT_TRUE(parse_input_script("3*0x10  # jump\n\n4\n  2 * 0x04\n# only a comment\n0\n", masks, error)) << error;
  EXPECT_EQ(masks, (std::vector<int>{16, 16, 16, 4, 4, 4, 0}));
  // Covers text that is no number, a missing mask, a negative count and a hex prefix without
  // digits.
  for (const char* bad : {"x\n", "2*\n", "-1*4\n", "0x\n", "3*abc\n"}) {
    masks.clear();
    EXPECT_FALSE(parse_input_script(bad, masks, error)) << bad;
  }
}

// A repeat count is taken only while the script stays within a day of play,
// the longest run a replay can keep; beyond it the line is named, and nothing
// is allocated for it.
TEST(InputScript, RepeatCountsStopAtADayOfPlay) {
  const std::string day = std::to_string(replay_max_passes);
  const std::string day_less_one = std::to_string(replay_max_passes - 1);
  // With d as the limit, d + 1 entries fail, but d followed by 0*4 passes because it adds nothing.
  // The last case asks for 3 + (d - 1) = d + 2. The two huge counts do not fit in 32 bits, so
  // narrowing them before the check would misread them.
  struct Case {
    std::string script;
    bool ok;
  } cases[] = {
      {day + "*4\n", true},
      {day_less_one + "*4\n4\n", true},
      {day + "*4\n4\n", false},
      {day + "*4\n0*4\n", true},
      {std::to_string(replay_max_passes + 1) + "*4\n", false},
      {"9999999999999*4\n", false},
      {"0x7fffffffffffffff*4\n", false},
      {"3*4\n" + day_less_one + "*0\n", false},
  };
  for (const Case& c : cases) {
    std::vector<int> masks;
    std::string error;
    EXPECT_EQ(parse_input_script(c.script, masks, error), c.ok) << c.script.substr(0, 40);
    if (c.ok) {
      EXPECT_LE(masks.size(), static_cast<size_t>(replay_max_passes));
    } else {
      EXPECT_NE(error.find("input line"), std::string::npos) << error;
      // Holds after a refusal too: the count has to be checked before masks grows.
      EXPECT_LE(masks.size(), static_cast<size_t>(replay_max_passes));
    }
  }
}

TEST(SimArguments, BadOptionsAreRejectedWithTheirName) {
  // 4294967297 is 2^32 + 1 and would become a valid 1 if cut to 32 bits before the range check.
  // Stages run from 1 to 15, and screenshot pass 0 is refused because passes count from 1.
  struct Case {
    std::vector<const char*> args;
    const char* mentions;
  } cases[] = {
      {{"sim", "--frobnicate"}, "--frobnicate"},
      {{"sim", "--frames"}, "--frames"},
      {{"sim", "--frames", "ten"}, "--frames"},
      {{"sim", "--set", "player_x"}, "--set"},
      {{"sim", "--draw-log", "file.jsonl"}, "--draw-log"},
      {{"sim", "--screenshot", "0:a.png"}, "--screenshot"},
      {{"sim", "--stage", "0"}, "--stage"},
      {{"sim", "--stage", "16"}, "--stage"},
      {{"sim", "--stage", "2147483647"}, "--stage"},
      {{"sim", "--stage", "4294967297"}, "--stage"},
      {{"sim", "--frames", "4294967297"}, "--frames"},
  };
  for (const Case& c : cases) {
    SimOptions o;
    std::string error;
    EXPECT_FALSE(parse_sim_args(static_cast<int>(c.args.size()), c.args.data(), o, error));
    EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
  }
  SimOptions o;
  std::string error;
  const char* good[] = {"sim", "--dir", "d", "--seed", "7", "--stage", "3", "--frames", "0x10",
                        "--watch", "player_x,enemy_x[3]", "--set", "life=5", "--draw-log", "4:x.jsonl",
                        "--screenshot", "2:s.png", "--bench"};
  // The count must match the 18 entries of good, or the last option is lost. 0x10 reads as 16, and
  // the comma splits the watch list in two.
  ASSERT_TRUE(parse_sim_args(18, good, o, error)) << error;
  EXPECT_EQ(o.frames, 16);
  EXPECT_EQ(o.stage, 3);
  EXPECT_EQ(o.watch.size(), 2u);
  EXPECT_EQ(o.draw_log_pass, 4);
  EXPECT_TRUE(o.bench);
}

TEST(FieldRegistry, ResolvesScalarsTablesGridsAndTwoIndexFields) {
  const FieldRegistry& reg = field_registry();
  auto g = std::make_unique<GameState>();
  g->player.player_x = 123;
  g->enemies.enemy_x[3] = -7;
  g->grids.map_codes.cell[40][12] = 26;
  g->gimmicks.bar_dx[0][3] = 2.5;
  g->shell.clear_colour = 0x2dc38c;
  // The last two fields are not set above, so they check what a new GameState starts with. Values
  // read back in decimal: 0x2dc38c becomes 2999180.
  const struct {
    const char* name;
    const char* value;
  } cases[] = {{"player_x", "123"},          {"enemy_x[3]", "-7"},  {"map_codes[40][12]", "26"},
               {"bar_dx[0][3]", "2.5"},      {"clear_colour", "2999180"}, {"gear_angle[4]", "288"},
               {"stage_scroll_mode_table[6]", "3"}};
  for (const auto& c : cases) {
    const auto ref = reg.resolve(c.name);
    ASSERT_TRUE(ref) << c.name;
    EXPECT_EQ(FieldRegistry::get(*g, *ref), c.value) << c.name;
  }
  const auto cell = reg.resolve("player_marks[129][629]");
  ASSERT_TRUE(cell);
  ASSERT_TRUE(FieldRegistry::set(*g, *cell, "0x1f"));
  EXPECT_EQ(g->grids.player_marks.cell[129][629], 31);
  // A name needs exactly as many indices as its field has dimensions: player_x[0] has one too
  // many, enemy_x and map_codes[1] one too few.
  for (const char* bad : {"nothing", "player_x[0]", "enemy_x", "enemy_x[100]", "map_codes[130][0]",
                          "map_codes[1]", "bar_dx[0][30]", "enemy_x[-1]", "enemy_x[1"}) {
    std::string error;
    EXPECT_FALSE(reg.resolve(bad, &error)) << bad;
    EXPECT_FALSE(error.empty());
  }
}

TEST(FieldRegistry, EveryNameIsUniqueAndInsideTheState) {
  const FieldRegistry& reg = field_registry();
  std::set<std::string> names;
  for (const auto& f : reg.fields()) {
    EXPECT_TRUE(names.insert(f.name).second) << f.name;
    const size_t element = f.type == FieldRegistry::Type::f64 ? 8 : 4;
    // A dimension of 0 is unused and counts as 1, so a scalar takes one element. The end may equal
    // sizeof(GameState), since a field can close the struct.
    const size_t count = static_cast<size_t>(f.dims[0] ? f.dims[0] : 1) * static_cast<size_t>(f.dims[1] ? f.dims[1] : 1);
    EXPECT_LE(f.offset + count * element, sizeof(GameState)) << f.name;
  }
  EXPECT_GT(reg.fields().size(), 200u);
}

TEST(SimBinary, SelectScreenToLoadedStageThroughAnInputScript) {
  TempDir dir;
  MapBuilder().fill(100, 0, 119, 599, '1').put(80, 30, 'o').write(1);
  // Passes 1 and 2 are idle and pass 3 presses 0x10. The stage loads in that same pass, so frame 3
  // already has the start position: 'o' in column 30 gives x = 30 * 8 = 240. Frame 4 runs past the
  // end of the script.
  write_file("input.txt", "2*0   # let the select screen settle\n0x10\n");
  const SimRun r = run_sim_binary("--dir " + dir.path() + " --input input.txt --frames 4 --watch scene,stage_loaded,player_x,player_y,life");
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_NE(r.out.find("{\"frame\":2,\"scene\":0,\"stage_loaded\":0,\"player_x\":0,\"player_y\":0,\"life\":0}"),
            std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("{\"frame\":3,\"scene\":1,\"stage_loaded\":1,\"player_x\":240,\"player_y\":600,\"life\":3}"),
            std::string::npos)
      << r.out;
}

TEST(SimBinary, SetsApplyBeforeTheFirstPassAndAfterTheFirstReset) {
  TempDir dir;
  MapBuilder().write(2);
  // Starting a stage sets life, so the 9 has to be written after the reset to survive. stage_index
  // counts from 0: --stage 2 shows as 1.
  const SimRun r = run_sim_binary("--dir " + dir.path() +
                               " --stage 2 --frames 2 --set fade_alpha=77 --set-after-reset life=9 "
                               "--set-after-reset map_codes[3][4]=5 --watch stage_index,life,map_codes[3][4]");
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_NE(r.out.find("{\"frame\":1,\"stage_index\":1,\"life\":9,\"map_codes[3][4]\":5}"), std::string::npos) << r.out;
  // --set lands before the first pass: the stage reset then zeroes the fade.
  const SimRun s = run_sim_binary("--dir " + dir.path() + " --frames 1 --set fade_alpha=77 --watch fade_alpha");
  // Without --stage the run stays on the select screen, where one pass takes 5 off the fade: 77 -
  // 5 = 72.
  EXPECT_NE(s.out.find("\"fade_alpha\":72"), std::string::npos) << s.out;
}

TEST(SimBinary, BadNamesAndFilesExitWithStatusTwo) {
  TempDir dir;
  for (const char* args : {"--watch nosuchfield", "--set enemy_x[100]=1", "--set life=abc", "--input missing.txt",
                           "--what", "--dir /nonexistent/dir"}) {
    const SimRun r = run_sim_binary(args);
    EXPECT_EQ(r.status, 2) << args << ": " << r.out;
    // One newline means a single error line, with no frame output before it.
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << r.out;
  }
}

TEST(SimBinary, DrawLogScreenshotAndBench) {
  TempDir dir;
  const SimRun r = run_sim_binary("--dir " + dir.path() + " --frames 3 --draw-log 2:" + dir.file("log.jsonl") +
                               " --screenshot 3:shot.png --bench");
  EXPECT_EQ(r.status, 0) << r.out;
  const std::string log = read_file(dir.file("log.jsonl"));
  // Searching backwards from position 0 matches just at the start, so the logged pass must open
  // with a clear.
  EXPECT_EQ(log.rfind("{\"op\":\"clear\"}\n", 0), 0u) << log;
  EXPECT_NE(log.find("{\"op\":\"image\",\"sheet\":\"map6.bmp\",\"tile\":41,\"x\":30,\"y\":90}"), std::string::npos);
  const std::string png = read_file(dir.file("shot.png"));
  ASSERT_GT(png.size(), 8u);
  // The first byte of a PNG signature is not a letter, so the comparison starts at the second.
  EXPECT_EQ(png.substr(1, 3), "PNG");
  EXPECT_NE(r.out.find("{\"frames\":3,\"seconds\":"), std::string::npos) << r.out;
}

}  // namespace
}  // namespace tamaruke

namespace tamaruke::test {
namespace {

TEST(SimBinary, DataAndUserDirectoriesStandInForDir) {
  TempDir dir;
  // No map is put in run, so the stage has to come from data or user.
  ASSERT_TRUE(::mkdir("data", 0755) == 0 && ::mkdir("user", 0755) == 0 && ::mkdir("run", 0755) == 0);
  MapBuilder().fill(100, 0, 119, 599, '1').put(80, 30, 'o').write(1);
  ASSERT_EQ(std::rename("moji0.txt", "data/moji0.txt"), 0);
  const std::string args = "--dir run --data-dir data --user-dir user --stage 1 --frames 1 --watch player_x";
  const SimRun shipped = run_sim_binary(args);
  EXPECT_EQ(shipped.status, 0) << shipped.out;
  EXPECT_NE(shipped.out.find("\"player_x\":240"), std::string::npos) << shipped.out;

  // The player's own copy of the map wins over the shipped one.
  MapBuilder().fill(100, 0, 119, 599, '1').put(80, 40, 'o').write(1);
  // The copy in data stays, so both exist and the start column tells which was read: 40 * 8 = 320
  // against 240.
  ASSERT_EQ(std::rename("moji0.txt", "user/moji0.txt"), 0);
  const SimRun mine = run_sim_binary(args);
  EXPECT_NE(mine.out.find("\"player_x\":320"), std::string::npos) << mine.out;
}

}  // namespace
}  // namespace tamaruke::test
