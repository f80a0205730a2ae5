#include "platform/sdl_platform.h"

#include <SDL.h>

#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "platform/file_places.h"
#include "platform/handle_table.h"
#include "platform/sdl_audio.h"
#include "platform/sdl_canvas.h"
#include "platform/sdl_input.h"
#include "platform/sdl_pacing.h"

namespace tamaruke {

namespace {

// A wisp of fox fire on a transparent ground: a round flame whose tip leans
// up and to the right, white-hot in the middle, orange at the rim.
SDL_Surface* make_icon() {
  constexpr int size = 32;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  for (int y = 0; y < size; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < size; ++x) {
      const double px = x + 0.5, py = y + 0.5;
      const double cx = 15.0, cy = 20.0, r = 10.0;
      // Above the centre the flame narrows towards its tip at (22, 2).
      const double up = std::clamp((cy - py) / (cy - 2.0), 0.0, 1.0);
      const double axis_x = cx + up * up * 7.0;
      const double radius = up > 0.0 ? r * (1.0 - up) : r;
      const double dx = px - axis_x, dy = up > 0.0 ? 0.0 : py - cy;
      const double d = std::sqrt(dx * dx + dy * dy) / std::max(radius, 0.01);
      Uint32 argb = 0;
      if (d < 1.0) {
        const double heat = 1.0 - d;
        const auto r8 = static_cast<Uint32>(255);
        const auto g8 = static_cast<Uint32>(std::lround(120.0 + 135.0 * heat));
        const auto b8 = static_cast<Uint32>(std::lround(40.0 + 200.0 * heat * heat));
        const auto a8 = static_cast<Uint32>(std::lround(255.0 * std::min(1.0, (1.0 - d) * 4.0)));
        argb = a8 << 24 | r8 << 16 | g8 << 8 | b8;
      }
      row[x] = argb;
    }
  }
  return s;
}

// One line per kind of missing thing, however many files are missing.
void tell_once(bool& told, const char* what) {
  if (told) return;
  told = true;
  std::fprintf(stderr, "tamaruke: %s\n", what);
}

class SdlPlatform final : public Platform {
 public:
  SdlPlatform() = default;
  SdlPlatform(const WindowSettings& settings, std::function<void(const WindowSettings&)> changed)
      : has_settings_(true), settings_(settings), changed_(std::move(changed)) {}
  ~SdlPlatform() override { platform_shutdown(); }

  void set_window_icon(int) override {
    want_icon_ = true;
    apply_icon();
  }
  void allow_window_resize() override {
    resizable_ = true;
    if (window_) SDL_SetWindowResizable(window_, SDL_TRUE);
  }
  void set_window_title(const char* text) override {
    title_ = text ? text : "";
    if (window_) SDL_SetWindowTitle(window_, title_.c_str());
  }
  void set_graphics_mode(int width, int height, int, int) override {
    // The picture size is fixed once the window exists.
    if (window_ || width <= 0 || height <= 0) return;
    width_ = width;
    height_ = height;
  }
  void set_windowed(int windowed) override { windowed_ = windowed != 0; }

  int platform_init() override;
  void draw_to_back_buffer() override {
    if (renderer_) SDL_SetRenderTarget(renderer_, picture_);
  }

  void set_font(const char* face) override {
    face_ = face ? face : "";
    if (canvas_) canvas_->set_font(face_.c_str());
  }
  void set_font_size(int size) override {
    font_size_ = size;
    if (canvas_) canvas_->set_font_size(size);
  }

  ImageHandle load_tiles(const char* file, int count, int per_row, int rows, int width, int height) override {
    const ImageHandle first = handles_.add_tiles(file, count);
    if (canvas_ && !canvas_->load_tiles(first, open_path(file).c_str(), count, per_row, rows, width, height))
      tell_once(told_pictures_, "missing or unreadable picture files: those pictures are not drawn");
    return first;
  }
  SoundHandle load_sound(const char* file) override {
    const SoundHandle h = handles_.add_sound(file);
    if (!sounds_.load(h, open_path(file).c_str()) && sounds_.is_open())
      tell_once(told_sounds_, "missing or unreadable sound files: those sounds stay silent");
    return h;
  }
  void set_volume(int volume, SoundHandle sound) override { sounds_.set_volume(sound, volume); }
  void play_sound(SoundHandle sound, int mode) override { sounds_.play(sound, mode); }
  void stop_sound(SoundHandle sound) override { sounds_.stop(sound); }

