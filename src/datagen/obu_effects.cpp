// Effects on the character sheet:
//   123        spiked ball at the end of a chain, centred on pixel (16, 16)
//   246..256   drifting motes, one soft speck that pulses and circles over
//              eleven frames (drawn faintly, 1500 at a time)
//   264..269   a kettle bomb bursting: flash, fireball, smoke
//   300..306   smoke puff, seven stages from a fresh ball to last wisps,
//              centred near (19, 24), close to where the matching spark's
//              middle falls, and kept clear of the tile edges
// Hazards and the burst use the hot family; smoke stays neutral.
#include <cmath>

#include "datagen/obu_parts.h"
#include "datagen/palette.h"

namespace datagen::obu {

namespace {

constexpr double kTau = 6.283185307179586;

int ri(double v) { return static_cast<int>(std::lround(v)); }

const Ramp kSmoke{{pal::grey[1], pal::grey[2], pal::bone[2], pal::bone[3]}};
const Ramp kHot{{pal::hot[0], pal::hot[1], pal::hot[2], pal::hot[3]}};
const Ramp kFlash{{pal::hot[1], pal::hot[2], pal::hot[3], pal::white}};
const Ramp kEmber{{pal::hot[0], pal::hot[0], pal::hot[1], pal::hot[2]}};

// ---- 123: spiked ball ------------------------------------------------------------
void spiked_ball(SheetImage& sheet) {
  Figure f;
  const Mat body = f.add(kHot), spike = f.add(kFlash);
  Canvas& c = f.canvas();
  const int cx = 16, cy = 16;
  for (int i = 0; i < 8; ++i) {
    const double a = i * kTau / 8;
    const double ca = std::cos(a), sa = std::sin(a);
    // A cone from the rim out to a point 15 px from the centre.
    const int tx = cx + ri(ca * 15), ty = cy + ri(sa * 15);
    const int lx = cx + ri(ca * 9 - sa * 3), ly = cy + ri(sa * 9 + ca * 3);
    const int rx = cx + ri(ca * 9 + sa * 3), ry = cy + ri(sa * 9 - ca * 3);
    c.fill_polygon({{lx, ly}, {tx, ty}, {rx, ry}}, Figure::pen(spike, 1));
  }
  c.fill_circle(cx, cy, 10, Figure::pen(body, 1));
  // A light from the upper left: soft highlight and a specular spot.
  c.fill_circle(cx - 2, cy - 2, 6, Figure::pen(body, 2));
  c.fill_circle(cx - 4, cy - 4, 2, Figure::fixed(body, 3));
  c.px(cx - 5, cy - 5, Figure::fixed(spike, 3));
  // Shade round the lower right.
  for (int y = cy - 10; y <= cy + 10; ++y)
    for (int x = cx - 10; x <= cx + 10; ++x) {
      const int dx = x - cx, dy = y - cy;
      if (dx * dx + dy * dy <= 100 && dx * dx + dy * dy >= 49 && dx + dy > 4 && f.mat_at(x, y) == body)
        c.px(x, y, Figure::fixed(body, 0));
    }
  put(sheet, 123, f);
}

// ---- 246..256: drifting motes -----------------------------------------------------
void motes(SheetImage& sheet) {
  for (int k = 0; k < 11; ++k) {
    Figure f;
    const Mat glow = f.add(pal::foxfire);
    Canvas& c = f.canvas();
    const double a = k * kTau / 11;
    // Circles gently and swells: brightest at frame 0, dimmest half a loop on.
    const int x = 6 + ri(std::cos(a) * 1.5), y = 6 + ri(std::sin(a) * 1.5);
    const double glow_level = 0.5 + 0.5 * std::cos(a);
    const int lvl = glow_level > 0.66 ? 3 : glow_level > 0.33 ? 2 : 1;
    // A 2x2 core in a soft diamond halo that swells with the glow.
    c.fill_rect(x, y, 2, 2, Figure::fixed(glow, lvl));
    for (int i = 0; i < 2; ++i) {
      c.px(x + i, y - 1, Figure::fixed(glow, lvl - 1));
      c.px(x + i, y + 2, Figure::fixed(glow, lvl - 1));
      c.px(x - 1, y + i, Figure::fixed(glow, lvl - 1));
      c.px(x + 2, y + i, Figure::fixed(glow, lvl - 1));
    }
    if (lvl == 3) {
      c.px(x - 2, y, Figure::fixed(glow, 1)); c.px(x + 3, y + 1, Figure::fixed(glow, 1));
      c.px(x + 1, y - 2, Figure::fixed(glow, 1)); c.px(x, y + 3, Figure::fixed(glow, 1));
    }
    Figure::RenderOptions o;
    o.outline = false;
    put(sheet, 246 + k, f, o);
  }
}

// A cloud of overlapping balls around (cx, cy); `spread` pushes them apart
// and `size` scales them, so later stages break up into separate wisps.
struct Ball {
  double dx, dy, r;
};
constexpr Ball kPuffBalls[] = {{0, 0, 1.0}, {-0.9, 0.5, 0.7}, {0.9, 0.4, 0.75}, {-0.3, -0.9, 0.65}, {0.5, -0.7, 0.6}};

void cloud(Figure& f, Mat m, double cx, double cy, double size, double spread, int level) {
  Canvas& c = f.canvas();
  for (const Ball& b : kPuffBalls) {
    const int r = ri(b.r * size);
    if (r <= 0) continue;
    c.fill_circle(ri(cx + b.dx * size * spread), ri(cy + b.dy * size * spread), r, Figure::pen(m, level));
  }
}

// ---- 264..269: burst of the kettle bomb ------------------------------------------
void explosion(SheetImage& sheet) {
  struct Stage {
    double fire;    // fireball size (0 = none)
    double smoke;   // smoke size
    double spread;  // how far the smoke balls have drifted apart
    int rays;       // length of the flash rays
  };
  static constexpr Stage stages[6] = {
      {8, 0, 0, 15}, {9, 7, 0.9, 8}, {7, 8.5, 1.0, 0}, {4, 8.5, 1.1, 0}, {0, 7.5, 1.3, 0}, {0, 6, 1.6, 0},
  };
  for (int s = 0; s < 6; ++s) {
    const Stage& st = stages[s];
    Figure f;
    const Mat smoke = f.add(kSmoke), fire = f.add(kHot), flash = f.add(kFlash), ember = f.add(kEmber);
    Canvas& c = f.canvas();
    const int cx = 16, cy = 26;
    if (st.smoke > 0) cloud(f, smoke, cx, cy - s * 2, st.smoke, st.spread, s < 4 ? 1 : 2);
    if (st.rays > 0) {
      for (int i = 0; i < 8; ++i) {
        const double a = i * kTau / 8 + kTau / 16;
        const double len = st.rays * (i % 2 == 0 ? 1.0 : 0.7);
        stroke(c, cx, cy, cx + ri(std::cos(a) * len), cy + ri(std::sin(a) * len), 1, Figure::pen(flash, 1));
      }
    }
    if (st.fire > 0) {
      cloud(f, fire, cx, cy - s, st.fire, 0.8, 2);
      c.fill_circle(cx - 1, cy - 1 - s, ri(st.fire * 0.6), Figure::fixed(flash, 2));
      c.fill_circle(cx - 1, cy - 1 - s, ri(st.fire * 0.3), Figure::fixed(flash, 3));
    }
    // Embers thrown out and falling.
    if (s >= 1 && s <= 4) {
      for (int i = 0; i < 6; ++i) {
        const double a = i * kTau / 6 + 0.4;
        const double d = 8 + s * 3;
        c.px(cx + ri(std::cos(a) * d), cy + ri(std::sin(a) * d) + s * 2, Figure::fixed(ember, 3 - s / 2));
      }
    }
    put(sheet, 264 + s, f);
  }
}

// ---- 300..306: smoke puff -------------------------------------------------------------
void puffs(SheetImage& sheet) {
  // Size and spread for each stage; the puff swells, then comes apart.
  static constexpr double size[7] = {4.5, 6, 7, 7.5, 7, 5.5, 4};
  static constexpr double spread[7] = {0.7, 0.8, 0.85, 0.95, 1.15, 1.45, 1.9};
  for (int s = 0; s < 7; ++s) {
    Figure f;
    const Mat smoke = f.add(kSmoke);
    cloud(f, smoke, 18, 24, size[s], spread[s], s < 3 ? 2 : 1);
    Figure::RenderOptions o;
    o.inner_edges = false;
    // The thinning wisps lose their dark edge so they read as fading.
    if (s >= 5) o.outline_colour = pal::grey[0];
    put(sheet, 300 + s, f, o);
  }
}

}  // namespace

void paint_effects(SheetImage& sheet) {
  spiked_ball(sheet);
  motes(sheet);
  explosion(sheet);
  puffs(sheet);
}

}  // namespace datagen::obu
