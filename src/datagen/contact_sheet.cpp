// Contact sheets for reviewing the tile art: each sheet enlarged, every tile
// framed and labelled with its number, transparent pixels shown as a grey
// checkerboard so stray key colour is easy to spot.
//
//   tamaruke-contact DATA_DIR OUT_DIR [SHEET_FILE] [--scale N] [--from A] [--to B]
//
// Without SHEET_FILE every sheet of the game is rendered to OUT_DIR/<name>.png.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/assets.h"

namespace {

// 3x5 digits, one row per byte, high three bits used.
constexpr unsigned char digit_font[10][5] = {
    {0b111, 0b101, 0b101, 0b101, 0b111}, {0b010, 0b110, 0b010, 0b010, 0b111},
    {0b111, 0b001, 0b111, 0b100, 0b111}, {0b111, 0b001, 0b111, 0b001, 0b111},
    {0b101, 0b101, 0b111, 0b001, 0b001}, {0b111, 0b100, 0b111, 0b001, 0b111},
    {0b111, 0b100, 0b111, 0b101, 0b111}, {0b111, 0b001, 0b010, 0b010, 0b010},
    {0b111, 0b101, 0b111, 0b101, 0b111}, {0b111, 0b101, 0b111, 0b001, 0b111},
};

void put(SDL_Surface* s, int x, int y, Uint32 c) {
  // Clips silently, so callers may draw past the edge. The index steps by pitch rather than width
  // because rows can be padded, and it needs 32-bit pixels.
  if (x < 0 || y < 0 || x >= s->w || y >= s->h) return;
  static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] = c;
}

// Draws n at a fixed size whatever the tile scale, four pixels per digit, so 123 is 11 pixels
// wide. n must not be negative, as a minus sign would index outside the font.
void label(SDL_Surface* s, int x, int y, int n, Uint32 c) {
  const std::string t = std::to_string(n);
  for (size_t i = 0; i < t.size(); ++i) {
    const int d = t[i] - '0';
    for (int r = 0; r < 5; ++r)
      for (int b = 0; b < 3; ++b)
        if (digit_font[d][r] & (4 >> b)) put(s, x + static_cast<int>(i) * 4 + b, y + r, c);
  }
}

// Goes by the longer side: an 8 by 24 tile counts as 24 and is doubled.
int default_scale(const tamaruke::SheetInfo& info) {
  const int m = std::max(info.tile_w, info.tile_h);
  if (m <= 8) return 4;
  if (m <= 16) return 3;
  if (m <= 48) return 2;
  return 1;
}

