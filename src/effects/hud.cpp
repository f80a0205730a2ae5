#include <cstdint>

#include "core/draw.h"
#include "effects/effects.h"
#include "stage/stage.h"

namespace tamaruke {

namespace {

constexpr int max_stage_seconds = 999;
constexpr int boss_full_hp = 528;

// The platform clock is a 32-bit millisecond counter that may wrap (after
// 24.8 days read as signed, 49.7 as unsigned). Unsigned subtraction gives the
// true elapsed time across one wrap and can never turn negative, so no
// negative time reaches the records.
int elapsed_seconds(int start_ms, int now_ms) {
  const std::uint32_t elapsed = static_cast<std::uint32_t>(now_ms) - static_cast<std::uint32_t>(start_ms);
  const std::uint32_t seconds = elapsed / 1000;
  return seconds > max_stage_seconds ? max_stage_seconds : static_cast<int>(seconds);
}

int heart_flash_tile(int hurt_timer) {
  if (hurt_timer > 16) return 20;
  if (hurt_timer >= 13) return 21;
  if (hurt_timer >= 8) return 22;
  if (hurt_timer >= 5) return 23;
  if (hurt_timer >= 2) return 24;
  if (hurt_timer == 1) return 25;
  return -1;
}

void draw_hearts(GameState& g, Platform& pf, int variant) {
  const int life = g.player.life;
  // Rows of 39 hearts.
  for (int i = 0; i < life; ++i) {
    if (i < 39)
      draw_tile(pf, g, Sheet::suuji, 10 + variant, 16 * i + 5, 5);
    else if (i < 78)
      draw_tile(pf, g, Sheet::suuji, 10 + variant, 16 * i - 619, 21);
    else
      draw_tile(pf, g, Sheet::suuji, 10 + variant, 16 * i - 1243, 37);
  }
}

void update_stage_clock(GameState& g, Platform& pf) {
  if (g.player.player_state == player_goal || g.shell.boss_defeated == 1) return;
  g.effects.stage_seconds = elapsed_seconds(g.effects.stage_start_ms, pf.now_ms());
}

void draw_clock(GameState& g, Platform& pf) {
  EffectsState& e = g.effects;
  int s = e.stage_seconds;
  // The field is only ever written clamped, but the records read the digits:
  // keep them digits whatever the field holds.
  if (s < 0) s = 0;
  if (s > max_stage_seconds) s = max_stage_seconds;
  e.time_digit_1 = s % 10;
  e.time_digit_10 = s / 10 % 10;
  e.time_digit_100 = s / 100;
  if (s < 100) {
    draw_tile(pf, g, Sheet::suuji, e.time_digit_1, 620, 460);
    draw_tile(pf, g, Sheet::suuji, e.time_digit_10, 605, 460);
  } else {
    draw_tile(pf, g, Sheet::suuji, e.time_digit_1, 621, 460);
    draw_tile(pf, g, Sheet::suuji, e.time_digit_10, 608, 460);
    draw_tile(pf, g, Sheet::suuji, e.time_digit_100, 595, 460);
  }
}

// An icon shows once the goal timer has passed the value of its tally tick.
void draw_goal_tally(GameState& g, Platform& pf) {
  const int t = g.shell.goal_timer;
  const PlayerState& p = g.player;
  if (t > 80)
    for (int k = 0; k < 5; ++k) {
      draw_tile(pf, g, Sheet::map8, 39, 100 + 22 * k, 120);
      draw_tile(pf, g, Sheet::map8, 29, 100 + 22 * k, 160);
    }
  for (int k = 0; k < 5; ++k)
    if (t > 100 + 10 * k && p.life > k) draw_tile(pf, g, Sheet::map8, 38, 100 + 22 * k, 120);
  for (int k = 0; k < 5; ++k)
    if (t > 150 + 10 * k && p.tokens > k) draw_tile(pf, g, Sheet::map8, 28, 100 + 22 * k, 160);
  for (int k = 0; k < 40; ++k)
    if (t > 200 + 10 * k && p.kills > k) draw_tile(pf, g, Sheet::map8, 36, 100 + 22 * (k % 10), 210 + 40 * (k / 10));
}

}  // namespace

void stage1_captions(GameState& g, Platform& pf) {
  if (g.shell.stage_number != 1) return;
  const int cx = g.render.camera_x;
  int first = -1, count = 4;
  if (cx >= -199) {
    first = 100;
  } else if (-899 <= cx && cx < -300) {
    first = 110;
  } else if (-1799 <= cx && cx < -1300) {
    first = 93;
    count = 6;
  } else if (cx < -4050 && g.player.player_state != player_goal) {
    first = 114;
  }
  if (first < 0) return;
  for (int k = 0; k < count; ++k) draw_tile(pf, g, Sheet::map8, first + k, 10 + 64 * k, 80);
}

void boss_bar(GameState& g, Platform& pf) {
  const int mode = stage_scroll_mode(g);
  if (mode != 3 && mode != 5) return;
  const int hp = g.boss.boss_hp;
  draw_tile(pf, g, Sheet::hoka, hp > 0 ? 165 : 162, 50, 460);
  for (int i = 1; i <= 33; ++i) draw_tile(pf, g, Sheet::hoka, 163, 16 * i + 50, 460);
  draw_tile(pf, g, Sheet::hoka, hp < boss_full_hp ? 164 : 166, 594, 460);
  // One pixel of bar per hit point.
  for (int i = 0; i < hp; ++i) draw_tile(pf, g, Sheet::hoka, 161, 64 + i, 460);
}

void hud_pass(GameState& g, Platform& pf) {
  PlayerState& p = g.player;
  const ShellState& s = g.shell;

  // The icons pulse during one of every three blink periods.
  const int variant = s.blink_phase != 0 ? 0 : s.anim_wave;

  // The flash sits where the first missing heart would be.
  if (p.life > 0) {
    const int tile = heart_flash_tile(p.hurt_timer);
    if (tile >= 0) draw_tile(pf, g, Sheet::suuji, tile, 16 * p.life + 5, 5);
  }

  for (int k = 0; k < 5; ++k)
    if (p.tokens > k) draw_tile(pf, g, Sheet::suuji, 30 + variant, 5 + 16 * k, 460);

  draw_hearts(g, pf, variant);
  update_stage_clock(g, pf);

  if (p.life < 1) p.life = 0;

  if (p.hurt_timer > 0) {
    pf.set_blend(blend_add, 200);
    draw_tile(pf, g, Sheet::map6, 80 + p.life, p.player_x + g.render.camera_x - 15,
              p.player_y + g.render.camera_y - 100);
    pf.set_blend(blend_opaque, 0);
  }

  draw_clock(g, pf);
  if (p.player_state == player_goal) draw_goal_tally(g, pf);
  if (s.fade_alpha > 0) draw_fade_cover(pf, g, s.fade_alpha);
}

}  // namespace tamaruke
