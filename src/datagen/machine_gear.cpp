#include "datagen/machine_gear.h"

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace datagen::machine {

namespace {

constexpr double pi = std::numbers::pi;

// Tooth height profile over one tooth pitch (0..1): flat top, sloped flanks,
// flat gap. Returns 0..1.
double tooth_profile(double t) {
  if (t < 0.08) return t / 0.08;
  if (t < 0.38) return 1.0;
  if (t < 0.46) return (0.46 - t) / 0.08;
  return 0.0;
}

}  // namespace

void draw_gear(Canvas& c, int cx, int cy, const GearStyle& g, Rgb outline) {
  const int reach = g.r_tip + 1;
  for (int y = -reach; y <= reach; ++y)
    for (int x = -reach; x <= reach; ++x) {
      const double d = std::sqrt(static_cast<double>(x * x + y * y));
      if (d > g.r_tip + 0.5) continue;
      const double ang = std::atan2(static_cast<double>(y), static_cast<double>(x));
      // Tooth phase is offset by half a gap so the gear is symmetric about
      // both axes when the tooth count is even.
      double t = (ang / (2 * pi)) * g.teeth + 0.77;
      t -= std::floor(t);
      const double limit = g.r_root + (g.r_tip - g.r_root) * tooth_profile(t);
      if (d > limit + 0.5) continue;
      Rgb col;
      if (d <= g.r_hub + 0.5) {
        col = d <= g.r_hub * 0.45 + 0.3 ? g.axle : (d > g.r_hub - 0.8 ? g.hub.c[1] : g.hub.c[2]);
      } else if (g.r_window > 0 && d < g.r_window + 0.5) {
        // Inside the window ring only the spokes are metal.
        double best = 1e9;
        for (int s = 0; s < g.spokes; ++s) {
          const double a = 2 * pi * s / g.spokes;
          const double perp = std::fabs(-std::sin(a) * x + std::cos(a) * y);
          const double along = std::cos(a) * x + std::sin(a) * y;
          if (along > 0) best = std::min(best, perp);
        }
        if (best > g.spoke_half + 0.3 && d > g.r_hub + 1.5) continue;
        col = best > g.spoke_half - 0.7 ? g.body.c[1] : g.body.c[2];
      } else if (d > limit - 1.0) {
        col = g.body.c[3];  // bright rim all round
      } else if (g.r_window > 0 && d < g.r_window + 1.5) {
        col = g.body.c[0];  // dark lip of the window ring
      } else {
        col = g.body.c[2];
      }
      c.px(cx + x, cy + y, safe(col));
    }
  // Outline the outside and the windows (marks first, so the outline does
  // not feed on itself).
  std::vector<std::pair<int, int>> marks;
  for (int y = -reach - 1; y <= reach + 1; ++y)
    for (int x = -reach - 1; x <= reach + 1; ++x) {
      const int px = cx + x, py = cy + y;
      if (!c.inside(px, py) || !c.is_key(px, py)) continue;
      const bool touch = !c.is_key(px - 1, py) || !c.is_key(px + 1, py) || !c.is_key(px, py - 1) ||
                         !c.is_key(px, py + 1);
      if (touch) marks.emplace_back(px, py);
    }
  for (auto [px, py] : marks) c.px(px, py, outline);
}

void draw_turn_crest(Canvas& c, int cx, int cy, int r, int part, int level) {
  const Rgb core = Parts::pen(part, level);
  const Rgb edge = Parts::pen(part, level - 1);
  // Two arcs, each 130 degrees, with arrowheads pointing clockwise.
  const double arcs[2][2] = {{25.0, 150.0}, {205.0, 330.0}};
  for (int y = -r - 3; y <= r + 3; ++y)
    for (int x = -r - 3; x <= r + 3; ++x) {
      const double d = std::sqrt(static_cast<double>(x * x + y * y));
      if (std::fabs(d - r) > 1.2) continue;
      double a = std::atan2(static_cast<double>(y), static_cast<double>(x)) * 180.0 / pi;
      if (a < 0) a += 360.0;
      for (const auto& arc : arcs)
        if (a >= arc[0] && a <= arc[1]) c.px(cx + x, cy + y, std::fabs(d - r) < 0.6 ? core : edge);
    }
  for (const auto& arc : arcs) {
    const double a = arc[1] * pi / 180.0;
    const double ux = std::cos(a), uy = std::sin(a);  // radial
    const double tx = -uy, ty = ux;                   // clockwise tangent on screen
    const double bx = cx + ux * r, by = cy + uy * r;
    auto P = [](double px, double py) { return std::pair<int, int>{static_cast<int>(std::lround(px)), static_cast<int>(std::lround(py))}; };
    c.fill_polygon({P(bx + ux * 3.2, by + uy * 3.2), P(bx - ux * 3.2, by - uy * 3.2), P(bx + tx * 4.5, by + ty * 4.5)},
                   edge);
    c.fill_polygon({P(bx + ux * 1.6, by + uy * 1.6), P(bx - ux * 1.6, by - uy * 1.6), P(bx + tx * 2.8, by + ty * 2.8)},
                   core);
  }
}

}  // namespace datagen::machine
