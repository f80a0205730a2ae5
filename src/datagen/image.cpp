/*
 * Holds pixels row by row in one vector and draws on them with integer arithmetic, the key colour
 * standing for transparent. An Image owns the pixels; a Canvas is just a pointer to it with an
 * offset and a size, so the image must outlive its views and stay at the same address. Shapes pass
 * through the view's clipping before they reach Image::set, which checks its own bounds again.
 * SheetImage starts a sheet filled with key and hands out tile views, and write_bmp saves the
 * finished image.
 */
#include "datagen/image.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace datagen {

// Clamping t keeps the two weights between 0 and 256 with a sum of 256, so each channel stays
// within a byte. Division truncates: halfway from 0 to 255 gives 127.
Rgb mix(Rgb a, Rgb b, int t) {
  t = std::clamp(t, 0, 256);
  auto m = [t](int x, int y) { return static_cast<std::uint8_t>((x * (256 - t) + y * t) / 256); };
  return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b)};
}

Rgb shade(Rgb c, int percent) {
  if (percent <= 100) {
    auto s = [percent](int x) { return static_cast<std::uint8_t>(x * percent / 100); };
    return {s(c.r), s(c.g), s(c.b)};
  }
  // The excess over 100 is rescaled to the 0..256 range of mix: 150 percent gives 128, half way to
  // white. From 200 percent on the result is white.
  return mix(c, Rgb{255, 255, 255}, (percent - 100) * 256 / 100);
}

Rgb hex(std::uint32_t v) {
  return {static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8),
          static_cast<std::uint8_t>(v)};
}

// Raising green alone is enough: 0x30 becomes 12 in six bits, where the key has 0. For example,
// (250, 10, 240) becomes (250, 48, 240).
Rgb safe(Rgb c) {
  // In 5-6-5 the key is (31, 0, 31); keep well clear of it.
  if (c.r >= 0xE0 && c.g < 0x20 && c.b >= 0xE0) c.g = 0x30;
  return c;
}

Image::Image(int w, int h, Rgb fill) : w_(w), h_(h), px_(static_cast<size_t>(w) * h, fill) {}

Rgb Image::get(int x, int y) const {
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return key;
  return px_[static_cast<size_t>(y) * w_ + x];
}

void Image::set(int x, int y, Rgb c) {
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
  px_[static_cast<size_t>(y) * w_ + x] = c;
}

Rgb Canvas::get(int x, int y) const {
  // Coordinates beyond the view read as key even where the image has paint there, so a
  // neighbouring tile never influences this one.
  if (!inside(x, y)) return key;
  return img_->get(x0_ + x, y0_ + y);
}

void Canvas::px(int x, int y, Rgb c) {
  if (!inside(x, y)) return;
  img_->set(x0_ + x, y0_ + y, c);
}

void Canvas::clear(Rgb c) { fill_rect(0, 0, w_, h_, c); }

void Canvas::fill_rect(int x, int y, int w, int h, Rgb c) {
  // Clipping the loop bounds to the view allows set to be called directly without px. A zero or
  // negative size leaves the loops empty.
  for (int j = std::max(0, y); j < std::min(h_, y + h); ++j)
    for (int i = std::max(0, x); i < std::min(w_, x + w); ++i) img_->set(x0_ + i, y0_ + j, c);
}

void Canvas::rect(int x, int y, int w, int h, Rgb c) {
  // Without this guard a width of 0 would call hline(x, x - 1), which swaps its ends and paints
  // two pixels.
  if (w <= 0 || h <= 0) return;
  hline(x, x + w - 1, y, c);
  hline(x, x + w - 1, y + h - 1, c);
  vline(x, y, y + h - 1, c);
  vline(x + w - 1, y, y + h - 1, c);
}

void Canvas::hline(int x0, int x1, int y, Rgb c) {
  if (x0 > x1) std::swap(x0, x1);
  for (int x = x0; x <= x1; ++x) px(x, y, c);
}

void Canvas::vline(int x, int y0, int y1, Rgb c) {
  if (y0 > y1) std::swap(y0, y1);
  for (int y = y0; y <= y1; ++y) px(x, y, c);
}

void Canvas::line(int x0, int y0, int x1, int y1, Rgb c) {
  int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
  int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    px(x0, y0, c);
    if (x0 == x1 && y0 == y1) break;
    int e2 = 2 * err;
    // Both tests use e2 from before either update, so one pass can step on both axes. From (0,0)
    // to (3,1) the pixels are (0,0), (1,0), (2,1) and (3,1).
    if (e2 >= dy) { err += dy; x0 += sx; }
    if (e2 <= dx) { err += dx; y0 += sy; }
  }
}

void Canvas::fill_circle(int cx, int cy, int r, Rgb c) { fill_ellipse(cx, cy, r, r, c); }

