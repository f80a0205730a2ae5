// "map.bmp": the 8x8 terrain. Four bands of sheet rows, one per terrain
// palette; inside a band every map code owns a 4x4 block of slices
// (top-left tile 4 * code), code 6 sits at columns 0..3 one row down, and
// row 4 of the band holds the concave-corner notches of codes 1..8.
//
//   band rows 0..4    (tiles 0..199)    shared by the daylight, forest, night
//                                        and arena themes, and shifted three
//                                        blocks right by the cave theme
//   band rows 6..10   (tiles 240..439)  night ruins
//   band rows 12..16  (tiles 480..679)  dry plain at dusk
//   band rows 18..22  (tiles 720..919)  lakeside morning
//
// The first band does double duty: the cave reads its ground from the block
// at columns 16..19, its solid block from 20..23 (also the one-way plank of
// the other themes and every theme's gate), its breakable block from 24..27
// (tile 65 is also the fortress gate fill) and its solid and one-way blocks
// from 28..31 and 32..35, which are spare blocks elsewhere.
#include "datagen/painters.h"
#include "datagen/palette.h"
#include "datagen/terrain_styles.h"

namespace datagen {

namespace {

using namespace terrain;

constexpr int per_row = 40;
constexpr int band_rows = 6;
constexpr int one_way_plank = 5;  // visible height of a thin plank

// Tile of the top-left slice of code k (1..8) in a band.
constexpr int block_of(int band, int k) {
  const int extra = k == 6 ? 16 : 0;  // the lift dropper sits one row down at column 0
  return band * band_rows * per_row + 4 * k + extra;
}
constexpr int corners_of(int band, int k) { return band * band_rows * per_row + 4 * k + 160; }
constexpr int end_cap_of(int band) { return band * band_rows * per_row + 180; }

// The eight codes of one band, plus the extra block only the first band has.
struct Band {
  Material code[9];  // index 1..8
  Shades cap_plate;
};

void paint_band(SheetImage& sheet, int band, const Band& b) {
  for (int k = 1; k <= 8; ++k) {
    paint_block(sheet, block_of(band, k), b.code[k]);
    paint_inner_corners(sheet, corners_of(band, k), b.code[k]);
  }
  paint_end_cap(sheet.tile(end_cap_of(band)), b.cap_plate.data(), one_way_plank);
}

// ---- Shared materials -------------------------------------------------------

constexpr Shades metal{pal::metal[0], pal::metal[1], pal::metal[2], pal::metal[3]};
constexpr Shades brass{pal::brass[0], pal::brass[1], pal::brass[2], pal::brass[3]};
constexpr Shades wood{pal::wood[0], pal::wood[1], pal::wood[2], pal::wood[3]};
constexpr Shades bark{pal::bark[0], pal::bark[1], pal::bark[2], pal::bark[3]};
constexpr Shades grass{pal::grass[0], pal::grass[1], pal::grass[2], pal::grass[3]};
constexpr Shades soil{pal::soil[0], pal::soil[1], pal::soil[2], pal::soil[3]};
constexpr Shades stone{pal::stone[0], pal::stone[1], pal::stone[2], pal::stone[3]};

// First band: neutral colours that hold up on a bright sky and on near-black.
constexpr Shades clay{{{104, 62, 46}, {158, 104, 70}, {198, 146, 96}, {232, 194, 140}}};
constexpr Shades cave_rock{{{58, 62, 76}, {90, 94, 110}, {126, 130, 144}, {170, 172, 182}}};
constexpr Shades cave_moss{{{40, 88, 56}, {62, 128, 64}, {100, 168, 76}, {156, 206, 110}}};
constexpr Shades cave_crystal{{{70, 58, 92}, {106, 92, 132}, {148, 136, 176}, {196, 188, 220}}};
constexpr Shades slate{{{56, 62, 84}, {86, 94, 120}, {120, 128, 154}, {164, 170, 192}}};
constexpr Shades rope{{{110, 92, 62}, {160, 140, 100}, {204, 186, 140}, {236, 224, 186}}};

// Night ruins: cool weathered stone, pale moss, lit enough to stand out on
// a sky that is almost black.
constexpr Shades ruin_moss{{{40, 96, 92}, {62, 134, 118}, {104, 176, 146}, {166, 214, 184}}};
constexpr Shades ruin_soil{{{50, 46, 56}, {78, 72, 82}, {110, 102, 108}, {150, 142, 140}}};
constexpr Shades ruin_brick{{{64, 76, 84}, {98, 112, 116}, {136, 150, 148}, {182, 192, 184}}};
constexpr Shades ruin_bone{{{104, 96, 92}, {146, 138, 126}, {186, 178, 160}, {224, 216, 198}}};
constexpr Shades ruin_slab{{{54, 64, 80}, {82, 96, 112}, {116, 130, 142}, {158, 170, 176}}};
constexpr Shades ruin_beam{{{62, 48, 48}, {96, 74, 66}, {134, 106, 88}, {172, 146, 118}}};
constexpr Shades ruin_metal{{{40, 78, 86}, {62, 112, 118}, {104, 160, 160}, {168, 216, 208}}};

// Dry plain at dusk: warm ochres and reds, darker than the khaki sky.
constexpr Shades dry_grass{{{130, 90, 34}, {180, 132, 48}, {218, 176, 70}, {244, 218, 124}}};
constexpr Shades dry_soil{{{84, 44, 50}, {128, 74, 58}, {170, 110, 74}, {206, 152, 104}}};
constexpr Shades sandstone{{{112, 68, 50}, {162, 108, 72}, {200, 150, 100}, {232, 196, 146}}};
constexpr Shades adobe{{{110, 56, 46}, {160, 92, 64}, {198, 132, 90}, {228, 178, 132}}};
constexpr Shades red_rock{{{86, 46, 52}, {126, 70, 64}, {164, 104, 84}, {198, 144, 114}}};
constexpr Shades bamboo{{{78, 92, 36}, {122, 140, 52}, {170, 184, 84}, {214, 222, 140}}};
constexpr Shades dusk_metal{{{70, 64, 80}, {106, 100, 116}, {150, 144, 156}, {204, 196, 200}}};

// Lakeside morning: lush grass, dark wet soil, blue-grey river stone.
constexpr Shades lake_grass{{{34, 104, 58}, {56, 146, 64}, {104, 190, 78}, {176, 228, 118}}};
constexpr Shades lake_soil{{{58, 42, 40}, {90, 66, 54}, {126, 96, 72}, {164, 132, 98}}};
constexpr Shades river_stone{{{56, 72, 86}, {88, 106, 118}, {126, 144, 152}, {174, 190, 194}}};
constexpr Shades pale_stone{{{92, 82, 70}, {136, 124, 104}, {180, 166, 140}, {218, 208, 184}}};
constexpr Shades mossy_rock{{{60, 70, 70}, {92, 104, 98}, {128, 140, 128}, {170, 180, 164}}};
constexpr Shades dock{{{86, 58, 44}, {132, 94, 64}, {178, 134, 92}, {218, 182, 134}}};

}  // namespace

void paint_map(SheetImage& sheet) {
  // Band 0: the shared band (see the header comment for the cave's reading).
  {
    Band b;
    b.code[1] = earth(grass, soil, pal::soil[3], Grain::pebbles);      // 4..7 ground
    b.code[2] = bricks(stone, 2);                        // 8..11 solid block
    b.code[3] = cracked_cells(clay);                     // 12..15 breakable
    b.code[4] = rock(cave_rock, &cave_moss);             // 16..19 rock, the cave's ground
    b.code[5] = planks(wood, metal, one_way_plank);      // 20..23 plank, gate, cave solid
    b.code[6] = dropper_cells(metal, brass);             // 40..43 lift dropper
    b.code[7] = bricks(slate, 7);                        // 28..31 cave solid (spare here)
    b.code[8] = planks(bark, rope, one_way_plank);       // 32..35 cave plank (spare here)
    b.cap_plate = metal;
    paint_band(sheet, 0, b);
    // 24..27: the cave's breakable block; its interior 65 is the fortress gate fill.
    paint_block(sheet, 24, cracked_cells(cave_crystal));
    // The cave's plank meets its walls with the corner tile of code 8.
    paint_end_cap(sheet.tile(192), brass.data(), one_way_plank);
  }
  // Band 1: night ruins.
  {
    Band b;
    b.code[1] = earth(ruin_moss, ruin_soil, ruin_bone[2], Grain::cobbles);
    b.code[2] = bricks(ruin_brick, 13);
    b.code[3] = cracked_cells(ruin_bone);
    b.code[4] = rock(ruin_slab, &ruin_moss);
    b.code[5] = planks(ruin_beam, ruin_metal, one_way_plank);
    b.code[6] = dropper_cells(ruin_slab, ruin_metal);
    b.code[7] = bricks(ruin_slab, 17);
    b.code[8] = planks(ruin_beam, ruin_brick, one_way_plank);
    b.cap_plate = ruin_metal;
    paint_band(sheet, 1, b);
  }
  // Band 2: dry plain at dusk.
  {
    Band b;
    b.code[1] = earth(dry_grass, dry_soil, sandstone[3], Grain::cracked);
    b.code[2] = bricks(sandstone, 3);
    b.code[3] = cracked_cells(adobe);
    b.code[4] = rock(red_rock, nullptr);
    b.code[5] = planks(bamboo, rope, one_way_plank);
    b.code[6] = dropper_cells(dusk_metal, brass);
    b.code[7] = bricks(red_rock, 23);
    b.code[8] = planks(wood, rope, one_way_plank);
    b.cap_plate = dusk_metal;
    paint_band(sheet, 2, b);
  }
  // Band 3: lakeside morning.
  {
    Band b;
    b.code[1] = earth(lake_grass, lake_soil, river_stone[2], Grain::pebbles);
    b.code[2] = bricks(river_stone, 6);
    b.code[3] = cracked_cells(pale_stone);
    b.code[4] = rock(mossy_rock, &lake_grass);
    b.code[5] = planks(dock, metal, one_way_plank);
    b.code[6] = dropper_cells(metal, brass);
    b.code[7] = bricks(mossy_rock, 29);
    b.code[8] = planks(dock, rope, one_way_plank);
    b.cap_plate = metal;
    paint_band(sheet, 3, b);
  }
}

}  // namespace datagen
