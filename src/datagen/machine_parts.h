// Machines and bosses are drawn as flat parts first (which material, which
// of its four shades) and lit afterwards. Lighting after the layout means a
// mirrored boss or a reused block body still gets its highlight on the upper
// left and its shadow on the lower right, and every part gets the same bevel
// without hand-placed highlight lines.
#pragma once

#include <cstdint>
#include <vector>

#include "datagen/image.h"

namespace datagen::machine {

// Four shades of one material, darkest first.
struct Ramp {
  Rgb c[4];
};

inline Ramp ramp(const Rgb (&c)[4]) { return {{c[0], c[1], c[2], c[3]}}; }

class Parts {
 public:
  Parts(int w, int h);
  Parts(const Parts& o);
  Parts& operator=(const Parts& o);

  // A part is one lit piece: a material ramp and whether it gets the bevel.
  // Ids start at 1. Pieces of the same part that touch merge into one shape.
  int add(const Ramp& r, bool bevel = true);
  int add(const Rgb (&c)[4], bool bevel = true) { return add(ramp(c), bevel); }

  // The pen that paints `part` at shade 0..3. Draw with the Canvas primitives
  // on canvas(); render() turns pens into colours.
  static Rgb pen(int part, int shade);

  Canvas& canvas() { return cv_; }
  int width() const { return ids_.width(); }
  int height() const { return ids_.height(); }
  bool painted(int x, int y) const { return ids_.get(x, y) != key; }
  int part_at(int x, int y) const;

  void mirror();  // left-right about the centre of the grid
  void flip_v();  // top-bottom about the centre of the grid

  struct Look {
    bool outline = true;
    Rgb outline_colour{34, 26, 40};
    // Blend every lit colour towards `flash` by flash_t / 256 (hit flashes).
    Rgb flash{255, 255, 255};
    int flash_t = 0;
  };
  // Writes the lit parts into dst at (x, y); empty cells leave dst untouched.
  void render(Canvas& dst, int x, int y, const Look& look) const;
  void render(Canvas& dst, int x = 0, int y = 0) const { render(dst, x, y, Look{}); }

 private:
  struct Info {
    Ramp ramp;
    bool bevel;
  };
  Image ids_;
  Canvas cv_;
  std::vector<Info> parts_;
};

}  // namespace datagen::machine
