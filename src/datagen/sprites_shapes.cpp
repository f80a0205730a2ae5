#include "datagen/sprites_shapes.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace datagen::shapes {

namespace {

// Light from the upper left and a little in front.
constexpr double kLx = -0.48, kLy = -0.56, kLz = 0.675;

Rgb band(double lum, const Ramp& ramp) {
  if (lum > 0.82) return ramp[3];
  if (lum > 0.48) return ramp[2];
  if (lum > 0.10) return ramp[1];
  return ramp[0];
}

}  // namespace

void lit_ball(Canvas& c, double cx, double cy, double r, const Ramp& ramp) {
  lit_ellipse(c, cx, cy, r, r, ramp);
}

void lit_ellipse(Canvas& c, double cx, double cy, double rx, double ry, const Ramp& ramp) {
  // Half a pixel of slack keeps small discs round instead of diamond-shaped.
  const double gx = rx + 0.35, gy = ry + 0.35;
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x) {
      const double dx = (x - cx) / gx, dy = (y - cy) / gy;
      const double d2 = dx * dx + dy * dy;
      if (d2 > 1.0) continue;
      const double nz = std::sqrt(std::max(0.0, 1.0 - d2));
      c.px(x, y, band(kLx * dx + kLy * dy + kLz * nz, ramp));
    }
}

namespace {

// Signed test for a teardrop flame: round base of radius r at (cx, cy), a
// tip reach * r above it, the body swaying with t.
bool in_teardrop(double x, double y, double cx, double cy, double r, double reach, double t) {
  const double v = (y - cy) / (r + 0.35);
  double w;  // half-width in units of r at this height
  if (v >= 0) {
    if (v > 1.0) return false;
    w = std::sqrt(1.0 - v * v);
  } else {
    const double u = -v / (1.0 + reach);  // 0 at the widest, 1 at the tip
    if (u > 1.0) return false;
    w = (1.0 - u) * (1.0 + 0.7 * u);
    w = std::min(w, std::sqrt(std::max(0.0, 1.0 - v * v)) + u);  // keep the shoulders round
  }
  const double up = std::max(0.0, -v);
  const double sway = 0.32 * r * std::sin(t + 1.6 * up) * std::min(1.0, up);
  return std::abs(x - cx - sway) <= w * (r + 0.35);
}

}  // namespace

void flame(Canvas& c, double cx, double cy, double r, double tongue, double phase, const Ramp& ramp) {
  const double t = kTau * phase;
  // The tip stretches and shrinks twice per cycle.
  const double reach = tongue * (1.0 + 0.18 * std::sin(2.0 * t));
  // Nested teardrops, each smaller, lower and hotter than the last.
  struct Layer {
    double scale, drop;
  };
  constexpr Layer layers[4] = {{1.0, 0.0}, {0.80, 0.12}, {0.58, 0.28}, {0.34, 0.45}};
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x)
      for (int k = 3; k >= 0; --k) {
        const double lr = r * layers[k].scale;
        if (in_teardrop(x, y, cx, cy + layers[k].drop * r, lr, reach, t - 0.4 * k)) {
          c.px(x, y, ramp[k]);
          break;
        }
      }
}

void blaze(Canvas& c, double cx, double cy, double r, int licks, double phase, const Ramp& ramp) {
  const double t = kTau * phase;
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x) {
      const double dx = x - cx, dy = y - cy;
      const double ang = std::atan2(dy, dx);
      const double rim = r * (1.0 + 0.13 * std::sin(licks * ang + t)) + 0.35;
      const double d = std::sqrt(dx * dx + dy * dy) / rim;
      if (d > 1.0) continue;
      // Core pulled a little towards the light so the ball reads as round.
      const double kx = dx + 0.12 * r, ky = dy + 0.12 * r;
      const double core = std::sqrt(kx * kx + ky * ky) / rim;
      Rgb col = ramp[0];
      if (d < 0.82) col = ramp[1];
      if (core < 0.60) col = ramp[2];
      if (core < 0.32) col = ramp[3];
      c.px(x, y, col);
    }
}

