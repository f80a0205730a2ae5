// The shared palette of the default data set. Painters take their colours
// from here so the sheets read as one set: dark (not black) outlines, at most
// four shades per material, light from the upper left, hot colours only on
// things that hurt, cool metal and wood on machines and platforms.
#pragma once

#include "datagen/image.h"

namespace datagen::pal {

// Outlines and neutrals.
inline constexpr Rgb outline{34, 26, 40};       // dark plum, never pure black
inline constexpr Rgb outline_soft{62, 50, 70};
inline constexpr Rgb white{244, 240, 228};
inline constexpr Rgb black{16, 14, 20};
inline constexpr Rgb grey[4] = {{70, 72, 84}, {112, 114, 126}, {160, 162, 170}, {208, 208, 212}};

// The hero: straw hat, indigo cloak, fox-orange accent no enemy uses.
inline constexpr Rgb hero_accent[4] = {{140, 40, 24}, {200, 64, 32}, {236, 104, 48}, {252, 160, 96}};
inline constexpr Rgb straw[4] = {{120, 88, 40}, {176, 136, 64}, {216, 184, 96}, {240, 220, 150}};
inline constexpr Rgb cloak[4] = {{36, 44, 84}, {56, 70, 124}, {84, 102, 164}, {124, 144, 200}};
inline constexpr Rgb skin[4] = {{150, 96, 72}, {200, 140, 104}, {232, 182, 140}, {248, 214, 180}};
inline constexpr Rgb fox_fur[4] = {{170, 92, 30}, {220, 132, 44}, {244, 176, 80}, {252, 236, 208}};

// Hazards: the hot family (fire bars, fireballs, bullets, spikes).
inline constexpr Rgb hot[4] = {{196, 52, 20}, {244, 120, 24}, {252, 200, 48}, {255, 248, 210}};
// Fox-fire rings: blue-white and orange flames.
inline constexpr Rgb foxfire[4] = {{40, 96, 200}, {96, 168, 248}, {184, 228, 255}, {248, 252, 255}};

// Machines and platforms: cool metal, lacquered wood, brass.
inline constexpr Rgb metal[4] = {{58, 70, 88}, {92, 108, 128}, {140, 156, 174}, {198, 210, 222}};
inline constexpr Rgb wood[4] = {{74, 44, 30}, {116, 72, 44}, {160, 108, 64}, {204, 156, 104}};
inline constexpr Rgb brass[4] = {{110, 78, 26}, {168, 124, 40}, {214, 174, 70}, {244, 222, 140}};
inline constexpr Rgb lacquer[4] = {{86, 20, 26}, {140, 32, 38}, {190, 56, 56}, {228, 110, 100}};

// Pickups.
inline constexpr Rgb gold[4] = {{132, 92, 20}, {196, 148, 36}, {240, 200, 64}, {255, 240, 160}};
inline constexpr Rgb jade[4] = {{24, 96, 90}, {40, 150, 132}, {96, 208, 180}, {190, 246, 226}};
inline constexpr Rgb charm_red[4] = {{120, 22, 44}, {184, 40, 64}, {232, 84, 104}, {252, 170, 176}};
inline constexpr Rgb paper[4] = {{168, 150, 110}, {214, 198, 156}, {238, 228, 196}, {252, 248, 232}};

// Nature.
inline constexpr Rgb leaf[4] = {{30, 76, 44}, {48, 116, 56}, {84, 160, 64}, {150, 204, 96}};
inline constexpr Rgb bark[4] = {{58, 38, 30}, {92, 62, 44}, {128, 90, 60}, {168, 126, 86}};
inline constexpr Rgb soil[4] = {{66, 46, 36}, {104, 74, 52}, {142, 106, 72}, {182, 146, 104}};
inline constexpr Rgb stone[4] = {{66, 68, 78}, {102, 104, 114}, {142, 142, 150}, {186, 186, 190}};
inline constexpr Rgb grass[4] = {{36, 96, 48}, {60, 140, 56}, {104, 184, 72}, {170, 220, 110}};
inline constexpr Rgb snow[4] = {{150, 166, 196}, {190, 204, 226}, {224, 232, 244}, {250, 252, 255}};
inline constexpr Rgb sky_haze{184, 210, 232};

// Spirits and creatures (enemies): muted violets, teals and bone, never the hero's orange.
inline constexpr Rgb spirit[4] = {{60, 40, 96}, {96, 66, 148}, {140, 110, 196}, {200, 180, 236}};
inline constexpr Rgb teal[4] = {{20, 74, 84}, {32, 116, 124}, {64, 166, 164}, {140, 214, 204}};
inline constexpr Rgb bone[4] = {{120, 110, 96}, {170, 160, 140}, {214, 206, 186}, {244, 240, 226}};
inline constexpr Rgb crow[4] = {{24, 24, 36}, {44, 46, 64}, {74, 78, 104}, {120, 126, 156}};

// Display.
inline constexpr Rgb heart[4] = {{120, 16, 32}, {196, 32, 48}, {240, 80, 88}, {255, 180, 180}};
inline constexpr Rgb digit_fill{250, 246, 232};
inline constexpr Rgb digit_highlight{255, 208, 72};

// Theme clear colours, for painting backgrounds that sit on them.
struct ThemeColours {
  int theme;
  Rgb clear;
};
inline constexpr ThemeColours theme_clear[] = {
    {1, {85, 165, 220}}, {3, {175, 180, 110}}, {4, {10, 40, 30}},  {6, {80, 150, 190}},
    {7, {5, 10, 20}},    {8, {5, 5, 7}},       {10, {85, 165, 220}}, {11, {115, 205, 190}},
    {13, {5, 15, 20}},   {14, {5, 5, 10}},     {17, {12, 22, 28}},  {19, {7, 12, 24}},
};

}  // namespace datagen::pal
