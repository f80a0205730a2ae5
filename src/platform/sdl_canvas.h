// Drawing on an SDL renderer: sheets cut into tiles with the magenta colour
// key, rotation, alpha and additive blending, filled rectangles and text.
// Shared by the windowed backend (drawing into a 640x480 target texture) and
// the headless backend (software renderer on an off-screen surface).
#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "core/platform.h"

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
  // False when the file is missing or refused (its tiles then draw nothing):
  // refused, when given, then says why the file was refused, and stays empty
  // for a missing one. A sheet must be a BMP or PNG no larger than its tiles.
  bool load_tiles(ImageHandle first, const char* file, int count, int per_row, int rows, int width,
                  int height, std::string* refused = nullptr);
  // The same from bytes in memory; why says what was wrong with them.
  bool load_tiles_from_memory(ImageHandle first, const unsigned char* data, std::size_t size, int count,
                              int per_row, int rows, int width, int height, std::string& why);
  // (Re)loads a whole picture under the given handle, a BMP or PNG by its
  // content; false as for load_tiles.
  bool load_picture(ImageHandle handle, const char* file, std::string* refused = nullptr);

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

// Loads one of the game's sheets, `file` as the game names it, into the
// canvas: the player's copy when there is one, else the shipped one. A copy
// that is refused is said on the terminal, naming the file and why, and the
// shipped one is tried in its place. Returns true when a sheet was loaded;
// when none was there at all, missing holds the path that was looked for.
bool load_game_sheet(SdlCanvas& canvas, ImageHandle first, const char* file, int count, int per_row, int rows,
                     int width, int height, std::string& missing);
// The same for a whole picture under its handle, from the path given only.
bool load_game_picture(SdlCanvas& canvas, ImageHandle handle, const char* file, std::string& missing);

}  // namespace tamaruke
