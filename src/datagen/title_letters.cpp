/*
 * Turns a letter's brush strokes into pixels on a canvas. strokes picks the shared, read-only
 * stroke table, and draw_letter stamps discs along a private copy of each stroke into a 64 x 64
 * ink grid. Once the strokes are all in the grid, an edge mask is grown from it, so the outline
 * surrounds the whole letter and not each stroke. The canvas is touched last: shadow first, then
 * outline and ink together.
 */
#include "datagen/title_letters.h"

#include <algorithm>
#include <cmath>

namespace datagen::title {

namespace {

// Letter designs. Ink stays within x 3..50, y 3..58 of the box so the
// outline and shadow still fit the 55 px letter pitch and the 64 px tile.
// clang-format off
const std::vector<Stroke> kT = {
    {{5, 10, 3.6}, {16, 8, 3.4}, {30, 7, 3.2}, {42, 6, 3.0}, {47, 8, 2.4}},
    {{25, 9, 4.6}, {25, 24, 4.2}, {24, 40, 3.6}, {23, 51, 2.6}, {20, 56, 1.2}},
};
const std::vector<Stroke> kA = {
    {{25, 5, 3.0}, {20, 18, 3.4}, {14, 33, 4.0}, {8, 47, 4.4}, {4, 55, 2.0}},
    {{26, 6, 3.6}, {32, 20, 4.0}, {38, 36, 4.4}, {43, 50, 4.2}, {47, 55, 2.2}},
    {{13, 37, 3.0}, {25, 36, 2.8}, {36, 35, 2.4}, {40, 34, 1.4}},
};
const std::vector<Stroke> kM = {
    {{7, 8, 4.0}, {6, 24, 3.6}, {6, 40, 3.4}, {5, 53, 2.2}, {4, 56, 1.0}},
    {{8, 8, 3.2}, {16, 22, 3.4}, {24, 35, 3.6}, {32, 22, 3.2}, {41, 7, 3.0}},
    {{42, 7, 4.2}, {43, 24, 3.8}, {44, 40, 3.6}, {45, 52, 2.6}, {47, 56, 1.2}},
};
const std::vector<Stroke> kR = {
    {{9, 6, 4.4}, {9, 22, 4.0}, {9, 38, 3.6}, {8, 51, 2.6}, {7, 56, 1.2}},
    {{11, 7, 3.2}, {24, 6, 3.4}, {36, 8, 3.6}, {42, 15, 3.6}, {39, 24, 3.2}, {28, 29, 2.8}, {13, 30, 2.4}},
    {{20, 30, 3.4}, {29, 38, 3.8}, {38, 47, 4.2}, {44, 53, 3.0}, {48, 56, 1.4}},
};
const std::vector<Stroke> kU = {
    {{9, 6, 4.4}, {8, 22, 4.0}, {9, 38, 3.8}, {14, 49, 3.6}, {25, 54, 3.4}, {36, 50, 3.2}, {41, 40, 3.0}},
    {{42, 6, 4.0}, {42, 24, 3.6}, {42, 42, 3.4}, {43, 52, 2.4}, {46, 56, 1.2}},
};
const std::vector<Stroke> kK = {
    {{9, 6, 4.4}, {9, 22, 4.0}, {9, 38, 3.8}, {8, 51, 2.8}, {7, 56, 1.2}},
    {{44, 6, 3.4}, {34, 15, 3.2}, {22, 25, 3.0}, {12, 32, 2.4}},
    {{19, 26, 3.2}, {28, 35, 3.8}, {37, 45, 4.2}, {44, 53, 3.0}, {48, 56, 1.4}},
};
const std::vector<Stroke> kE = {
    {{9, 7, 4.2}, {9, 22, 3.8}, {9, 38, 3.6}, {9, 50, 3.4}},
    {{10, 8, 3.4}, {24, 7, 3.2}, {38, 6, 3.0}, {45, 7, 2.2}},
    {{11, 29, 3.0}, {22, 29, 2.8}, {33, 28, 2.4}, {37, 28, 1.4}},
    {{10, 51, 3.6}, {24, 51, 3.4}, {38, 50, 3.4}, {44, 51, 2.6}, {48, 54, 1.2}},
};
// clang-format on

double wobble(int seed, int a, int b) { return (noise(a, b, seed) - 127.5) / 127.5; }

}  // namespace

// A character outside the six cases gets the strokes of E, so the call has no failure result to
// check.
const std::vector<Stroke>& strokes(char letter) {
  switch (letter) {
    case 'T': return kT;
    case 'A': return kA;
    case 'M': return kM;
    case 'R': return kR;
    case 'U': return kU;
    case 'K': return kK;
    default: return kE;
  }
}

void draw_letter(Canvas& c, int ox, int oy, char letter, const LetterStyle& st) {
  constexpr int W = 64, H = 64;
  // 0 empty, 1 ink, 2 streak.
  std::vector<int> ink(W * H, 0);
  const auto& ss = strokes(letter);
  // The stroke's index feeds the noise below, so reordering the strokes in a table changes their
  // wobble and streaks.
  for (size_t si = 0; si < ss.size(); ++si) {
    // A copy, because the weight, the added start point and the wobble all edit the points.
    Stroke s = ss[si];
    for (BrushPoint& bp : s) bp.r *= st.weight;
    // The brush lands slanted: a small press up and to the left of the start.
    s.insert(s.begin(), BrushPoint{s[0].x - 2.2, s[0].y - 2.0, s[0].r * 0.7});
    if (st.wobble_seed)
      for (size_t i = 0; i < s.size(); ++i) {
        // The key stays unique per point while a stroke has at most 16 points; the longest has 8
        // with the added one. Point 2 of stroke 1 gives 18.
        const int a = static_cast<int>(si * 16 + i);
        s[i].x += 1.5 * wobble(st.wobble_seed, a, 1);
        s[i].y += 1.5 * wobble(st.wobble_seed, a, 2);
        s[i].r *= 1.0 + 0.08 * wobble(st.wobble_seed, a, 3);
      }
    // Measured after the wobble, so that t below runs from 0 to 1 over the path really drawn.
    double total = 0;
    for (size_t i = 1; i < s.size(); ++i) total += std::hypot(s[i].x - s[i - 1].x, s[i].y - s[i - 1].y);
    double run = 0;
    for (size_t i = 1; i < s.size(); ++i) {
      const BrushPoint a = s[i - 1], b = s[i];
      const double len = std::hypot(b.x - a.x, b.y - a.y);
      const double dx = (b.x - a.x) / std::max(len, 1e-6), dy = (b.y - a.y) / std::max(len, 1e-6);
      // Four stamps per pixel of length leave no gaps: a 10 px segment takes 40 steps. At least
      // one step keeps the division for f valid when two points coincide.
      const int steps = std::max(1, static_cast<int>(len * 4));
      for (int k = 0; k <= steps; ++k) {
        const double f = static_cast<double>(k) / steps;
        const double px = a.x + (b.x - a.x) * f, py = a.y + (b.y - a.y) * f, r = a.r + (b.r - a.r) * f;
        const double t = (run + len * f) / std::max(total, 1e-6);
        // The extra pixel makes up for truncating the centre; the distance test below trims the
        // square to a disc.
        const int r0 = static_cast<int>(std::ceil(r)) + 1;
        for (int y = static_cast<int>(py) - r0; y <= static_cast<int>(py) + r0; ++y)
          for (int x = static_cast<int>(px) - r0; x <= static_cast<int>(px) + r0; ++x) {
            if (x < 0 || y < 0 || x >= W || y >= H) continue;
            const double ex = x + 0.5 - px, ey = y + 0.5 - py;
            if (ex * ex + ey * ey > r * r) continue;
            int& cell = ink[y * W + x];
            // Solid ink is final, while a streak may still be covered by a later stamp. Where
            // strokes cross, a dry end therefore never cuts into solid ink.
            if (cell == 1) continue;
            // Streaks run along the stroke: they depend on the distance
            // across it only, and appear as the brush runs dry.
            const double across = -dy * ex + dx * ey;
            // A lane is about 0.7 px wide: 2 px across the stroke gives floor(10.8), lane 10.
            const int lane = static_cast<int>(std::floor(across * 1.4 + 8));
            // The threshold rises from 90 to 120 near the end. A lane whose noise is 100 is solid
            // at t = 0.7 and a streak at t = 0.9.
            const bool dry = t > 0.6 && noise(lane, static_cast<int>(si), 71 + st.wobble_seed) < 90 + 30 * (t > 0.85);
            cell = dry ? 2 : 1;
          }
      }
      run += len;
    }
  }
  // Cells outside the grid count as empty, which lets the outline loop look two pixels past the
  // border.
  auto inked = [&](int x, int y) { return x >= 0 && y >= 0 && x < W && y < H && ink[y * W + x] != 0; };
  // Outline: the ink grown by a rounded two pixels. The shadow is the
  // outlined shape again, 2 px right and 3 px down.
  std::vector<char> edge(W * H, 0);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      bool near = false;
      // The limit of 5 drops just the four corners of the 5 x 5 square. The offset (0, 0) counts
      // too, so inked cells are part of the edge mask.
      for (int j = -2; j <= 2 && !near; ++j)
        for (int i = -2; i <= 2 && !near; ++i)
          if (i * i + j * j <= 5 && inked(x + i, y + j)) near = true;
      edge[y * W + x] = near;
    }
  // The shadow needs its own full pass: in a shared loop, its offset pixels would land on rows
  // that come later and mix with the letter there.
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x)
      if (edge[y * W + x]) c.px(ox + x + 2, oy + y + 3, st.shadow);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      const int v = ink[y * W + x];
      if (edge[y * W + x]) c.px(ox + x, oy + y, v == 1 ? st.ink : v == 2 ? st.streak : st.outline);
    }
}

}  // namespace datagen::title