void Canvas::circle(int cx, int cy, int r, Rgb c) {
  // Walks one eighth of the circle from (r, 0) to the diagonal and mirrors each point eight ways.
  // The sign of err decides whether x stays or moves in by one. Radius 2 visits (2,0) and (2,1); a
  // negative radius draws nothing.
  int x = r, y = 0, err = 1 - r;
  while (x >= y) {
    px(cx + x, cy + y, c); px(cx + y, cy + x, c); px(cx - y, cy + x, c); px(cx - x, cy + y, c);
    px(cx - x, cy - y, c); px(cx - y, cy - x, c); px(cx + y, cy - x, c); px(cx + x, cy - y, c);
    ++y;
    if (err < 0) {
      err += 2 * y + 1;
    } else {
      --x;
      err += 2 * (y - x) + 1;
    }
  }
}

void Canvas::fill_ellipse(int cx, int cy, int rx, int ry, Rgb c) {
  if (rx < 0 || ry < 0) return;
  // The ellipse equation is multiplied out to avoid dividing by a radius, so a zero radius works:
  // rx = 0 draws a vertical line. Products of four radii grow fast, hence the 64-bit type.
  long long rx2 = static_cast<long long>(rx) * rx, ry2 = static_cast<long long>(ry) * ry;
  for (int y = -ry; y <= ry; ++y)
    for (int x = -rx; x <= rx; ++x)
      // Slightly generous test so small circles look round rather than diamond-like.
      if (x * x * ry2 + y * y * rx2 <= rx2 * ry2 + (rx2 + ry2) / 4) px(cx + x, cy + y, c);
}

void Canvas::fill_polygon(std::initializer_list<std::pair<int, int>> pts, Rgb c) {
  fill_polygon(std::vector<std::pair<int, int>>(pts), c);
}

void Canvas::fill_polygon(const std::vector<std::pair<int, int>>& pts, Rgb c) {
  if (pts.size() < 3) return;
  int ymin = pts[0].second, ymax = pts[0].second;
  for (auto& p : pts) {
    ymin = std::min(ymin, p.second);
    ymax = std::max(ymax, p.second);
  }
  std::vector<int> xs;
  for (int y = ymin; y <= ymax; ++y) {
    xs.clear();
    // Sample at the pixel centre row; integer math with doubled coordinates.
    int sy = 2 * y + 1;
    for (size_t i = 0; i < pts.size(); ++i) {
      auto [ax, ay] = pts[i];
      auto [bx, by] = pts[(i + 1) % pts.size()];
      int ay2 = 2 * ay, by2 = 2 * by;
      // sy is odd and doubled vertices are even, so a row never passes exactly through a corner.
      // Horizontal edges fail the test, which also keeps the divisor below from being zero, and
      // crossings come in pairs.
      if ((ay2 <= sy && by2 > sy) || (by2 <= sy && ay2 > sy)) {
        // x at sy, doubled
        int x2 = 2 * ax + (sy - ay2) * (2 * bx - 2 * ax) / (by2 - ay2);
        xs.push_back(x2);
      }
    }
    // Crossings arrive in edge order; sorting lets each pair bound a filled span, whatever
    // direction the points run in.
    std::sort(xs.begin(), xs.end());
    for (size_t i = 0; i + 1 < xs.size(); i += 2) {
      // Back from doubled coordinates, crossings at 3 and 9 fill pixels 2 to 4.
      int xa = (xs[i] + 1) / 2, xb = (xs[i + 1] - 1) / 2;
      for (int x = xa; x <= xb; ++x) px(x, y, c);
    }
  }
  // Edges themselves, so thin shapes never vanish.
  for (size_t i = 0; i < pts.size(); ++i) {
    auto [ax, ay] = pts[i];
    auto [bx, by] = pts[(i + 1) % pts.size()];
    line(ax, ay, bx, by, c);
  }
}

void Canvas::outline(Rgb c) {
  // Marks are collected before painting, since a pixel painted at once would count as non-key for
  // the next one and the outline would spread. Shapes need a one-pixel margin inside the view for
  // a complete outline.
  std::vector<std::pair<int, int>> marks;
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x) {
      if (!is_key(x, y)) continue;
      bool touch = (inside(x - 1, y) && !is_key(x - 1, y)) || (inside(x + 1, y) && !is_key(x + 1, y)) ||
                   (inside(x, y - 1) && !is_key(x, y - 1)) || (inside(x, y + 1) && !is_key(x, y + 1));
      if (touch) marks.emplace_back(x, y);
    }
  for (auto [x, y] : marks) px(x, y, c);
}

void Canvas::recolour(Rgb from, Rgb to) {
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x)
      if (get(x, y) == from) px(x, y, to);
}