  int pump_messages() override;
  void clear_screen() override {
    if (canvas_) canvas_->clear();
  }
  void present() override;
  int read_input() override;
  int key_held(int key) override;
  int now_ms() override {
    return started_ ? static_cast<int>(SDL_GetTicks64() - start_ticks_) : 0;
  }

  void draw_image(int x, int y, ImageHandle image, int transparent) override {
    if (canvas_) canvas_->draw_image(x, y, image, transparent);
  }
  void draw_image_rotated(int x, int y, int cx, int cy, double scale, double angle, ImageHandle image,
                          int transparent, int mirror) override {
    if (canvas_) canvas_->draw_image_rotated(x, y, cx, cy, scale, angle, image, transparent, mirror);
  }
  void draw_rect(int x, int y, int width, int height, Colour colour, int filled) override {
    if (canvas_) canvas_->draw_rect(x, y, width, height, colour, filled);
  }
  void draw_text(int x, int y, const char* text, Colour colour) override {
    if (canvas_) canvas_->draw_text(x, y, text, colour);
  }
  void set_blend(int mode, int alpha) override {
    if (canvas_) canvas_->set_blend(mode, alpha);
  }

  void save_screen(int x, int y, int width, int height, const char* file) override {
    if (canvas_) canvas_->save_bmp(file, x, y, width, height);
  }
  ImageHandle load_image(const char* file) override {
    const ImageHandle h = handles_.add_picture(file);
    if (canvas_) canvas_->load_picture(h, file);
    return h;
  }

  void show_mouse_cursor(int show) override {
    const int want = show ? SDL_ENABLE : SDL_DISABLE;
    if (!started_ || cursor_ == want) return;
    SDL_ShowCursor(want);
    cursor_ = want;
  }
  void release_sounds() override { sounds_.release(); }
  void platform_shutdown() override;

 private:
  void destroy_window();
  void apply_icon();
  void apply_scale();
  void toggle_fullscreen();
  void settle_window_size() {
    settings_dirty_ = false;
    if (!window_ || (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN)) return;
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    if (w < min_window_side || h < min_window_side) return;
    if (w == settings_.window_width && h == settings_.window_height) return;
    settings_.window_width = w;
    settings_.window_height = h;
    report_settings();
  }
  void report_settings() {
    settings_dirty_ = false;
    if (changed_) changed_(settings_);
  }

  HandleTable handles_;
  std::string title_;
  bool want_icon_ = false;
  bool resizable_ = false;
  bool windowed_ = true;
  int width_ = 640;
  int height_ = 480;
  std::string face_;
  int font_size_ = 0;

  bool started_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* picture_ = nullptr;  // the back buffer
  std::unique_ptr<SdlCanvas> canvas_;
  SoundBank sounds_;
  JoypadSet pads_;
  FramePacer pacer_;
  Uint64 start_ticks_ = 0;
  bool closed_ = false;
  int tapped_ = 0;  // keys pressed since the last read_input
  int cursor_ = -1;

  bool has_settings_ = false;
  WindowSettings settings_;
  std::function<void(const WindowSettings&)> changed_;
  bool settings_dirty_ = false;
  Uint64 settings_changed_at_ = 0;
  bool vsync_ = false;

  bool told_pictures_ = false, told_sounds_ = false;
  long long passes_ = 0;
  long long exit_after_ = 0;  // 0: never
  std::string pass_log_file_;
  std::vector<std::int64_t> pass_log_;
};

int SdlPlatform::platform_init() {
  if (started_) return 0;
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return -1;
  // Pads are a bonus: the game still runs on the keyboard without them.
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
  // Pixel art: every texture made from here on scales without smoothing.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
  // Should the software renderer be used (no GPU, or SDL_RENDER_DRIVER=software),
  // it shows its picture straight through the window system, not through
  // OpenGL on a software rasteriser, which would cost a third of a core and
  // some 80 MB. Only a default: the environment still decides.
  SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);

