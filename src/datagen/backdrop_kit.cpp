/*
 * Drawing kit for the backdrop layers: it paints shapes from four-shade ramps onto a Pic, then
 * cuts that picture into sheet tiles. A Pic starts filled with the key colour, which stands for
 * "empty", and the shape functions write to it through px, so a wrapping Pic lets them run across
 * the seam without special cases. Shade 0 is the darkest and 3 the lightest; lit_shade picks one
 * from a surface direction, while trunks, ground and fog use rules of their own. Irregularity
 * comes from noise keyed by coordinates or indices and a seed. Order matters: shapes first, then
 * outline, then sink or mist, and to_tile last.
 */
#include "datagen/backdrop_kit.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace datagen::bd {

namespace {
constexpr double tau = 6.283185307179586;
int iround(double v) { return static_cast<int>(std::lround(v)); }
}  // namespace

Rgb fade(Rgb c, Rgb haze, int t256) { return safe(mix(c, haze, t256)); }

Ramp fade(const Ramp& r, Rgb haze, int t256) {
  Ramp o;
  for (int i = 0; i < 4; ++i) o.c[i] = fade(r.c[i], haze, t256);
  return o;
}

Ramp tone(const Ramp& r, int percent) {
  Ramp o;
  for (int i = 0; i < 4; ++i) o.c[i] = safe(shade(r.c[i], percent));
  return o;
}

// The % operator keeps the sign of x, so a negative remainder is lifted by one period: wrap(-3,
// 100) gives 97. The period must be positive.
int wrap(int x, int period) {
  const int m = x % period;
  return m < 0 ? m + period : m;
}

// The sum repeats without a step after one period only if each k is a whole number; a fractional k
// leaves a jump where copies meet.
double wave(double x, int period, std::initializer_list<Harm> hs) {
  double s = 0;
  for (const Harm& h : hs) s += h.amp * std::sin(tau * h.k * x / period + h.phase);
  return s;
}

Pic::Pic(int w, int h, bool wraps, bool wraps_y) : img_(w, h, key), wraps_(wraps), wraps_y_(wraps_y) {}

// Only an axis flagged as wrapping is folded back into range; on the other axis the coordinate
// goes to img_ as it is.
Rgb Pic::get(int x, int y) const {
  if (wraps_) x = wrap(x, img_.width());
  if (wraps_y_) y = wrap(y, img_.height());
  return img_.get(x, y);
}

void Pic::px(int x, int y, Rgb c) {
  if (wraps_) x = wrap(x, img_.width());
  if (wraps_y_) y = wrap(y, img_.height());
  img_.set(x, y, c);
}

// Paints the empty pixels that touch art on one of their four sides, so the line grows outwards
// and covers no art. Diagonal contact does not count.
void Pic::outline(Rgb c) {
  std::vector<std::pair<int, int>> marks;
  const int W = w(), H = h();
  // Past a border that does not wrap there is no art; on a wrapping axis the neighbour across the
  // seam counts, so the line joins up between copies.
  auto art = [&](int x, int y) {
    if (!wraps_y_ && (y < 0 || y >= H)) return false;
    if (!wraps_ && (x < 0 || x >= W)) return false;
    return !key_at(x, y);
  };
  // Positions are gathered before anything is painted. Painting during the scan would turn fresh
  // outline pixels into art and let the line creep on to the right and down.
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x)
      if (key_at(x, y) && (art(x - 1, y) || art(x + 1, y) || art(x, y - 1) || art(x, y + 1)))
        marks.emplace_back(x, y);
  for (auto [x, y] : marks) px(x, y, c);
}

// Key pixels in src are skipped, so what p already holds shows through them.
void Pic::put(const Pic& src, int x, int y) {
  for (int j = 0; j < src.h(); ++j)
    for (int i = 0; i < src.w(); ++i) {
      const Rgb c = src.get(i, j);
      if (c != key) px(x + i, y + j, c);
    }
}

void Pic::put_flipped(const Pic& src, int x, int y) {
  for (int j = 0; j < src.h(); ++j)
    for (int i = 0; i < src.w(); ++i) {
      const Rgb c = src.get(src.w() - 1 - i, j);
      if (c != key) px(x + i, y + j, c);
    }
}

