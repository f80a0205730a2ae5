// The icon shows the hero from the player sheet on a rounded tile of dusk sky.
// One figure cannot serve every size: from 64 up the whole figure stands on a
// strip of grass (128 and 256 are the 64 picture enlarged, keeping its
// pixels crisp like the game's); 48 drops the grass and lets the feet run
// off the edge; 32 crops to head and shoulders so the hat and face stay big;
// at 16 the sprite's pixels would merge, so that size is drawn on its own as
// just the hat, the fox ears and the face.
#include "datagen/icon.h"

#include <algorithm>

#include "datagen/painters.h"
#include "datagen/palette.h"

namespace datagen {

namespace {

// Standing, facing right, pellet glowing in the palm (the firing pose).
constexpr int hero_tile = 193;

bool inside_rounded(int x, int y, int size, int r) {
  const int cx = std::clamp(x, r, size - 1 - r), cy = std::clamp(y, r, size - 1 - r);
  const int dx = x - cx, dy = y - cy;
  return dx * dx + dy * dy <= r * r + r / 2;
}

// The rounded tile: dusk sky fading from indigo to orange, and a
// pale moon. ground_rows > 0 adds a strip of grass along the bottom.
Image backdrop(int size, int radius, int ground_rows) {
  Image img(size, size);
  for (int y = 0; y < size; ++y) {
    const Rgb sky = y * 2 < size ? mix(pal::cloak[1], pal::spirit[2], y * 512 / size)
                                 : mix(pal::spirit[2], pal::hero_accent[3], (y * 2 - size) * 256 / size);
    for (int x = 0; x < size; ++x) {
      if (!inside_rounded(x, y, size, radius)) continue;
      img.set(x, y, safe(sky));
    }
  }
  Canvas c(img, 0, 0, size, size);
  const int moon_r = size / 6;
  const int mx = size - size / 4 - 1, my = size / 4;
  for (int y = my - moon_r; y <= my + moon_r; ++y)
    for (int x = mx - moon_r; x <= mx + moon_r; ++x)
      if ((x - mx) * (x - mx) + (y - my) * (y - my) <= moon_r * moon_r && inside_rounded(x, y, size, radius))
        c.px(x, y, pal::paper[3]);
  for (int y = size - ground_rows; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      if (!inside_rounded(x, y, size, radius)) continue;
      const int depth = y - (size - ground_rows);
      c.px(x, y, depth == 0 ? pal::grass[3] : depth == 1 ? pal::grass[2] : depth < 4 ? pal::grass[1] : pal::soil[1]);
    }
  return img;
}

// Draws the frame last, so nothing painted inside can cover it.
void frame(Image& img, int radius) {
  const int size = img.width();
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      if (!inside_rounded(x, y, size, radius)) continue;
      const bool edge = !inside_rounded(x - 1, y, size, radius) || !inside_rounded(x + 1, y, size, radius) ||
                        !inside_rounded(x, y - 1, size, radius) || !inside_rounded(x, y + 1, size, radius);
      if (edge) img.set(x, y, pal::outline);
    }
}

// Copies the hero's tile with its top-left corner at (x, y), clipped to the
// rounded tile, with a dark outline so the figure stands off the sky.
void put_hero(Image& img, int x, int y, int radius) {
  SheetImage sheet(tamaruke::Sheet::obu);
  paint_obu(sheet);
  const Canvas src = sheet.tile(hero_tile);
  Image figure(src.width() + 2, src.height() + 2);
  Canvas fc(figure, 0, 0, figure.width(), figure.height());
  fc.blit(src, 1, 1);
  fc.outline(pal::outline);
  const int size = img.width();
  for (int fy = 0; fy < figure.height(); ++fy)
    for (int fx = 0; fx < figure.width(); ++fx) {
      const Rgb p = figure.get(fx, fy);
      const int px = x + fx - 1, py = y + fy - 1;
      if (p != key && inside_rounded(px, py, size, radius)) img.set(px, py, p);
    }
}

Image enlarged(const Image& small, int factor) {
  Image big(small.width() * factor, small.height() * factor);
  for (int y = 0; y < big.height(); ++y)
    for (int x = 0; x < big.width(); ++x) big.set(x, y, small.get(x / factor, y / factor));
  return big;
}

Image whole_figure() {
  constexpr int size = 64, radius = 12;
  Image img = backdrop(size, radius, 9);
  // The figure's feet rest on the grass line.
  put_hero(img, 15, size - 9 - 46 + 1, radius);
  frame(img, radius);
  return img;
}

Image upper_body(int size, int radius, int x, int y) {
  Image img = backdrop(size, radius, 0);
  put_hero(img, x, y, radius);
  frame(img, radius);
  return img;
}

// The smallest size, one pixel at a time: fox ears, straw hat with its
// orange cord, face with two eyes, and the scarf.
Image tiny() {
  constexpr int size = 16, radius = 3;
  Image img = backdrop(size, radius, 0);
  Canvas c(img, 0, 0, size, size);
  c.stamp(1, 0,
          {
              "................",
              "..k.......k.....",
              ".kOk.....kOk....",
              ".kOOk...kOOk....",
              ".kOoOkkkOoOk....",
              "..kkLLHHHHkk....",
              ".kLLHHHHHHHhk...",
              "kHHrrrrrrrrHhk..",
              "khhhhhhhhhhhhhk.",
              ".kkkfssssssskk..",
              "...kfsssesesk...",
              "...kfsssesesk...",
              "...kksssssSkk...",
              "..krrrrrrrrrk...",
              ".kcccrrccccccck.",
              "................",
          },
          {{'k', pal::outline},
           {'o', pal::fox_fur[1]},
           {'O', pal::fox_fur[2]},
           {'h', pal::straw[1]},
           {'H', pal::straw[2]},
           {'L', pal::straw[3]},
           {'r', pal::hero_accent[2]},
           {'f', pal::fox_fur[1]},
           {'s', pal::skin[2]},
           {'S', pal::skin[1]},
           {'e', pal::outline},
           {'c', pal::cloak[1]}});
  frame(img, radius);
  return img;
}

}  // namespace

Image paint_icon(int size) {
  switch (size) {
    case 16: return tiny();
    case 32: return upper_body(32, 6, -3, 3);
    case 48: return upper_body(48, 9, 9, 5);
    case 64: return whole_figure();
    case 128: return enlarged(whole_figure(), 2);
    case 256: return enlarged(whole_figure(), 4);
    default: return Image();
  }
}

}  // namespace datagen
