// Building blocks for the background art (the generic parallax layers and the
// large props): colour ramps that fade towards a theme's haze with distance,
// pictures that are painted whole and then cut into tiles (optionally
// repeating sideways so a band joins itself), ground bands under a periodic
// skyline, rows of tree crowns, and a handful of shaded shapes.
#pragma once

#include <functional>
#include <initializer_list>

#include "datagen/image.h"

namespace datagen::bd {

// Four shades of one material, darkest first.
struct Ramp {
  Rgb c[4];
};
inline Ramp ramp(const Rgb (&p)[4]) { return {{p[0], p[1], p[2], p[3]}}; }
inline Ramp ramp(Rgb a, Rgb b, Rgb c, Rgb d) { return {{a, b, c, d}}; }
// Moves colours towards `haze` (t256 = 0 keeps them, 256 gives the haze).
Rgb fade(Rgb c, Rgb haze, int t256);
Ramp fade(const Ramp& r, Rgb haze, int t256);
// Same ramp, each shade multiplied by percent (darker < 100 < lighter).
Ramp tone(const Ramp& r, int percent);

int wrap(int x, int period);  // non-negative remainder

// A periodic wave: the sum of sines whose periods divide `period`, so the
// result joins itself at x = period.
struct Harm {
  int k;
  double amp;
  double phase;
};
double wave(double x, int period, std::initializer_list<Harm> hs);

// A picture painted whole. When it wraps, every placement and the outline
// repeat across the left/right edges, so the picture tiles sideways; with
// wraps_y the same holds for the top/bottom edges (shafts, stacked trunks).
// Cutting it into tiles fills single enclosed pinholes so no key colour
// shows inside the art.
class Pic {
 public:
  Pic(int w, int h, bool wraps = false, bool wraps_y = false);
  int w() const { return img_.width(); }
  int h() const { return img_.height(); }
  bool wraps() const { return wraps_; }
  Canvas cv() { return Canvas(img_, 0, 0, img_.width(), img_.height()); }
  Rgb get(int x, int y) const;
  bool key_at(int x, int y) const { return get(x, y) == key; }
  void px(int x, int y, Rgb c);
  // Outline on key pixels touching art (4-neighbour), wrapping if the picture does.
  void outline(Rgb c);
  // Places another picture with its top-left at (x, y); key pixels are skipped.
  void put(const Pic& src, int x, int y);
  void put_flipped(const Pic& src, int x, int y);
  // Copies a tile-sized window starting at (sx, sy) into sheet tile n.
  void to_tile(SheetImage& sheet, int n, int sx = 0, int sy = 0) const;

 private:
  Image img_;
  bool wraps_;
  bool wraps_y_;
};

// Shading from the upper left: returns a shade index 0..3 for a point at
// normalised offset (nx, ny) inside a round body, jittered by `grain` (0..1)
// of hash noise so foliage reads clumpy rather than banded.
int lit_shade(double nx, double ny, int x, int y, int seed, double grain, double bias = 0.0);

// Filled ellipse shaded as a lit round body (foliage, rocks, hay).
void blob(Pic& p, double cx, double cy, double rx, double ry, const Ramp& r, int seed, double grain,
          double bias = 0.0);
// A lumpy crown: a cluster of blobs around (cx, cy) within rx, ry.
void crown(Pic& p, double cx, double cy, double rx, double ry, const Ramp& r, int seed, int lumps = 7);
// A vertical trunk from y0 down to y1, widening from w0 to w1, lit on the left.
void trunk(Pic& p, double cx, int y0, int y1, double w0, double w1, const Ramp& r, int seed);
// A branch: a thick line drawn in a ramp's middle shade with a lit upper edge.
void branch(Pic& p, double x0, double y0, double x1, double y1, double w, const Ramp& r);
// Layered conifer of height h standing on (cx, base), tiers of jagged triangles.
void conifer(Pic& p, double cx, double base, double h, double w, const Ramp& leaf, const Ramp& bark,
             int seed);
// Flat polygon in one colour.
void poly(Pic& p, std::initializer_list<std::pair<double, double>> pts, Rgb c);
// A boulder: a lumpy polygon-ish ellipse with facets lit from the upper left.
void rock(Pic& p, double cx, double cy, double rx, double ry, const Ramp& r, int seed);
// A tuft of grass blades rising from (cx, base).
void tuft(Pic& p, int cx, int base, int h, int blades, const Ramp& r, int seed);

// Ground under a skyline: every pixel below surface(x) is filled. The lit rim
// faces the upper left, the body gets a texture by kind.
enum class Tex { grass, meadow, rock, soil, sand, water, moss, none };
struct Ground {
  Ramp r;
  Rgb edge;             // skyline pixel colour
  bool edged = true;
  int top = 8;          // thickness of the upper (shade 2) zone
  Tex tex = Tex::grass;
  int seed = 1;
  const Ramp* cap = nullptr;  // a second material over the first (grass on soil)
  int cap_depth = 0;
};
using Profile = std::function<double(int x)>;
void ground(Pic& p, const Profile& surface, const Ground& g);

// A row of overlapping crowns (a tree line) repeating across the picture:
// `count` trees between radius rmin..rmax whose tops sit around `top`; the
// space under the crowns down to the bottom is filled with the darkest shades.
struct Treeline {
  int count;
  double top;
  double rmin, rmax;
  bool pointed;  // conifers instead of round crowns
  int seed;
  double swell = 0;  // the line rises and falls this much over the picture
};
void treeline(Pic& p, const Treeline& t, const Ramp& leaf, Rgb edge);

// Below the floor line the layers must read as depth, never as ground: these
// let art sink into a haze, mist or darkness with distance downwards.

// 4 x 4 ordered-dither threshold, 0..15.
int bayer(int x, int y);
// Every art pixel fades towards `deep` with its depth under surface(x):
// unchanged above d0, fully `deep` from d1 on. Between them it steps through
// a half-way colour, dithered, so no fine gradient is needed.
void sink(Pic& p, const Profile& surface, Rgb deep, int d0, int d1);
// The same by picture row (y0 unchanged, y1 and below fully deep).
void sink_rows(Pic& p, Rgb deep, int y0, int y1);
// A bank of mist under top(x): no outline and no lit rim, a dithered fringe
// of `fringe` px above the top, wisps of the darker shades across a body of
// shade 2 that thickens into shade 3 with depth (dense fog lies low). With
// `dark`, the same in a dark ramp: the fringe and the thickening go to the
// darker shades, so the bank reads as darkness swallowing the view.
void mist(Pic& p, const Profile& top, const Ramp& m, int seed, int fringe = 3, bool dark = false);

}  // namespace datagen::bd
