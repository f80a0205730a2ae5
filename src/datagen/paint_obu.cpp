// "obu.bmp": the traveller, every enemy kind, smoke puffs, the explosion, the
// drifting motes, the spiked ball and the enemy-dropper marker. The groups
// live in obu_hero.cpp, obu_creatures.cpp, obu_machines.cpp and
// obu_effects.cpp; the shared figure renderer in obu_figure.cpp.
#include <algorithm>
#include <cmath>

#include "datagen/obu_parts.h"
#include "datagen/painters.h"

namespace datagen {

namespace obu {

// Stamps one dot per step along the longer axis, so the line has no gaps. Integer division
// truncates towards zero, so half a step is added with the sign of the direction to round to the
// nearest pixel: from x 0 to -3 over n = 4, step 2 gives (-12 - 4) / 8 = -2. Equal end points make
// n zero; the guard avoids that division and one dot is drawn.
void stroke(Canvas& c, int x0, int y0, int x1, int y1, int r, Rgb pen) {
  const int n = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
  for (int i = 0; i <= n; ++i) {
    const int x = n == 0 ? x0 : x0 + ((x1 - x0) * i * 2 + (x1 > x0 ? n : -n)) / (2 * n);
    const int y = n == 0 ? y0 : y0 + ((y1 - y0) * i * 2 + (y1 > y0 ? n : -n)) / (2 * n);
    if (r <= 0)
      c.px(x, y, pen);
    else
      c.fill_circle(x, y, r, pen);
  }
}

// Samples a quadratic Bezier with control point (cx, cy) at 49 values of t. The radius follows t
// itself rather than the loop's progress, so a part drawn with t_from and t_to has the same place
// and thickness as in the whole curve.
void curve(Canvas& c, double x0, double y0, double cx, double cy, double x1, double y1, double r0, double r1,
           Rgb pen, double t_from, double t_to) {
  const int steps = 48;
  for (int i = 0; i <= steps; ++i) {
    const double t = t_from + (t_to - t_from) * i / steps;
    const double u = 1.0 - t;
    const double x = u * u * x0 + 2 * u * t * cx + t * t * x1;
    const double y = u * u * y0 + 2 * u * t * cy + t * t * y1;
    const double r = r0 + (r1 - r0) * t;
    const int xi = static_cast<int>(std::lround(x)), yi = static_cast<int>(std::lround(y));
    const int ri = static_cast<int>(std::lround(r));
    if (ri <= 0)
      c.px(xi, yi, pen);
    else
      c.fill_circle(xi, yi, ri, pen);
  }
}

void fill_turned_ellipse(Canvas& c, double cx, double cy, double rx, double ry, double deg, Rgb pen) {
  const double a = deg * 3.14159265358979323846 / 180.0, ca = std::cos(a), sa = std::sin(a);
  const double reach = std::max(rx, ry) + 1;
  for (int y = static_cast<int>(cy - reach); y <= static_cast<int>(cy + reach); ++y)
    for (int x = static_cast<int>(cx - reach); x <= static_cast<int>(cx + reach); ++x) {
      const double dx = x - cx, dy = y - cy;
      // Turns the pixel back into the ellipse's own axes, so the plain ellipse test works at any
      // angle.
      const double u = ca * dx + sa * dy, v = -sa * dx + ca * dy;
      if ((u * u) / (rx * rx) + (v * v) / (ry * ry) <= 1.0) c.px(x, y, pen);
    }
}

void put(SheetImage& sheet, int n, const Figure& f) { put(sheet, n, f, Figure::RenderOptions{}); }

void put(SheetImage& sheet, int n, const Figure& f, const Figure::RenderOptions& o) {
  Canvas t = sheet.tile(n);
  f.render(t, 0, 0, o);
}

}  // namespace obu

void paint_obu(SheetImage& sheet) {
  obu::paint_hero(sheet);
  obu::paint_creatures(sheet);
  obu::paint_machines(sheet);
  obu::paint_effects(sheet);
}

}  // namespace datagen
