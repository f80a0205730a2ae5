#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "flow/flow.h"
#include "test_support.h"

namespace tamaruke {
namespace {

using test::Game;
using test::MapBuilder;
using test::read_file;
using test::TempDir;
using test::write_file;

constexpr char map_symbols[] = "0123456789:abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ[]^_`{|}~!#$%&";

// A pass of random buttons held for random stretches, as a restless player would.
std::vector<int> restless_input(unsigned seed, int passes) {
  std::mt19937 rng(seed);
  std::vector<int> out;
  while (static_cast<int>(out.size()) < passes) {
    const int mask = static_cast<int>(rng() & 0xFF);
    const int hold = 1 + static_cast<int>(rng() % 30);
    out.insert(out.end(), hold, mask);
  }
  out.resize(passes);
  return out;
}

// Plays `passes` passes of a stage, re-entering it whenever a goal, death or
// fall has taken the game back to the select screen.
void play(Game& game, int stage, int passes) {
  game.enter_stage(stage);
  for (int i = 0; i < passes; ++i) {
    if (game.g().shell.scene == scene_select) game.enter_stage(stage);
    game.pass();
  }
}

bool same_state(const GameState& a, const GameState& b) { return std::memcmp(&a, &b, sizeof(GameState)) == 0; }

// Every object of the game in one run, played twice from the same seed and
// input: the two games must agree byte for byte. Nondeterminism (a read of
// memory the state does not own, an order that depends on addresses) shows
// up as a difference; out-of-bounds access shows up in the sanitizer build.
TEST(WholeGame, DevelopmentStagesPlayTheSameTwiceUnderARestlessPlayer) {
  const std::string fixtures = TAMARUKE_FIXTURES "/dev-stage/";
  for (int stage : {1, 8}) {
    for (unsigned seed : {1u, 7u}) {
      SCOPED_TRACE("stage " + std::to_string(stage) + " seed " + std::to_string(seed));
      TempDir dir;
      const std::string map = "moji" + std::to_string(stage - 1) + ".txt";
      write_file(map, read_file(fixtures + map));
      const std::vector<int> input = restless_input(seed, 2400);
      Game a(input, -1, nullptr, seed), b(input, -1, nullptr, seed);
      play(a, stage, 2400);
      play(b, stage, 2400);
      EXPECT_TRUE(same_state(a.g(), b.g()));
      EXPECT_EQ(a.g().shell.stage_number, stage);
    }
  }
}

// Maps of random symbols put every code next to every other: walls inside
// machines, enemies in bars, droppers in sand. Nothing may crash or leave the
// tables, and the run stays repeatable.
TEST(WholeGame, RandomMapsOfEveryCodeRunRepeatably) {
  for (unsigned seed : {3u, 11u, 29u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    TempDir dir;
    std::mt19937 rng(seed);
    MapBuilder map;
    for (int r = 0; r < 120; ++r)
      for (int c = 0; c < 600; ++c) {
        // Mostly empty, so bodies move; the rest uniformly over the alphabet.
        if (rng() % 4 != 0) continue;
        map.put(r, c, map_symbols[rng() % (sizeof(map_symbols) - 1)]);
      }
    map.put(60, 30, 'o');
    for (int stage : {1, 8, 13}) map.write(stage);
    const std::vector<int> input = restless_input(seed, 900);
    for (int stage : {1, 8, 13}) {
      Game a(input, -1, nullptr, seed), b(input, -1, nullptr, seed);
      play(a, stage, 900);
      play(b, stage, 900);
      EXPECT_TRUE(same_state(a.g(), b.g())) << "stage " << stage;
    }
  }
}

}  // namespace
}  // namespace tamaruke
