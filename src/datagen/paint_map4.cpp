// "map4.bmp": pickups and scenery (32x32 tiles, 20 per row).
//
// Pickups (fixed tiles): 100..105 heart charm, 120..125 magatama token,
// 140..147 paper talisman.
//
// Scenery comes in six blocks of six sheet rows, each a theme's set of
// pictures at the same places: block 0 (tiles 0..119) is shared by the
// meadow, forest, hills, starry night and arena themes; 160 night ruins;
// 320 dry plain at dusk; 480 lakeside morning; 640 the night forest of tall
// trunks; 800 cave, also behind the seaside and the slate arena. Within a
// block (add the block's first tile):
//
//   1, 2 / 45      grass strip (blades over the ground-face piece)
//   3, 4           flowers             9, 10   small plants
//   11             pebble or mushroom  12      small plant or stone (back)
//   5/25           tall grass (1x2)    7/27    tall flower (1x2)
//   24, 44         right / left ledge overhang
//   30, 31|32      short / repeating growth under ceilings
//   20..41         shrub 2x2           60..81  rock 2x2
//   22..83         tall plant 2x4      72..113 hut 2x3
//   57..119        tree 3x4            14..116 big tree 3x6
//   88..109, 90..111  bushes 2x2
//   8/28/48, 13/33/53, 29/49/69  tall thin things (1x3)
//
// Every picture is painted whole across its tiles; the numbers after each
// name below are its ground line (pixel row of the ground surface).
#include "datagen/painters.h"
#include "datagen/palette.h"
#include "datagen/scenery_ground.h"
#include "datagen/scenery_kit.h"
#include "datagen/scenery_pickups.h"

