// "map8.bmp": the title, the record panel of the select screen, the goal
// tally icons and the stage-1 captions.
//
// Layout notes that shape the art:
//   - title letters stand 55 px apart, so each stays within x 0..54;
//   - record rows are 30 px apart but their tiles are 64 tall, so every row
//     lives in its top 30 px; the digits land on the first tile of a row
//     (x 22..62, y 15..30), so that spot stays plain board;
//   - tally icons sit 22 px apart (kill rows 40 apart): each within 20 x 20;
//   - captions lie over the bright stage-1 sky, so they are dark ink on a
//     paper scroll with a dark outline.
#include <string_view>

#include "datagen/painters.h"
#include "datagen/palette.h"
#include "datagen/pixel_font.h"
#include "datagen/title_letters.h"

namespace datagen {

namespace {

// ---------------------------------------------------------------------------
// Title letters: 30..35, 63, 64 (variant 0), +10 (variant 1), +20 (variant 2)
// ---------------------------------------------------------------------------

constexpr char kTitle[8] = {'T', 'A', 'M', 'A', 'R', 'U', 'K', 'E'};
constexpr int kTitleTile[8] = {30, 31, 32, 33, 34, 35, 63, 64};

void paint_title(SheetImage& sheet) {
  for (int j = 0; j < 8; ++j)
    for (int v = 0; v < 3; ++v) {
      title::LetterStyle st;
      // Variant 0 is the letter as designed; 1 and 2 wobble it two ways, and
      // 2 lets the dry-brush streaks run warmer.
      st.wobble_seed = v == 0 ? 0 : 100 * v + j;
      if (v == 2) st.streak = pal::straw[3];
      Canvas t = sheet.tile(kTitleTile[j] + 10 * v);
      title::draw_letter(t, 0, 0, kTitle[j], st);
    }
}

// ---------------------------------------------------------------------------
// Record panel: header 26|27, rows 66..68 / 80..82 (time), 46..48 / 60..62
// (life), 56..58 / 70..72 (tokens), 76..78 / 90..92 (kills)
// ---------------------------------------------------------------------------

// Dark lacquered board; brass rim when it holds a new record.
constexpr Rgb kBoard[4] = {{30, 22, 30}, {46, 32, 40}, {64, 44, 52}, {92, 66, 70}};

void board(Canvas c, int w, int h, bool gold) {
  const Rgb rim = gold ? pal::gold[2] : kBoard[3];
  const Rgb rim_dark = gold ? pal::gold[0] : kBoard[0];
  c.fill_rect(1, 1, w - 2, h - 2, kBoard[1]);
  c.hline(2, w - 3, 1, rim);
  c.vline(1, 2, h - 3, rim);
  c.hline(2, w - 3, h - 2, rim_dark);
  c.vline(w - 2, 2, h - 3, rim_dark);
  // Round the corners, then the dark outline.
  for (int k = 0; k < 4; ++k) c.px(k % 2 ? w - 2 : 1, k / 2 ? h - 2 : 1, pal::outline);
  c.hline(1, w - 2, 0, pal::outline);
  c.hline(1, w - 2, h - 1, pal::outline);
  c.vline(0, 1, h - 2, pal::outline);
  c.vline(w - 1, 1, h - 2, pal::outline);
  // Faint grain.
  for (int y = 3; y < h - 3; ++y)
    for (int x = 3; x < w - 3; ++x)
      if (noise(x / 5, y, 81) < 26) c.px(x, y, kBoard[2]);
}

// Row icons, 18 x 18 at (x, y).
enum class Icon { clock, heart, token, kill };

void icon(Canvas& c, int x, int y, Icon which) {
  switch (which) {
    case Icon::clock:  // an hourglass in a brass frame
      c.stamp(x, y,
              {"..oooooooooooo..",
               "..obbbbbbbbbbo..",
               "...ogggggggwo...",
               "...ogsssssswo...",
               "....ogsssswo....",
               ".....ogsswo.....",
               "......ossw......",
               "......ogso......",
               ".....og.s.o.....",
               "....og..s..o....",
               "...og..sss..o...",
               "...ogssssssso...",
               "..obbbbbbbbbbo..",
               "..oooooooooooo.."},
              {{'o', pal::outline}, {'b', pal::brass[2]}, {'g', pal::sky_haze}, {'w', pal::white},
               {'s', pal::straw[2]}});
      break;
    case Icon::heart:
      c.stamp(x, y,
              {"..ooo....ooo...",
               ".ollho..oolho..",
               "ollwhhoohhhhho.",
               "olwhhhhhhhhhho.",
               "olhhhhhhhhhhmo.",
               "ohhhhhhhhhhhmo.",
               ".ohhhhhhhhhmo..",
               "..ohhhhhhhmo...",
               "...ohhhhhmo....",
               "....ohhhmo.....",
               ".....ohmo......",
               "......oo......."},
              {{'o', pal::outline}, {'h', pal::heart[1]}, {'l', pal::heart[2]}, {'w', pal::heart[3]},
               {'m', pal::heart[0]}});
      break;
    case Icon::token:  // a magatama
      c.stamp(x, y,
              {"....ooooo.....",
               "...ojjjjjoo...",
               "..ojwwjjjjjo..",
               ".ojwjjjjjjjjo.",
               ".ojjjoojjjjjo.",
               ".ojjjoojjjjjo.",
               ".ojjjjjjjjjdo.",
               "..ojjjjjjjjdo.",
               "...oojjjjjdo..",
               ".....ojjjdo...",
               "....ojjjdo....",
               "...ojjddo.....",
               "...oooo......."},
              {{'o', pal::outline}, {'j', pal::jade[2]}, {'w', pal::jade[3]}, {'d', pal::jade[1]}});
      break;
    case Icon::kill:  // a spirit with crossed-out eyes
      c.stamp(x, y,
              {"....oooooo.....",
               "..oosssssso....",
               ".osslsssssso...",
               ".oslssssssso...",
               "ossxsxsxsxsso..",
               "osssxsssxssso..",
               "ossxsxsxsxsso..",
               "osssssssssdso..",
               "ossssooossdso..",
               "ossssssssddso..",
               "osssssssdddso..",
               "osdsodsodsodo..",
               "oo.oo.oo.oo.o.."},
              {{'o', pal::outline}, {'s', pal::spirit[2]}, {'l', pal::spirit[3]}, {'x', pal::outline},
               {'d', pal::spirit[1]}});
      break;
  }
}

struct RecordRow {
  int normal, fresh;  // first tiles of the normal and new-record rows
  Icon which;
  std::string_view word;
};
constexpr RecordRow kRows[4] = {
    {66, 80, Icon::clock, "SEC."},
    {46, 60, Icon::heart, "LIFE"},
    {56, 70, Icon::token, "TOKENS"},
    {76, 90, Icon::kill, "FOES"},
};

void paint_record_row(SheetImage& sheet, int first_tile, const RecordRow& row, bool fresh) {
  const int sx = (first_tile % 10) * 64, sy = (first_tile / 10) * 64;
  Canvas c = sheet.area(sx, sy, 192, 64);
  board(c, 192, 30, fresh);
  icon(c, 3, 7, row.which);
  const Rgb ink = fresh ? pal::digit_highlight : pal::digit_fill;
  draw_text_outlined(c, 70, 13, row.word, ink, pal::outline, 2);
  if (fresh) {
    // A small brass tag on the right: a record was set on the last play.
    Canvas tag = sheet.area(sx + 158, sy + 4, 30, 11);
    tag.fill_rect(1, 1, 28, 9, pal::gold[2]);
    tag.hline(1, 28, 1, pal::gold[3]);
    tag.rect(0, 0, 30, 11, pal::outline);
    draw_text(tag, 3, 2, "NEW", pal::outline);
  }
}

void paint_record_header(SheetImage& sheet) {
  Canvas c = sheet.area(6 * 64, 2 * 64, 128, 64);  // tiles 26, 27
  board(c, 128, 38, false);
  draw_text_outlined(c, 10, 13, "STAGE", pal::digit_fill, pal::outline, 2);
  // The stage number is drawn by the game at header x 76..103, y 12..27.
}

// ---------------------------------------------------------------------------
// Goal tally: 39 / 38 life slot empty / filled, 29 / 28 token slot, 36 kill
// ---------------------------------------------------------------------------

void paint_tally(SheetImage& sheet) {
  Canvas life_empty = sheet.tile(39), life = sheet.tile(38);
  Canvas token_empty = sheet.tile(29), token = sheet.tile(28), kill = sheet.tile(36);
  icon(life, 2, 3, Icon::heart);
  icon(token, 3, 2, Icon::token);
  icon(kill, 2, 2, Icon::kill);
  // Empty slots: the same shapes as dark sockets with a grey rim, so the
  // filled icon drawn over them covers them exactly.
  icon(life_empty, 2, 3, Icon::heart);
  icon(token_empty, 3, 2, Icon::token);
  for (Canvas* c : {&life_empty, &token_empty})
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 20; ++x) {
        const Rgb v = c->get(x, y);
        if (v == key || v == pal::outline) continue;
        const bool rim = c->get(x - 1, y) == pal::outline || c->get(x, y - 1) == pal::outline;
        c->px(x, y, rim ? pal::grey[1] : Rgb{40, 38, 52});
      }
}

// ---------------------------------------------------------------------------
// Stage-1 captions: 100..103, 110..113, 114..117 (256 wide), 93..98 (384 wide)
// ---------------------------------------------------------------------------

// A paper scroll with wooden rollers, 40 px tall, across the whole banner.
void scroll(Canvas c, int w) {
  const Rgb* p = pal::paper;
  c.fill_rect(4, 10, w - 8, 40, p[2]);
  c.hline(4, w - 5, 10, p[3]);
  c.hline(4, w - 5, 11, p[3]);
  c.hline(4, w - 5, 48, p[1]);
  c.hline(4, w - 5, 49, p[0]);
  for (int y = 12; y < 48; ++y)
    for (int x = 6; x < w - 6; ++x)
      if (noise(x / 3, y, 91) < 20) c.px(x, y, p[3]);
  for (int side = 0; side < 2; ++side) {
    const int x = side ? w - 6 : 1;
    c.fill_rect(x, 6, 5, 48, pal::wood[2]);
    c.vline(x + 1, 7, 52, pal::wood[3]);
    c.vline(x + 4, 7, 52, pal::wood[1]);
    c.fill_rect(x - 1, 4, 7, 3, pal::lacquer[1]);
    c.fill_rect(x - 1, 53, 7, 3, pal::lacquer[1]);
  }
  c.outline(pal::outline);
}

// A key cap 20 x 20 with its legend.
void keycap(Canvas& c, int x, int y, std::string_view legend) {
  c.fill_rect(x, y, 20, 20, pal::outline);
  c.fill_rect(x + 1, y + 1, 18, 18, pal::grey[1]);
  c.fill_rect(x + 1, y + 1, 18, 15, pal::grey[3]);
  c.fill_rect(x + 2, y + 2, 16, 13, pal::white);
  draw_text(c, x + 5, y + 1, legend, pal::outline, 2);
}

struct Caption {
  int x, y, w;  // sheet area
  const char* keys[2];
  const char* big;
  const char* alt;  // the other key that does the same, or nullptr
  const char* small;
};

// The game's keys: arrows move, Z (or C) jumps, X (or A) shoots.
constexpr Caption kCaptions[4] = {
    {0, 640, 256, {"<", ">"}, "RUN", nullptr, "WITH THE ARROW KEYS"},
    {0, 704, 256, {"Z", nullptr}, "JUMP", "C", "HOLD THE KEY TO JUMP HIGHER"},
    {192, 576, 384, {"X", nullptr}, "SHOOT", "A", "SPIRIT FIRE FROM YOUR HANDS DOWNS FOES"},
    {256, 704, 256, {nullptr, nullptr}, "REACH THE GOAL!", nullptr, "TOUCH THE GOAL POST TO CLEAR"},
};

void paint_caption(SheetImage& sheet, const Caption& cap) {
  Canvas c = sheet.area(cap.x, cap.y, cap.w, 64);
  scroll(c, cap.w);
  int x = 16;
  for (const char* k : cap.keys)
    if (k) {
      keycap(c, x, 13, k);
      x += 24;
    }
  x += 4;
  draw_text(c, x, 17, cap.big, pal::outline, 2);
  draw_text(c, x + 1, 17, cap.big, pal::outline, 2);  // one pixel bolder
  x += text_width(cap.big, 2) + 1;
  if (cap.alt) {
    x += 18;
    draw_text(c, x, 24, "OR", pal::wood[0]);
    keycap(c, x + 16, 13, cap.alt);
  }
  draw_text(c, 16, 38, cap.small, pal::wood[0]);
}

}  // namespace

void paint_map8(SheetImage& sheet) {
  paint_title(sheet);

  paint_record_header(sheet);
  for (const RecordRow& r : kRows) {
    paint_record_row(sheet, r.normal, r, false);
    paint_record_row(sheet, r.fresh, r, true);
  }

  paint_tally(sheet);

  for (const Caption& cap : kCaptions) paint_caption(sheet, cap);
}

}  // namespace datagen