// Copies one tile-sized window starting at (sx, sy). Key pixels are not written, so the tile keeps
// its old content there; a caller that needs a fresh tile must clear it first, as put_clean does.
void Pic::to_tile(SheetImage& sheet, int n, int sx, int sy) const {
  Canvas t = sheet.tile(n);
  for (int j = 0; j < t.height(); ++j)
    for (int i = 0; i < t.width(); ++i) {
      const int x = sx + i, y = sy + j;
      Rgb c = get(x, y);
      if (c == key) {
        // A lone key pixel walled in by art is a pinhole: close it.
        const Rgb l = get(x - 1, y), r = get(x + 1, y), u = get(x, y - 1), d = get(x, y + 1);
        // On a border that does not wrap, a pixel lacks a real neighbour on one side, so it is
        // never treated as a pinhole.
        const bool edge_x = !wraps_ && (x == 0 || x == w() - 1), edge_y = !wraps_y_ && (y == 0 || y == h() - 1);
        if (!edge_x && !edge_y && l != key && r != key && u != key && d != key) c = d;
      }
      if (c != key) t.px(i, j, c);
    }
}

// (nx, ny) points outwards from the surface, with y downwards. Without grain or bias, (-0.6, -0.6)
// gives l = 0.84 and shade 3, the centre (0, 0) gives shade 2, and (0.6, 0.6) gives -0.84 and
// shade 0. A positive bias brightens the whole shape; grain roughens the borders between shades.
int lit_shade(double nx, double ny, int x, int y, int seed, double grain, double bias) {
  // Light from the upper left; the lower right falls into the darkest shade.
  double l = -(nx * 0.62 + ny * 0.78) + bias;
  l += grain * ((noise(x, y, seed) - 128) / 128.0);
  if (l > 0.55) return 3;
  if (l > -0.12) return 2;
  if (l > -0.62) return 1;
  return 0;
}

// Tests pixel centres against the ellipse and uses the scaled offset from its middle as the
// surface direction, which makes it look domed. Both radii must be above zero because they divide.
void blob(Pic& p, double cx, double cy, double rx, double ry, const Ramp& r, int seed, double grain,
          double bias) {
  const int x0 = static_cast<int>(std::floor(cx - rx)), x1 = static_cast<int>(std::ceil(cx + rx));
  const int y0 = static_cast<int>(std::floor(cy - ry)), y1 = static_cast<int>(std::ceil(cy + ry));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      const double nx = (x + 0.5 - cx) / rx, ny = (y + 0.5 - cy) / ry;
      if (nx * nx + ny * ny > 1.0) continue;
      p.px(x, y, r.c[lit_shade(nx, ny, x, y, seed, grain, bias)]);
    }
}

void crown(Pic& p, double cx, double cy, double rx, double ry, const Ramp& r, int seed, int lumps) {
  // Back lumps first (darker), then the lit front ones.
  blob(p, cx, cy, rx * 0.9, ry * 0.9, r, seed, 0.35, -0.35);
  for (int i = 0; i < lumps; ++i) {
    // Lumps are spread evenly round the circle, each turned by up to half a step. Their centres
    // lie 0.45 to 0.70 of the radius out and their own size is 0.42 to 0.60 of it, so foliage can
    // reach about 1.3 * rx from cx; leave room for that in the picture.
    const double a = tau * (i + (noise(i, 3, seed) / 255.0) * 0.5) / lumps;
    const double d = 0.45 + 0.25 * (noise(i, 5, seed) / 255.0);
    const double lx = cx + std::cos(a) * rx * d, ly = cy + std::sin(a) * ry * d * 0.9;
    const double lr = 0.42 + 0.18 * (noise(i, 7, seed) / 255.0);
    blob(p, lx, ly, rx * lr, ry * lr, r, seed + i, 0.35, std::sin(a) > 0.3 ? -0.25 : 0.05);
  }
  blob(p, cx - rx * 0.15, cy - ry * 0.2, rx * 0.45, ry * 0.42, r, seed + 99, 0.35, 0.15);
}

