/*
 * Paints the parallax backdrop back to front, so later loops cover earlier ones. background_pass
 * sets the anchor, the screen x around which columns are kept, then builds a Background for one
 * frame and draws it. The theme picks generic layers, props, sparkles or a mix; a few props go by
 * stage instead. Column positions persist in the render state: a loop draws them at position plus
 * camera divided by its depth divisor, and wrap moves those that strayed. A table shared by
 * several loops is wrapped in just one of them.
 */
#include "core/draw.h"
#include "render/render.h"
#include "stage/stage.h"

namespace tamaruke {

namespace {

// Base of the generic layers in "map5.bmp", or -1 for themes with their own layers only.
int generic_base(int theme) {
  // Layer numbers go up to 43, so the bases stay at least 50 apart. Theme 7, for example, finds
  // layer 24 at tile 324.
  switch (theme) {
    case 1: return 0;
    case 3: return 250;
    case 4: return 100;
    case 6: return 200;
    case 7: return 300;
    case 8: return 350;
    default: return -1;
  }
}

// Theme, stage, camera and the wrap permission are copied at construction, so an object is good
// for one frame only; the column tables are changed in place.
class Background {
 public:
  Background(GameState& g, Platform& pf)
      : g_(g), pf_(pf), r_(g.render), theme_(stage_theme(g)), stage_(g.shell.stage_number),
        base_(generic_base(theme_)), cx_(g.render.camera_x), cy_(g.render.camera_y),
        wrap_allowed_(g.player.player_x < 4400) {}

  void draw();

 private:
  bool generic() const { return base_ >= 0; }
  void layer(int k, int x, int y) { draw_tile(pf_, g_, Sheet::map5, base_ + k, x, y); }
  void prop(int t, int x, int y) { draw_tile(pf_, g_, Sheet::map7, t, x, y); }

  // Columns more than 600 px from the anchor jump 1000 px, so a few columns
  // tile an endless layer. Most layers stop wrapping near the world's end.
  void wrap(int* table, int i, int divisor, bool gated) {
    if (gated && !wrap_allowed_) return;
    // With divisor 2, camera -3000 and anchor 300, a column at 900 gives 900 - 1500 - 300 = -900,
    // so it moves to 1900, now 100 right of the anchor. One call shifts by 1000 at most; a column
    // 1700 away needs a second frame.
    if (table[i] + cx_ / divisor - r_.bg_anchor_x < -600) table[i] += 1000;
    if (table[i] + cx_ / divisor - r_.bg_anchor_x > 600) table[i] -= 1000;
  }

  void clouds();
  void falling_sparkles(int layer, int base_tile, int divisor, int chance);
  void drifting_field();
  void arena_props();

