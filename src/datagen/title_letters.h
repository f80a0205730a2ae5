// The title's brush letters. Each letter is a few brush strokes (a centre
// line with a brush radius at every point); strokes press in at the start
// and lift off at the end with dry-brush streaks. Variants wobble the
// control points a little, so swapping variants makes the title breathe.
#pragma once

#include <vector>

#include "datagen/image.h"

namespace datagen::title {

struct BrushPoint {
  double x, y, r;  // centre and brush radius
};
using Stroke = std::vector<BrushPoint>;

// The strokes of one capital letter in a 52 x 56 box (T, A, M, R, U, K, E).
const std::vector<Stroke>& strokes(char letter);

// White ink reads on the bright sky and on the near-black themes alike; the
// dark outline and the red shadow give it its edge on both.
struct LetterStyle {
  int wobble_seed = 0;  // 0: the letter as designed; others move points by up to ~1.5 px
  double weight = 1.25;  // brush radius scale
  Rgb ink{250, 246, 232};
  Rgb streak{206, 204, 214};  // dry-brush streaks near the stroke ends
  Rgb outline{34, 26, 40};
  Rgb shadow{150, 34, 40};
};

// Paints a letter with its box's top-left at (x, y): a drop shadow, a dark
// outline and the ink. Everything stays within 55 px of x.
void draw_letter(Canvas& c, int x, int y, char letter, const LetterStyle& style);

}  // namespace datagen::title
