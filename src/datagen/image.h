// Pixel images for the data generator: a whole sheet, a clipped view of one
// tile, and the small drawing vocabulary every painter shares.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <initializer_list>
#include <utility>
#include <vector>

#include "core/assets.h"

namespace datagen {

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(Rgb, Rgb) = default;
};

// Pure magenta: transparent on every sheet.
inline constexpr Rgb key{255, 0, 255};

// Colour helpers. All arithmetic is integer so output is identical everywhere.
Rgb mix(Rgb a, Rgb b, int t256);     // t256 = 0 gives a, 256 gives b
Rgb shade(Rgb c, int percent);       // percent < 100 darkens, > 100 lightens towards white
Rgb hex(std::uint32_t rrggbb);       // hex(0xff8800)
// Nudges a colour that would fall on (or, after 5-6-5 reduction, onto) the key.
Rgb safe(Rgb c);

class Image {
 public:
  Image() = default;
  Image(int w, int h, Rgb fill = key);
  int width() const { return w_; }
  int height() const { return h_; }
  Rgb get(int x, int y) const;  // outside reads key
  void set(int x, int y, Rgb c);  // outside is ignored
  const std::vector<Rgb>& pixels() const { return px_; }

 private:
  int w_ = 0, h_ = 0;
  std::vector<Rgb> px_;
};

// A clipped rectangular view into an image (usually one tile of a sheet).
// Coordinates are local to the view; nothing is ever written outside it.
class Canvas {
 public:
  Canvas(Image& img, int x0, int y0, int w, int h) : img_(&img), x0_(x0), y0_(y0), w_(w), h_(h) {}
  int width() const { return w_; }
  int height() const { return h_; }

  Rgb get(int x, int y) const;
  bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < w_ && y < h_; }
  bool is_key(int x, int y) const { return get(x, y) == key; }
  void px(int x, int y, Rgb c);

  void clear(Rgb c = key);
  void fill_rect(int x, int y, int w, int h, Rgb c);
  void rect(int x, int y, int w, int h, Rgb c);  // one-pixel frame
  void hline(int x0, int x1, int y, Rgb c);
  void vline(int x, int y0, int y1, Rgb c);
  void line(int x0, int y0, int x1, int y1, Rgb c);
  void fill_circle(int cx, int cy, int r, Rgb c);
  void circle(int cx, int cy, int r, Rgb c);
  void fill_ellipse(int cx, int cy, int rx, int ry, Rgb c);
  void fill_polygon(std::initializer_list<std::pair<int, int>> pts, Rgb c);
  void fill_polygon(const std::vector<std::pair<int, int>>& pts, Rgb c);

  // Draws a dark outline on every key pixel that touches (4-neighbour) a
  // non-key pixel of the view.
  void outline(Rgb c);
  // Replaces every pixel of colour `from` with `to`.
  void recolour(Rgb from, Rgb to);
  // Copies another view onto this one at (x, y); key pixels of the source are skipped.
  void blit(const Canvas& src, int x, int y);
  void blit_flipped_h(const Canvas& src, int x, int y);
  void blit_flipped_v(const Canvas& src, int x, int y);
  // True when every pixel is the key.
  bool empty() const;

  // Stamps text pixel art. Each row is a string; each character looks up its
  // colour in the legend; '.' and ' ' are transparent (left untouched).
  struct Legend {
    char ch;
    Rgb c;
  };
  void stamp(int x, int y, std::initializer_list<std::string_view> rows,
             std::initializer_list<Legend> legend);
  void stamp(int x, int y, const std::vector<std::string>& rows, const std::vector<Legend>& legend);

 private:
  Image* img_;
  int x0_, y0_, w_, h_;
};

// A tile sheet being painted: geometry from the game's sheet table.
class SheetImage {
 public:
  explicit SheetImage(tamaruke::Sheet s);
  const tamaruke::SheetInfo& info() const { return info_; }
  Canvas tile(int n);  // tile n, row-major; an out-of-range n gives an empty 0x0 view
  Canvas area(int x, int y, int w, int h) { return Canvas(img_, x, y, w, h); }
  Image& image() { return img_; }
  const Image& image() const { return img_; }

 private:
  tamaruke::SheetInfo info_;
  Image img_;
};

// Deterministic hash noise in 0..255 for textures.
int noise(int x, int y, int seed);

bool write_bmp(const std::string& path, const Image& img);  // 24-bit, bottom-up
bool write_png(const std::string& path, const Image& img);  // RGBA, key pixels transparent

}  // namespace datagen