// The width runs linearly from w0 at row y0 to w1 at row y1, both rows included. Noise is read
// relative to cx, so the same seed gives the same bark wherever the trunk stands.
void trunk(Pic& p, double cx, int y0, int y1, double w0, double w1, const Ramp& r, int seed) {
  for (int y = y0; y <= y1; ++y) {
    const double t = y1 == y0 ? 0 : double(y - y0) / (y1 - y0);
    const double w = w0 + (w1 - w0) * t;
    // The -1 keeps the width exact: cx 50 and w 8 cover columns 46..53, eight pixels.
    const int xa = iround(cx - w / 2), xb = iround(cx + w / 2) - 1;
    for (int x = xa; x <= xb; ++x) {
      const double u = (xb == xa) ? 0.5 : double(x - xa) / (xb - xa);
      int s = u < 0.22 ? 2 : u < 0.72 ? 1 : 0;
      // Bark grooves: vertical streaks that wander slowly.
      if (s == 1 && noise(x - iround(cx), y / 5, seed) < 60) s = 0;
      if (s == 2 && noise(x - iround(cx), y / 4, seed + 1) < 40) s = 1;
      if (x == xa && w >= 5 && noise(0, y / 3, seed + 2) > 150) s = 3;
      p.px(x, y, r.c[s]);
    }
  }
}

// Stamps a square brush every half pixel or so, which leaves no gaps at any angle. The brush
// shrinks to half of w at the far end but never below one pixel, and a zero-length branch still
// gets its stamps.
void branch(Pic& p, double x0, double y0, double x1, double y1, double w, const Ramp& r) {
  const double len = std::hypot(x1 - x0, y1 - y0);
  const int steps = std::max(1, iround(len * 2));
  for (int i = 0; i <= steps; ++i) {
    const double t = double(i) / steps;
    const double x = x0 + (x1 - x0) * t, y = y0 + (y1 - y0) * t;
    const double ww = std::max(1.0, w * (1.0 - 0.5 * t));
    for (int dy = 0; dy < iround(ww); ++dy)
      for (int dx = 0; dx < iround(ww); ++dx) {
        const int s = dy == 0 ? 2 : 1;
        p.px(iround(x - ww / 2) + dx, iround(y - ww / 2) + dy, r.c[s]);
      }
  }
}

// Draws the trunk first, then tiers from the tip down, so each tier covers the skirt of the one
// above. With h = 60 there are 4 tiers, starting 11.7 px apart and each 22.2 px tall. Rows stop at
// 0.12 * h above base, which leaves a stub of trunk in view. h must be above zero, since the tier
// height divides.
void conifer(Pic& p, double cx, double base, double h, double w, const Ramp& leaf, const Ramp& bark,
             int seed) {
  trunk(p, cx, iround(base - h * 0.3), iround(base), std::max(2.0, w * 0.12), std::max(2.0, w * 0.16), bark,
        seed);
  const int tiers = std::max(2, iround(h / 14));
  for (int t = 0; t < tiers; ++t) {
    // Tiers overlap from the top down; each is a jagged triangle.
    const double top = base - h + h * 0.78 * t / tiers;
    const double bot = top + h * 0.78 / tiers * 1.9;
    const double half = w / 2 * (0.35 + 0.65 * (t + 1.0) / tiers);
    for (int y = iround(top); y <= iround(std::min(bot, base - h * 0.12)); ++y) {
      const double f = (y - top) / (bot - top);
      const double jag = (noise(y, t, seed) % 3) - 1;
      const double hw = half * f + jag * 0.6;
      for (int x = iround(cx - hw); x <= iround(cx + hw); ++x) {
        const double nx = (x - cx) / std::max(1.0, half), ny = f * 2 - 1;
        int s = lit_shade(nx * 1.2, ny * 0.5 + 0.2, x, y, seed + t, 0.3, 0.1);
        if (y > bot - 2) s = std::min(s, 1);
        p.px(x, y, leaf.c[s]);
      }
    }
  }
}

