/*
 * Starts the game, runs it pass by pass and shuts it down. run_game calls startup, then
 * run_passes, which pumps messages and calls main_pass until a hook, the pass limit, Escape or the
 * message pump ends the loop. main_pass reads input once into the shared ShellState and dispatches
 * on its scene field; the scene functions move the game on by changing that field. play_frame
 * mixes updating and drawing in one fixed sequence, so the order of its calls decides both what
 * covers what and which state a later step sees.
 */
#include "boss/boss.h"
#include "core/draw.h"
#include "effects/effects.h"
#include "enemies/enemies.h"
#include "flow/flow.h"
#include "gimmicks/gimmicks.h"
#include "player/player.h"
#include "projectiles/projectiles.h"
#include "records/records.h"
#include "render/render.h"
#include "stage/stage.h"

namespace tamaruke {

// Returns -1 as soon as platform_init fails, before any sheet, sound or record is loaded, and
// run_game then skips its shutdown calls.
int startup(GameState& g, Platform& pf) {
  pf.set_window_icon(100);
  pf.allow_window_resize();
  pf.set_window_title("Tamaruke1.1");
  pf.set_graphics_mode(640, 480, 16, 60);
  pf.set_windowed(1);
  if (pf.platform_init() == -1) return -1;

  pf.draw_to_back_buffer();
  ShellState& s = g.shell;
  s.text_colour = Platform::colour(255, 255, 255);
  s.clear_colour = Platform::colour(45, 195, 140);
  s.tint_colour = Platform::colour(35, 75, 200);

  pf.set_font("ＭＳ 明朝");
  pf.set_font_size(14);

  for (int i = 0; i < sheet_count; ++i) {
    const SheetInfo& info = sheet_table[i];
    s.sheet_first[i] = pf.load_tiles(info.file, info.count, info.per_row, info.rows, info.tile_w, info.tile_h);
  }
  for (int i = 0; i < sound_count; ++i) s.sound_handle[i] = pf.load_sound(sound_table[i].file);
  for (int i = 0; i < sound_count; ++i) pf.set_volume(sound_table[i].volume, s.sound_handle[i]);

  play(pf, g, Sound::takenoko16, play_loop);

  load_all_records(g.records);
  s.token_total = token_total_of(g.records);
  if (s.token_total > 69) s.max_stage = 16;

  fill_sparkle_layers(g);
  return 0;
}

void play_frame(GameState& g, Platform& pf, const PassHooks* hooks) {
  ShellState& s = g.shell;
  // Loading is lazy: setting stage_loaded to 0 anywhere makes the next play frame load the map and
  // reset the stage.
  if (s.stage_loaded == 0) {
    load_stage_map(g);
    reset_stage(g, pf);
    s.stage_loaded = 1;
    if (hooks && hooks->after_stage_reset) hooks->after_stage_reset(g, hooks->user);
  }

  // While the world turns, nothing of the world is updated or drawn.
  if (g.effects.turn_phase == 0) {
    theme_frame_setup(g);
    goal_test(g);
    if (g.player.player_state == player_goal) {
      s.clear_colour = Platform::colour(0, 0, 0);
      g.stage.tint_alpha = 40;
    }
    pf.draw_rect(0, 0, 640, 480, s.clear_colour, 1);

    camera_pass(g);
    if (hooks && hooks->after_camera) hooks->after_camera(g, hooks->user);
    player_input_step(g, pf);
    stage_tune(g, pf);
    background_pass(g, pf);

    block_backdrop_pass(g, pf);
    goal_marker_pass(g, pf);
    back_scenery_pass(g, pf);
    block_layer_pass(g, pf);
    map_upkeep_pass(g, pf);
    draw_player_shots(g, pf);
    player_physics_pass(g, pf);
    player_collision_pass(g);
    pickups_pass(g, pf);
    touched_terrain_pass(g, pf);
    player_sprite_pass(g, pf);
    move_player_shots(g, pf);
    enemy_bullet_pass(g, pf);
    walker_pass(g, pf);
    enemy_pass(g, pf);
    gate_overlay_pass(g, pf);
    terrain_layer_pass(g, pf);
    machine_pass(g, pf);
    front_scenery_pass(g, pf);
    boss_pass(g, pf);
    bar_pass(g, pf);
    enemy_overlay_pass(g, pf);
    effects_pass(g, pf);
    coin_popup_pass(g, pf);

    // The tint covers the world drawn so far; opaque blending comes back at once so the captions
    // below are not blended too.
    pf.set_blend(blend_alpha, g.stage.tint_alpha);
    pf.draw_rect(0, 0, 640, 480, s.tint_colour, 1);
    pf.set_blend(blend_opaque, 0);
    if (hooks && hooks->after_world_drawn) hooks->after_world_drawn(g, hooks->user);
    stage1_captions(g, pf);
    advance_anim_clocks(s);
  }

  boss_clear_sequence(g, pf);
  boss_bar(g, pf);
  if (g.effects.turn_phase == 0) hud_pass(g, pf);
  world_rotation_pass(g, pf);
  fall_and_death_test(g);
  if (g.player.hurt_timer == 20) play(pf, g, Sound::hit_p07);
}

bool main_pass(GameState& g, Platform& pf, const PassHooks* hooks) {
  ShellState& s = g.shell;
  pf.clear_screen();
  s.input_mask = pf.read_input();

  // The select screen can switch to scene_play, and the next test then runs the first play frame
  // in the same pass.
  if (s.scene == scene_select) select_screen_frame(g, pf);
  if (s.scene == scene_play) play_frame(g, pf, hooks);

  // Scene 3 first, so a pass that ends a play is back at the select screen
  // one pass later; scene 2 in the same pass that set it writes the records.
  if (s.scene == scene_back_to_select) back_to_select_scene(g, pf);
  if (s.scene == scene_result) result_scene(g);
  if (s.scene == scene_ending) ending_scene(g, pf);

  s.frame_counter += 1;
  pf.present();
  pf.show_mouse_cursor(1);
  return pf.key_held(key_escape) != 1;
}

// done counts only passes that ran: a skip pumps messages again and offers before the same number.
// With last = 3 the loop ends after the third pass; a negative last sets no limit. An after hook's
// answer replaces that of main_pass, so it can carry on past Escape.
int run_passes(GameState& g, Platform& pf, const PassLoop& loop) {
  int done = 0;
  while (loop.last < 0 || done < loop.last) {
    if (pf.pump_messages() != 0) break;
    const PassStep step = loop.before ? loop.before(done + 1) : PassStep::run;
    if (step == PassStep::stop) break;
    if (step == PassStep::skip) continue;
    const bool go_on = main_pass(g, pf, loop.hooks);
    ++done;
    if (!(loop.after ? loop.after(done, go_on) : go_on)) break;
  }
  return done;
}

int run_game(GameState& g, Platform& pf) {
  if (startup(g, pf) == -1) return -1;
  run_passes(g, pf, {});
  pf.release_sounds();
  pf.platform_shutdown();
  return 0;
}

}  // namespace tamaruke