bool render(const std::string& data_dir, const std::string& out_dir, const tamaruke::SheetInfo& info,
            int scale, int from, int to) {
  const std::string in = data_dir + "/" + info.file;
  SDL_Surface* raw = SDL_LoadBMP(in.c_str());
  if (!raw) {
    std::fprintf(stderr, "cannot read %s: %s\n", in.c_str(), SDL_GetError());
    return false;
  }
  // A fixed 32-bit format lets the loop below read each pixel as one Uint32, whatever the depth of
  // the BMP.
  SDL_Surface* src = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(raw);
  if (!src) return false;
  if (scale <= 0) scale = default_scale(info);
  from = std::clamp(from, 0, info.count - 1);
  // A negative end means the last tile. With 20 tiles, 30 to -1 becomes 19 to 19. The sheet must
  // hold at least one tile, since clamp needs its low bound not above the high one.
  to = std::clamp(to < 0 ? info.count - 1 : to, from, info.count - 1);
  // Whole rows are laid out so tiles keep their source columns. With 10 per row, 13 to 27 gives
  // rows 1 and 2, and the cells of 10..12, 28 and 29 stay empty.
  const int first_row = from / info.per_row, last_row = to / info.per_row;
  // The extra 10 rows hold the five-row label and the gaps, as the picture starts at row 7 of its
  // cell.
  const int cell_w = info.tile_w * scale + 4, cell_h = info.tile_h * scale + 10;
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, cell_w * info.per_row + 2,
                                                    cell_h * (last_row - first_row + 1) + 2, 32,
                                                    SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(out, nullptr, 0xFF202028);
  const Uint32* sp = static_cast<const Uint32*>(src->pixels);
  const int spitch = src->pitch / 4;
  for (int n = first_row * info.per_row; n <= std::min(info.count - 1, (last_row + 1) * info.per_row - 1);
       ++n) {
    if (n < from || n > to) continue;
    const int col = n % info.per_row, row = n / info.per_row - first_row;
    const int ox = 2 + col * cell_w, oy = 2 + row * cell_h;
    label(out, ox, oy, n, 0xFFE0E0E0);
    const int tx = (n % info.per_row) * info.tile_w, ty = (n / info.per_row) * info.tile_h;
    for (int y = 0; y < info.tile_h * scale; ++y)
      for (int x = 0; x < info.tile_w * scale; ++x) {
        Uint32 c = sp[(ty + y / scale) * spitch + tx + x / scale] | 0xFF000000u;
        // Alpha was forced to opaque above, so only the colour is compared with the magenta key.
        // The checks are counted in output pixels and stay 4 wide at any scale.
        if ((c & 0xFFFFFF) == 0xFF00FF) c = (((x / 4) + (y / 4)) & 1) ? 0xFF707070 : 0xFF585858;
        put(out, ox + 1 + x, oy + 7 + y, c);
      }
  }
  std::string name = info.file;
  name = name.substr(0, name.rfind('.'));
  // The clamped range goes into the name, so a partial sheet does not overwrite the full one.
  if (from != 0 || to != info.count - 1) name += "-" + std::to_string(from) + "-" + std::to_string(to);
  const std::string path = out_dir + "/" + name + ".png";
  const bool ok = IMG_SavePNG(out, path.c_str()) == 0;
  if (ok) std::printf("%s\n", path.c_str());
  SDL_FreeSurface(out);
  SDL_FreeSurface(src);
  return ok;
}

}  // namespace

// Returns 2 for bad arguments or an unknown sheet and 1 if a sheet failed; one failure does not
// stop the rest.
int main(int argc, char** argv) {
  std::string data_dir, out_dir, only;
  int scale = 0, from = 0, to = -1;
  int positional = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // Takes the next argument and moves i past it. Text that is not a number reads as 0, which for
    // the scale means the default.
    auto value = [&](int& v) {
      if (i + 1 >= argc) return false;
      v = std::atoi(argv[++i]);
      return true;
    };
    if (a == "--scale") {
      if (!value(scale)) return 2;
    } else if (a == "--from") {
      if (!value(from)) return 2;
    } else if (a == "--to") {
      if (!value(to)) return 2;
    } else if (positional == 0) {
      data_dir = a, ++positional;
    } else if (positional == 1) {
      out_dir = a, ++positional;
    } else if (positional == 2) {
      only = a, ++positional;
    } else {
      // Marks too many arguments, and later ones land here as well. Unknown options count as
      // positional.
      positional = 99;
    }
  }
  if (positional < 2 || positional > 3) {
    std::fprintf(stderr, "usage: %s DATA_DIR OUT_DIR [SHEET_FILE] [--scale N] [--from A] [--to B]\n", argv[0]);
    return 2;
  }
  int failures = 0, done = 0;
  for (const auto& info : tamaruke::sheet_table) {
    if (!only.empty() && only != info.file) continue;
    // Counted before rendering, so a sheet that fails to load is not reported as unknown.
    ++done;
    if (!render(data_dir, out_dir, info, scale, from, to)) ++failures;
  }
  if (done == 0) {
    std::fprintf(stderr, "unknown sheet %s\n", only.c_str());
    return 2;
  }
  return failures ? 1 : 0;
}
