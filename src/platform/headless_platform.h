// The headless backend: no window, no sound device. The clock is virtual
// (pass number x 1000 / 60, wrapping at 32 bits), input comes from a script,
// and drawing is either only recorded or also rendered into an off-screen
// 640x480 picture.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/platform.h"
#include "platform/handle_table.h"

namespace tamaruke {

class SdlCanvas;

struct HeadlessOptions {
  bool render = false;                 // keep an off-screen picture (needed for screenshots)
  std::vector<int> input;              // mask of pass k at input[k - 1]; later passes read 0
  int draw_log_pass = 0;               // 0: no draw log
  std::FILE* draw_log = nullptr;       // not owned
  std::vector<std::pair<int, std::string>> screenshots;  // pass, PNG file
};

class HeadlessPlatform final : public Platform {
 public:
  explicit HeadlessPlatform(HeadlessOptions options);
  ~HeadlessPlatform() override;

  // Called by the runner before each pass; passes count from 1.
  void begin_pass(int pass);
  int pass() const { return pass_; }
  const HandleTable& handles() const { return handles_; }
  // Saves the current picture (render mode only).
  bool save_png(const char* file);
  // The current picture as 0x00RRGGBB pixels, 640x480 (render mode only).
  bool read_pixels(std::vector<std::uint32_t>& out);
  // Keeps the current picture and draws it back (render mode only).
  void hold_picture();
  void draw_held_picture();

  void set_window_icon(int) override {}
  void allow_window_resize() override {}
  void set_window_title(const char*) override {}
  void set_graphics_mode(int, int, int, int) override {}
  void set_windowed(int) override {}
  int platform_init() override;
  void draw_to_back_buffer() override {}
  void set_font(const char* face) override;
  void set_font_size(int size) override;
  ImageHandle load_tiles(const char* file, int count, int per_row, int rows, int width, int height) override;
  SoundHandle load_sound(const char* file) override;
  void set_volume(int, SoundHandle) override {}
  void play_sound(SoundHandle sound, int mode) override;
  void stop_sound(SoundHandle sound) override;
  int pump_messages() override { return 0; }
  void clear_screen() override;
  void present() override;
  int read_input() override;
  int key_held(int key) override;
  int now_ms() override;
  void draw_image(int x, int y, ImageHandle image, int transparent) override;
  void draw_image_rotated(int x, int y, int cx, int cy, double scale, double angle, ImageHandle image,
                          int transparent, int mirror) override;
  void draw_rect(int x, int y, int width, int height, Colour colour, int filled) override;
  void draw_text(int x, int y, const char* text, Colour colour) override;
  void set_blend(int mode, int alpha) override;
  void save_screen(int x, int y, int width, int height, const char* file) override;
  ImageHandle load_image(const char* file) override;
  void show_mouse_cursor(int) override {}
  void release_sounds() override {}
  void platform_shutdown() override;

 private:
  bool logging() const { return options_.draw_log && pass_ == options_.draw_log_pass; }
  void log_image(const char* op, ImageHandle image, int x, int y);

  HeadlessOptions options_;
  HandleTable handles_;
  int pass_ = 0;
  struct Render;
  std::unique_ptr<Render> render_;
};

}  // namespace tamaruke