namespace datagen {

namespace {

using namespace scenery;

// Tiles across the sheet, so the code assumes a sheet 20 * 32 = 640 pixels wide. The 8x8 terrain
// sheet has its own per_row of 40; the two constants are unrelated.
constexpr int per_row = 20;
constexpr int px = 32;

// One theme block: hands out the canvas of a picture by its base tile.
struct Block {
  // Held by reference, so a Block must not outlive the sheet it was built from. The const on pic
  // covers the Block alone; the sheet behind the reference is still modified.
  SheetImage& sheet;
  // First tile of the theme block. It has to be a multiple of 20 so that a base tile keeps its
  // column in each block; any other value would shift pictures sideways, and wide ones near the
  // right edge would run off the sheet.
  int offset;
  // Base is the top-left tile counted from the start of the block, and the size is in tiles. There
  // is no range check: base + cols must stay within one sheet row. The small tree shows the limit,
  // as base 57 starts in column 17 and its three columns end at 19, the last one.
  Canvas pic(int base, int cols = 1, int rows = 1) const {
    const int t = base + offset;
    // Tile number to pixels: column times 32, row times 32. For base 57 in the cave block, t is
    // 857, so column 17 and row 42 give x = 544, y = 1344, and 3x4 tiles give an area of 96x128.
    Canvas c = sheet.area((t % per_row) * px, (t / per_row) * px, cols * px, rows * px);
    // Wipes the area before it is handed out, so a second pic call with the same base would erase
    // what was drawn through the first. That is why pictures made of several pieces fetch one
    // canvas and paint all their pieces on it.
    c.clear();
    return c;
  }
};

// Ground lines of the pictures (see the table in the header comment).
constexpr int g_small = 28, g_pebble = 31, g_tall = 60, g_shrub = 38, g_rock = 48, g_bush = 40;
// Rows count down from the top of the picture, so a value fits just one picture height. The plant,
// hut and both trees leave 14 rows below the line (128 - 114, 96 - 82, 192 - 178), while the
// columns leave 4 (96 - 92). Giving a picture more tile rows means moving its line as well.
constexpr int g_plant4 = 114, g_hut = 82, g_tree = 114, g_big_tree = 178, g_column = 92;
// Horizontal anchors: the surface cell the game hangs each picture from.
constexpr int x_small = 16, x_pebble = 10, x_tall_grass = 11, x_tall_flower = 7, x_wide = 34, x_hut = 22;
// Pixels from the picture's left edge, not centres: both trees are 96 wide, yet one hangs from 44
// and the other from 52. Pieces that sit beside the main one are written as offsets from these, so
// they follow when an anchor moves.
constexpr int x_tree = 44, x_big_tree = 52, x_column = 12;

// Taking the array by reference to exactly four colours makes a palette entry of another length a
// compile error instead of a read past its end. The order of the shades is kept.
constexpr Ramp ramp(const Rgb (&p)[4]) { return {p[0], p[1], p[2], p[3]}; }

// ---- Colours ----------------------------------------------------------------

constexpr Ramp leaf = ramp(pal::leaf), bark = ramp(pal::bark), grass = ramp(pal::grass);
constexpr Ramp stone = ramp(pal::stone), wood = ramp(pal::wood), straw = ramp(pal::straw);
constexpr Ramp paper = ramp(pal::paper), gold = ramp(pal::gold), bone = ramp(pal::bone);

// The ramps spelled out from here on run from dark at index 0 to light at index 3. The block
// painters rely on that when they pick a single shade, as with &pink[3] for the palest pink on a
// bush, so new ramps need the same order.
constexpr Ramp pink{{{130, 50, 84}, {196, 92, 128}, {236, 146, 170}, {252, 206, 218}}};
constexpr Ramp bell_blue{{{44, 58, 132}, {72, 98, 184}, {120, 148, 226}, {188, 206, 248}}};
// Shared by the ruins, lake and night forest blocks, so a change here shows in all three.
constexpr Ramp white_petal{{{150, 150, 160}, {200, 200, 206}, {232, 232, 236}, {252, 252, 250}}};
// Roof of the huts in the meadow, lake and night forest blocks; the dusk hut is roofed with straw
// instead.
constexpr Ramp roof_tile{{{46, 50, 66}, {70, 76, 96}, {100, 108, 128}, {140, 148, 166}}};
// Used by the meadow's mushroom and by the cave's pair of small ones.
constexpr Ramp cap_brown{{{96, 52, 40}, {150, 82, 54}, {194, 122, 78}, {228, 176, 124}}};

// Night ruins (with the terrain band's moss and stone).
constexpr Ramp ruin_moss{{{40, 96, 92}, {62, 134, 118}, {104, 176, 146}, {166, 214, 184}}};
constexpr Ramp ruin_stone{{{64, 76, 84}, {98, 112, 116}, {136, 150, 148}, {182, 192, 184}}};
// Same four shades as ruin_beam in the terrain painter. The two files hold separate copies, so a
// change to one has to be repeated in the other to keep scenery and ground matching.
constexpr Ramp ruin_wood{{{62, 48, 48}, {96, 74, 66}, {134, 106, 88}, {172, 146, 118}}};
// Darker than ruin_moss at each step (28, 70, 72 against 40, 96, 92 at the dark end), which keeps
// leaves distinct from the mossy ground they grow on.
constexpr Ramp ruin_leaf{{{28, 70, 72}, {44, 104, 100}, {76, 146, 130}, {132, 196, 170}}};
constexpr Ramp moon_petal{{{60, 80, 140}, {100, 130, 200}, {160, 190, 240}, {220, 236, 255}}};
// Despite its place among the ruins colours, this also paints mushrooms in the night forest and
// cave blocks.
constexpr Ramp glow_cap{{{24, 96, 104}, {44, 150, 150}, {100, 212, 200}, {196, 250, 236}}};

// Dry plain at dusk.
constexpr Ramp dry_grass{{{130, 90, 34}, {180, 132, 48}, {218, 176, 70}, {244, 218, 124}}};
constexpr Ramp olive{{{62, 70, 36}, {96, 104, 46}, {138, 142, 64}, {182, 180, 100}}};
constexpr Ramp dusk_bark{{{66, 40, 44}, {102, 64, 58}, {140, 94, 76}, {178, 132, 104}}};
// Equal to the terrain painter's sandstone, which colours the solid blocks of the dusk band, so
// stones and hut walls match them as long as both copies agree.
constexpr Ramp sandstone{{{112, 68, 50}, {162, 108, 72}, {200, 150, 100}, {232, 196, 146}}};
constexpr Ramp dusk_violet{{{80, 50, 100}, {120, 80, 150}, {170, 120, 190}, {220, 180, 230}}};
constexpr Ramp plume{{{150, 130, 110}, {196, 178, 150}, {230, 216, 190}, {250, 244, 226}}};

// Lakeside morning.
constexpr Ramp lake_grass{{{34, 104, 58}, {56, 146, 64}, {104, 190, 78}, {176, 228, 118}}};
constexpr Ramp willow{{{38, 96, 56}, {66, 140, 66}, {116, 184, 84}, {184, 226, 130}}};
constexpr Ramp maple{{{44, 88, 40}, {76, 134, 50}, {130, 178, 70}, {196, 222, 120}}};
// Copy of the terrain painter's river_stone; keep the two in step.
constexpr Ramp river_stone{{{56, 72, 86}, {88, 106, 118}, {126, 144, 152}, {174, 190, 194}}};
constexpr Ramp iris{{{58, 40, 118}, {96, 70, 176}, {146, 120, 220}, {206, 190, 248}}};
constexpr Ramp hydrangea{{{60, 80, 160}, {92, 120, 206}, {140, 168, 236}, {200, 216, 252}}};
// The meadow's reeds at base 29 use this ramp too, so a change here is not confined to the lake
// block.
constexpr Ramp cattail{{{72, 44, 30}, {110, 70, 44}, {150, 104, 66}, {190, 148, 100}}};

// Night forest of tall trunks.
constexpr Ramp cedar{{{20, 60, 60}, {32, 92, 80}, {56, 128, 96}, {104, 168, 120}}};
constexpr Ramp cedar_bark{{{58, 40, 40}, {92, 62, 54}, {130, 90, 70}, {170, 128, 98}}};
constexpr Ramp night_stone{{{58, 64, 80}, {90, 98, 114}, {126, 134, 148}, {170, 176, 186}}};

// Cave, seaside and arena backdrop: stone and crystal.
constexpr Ramp cave_rock{{{58, 62, 76}, {90, 94, 110}, {126, 130, 144}, {170, 172, 182}}};
constexpr Ramp cave_moss{{{40, 88, 56}, {62, 128, 64}, {100, 168, 76}, {156, 206, 110}}};
// Same shades as cave_crystal, the terrain painter's colour for the cave's breakable block.
constexpr Ramp crystal{{{70, 58, 92}, {106, 92, 132}, {148, 136, 176}, {196, 188, 220}}};
constexpr Ramp drip{{{60, 110, 150}, {100, 160, 200}, {160, 210, 240}, {220, 240, 255}}};

// Lantern glow for the meadow, lake and night forest blocks; the ruins and the cave take the cool
// one below.
const Rgb lamp_light{250, 226, 150};
const Rgb cool_light{170, 230, 220};

// ---- Pieces every block has -------------------------------------------------

// The strip, ledges and hanging growth, in the colours of the block's terrain.
void ground_dressing(const Block& b, const Ramp& top, Hanging hang, const Ramp& hang_main, const Ramp& hang_accent) {
  // Tiles 1 and 2 differ in the last argument alone, which gives the strip two variants in the
  // same colours.
  strip_blades(b.pic(1), top, 1);
  strip_blades(b.pic(2), top, 2);
  // The face goes on a tile of its own, apart from the blades, so the two can be drawn as separate
  // layers.
  strip_face(b.pic(45), top);
  // Both ledges take the same ramp as the strip, so a block's edges match its ground cover. Tiles
  // 24 and 44 lie one above the other in column 4 of the sheet.
  ledge(b.pic(24), top, 8, true);    // ground ends at column 8
  ledge(b.pic(44), top, 21, false);  // ground starts at column 21
  // The short piece and the two repeating ones share one kind and one pair of ramps; a block
  // chooses all three through a single set of arguments.
  hanging_short(b.pic(30), hang, hang_main, hang_accent);
  hanging_piece(b.pic(31), hang, hang_main, hang_accent, 0);
  hanging_piece(b.pic(32), hang, hang_main, hang_accent, 1);
}

// ---- Block 0: meadow, forest, hills, starry night, arena --------------------

void block_meadow(const Block& b) {
  // The order of the pictures within a block does not matter: their tile rectangles do not
  // overlap, so the clearing done by one pic call leaves the others intact. Order counts only
  // among pieces painted on the same canvas.
  ground_dressing(b, grass, Hanging::vines, leaf, paper);
  { Canvas c = b.pic(3); flower(c, x_small, g_small, 9, pink, pal::gold[3], leaf, -1); }
  { Canvas c = b.pic(4); flower(c, x_small, g_small, 7, gold, pal::white, leaf, 1); }
  { Canvas c = b.pic(9); tuft(c, x_small, g_small, 9, 9, grass, 11); }
  { Canvas c = b.pic(10); fern(c, x_small, g_small, 10, 10, leaf); }
  { Canvas c = b.pic(11); mushroom(c, x_pebble, g_pebble, 8, 5, cap_brown, bone); }
  { Canvas c = b.pic(12); boulder(c, 14, g_small, 7, 8, stone, &grass, 12); }
  { Canvas c = b.pic(5, 1, 2); reeds(c, x_tall_grass, g_tall, 44, 10, 7, grass, Heads::plume, straw, 5); }
  { Canvas c = b.pic(7, 1, 2); flower(c, x_tall_flower, g_tall, 30, bell_blue, pal::white, leaf, 1); }
  { Canvas c = b.pic(20, 2, 2); bush(c, x_wide, g_shrub, 16, 20, leaf, 20, &pal::white); }
  { Canvas c = b.pic(60, 2, 2); boulder(c, x_wide, g_rock, 24, 30, stone, &grass, 60); }
  { Canvas c = b.pic(22, 2, 4); bamboo(c, x_wide, g_plant4, 10, 5, leaf, leaf); }
  { Canvas c = b.pic(72, 2, 3); hut(c, x_hut, g_hut, 15, 24, 28, wood, roof_tile, bark, &pink); }
  { Canvas c = b.pic(57, 3, 4); conifer(c, x_tree, g_tree, 4, 26, 4, bark, leaf, true); }
  {
    // One canvas for both pieces, since fetching it again for the tree would wipe the undergrowth.
    Canvas c = b.pic(14, 3, 6);
    // Painted before the tree so that the trunk lands on top of it. Both share the anchor and
    // ground line, which keeps the growth around the foot of the trunk.
    undergrowth(c, x_big_tree, g_big_tree, 30, 40, leaf, 15);
    round_tree(c, x_big_tree, g_big_tree, 8, 42, bark, leaf, 14, false, nullptr);
  }
  { Canvas c = b.pic(88, 2, 2); bush(c, x_wide, g_bush, 20, 26, leaf, 88, nullptr); }
  { Canvas c = b.pic(90, 2, 2); bush(c, x_wide, g_bush, 18, 24, leaf, 90, &pink[3]); }
  { Canvas c = b.pic(8, 1, 3); stone_lantern(c, x_column + 3, g_column, 64, stone, lamp_light); }
  { Canvas c = b.pic(13, 1, 3); post(c, x_column, g_column, 30, 3, wood, &straw); }
  { Canvas c = b.pic(29, 1, 3); reeds(c, x_column, g_column, 70, 10, 6, grass, Heads::cattail, cattail, 29); }
}

// ---- Block 160: night ruins --------------------------------------------------

void block_ruins(const Block& b) {
  // Moss for the ground but the darker leaf ramp for what hangs, with moon_petal as the accent
  // that the flowers also use.
  ground_dressing(b, ruin_moss, Hanging::ivy, ruin_leaf, moon_petal);
  { Canvas c = b.pic(3); flower(c, x_small, g_small, 9, moon_petal, pal::white, ruin_leaf, -1); }
  { Canvas c = b.pic(4); flower(c, x_small, g_small, 7, white_petal, moon_petal[1], ruin_leaf, 1); }
  { Canvas c = b.pic(9); tuft(c, x_small, g_small, 8, 9, ruin_moss, 9); }
  { Canvas c = b.pic(10); fern(c, x_small, g_small, 10, 10, ruin_leaf); }
  { Canvas c = b.pic(11); mushroom(c, x_pebble, g_pebble, 9, 5, glow_cap, bone); }
  { Canvas c = b.pic(12); boulder(c, 14, g_small, 8, 7, ruin_stone, &ruin_moss, 12); }
  { Canvas c = b.pic(5, 1, 2); reeds(c, x_tall_grass, g_tall, 44, 10, 6, bone, Heads::plume, plume, 5); }
  { Canvas c = b.pic(7, 1, 2); flower(c, x_tall_flower, g_tall, 28, moon_petal, pal::white, ruin_leaf, -1); }
  {
    Canvas c = b.pic(20, 2, 2);  // rubble
    // The two stones stand on one ground line at x = 34 - 8 = 26 and 34 + 9 = 43. The smaller is
    // painted second and so lies in front where they meet; it is given no moss ramp.
    boulder(c, x_wide - 8, g_shrub, 12, 14, ruin_stone, &ruin_moss, 20);
    boulder(c, x_wide + 9, g_shrub, 9, 10, ruin_stone, nullptr, 21);
  }
  { Canvas c = b.pic(60, 2, 2); boulder(c, x_wide, g_rock, 22, 26, ruin_stone, &ruin_moss, 60); }
  { Canvas c = b.pic(22, 2, 4); broken_pillar(c, x_wide, g_plant4, 8, 9, ruin_stone, &ruin_leaf); }
  { Canvas c = b.pic(72, 2, 3); gate(c, x_hut + 2, g_hut, 20, 74, ruin_wood, true); }
  {
    Canvas c = b.pic(57, 3, 4);
    // Undergrowth first, as with the big tree below, so the trunk covers it.
    undergrowth(c, x_tree, g_tree, 24, 30, ruin_leaf, 58);
    gnarled_tree(c, x_tree, g_tree, 6, 40, ruin_wood, &ruin_leaf, 57);
  }
  {
    Canvas c = b.pic(14, 3, 6);
    undergrowth(c, x_big_tree, g_big_tree, 30, 40, ruin_leaf, 15);
    gnarled_tree(c, x_big_tree, g_big_tree, 8, 42, ruin_wood, &ruin_leaf, 14);
  }
  { Canvas c = b.pic(88, 2, 2); bush(c, x_wide, g_bush, 20, 24, ruin_leaf, 88, nullptr); }
  { Canvas c = b.pic(90, 2, 2); bush(c, x_wide, g_bush, 18, 22, ruin_leaf, 90, &moon_petal[3]); }
  { Canvas c = b.pic(8, 1, 3); stone_lantern(c, x_column + 3, g_column, 64, ruin_stone, cool_light); }
  { Canvas c = b.pic(13, 1, 3); broken_pillar(c, x_column, g_column, 18, 6, ruin_stone, nullptr); }
  { Canvas c = b.pic(29, 1, 3); reeds(c, x_column, g_column, 66, 10, 6, bone, Heads::plume, plume, 29); }
}

// ---- Block 320: dry plain at dusk ---------------------------------------------

void block_dusk(const Block& b) {
  // The hanging roots take the bark ramp of this block's trees, with the ground's dry grass as
  // accent.
  ground_dressing(b, dry_grass, Hanging::roots, dusk_bark, dry_grass);
  { Canvas c = b.pic(3); flower(c, x_small, g_small, 9, dusk_violet, pal::gold[3], olive, -1); }
  { Canvas c = b.pic(4); flower(c, x_small, g_small, 7, gold, pal::straw[0], olive, 1); }
  { Canvas c = b.pic(9); tuft(c, x_small, g_small, 10, 9, dry_grass, 9); }
  { Canvas c = b.pic(10); bush(c, x_small, g_small, 7, 8, olive, 10, nullptr); }
  { Canvas c = b.pic(11); boulder(c, x_pebble, g_pebble, 6, 6, sandstone, nullptr, 11); }
  { Canvas c = b.pic(12); tuft(c, 14, g_small, 12, 11, dry_grass, 12); }
  { Canvas c = b.pic(5, 1, 2); reeds(c, x_tall_grass, g_tall, 40, 10, 7, dry_grass, Heads::plume, plume, 5); }
  { Canvas c = b.pic(7, 1, 2); flower(c, x_tall_flower, g_tall, 30, dusk_violet, pal::gold[2], olive, 1); }
  { Canvas c = b.pic(20, 2, 2); bush(c, x_wide, g_shrub, 16, 18, olive, 20, nullptr); }
  { Canvas c = b.pic(60, 2, 2); boulder(c, x_wide, g_rock, 24, 28, sandstone, nullptr, 60); }
  { Canvas c = b.pic(22, 2, 4); reeds(c, x_wide, g_plant4, 96, 22, 11, dry_grass, Heads::plume, plume, 22); }
  { Canvas c = b.pic(72, 2, 3); hut(c, x_hut, g_hut, 16, 24, 28, sandstone, straw, dusk_bark, &dusk_violet); }
  {
    Canvas c = b.pic(57, 3, 4);
    // Growth goes in before the trunk here too; swapping the calls would put the leaves over it.
    undergrowth(c, x_tree, g_tree, 24, 30, olive, 58);
    round_tree(c, x_tree, g_tree, 8, 38, dusk_bark, olive, 57, false, nullptr);
  }
  {
    Canvas c = b.pic(14, 3, 6);
    undergrowth(c, x_big_tree, g_big_tree, 30, 40, olive, 15);
    // Same anchor and ground line as the other blocks' big trees. A theme can change the kind of
    // tree freely, but not these two values, because the pictures sit at the same places in each
    // block.
    pad_tree(c, x_big_tree, g_big_tree, 8, 44, dusk_bark, olive, 14);
  }
  { Canvas c = b.pic(88, 2, 2); bush(c, x_wide, g_bush, 20, 22, olive, 88, nullptr); }
  { Canvas c = b.pic(90, 2, 2); bush(c, x_wide, g_bush, 18, 22, olive, 90, &gold[3]); }
  { Canvas c = b.pic(8, 1, 3); post(c, x_column, g_column, 24, 3, wood, &straw); }
  { Canvas c = b.pic(13, 1, 3); post(c, x_column, g_column, 16, 2, dusk_bark, nullptr); }
  { Canvas c = b.pic(29, 1, 3); reeds(c, x_column, g_column, 72, 10, 6, dry_grass, Heads::plume, plume, 29); }
}

// ---- Block 480: lakeside morning ----------------------------------------------

void block_lake(const Block& b) {
  // Willow for the vines, the same ramp as the crown of this block's big tree.
  ground_dressing(b, lake_grass, Hanging::vines, willow, pink);
  { Canvas c = b.pic(3); flower(c, x_small, g_small, 10, iris, pal::gold[3], lake_grass, -1); }
  { Canvas c = b.pic(4); flower(c, x_small, g_small, 7, white_petal, pal::gold[2], lake_grass, 1); }
  { Canvas c = b.pic(9); tuft(c, x_small, g_small, 10, 9, lake_grass, 9); }
  { Canvas c = b.pic(10); fern(c, x_small, g_small, 9, 11, lake_grass); }
  { Canvas c = b.pic(11); boulder(c, x_pebble, g_pebble, 6, 6, river_stone, nullptr, 11); }
  { Canvas c = b.pic(12); boulder(c, 14, g_small, 8, 8, river_stone, &lake_grass, 12); }
  { Canvas c = b.pic(5, 1, 2); reeds(c, x_tall_grass, g_tall, 40, 10, 6, lake_grass, Heads::cattail, cattail, 5); }
  { Canvas c = b.pic(7, 1, 2); flower(c, x_tall_flower, g_tall, 32, iris, pal::gold[3], lake_grass, 1); }
  { Canvas c = b.pic(20, 2, 2); bush(c, x_wide, g_shrub, 17, 20, maple, 20, &hydrangea[2]); }
  { Canvas c = b.pic(60, 2, 2); boulder(c, x_wide, g_rock, 24, 26, river_stone, &lake_grass, 60); }
  { Canvas c = b.pic(22, 2, 4); reeds(c, x_wide, g_plant4, 104, 30, 10, lake_grass, Heads::cattail, cattail, 22); }
  { Canvas c = b.pic(72, 2, 3); hut(c, x_hut, g_hut, 15, 24, 28, wood, roof_tile, bark, &hydrangea); }
  {
    Canvas c = b.pic(57, 3, 4);
    undergrowth(c, x_tree, g_tree, 24, 30, maple, 58);
    round_tree(c, x_tree, g_tree, 8, 38, bark, maple, 57, false, nullptr);
  }
  {
    Canvas c = b.pic(14, 3, 6);
    undergrowth(c, x_big_tree, g_big_tree, 30, 40, maple, 15);
    // Differs from the meadow's big tree in the foliage ramp and in the flag, which is true for
    // this tree and false for the other round trees.
    round_tree(c, x_big_tree, g_big_tree, 8, 42, bark, willow, 14, true, nullptr);
  }
  { Canvas c = b.pic(88, 2, 2); bush(c, x_wide, g_bush, 20, 24, maple, 88, nullptr); }
  { Canvas c = b.pic(90, 2, 2); bush(c, x_wide, g_bush, 18, 24, willow, 90, &hydrangea[3]); }
  { Canvas c = b.pic(8, 1, 3); stone_lantern(c, x_column + 3, g_column, 64, river_stone, lamp_light); }
  { Canvas c = b.pic(13, 1, 3); post(c, x_column, g_column, 20, 3, wood, &straw); }
  { Canvas c = b.pic(29, 1, 3); reeds(c, x_column, g_column, 74, 10, 5, lake_grass, Heads::cattail, cattail, 29); }
}

// ---- Block 640: night forest of tall trunks -----------------------------------

void block_night_forest(const Block& b) {
  // Strip and ledges use the same grass ramp as block 0, while the roots and most foliage switch
  // to cedar colours.
  ground_dressing(b, grass, Hanging::roots, cedar_bark, cedar);
  { Canvas c = b.pic(3); flower(c, x_small, g_small, 9, white_petal, pal::gold[3], cedar, -1); }
  { Canvas c = b.pic(4); flower(c, x_small, g_small, 7, bell_blue, pal::white, cedar, 1); }
  { Canvas c = b.pic(9); tuft(c, x_small, g_small, 9, 9, grass, 9); }
  { Canvas c = b.pic(10); fern(c, x_small, g_small, 11, 12, cedar); }
  { Canvas c = b.pic(11); mushroom(c, x_pebble, g_pebble, 9, 5, glow_cap, bone); }
  { Canvas c = b.pic(12); boulder(c, 14, g_small, 8, 8, night_stone, &grass, 12); }
  { Canvas c = b.pic(5, 1, 2); fern(c, x_tall_grass, g_tall, 48, 11, cedar); }
  { Canvas c = b.pic(7, 1, 2); flower(c, x_tall_flower, g_tall, 30, white_petal, pal::gold[3], cedar, 1); }
  { Canvas c = b.pic(20, 2, 2); fern(c, x_wide, g_shrub, 26, 26, cedar); }
  { Canvas c = b.pic(60, 2, 2); boulder(c, x_wide, g_rock, 24, 28, night_stone, &grass, 60); }
  { Canvas c = b.pic(22, 2, 4); bamboo(c, x_wide, g_plant4, 8, 5, cedar, cedar); }
  { Canvas c = b.pic(72, 2, 3); hut(c, x_hut, g_hut, 14, 24, 28, wood, roof_tile, ramp(pal::lacquer), &white_petal); }
  { Canvas c = b.pic(57, 3, 4); conifer(c, x_tree, g_tree, 4, 26, 4, cedar_bark, cedar, true); }
  {
    Canvas c = b.pic(14, 3, 6);
    undergrowth(c, x_big_tree, g_big_tree, 30, 36, cedar, 15);
    // The last big conifer argument before the ramps is 5 where the small tree has 4. Like the
    // other big trees it is painted over its undergrowth.
    conifer(c, x_big_tree, g_big_tree, 4, 38, 5, cedar_bark, cedar, true);
  }
  { Canvas c = b.pic(88, 2, 2); fern(c, x_wide, g_bush, 28, 24, cedar); }
  { Canvas c = b.pic(90, 2, 2); bush(c, x_wide, g_bush, 18, 22, cedar, 90, &white_petal[3]); }
  { Canvas c = b.pic(8, 1, 3); stone_lantern(c, x_column + 3, g_column, 64, night_stone, lamp_light); }
  { Canvas c = b.pic(13, 1, 3); post(c, x_column, g_column, 26, 3, cedar_bark, &straw); }
  { Canvas c = b.pic(29, 1, 3); conifer(c, x_column, g_column, 10, 10, 3, cedar_bark, cedar, false); }
}

// ---- Block 800: cave; also behind the seaside and the slate arena ---------------

void block_cave(const Block& b) {
  // Cave_moss is also the moss on the terrain painter's cave ground, so the strip blends into that
  // block.
  ground_dressing(b, cave_moss, Hanging::stalactites, cave_rock, drip);
  { Canvas c = b.pic(3); crystals(c, x_small, g_small, 10, 6, crystal, 3); }
  { Canvas c = b.pic(4); mushroom(c, x_small, g_small, 8, 5, glow_cap, bone); }
  { Canvas c = b.pic(9); tuft(c, x_small, g_small, 7, 9, cave_moss, 9); }
  {
    Canvas c = b.pic(10);  // a pair of small mushrooms
    // The pair stands at x = 13 and x = 20 on the same ground line, the smaller one painted second
    // and therefore in front.
    mushroom(c, x_small - 3, g_small, 7, 4, cap_brown, bone);
    mushroom(c, x_small + 4, g_small, 5, 3, cap_brown, bone);
  }
  { Canvas c = b.pic(11); boulder(c, x_pebble, g_pebble, 6, 6, cave_rock, nullptr, 11); }
  { Canvas c = b.pic(12); boulder(c, 14, g_small, 8, 9, cave_rock, &cave_moss, 12); }
  { Canvas c = b.pic(5, 1, 2); spire(c, x_tall_grass, g_tall, 24, 5, cave_rock, 5); }
  { Canvas c = b.pic(7, 1, 2); mushroom(c, x_tall_flower, g_tall, 36, 7, glow_cap, bone); }
  {
    Canvas c = b.pic(20, 2, 2);  // a pile of stones
    boulder(c, x_wide - 9, g_shrub, 11, 14, cave_rock, nullptr, 20);
    boulder(c, x_wide + 10, g_shrub, 10, 12, cave_rock, nullptr, 21);
    // Set on a line ten rows higher, 38 - 10 = 28, so it rests on the two stones below. It has to
    // come last to cover their tops, and it alone gets moss.
    boulder(c, x_wide, g_shrub - 10, 8, 10, cave_rock, &cave_moss, 22);
  }
  { Canvas c = b.pic(60, 2, 2); boulder(c, x_wide, g_rock, 24, 30, cave_rock, &cave_moss, 60); }
  {
    Canvas c = b.pic(22, 2, 4);  // two stalagmites
    // The spires stand at x = 24 and x = 46, either side of the usual anchor, with different sizes
    // so the pair does not look mirrored.
    spire(c, x_wide - 10, g_plant4, 20, 9, cave_rock, 22);
    spire(c, x_wide + 12, g_plant4, 24, 7, cave_rock, 23);
  }
  {
    Canvas c = b.pic(72, 2, 3);  // a cairn of balanced stones before a rock needle
    // The needles go in first because the stones must stand in front of them.
    spire(c, x_hut + 4, g_hut, 4, 9, cave_rock, 75);
    spire(c, x_hut + 24, g_hut, 14, 8, cave_rock, 76);
    // The stones are stacked from the bottom up. Each step is one less than the second size number
    // of the stone beneath: 16 - 1 = 15, then 15 + 13 - 1 = 27. Resizing a lower stone therefore
    // means shifting the ones above it. The one-pixel sideways offsets keep the pile from being
    // perfectly straight.
    boulder(c, x_hut, g_hut, 16, 16, cave_rock, nullptr, 72);
    boulder(c, x_hut + 1, g_hut - 15, 12, 13, cave_rock, nullptr, 73);
    boulder(c, x_hut - 1, g_hut - 27, 8, 10, cave_rock, &cave_moss, 74);
  }
  {
    Canvas c = b.pic(57, 3, 4);  // crystal clusters
    // Side clusters at x = 20 and x = 70 come first, so the main one at the anchor is painted over
    // their inner edges.
    crystals(c, x_tree - 24, g_tree, 100, 10, crystal, 56);
    crystals(c, x_tree + 26, g_tree, 96, 10, crystal, 58);
    crystals(c, x_tree, g_tree, 70, 14, crystal, 57);
  }
  {
    Canvas c = b.pic(14, 3, 6);  // a stand of rock needles
    // Same back-to-front order: the outer needles at x = 16 and x = 86, then the main one at 52
    // over them.
    spire(c, x_big_tree - 36, g_big_tree, 20, 14, cave_rock, 13);
    spire(c, x_big_tree + 34, g_big_tree, 26, 13, cave_rock, 15);
    spire(c, x_big_tree, g_big_tree, 6, 22, cave_rock, 14);
  }
  {
    Canvas c = b.pic(88, 2, 2);
    // Larger stone first at x = 28, then the smaller mossy one at 44 in front of it.
    boulder(c, x_wide - 6, g_bush, 14, 18, cave_rock, nullptr, 88);
    boulder(c, x_wide + 10, g_bush, 10, 12, cave_rock, &cave_moss, 89);
  }
  {
    Canvas c = b.pic(90, 2, 2);
    boulder(c, x_wide + 4, g_bush, 16, 16, cave_rock, &cave_moss, 90);
    // Painted after the boulder so the crystals show in front of it.
    crystals(c, x_wide - 12, g_bush, 16, 6, crystal, 91);
  }
  { Canvas c = b.pic(8, 1, 3); stone_lantern(c, x_column + 3, g_column, 64, cave_rock, cool_light); }
  { Canvas c = b.pic(13, 1, 3); spire(c, x_column, g_column, 30, 7, cave_rock, 13); }
  { Canvas c = b.pic(29, 1, 3); crystals(c, x_column, g_column, 76, 6, crystal, 29); }
}

}  // namespace

void paint_map4(SheetImage& sheet) {
  // Tiles 100..105 lie inside block 0, in the left columns of its last row, where the meadow
  // paints nothing. A meadow picture placed there would wipe the charms, since its pic call runs
  // after this loop.
  for (int f = 0; f < 6; ++f) heart_charm(sheet.tile(100 + f), f);
  // Tiles 120..125 and 140..147 fall in sheet rows 6 and 7, the two rows left free between block 0
  // and the next block.
  for (int f = 0; f < 6; ++f) magatama(sheet.tile(120 + f), f);
  for (int f = 0; f < 8; ++f) talisman(sheet.tile(140 + f), f);

  // Offsets go up by 160 tiles, or eight sheet rows: six used by the block and two spare.
  block_meadow(Block{sheet, 0});
  block_ruins(Block{sheet, 160});
  block_dusk(Block{sheet, 320});
  block_lake(Block{sheet, 480});
  block_night_forest(Block{sheet, 640});
  // The last picture tile is 800 + 119 = 919, in row 45, so the sheet must be at least 46 * 32 =
  // 1472 pixels high.
  block_cave(Block{sheet, 800});
}

}  // namespace datagen