void twinkle(Canvas& c, double cx, double cy, int arm, Rgb tip, Rgb mid, Rgb core) {
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x) {
      const double ax = std::abs(x - cx), ay = std::abs(y - cy);
      const bool on_arm = (ax < 0.75 && ay <= arm + 0.5) || (ay < 0.75 && ax <= arm + 0.5);
      if (!on_arm) continue;
      const double along = std::max(ax, ay);
      Rgb col = tip;
      if (along <= arm * 0.5 + 0.5) col = mid;
      if (along < 0.75) col = core;
      c.px(x, y, col);
    }
}

void puff(Canvas& c, double cx, double cy, double lobe_r, double spread, int lobes, double turn,
          const Ramp& ramp) {
  // A cluster of round billows, each lit on its own and drawn from the
  // bottom up, so upper billows overlap lower ones like rolling smoke.
  struct Lobe {
    double x, y;
  };
  std::vector<Lobe> ls;
  for (int k = 0; k < lobes; ++k) {
    const double a = turn - kTau / 4 + k * kTau / lobes;
    ls.push_back({cx + spread * std::cos(a), cy + spread * std::sin(a)});
  }
  std::sort(ls.begin(), ls.end(), [](const Lobe& a, const Lobe& b) { return a.y + 0.5 * a.x > b.y + 0.5 * b.x; });
  for (const Lobe& l : ls) lit_ball(c, l.x, l.y, lobe_r, ramp);
}

bool in_heart(double x, double y, double cx, double cy, double half_w) {
  const double s = half_w / 1.14;
  const double u = (x - cx) / s, v = (cy - y) / s;
  const double a = u * u + v * v - 1.0;
  return a * a * a - u * u * v * v * v <= 0.0;
}

namespace {

void jewel_space(double x, double y, double cx, double cy, double r, double tilt, double& u, double& v) {
  const double dx = x - cx, dy = y - cy;
  const double ct = std::cos(-tilt), st = std::sin(-tilt);
  u = (dx * ct - dy * st) / (r + 0.3);
  v = (dx * st + dy * ct) / (r + 0.3);
}

}  // namespace

bool in_jewel(double x, double y, double cx, double cy, double r, double tilt) {
  double u, v;
  jewel_space(x, y, cx, cy, r, tilt, u, v);
  // One half of a two-fish circle: the right half of the disc, plus the
  // upper small disc (the head), less the lower small disc (carving the tail).
  const bool big = u * u + v * v <= 1.0;
  const bool head = u * u + (v + 0.5) * (v + 0.5) <= 0.25;
  const bool bite = u * u + (v - 0.5) * (v - 0.5) < 0.25;
  return head || (big && u >= 0.0 && !bite);
}

bool in_jewel_hole(double x, double y, double cx, double cy, double r, double tilt) {
  double u, v;
  jewel_space(x, y, cx, cy, r, tilt, u, v);
  // About a pixel across whatever the size: a pinhole, not a second eye.
  const double px = (r + 0.3);
  return (u * u + (v + 0.5) * (v + 0.5)) * px * px <= 0.8;
}

void seal_holes(Canvas& c, Rgb fill) {
  const int w = c.width(), h = c.height();
  std::vector<char> open(static_cast<size_t>(w) * h, 0);
  std::vector<std::pair<int, int>> todo;
  auto visit = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= w || y >= h) return;
    char& o = open[static_cast<size_t>(y) * w + x];
    if (o || !c.is_key(x, y)) return;
    o = 1;
    todo.emplace_back(x, y);
  };
  for (int x = 0; x < w; ++x) {
    visit(x, 0);
    visit(x, h - 1);
  }
  for (int y = 0; y < h; ++y) {
    visit(0, y);
    visit(w - 1, y);
  }
  while (!todo.empty()) {
    auto [x, y] = todo.back();
    todo.pop_back();
    visit(x + 1, y);
    visit(x - 1, y);
    visit(x, y + 1);
    visit(x, y - 1);
  }
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (c.is_key(x, y) && !open[static_cast<size_t>(y) * w + x]) c.px(x, y, fill);
}

}  // namespace datagen::shapes