// Copies in place, row by row, so overlapping views of one image may read pixels just written.
void Canvas::blit(const Canvas& src, int x, int y) {
  for (int j = 0; j < src.height(); ++j)
    for (int i = 0; i < src.width(); ++i) {
      Rgb c = src.get(i, j);
      if (c != key) px(x + i, y + j, c);
    }
}

void Canvas::blit_flipped_h(const Canvas& src, int x, int y) {
  for (int j = 0; j < src.height(); ++j)
    for (int i = 0; i < src.width(); ++i) {
      Rgb c = src.get(src.width() - 1 - i, j);
      if (c != key) px(x + i, y + j, c);
    }
}

void Canvas::blit_flipped_v(const Canvas& src, int x, int y) {
  for (int j = 0; j < src.height(); ++j)
    for (int i = 0; i < src.width(); ++i) {
      Rgb c = src.get(i, src.height() - 1 - j);
      if (c != key) px(x + i, y + j, c);
    }
}

bool Canvas::empty() const {
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x)
      if (!is_key(x, y)) return false;
  return true;
}

void Canvas::stamp(int x, int y, std::initializer_list<std::string_view> rows,
                   std::initializer_list<Legend> legend) {
  int j = 0;
  for (std::string_view row : rows) {
    for (int i = 0; i < static_cast<int>(row.size()); ++i) {
      char ch = row[i];
      if (ch == '.' || ch == ' ') continue;
      // The first matching entry wins, and a character missing from the legend leaves its pixel
      // alone. An entry coloured key erases.
      for (const Legend& l : legend)
        if (l.ch == ch) {
          px(x + i, y + j, l.c);
          break;
        }
    }
    ++j;
  }
}

void Canvas::stamp(int x, int y, const std::vector<std::string>& rows, const std::vector<Legend>& legend) {
  for (int j = 0; j < static_cast<int>(rows.size()); ++j)
    for (int i = 0; i < static_cast<int>(rows[j].size()); ++i) {
      char ch = rows[j][i];
      if (ch == '.' || ch == ' ') continue;
      for (const Legend& l : legend)
        if (l.ch == ch) {
          px(x + i, y + j, l.c);
          break;
        }
    }
}

// The image size is read from info_, so info_ must stay declared before img_.
SheetImage::SheetImage(tamaruke::Sheet s)
    : info_(tamaruke::sheet_info(s)),
      img_(info_.per_row * info_.tile_w, info_.rows * info_.tile_h, key) {}

Canvas SheetImage::tile(int n) {
  if (n < 0 || n >= info_.count) return Canvas(img_, 0, 0, 0, 0);
  // With 10 tiles per row, tile 23 sits in column 3 of row 2.
  return Canvas(img_, (n % info_.per_row) * info_.tile_w, (n / info_.per_row) * info_.tile_h,
                info_.tile_w, info_.tile_h);
}

int noise(int x, int y, int seed) {
  // Unsigned arithmetic makes overflow wrap and accepts negative coordinates. The later shifts
  // fold high bits into the low byte that is returned.
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                    static_cast<std::uint32_t>(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return static_cast<int>(h & 0xFF);
}

static void put_u16(std::FILE* f, unsigned v) {
  unsigned char b[2] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8)};
  std::fwrite(b, 1, 2, f);
}
static void put_u32(std::FILE* f, unsigned v) {
  unsigned char b[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                        static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
  std::fwrite(b, 1, 4, f);
}

bool write_bmp(const std::string& path, const Image& img) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const int w = img.width(), h = img.height();
  // BMP rows are padded to a multiple of four bytes: a width of 5 needs 15 bytes and takes 16.
  const unsigned row = static_cast<unsigned>((w * 3 + 3) & ~3);
  const unsigned data = row * static_cast<unsigned>(h);
  std::fwrite("BM", 1, 2, f);
  // 54 is the 14-byte file header plus the 40-byte info header, and so also the offset of the
  // pixels.
  put_u32(f, 54 + data);
  put_u32(f, 0);
  put_u32(f, 54);
  put_u32(f, 40);
  put_u32(f, static_cast<unsigned>(w));
  put_u32(f, static_cast<unsigned>(h));
  put_u16(f, 1);
  put_u16(f, 24);
  put_u32(f, 0);
  put_u32(f, data);
  put_u32(f, 2835);
  put_u32(f, 2835);
  put_u32(f, 0);
  put_u32(f, 0);
  // Zeroed once; the pixel loop leaves the padding bytes at zero.
  std::vector<unsigned char> line(row, 0);
  for (int y = h - 1; y >= 0; --y) {
    for (int x = 0; x < w; ++x) {
      Rgb c = img.get(x, y);
      line[x * 3 + 0] = c.b;
      line[x * 3 + 1] = c.g;
      line[x * 3 + 2] = c.r;
    }
    std::fwrite(line.data(), 1, row, f);
  }
  return std::fclose(f) == 0;
}

}  // namespace datagen
