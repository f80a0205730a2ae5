// The fifteen stage maps of data/stages, as installed into the data set:
// well-formed files, one start, one goal or boss, five tokens where the
// records count them, and together every map code the game knows.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "stage/stage.h"
#include "test_support.h"

namespace tamaruke {
namespace {

using test::file_exists;
using test::MapBuilder;
using test::read_file;

// The maps as written in the source tree; the tests below compare them with the installed copies
// under TAMARUKE_DATA.
const std::string stage_sources = std::string(TAMARUKE_FIXTURES) + "/../../data/stages";
// A symbol's position here agrees with the codes this file pins: 'o' is at 25, 'p' at 26 and '^'
// at 65. Moving a symbol would break that reading.
constexpr char alphabet[] = "0123456789:abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ[]^_`{|}~!#$%&";
constexpr int code_start = 25, code_goal = 26, code_token = 65;

bool boss_stage(int stage) { return stage == 7 || stage == 14; }
// Stage 15 has no boss, yet is exempt from the token count like 7 and 14, so this is not simply
// the opposite of boss_stage.
bool counts_tokens(int stage) { return stage != 7 && stage != 14 && stage != 15; }

// Everything wrong with one stage's map text, one message each; the codes
// it uses go to codes.
std::vector<std::string> map_problems(int stage, const std::string& text, std::set<int>& codes) {
  std::vector<std::string> out;
  const std::string name = "stage " + std::to_string(stage) + ": ";
  std::istringstream in(text);
  std::string line;
  int rows = 0, starts = 0, goals = 0, tokens = 0;
  while (std::getline(in, line)) {
    ++rows;
    // A file with CRLF line ends would otherwise measure 601 symbols a line.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // A wrong length is noted but the line is still scanned, so the start, goal and token totals
    // cover the whole text.
    if (line.size() != 600)
      out.push_back(name + "line " + std::to_string(rows) + " has " + std::to_string(line.size()) + " symbols, not 600");
    for (size_t c = 0; c < line.size(); ++c) {
      // The view ends before the array's terminating zero, so a zero byte in a map is reported as
      // a bad symbol too.
      const std::string_view abc(alphabet);
      if (abc.find(line[c]) == std::string_view::npos) {
        out.push_back(name + "line " + std::to_string(rows) + " column " + std::to_string(c) + ": '" + line[c] +
                      "' is not a map symbol");
        // A bad symbol has no code to record or count, though it still took up its place in the
        // line length.
        continue;
      }
      const int code = map_code_of(static_cast<unsigned char>(line[c]));
      // The set is only added to, never cleared, so a caller can gather the codes of several
      // stages in one set.
      codes.insert(code);
      starts += code == code_start;
      goals += code == code_goal;
      tokens += code == code_token;
    }
  }
  if (rows != 120) out.push_back(name + std::to_string(rows) + " lines, not 120");
  if (starts != 1) out.push_back(name + std::to_string(starts) + " player starts (code 25), not 1");
  // Code 26 stands for the boss on stages 7 and 14 and the goal elsewhere; only the wording of the
  // message changes.
  if (goals != 1)
    out.push_back(name + std::to_string(goals) + (boss_stage(stage) ? " bosses" : " goals") + " (code 26), not 1");
  if (counts_tokens(stage) && tokens != 5) out.push_back(name + std::to_string(tokens) + " tokens (code 65), not 5");
  return out;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\n";
  return s;
}

// A well-formed ordinary stage: start, goal and five tokens.
MapBuilder good_map() {
  MapBuilder m;
  m.fill(100, 0, 119, 599, '1');
  m.put(99, 5, 'o');    // 25 start
  m.put(99, 500, 'p');  // 26 goal
  // Row 90, columns 100, 150, 200, 250 and 300.
  for (int i = 0; i < 5; ++i) m.put(90, 100 + 50 * i, '^');  // 65 token
  return m;
}

TEST(StageSet, TheCheckerFindsEachFault) {
  std::set<int> codes;
  // The unchanged map must give no message at all, so that each message in the cases below comes
  // from that case's single edit.
  EXPECT_EQ(joined(map_problems(3, good_map().text(), codes)), "");
  EXPECT_TRUE(codes.count(65) && codes.count(25) && codes.count(26) && codes.count(1));

  struct Case {
    const char* what;
    int stage;
    std::string text;
    const char* message;
  };
  std::string short_line = good_map().text();
  // Drops the last symbol of the first line, leaving 599 and keeping the line break.
  short_line.erase(short_line.find('\n') - 1, 1);
  std::string bad_symbol = good_map().text();
  bad_symbol[7] = '@';
  std::string extra_row = good_map().text() + std::string(600, '0') + "\n";
  const Case cases[] = {
      {"a short line", 3, short_line, "stage 3: line 1 has 599 symbols, not 600"},
      {"a symbol outside the alphabet", 3, bad_symbol, "stage 3: line 1 column 7: '@' is not a map symbol"},
      {"121 lines", 3, extra_row, "stage 3: 121 lines, not 120"},
      {"two starts", 3, good_map().put(99, 9, 'o').text(), "stage 3: 2 player starts (code 25), not 1"},
      {"no goal", 3, good_map().put(99, 500, '0').text(), "stage 3: 0 goals (code 26), not 1"},
      {"two bosses", 7, good_map().put(40, 40, 'p').text(), "stage 7: 2 bosses (code 26), not 1"},
      {"six tokens", 12, good_map().put(80, 80, '^').text(), "stage 12: 6 tokens (code 65), not 5"},
  };
  // The expected text is searched for within the joined messages, so a case still passes if its
  // edit causes further messages.
  for (const Case& c : cases) {
    const std::string got = joined(map_problems(c.stage, c.text, codes));
    EXPECT_NE(got.find(c.message), std::string::npos) << c.what << ":\n" << got;
  }
  // Boss stages and the extra stage leave the tokens free.
  for (int stage : {7, 14, 15})
    EXPECT_EQ(joined(map_problems(stage, good_map().put(80, 80, '^').text(), codes)), "") << stage;
}

TEST(StageSet, EveryInstalledMapIsWellFormed) {
  int maps = 0;
  for (int stage = 1; stage <= 15; ++stage) {
    const std::string map = map_file_name(stage);
    // A stage not yet written is passed over, so a partial set can still be tested.
    if (!file_exists(stage_sources + "/" + map)) continue;
    ++maps;
    const std::string installed = std::string(TAMARUKE_DATA) + "/" + map;
    ASSERT_TRUE(file_exists(installed)) << "stage " << stage << ": " << map << " is not installed in the data set";
    // Compares whole files, which catches a data set left behind after a source map was edited.
    EXPECT_EQ(read_file(installed), read_file(stage_sources + "/" + map))
        << "stage " << stage << ": the data set holds another " << map << " (build again)";
    std::set<int> codes;
    EXPECT_EQ(joined(map_problems(stage, read_file(installed), codes)), "");
  }
  // With no maps the loop has checked nothing, so the test reports a skip instead of a pass.
  if (maps == 0) GTEST_SKIP() << "no stage maps in data/stages yet";
}

TEST(StageSet, TheFifteenMapsUseEveryMapCode) {
  std::set<int> codes;
  std::string missing_maps;
  for (int stage = 1; stage <= 15; ++stage) {
    const std::string map = map_file_name(stage);
    if (!file_exists(stage_sources + "/" + map)) {
      missing_maps += " " + map;
      continue;
    }
    // The returned messages are dropped on purpose: only the codes matter here, and the test above
    // reports malformed maps.
    map_problems(stage, read_file(std::string(TAMARUKE_DATA) + "/" + map), codes);
  }
  // Codes can only be called unused once all fifteen maps exist; before that, an absent map might
  // be the one to hold them.
  if (!missing_maps.empty()) GTEST_SKIP() << "data/stages still lacks" << missing_maps;
  std::string missing_codes;
  // Code 0 is not asked for, and neither are the last two alphabet symbols, which sit at positions
  // 75 and 76.
  for (int code = 1; code <= 74; ++code)
    if (!codes.count(code)) missing_codes += " " + std::to_string(code);
  EXPECT_EQ(missing_codes, "") << "map codes used by no stage:" << missing_codes;
}

}  // namespace
}  // namespace tamaruke
