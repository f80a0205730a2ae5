// A tile sheet of any bytes, cut as one of the game's twelve sheets (chosen by
// the first byte) on a software renderer, then drawn; the same bytes as a
// whole picture, the way the scratch picture is read back.
#include <SDL.h>

#include "core/assets.h"
#include "fuzz_support.h"
#include "platform/sdl_canvas.h"

using namespace tamaruke;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 640, 480, 32, SDL_PIXELFORMAT_ARGB8888);
  static SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  static SdlCanvas canvas(renderer, 640, 480);
  if (size < 1) return 0;
  const SheetInfo& info = sheet_table[data[0] % sheet_count];
  std::string why;
  if (canvas.load_tiles_from_memory(1, data + 1, size - 1, info.count, info.per_row, info.rows, info.tile_w,
                                    info.tile_h, why)) {
    canvas.draw_image(0, 0, 1, 1);
    canvas.draw_image_rotated(100, 100, 8, 8, 1.0, 0.5, info.count, 1, 1);
  }
  const std::string file = fuzz::scratch_file("mawaru.jpg");
  fuzz::put_file(file, data + 1, size - 1);
  if (canvas.load_picture(2000, file.c_str(), &why)) canvas.draw_image(0, 0, 2000, 1);
  return 0;
}