  bool fullscreen = !windowed_;
  if (has_settings_) fullscreen = settings_.fullscreen;
  Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
  if (resizable_ || has_settings_) flags |= SDL_WINDOW_RESIZABLE;
  if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  int win_w = width_, win_h = height_;
  SDL_Rect usable;
  const bool know_desktop = SDL_GetDisplayUsableBounds(0, &usable) == 0;
  if (has_settings_ && settings_.window_width > 0 && settings_.window_height > 0) {
    win_w = settings_.window_width;
    win_h = settings_.window_height;
  } else if (has_settings_ && settings_.scale >= 1) {
    win_w = width_ * settings_.scale;
    win_h = height_ * settings_.scale;
  } else if ((resizable_ || has_settings_) && know_desktop) {
    // A 640 x 480 window is a postage stamp on today's screens: open it at the
    // largest whole multiple that fits the desktop comfortably.
    const int scale = std::max(1, std::min(usable.w * 9 / 10 / width_, usable.h * 9 / 10 / height_));
    win_w = width_ * scale;
    win_h = height_ * scale;
  }
  window_ = SDL_CreateWindow(title_.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, win_w, win_h, flags);
  if (window_) {
    // Vsync where the driver offers it, against tearing; present() keeps its
    // own clock either way, which also holds on 75 Hz or 144 Hz displays.
    renderer_ = SDL_CreateRenderer(window_, -1,
                                   SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (renderer_) {
    SDL_RendererInfo info;
    vsync_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    // The picture keeps its 4:3 shape whatever the window, with black bars.
    SDL_RenderSetLogicalSize(renderer_, width_, height_);
    apply_scale();
    picture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width_, height_);
  }
  if (!picture_ || SDL_SetRenderTarget(renderer_, picture_) != 0) {
    destroy_window();
    SDL_Quit();
    return -1;
  }
  SDL_SetTextureBlendMode(picture_, SDL_BLENDMODE_NONE);

  started_ = true;
  closed_ = false;
  canvas_ = std::make_unique<SdlCanvas>(renderer_, width_, height_);
  if (!face_.empty()) canvas_->set_font(face_.c_str());
  if (font_size_ > 0) canvas_->set_font_size(font_size_);
  canvas_->clear();
  apply_icon();
  if (!sounds_.open())
    std::fprintf(stderr, "tamaruke: no sound device (%s): playing silent\n", SDL_GetError());
  pads_.open_all();
  pacer_.reset();
  start_ticks_ = SDL_GetTicks64();
  passes_ = 0;
  if (const char* n = SDL_getenv("TAMARUKE_EXIT_AFTER_PASSES")) exit_after_ = std::max(0LL, std::atoll(n));
  if (const char* f = SDL_getenv("TAMARUKE_PASS_LOG"); f && *f) {
    pass_log_file_ = f;
    pass_log_.reserve(60 * 60 * 30);  // half an hour; later passes are not logged
  }
  return 0;
}

void SdlPlatform::apply_scale() {
  if (renderer_) SDL_RenderSetIntegerScale(renderer_, has_settings_ && settings_.scale >= 1 ? SDL_TRUE : SDL_FALSE);
}

void SdlPlatform::toggle_fullscreen() {
  if (!window_) return;
  const bool now_full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
  if (SDL_SetWindowFullscreen(window_, now_full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) return;
  settings_.fullscreen = !now_full;
  report_settings();
}

void SdlPlatform::apply_icon() {
  if (!window_ || !want_icon_) return;
  SDL_Surface* icon = make_icon();
  if (!icon) return;
  SDL_SetWindowIcon(window_, icon);
  SDL_FreeSurface(icon);
}

int SdlPlatform::pump_messages() {
  if (!started_) return 0;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT) closed_ = true;
    if (e.type == SDL_KEYDOWN && !e.key.repeat) {
      const SDL_Scancode sc = e.key.keysym.scancode;
      const bool alt_enter = (sc == SDL_SCANCODE_RETURN || sc == SDL_SCANCODE_KP_ENTER) && (e.key.keysym.mod & KMOD_ALT);
      // Window keys stay here: the game's input mask never sees them.
      if (sc == SDL_SCANCODE_F11 || alt_enter) {
        toggle_fullscreen();
        continue;
      }
      if (sc == SDL_SCANCODE_F10) {
        settings_.scale = settings_.scale >= 1 ? 0 : 1;
        has_settings_ = true;
        apply_scale();
        report_settings();
        continue;
      }
      // A key pressed and released between two frames still counts for one frame.
      tapped_ |= scancode_bit(sc);
    }
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
      // Going fullscreen and back sends sizes too, possibly after the
      // switch: the window's own size is read once things have settled.
      settings_dirty_ = true;
      settings_changed_at_ = SDL_GetTicks64();
    }
    pads_.handle_event(e);
  }
  // A window being dragged to size sends a stream of sizes: keep the last.
  if (settings_dirty_ && SDL_GetTicks64() - settings_changed_at_ > 500) settle_window_size();
  if (exit_after_ > 0 && passes_ >= exit_after_) closed_ = true;
  return closed_ ? -1 : 0;
}