// Even-odd scanline fill that writes straight through px, so a polygon may cross a wrapping seam.
// At least one point is needed, because v[0] is read at once.
void poly(Pic& p, std::initializer_list<std::pair<double, double>> pts, Rgb c) {
  std::vector<std::pair<int, int>> v;
  for (auto [x, y] : pts) v.emplace_back(iround(x), iround(y));
  // Draw through a temporary canvas on a copy-safe basis: scanline fill with wrap.
  int ymin = v[0].second, ymax = v[0].second;
  for (auto& q : v) {
    ymin = std::min(ymin, q.second);
    ymax = std::max(ymax, q.second);
  }
  std::vector<double> xs;
  for (int y = ymin; y <= ymax; ++y) {
    xs.clear();
    // Corners are rounded to whole pixels and rows sampled at their middle, so a scanline never
    // passes exactly through a corner and crossings always come in pairs. A square from 0 to 4
    // fills rows and columns 0..3.
    const double sy = y + 0.5;
    for (size_t i = 0; i < v.size(); ++i) {
      auto [ax, ay] = v[i];
      auto [bx, by] = v[(i + 1) % v.size()];
      if ((ay <= sy && by > sy) || (by <= sy && ay > sy)) xs.push_back(ax + (sy - ay) * (bx - ax) / double(by - ay));
    }
    std::sort(xs.begin(), xs.end());
    for (size_t i = 0; i + 1 < xs.size(); i += 2)
      for (int x = iround(xs[i]); x < iround(xs[i + 1]); ++x) p.px(x, y, c);
  }
}

// An ellipse cut flat below ny = 0.75, so it rests about 0.75 * ry under cy, not a full ry. The
// grain is read per 6-px block, which keeps each face even.
void rock(Pic& p, double cx, double cy, double rx, double ry, const Ramp& r, int seed) {
  const int x0 = static_cast<int>(std::floor(cx - rx)), x1 = static_cast<int>(std::ceil(cx + rx));
  const int y0 = static_cast<int>(std::floor(cy - ry)), y1 = static_cast<int>(std::ceil(cy + ry));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      const double nx = (x + 0.5 - cx) / rx, ny = (y + 0.5 - cy) / ry;
      const double a = std::atan2(ny, nx);
      // A faceted edge: the radius steps with the angle.
      const double edge = 0.86 + 0.14 * (noise(iround(a * 2.2 + 10), 0, seed) / 255.0);
      if (nx * nx + ny * ny > edge * edge || ny > 0.75) continue;
      // Facets: quantise the normal so faces read flat.
      const double qx = std::round(nx * 2) / 2, qy = std::round(ny * 2) / 2;
      int s = lit_shade(qx, qy, x / 6, y / 6, seed, 0.2, 0.05);
      if (noise(x, y, seed + 3) < 14) s = std::max(0, s - 1);
      p.px(x, y, r.c[s]);
    }
}

// Blades grow upwards from row base and fan out from the middle one, bending further as they rise.
// With h = 6 they are 4 to 6 px tall; the inner max avoids a modulo by zero when h is 1.
void tuft(Pic& p, int cx, int base, int h, int blades, const Ramp& r, int seed) {
  for (int b = 0; b < blades; ++b) {
    const double lean = (b - (blades - 1) / 2.0) * 0.45 + ((noise(b, 1, seed) % 5) - 2) * 0.1;
    const int bh = std::max(2, h - (noise(b, 2, seed) % std::max(1, h / 2)));
    for (int k = 0; k < bh; ++k) {
      const double t = double(k) / bh;
      const int x = cx + iround(lean * k * (0.5 + t));
      const int s = t > 0.6 ? 3 : t > 0.25 ? 2 : 1;
      p.px(x, base - k, r.c[s]);
    }
  }
}

