/*
 * Handles what follows a stage. The result scene merges the counts of the play into the records,
 * indexed by stage number, writes them out and picks the next scene. The ending scene shows its
 * text line by line on a timer, then returns to the select scene, with the same looping sound that
 * back_to_select_scene starts.
 */
#include <algorithm>

#include "records/records.h"
#include "shell/draw.h"
#include "shell/shell.h"

namespace tamaruke {

void goal_test(GameState& g) {
  (void)g;  // TODO(shell): goal test
}

void goal_marker_pass(GameState& g, Platform& pf) {
  (void)g, (void)pf;  // TODO(shell): goal marker, flag and goal sequence
}

void boss_clear_sequence(GameState& g, Platform& pf) {
  (void)g, (void)pf;  // TODO(shell): boss-clear sequence
}

void fall_and_death_test(GameState& g) {
  (void)g;  // TODO(shell): fall-out and death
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
    // Clearing stage 9 with max_stage at 9 raises it to 10, kept as the digits 1 and 0. Clearing
    // an earlier stage leaves it alone.
    if (s.max_stage < n + 1 && s.max_stage < 14) s.max_stage = n + 1;
    rec.progress_digits[0] = s.max_stage / 10;
    rec.progress_digits[1] = s.max_stage % 10;
    write_progress(rec);

    // A tie counts as a new record too, here and in the tests for life, time and kills.
    if (g.player.tokens >= rec.best_tokens[n]) {
      rec.best_tokens[n] = std::clamp(g.player.tokens, 0, 9);
      rec.new_token_record_stage = n;
      if (n == 7 || n == 14) rec.best_tokens[n] = 5;
    }
    write_best_tokens(rec);

    // Records hold one digit per position: a count that does not fit is kept
    // as the largest value the files can store, in memory as on disk.
    const int life = std::clamp(g.player.life, 0, 9);
    if (life >= rec.best_life[n]) {
      rec.best_life[n] = life;
      rec.new_life_record_stage = n;
    }
    write_best_life(rec);

    const int stored = rec.best_time_1[n] + 10 * rec.best_time_10[n] + 100 * rec.best_time_100[n];
    // Lower is better here, and 0 means that no time is stored yet. The digits 5, 4 and 1 read
    // back as 5 + 40 + 100 = 145 seconds.
    if (stored >= g.effects.stage_seconds || stored == 0) {
      rec.best_time_1[n] = g.effects.time_digit_1;
      write_best_time_1(rec);
      rec.best_time_10[n] = g.effects.time_digit_10;
      write_best_time_10(rec);
      rec.best_time_100[n] = g.effects.time_digit_100;
      write_best_time_100(rec);
      rec.new_time_record_stage = n;
    }

    const int kills = std::clamp(g.player.kills, 0, 99);
    if (kills >= rec.best_kills_1[n] + 10 * rec.best_kills_10[n]) {
      rec.new_kill_record_stage = n;
      // A count below 10 gets here only when the stored tens digit is already 0, so that digit
      // needs no write.
      if (kills < 10) {
        rec.best_kills_1[n] = kills;
        write_best_kills_1(rec);
      } else {
        rec.best_kills_1[n] = kills % 10;
        write_best_kills_1(rec);
        rec.best_kills_10[n] = kills / 10;
        write_best_kills_10(rec);
      }
    }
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
  // An exact match starts the loop once, which works because the timer rises by one per call.
  if (s.ending_timer == 250) play(pf, g, Sound::takenoko16, play_loop);
  for (const auto& line : lines)
    if (s.ending_timer > line.after) pf.draw_text(20, line.y, line.text, s.text_colour);
  if (s.ending_timer > 1500) {
    s.scene = scene_select;
    // The increment below still runs on this call, so the timer is left at 1.
    s.ending_timer = 0;
  }
  s.ending_timer += 1;
}

}  // namespace tamaruke
