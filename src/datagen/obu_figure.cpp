/*
 * Stores a drawing as packed pens in an image, reshapes it, and turns it into colours at the end.
 * Painting goes through a canvas over the same image the transforms rewrite, so drawing and moving
 * can be mixed in sequence. The key colour marks emptiness throughout, both in the pen grid and in
 * the colour buffer of render(). That method shades cells from their neighbours, adds the outline,
 * closes small holes and only then writes to the destination.
 */
#include "datagen/obu_figure.h"

#include <algorithm>
#include <cmath>

namespace datagen::obu {

namespace {

struct Cell {
  Mat mat = 0;
  int level = 0;
  std::uint8_t flags = 0;
};

constexpr size_t kMaxPinhole = 6;

Cell decode(Rgb c) {
  // The key must be caught before unpacking, or its colour channels would read as a material; an
  // empty cell gets material 0.
  if (c == key) return {};
  return {c.r, c.g, c.b};
}

}  // namespace

Figure::Figure(int w, int h) : img_(w, h, key), cv_(img_, 0, 0, w, h) {}

// The view is rebuilt over the new img_, which is declared before cv_ and so already exists;
// copying o.cv_ would not tie it to this figure's pixels.
Figure::Figure(const Figure& o) : img_(o.img_), cv_(img_, 0, 0, o.width(), o.height()), ramps_(o.ramps_) {}

Figure& Figure::operator=(const Figure& o) {
  img_ = o.img_;
  cv_ = Canvas(img_, 0, 0, o.width(), o.height());
  ramps_ = o.ramps_;
  return *this;
}

Mat Figure::add(const Ramp& r) {
  ramps_.push_back(r);
  // The id is the ramp's index plus one: the first ramp gets 1 and render() reads it from
  // ramps_[0].
  return static_cast<Mat>(ramps_.size());
}

// Packs material, shade and flags into red, green and blue, which decode() reverses. Out-of-range
// shades are clamped, so pen(3, 5) gives {3, 3, 0}.
Rgb Figure::pen(Mat m, int level, std::uint8_t flags) {
  // Material ids stay far below 255, so a pen never equals the key.
  return {static_cast<std::uint8_t>(m), static_cast<std::uint8_t>(std::clamp(level, 0, 3)), flags};
}

Mat Figure::mat_at(int x, int y) const { return decode(img_.get(x, y)).mat; }

// Builds a second image because writing in place would overwrite cells not yet read. With axis2 =
// 35, column 19 lands on 16.
void Figure::mirror(int axis2) {
  Image out(width(), height(), key);
  for (int y = 0; y < height(); ++y)
    for (int x = 0; x < width(); ++x) out.set(axis2 - x, y, img_.get(x, y));
  img_ = out;
}

void Figure::flip_v() {
  Image out(width(), height(), key);
  for (int y = 0; y < height(); ++y)
    for (int x = 0; x < width(); ++x) out.set(x, height() - 1 - y, img_.get(x, y));
  img_ = out;
}

void Figure::shift(int dx, int dy) {
  Image out(width(), height(), key);
  for (int y = 0; y < height(); ++y)
    for (int x = 0; x < width(); ++x) out.set(x + dx, y + dy, img_.get(x, y));
  img_ = out;
}

// Material ids are copied unchanged and no ramps are merged, so both figures must have registered
// the same materials in the same order.
void Figure::overlay(const Figure& other, int dx, int dy) {
  for (int y = 0; y < other.height(); ++y)
    for (int x = 0; x < other.width(); ++x) {
      Rgb c = other.img_.get(x, y);
      if (c != key) img_.set(x + dx, y + dy, c);
    }
}

// With percent 50 and bottom 40, row 30 reads row 20 while row 40 reads itself. Percentages below
// 1 count as 1, which avoids dividing by zero.
void Figure::squash(int percent, int bottom) {
  Image out(width(), height(), key);
  for (int y = 0; y < height(); ++y) {
    // Each output row samples the source row that maps onto it.
    const int src = bottom - (bottom - y) * 100 / std::max(percent, 1);
    for (int x = 0; x < width(); ++x) out.set(x, y, img_.get(x, src));
  }
  img_ = out;
}

// The pivot comes in doubled coordinates so it can lie between cells: 32, 88 means (16, 44). Rows
// grow downwards, so positive angles turn clockwise.
void Figure::rotate(int cx2, int cy2, double deg) {
  Image out(width(), height(), key);
  const double a = deg * 3.14159265358979323846 / 180.0;
  const double ca = std::cos(a), sa = std::sin(a);
  const double cx = cx2 / 2.0, cy = cy2 / 2.0;
  for (int y = 0; y < height(); ++y)
    for (int x = 0; x < width(); ++x) {
      // Inverse mapping keeps the result free of holes.
      const double dx = x - cx, dy = y - cy;
      const double sx = ca * dx + sa * dy + cx, sy = -sa * dx + ca * dy + cy;
      out.set(x, y, img_.get(static_cast<int>(std::lround(sx)), static_cast<int>(std::lround(sy))));
    }
  img_ = out;
}

void Figure::remap(Mat from, Mat to) {
  for (int y = 0; y < height(); ++y)
    for (int x = 0; x < width(); ++x) {
      Rgb c = img_.get(x, y);
      if (c != key && c.r == from) img_.set(x, y, Rgb{static_cast<std::uint8_t>(to), c.g, c.b});
    }
}

void Figure::render(Canvas& dst, int ox, int oy, const RenderOptions& o) const {
  const int w = width(), h = height();
  std::vector<Rgb> out(static_cast<size_t>(w) * h, key);
  auto at = [&](int x, int y) { return decode(img_.get(x, y)); };
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const Cell c = at(x, y);
      if (c.mat == 0) continue;
      int level = c.level;
      if (!(c.flags & kFixed)) {
        // Neighbours come from the pen grid, not from finished colours, so scan order cannot
        // affect the shading.
        const Cell up = at(x, y - 1), left = at(x - 1, y), down = at(x, y + 1), right = at(x + 1, y);
        auto edge = [&](const Cell& n) { return n.mat == 0 ? o.rim : (o.inner_edges && n.mat != c.mat); };
        // Light comes from the upper left: top and left edges catch it, the
        // bottom and right edges fall into shade. Inner edges only shade, so
        // a part lying over another reads as in front of it.
        const bool lit = (up.mat == 0 && o.rim) || (left.mat == 0 && o.rim);
        const bool dark = edge(down) || edge(right);
        // A cell that is both lit and dark keeps its painted shade, as in a part one cell wide;
        // otherwise shade 2 becomes 3 or 1.
        level += (lit ? 1 : 0) - (dark ? 1 : 0);
      }
      const size_t i = static_cast<size_t>(y) * w + x;
      const Ramp& r = ramps_[static_cast<size_t>(c.mat - 1)];
      out[i] = safe(r.c[std::clamp(level, 0, 3)]);
    }
  if (o.outline) {
    // Tests read out while writes go to ring; otherwise new outline pixels would count as art and
    // the outline would spread along the scan.
    std::vector<Rgb> ring = out;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const size_t i = static_cast<size_t>(y) * w + x;
        if (out[i] != key) continue;
        auto art = [&](int xx, int yy) {
          return xx >= 0 && yy >= 0 && xx < w && yy < h && out[static_cast<size_t>(yy) * w + xx] != key;
        };
        if (art(x - 1, y) || art(x + 1, y) || art(x, y - 1) || art(x, y + 1)) ring[i] = o.outline_colour;
      }
    out.swap(ring);
  }
  // Pinholes of key colour walled in by the art would flicker as stray
  // background specks; close them with the outline colour. Larger openings
  // (between legs, tentacles) stay see-through.
  {
    std::vector<int> comp(out.size(), -1);
    std::vector<size_t> stack, members;
    for (size_t start = 0; start < out.size(); ++start) {
      if (out[start] != key || comp[start] != -1) continue;
      bool touches_edge = false;
      members.clear();
      stack.push_back(start);
      // Marking on push, not on pop, keeps a cell from being stacked twice by different
      // neighbours.
      comp[start] = 1;
      while (!stack.empty()) {
        const size_t i = stack.back();
        stack.pop_back();
        members.push_back(i);
        const int x = static_cast<int>(i % static_cast<size_t>(w)), y = static_cast<int>(i / static_cast<size_t>(w));
        if (x == 0 || y == 0 || x == w - 1 || y == h - 1) touches_edge = true;
        const int nx[4] = {x - 1, x + 1, x, x}, ny[4] = {y, y, y - 1, y + 1};
        for (int k = 0; k < 4; ++k) {
          if (nx[k] < 0 || ny[k] < 0 || nx[k] >= w || ny[k] >= h) continue;
          const size_t j = static_cast<size_t>(ny[k]) * w + nx[k];
          if (out[j] == key && comp[j] == -1) {
            comp[j] = 1;
            stack.push_back(j);
          }
        }
      }
      // Regions reaching the border are background whatever their size. The outline has already
      // narrowed the holes: a 4 by 5 opening shrinks to 2 by 3, six cells, and is closed, while 5
      // by 5 leaves nine and stays open.
      if (!touches_edge && members.size() <= kMaxPinhole)
        for (size_t i : members) out[i] = o.outline_colour;
    }
  }
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const Rgb c = out[static_cast<size_t>(y) * w + x];
      if (c != key) dst.px(ox + x, oy + y, c);
    }
}

}  // namespace datagen::obu