// Fills each column from the surface to the bottom, choosing the shade by depth and slope first
// and letting the texture adjust it. If the surface lies above the picture, the column starts at
// row 0 with d already positive, so no edge line is drawn there.
void ground(Pic& p, const Profile& surface, const Ground& g) {
  const int W = p.w(), H = p.h();
  std::vector<int> s(static_cast<size_t>(W));
  for (int x = 0; x < W; ++x) s[static_cast<size_t>(x)] = iround(surface(x));
  // The slope test looks two columns to each side; a wrapping picture takes them from the other
  // end, so the light does not change at the seam.
  auto S = [&](int x) {
    if (p.wraps()) return s[static_cast<size_t>(wrap(x, W))];
    return s[static_cast<size_t>(std::clamp(x, 0, W - 1))];
  };
  for (int x = 0; x < W; ++x) {
    const int top = S(x);
    const bool lit = S(x + 2) <= S(x - 2) + 1;  // rises to the right or flat: faces the light
    for (int y = std::max(0, top); y < H; ++y) {
      const int d = y - top;
      const int n = noise(x, y, g.seed);
      int sh;
      if (d == 0 && g.edged) {
        p.px(x, y, g.edge);
        continue;
      }
      // The brighter zone ends g.top to g.top + 3 px down, in runs of three columns, which gives a
      // ragged lower border.
      const int top_zone = g.top + (noise(x / 3, 0, g.seed + 5) % 4);
      if (d <= 2)
        sh = lit ? 3 : 2;
      else if (d < top_zone)
        sh = 2;
      else
        sh = 1;
      switch (g.tex) {
        case Tex::grass:
          // Short darker strokes, sparse light blades near the top.
          if (sh >= 1 && d > 3 && n < 22 && noise(x, y - 1, g.seed) < 90) sh = sh - 1;
          if (sh == 2 && n > 246) sh = 3;
          break;
        case Tex::meadow:
          if (d > 3 && n < 18) sh = std::max(0, sh - 1);
          if (d > 3 && d < top_zone + 6 && n > 244) sh = 3;
          break;
        case Tex::rock:
          // Horizontal strata and cracks.
          if (d > 3 && noise(x / 7, y / 3, g.seed + 1) < 40) sh = std::max(0, sh - 1);
          if (d > 3 && n < 10) sh = 0;
          break;
        case Tex::soil:
          if (d > 3 && n < 30) sh = std::max(0, sh - 1);
          if (d > 6 && n > 250) sh = 2;
          break;
        case Tex::sand:
          if (d > 3 && n < 12) sh = std::max(0, sh - 1);
          if (d > 3 && n > 248) sh = 3;
          break;
        case Tex::water:
          // Horizontal glints that thin out with depth.
          sh = d < 2 ? 3 : 1;
          if (noise(x / 6, y, g.seed) > 228 - d) sh = 2;
          if (noise(x / 4, y, g.seed + 9) > 250) sh = 3;
          if (d > 20 && noise(x / 5, y, g.seed + 2) < 40) sh = 0;
          break;
        case Tex::moss:
          if (d > 3 && noise(x / 2, y / 2, g.seed) < 60) sh = std::max(0, sh - 1);
          if (sh == 2 && n > 240) sh = 3;
          break;
        case Tex::none:
          break;
      }
      // The cap swaps only the ramp and keeps the shade, so texture runs on through it. Its lower
      // border wavers between cap_depth - 1 and cap_depth + 2.
      const bool capped = g.cap && d < g.cap_depth + (noise(x / 2, 1, g.seed) % 4) - 1;
      p.px(x, y, capped ? g.cap->c[sh] : g.r.c[sh]);
    }
  }
}

// Lays the solid mass first, then the crowns over it, and outlines the whole at the end so that no
// lines appear between neighbouring trees.
void treeline(Pic& p, const Treeline& t, const Ramp& leaf, Rgb edge) {
  const int W = p.w(), H = p.h();
  // One and two full cycles across W, so the swell meets itself at the seam.
  auto lift = [&](double x) {
    const double a = 6.283185307179586 * x / W;
    return t.swell * std::sin(a + t.seed) + t.swell * 0.4 * std::sin(2 * a + 2.0 * t.seed);
  };
  // The mass under the crowns follows the swell of the line.
  for (int x = 0; x < W; ++x)
    for (int y = iround(t.top + t.rmax * 1.3 + lift(x)); y < H; ++y)
      p.px(x, y, noise(x, y, t.seed) < 70 ? leaf.c[0] : leaf.c[1]);
  for (int i = 0; i < t.count; ++i) {
    // Each tree keeps to the middle of its own slot, so none can bunch up or leave a wide gap:
    // nine trees on 200 px have 22.2-px slots, and the first stands at x 6.7 to 15.6.
    const double cx = (i + 0.3 + 0.4 * noise(i, 0, t.seed) / 255.0) * W / t.count;
    const double r = t.rmin + (t.rmax - t.rmin) * noise(i, 1, t.seed) / 255.0;
    const double cy = t.top + r + 6 * noise(i, 2, t.seed) / 255.0 + lift(cx);
    if (t.pointed) {
      // The leaf ramp doubles as bark, so trunks blend into the mass.
      conifer(p, cx, cy + r * 2.2, r * 3.4, r * 1.9, leaf, leaf, t.seed + i);
    } else {
      blob(p, cx, cy, r, r * 0.92, leaf, t.seed + i, 0.3, 0.0);
      blob(p, cx - r * 0.2, cy - r * 0.25, r * 0.5, r * 0.45, leaf, t.seed + i + 50, 0.3, 0.2);
    }
  }
  if (H > 0) p.outline(edge);
}

