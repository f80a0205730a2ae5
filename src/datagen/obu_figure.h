// Character art is drawn in two steps: first as a grid of materials (which
// ramp, which of its four shades, a couple of flags), then rendered to real
// colours. Keeping the materials until the end lets one drawing be mirrored
// or flipped upside down and still get its rim light from the upper left and
// its dark outline added afterwards, so left- and right-facing tiles never
// drift apart.
#pragma once

#include <cstdint>
#include <vector>

#include "datagen/image.h"

namespace datagen::obu {

// Four shades of one material, darkest first.
struct Ramp {
  Rgb c[4];
};

inline Ramp ramp(const Rgb (&c)[4]) { return {{c[0], c[1], c[2], c[3]}}; }

// Flags of a painted cell.
enum : std::uint8_t {
  kAuto = 0,   // rim-lit and rim-shaded by render()
  kFixed = 1,  // shade kept exactly as painted (eyes, markings, glows)
};

// Drawing ids: the materials of one figure, by the order they were added.
using Mat = int;

class Figure {
 public:
  explicit Figure(int w = 32, int h = 48);
  // The canvas views this figure's own pixels, so copies get a fresh view.
  Figure(const Figure& o);
  Figure& operator=(const Figure& o);

  // Registers a material; ids start at 1 (0 means empty).
  Mat add(const Ramp& r);
  Mat add(const Rgb (&c)[4]) { return add(ramp(c)); }

  // The pen colour that paints material m at shade level 0..3. Draw with the
  // Canvas primitives on canvas(); render() turns the pens into colours.
  static Rgb pen(Mat m, int level, std::uint8_t flags = kAuto);
  static Rgb fixed(Mat m, int level) { return pen(m, level, kFixed); }

  Canvas& canvas() { return cv_; }
  int width() const { return img_.width(); }
  int height() const { return img_.height(); }

  // Mirrors left-right about the vertical line x = axis2 / 2 (axis2 = 31
  // mirrors about the tile centre); cells pushed outside are lost.
  void mirror(int axis2);
  void flip_v();
  void shift(int dx, int dy);
  // Copies every painted cell of another figure (of the same size) over this one.
  void overlay(const Figure& other, int dx = 0, int dy = 0);
  // Squashes the drawing vertically towards its bottom row by percent (100 = unchanged).
  void squash(int percent, int bottom);
  // Turns the drawing about (cx, cy) by deg degrees, nearest neighbour.
  void rotate(int cx2, int cy2, double deg);
  // Replaces material `from` by `to` (keeping shades and flags).
  void remap(Mat from, Mat to);
  // Removes painted cells where drop(x, y) is true.
  template <class F>
  void erase_if(F drop) {
    for (int y = 0; y < height(); ++y)
      for (int x = 0; x < width(); ++x)
        if (drop(x, y)) img_.set(x, y, key);
  }
  bool painted(int x, int y) const { return img_.get(x, y) != key; }
  Mat mat_at(int x, int y) const;

  struct RenderOptions {
    bool rim = true;           // light/shade the silhouette from the upper left
    bool inner_edges = true;   // also shade where two materials meet
    bool outline = true;       // dark outline around the whole figure
    Rgb outline_colour{34, 26, 40};
  };
  // Writes the figure into dst at (x, y); empty cells leave dst untouched.
  void render(Canvas& dst, int x, int y, const RenderOptions& o) const;
  void render(Canvas& dst, int x = 0, int y = 0) const { render(dst, x, y, RenderOptions{}); }

 private:
  Image img_;
  Canvas cv_;
  std::vector<Ramp> ramps_;
};

}  // namespace datagen::obu