  GameState& g_;
  Platform& pf_;
  RenderState& r_;
  // theme_ must stay declared ahead of base_: members are initialised in this order and base_ is
  // computed from theme_.
  const int theme_, stage_, base_;
  const int cx_, cy_;
  const bool wrap_allowed_;
};

void Background::clouds() {
  if (theme_ == 8 || theme_ == 13 || theme_ == 17 || theme_ == 19) return;
  for (int i = 0; i < 12; ++i) {
    int r = random(g_, 50);
    // One draw gives at most one step of a pixel: left, up or down. Nothing steps right; clouds
    // that drift off to the left come back through wrap.
    if (r == 4) r_.cloud_x[i] -= 1;
    if (r == 5) r_.cloud_y[i] -= 1;
    if (r == 6) r_.cloud_y[i] += 1;
    r = random(g_, 10);
    // Frames 0 to 3 give tiles 14 to 17 with no theme base added, so the themes that show clouds
    // share them.
    if (r == 7 && ++r_.cloud_frame[i] > 3) r_.cloud_frame[i] = 0;
    // Theme 14 moves its clouds but never shows them.
    if (theme_ != 14) draw_tile(pf_, g_, Sheet::map5, 14 + r_.cloud_frame[i], r_.cloud_x[i] + cx_ / 64, r_.cloud_y[i] + cy_ / 64);
    if (r_.cloud_y[i] > 1000) r_.cloud_y[i] = -100;
    wrap(r_.cloud_x, i, 64, true);
  }
}

// A dot falls and changes frame on the same random hit, so its animation keeps pace with its fall.
// A smaller chance hits more often: theme 14 passes 12, 6 and 3 for divisors 8, 4 and 1, so nearer
// dots fall faster.
void Background::falling_sparkles(int layer, int base_tile, int divisor, int chance) {
  ShellState& s = g_.shell;
  for (int i = 0; i < sparkle_dots; ++i) {
    draw_tile(pf_, g_, Sheet::hoka, base_tile + s.sparkle_frame[layer][i], s.sparkle_x[layer][i] + cx_ / divisor,
              s.sparkle_y[layer][i] + cy_ / divisor);
    if (random(g_, chance) == 0) {
      s.sparkle_y[layer][i] += 1;
      s.sparkle_frame[layer][i] += 1;
    }
    if (s.sparkle_y[layer][i] > 1000) s.sparkle_y[layer][i] = -40;
    if (s.sparkle_frame[layer][i] > 7) s.sparkle_frame[layer][i] = 0;
  }
}

// Uses the same dot arrays as falling_sparkles but adds no camera offset, so the field stays put
// on the screen while the level scrolls.
void Background::drifting_field() {
  ShellState& s = g_.shell;
  const int tile = 246 + s.drift_frame;
  // Lowest alpha first. Results 0 to 3 move a dot by one pixel, so a smaller chance leaves fewer
  // results to the default branch and makes a livelier pass.
  constexpr struct {
    int layer, alpha, chance;
  } passes[] = {{1, 20, 16}, {0, 40, 8}, {2, 60, 4}};
  for (const auto& p : passes) {
    pf_.set_blend(blend_alpha, p.alpha);
    for (int i = 0; i < sparkle_dots; ++i) {
      draw_tile(pf_, g_, Sheet::obu, tile, s.sparkle_x[p.layer][i], s.sparkle_y[p.layer][i]);
      switch (random(g_, p.chance)) {
        case 0: s.sparkle_y[p.layer][i] += 1; break;
        case 1: s.sparkle_y[p.layer][i] -= 1; break;
        case 2: s.sparkle_x[p.layer][i] += 1; break;
        case 3: s.sparkle_x[p.layer][i] -= 1; break;
        default: break;
      }
    }
  }
  // The blend mode stays set on the platform, so without this the layers drawn next would be
  // blended too.
  pf_.set_blend(blend_opaque, 0);
}

// These props belong to no column table and so never wrap; y has no camera part, so they ignore
// vertical scrolling. With camera_x at -1000 the first one stands at -200 + 600 = 400.
void Background::arena_props() {
  prop(47, cx_ / 5 + 600, 190);
  for (auto [x, y] : {std::pair{580, 200}, {660, 260}, {740, 190}, {820, 325}}) prop(46, cx_ / 4 + x, y);
  prop(42, cx_ / 2 + 800, 260);
  prop(43, cx_ / 2 + 1200, 250);
  prop(42, cx_ / 2 + 1400, 220);
  prop(42, cx_ / 2 + 1600, 290);
  prop(43, cx_ / 2 + 1800, 205);
  constexpr struct {
    int tile, x, y;
  } near[] = {{31, 210, 320},  {31, 4210, 320}, {41, 300, 350},  {41, 4300, 350}, {31, 600, 300},  {31, 4600, 300},
              {31, 1200, 290}, {41, 1400, 280}, {31, 1500, 320}, {41, 1800, 280}, {31, 2300, 285}, {31, 2670, 255},
              {41, 3280, 355}, {41, 460, 280},  {31, 560, 320},  {41, 660, 280},  {31, 760, 285}};
  for (const auto& p : near) prop(p.tile, cx_ + p.x, p.y);
}

void Background::draw() {
  const int cx = cx_, cy = cy_;
  clouds();

  for (int i = 0; i <= 12; ++i) {
    if (theme_ == 10) {
      prop(17, r_.col_k[2] + cx / 256, cy / 256 + 200);
      prop(18, r_.col_k[3] + cx / 256, cy / 256 + 200);
      prop(17, r_.col_k[6] + cx / 256, cy / 256 + 240);
      prop(18, r_.col_k[7] + cx / 256, cy / 256 + 240);
    }
    wrap(r_.col_k, i, 256, false);
  }

  for (int i = 0; i <= 13; ++i) {
    const int x = r_.col_j[i] + cx / 128;
    if (theme_ == 10 && i != 3) prop(13, x, cy / 128 + 250);
    if (theme_ == 13 && i != 3) prop(25, x, cy / 128 + 80);
    // One step in the tile number goes 100 px right and ten steps go 100 px down: 24 to 26 stand
    // side by side with 34 to 36 below them.
    if (generic()) {
      for (int k = 0; k < 3; ++k) layer(24 + k, x + 60 + 100 * k, cy / 128 + 270);
      for (int k = 0; k < 3; ++k) layer(34 + k, x + 60 + 100 * k, cy / 128 + 370);
    }
    wrap(r_.col_j, i, 128, false);
  }

  for (int i = 0; i <= 13; ++i) {
    const int x = r_.col_h[i] + cx / 64;
    if (theme_ == 10) prop(14, x, cy / 64 + 240);
    if (theme_ == 13) prop(28, x, cy / 64 + 45);
    if (generic()) {
      layer(3, x, cy / 64 + 300);
      layer(4, x + 100, cy / 64 + 300);
    }
    wrap(r_.col_h, i, 64, true);
  }

  // Draws the col_h columns at cx / 16 although they are wrapped for cx / 64 above. A second wrap
  // here, with another divisor, would move the same table again and disturb the loops that use cx
  // / 64.
  for (int i = 0; i <= 13; ++i) {
    const int x = r_.col_h[i] + cx / 16;
    if (theme_ == 7)
      for (int y : {0, 300, 600}) prop(10, x, cy / 64 + y);
    if (theme_ == 11) prop(24, x, cy / 64 + 200);
    if (theme_ == 13) {
      prop(25, x + 50, cy / 64);
      prop(25, x + 250, cy / 64);
    }
  }

  for (int i = 0; i <= 12; ++i)
    if (generic()) {
      layer(20, r_.col_h[i] + cx / 64 - 80, cy / 64 + 310);
      layer(21, r_.col_h[i] + cx / 64 + 20, cy / 64 + 310);
    }

  for (int i = 0; i <= 12; ++i) {
    const int x = r_.col_g[i] + cx / 32;
    if (theme_ == 7)
      for (int y : {0, 300, 600}) prop(9, x, cy / 32 + y);
    if (theme_ == 11 && i % 3 == 1) prop(23, x, cy / 32 + 200);
  }

  // Theme 7 has both props and generic layers. The separate loop puts its props down before the
  // first layer tile; merged, the prop of a later column could cover the layer of an earlier one.
  for (int i = 0; i <= 12; ++i) {
    if (generic()) layer(5, r_.col_g[i] + cx / 32, cy / 32 + 340);
    wrap(r_.col_g, i, 32, true);
  }

  for (int i = 0; i <= 12; ++i) {
    if (theme_ == 7)
      for (int y : {0, 300, 600}) prop(8, r_.col_f[i] + cx / 16, cy / 16 + y);
    if (theme_ == 3) {
      prop(11, r_.col_f[4] + cx / 16, cy / 16 + 200);
      prop(12, r_.col_f[6] + cx / 16, cy / 16 + 200);
    }
    if (theme_ == 11) {
      prop(21, r_.col_f[2] + cx / 16, cy / 16 + 210);
      prop(22, r_.col_f[5] + cx / 16, cy / 16 + 210);
      prop(22, r_.col_f[8] + cx / 16, cy / 16 + 210);
    }
  }

  for (int i = 0; i <= 12; ++i) {
    if (generic()) layer(2, r_.col_f[i] + cx / 16 + 50, cy / 16 + 380);
    wrap(r_.col_f, i, 16, true);
  }

  for (int i = 0; i <= 12; ++i) {
    if (generic()) {
      layer(1, r_.col_c[i] + cx / 8, cy / 8 + 400);
      if (i % 7 == 0) layer(41, r_.col_c[i] + cx / 8 + 40, cy / 8 + 360);
    }
    wrap(r_.col_c, i, 8, true);
  }

  for (int i = 0; i <= 13; ++i) {
    const int x = r_.col_c[i] + cx / 8;
    if (theme_ == 11 && i % 2 == 0) prop(19, x - 50, cy / 8 + 300);
    if (theme_ == 13 && i % 2 == 0) prop(27, x - 50, cy / 8 + 200);
    // These three follow the stage, not the theme.
    if (stage_ == 1 && i % 4 == 0) prop(0, x, cy / 8 + 170);
    if (stage_ == 4 && i % 6 == 0) prop(3, x, cy / 8 + 200);
    if (stage_ == 15 && i % 6 == 0) prop(2, x, cy / 8 + 200);
  }

  if (theme_ == 14) falling_sparkles(2, 288, 8, 12);

  for (int i = 0; i <= 12; ++i) {
    if (theme_ == 3) prop(15, r_.col_c[1] + cx / 8 - 50, cy / 8 + 200);
    if (theme_ == 11) {
      prop(20, r_.col_c[1] + cx / 8 - 40, cy / 8 + 255);
      prop(16, r_.col_c[9] + cx / 8 - 40, cy / 8 + 245);
    }
    if (theme_ == 7 && i % 4 == 0)
      for (int k = 0; k < 3; ++k) layer(18 + 10 * k, r_.col_c[i] + cx / 8 - 40, cy / 8 + 300 + 100 * k);
  }

  for (int i = 0; i <= 13; ++i) {
    const int x = r_.col_a[i] + cx / 4;
    if (generic()) {
      layer(0, x, cy / 4 + 440);
      if (i == 0) {
        layer(30, x, cy / 4 + 360);
        layer(40, x, cy / 4 + 460);
      }
      if (i % 4 == 0) layer(41, x + 40, cy / 4 + 420);
      if (i % 6 == 0)
        for (int k = 0; k < 3; ++k) layer(18 + 10 * k, x - 40, cy / 4 + 350 + 100 * k);
    }
    wrap(r_.col_a, i, 4, true);
  }

  if (theme_ == 14) falling_sparkles(1, 280, 4, 6);
  if (theme_ == 19) drifting_field();

  for (int i = 0; i <= 13; ++i) {
    const int x = r_.col_a[i] + cx / 4 - 40;
    if (theme_ == 7)
      for (int y : {0, 300, 600}) prop(7, x, cy / 4 + y);
    if (theme_ == 14 && i % 3 == 0)
      for (int y : {0, 300, 600}) prop(32, x, cy / 4 + y);
    if (theme_ == 13 && i % 2 == 0) prop(27, x, cy / 4 + 300);
  }

  for (int i = 0; i <= 12; ++i) {
    const int x = cx / 3 + r_.col_b[i];
    if (generic()) {
      layer(6, x, cy / 3 + 500);
      if (i == 4) layer(31, x, cy / 3 + 500);
      if (i == 1) {
        layer(9, x + 50, cy / 3 + 240);
        for (int y : {340, 440, 540}) layer(19, x + 50, cy / 3 + y);
      }
      if (i == 5) {
        layer(9, x, cy / 3 + 330);
        for (int y : {430, 530}) layer(19, x, cy / 3 + y);
      }
      if (i % 3 == 0) {
        layer(27, x, cy / 3 + 400);
        layer(37, x, cy / 3 + 500);
      }
    }
    wrap(r_.col_b, i, 3, true);
  }

  for (int i = 0; i <= 12; ++i) {
    const int x = r_.col_d[i] + cx / 2 - 50;
    if (stage_ == 1 && i % 8 == 0) prop(4, x, cy / 2 + 380);
    if (theme_ == 14 && i % 4 == 1)
      for (int y : {450, 150, -150}) prop(29, x, cy / 2 + y);
    if (theme_ == 7 && i % 2 == 0)
      for (int y : {450, 150, -150}) prop(6, x, cy / 2 + y);
  }

  if (theme_ == 17) arena_props();

  for (int i = 0; i <= 12; ++i) {
    const int x = r_.col_d[i] + cx / 2;
    if (generic()) {
      layer(7, x, cy / 2 + 600);
      if (i < 3) {
        layer(33, x, cy / 2 + 540);
        layer(43, x, cy / 2 + 640);
      }
      if (i % 6 == 0) {
        layer(29, x + 40, cy / 2 + 500);
        layer(39, x + 40, cy / 2 + 600);
      }
      if (i == 5) layer(32, x, cy / 2 + 610);
    }
    wrap(r_.col_d, i, 2, true);
  }

  if (theme_ == 14) falling_sparkles(0, 300, 1, 3);

  for (int i = 0; i <= 12; ++i) {
    const int x = r_.col_e[i] + cx - 50;
    if (theme_ == 14 && i % 5 == 1)
      for (int y : {-200, 100, 400, 700}) prop(30, x, cy + y);
    if (theme_ == 7 && i % 4 == 1)
      for (int y : {600, 300, 0}) prop(5, x, cy + y);
  }

  for (int i = 0; i <= 12; ++i) {
    // Wraps before drawing, unlike the loops above, so a column that jumps is shown at its new
    // place in the same frame.
    wrap(r_.col_e, i, 1, true);
    if (generic()) {
      if (i % 3 == 0) layer(42, r_.col_e[i] + cx, cy + 820);
      layer(8, r_.col_e[i] + cx, cy + 870);
    }
  }
}

}  // namespace

void background_pass(GameState& g, Platform& pf) {
  const int mode = stage_scroll_mode(g);
  // Mode 1 gets its backdrop from block_backdrop_pass.
  if (mode == 1 || g.player.player_state == player_goal) return;
  // The anchor is a screen position: player 2000 with camera -1700 gives 300, which keeps columns
  // between -300 and 900. Mode 5 leaves it as it was. It must be set before draw, where wrap reads
  // it.
  if (mode == 4)
    g.render.bg_anchor_x = g.render.autoscroll_x + g.render.camera_x + 279;
  else if (mode != 5)
    g.render.bg_anchor_x = g.player.player_x + g.render.camera_x;
  Background(g, pf).draw();
}

}  // namespace tamaruke