// Holds 0..15 once each, so bayer(x, y) < n picks n of every 16 pixels in an even pattern. It
// repeats every 4 px, which fits the 100- and 200-px layers without a seam.
int bayer(int x, int y) {
  static constexpr int m[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  return m[wrap(y, 4)][wrap(x, 4)];
}

namespace {
// t256 0..256 -> colour on the steps c, half-way, deep, dithered between steps.
Rgb sunk(Rgb c, Rgb deep, int t256, int x, int y) {
  if (t256 <= 0) return c;
  if (t256 >= 256) return deep;
  const Rgb half = fade(c, deep, 128);
  // At t256 = 64, u is 128 and 8 of 16 pixels take the next step. Near 128 all pixels have reached
  // half, so the two stages join without a jump.
  const int u = t256 < 128 ? t256 * 2 : (t256 - 128) * 2;  // 0..256 within the step
  const bool next = bayer(x, y) * 16 + 8 < u;
  if (t256 < 128) return next ? half : c;
  return next ? deep : half;
}
}  // namespace

// Leaves pixels untouched down to d0 below the surface and fully deep from d1 on; d0 may be
// negative to start above it. Empty pixels stay empty, so only the art fades, including any
// outline drawn before.
void sink(Pic& p, const Profile& surface, Rgb deep, int d0, int d1) {
  for (int x = 0; x < p.w(); ++x) {
    const double top = surface(x);
    for (int y = 0; y < p.h(); ++y) {
      if (p.key_at(x, y)) continue;
      const double d = y - top;
      // With d1 <= d0 the fade becomes a hard step at d0, which also avoids dividing by zero.
      const int t = d1 <= d0 ? (d >= d0 ? 256 : 0) : iround(std::clamp((d - d0) / (d1 - d0), 0.0, 1.0) * 256);
      p.px(x, y, sunk(p.get(x, y), deep, t, x, y));
    }
  }
}

// With the surface at 0, depth equals the row: for 38..52, row 38 is unchanged, row 45 is at the
// half-way colour and row 52 is fully deep.
void sink_rows(Pic& p, Rgb deep, int y0, int y1) { sink(p, [](int) { return 0.0; }, deep, y0, y1); }

// Paints over whatever lies below the top, so anything meant to rise out of the bank must be drawn
// before it and reach above it. From 36 px down, dithering mixes in the thick shade, and from 66
// px down it covers everything, wisps included.
void mist(Pic& p, const Profile& top, const Ramp& m, int seed, int fringe, bool dark) {
  const int W = p.w(), H = p.h();
  const int thin = dark ? 1 : 2, thick = dark ? 0 : 3;
  for (int x = 0; x < W; ++x) {
    const int t = iround(top(x));
    for (int y = std::max(0, t - fringe); y < H; ++y) {
      const int d = y - t;
      // Whole-number division sets the density: with fringe 3, the row just above the top gets 2
      // of 16 pixels, the next 1 and the third none.
      if (d < 0) {
        // The fringe thins out upwards.
        if (bayer(x, y) < 3 * (fringe + d + 1) / (fringe + 1)) p.px(x, y, m.c[thin]);
        continue;
      }
      int s = d < 2 ? thin : 2;
      if (dark && d >= 2) s = 1;
      // Long horizontal wisps: noise stretched sideways.
      const int n = noise(wrap(x, W) / 14, y / 3, seed);
      if (d > 3 && n < 40) s = dark ? 0 : 1;
      if (d > 3 && n > 226) s = dark ? 2 : 3;
      // Low down the fog thickens.
      if (d > 34 && bayer(x, y) < std::min(16, (d - 34) / 2)) s = thick;
      p.px(x, y, m.c[s]);
    }
  }
}

}  // namespace datagen::bd
