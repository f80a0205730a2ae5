/*
 * Gives a stage its background colour, tint and tune, looks up its scroll mode, and scatters the
 * sparkle dots. The zero-based shell.stage_index leads through stage_theme to a theme number, and
 * values_of finds the row for it. A theme without a row changes no colour or tint. The sparkles
 * use no theme, only random numbers drawn through the game state.
 */
#include "core/draw.h"
#include "stage/stage.h"

namespace tamaruke {

namespace {

struct ThemeValues {
  int theme;
  int r, g, b;
  int tint_alpha;
  Sound tune;
};

// Theme 21 (the block-layout stages) has no entry: it keeps whatever colour
// and tint the screen had when the stage was entered.
constexpr ThemeValues theme_values[] = {
    {1, 85, 165, 220, 30, Sound::takenoko14}, {3, 175, 180, 110, 30, Sound::takenoko14},
    {4, 10, 40, 30, 30, Sound::takenoko14},   {6, 80, 150, 190, 30, Sound::takenoko12},
    {7, 5, 10, 20, 40, Sound::takenoko14},    {8, 5, 5, 7, 20, Sound::takenoko12},
    {10, 85, 165, 220, 20, Sound::takenoko22}, {11, 115, 205, 190, 20, Sound::takenoko14},
    {13, 5, 15, 20, 20, Sound::takenoko12},   {14, 5, 5, 10, 20, Sound::takenoko12},
    {17, 12, 22, 28, 20, Sound::takenoko17},  {19, 7, 12, 24, 20, Sound::takenoko17},
};

const ThemeValues* values_of(int theme) {
  for (const ThemeValues& v : theme_values)
    if (v.theme == theme) return &v;
  return nullptr;
}

}  // namespace

// Stage numbers count from 1. A number outside the table gives 0, which matches no row of
// theme_values.
int theme_of_stage_number(int stage_number) {
  const int index = stage_number - 1;
  return (index >= 0 && index < stage_count) ? stage_theme_table[index] : 0;
}

int stage_theme(const GameState& g) { return theme_of_stage_number(g.shell.stage_index + 1); }

int stage_scroll_mode(const GameState& g) {
  const int index = g.shell.stage_index;
  return (index >= 0 && index < stage_count) ? g.stage.stage_scroll_mode_table[index] : 0;
}

void theme_frame_setup(GameState& g) {
  if (const ThemeValues* v = values_of(stage_theme(g))) {
    g.shell.clear_colour = Platform::colour(v->r, v->g, v->b);
    g.stage.tint_alpha = v->tint_alpha;
  }
}

void stage_tune(GameState& g, Platform& pf) {
  if (g.shell.stage_ticks != 0) return;
  // The old tune stops before the lookup, so a stage without a row starts in silence.
  stop_tunes(pf, g);
  // Scroll mode 1 has its own tune, whatever the theme.
  if (stage_scroll_mode(g) == 1) {
    play(pf, g, Sound::takenoko18, play_loop);
  } else if (const ThemeValues* v = values_of(stage_theme(g))) {
    play(pf, g, v->tune, play_loop);
  }
}

void fill_sparkle_layers(GameState& g) {
  ShellState& s = g.shell;
  for (int i = 0; i < sparkle_dots; ++i)
    for (int k = 0; k < sparkle_layers; ++k) {
      s.sparkle_x[k][i] = random(g, 4400);
      s.sparkle_y[k][i] = random(g, 1000);
      s.sparkle_frame[k][i] = random(g, 8);
    }
}

}  // namespace tamaruke
