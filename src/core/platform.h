// The platform operations the game uses, by their own names. Game code talks
// to the machine only through this interface; backends implement it on SDL2
// (a real window) or headless (tests, replays, benchmarks).
#pragma once

#include <cstdint>

namespace tamaruke {

using ImageHandle = int;   // 0 never names an image
using SoundHandle = int;   // 0 never names a sound
using Colour = std::uint32_t;  // 0x00RRGGBB

// Key codes for key_held.
inline constexpr int key_escape = 27;
inline constexpr int key_z = 'Z';

// Bits of the input mask returned by read_input.
inline constexpr int input_down = 0x01;
inline constexpr int input_left = 0x02;
inline constexpr int input_right = 0x04;
inline constexpr int input_up = 0x08;
inline constexpr int input_button1 = 0x10;
inline constexpr int input_button2 = 0x20;
inline constexpr int input_button3 = 0x40;
inline constexpr int input_button4 = 0x80;

// Blend modes of set_blend.
inline constexpr int blend_opaque = 0;
inline constexpr int blend_alpha = 1;
inline constexpr int blend_add = 2;

// play_sound modes.
inline constexpr int play_once = 1;
inline constexpr int play_loop = 3;

class Platform {
 public:
  virtual ~Platform() = default;

  // Window set-up, before platform_init.
  virtual void set_window_icon(int resource) = 0;
  virtual void allow_window_resize() = 0;
  virtual void set_window_title(const char* text) = 0;
  virtual void set_graphics_mode(int width, int height, int depth, int refresh) = 0;
  virtual void set_windowed(int windowed) = 0;
  // 0 on success, -1 on failure.
  virtual int platform_init() = 0;
  virtual void draw_to_back_buffer() = 0;

  static constexpr Colour colour(int r, int g, int b) {
    return (static_cast<Colour>(r & 0xFF) << 16) | (static_cast<Colour>(g & 0xFF) << 8) |
           static_cast<Colour>(b & 0xFF);
  }

  virtual void set_font(const char* face) = 0;
  virtual void set_font_size(int size) = 0;

  // Cuts a sheet into count tiles, row-major. Returns the handle of tile 0;
  // tile n has handle first + n. A missing file still yields count handles,
  // which draw nothing.
  virtual ImageHandle load_tiles(const char* file, int count, int per_row, int rows, int width,
                                 int height) = 0;
  // A sound that can play three times at once. A missing file plays nothing.
  virtual SoundHandle load_sound(const char* file) = 0;
  // 0 is silent; otherwise 10 * log10(volume / 255) dB.
  virtual void set_volume(int volume, SoundHandle sound) = 0;
  // mode play_once or play_loop; always starts from the beginning.
  virtual void play_sound(SoundHandle sound, int mode) = 0;
  virtual void stop_sound(SoundHandle sound) = 0;

  // -1 once the window has been closed, else 0.
  virtual int pump_messages() = 0;
  virtual void clear_screen() = 0;
  // Shows the back buffer and paces the loop at 60 passes per second.
  virtual void present() = 0;
  virtual int read_input() = 0;
  virtual int key_held(int key) = 0;
  virtual int now_ms() = 0;

  virtual void draw_image(int x, int y, ImageHandle image, int transparent) = 0;
  // The image's point (cx, cy) lands on (x, y); positive angles (radians) turn clockwise.
  virtual void draw_image_rotated(int x, int y, int cx, int cy, double scale, double angle,
                                  ImageHandle image, int transparent, int mirror) = 0;
  virtual void draw_rect(int x, int y, int width, int height, Colour colour, int filled) = 0;
  virtual void draw_text(int x, int y, const char* text, Colour colour) = 0;
  virtual void set_blend(int mode, int alpha) = 0;

  // Writes the back buffer region as BMP, whatever the file name says.
  virtual void save_screen(int x, int y, int width, int height, const char* file) = 0;
  // Loads a whole picture, recognising the format by content. Loading the
  // same file again replaces the earlier picture and returns the same handle.
  virtual ImageHandle load_image(const char* file) = 0;

  virtual void show_mouse_cursor(int show) = 0;
  virtual void release_sounds() = 0;
  virtual void platform_shutdown() = 0;
};

}  // namespace tamaruke
