/*
 * Draws the stage select screen and turns input into a highlighted stage and a switch to play.
 * select_screen_frame runs once per pass: it recomputes how many stages are open, paints the
 * scenery, icons, title and record panel back to front, then lays the fade cover over them and
 * reads the controls once that cover is nearly gone. The controls change stage_number after
 * drawing, so a move shows on the next frame. Records are read from RecordsState, while animation,
 * highlight and fade live in ShellState.
 */
#include <algorithm>

#include "core/draw.h"
#include "flow/flow.h"
#include "records/records.h"
#include "stage/stage.h"

namespace tamaruke {

namespace {

// Every dot keeps its own frame per layer, from 0 to 7, so the layers use tiles 288 to 295, 280 to
// 287 and 300 to 307. One random draw per dot advances at most one of its layers, which keeps the
// dots from blinking in step.
void draw_sparkle_field(GameState& g, Platform& pf) {
  ShellState& s = g.shell;
  for (int i = 0; i < sparkle_dots; ++i) {
    draw_tile(pf, g, Sheet::hoka, 288 + s.sparkle_frame[0][i], s.sparkle_x[0][i], s.sparkle_y[0][i]);
    draw_tile(pf, g, Sheet::hoka, 280 + s.sparkle_frame[1][i], s.sparkle_x[1][i], s.sparkle_y[1][i]);
    draw_tile(pf, g, Sheet::hoka, 300 + s.sparkle_frame[2][i], s.sparkle_x[2][i], s.sparkle_y[2][i]);
    const int r = random(g, 12);
    // The draw doubles as the layer index, so the bound keeps it inside the three layers; larger
    // draws leave the dot as it is.
    if (r <= 2) s.sparkle_frame[r][i] += 1;
    for (int k = 0; k < sparkle_layers; ++k)
      if (s.sparkle_frame[k][i] > 7) s.sparkle_frame[k][i] = 0;
  }
}

// Reuses the sparkle positions, but all dots share one frame that runs from 0 to 10, giving tiles
// 246 to 256.
void draw_drifting_field(GameState& g, Platform& pf) {
  ShellState& s = g.shell;
  // tick22 stands still on this screen: the field animates every frame or
  // not at all, depending on where the last play left the clock.
  if (s.tick22 % 2 == 0) {
    s.drift_frame += 1;
    if (s.drift_frame > 10) s.drift_frame = 0;
  }
  const int tile = 246 + s.drift_frame;
  // Layers go from faint to strong, so layer 0 at alpha 60 ends up on top.
  constexpr int layers[3] = {2, 1, 0};
  constexpr int alphas[3] = {20, 40, 60};
  for (int k = 0; k < 3; ++k) {
    pf.set_blend(blend_alpha, alphas[k]);
    for (int i = 0; i < sparkle_dots; ++i)
      draw_tile(pf, g, Sheet::obu, tile, s.sparkle_x[layers[k]][i], s.sparkle_y[layers[k]][i]);
  }
  pf.set_blend(blend_opaque, 0);
}

void draw_row(Platform& pf, const GameState& g, Sheet sheet, int tile, int x0, int step, int count, int y) {
  for (int i = 0; i < count; ++i) draw_tile(pf, g, sheet, tile, x0 + step * i, y);
}

// The scene behind the icons, matching the theme of the highlighted stage.
void draw_theme_decoration(GameState& g, Platform& pf) {
  const int stage = g.shell.stage_number;
  // The theme follows the highlighted number, not a loaded stage, so the scenery changes as the
  // highlight moves. Inside a case the order is back to front, and a theme without a case draws
  // nothing.
  switch (theme_of_stage_number(stage)) {
    case 1:
      draw_tile(pf, g, Sheet::map5, 20, 370, 380);
      draw_tile(pf, g, Sheet::map5, 21, 470, 380);
      if (stage == 15) draw_tile(pf, g, Sheet::map7, 2, 430, 200);
      draw_tile(pf, g, Sheet::map5, 18, 0, 350);
      draw_tile(pf, g, Sheet::map5, 9, 540, 270);
      draw_tile(pf, g, Sheet::map5, 19, 540, 370);
      draw_row(pf, g, Sheet::map5, 0, 0, 100, 7, 420);
      break;
    case 3:
      draw_tile(pf, g, Sheet::map7, 11, 410, 230);
      draw_tile(pf, g, Sheet::map5, 268, 540, 270);
      draw_tile(pf, g, Sheet::map5, 278, 540, 370);
      draw_row(pf, g, Sheet::map5, 250, 0, 100, 7, 420);
      break;
    case 4:
      draw_tile(pf, g, Sheet::map7, 3, 350, 200);
      draw_tile(pf, g, Sheet::map5, 109, 540, 280);
      draw_tile(pf, g, Sheet::map5, 119, 540, 380);
      draw_row(pf, g, Sheet::map5, 100, 0, 100, 7, 420);
      break;
    case 6:
      draw_tile(pf, g, Sheet::map5, 220, 370, 380);
      draw_tile(pf, g, Sheet::map5, 221, 470, 380);
      draw_tile(pf, g, Sheet::map5, 209, 540, 280);
      draw_tile(pf, g, Sheet::map5, 219, 540, 380);
      draw_row(pf, g, Sheet::map5, 200, 0, 100, 7, 420);
      break;
    case 7:
      for (int y : {0, 200, 400}) draw_tile(pf, g, Sheet::map7, 8, -100, y);
      draw_row(pf, g, Sheet::map5, 300, 0, 100, 7, 420);
      for (int y : {0, 200, 400}) draw_tile(pf, g, Sheet::map7, 7, 520, y);
      break;
    case 8:
      draw_tile(pf, g, Sheet::map5, 309, 540, 280);
      draw_tile(pf, g, Sheet::map5, 319, 540, 380);
      // Both rows share the same positions; tile 350 is drawn over tile 357, so the order matters.
      draw_row(pf, g, Sheet::map5, 357, 0, 100, 7, 420);
      draw_row(pf, g, Sheet::map5, 350, 0, 100, 7, 420);
      break;
    case 10:
      draw_tile(pf, g, Sheet::map7, 13, 470, 200);
      draw_tile(pf, g, Sheet::map7, 13, 400, 250);
      draw_tile(pf, g, Sheet::map7, 13, 480, 300);
      draw_tile(pf, g, Sheet::map7, 13, 300, 325);
      break;
    case 11:
      draw_tile(pf, g, Sheet::map7, 20, 470, 300);
      draw_tile(pf, g, Sheet::map7, 20, 420, 350);
      draw_tile(pf, g, Sheet::map7, 20, 20, 420);
      draw_tile(pf, g, Sheet::map7, 20, -100, 400);
      break;
    case 13:
      for (int i = 0; i <= 3; ++i) {
        draw_tile(pf, g, Sheet::map7, 25, 200 * i, -70);
        draw_tile(pf, g, Sheet::map7, 27, 200 * i, 280);
      }
      break;
    case 14:
      draw_sparkle_field(g, pf);
      draw_tile(pf, g, Sheet::map7, 30, 520, 0);
      draw_tile(pf, g, Sheet::map7, 30, 520, 300);
      draw_tile(pf, g, Sheet::map7, 29, 220, 0);
      draw_tile(pf, g, Sheet::map7, 29, 220, 300);
      break;
    case 17:
      draw_row(pf, g, Sheet::map7, 47, 0, 150, 5, 300);
      draw_row(pf, g, Sheet::map7, 41, -90, 200, 4, 260);
      draw_row(pf, g, Sheet::map7, 42, 120, 220, 4, 270);
      break;
    case 19:
      draw_drifting_field(g, pf);
      break;
    case 21:
      // Ten columns and eight rows at a step of 64 span 640 by 512, enough to cover the 640 by 480
      // screen.
      for (int i = 0; i <= 9; ++i)
        for (int j = 0; j <= 7; ++j) draw_tile(pf, g, Sheet::kikai, 95, 64 * i, 64 * j);
      break;
    default:
      break;
  }
}

void draw_stage_icons(GameState& g, Platform& pf) {
  ShellState& s = g.shell;
  const RecordsState& rec = g.records;
  for (int k = 1; k <= 19; ++k) {
    // A locked icon is parked off the left edge. Numbers 16 to 19 have no branch below, so they
    // stay parked even when max_stage reaches them.
    s.icon_x[k] = -200;
    if (k > s.max_stage) continue;
    // Five icons to a row, with the offsets lining up the columns: 1, 6 and 11 all land at x = 30,
    // and 7 at 80 * 7 - 450 = 110. This grid is why up and down move the highlight by 5.
    if (k <= 5) {
      s.icon_x[k] = 80 * k - 50, s.icon_y[k] = 90;
    } else if (k <= 10) {
      s.icon_x[k] = 80 * k - 450, s.icon_y[k] = 178;
    } else if (k <= 15) {
      s.icon_x[k] = 80 * k - 850, s.icon_y[k] = 266;
    }
  }
  for (int k = 1; k <= 19; ++k) {
    draw_tile(pf, g, Sheet::map6, k, s.icon_x[k], s.icon_y[k]);
    if (k == s.stage_number) draw_tile(pf, g, Sheet::map6, k + 40, s.icon_x[k], s.icon_y[k]);
    // Five tokens earn an extra tile over the icon. Stages 7 and 14 get tile 20 instead;
    // result_scene stores 5 for them whenever it updates their token record.
    if (rec.best_tokens[k] == 5 && k % 7 != 0) draw_tile(pf, g, Sheet::map6, 0, s.icon_x[k], s.icon_y[k]);
    if (rec.best_tokens[k] == 5 && (k == 7 || k == 14)) draw_tile(pf, g, Sheet::map6, 20, s.icon_x[k], s.icon_y[k]);
  }
}

// Now and then one letter is given a new state. A state shifts the letter's tile by 10, so the
// third letter is tile 32 in state 0 and 42 in state 1.
void draw_title(GameState& g, Platform& pf) {
  ShellState& s = g.shell;
  if (random(g, 5) == 3) {
    const int letter = random(g, 7);
    s.title_state[letter] = random(g, 2);
  }
  constexpr int base[8] = {30, 31, 32, 33, 34, 35, 63, 64};
  for (int j = 0; j < 8; ++j)
    draw_tile(pf, g, Sheet::map8, base[j] + 10 * s.title_state[j], 5 + 55 * j, j == 0 ? 2 : 0);
}

// One row of the record panel: three label tiles, new-record variant when highlighted.
void draw_panel_label(Platform& pf, const GameState& g, int normal, int fresh, bool highlighted, int y) {
  const int first = highlighted ? fresh : normal;
  for (int i = 0; i < 3; ++i) draw_tile(pf, g, Sheet::map8, first + i, 440 + 64 * i, y);
}

void draw_digit(Platform& pf, const GameState& g, int value, bool highlighted, int x, int y) {
  // Records hold one digit each; anything else would pick a non-digit tile.
  if (value < 0 || value > 9) return;
  draw_tile(pf, g, Sheet::suuji, value + (highlighted ? 40 : 0), x, y);
}

// Draws the stage number for any valid entry, then the records only if the stage has been cleared.
// Each row compares its new-record stage with the highlighted one, so only that stage shows the
// row highlighted.
void draw_record_panel(GameState& g, Platform& pf) {
  ShellState& s = g.shell;
  RecordsState& rec = g.records;
  const int n = s.stage_number;
  if (n < 0 || n >= record_entries) return;

  draw_tile(pf, g, Sheet::map8, 26, 455, 80);
  draw_tile(pf, g, Sheet::map8, 27, 519, 80);
  // A single digit sits at 537, midway between the two positions of a pair: stage 12 puts its 1 at
  // 531 and its 2 at 543.
  if (n >= 1 && n <= 9) {
    draw_tile(pf, g, Sheet::suuji, n, 537, 92);
  } else if (n >= 10 && n <= 19) {
    draw_tile(pf, g, Sheet::suuji, 1, 531, 92);
    draw_tile(pf, g, Sheet::suuji, n - 10, 543, 92);
  }

  // A time of zero stands for no record, as it does in result_scene, so the digit sum tells
  // whether the stage was ever cleared.
  const bool cleared = rec.best_time_1[n] + rec.best_time_10[n] + rec.best_time_100[n] > 0;
  if (!cleared) return;

  const bool life_new = rec.new_life_record_stage == n;
  draw_panel_label(pf, g, 46, 60, life_new, 150);
  draw_digit(pf, g, rec.best_life[n], life_new, 484, 165);
  // Refreshes the total that unlocked_stages tests on the next frame, so newly won tokens can open
  // the last stage without a restart.
  s.token_total = token_total_of(rec);
  // Stages 7 and 14 show neither tokens nor kills.
  if (n % 7 != 0) {
    const bool tokens_new = rec.new_token_record_stage == n;
    draw_panel_label(pf, g, 56, 70, tokens_new, 180);
    draw_digit(pf, g, rec.best_tokens[n], tokens_new, 484, 195);
    const bool kills_new = rec.new_kill_record_stage == n;
    draw_panel_label(pf, g, 76, 90, kills_new, 210);
    if (rec.best_kills_10[n] < 1) {
      draw_digit(pf, g, rec.best_kills_1[n], kills_new, 484, 225);
    } else {
      draw_digit(pf, g, rec.best_kills_1[n], kills_new, 487, 225);
      draw_digit(pf, g, rec.best_kills_10[n], kills_new, 474, 225);
    }
  }

  const bool time_new = rec.new_time_record_stage == n;
  draw_panel_label(pf, g, 66, 80, time_new, 120);
  // Three digits are packed 11 pixels apart, two digits 13 apart. The tens digit is drawn even
  // when it is zero, so 7 seconds reads 07.
  if (rec.best_time_100[n] > 0) {
    draw_digit(pf, g, rec.best_time_1[n], time_new, 484, 135);
    draw_digit(pf, g, rec.best_time_10[n], time_new, 473, 135);
    draw_digit(pf, g, rec.best_time_100[n], time_new, 462, 135);
  } else {
    draw_digit(pf, g, rec.best_time_1[n], time_new, 482, 135);
    draw_digit(pf, g, rec.best_time_10[n], time_new, 469, 135);
  }
}

void select_controls(GameState& g, Platform& pf) {
  ShellState& s = g.shell;
  const int mask = s.input_mask;
  // Each direction needs a free lock and takes it, so one frame accepts one move, with left tested
  // first.
  if ((mask & input_left) && s.input_lock == 0) {
    s.stage_number -= 1;
    s.input_lock = 1;
  }
  if ((mask & input_right) && s.input_lock == 0) {
    s.stage_number += 1;
    s.input_lock = 1;
  }
  if ((mask & input_up) && s.input_lock == 0 && s.stage_number > 5) {
    s.stage_number -= 5;
    s.input_lock = 1;
  }
  if ((mask & input_down) && s.input_lock == 0 && s.stage_number < 11) {
    s.stage_number += 5;
    s.input_lock = 1;
  }
  // The lock goes from 1 to 2 in the frame of the press and returns to 0 fourteen frames later, so
  // a held direction repeats every 15 frames.
  if (s.input_lock > 0) s.input_lock += 1;
  if (s.input_lock > 15) s.input_lock = 0;
  if (s.stage_number < 2) s.stage_number = 1;
  // Clamping to max_stage comes before the cap at 15, so an open count of 16 ends on stage 15.
  // Down from 10 with 12 stages open gives 15, then 12.
  if (s.stage_number > s.max_stage) s.stage_number = s.max_stage;
  if (s.stage_number > 14) s.stage_number = 15;
  if (pf.key_held(key_z) || (mask & (input_button1 | input_button2 | input_button3 | input_button4)) ||
      mask == input_button2) {
    s.scene = scene_play;
    s.stage_loaded = 0;
  }
}

}  // namespace

// The saved progress is two decimal digits, tens first: 1 and 2 mean 12 stages. Empty progress
// still opens stage 1, and 70 tokens override the digits with 16.
int unlocked_stages(const GameState& g) {
  int n = g.records.progress_digits[0] * 10 + g.records.progress_digits[1];
  if (n == 0) n = 1;
  if (g.shell.token_total > 69) n = 16;
  return n;
}

void select_screen_frame(GameState& g, Platform& pf) {
  ShellState& s = g.shell;
  s.max_stage = unlocked_stages(g);

  draw_theme_decoration(g, pf);
  draw_stage_icons(g, pf);
  draw_title(g, pf);
  // Holds the panel back until select_frames has passed 5; the counter rises after the test.
  if (s.select_frames > 5) draw_record_panel(g, pf);
  s.select_frames += 1;

  // The cover fades by 5 a frame and input waits until it is below 20: from 100, the controls
  // first run on the 17th frame, at 15.
  if (s.fade_alpha > 0) {
    draw_fade_cover(pf, g, s.fade_alpha);
    s.fade_alpha -= 5;
  }
  if (s.fade_alpha < 20) select_controls(g, pf);
}

// Raises max_stage where needed so that the chosen stage counts as open. The raised value lasts
// until select_screen_frame recomputes it, so result_scene works from it when the stage is won.
void enter_stage_directly(GameState& g, int stage) {
  ShellState& s = g.shell;
  s.max_stage = std::max(unlocked_stages(g), stage);
  s.stage_number = stage;
  s.scene = scene_play;
  s.stage_loaded = 0;
}

}  // namespace tamaruke
