// Drawing on an SDL renderer: sheets cut into tiles with the magenta colour
// key, rotation, alpha and additive blending, filled rectangles and text.
// Shared by the windowed backend (drawing into a 640x480 target texture) and
// the headless backend (software renderer on an off-screen surface).
#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace tamaruke {

class SdlCanvas {
 public:
  // Draws into the renderer's current target, a width x height picture.
  // The renderer is owned by the caller and must outlive the canvas.
  SdlCanvas(SDL_Renderer* renderer, int width, int height);
  ~SdlCanvas();
  SdlCanvas(const SdlCanvas&) = delete;
  SdlCanvas& operator=(const SdlCanvas&) = delete;

  // Handles come from the backend's HandleTable; tile n of the sheet has handle first + n.
  // False when the file is missing or unreadable (its tiles then draw nothing).
  bool load_tiles(ImageHandle first, const char* file, int count, int per_row, int rows, int width,
                  int height);
  // (Re)loads a whole picture under the given handle; format by content.
  void load_picture(ImageHandle handle, const char* file);

  void set_font(const char* face);
  void set_font_size(int size);

  void clear();
  void draw_image(int x, int y, ImageHandle image, int transparent);
  void draw_image_rotated(int x, int y, int cx, int cy, double scale, double angle, ImageHandle image,
                          int transparent, int mirror);
  void draw_rect(int x, int y, int width, int height, Colour colour, int filled);
  void draw_text(int x, int y, const char* text, Colour colour);
  void set_blend(int mode, int alpha);

  // Keeps a copy of the current picture; draw_held draws it back whole.
  bool hold();
  void draw_held();

  // The current picture as 0x00RRGGBB pixels, row-major, width x height.
  bool read_pixels(std::vector<std::uint32_t>& out);
  bool save_bmp(const char* file, int x, int y, int width, int height);
  bool save_png(const char* file);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Writes 0x00RRGGBB pixels, row-major, as a PNG of any size.
bool save_pixels_png(const char* file, const std::uint32_t* pixels, int width, int height);

// Path of a font file for the face name, through fontconfig: Japanese Mincho
// faces map to a Mincho font with Japanese glyphs. Empty when none is found.
std::string find_font_file(const char* face);

}  // namespace tamaruke
