#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "flow/flow.h"
#include "records/records.h"
#include "test_support.h"
#include "tools/sim.h"

namespace tamaruke {
namespace {

using test::Game;
using test::MapBuilder;
using test::read_file;
using test::TempDir;
using test::write_file;

// Every pass is logged under one pass number, so the virtual clock stands
// still (the stage clock reads 0) and the calls of each pass can be taken
// one pass at a time.
constexpr int logged_pass = 7;

class PassLog {
 public:
  PassLog() : file_(::open_memstream(&buffer_, &size_)) {}
  ~PassLog() {
    std::fclose(file_);
    std::free(buffer_);
  }
  std::FILE* file() { return file_; }
  std::string take() {
    std::fflush(file_);
    std::string out(buffer_ + seen_, size_ - seen_);
    seen_ = size_;
    return out;
  }

 private:
  char* buffer_ = nullptr;
  size_t size_ = 0, seen_ = 0;
  std::FILE* file_;
};

size_t count(const std::string& text, const std::string& fragment) {
  size_t n = 0;
  for (size_t at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1)) ++n;
  return n;
}

std::string played(const char* sound) { return std::string("{\"op\":\"play\",\"sound\":\"") + sound + "\""; }
std::string stopped(const char* sound) { return std::string("{\"op\":\"stop\",\"sound\":\"") + sound + "\""; }
std::string image(const char* sheet, int tile, int x, int y) {
  return std::string("{\"op\":\"image\",\"sheet\":\"") + sheet + "\",\"tile\":" + std::to_string(tile) +
         ",\"x\":" + std::to_string(x) + ",\"y\":" + std::to_string(y) + "}";
}

// A record file with one digit set, the others 0.
std::string digits(int length, int index, int value) {
  std::string s(static_cast<size_t>(length), '0');
  s[static_cast<size_t>(index)] = static_cast<char>('0' + value);
  return s;
}

// Ground from row 100 down; the marker settles at (200, 704); the player
// lands at x 256, within reach of it.
MapBuilder goal_map() {
  MapBuilder m;
  m.fill(100, 0, 119, 599, '1').put(90, 32, 'o').put(99, 25, 'p');
  return m;
}

// A game on a stage whose passes are all logged.
struct Session {
  PassLog log;
  std::unique_ptr<Game> game;
  explicit Session(int stage) : game(std::make_unique<Game>(std::vector<int>{}, logged_pass, log.file())) {
    game->enter_stage(stage);
  }
  GameState& g() { return game->g(); }
  std::string pass() {
    game->platform->begin_pass(logged_pass);
    main_pass(*game->state, *game->platform);
    return log.take();
  }
  void passes_until_select() {
    for (int k = 0; k < 5 && g().shell.scene != scene_select; ++k) pass();
  }
};

bool all_kinds_are(const int* kinds, int slots, int kind) {
  for (int s = 0; s < slots; ++s)
    if (kinds[s] != kind) return false;
  return true;
}

TEST(GoalClear, TouchRunsThreeHundredOnePassesThenWritesTheRecordsAndReturnsToSelect) {
  TempDir dir;
  goal_map().write(2);
  write_file("system.txt", "02" + std::string(28, '0'));
  write_file("system2.txt", digits(37, 2, 1));
  write_file("system3.txt", digits(37, 2, 2));
  write_file("tm1.txt", digits(37, 2, 5));  // a stored time of 5 s, beaten by the 0 s clear
  write_file("ki1.txt", digits(37, 2, 0));
  const std::string untouched = digits(37, 3, 7);
  write_file("tm10.txt", untouched);

  Session s(2);
  GameState& g = s.g();
  s.pass();
  g.player.tokens = 2;
  g.player.kills = 12;
  int touch = 0;
  for (int k = 2; k <= 100 && touch == 0; ++k) {
    s.pass();
    if (g.player.player_state == player_goal) touch = k;
  }
  ASSERT_GT(touch, 0) << "the player never reached the marker";
  EXPECT_EQ(g.shell.flag_state, 2);

  for (int k = 2; k <= 300; ++k) {
    s.pass();
    ASSERT_EQ(g.shell.scene, scene_play) << "sequence pass " << k;
  }
  EXPECT_EQ(read_file("system2.txt"), digits(37, 2, 1));  // nothing written yet
  s.pass();  // the 301st: the result is written in the same pass
  EXPECT_EQ(g.shell.scene, scene_back_to_select);
  EXPECT_EQ(g.shell.goal_timer, 602);

  EXPECT_EQ(read_file("system.txt"), "03" + std::string(28, '0'));
  EXPECT_EQ(read_file("system2.txt"), digits(37, 2, 2));
  EXPECT_EQ(read_file("system3.txt"), digits(37, 2, 3));
  EXPECT_EQ(read_file("tm1.txt"), std::string(37, '0'));
  EXPECT_EQ(read_file("tm10.txt"), untouched);  // its digit for stage 2 is 0 again
  EXPECT_EQ(read_file("ki1.txt"), digits(37, 2, 2));
  EXPECT_EQ(read_file("ki10.txt"), digits(37, 2, 1));
  EXPECT_EQ(g.records.new_token_record_stage, 2);
  EXPECT_EQ(g.records.new_time_record_stage, 2);

  s.passes_until_select();
  s.pass();
  EXPECT_EQ(g.shell.max_stage, 3);  // read back from the written progress
}

TEST(GoalClear, SequenceStopsTunesFreezesPlaysTheJingleAndFades) {
  TempDir dir;
  goal_map().write(2);
  Session s(2);
  GameState& g = s.g();
  std::string text = s.pass();
  while (g.player.player_state != player_goal) {
    ASSERT_LT(g.shell.stage_ticks, 100);
    text = s.pass();
  }
  // T = 0: the six tunes stop; nothing is frozen yet.
  for (const char* tune : {"takenoko16.wav", "takenoko14.wav", "takenoko17.wav", "takenoko12.wav", "takenoko18.wav",
                           "takenoko22.wav"})
    EXPECT_EQ(count(text, stopped(tune)), 1u) << tune;
  EXPECT_EQ(g.enemies.enemy_kind[0], 0);

  text = s.pass();  // T = 2
  EXPECT_TRUE(all_kinds_are(g.enemies.enemy_kind, enemy_slots, frozen_kind));
  EXPECT_TRUE(all_kinds_are(g.projectiles.bullet_kind, bullet_slots, frozen_kind));
  EXPECT_TRUE(all_kinds_are(g.gimmicks.gadget_kind, gadget_slots, frozen_kind));
  EXPECT_TRUE(all_kinds_are(g.gimmicks.bar_kind, bar_slots, frozen_kind));

  int jingle_at = -1, last_stop = -1;
  for (int t = 4; t <= 340; t += 2) {
    text = s.pass();
    if (count(text, played("takenoko20.wav"))) {
      EXPECT_EQ(jingle_at, -1);
      jingle_at = t;
    }
    if (count(text, "\"op\":\"stop\"")) last_stop = t;
  }
  EXPECT_EQ(jingle_at, 20);
  EXPECT_EQ(last_stop, -1);
  EXPECT_EQ(g.shell.fade_alpha, 0);
  EXPECT_EQ(g.shell.exit_timer, 0);
  s.pass();  // T = 342
  EXPECT_EQ(g.shell.fade_alpha, 1);
  EXPECT_EQ(g.shell.exit_timer, 4);
  for (int t = 344; t <= 598; t += 2) s.pass();
  EXPECT_EQ(g.shell.scene, scene_play);  // exit_timer is far above 130: the goal shields the exit
  s.pass();
  EXPECT_EQ(g.shell.fade_alpha, 130);
  EXPECT_EQ(g.shell.exit_timer, 520);
  EXPECT_EQ(g.shell.scene, scene_back_to_select);
}

TEST(GoalClear, BannerLettersAppearOneEveryTenCountsAndThePlayerIsPulledToTheMarker) {
  TempDir dir;
  goal_map().write(2);
  Session s(2);
  GameState& g = s.g();
  std::vector<std::string> passes;
  while (g.player.player_state != player_goal) {
    ASSERT_LT(g.shell.stage_ticks, 100);
    passes.assign(1, s.pass());
  }
  for (int t = 2; t <= 80; t += 2) passes.push_back(s.pass());
  auto letters = [&](int t) {
    int n = 0;
    for (int j = 1; j <= 7; ++j) n += static_cast<int>(count(passes[t / 2], image("hoka.bmp", 47 + j, 70 + 22 * j, 80)));
    return n;
  };
  EXPECT_EQ(letters(10), 0);
  EXPECT_EQ(letters(12), 1);
  EXPECT_EQ(letters(40), 3);
  EXPECT_EQ(letters(70), 6);
  EXPECT_EQ(letters(72), 7);
  // The marker is drawn every pass, the flag beside it no longer.
  EXPECT_EQ(count(passes[5], "\"sheet\":\"map5.bmp\",\"tile\":12,"), 1u);
  EXPECT_EQ(g.player.player_vx, 0);
  // Touched 56 pixels right of the marker, the player is drawn in 1 pixel a
  // pass to 40 pixels and left there.
  EXPECT_EQ(g.player.player_x, g.shell.goal_x + 40);
  EXPECT_EQ(g.shell.goal_x, 200);
}

TEST(GoalClear, TallyTicksFollowLifeTokensAndKills) {
  struct Case {
    int life, tokens, kills;
    std::vector<int> ticks;
  };
  std::vector<int> many;
  for (int t = 100; t <= 590; t += 10) many.push_back(t);
  const Case cases[] = {
      {3, 2, 0, {100, 110, 120, 150, 160}},
      {0, 0, 0, {}},
      {1, 0, 3, {100, 200, 210, 220}},
      {9, 7, 45, many},  // five of each at most, the last kill tick at 590
  };
  for (const Case& c : cases) {
    TempDir dir;
    goal_map().write(2);
    Session s(2);
    GameState& g = s.g();
    s.pass();
    while (g.player.player_state != player_goal) {
      ASSERT_LT(g.shell.stage_ticks, 100);
      s.pass();
    }
    g.player.life = c.life;
    g.player.tokens = c.tokens;
    g.player.kills = c.kills;
    std::vector<int> ticks;
    for (int t = 2; t <= 600; t += 2) {
      const std::string text = s.pass();
      const size_t n = count(text, played("cursor18.wav"));
      EXPECT_LE(n, 1u);
      if (n) ticks.push_back(t);
    }
    EXPECT_EQ(ticks, c.ticks) << "life " << c.life << " tokens " << c.tokens << " kills " << c.kills;
  }
}

TEST(GoalMarker, SettlesOnTheGroundFromTheAirAndFromInsideIt) {
  struct Case {
    int row;   // map row of the marker code
    int step;  // per pass while it moves
    int rest;  // goal_y it stays at
  } cases[] = {
      {60, 4, 704},   // falls until its probe cell is solid
      {110, -1, 711}, // climbs until the cell above its probe is free
  };
  for (const Case& c : cases) {
    TempDir dir;
    MapBuilder().fill(100, 0, 119, 599, '1').put(90, 300, 'o').put(c.row, 25, 'p').write(2);
    Session s(2);
    GameState& g = s.g();
    int y = 8 * c.row - 100;
    for (int k = 0; k < 200; ++k) {
      s.pass();
      y = (y == c.rest) ? y : y + c.step;
      ASSERT_EQ(g.shell.goal_y, y) << "row " << c.row << " pass " << k + 1;
      ASSERT_EQ(g.shell.flag_y, y);  // the player is far: the flag rests on the marker
    }
    EXPECT_EQ(g.shell.goal_y, c.rest);
    EXPECT_EQ(g.shell.goal_row, c.rest / 8 + 12);
    EXPECT_EQ(g.shell.goal_col, 30);
    EXPECT_EQ(g.shell.flag_state, 0);
  }
}

TEST(GoalMarker, FlagRisesWhileThePlayerIsNearAndSinksWhenHeLeaves) {
  test::LoggedGame lg;
  GameState& g = lg.g;
  g.shell.stage_index = 1;
  for (int c = 0; c < 630; ++c) g.grids.map_codes.set(100, c, 1);
  g.shell.goal_x = 200;
  g.shell.goal_y = g.shell.flag_y = 704;
  g.player.player_col = 30 + 13;
  std::vector<int> rising;
  for (int k = 0; k < 30; ++k) {
    goal_marker_pass(g, lg.pf);
    rising.push_back(g.shell.flag_y);
  }
  EXPECT_EQ(g.shell.flag_state, 1);
  EXPECT_EQ(rising[0], 700);
  EXPECT_EQ(rising[24], 604);
  EXPECT_EQ(rising[29], 604);  // stops 100 pixels above the marker
  EXPECT_EQ(lg.log.draws_at("map5.bmp", 13, 200 + g.render.camera_x, 604 + g.render.camera_y), 6u);

  g.player.player_col = 30 + 14;  // out of reach
  goal_marker_pass(g, lg.pf);
  EXPECT_EQ(g.shell.flag_state, 0);
  EXPECT_EQ(g.shell.flag_y, 604);  // the sinking starts one pass after the state drops
  for (int k = 1; k <= 50; ++k) {
    goal_marker_pass(g, lg.pf);
    ASSERT_EQ(g.shell.flag_y, 604 + 2 * k);
  }
  goal_marker_pass(g, lg.pf);
  EXPECT_EQ(g.shell.flag_y, 704);

  g.shell.flag_y = 650;
  g.player.player_col = 30;
  goal_marker_pass(g, lg.pf);  // +2 while still at rest, then near again: -4, 648
  g.player.player_state = player_goal;
  g.shell.goal_timer = 4;
  const size_t flags = lg.log.draws("map5.bmp", 13);
  goal_marker_pass(g, lg.pf);
  EXPECT_EQ(g.shell.flag_state, 2);
  EXPECT_EQ(g.shell.flag_y, 649);  // lowered 1 pixel a pass at the goal
  EXPECT_EQ(lg.log.draws("map5.bmp", 13), flags);
}

TEST(GoalMarker, NotInBossArenasAndNotTouchedFromTheWrongSide) {
  test::LoggedGame lg;
  GameState& g = lg.g;
  g.shell.stage_index = 6;
  g.stage.stage_scroll_mode_table[6] = 5;
  g.shell.goal_x = 200;
  g.shell.goal_y = 300;
  goal_marker_pass(g, lg.pf);
  EXPECT_EQ(g.shell.goal_y, 300);  // in the air, but left alone
  EXPECT_EQ(lg.log.draws("map5.bmp", 12), 0u);

  struct Touch {
    int dx, dy;  // player minus marker
    bool goal;
  } touches[] = {{1, 1, true}, {69, 69, true}, {0, 30, false}, {70, 30, false}, {30, 0, false},
                 {30, 70, false}, {-10, 30, false}};
  for (const Touch& t : touches) {
    g.player.player_state = player_standing;
    g.player.player_x = 200 + t.dx;
    g.player.player_y = 300 + t.dy;
    goal_test(g);
    EXPECT_EQ(g.player.player_state == player_goal, t.goal) << t.dx << "," << t.dy;
  }
}

// Fall-out and death, pass by pass on a hand-set state.
TEST(FallAndDeath, ExitAfterTheWrittenNumberOfPasses) {
  struct Case {
    int stage, y, life, player_state, boss_defeated;
    int exit_pass;  // 0: never within 400 passes
    int fade_per_pass;
  } cases[] = {
      {2, 981, 3, player_falling, 0, 66, 4},
      {2, 980, 3, player_falling, 0, 0, 0},
      {14, 501, 3, player_falling, 0, 66, 4},  // theme 17: the arena's floor is at 500
      {14, 500, 3, player_falling, 0, 0, 0},
      {14, 981, 3, player_falling, 0, 33, 8},
      {2, 700, 0, player_standing, 0, 131, 2},
      {2, 981, 0, player_falling, 0, 44, 6},
      {2, 700, 0, player_goal, 0, 0, 2},
      {7, 981, 0, player_falling, 1, 0, 6},  // a defeated boss keeps the won fight
  };
  auto g = std::make_unique<GameState>();
  for (const Case& c : cases) {
    *g = GameState{};
    g->shell.scene = scene_play;
    g->shell.stage_loaded = 1;
    g->shell.stage_index = c.stage - 1;
    g->player.player_y = c.y;
    g->player.life = c.life;
    g->player.player_state = c.player_state;
    g->shell.boss_defeated = c.boss_defeated;
    int exit_pass = 0;
    for (int k = 1; k <= 400 && exit_pass == 0; ++k) {
      fall_and_death_test(*g);
      if (g->shell.scene != scene_play) exit_pass = k;
    }
    EXPECT_EQ(exit_pass, c.exit_pass) << "stage " << c.stage << " y " << c.y << " life " << c.life;
    const int passes = exit_pass ? exit_pass : 400;
    EXPECT_EQ(g->shell.fade_alpha, c.fade_per_pass * passes) << "stage " << c.stage << " y " << c.y;
    if (exit_pass) {
      EXPECT_EQ(g->shell.scene, scene_back_to_select);
      EXPECT_EQ(g->shell.stage_loaded, 0);
    }
  }
}

// Full plays that end in a fall or a death: back at the select screen, the
// records as they were.
TEST(FallAndDeath, FullPlaysLeaveTheRecordsAlone) {
  struct Case {
    bool ground;
    int life;
    int passes_after_limit;  // from the first pass past the limit (or at life 0) to the select screen
  } cases[] = {{false, 3, 66}, {true, 0, 131}};
  for (const Case& c : cases) {
    TempDir dir;
    MapBuilder m;
    m.put(90, 32, 'o').put(99, 25, 'p');
    if (c.ground) m.fill(100, 0, 119, 599, '1');
    m.write(2);
    const std::string progress = "02" + std::string(28, '0');
    write_file("system.txt", progress);
    write_file("system3.txt", digits(37, 2, 1));

    Session s(2);
    GameState& g = s.g();
    s.pass();
    g.player.player_x = 500;  // away from the marker
    int counted = 0;
    for (int k = 0; k < 600 && g.shell.scene == scene_play; ++k) {
      if (c.life == 0) g.player.life = 0;
      s.pass();
      if (c.life == 0 || g.player.player_y > fall_limit_y || counted > 0) ++counted;
    }
    EXPECT_EQ(g.shell.scene, scene_select);  // scene 3 is handled in the same pass
    EXPECT_EQ(counted, c.passes_after_limit);
    EXPECT_EQ(read_file("system.txt"), progress);
    EXPECT_EQ(read_file("system3.txt"), digits(37, 2, 1));
    EXPECT_FALSE(test::file_exists("tm1.txt"));
    EXPECT_FALSE(test::file_exists("ki1.txt"));
    EXPECT_EQ(g.records.new_life_record_stage, 0);
  }
}

// A boss arena: stage 7, the boss placed by the marker code.
MapBuilder boss_map() {
  MapBuilder m;
  m.fill(50, 0, 119, 599, '1').put(40, 10, 'o').put(45, 60, 'p');
  return m;
}

struct BossClear {
  std::vector<int> freeze, tunes, jingle;  // passes (1 = the pass of the defeat) of each
  bool bullets_frozen = false;             // every bullet slot, right after the freeze
  int result_pass = 0;
};

// Defeats the boss by hand after the first pass and runs until the play ends.
BossClear run_boss_clear(Session& s, void (*before_each)(GameState&)) {
  GameState& g = s.g();
  s.pass();
  EXPECT_EQ(g.boss.boss_hp, 528);
  g.boss.boss_hp = 0;
  BossClear r;
  for (int k = 1; k <= 400 && g.shell.scene == scene_play; ++k) {
    if (before_each) before_each(g);
    const int frozen_before = g.enemies.enemy_kind[5];
    const std::string text = s.pass();
    if (frozen_before != frozen_kind && g.enemies.enemy_kind[5] == frozen_kind) {
      r.freeze.push_back(k);
      r.bullets_frozen = all_kinds_are(g.projectiles.bullet_kind, bullet_slots, frozen_kind);
    }
    if (g.shell.scene == scene_play) {
      if (count(text, stopped("takenoko18.wav"))) r.tunes.push_back(k);
    } else {
      r.result_pass = k;
    }
    if (count(text, played("takenoko20.wav"))) r.jingle.push_back(k);
  }
  return r;
}

TEST(BossClearSequence, FreezesStopsTheTunesPlaysTheJingleAndEndsOnThe152ndPass) {
  TempDir dir;
  boss_map().write(7);
  write_file("system.txt", "07" + std::string(28, '0'));
  Session s(7);
  GameState& g = s.g();
  const BossClear r = run_boss_clear(s, nullptr);
  EXPECT_EQ(r.freeze, std::vector<int>{1});
  EXPECT_EQ(r.tunes, std::vector<int>{10});
  EXPECT_EQ(r.jingle, std::vector<int>{50});
  EXPECT_EQ(r.result_pass, 152);
  EXPECT_EQ(g.shell.boss_defeated, 1);
  EXPECT_TRUE(r.bullets_frozen);
  EXPECT_TRUE(all_kinds_are(g.enemies.enemy_kind, enemy_slots, frozen_kind));
  EXPECT_FALSE(all_kinds_are(g.gimmicks.gadget_kind, gadget_slots, frozen_kind));  // only enemies and bullets
  EXPECT_EQ(g.shell.scene, scene_back_to_select);
  EXPECT_EQ(read_file("system.txt"), "08" + std::string(28, '0'));
  EXPECT_EQ(read_file("system2.txt"), digits(37, 7, 5));  // boss stages record all five tokens
}

TEST(BossClearSequence, AFallDuringTheClearStillRunsEveryStepOnceAndKeepsTheWin) {
  TempDir dir;
  boss_map().write(7);
  write_file("system.txt", "07" + std::string(28, '0'));
  Session s(7);
  GameState& g = s.g();
  // Falling already when the boss goes down: the fade counts 6 a pass from 4,
  // so it steps over 2, 20 and 100, and the fall's own exit is 6 passes away.
  const BossClear r = run_boss_clear(s, [](GameState& state) {
    if (state.shell.exit_timer == 0) {
      state.shell.exit_timer = 120;
      state.shell.fade_alpha = 4;
    }
    state.player.player_y = 2000;
  });
  EXPECT_EQ(r.freeze, std::vector<int>{1});    // fade 6
  EXPECT_EQ(r.tunes, std::vector<int>{4});     // fade 24
  EXPECT_EQ(r.jingle, std::vector<int>{17});   // fade 102
  EXPECT_EQ(r.result_pass, 51);                // 304 > 300 at the start of pass 51
  EXPECT_GT(g.shell.exit_timer, 130);
  EXPECT_EQ(read_file("system.txt"), "08" + std::string(28, '0'));
  EXPECT_EQ(g.records.new_life_record_stage, 7);
}

TEST(BossClearSequence, OnlyInBossArenasAndOnlyOnceTheBossIsDown) {
  test::LoggedGame lg;
  GameState& g = lg.g;
  g.shell.scene = scene_play;
  g.shell.stage_index = 1;  // an ordinary stage, where boss_hp is 0
  g.boss.boss_hp = 0;
  for (int k = 0; k < 200; ++k) boss_clear_sequence(g, lg.pf);
  EXPECT_EQ(g.shell.fade_alpha, 0);
  EXPECT_EQ(g.shell.boss_defeated, 0);
  EXPECT_EQ(g.enemies.enemy_kind[0], 0);

  g.shell.stage_index = 13;  // scroll mode 3
  g.boss.boss_hp = 1;
  for (int k = 0; k < 200; ++k) boss_clear_sequence(g, lg.pf);
  EXPECT_EQ(g.shell.fade_alpha, 0);
  EXPECT_EQ(g.shell.scene, scene_play);
  g.boss.boss_hp = -3;
  boss_clear_sequence(g, lg.pf);
  EXPECT_EQ(g.shell.fade_alpha, 2);
  EXPECT_EQ(g.shell.boss_defeated, 1);
  EXPECT_EQ(g.enemies.enemy_kind[99], frozen_kind);
}

TEST(BossClearSequence, TheStepRecordStartsEmptyOnEveryStage) {
  TempDir dir;
  boss_map().write(7);
  Session s(7);
  run_boss_clear(s, nullptr);
  EXPECT_NE(s.g().shell.boss_clear_steps, 0);
  s.game->enter_stage(7);
  s.pass();
  EXPECT_EQ(s.g().shell.boss_clear_steps, 0);
  const BossClear again = run_boss_clear(s, nullptr);
  EXPECT_EQ(again.jingle, std::vector<int>{50});
}

TEST(DirectStageEntry, UnlockedCountIsWhatTheRecordsGiveAndAtLeastTheStage) {
  struct Case {
    int tens, ones, token_total, stage, max_stage;
  } cases[] = {
      {0, 0, 0, 1, 1}, {0, 9, 0, 2, 9}, {0, 2, 0, 5, 5}, {1, 4, 0, 14, 14}, {0, 3, 70, 2, 16},
  };
  auto g = std::make_unique<GameState>();
  for (const Case& c : cases) {
    *g = GameState{};
    g->records.progress_digits[0] = c.tens;
    g->records.progress_digits[1] = c.ones;
    g->shell.token_total = c.token_total;
    enter_stage_directly(*g, c.stage);
    EXPECT_EQ(g->shell.max_stage, c.max_stage) << c.tens << c.ones << " stage " << c.stage;
    EXPECT_EQ(g->shell.stage_number, c.stage);
    EXPECT_EQ(g->shell.scene, scene_play);
    EXPECT_EQ(g->shell.stage_loaded, 0);
  }
}

TEST(DirectStageEntry, RunnerClearNeverLowersTheProgress) {
  struct Case {
    const char* before;
    const char* after;
  } cases[] = {{"09", "09"}, {"01", "03"}, {"00", "03"}};
  for (const Case& c : cases) {
    TempDir dir;
    goal_map().write(2);
    write_file("system.txt", c.before + std::string(28, '0'));
    SimOptions o;
    o.stage = 2;
    o.frames = 400;
    ASSERT_EQ(run_sim(o), 0);
    EXPECT_EQ(read_file("system.txt"), c.after + std::string(28, '0')) << "from " << c.before;
    EXPECT_EQ(read_file("system3.txt"), digits(37, 2, 3));  // the clear did happen
  }
}

}  // namespace
}  // namespace tamaruke
