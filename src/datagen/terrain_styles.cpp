#include "datagen/terrain_styles.h"

#include "datagen/palette.h"

namespace datagen::terrain {

namespace {

const Rgb& ol = pal::outline;

// Soil: mostly the mid shade, a few lighter grains and one pebble ('3',
// with its '0' shadow to the lower right).
constexpr Pattern soil_grain = {{
    "11111211",
    "12111111",
    "11111111",
    "11111111",
    "21111112",
    "11113111",
    "11111011",
    "11121111",
}};

// Dry earth split by a network of cracks ('0').
constexpr Pattern cracked_grain = {{
    "21110111",
    "11110112",
    "11101111",
    "00001110",
    "11210001",
    "11111101",
    "12111101",
    "11111011",
}};

// Old paving: 3x3 cobbles with a lit upper-left, in half-offset courses.
int cobble(int x, int y) {
  constexpr const char* stone[3] = {"221", "211", "111"};
  const int xx = (x + (y % 8 < 4 ? 0 : 2)) % 4;
  const int yy = y % 4;
  if (xx == 3 || yy == 3) return 0;
  return stone[yy][xx] - '0';
}

// Rock: broad faces split by dark cracks, lit edges above each crack.
constexpr Pattern rock_grain = {{
    "22232221",
    "22222210",
    "12222103",
    "01221032",
    "30110222",
    "22232232",
    "22220122",
    "32221022",
}};

// Which columns the grass fringe reaches down into (first and second row
// below the top rim), chosen so the edge reads as tufts, not a ruler line.
constexpr const char* fringe_1 = "xx.xxx.x";
constexpr const char* fringe_2 = ".x...x..";

bool mark(const char* mask, int x) { return mask[x & 7] == 'x'; }

// A breakable block: bevel, face, a forked crack and a chipped corner.
// '4' is the joint (outline colour).
constexpr Pattern crack_cell = {{
    "44444444",
    "43333332",
    "43220221",
    "43222021",
    "43200221",
    "43022121",
    "43222211",
    "42111111",
}};

// Machine plate: joint, bevel, two rivets ('5' brass) and a brass chevron.
constexpr Pattern plate_cell = {{
    "44444444",
    "43333332",
    "45222251",
    "42622621",
    "42266221",
    "42226221",
    "42222221",
    "42111111",
}};

}  // namespace

Material earth(const Shades& top, const Shades& soil, const Rgb& pebble, Grain grain) {
  Material m;
  // The deepest fringe row stays out of concave-corner notches: they must
  // keep to their own corner of the tile.
  m.rim_top = 4;
  m.rim_left = m.rim_right = m.rim_bottom = 2;
  m.shade = [top, soil, pebble, grain](const Probe& p) -> Rgb {
    if (p.convex_corner) return key;
    auto body = [&](int x, int y) {
      switch (grain) {
        case Grain::cracked: return soil[cracked_grain.at(x, y)];
        case Grain::cobbles: return soil[cobble(x, y)];
        case Grain::pebbles: break;
      }
      const int i = soil_grain.at(x, y);
      return i == 3 ? pebble : soil[i];
    };
    switch (p.side) {
      case Side::top:
        if (p.depth == 0) return ol;
        if (p.depth == 1) return top[3];
        if (p.depth == 2) return top[2];
        if (p.depth == 3) return mark(fringe_1, p.x) ? top[1] : body(p.x, p.y);
        if (p.depth == 4) return mark(fringe_2, p.x) ? top[0] : body(p.x, p.y);
        break;
      case Side::left:
        if (p.depth == 0) return ol;
        if (p.depth == 1) return soil[2];
        break;
      case Side::right:
      case Side::bottom:
        if (p.depth == 0) return ol;
        if (p.depth == 1) return soil[0];
        break;
      case Side::none: break;
    }
    return body(p.x, p.y);
  };
  return m;
}

Material rock(const Shades& stone, const Shades* cap) {
  Material m;
  // Concave corners only get the outline notch: this rock also stands in for
  // other materials whose corners share these tiles.
  m.rim_top = m.rim_left = m.rim_right = m.rim_bottom = 1;
  const bool capped = cap != nullptr;
  const Shades moss = capped ? *cap : stone;
  m.shade = [stone, moss, capped](const Probe& p) -> Rgb {
    if (p.convex_corner) return key;
    const Rgb body = stone[rock_grain.at(p.x, p.y)];
    if (p.side == Side::none) return body;
    if (p.depth == 0) return ol;
    switch (p.side) {
      case Side::top:
        if (capped) {
          if (p.depth == 1) return moss[3];
          if (p.depth == 2) return moss[2];
          if (p.depth == 3) return mark(fringe_1, p.x + 3) ? moss[1] : body;
        } else if (p.depth == 1) {
          return stone[3];
        }
        break;
      case Side::left:
        if (p.depth == 1) return stone[3];
        break;
      case Side::right:
      case Side::bottom:
        if (p.depth == 1) return stone[0];
        break;
      case Side::none: break;
    }
    return body;
  };
  return m;
}

Material bricks(const Shades& stone, int seed) {
  Material m;
  m.rim_top = m.rim_left = m.rim_right = m.rim_bottom = 1;
  m.shade = [stone, seed](const Probe& p) -> Rgb {
    if (p.convex_corner) return key;
    if (p.side != Side::none && p.depth == 0) return ol;
    // Courses 4 px high; the lower course is shifted by half a brick.
    const int yy = p.y % 4;
    const int xx = (p.x - (p.y < 4 ? 0 : 4)) & 7;
    if (yy == 3 || xx == 7) return stone[0];
    if (yy == 0 || xx == 0) return stone[3];
    if (yy == 2 || xx == 6) return stone[1];
    return noise(p.x, p.y, seed) < 40 ? stone[1] : stone[2];
  };
  return m;
}

Material cracked_cells(const Shades& body) {
  Material m;
  m.rim_top = m.rim_left = m.rim_right = m.rim_bottom = 1;
  m.shade = [body](const Probe& p) -> Rgb {
    if (p.side != Side::none && p.depth == 0) return ol;
    const int i = crack_cell.at(p.x, p.y);
    return i == 4 ? ol : body[i];
  };
  return m;
}

Material dropper_cells(const Shades& plate, const Shades& accent) {
  Material m;
  m.rim_top = m.rim_left = m.rim_right = m.rim_bottom = 1;
  m.shade = [plate, accent](const Probe& p) -> Rgb {
    if (p.side != Side::none && p.depth == 0) return ol;
    const int i = plate_cell.at(p.x, p.y);
    if (i == 4) return ol;
    if (i == 5) return accent[3];
    if (i == 6) return accent[1];
    return plate[i];
  };
  return m;
}

Material planks(const Shades& wood, const Shades& band, int plank_height) {
  Material m;
  m.single_height = plank_height;
  m.rim_top = 2;
  m.rim_left = m.rim_right = m.rim_bottom = 1;
  m.shade = [wood, band](const Probe& p) -> Rgb {
    if (p.convex_corner) return key;
    // Wood grain along the beams, a nail every eight pixels.
    auto beam = [&](int level) {
      if (level == 2 && p.x == 3) return band[3];
      if (level == 2 && (p.x == 6 || p.x == 0)) return wood[1];
      return wood[level];
    };
    switch (p.side) {
      case Side::top:
        if (p.depth == 0) return ol;
        if (p.depth == 1) return wood[3];
        if (p.depth == 2) return beam(2);
        if (p.depth == 3) return wood[1];
        if (p.depth == 4) return wood[0];
        break;
      case Side::bottom:
        if (p.depth == 0) return ol;
        if (p.depth == 1) return wood[0];
        if (p.depth == 2) return wood[1];
        break;
      case Side::left:
        if (p.depth == 0) return ol;
        if (p.depth == 1) return wood[3];
        break;
      case Side::right:
        if (p.depth == 0) return ol;
        if (p.depth == 1) return wood[1];
        break;
      case Side::none: break;
    }
    // Below the beam: upright slats held by a metal band with rivets.
    if (p.y == 3) return (p.x % 4 == 1) ? band[3] : band[2];
    if (p.y == 4) return band[0];
    const int xs = p.x % 4;
    if (xs == 3) return wood[0];
    if (xs == 0) return wood[3];
    return (p.y + xs) % 5 == 0 ? wood[1] : wood[2];
  };
  return m;
}

}  // namespace datagen::terrain
