#include <algorithm>

#include "core/draw.h"
#include "flow/flow.h"
#include "records/records.h"
#include "stage/stage.h"

namespace tamaruke {

namespace {

// Steps of the boss clear that have run, one bit each.
constexpr int clear_step_freeze = 1;
constexpr int clear_step_tunes = 2;
constexpr int clear_step_jingle = 4;

void freeze_enemies_and_bullets(GameState& g) {
  for (int s = 0; s < enemy_slots; ++s) g.enemies.enemy_kind[s] = frozen_kind;
  for (int s = 0; s < bullet_slots; ++s) g.projectiles.bullet_kind[s] = frozen_kind;
}

void freeze_world(GameState& g) {
  freeze_enemies_and_bullets(g);
  for (int s = 0; s < gadget_slots; ++s) g.gimmicks.gadget_kind[s] = frozen_kind;
  for (int s = 0; s < bar_slots; ++s) g.gimmicks.bar_kind[s] = frozen_kind;
}

void goal_sequence(GameState& g, Platform& pf) {
  ShellState& s = g.shell;
  PlayerState& p = g.player;
  const int t = s.goal_timer;

  if (t == 0) stop_tunes(pf, g);
  for (int j = 1; j <= 7; ++j)
    if (t > 10 * j) draw_tile(pf, g, Sheet::hoka, 47 + j, 70 + 22 * j, 80);

  bool tick = false;
  for (int k = 0; k < 5; ++k) {
    tick = tick || (t == 100 + 10 * k && p.life > k);
    tick = tick || (t == 150 + 10 * k && p.tokens > k);
  }
  for (int k = 0; k < 40; ++k) tick = tick || (t == 200 + 10 * k && p.kills > k);
  if (tick) play(pf, g, Sound::cursor18);

  if (t == 2) freeze_world(g);
  if (t == 20) play(pf, g, Sound::takenoko20);
  if (t > 340) {
    s.exit_timer += 4;
    s.fade_alpha += 1;
  }

  p.player_vx = 0;
  p.jump_time = 0;
  p.jump_hold = 0;
  if (s.goal_y + 48 < p.player_y) p.player_y -= 4;
  if (p.player_y < s.goal_y + 48) p.player_y += 4;
  if (p.player_x - 40 < s.goal_x) p.player_x += 1;
  if (s.goal_x < p.player_x - 40) p.player_x -= 1;

  s.goal_timer += 2;
  if (s.goal_timer > 600) s.scene = scene_result;
}

}  // namespace

void goal_test(GameState& g) {
  const ShellState& s = g.shell;
  PlayerState& p = g.player;
  if (p.player_x - 70 < s.goal_x && s.goal_x < p.player_x && p.player_y - 70 < s.goal_y && s.goal_y < p.player_y)
    p.player_state = player_goal;
}

void goal_marker_pass(GameState& g, Platform& pf) {
  if (stage_scroll_mode(g) == 5) return;
  ShellState& s = g.shell;
  const PlayerState& p = g.player;
  const Grid& map = g.grids.map_codes;

  s.goal_col = s.goal_x / 8 + 5;
  s.goal_row = s.goal_y / 8 + 12;
  s.flag_x = s.goal_x;
  if (s.flag_state == 0 && s.flag_y < s.goal_y) s.flag_y += 2;

  // The marker settles on the ground: out of a solid cell, down onto one.
  if (map.at(s.goal_row - 1, s.goal_col) != 0) {
    s.goal_y -= 1;
    s.flag_y -= 1;
  }
  if (map.at(s.goal_row, s.goal_col) == 0) {
    s.goal_y += 4;
    s.flag_y += 4;
  }

  s.flag_state = (s.goal_col - 14 < p.player_col && p.player_col < s.goal_col + 14) ? 1 : 0;
  if (p.player_state == player_goal) s.flag_state = 2;
  if (s.flag_state == 1 && s.flag_y > s.goal_y - 100) s.flag_y -= 4;
  if (s.flag_state == 2 && s.flag_y < s.goal_y) s.flag_y += 1;

  const int cx = g.render.camera_x, cy = g.render.camera_y;
  draw_tile(pf, g, Sheet::map5, 12, s.goal_x + cx, s.goal_y + cy);
  if (p.player_state != player_goal) draw_tile(pf, g, Sheet::map5, 13, s.flag_x + cx, s.flag_y + cy);

  if (p.player_state == player_goal) goal_sequence(g, pf);
}

void boss_clear_sequence(GameState& g, Platform& pf) {
  const int mode = stage_scroll_mode(g);
  if (mode != 3 && mode != 5) return;
  ShellState& s = g.shell;
  if (g.boss.boss_hp >= 1) return;

  if (s.fade_alpha > 300) s.scene = scene_result;
  s.fade_alpha += 2;
  s.boss_defeated = 1;

  // A fall or death adds to the same fade, so it can step past a threshold:
  // each step runs once, when its threshold is first reached or passed.
  auto step = [&](int bit, int threshold) {
    if (s.fade_alpha < threshold || (s.boss_clear_steps & bit) != 0) return false;
    s.boss_clear_steps |= bit;
    return true;
  };
  if (step(clear_step_freeze, 2)) freeze_enemies_and_bullets(g);
  if (step(clear_step_tunes, 20)) stop_tunes(pf, g);
  if (step(clear_step_jingle, 100)) play(pf, g, Sound::takenoko20);
}

bool can_leave_stage(const GameState& g) {
  return g.shell.scene == scene_play && g.shell.stage_loaded == 1 && g.player.player_state != player_goal &&
         g.shell.boss_defeated == 0;
}

void leave_stage(GameState& g) {
  if (!can_leave_stage(g)) return;
  ShellState& s = g.shell;
  // exit_timer past 130 is what the fall test waits for; the cover is where
  // a fall's fade has brought it by then.
  s.exit_timer = std::max(s.exit_timer, 2 * fall_exit_frames - 1);
  s.fade_alpha = std::max(s.fade_alpha, fall_fade_step * fall_exit_frames);
}

void fall_and_death_test(GameState& g) {
  ShellState& s = g.shell;
  const PlayerState& p = g.player;
  if (p.player_y > fall_limit_y) {
    s.exit_timer += 2;
    s.fade_alpha += 4;
  }
  if (stage_theme(g) == 17 && p.player_y > 500) {
    s.exit_timer += 2;
    s.fade_alpha += 4;
  }
  if (p.life < 1) {
    s.exit_timer += 1;
    s.fade_alpha += 2;
  }
  // A won fight is kept: neither the goal sequence nor a defeated boss can be
  // thrown away by a fall or death in its last frames.
  if (s.exit_timer > 130 && p.player_state != player_goal && s.boss_defeated == 0) {
    s.stage_loaded = 0;
    s.scene = scene_back_to_select;
  }
}

void back_to_select_scene(GameState& g, Platform& pf) {
  for (Sound s : {Sound::takenoko14, Sound::takenoko17, Sound::takenoko12, Sound::takenoko18, Sound::takenoko22})
    stop(pf, g, s);
  play(pf, g, Sound::takenoko16, play_loop);
  g.shell.scene = scene_select;
}

void result_scene(GameState& g) {
  ShellState& s = g.shell;
  RecordsState& rec = g.records;
  const int n = s.stage_number;
  if (n >= 0 && n < record_entries) {
    if (s.max_stage < n + 1 && s.max_stage < 14) s.max_stage = n + 1;
    rec.progress_digits[0] = s.max_stage / 10;
    rec.progress_digits[1] = s.max_stage % 10;
    unsigned written = record_progress;

    if (g.player.tokens >= rec.best_tokens[n]) {
      rec.best_tokens[n] = std::clamp(g.player.tokens, 0, 9);
      rec.new_token_record_stage = n;
      if (n == 7 || n == 14) rec.best_tokens[n] = 5;
    }
    written |= record_tokens;

    // Records hold one digit per position: a count that does not fit is kept
    // as the largest value the files can store, in memory as on disk.
    const int life = std::clamp(g.player.life, 0, 9);
    if (life >= rec.best_life[n]) {
      rec.best_life[n] = life;
      rec.new_life_record_stage = n;
    }
    written |= record_life;

    const int stored = rec.best_time_1[n] + 10 * rec.best_time_10[n] + 100 * rec.best_time_100[n];
    if (stored >= g.effects.stage_seconds || stored == 0) {
      rec.best_time_1[n] = g.effects.time_digit_1;
      rec.best_time_10[n] = g.effects.time_digit_10;
      rec.best_time_100[n] = g.effects.time_digit_100;
      written |= record_time_1 | record_time_10 | record_time_100;
      rec.new_time_record_stage = n;
    }

    const int kills = std::clamp(g.player.kills, 0, 99);
    if (kills >= rec.best_kills_1[n] + 10 * rec.best_kills_10[n]) {
      rec.new_kill_record_stage = n;
      if (kills < 10) {
        rec.best_kills_1[n] = kills;
        written |= record_kills_1;
      } else {
        rec.best_kills_1[n] = kills % 10;
        rec.best_kills_10[n] = kills / 10;
        written |= record_kills_1 | record_kills_10;
      }
    }
    // One set on disk: a crash never leaves a time or kill record whose
    // digits come half from the old record and half from the new.
    write_record_set(rec, written);
  }
  s.scene = n == 14 ? scene_ending : scene_back_to_select;
}

void ending_scene(GameState& g, Platform& pf) {
  static constexpr struct {
    int after;
    int y;
    const char* text;
  } lines[] = {
      {200, 50, "狐の肉を食べると、神通力が身につくという噂を信じ、"},
      {300, 100, "好奇心で食べてしまったが、それは全くのデタラメだった。"},
      {400, 150, "それどころか、狐の霊に取り付かれ･･･千年の呪いが身体を蝕む。"},
      {500, 200, "その呪いを解くため、有名な霊媒師に除霊をお願いしたが、そいつはインチキだった。"},
      {600, 250, "また、行商人に売りつけられた魔除けのお札も詐欺だった。"},
      {700, 300, "最後に、鹿肉を食べれば呪いを解けるという話から、それを食べる。"},
      {800, 350, "今度こそ効果がありキツネの呪いを解くことが出来たのだが、"},
      {900, 400, "神の使いである鹿の肉を食べた咎で、さらなる悲劇が待っていた。"},
      {1000, 450, "END"},
  };
  ShellState& s = g.shell;
  if (s.ending_timer == 250) play(pf, g, Sound::takenoko16, play_loop);
  for (const auto& line : lines)
    if (s.ending_timer > line.after) pf.draw_text(20, line.y, line.text, s.text_colour);
  if (s.ending_timer > 1500) {
    s.scene = scene_select;
    s.ending_timer = 0;
  }
  s.ending_timer += 1;
}

}  // namespace tamaruke
