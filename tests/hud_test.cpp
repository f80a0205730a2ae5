/*
 * Runs the in-game display code against a logging platform and checks which sheet tiles were
 * drawn, where and in what order. Most cases build a fresh quiet game, change the few fields they
 * care about, call one drawing function and search the log it left. The display is a function of
 * the game state with two things written back that are checked here: the clock values in the
 * effects state, and a negative life raised to zero. The clock cases shift the stage start or the
 * virtual pass count, so hours of play are checked without waiting.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "effects/effects.h"
#include "flow/flow.h"
#include "test_support.h"

namespace tamaruke {
namespace {

using test::Game;
using test::LoggedGame;

// Tiles of this sheet fall into groups that the cases rely on: 0 to 9 are the clock digits, 10 to
// 15 the hearts, 20 to 25 the heart-loss flash and from 30 the token icons.
constexpr const char* suuji = "suuji.bmp";
// Holds the floating life count; its tile is 80 plus the life shown.
constexpr const char* map6 = "map6.bmp";
// Used by both the stage one captions and the goal tally, so a check that this sheet was not drawn
// rules out both.
constexpr const char* map8 = "map8.bmp";
constexpr const char* hoka = "hoka.bmp";
constexpr const char* kikai = "kikai.bmp";

// A started game with a quiet display: no hurt, no tokens, icons unpulsed,
// the clock just started. Each case gets its own, so its log holds one call.
std::unique_ptr<LoggedGame> quiet_game() {
  auto t = std::make_unique<LoggedGame>();
  GameState& g = t->g;
  g.render.camera_x = g.render.camera_y = 0;
  // At the goal the clock would stop and the tally would be drawn, so the default is a state with
  // neither.
  g.player.player_state = player_standing;
  g.player.life = 3;
  g.player.hurt_timer = 0;
  g.player.tokens = g.player.kills = 0;
  // Outside blink phase 0 the icons ignore the wave, so cases can look for the plain tiles 10 and
  // 30 and find all hearts and tokens.
  g.shell.blink_phase = 1;
  g.shell.anim_wave = 0;
  g.shell.fade_alpha = 0;
  g.shell.goal_timer = 0;
  g.shell.boss_defeated = 0;
  // With the start set to the present moment the clock reads 0 unless a case moves the start back.
  g.effects.stage_start_ms = t->pf.now_ms();
  return t;
}

// Positions of the images drawn with one tile of a sheet, in drawing order.
std::vector<std::pair<int, int>> spots(LoggedGame& t, const char* sheet, int tile) {
  std::vector<std::pair<int, int>> out;
  // The comma after the tile number ends the match there; without it a search for tile 1 would
  // also find 10 and 102.
  const std::string fragment = std::string("\"sheet\":\"") + sheet + "\",\"tile\":" + std::to_string(tile) + ",";
  for (const std::string& line : t.log.matching({fragment.c_str()})) {
    const size_t x = line.find("\"x\":"), y = line.find("\"y\":");
    // Skips the four characters of the key and its colon; stoi then stops at the first character
    // that is not part of the number.
    out.emplace_back(std::stoi(line.substr(x + 4)), std::stoi(line.substr(y + 4)));
  }
  return out;
}

// Counts clock digits alone, since hearts, flashes and tokens on the same sheet start at tile 10.
// An unwanted leading zero would show up as one draw too many.
size_t digit_draws(LoggedGame& t) {
  size_t n = 0;
  for (int d = 0; d <= 9; ++d) n += t.log.draws(suuji, d);
  return n;
}

// Heart k, counted from 0, lies at x = 5 + 16 * (k % 39) and y = 5 + 16 * (k / 39). For life 40
// the last heart is k = 39, which starts the second row at (5, 21); for life 80 it is k = 79, at
// (21, 37).
TEST(Hud, HeartsFillRowsOfThirtyNine) {
  const struct {
    int life;
    std::pair<int, int> last;
  } cases[] = {{1, {5, 5}}, {3, {37, 5}}, {39, {613, 5}}, {40, {5, 21}}, {78, {613, 21}}, {79, {5, 37}}, {80, {21, 37}}};
  for (const auto& c : cases) {
    auto t = quiet_game();
    t->g.player.life = c.life;
    hud_pass(t->g, t->pf);
    const auto hearts = spots(*t, suuji, 10);
    // Stops the test on a wrong count, because front() and back() below must not be called on an
    // empty list.
    ASSERT_EQ(hearts.size(), static_cast<size_t>(c.life)) << "life " << c.life;
    EXPECT_EQ(hearts.front(), std::make_pair(5, 5));
    EXPECT_EQ(hearts.back(), c.last) << "life " << c.life;
  }
}

// Everything at once, to see the layers: flash, tokens, hearts, floating
// count, clock, tally, and the fade cover over all of it.
TEST(Hud, DisplayLayersInOrder) {
  auto t = quiet_game();
  GameState& g = t->g;
  g.player.life = 2;
  g.player.hurt_timer = 10;
  g.player.tokens = 1;
  g.player.kills = 1;
  g.player.player_state = player_goal;
  g.shell.goal_timer = 600;
  g.shell.fade_alpha = 100;
  hud_pass(g, t->pf);
  std::vector<std::string> layers;
  for (const std::string& line : t->log.lines()) {
    std::string layer;
    if (line.find("\"op\":\"blend\"") != std::string::npos) {
      // A blend change counts as a layer of its own, named by its mode and alpha, so the list also
      // shows that blending is set before a layer and reset after it.
      layer = line.substr(line.find("\"mode\":"));
    } else {
      const size_t sheet = line.find("\"sheet\":\"");
      if (sheet == std::string::npos) continue;
      const std::string name = line.substr(sheet + 9, line.find('"', sheet + 9) - sheet - 9);
      const int tile = std::stoi(line.substr(line.find("\"tile\":") + 7));
      // One sheet serves four layers, so its name alone would not tell them apart; the tile's
      // group of ten does.
      layer = name + (name == "suuji.bmp" ? (tile < 10 ? " digit" : tile < 20 ? " heart" : tile < 30 ? " flash" : " token")
                                          : "");
    }
    // Repeated draws of one layer collapse into one entry, but a layer that comes back later gets
    // a second entry, so interleaved layers fail the comparison.
    if (layers.empty() || layers.back() != layer) layers.push_back(layer);
  }
  const std::vector<std::string> expected = {
      "suuji.bmp flash", "suuji.bmp token", "suuji.bmp heart", "\"mode\":2,\"alpha\":200}",
      "map6.bmp",        "\"mode\":0,\"alpha\":0}", "suuji.bmp digit", "map8.bmp",
      "\"mode\":1,\"alpha\":100}", "kikai.bmp",  "\"mode\":0,\"alpha\":0}"};
  EXPECT_EQ(layers, expected);
}

// Life can go below zero before the display runs; the pass itself writes it back as 0 and draws no
// heart.
TEST(Hud, NoLifeDrawsNoHeartAndSettlesAtZero) {
  auto t = quiet_game();
  t->g.player.life = -2;
  hud_pass(t->g, t->pf);
  EXPECT_EQ(t->log.draws(suuji, 10), 0u);
  EXPECT_EQ(t->g.player.life, 0);
}

// Icons run to the right in steps of 16 from x = 5. With 9 tokens five are drawn, the last at 5 +
// 16 * 4 = 69, while the count itself may be higher.
TEST(Hud, TokensShowUpToFiveAtTheBottomLeft) {
  const struct {
    int tokens;
    size_t shown;
  } cases[] = {{0, 0}, {1, 1}, {4, 4}, {5, 5}, {9, 5}};
  for (const auto& c : cases) {
    auto t = quiet_game();
    t->g.player.tokens = c.tokens;
    hud_pass(t->g, t->pf);
    const auto icons = spots(*t, suuji, 30);
    ASSERT_EQ(icons.size(), c.shown) << "tokens " << c.tokens;
    for (size_t k = 0; k < icons.size(); ++k) EXPECT_EQ(icons[k], std::make_pair(5 + 16 * static_cast<int>(k), 460));
  }
}

// In blink phase 0 the wave is added to the base tile: wave 3 gives heart tile 13 and token tile
// 33. In phases 1 and 2 the wave is ignored and tiles 10 and 30 stay.
TEST(Hud, IconsPulseWithTheWaveOnlyInBlinkPhaseZero) {
  const struct {
    int blink_phase, anim_wave, variant;
  } cases[] = {{0, 0, 0}, {0, 3, 3}, {0, 5, 5}, {1, 4, 0}, {2, 5, 0}};
  for (const auto& c : cases) {
    auto t = quiet_game();
    t->g.shell.blink_phase = c.blink_phase;
    t->g.shell.anim_wave = c.anim_wave;
    t->g.player.life = 2;
    t->g.player.tokens = 1;
    hud_pass(t->g, t->pf);
    // Life 2 puts the last heart in the second slot, x = 5 + 16 = 21.
    EXPECT_EQ(t->log.draws_at(suuji, 10 + c.variant, 21, 5), 1u) << c.blink_phase << "/" << c.anim_wave;
    EXPECT_EQ(t->log.draws_at(suuji, 30 + c.variant, 5, 460), 1u) << c.blink_phase << "/" << c.anim_wave;
  }
}

// The cases sit on both sides of each change of tile: 17 and up gives 20, 16 to 13 gives 21, 12 to
// 8 gives 22, 7 to 5 gives 23, 4 to 2 gives 24, and 1 gives 25. A timer of zero or below draws
// nothing.
TEST(Hud, HeartLossFlashFadesWhereTheLostHeartWas) {
  const struct {
    int hurt_timer, tile;  // -1: no flash
  } cases[] = {{25, 20}, {17, 20}, {16, 21}, {13, 21}, {12, 22}, {8, 22}, {7, 23},
               {5, 23},  {4, 24},  {2, 24},  {1, 25},  {0, -1}, {-3, -1}};
  for (const auto& c : cases) {
    auto t = quiet_game();
    t->g.player.life = 2;
    t->g.player.hurt_timer = c.hurt_timer;
    hud_pass(t->g, t->pf);
    size_t flashes = 0;
    // Adds up all six flash tiles, so a second flash with another tile or in another slot is
    // caught as well as a missing one.
    for (int tile = 20; tile <= 25; ++tile) flashes += t->log.draws(suuji, tile);
    if (c.tile < 0) {
      EXPECT_EQ(flashes, 0u) << "hurt " << c.hurt_timer;
    } else {
      EXPECT_EQ(flashes, 1u) << "hurt " << c.hurt_timer;
      // The first missing heart: the third slot.
      EXPECT_EQ(t->log.draws_at(suuji, c.tile, 37, 5), 1u) << "hurt " << c.hurt_timer;
    }
  }
}

// The hurt timer alone would call for tile 22 here; zero life suppresses it, although the floating
// count is still shown in that state.
TEST(Hud, NoFlashOnceLifeIsGone) {
  auto t = quiet_game();
  t->g.player.life = 0;
  t->g.player.hurt_timer = 10;
  hud_pass(t->g, t->pf);
  for (int tile = 20; tile <= 25; ++tile) EXPECT_EQ(t->log.draws(suuji, tile), 0u) << tile;
}

// The count follows the hurt timer, not the life: life 0 still shows tile 80, and -1 shows the
// same tile because the count does not go below zero.
TEST(Hud, FloatingLifeCountAboveThePlayerWhileHurt) {
  const struct {
    int life, hurt_timer;
    int tile;  // -1: not shown
  } cases[] = {{3, 20, 83}, {1, 1, 81}, {0, 5, 80}, {-1, 5, 80}, {3, 0, -1}};
  for (const auto& c : cases) {
    auto t = quiet_game();
    GameState& g = t->g;
    g.player.life = c.life;
    g.player.hurt_timer = c.hurt_timer;
    g.player.player_x = 700;
    g.player.player_y = 300;
    g.render.camera_x = -400;
    g.render.camera_y = -20;
    hud_pass(g, t->pf);
    const auto lines = t->log.lines();
    // One past the end means that no count was drawn; the cases without a count expect this value.
    size_t at = lines.size();
    for (size_t i = 0; i < lines.size(); ++i)
      if (lines[i].find("\"sheet\":\"map6.bmp\"") != std::string::npos) at = i;
    if (c.tile < 0) {
      EXPECT_EQ(at, lines.size()) << "life " << c.life;
      continue;
    }
    ASSERT_LT(at, lines.size()) << "life " << c.life;
    // World position plus camera offset, then 15 left and 100 up: the count lands at (285, 180).
    EXPECT_EQ(t->log.draws_at(map6, c.tile, 700 - 400 - 15, 300 - 20 - 100), 1u) << "life " << c.life;
    // The neighbouring lines are read next, so the draw must be neither the first nor the last
    // line of the log.
    ASSERT_GT(at, 0u);
    ASSERT_LT(at + 1, lines.size());
    // The count must be enclosed by its own blend setting and the reset; without the reset the
    // layers drawn after it would come out translucent too.
    EXPECT_EQ(lines[at - 1], "{\"op\":\"blend\",\"mode\":2,\"alpha\":200}");
    EXPECT_EQ(lines[at + 1], "{\"op\":\"blend\",\"mode\":0,\"alpha\":0}");
  }
}

// Below 100 seconds two digits are drawn 15 apart, with a leading zero for the tens. From 100 on
// three digits are drawn 13 apart and the ones move from x = 620 to 621.
TEST(Hud, ClockDigitsAndTheirPlaces) {
  const struct {
    int seconds;
    int ones, tens, hundreds;
    std::vector<std::pair<int, int>> places;  // ones, tens, hundreds
  } cases[] = {
      {0, 0, 0, 0, {{620, 460}, {605, 460}}},
      {7, 7, 0, 0, {{620, 460}, {605, 460}}},
      {42, 2, 4, 0, {{620, 460}, {605, 460}}},
      {99, 9, 9, 0, {{620, 460}, {605, 460}}},
      {100, 0, 0, 1, {{621, 460}, {608, 460}, {595, 460}}},
      {305, 5, 0, 3, {{621, 460}, {608, 460}, {595, 460}}},
      {999, 9, 9, 9, {{621, 460}, {608, 460}, {595, 460}}},
  };
  for (const auto& c : cases) {
    auto t = quiet_game();
    // Half a second more: the clock truncates.
    t->g.effects.stage_start_ms = t->pf.now_ms() - c.seconds * 1000 - 500;
    hud_pass(t->g, t->pf);
    const EffectsState& e = t->g.effects;
    EXPECT_EQ(e.stage_seconds, c.seconds);
    EXPECT_EQ(e.time_digit_1, c.ones) << c.seconds;
    EXPECT_EQ(e.time_digit_10, c.tens) << c.seconds;
    EXPECT_EQ(e.time_digit_100, c.hundreds) << c.seconds;
    // The total rules out a hundreds digit below 100 seconds, which the checks of the listed
    // places would not notice.
    EXPECT_EQ(digit_draws(*t), c.places.size()) << c.seconds;
    // Same order as the places; below 100 seconds the places list has two entries, so the hundreds
    // value is not looked up.
    const int digits[] = {c.ones, c.tens, c.hundreds};
    for (size_t k = 0; k < c.places.size(); ++k)
      EXPECT_EQ(t->log.draws_at(suuji, digits[k], c.places[k].first, c.places[k].second), 1u)
          << c.seconds << " digit " << k;
  }
}

TEST(Hud, ClockStopsAtTheGoalAndAtTheBossDefeat) {
  const struct {
    int player_state, boss_defeated;
    bool runs;
  } cases[] = {{player_standing, 0, true}, {player_goal, 0, false}, {player_standing, 1, false}, {player_goal, 1, false}};
  for (const auto& c : cases) {
    auto t = quiet_game();
    GameState& g = t->g;
    g.player.player_state = c.player_state;
    g.shell.boss_defeated = c.boss_defeated;
    // A stored time that differs from the 50 seconds the start would give, so a stopped clock (12)
    // and a running one (50) cannot be confused.
    g.effects.stage_seconds = 12;
    g.effects.stage_start_ms = t->pf.now_ms() - 50000;
    hud_pass(g, t->pf);
    const int shown = c.runs ? 50 : 12;
    EXPECT_EQ(g.effects.stage_seconds, shown) << c.player_state << "/" << c.boss_defeated;
    // The frozen time is still what the digits show and the records read.
    EXPECT_EQ(g.effects.time_digit_10 * 10 + g.effects.time_digit_1, shown);
    EXPECT_EQ(t->log.draws_at(suuji, shown / 10, 605, 460), 1u);
  }
}

// The platform clock is a 32-bit millisecond counter; a stage that runs across
// its wrap still counts the seconds that really passed.
TEST(Hud, ClockCountsAcrossTheWrapOfTheMillisecondCounter) {
  // Virtual time runs at 60 passes a second, so 600 passes are 10 seconds and 72000 are 1200. Pass
  // 128849000 is at about 2147483333 ms, some 0.3 seconds short of 2^31 = 2147483648, and 600 more
  // passes carry the counter over it.
  const struct {
    const char* what;
    int start_pass, later_passes, seconds;
    bool reading_drops;  // the later reading is below the earlier one
  } cases[] = {
      // 2^31 ms: the signed reading jumps from the largest to the most negative value.
      {"signed wrap", 128849000, 600, 10, true},
      // 2^32 ms: the reading passes from -1 to 0.
      {"unsigned wrap", 257698000, 120, 2, false},
      // Twenty minutes across the signed wrap still stop at 999.
      {"long stage across the wrap", 128849000 - 36000, 72000, 999, true},
  };
  for (const auto& c : cases) {
    auto t = quiet_game();
    t->pf.begin_pass(c.start_pass);
    const int start = t->pf.now_ms();
    t->g.effects.stage_start_ms = start;
    t->pf.begin_pass(c.start_pass + c.later_passes);
    const int now = t->pf.now_ms();
    // The case really crosses the wrap it names.
    if (c.reading_drops) {
      EXPECT_LT(now, start) << c.what;
    } else {
      // Across 2^32 the signed reading rises from negative to non-negative, so a plain comparison
      // of the two readings would not show the wrap; the signs do.
      EXPECT_LT(start, 0) << c.what;
      EXPECT_GE(now, 0) << c.what;
    }
    hud_pass(t->g, t->pf);
    EXPECT_EQ(t->g.effects.stage_seconds, c.seconds) << c.what;
    const EffectsState& e = t->g.effects;
    EXPECT_EQ(e.time_digit_100 * 100 + e.time_digit_10 * 10 + e.time_digit_1, c.seconds) << c.what;
  }
}

// The upper cases pin the clamp: 998999 ms is 998 seconds, 999999 ms is 999, and 1000000 ms stays
// at 999. The last case, 3000000000 ms, is more than 2^31, so an elapsed time taken as a signed
// 32-bit value would be negative; it must still read 999.
TEST(Hud, ClockStaysWithinZeroTo999) {
  const struct {
    long long elapsed_ms;
    int seconds;
  } cases[] = {{0, 0}, {999, 0}, {1000, 1}, {998999, 998}, {999999, 999}, {1000000, 999},
               {20 * 60 * 1000, 999}, {24LL * 3600 * 1000, 999}, {3000000000LL, 999}};
  for (const auto& c : cases) {
    auto t = quiet_game();
    // Subtracts in unsigned arithmetic, which wraps modulo 2^32, because the start may lie before
    // the counter's zero and a signed subtraction could overflow.
    t->g.effects.stage_start_ms =
        static_cast<int>(static_cast<std::uint32_t>(t->pf.now_ms()) - static_cast<std::uint32_t>(c.elapsed_ms));
    hud_pass(t->g, t->pf);
    const EffectsState& e = t->g.effects;
    EXPECT_EQ(e.stage_seconds, c.seconds) << c.elapsed_ms;
    EXPECT_GE(e.time_digit_1, 0);
    EXPECT_LE(e.time_digit_100, 9);
    EXPECT_EQ(e.time_digit_100 * 100 + e.time_digit_10 * 10 + e.time_digit_1, c.seconds) << c.elapsed_ms;
  }
}

// Through whole passes: the clock starts at the stage reset and counts in
// real (here virtual) time, whatever the frames did meanwhile.
TEST(Hud, ClockRunsFromTheStageReset) {
  const struct {
    int later_passes, seconds;
  } cases[] = {{1, 0}, {420, 7}, {60 * 1200, 999}};
  for (const auto& c : cases) {
    // Declared before the game, so it is destroyed after it.
    test::TempDir dir;
    Game game;
    game.enter_stage(1);
    game.pass();
    // The first pass in the stage performs the reset, so the start equals the time of that very
    // pass.
    EXPECT_EQ(game.g().effects.stage_start_ms, game.platform->now_ms());
    // Jumps the pass number instead of running the passes between: with the pass below, 420 later
    // passes make 7 seconds, and 72000 make 1200, shown as 999.
    game.pass_number += c.later_passes - 1;
    game.pass();
    // The seconds mean something only if the jump in time has not moved the game out of the stage.
    ASSERT_EQ(game.g().shell.scene, scene_play);
    EXPECT_EQ(game.g().effects.stage_seconds, c.seconds) << c.later_passes;
  }
}

// The ranges exclude both ends: the first caption is gone at camera -200, the second shows from
// -301 to -899, the third from -1301 to -1799, and the last starts at -4051. At the goal, and in
// the other stages tried, nothing is drawn for the same camera positions.
TEST(Hud, CaptionsOfStageOneFollowTheCamera) {
  const struct {
    int stage, camera_x, player_state;
    std::vector<int> tiles;
  } cases[] = {
      {1, 0, 0, {100, 101, 102, 103}},
      {1, -199, 0, {100, 101, 102, 103}},
      {1, -200, 0, {}},
      {1, -300, 0, {}},
      {1, -301, 0, {110, 111, 112, 113}},
      {1, -899, 0, {110, 111, 112, 113}},
      {1, -900, 0, {}},
      {1, -1300, 0, {}},
      {1, -1301, 0, {93, 94, 95, 96, 97, 98}},
      {1, -1799, 0, {93, 94, 95, 96, 97, 98}},
      {1, -1800, 0, {}},
      {1, -4050, 0, {}},
      {1, -4051, 0, {114, 115, 116, 117}},
      {1, -4051, player_goal, {}},
      {2, 0, 0, {}},
      {2, -4051, 0, {}},
      {7, -301, 0, {}},
  };
  for (const auto& c : cases) {
    auto t = quiet_game();
    t->g.shell.stage_number = c.stage;
    t->g.render.camera_x = c.camera_x;
    t->g.player.player_state = c.player_state;
    stage1_captions(t->g, t->pf);
    EXPECT_EQ(t->log.tiles(map8), c.tiles) << "stage " << c.stage << " camera " << c.camera_x;
    // The pieces stand side by side, 64 apart from x = 10, at fixed screen places; the camera
    // chooses the caption but does not move it.
    for (size_t k = 0; k < c.tiles.size(); ++k)
      EXPECT_EQ(t->log.draws_at(map8, c.tiles[k], 10 + 64 * static_cast<int>(k), 80), 1u) << c.camera_x;
  }
}

// The left end changes tile when the hit points reach zero (165 to 162), the right end when they
// drop below 528 (166 to 164). The fill is one draw per hit point and is not cut at the full bar:
// 600 gives 600 draws.
TEST(Hud, BossBarShowsOnePixelPerHitPoint) {
  const struct {
    int hp, left, right;
  } cases[] = {{528, 165, 166}, {600, 165, 166}, {527, 165, 164}, {200, 165, 164}, {1, 165, 164}, {0, 162, 164}, {-4, 162, 164}};
  for (const int mode : {3, 5}) {
    for (const auto& c : cases) {
      auto t = quiet_game();
      GameState& g = t->g;
      // The scroll mode is looked up by stage index, so the index and the table entry must be set
      // together.
      g.shell.stage_index = 6;
      g.stage.stage_scroll_mode_table[6] = mode;
      g.boss.boss_hp = c.hp;
      boss_bar(g, t->pf);
      EXPECT_EQ(t->log.draws_at(hoka, c.left, 50, 460), 1u) << "hp " << c.hp;
      EXPECT_EQ(t->log.draws_at(hoka, c.right, 594, 460), 1u) << "hp " << c.hp;
      const auto middle = spots(*t, hoka, 163);
      // The frame's middle is 33 pieces 16 apart: 66 + 32 * 16 = 578.
      ASSERT_EQ(middle.size(), 33u);
      EXPECT_EQ(middle.front(), std::make_pair(66, 460));
      EXPECT_EQ(middle.back(), std::make_pair(578, 460));
      const auto fill = spots(*t, hoka, 161);
      const size_t expected = c.hp > 0 ? static_cast<size_t>(c.hp) : 0u;
      ASSERT_EQ(fill.size(), expected) << "hp " << c.hp;
      // At zero or negative hit points there is no fill, and front() on an empty list would be
      // undefined.
      if (!fill.empty()) {
        EXPECT_EQ(fill.front(), std::make_pair(64, 460));
        EXPECT_EQ(fill.back(), std::make_pair(63 + c.hp, 460));
      }
      // The frame, then the fill over it.
      const auto order = t->log.tiles(hoka);
      // 35 frame pieces come first: two ends and 33 middles. Fill drawn earlier would be covered
      // by the frame.
      ASSERT_EQ(order.size(), 35 + expected);
      for (size_t i = 0; i < order.size(); ++i) EXPECT_EQ(order[i] == 161, i >= 35) << i;
    }
  }
}

// The fill starts at x = 64, so 528 hit points end at 63 + 528 = 591, just short of the right end
// piece at 594.
TEST(Hud, FullBossBarEndsAt591) {
  auto t = quiet_game();
  t->g.shell.stage_index = 6;
  t->g.stage.stage_scroll_mode_table[6] = 3;
  t->g.boss.boss_hp = 528;
  boss_bar(t->g, t->pf);
  EXPECT_EQ(t->log.draws_at(hoka, 161, 591, 460), 1u);
  EXPECT_EQ(t->log.draws_at(hoka, 161, 592, 460), 0u);
}

TEST(Hud, NoBossBarOutsideTheBossScrollModes) {
  for (const int mode : {0, 1, 4}) {
    auto t = quiet_game();
    t->g.shell.stage_index = 6;
    t->g.stage.stage_scroll_mode_table[6] = mode;
    t->g.boss.boss_hp = 528;
    boss_bar(t->g, t->pf);
    EXPECT_TRUE(t->log.tiles(hoka).empty()) << "mode " << mode;
  }
}

// An icon appears once the timer is past its tick, not on it. Slots are absent at 80 and present
// at 82. Hearts start after 100, tokens after 150 and kills after 200, with a kill every 10: at
// 590 there are 39, since the fortieth waits for 200 + 39 * 10 = 590 to be passed. Hearts and
// tokens stop at five however many the player has.
TEST(Hud, GoalTallyIconsAppearAsTheTimerPassesEachTick) {
  const struct {
    int goal_timer, life, tokens, kills;
    size_t slots, hearts, token_icons, kill_icons;
  } cases[] = {
      {80, 5, 5, 40, 0, 0, 0, 0},    {82, 5, 5, 40, 5, 0, 0, 0},     {100, 3, 0, 0, 5, 0, 0, 0},
      {102, 3, 0, 0, 5, 1, 0, 0},    {142, 3, 0, 0, 5, 3, 0, 0},     {600, 9, 0, 0, 5, 5, 0, 0},
      {150, 5, 2, 0, 5, 5, 0, 0},    {152, 5, 2, 0, 5, 5, 1, 0},     {600, 5, 7, 0, 5, 5, 5, 0},
      {200, 0, 0, 40, 5, 0, 0, 0},   {210, 0, 0, 40, 5, 0, 0, 1},    {600, 0, 0, 13, 5, 0, 0, 13},
      {590, 0, 0, 60, 5, 0, 0, 39},  {600, 0, 0, 60, 5, 0, 0, 40},
  };
  for (const auto& c : cases) {
    auto t = quiet_game();
    GameState& g = t->g;
    g.player.player_state = player_goal;
    g.shell.goal_timer = c.goal_timer;
    g.player.life = c.life;
    g.player.tokens = c.tokens;
    g.player.kills = c.kills;
    hud_pass(g, t->pf);
    const std::string what = "T " + std::to_string(c.goal_timer);
    EXPECT_EQ(t->log.draws(map8, 39), c.slots) << what;
    EXPECT_EQ(t->log.draws(map8, 29), c.slots) << what;
    EXPECT_EQ(t->log.draws(map8, 38), c.hearts) << what;
    EXPECT_EQ(t->log.draws(map8, 28), c.token_icons) << what;
    EXPECT_EQ(t->log.draws(map8, 36), c.kill_icons) << what;
  }
}

TEST(Hud, GoalTallyPlaces) {
  auto t = quiet_game();
  GameState& g = t->g;
  g.player.player_state = player_goal;
  g.shell.goal_timer = 600;
  g.player.life = 2;
  g.player.tokens = 3;
  g.player.kills = 40;
  hud_pass(g, t->pf);
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(t->log.draws_at(map8, 39, 100 + 22 * k, 120), 1u) << k;
    EXPECT_EQ(t->log.draws_at(map8, 29, 100 + 22 * k, 160), 1u) << k;
  }
  EXPECT_EQ(spots(*t, map8, 38), (std::vector<std::pair<int, int>>{{100, 120}, {122, 120}}));
  EXPECT_EQ(spots(*t, map8, 28), (std::vector<std::pair<int, int>>{{100, 160}, {122, 160}, {144, 160}}));
  const auto kills = spots(*t, map8, 36);
  ASSERT_EQ(kills.size(), 40u);
  // Kills fill rows of ten, 22 apart across and 40 apart down: index 9 ends the first row at 100 +
  // 22 * 9 = 298, index 10 starts the next at y = 250, and index 39 ends the fourth row at 210 + 3
  // * 40 = 330.
  EXPECT_EQ(kills[9], std::make_pair(298, 210));
  EXPECT_EQ(kills[10], std::make_pair(100, 250));
  EXPECT_EQ(kills[39], std::make_pair(298, 330));
}

// The timer is far enough for a full tally, so the player's state alone must hold it back.
TEST(Hud, NoTallyOutsideTheGoal) {
  auto t = quiet_game();
  t->g.shell.goal_timer = 600;
  t->g.player.kills = 10;
  hud_pass(t->g, t->pf);
  EXPECT_TRUE(t->log.tiles(map8).empty());
}

TEST(Hud, FadeCoverBlendsBelow255AndIsOpaqueFrom255) {
  const struct {
    int fade_alpha;
    bool drawn, blended;
  } cases[] = {{0, false, false}, {-5, false, false}, {1, true, true}, {100, true, true}, {254, true, true},
               {255, true, false}, {300, true, false}};
  for (const auto& c : cases) {
    auto t = quiet_game();
    t->g.shell.fade_alpha = c.fade_alpha;
    hud_pass(t->g, t->pf);
    const auto cover = spots(*t, kikai, 102);
    // The cover is 42 tiles; with corners at (0, 0) and (600, 500) that fits seven columns and six
    // rows at steps of 100.
    EXPECT_EQ(cover.size(), c.drawn ? 42u : 0u) << c.fade_alpha;
    const std::string blend = "{\"op\":\"blend\",\"mode\":1,\"alpha\":" + std::to_string(c.fade_alpha) + "}";
    // From 255 on no blend line with this alpha may appear, since the cover is then drawn opaque.
    EXPECT_EQ(t->log.matching({blend.c_str()}).size(), c.blended ? 1u : 0u) << c.fade_alpha;
    if (!c.drawn) continue;
    EXPECT_EQ(cover.front(), std::make_pair(0, 0));
    EXPECT_EQ(cover.back(), std::make_pair(600, 500));
    // The cover lies over everything else of the display.
    const auto lines = t->log.lines();
    // The log ends with the return to plain blending, in the opaque cases too, so the cover's last
    // tile is the line before it.
    EXPECT_NE(lines.back().find("\"mode\":0"), std::string::npos);
    EXPECT_NE(lines[lines.size() - 2].find("\"sheet\":\"kikai.bmp\",\"tile\":102,"), std::string::npos);
  }
}

}  // namespace
}  // namespace tamaruke
