// The terrain materials: each builder returns a Material whose shading
// function knows one kind of surface (earth with a grassy top, cut bricks,
// single breakable blocks, rough rock, planks and slats, riveted machine
// plates). Palettes come in as four shades, darkest first.
#pragma once

#include <array>

#include "datagen/terrain_material.h"

namespace datagen::terrain {

using Shades = std::array<Rgb, 4>;

// Earth: a soil body with a top of grass, moss or dry grass whose fringe
// hangs a little into the soil. `pebble` colours the stones in pebbly soil.
enum class Grain { pebbles, cracked, cobbles };
Material earth(const Shades& top, const Shades& soil, const Rgb& pebble, Grain grain);

// Rough rock with cracks; an optional cap (moss) on its top rim.
Material rock(const Shades& stone, const Shades* cap);

// Cut bricks, half-offset courses, with a mortar line and weathering specks.
Material bricks(const Shades& stone, int seed);

// One block per cell, each with its own bevel and a crack: breaks one by one.
Material cracked_cells(const Shades& body);

// Riveted machine plates with a brass chevron pointing down (lifts drop out).
Material dropper_cells(const Shades& plate, const Shades& accent);

// Planks: a beam on top, slats below held by a band; a single-height row is
// a thin plank with open space underneath (one-way platforms).
Material planks(const Shades& wood, const Shades& band, int plank_height);

}  // namespace datagen::terrain