void SdlPlatform::present() {
  if (!started_) return;
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, picture_, nullptr, nullptr);
  const FramePacer::Plan plan = pacer_.plan(pacing_clock_ns());
  wait_until_ns(plan.show_at);
  // Under vsync a late pass would also wait a whole refresh: skip showing it
  // so the game keeps its 60 passes a second.
  if (!(vsync_ && plan.behind)) SDL_RenderPresent(renderer_);
  if (passes_ == 0) malloc_trim(0);  // the sheets' decoding buffers are gone by now
  ++passes_;
  if (!pass_log_file_.empty() && pass_log_.size() < pass_log_.capacity()) pass_log_.push_back(pacing_clock_ns());
  SDL_SetRenderTarget(renderer_, picture_);
}

int SdlPlatform::read_input() {
  if (!started_) return 0;
  int keys = 0;
  const Uint8* state = SDL_GetKeyboardState(&keys);
  const int mask = keyboard_mask(state, keys) | tapped_ | pad_mask(pads_.first());
  tapped_ = 0;
  return mask;
}

int SdlPlatform::key_held(int key) {
  if (!started_) return 0;
  const SDL_Scancode sc = scancode_for_key(key);
  int keys = 0;
  const Uint8* state = SDL_GetKeyboardState(&keys);
  return sc != SDL_SCANCODE_UNKNOWN && sc < keys && state[sc] ? 1 : 0;
}

void SdlPlatform::destroy_window() {
  if (picture_) SDL_DestroyTexture(picture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  picture_ = nullptr;
  renderer_ = nullptr;
  window_ = nullptr;
}

void SdlPlatform::platform_shutdown() {
  sounds_.close();
  if (!started_) return;
  if (settings_dirty_) settle_window_size();
  if (!pass_log_file_.empty()) {
    if (std::FILE* f = std::fopen(pass_log_file_.c_str(), "w")) {
      for (std::int64_t t : pass_log_) std::fprintf(f, "%lld\n", static_cast<long long>(t));
      std::fclose(f);
    }
    pass_log_.clear();
  }
  pads_.close_all();
  canvas_.reset();
  destroy_window();
  started_ = false;
  cursor_ = -1;
  SDL_Quit();
}

}  // namespace

std::unique_ptr<Platform> make_sdl_platform() { return std::make_unique<SdlPlatform>(); }

std::unique_ptr<Platform> make_sdl_platform(const WindowSettings& settings,
                                            std::function<void(const WindowSettings&)> changed) {
  return std::make_unique<SdlPlatform>(settings, std::move(changed));
}

}  // namespace tamaruke
