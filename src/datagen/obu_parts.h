// The character sheet is painted in four groups; paint_obu() runs them all.
#pragma once

#include "datagen/image.h"
#include "datagen/obu_figure.h"

namespace datagen::obu {

void paint_hero(SheetImage& sheet);       // the traveller's poses
void paint_creatures(SheetImage& sheet);  // walking and flying enemies
void paint_machines(SheetImage& sheet);   // gear-armed contraptions, dropper marker
void paint_effects(SheetImage& sheet);    // puffs, explosion, motes, spiked ball

// Small drawing helpers shared by the groups.
// A round-ended stroke r pixels either side of the line.
void stroke(Canvas& c, int x0, int y0, int x1, int y1, int r, Rgb pen);
// A stroke along a quadratic curve whose radius runs from r0 to r1.
void curve(Canvas& c, double x0, double y0, double cx, double cy, double x1, double y1, double r0, double r1,
           Rgb pen, double t_from = 0.0, double t_to = 1.0);
// An ellipse with radii (rx, ry) turned by deg degrees about its centre.
void fill_turned_ellipse(Canvas& c, double cx, double cy, double rx, double ry, double deg, Rgb pen);
// Renders a figure into tile n of the sheet.
void put(SheetImage& sheet, int n, const Figure& f);
void put(SheetImage& sheet, int n, const Figure& f, const Figure::RenderOptions& o);

}  // namespace datagen::obu
