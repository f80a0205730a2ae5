#include "platform/sdl_platform.h"

#include <SDL.h>
#include <SDL_image.h>
#include <dirent.h>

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

// One line per kind of missing thing, however many files are missing.
void tell_once(bool& told, const char* what) {
  if (told) return;
  told = true;
  std::fprintf(stderr, "tamaruke: %s\n", what);
}

class SdlPlatform final : public DesktopPlatform {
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
    if (canvas_) {
      if (canvas_->load_tiles(first, open_path(file).c_str(), count, per_row, rows, width, height))
        ++pictures_loaded_;
      else
        tell_once(told_pictures_, "missing or unreadable picture files: those pictures are not drawn");
    }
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

  // The game asks for the cursor over its window; the window shows it only
  // while the mouse is in use, and never in fullscreen.
  void show_mouse_cursor(int show) override {
    game_wants_cursor_ = show != 0;
    update_cursor();
  }
  void release_sounds() override { sounds_.release(); }
  void platform_shutdown() override;

  std::vector<DesktopEvent> take_events() override {
    std::vector<DesktopEvent> out;
    out.swap(events_);
    return out;
  }
  void capture_keys(bool on) override { capture_ = on; }
  void set_menu_open(bool open) override {
    menu_open_ = open;
    tapped_ = 0;
  }
  void set_key_bindings(const KeyBindings& bindings) override { keys_ = KeyMap(bindings); }
  void set_sound_group(SoundHandle sound, SoundGroup group) override { sounds_.set_group(sound, group); }
  void set_sound_levels(const SoundLevels& levels) override { sounds_.set_levels(levels); }
  void pause_sounds(bool effects, bool music) override { sounds_.pause(effects, music); }
  void hold_picture() override {
    if (canvas_) canvas_->hold();
  }
  void draw_held_picture() override {
    if (canvas_) canvas_->draw_held();
  }
  void show() override;
  // The picture, scaled into the window over black bars (the frame is not yet shown).
  void copy_picture_to_window();
  void wait_events(int timeout_ms) override;
  bool focused() const override { return focused_; }
  bool minimised() const override { return minimised_; }
  WindowSettings window_settings() const override { return settings_; }
  void toggle_fullscreen() override;
  void toggle_scaling() override;
  int pictures_loaded() const override { return pictures_loaded_; }
  void show_message(const char* title, const std::string& text) override;

  SDL_Rect area() {
    SDL_Rect r{0, 0, 0, 0};
    if (!renderer_) return r;
    // The window's own viewport, not the picture's: the renderer keeps one
    // per render target.
    SDL_SetRenderTarget(renderer_, nullptr);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    SDL_RenderLogicalToWindow(renderer_, 0, 0, &x0, &y0);
    SDL_RenderLogicalToWindow(renderer_, static_cast<float>(width_), static_cast<float>(height_), &x1, &y1);
    SDL_SetRenderTarget(renderer_, picture_);
    r = {x0, y0, x1 - x0, y1 - y0};
    return r;
  }

 private:
  void destroy_window();
  void apply_icon();
  void apply_scale();
  void update_cursor();
  void handle_event(const SDL_Event& e);
  void handle_key(const SDL_KeyboardEvent& key);
  void command(DesktopCommand c, std::string name = {}) {
    // Nobody may be taking them (the replay viewer): keep only the latest.
    if (events_.size() >= max_events) events_.erase(events_.begin());
    events_.push_back({c, std::move(name)});
  }
  static constexpr std::size_t max_events = 256;
  bool fullscreen_now() const {
    return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
  }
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
  bool game_wants_cursor_ = true;
  Uint64 last_motion_ = 0;

  KeyMap keys_;
  std::vector<DesktopEvent> events_;
  bool capture_ = false;
  bool menu_open_ = false;
  bool focused_ = true, minimised_ = false;
  int pictures_loaded_ = 0;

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
    // Asking for the software renderer by its flag leaves a driver the user
    // named in SDL_RENDER_DRIVER in charge all the same.
    if (use_software_renderer(SDL_getenv("SDL_RENDER_DRIVER"), render_node_present()))
      renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer_)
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
  last_motion_ = start_ticks_;
  focused_ = true;
  minimised_ = false;
  update_cursor();
  passes_ = 0;
  if (const char* n = SDL_getenv("TAMARUKE_EXIT_AFTER_PASSES")) exit_after_ = std::max(0LL, std::atoll(n));
  if (const char* f = SDL_getenv("TAMARUKE_PASS_LOG"); f && *f) {
    pass_log_file_ = f;
    pass_log_.reserve(60 * 60 * 30);  // half an hour; later passes are not logged
  }
  return 0;
}

void SdlPlatform::apply_scale() {
  if (!renderer_) return;
  // The renderer keeps its logical size and scaling mode per render target:
  // set on the picture (the target between passes), they would be undone
  // the moment present() turned back to the window, until the next resize.
  SDL_Texture* target = SDL_GetRenderTarget(renderer_);
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_RenderSetIntegerScale(renderer_, has_settings_ && settings_.scale >= 1 ? SDL_TRUE : SDL_FALSE);
  SDL_RenderSetLogicalSize(renderer_, width_, height_);
  if (target) SDL_SetRenderTarget(renderer_, target);
}

void SdlPlatform::toggle_fullscreen() {
  if (!window_) return;
  const bool now_full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
  if (SDL_SetWindowFullscreen(window_, now_full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) return;
  settings_.fullscreen = !now_full;
  apply_scale();
  update_cursor();
  command(DesktopCommand::redraw);
  report_settings();
}

void SdlPlatform::toggle_scaling() {
  settings_.scale = settings_.scale >= 1 ? 0 : 1;
  has_settings_ = true;
  apply_scale();
  command(DesktopCommand::redraw);
  report_settings();
}

void SdlPlatform::apply_icon() {
  if (!window_ || !want_icon_) return;
  std::size_t size = 0;
  const unsigned char* png = window_icon_png(size);
  SDL_Surface* icon = IMG_Load_RW(SDL_RWFromConstMem(png, static_cast<int>(size)), 1);
  if (!icon) return;
  SDL_SetWindowIcon(window_, icon);
  SDL_FreeSurface(icon);
}

void SdlPlatform::update_cursor() {
  if (!started_) return;
  const bool show = game_wants_cursor_ && cursor_wanted(fullscreen_now(), SDL_GetTicks64(), last_motion_);
  const int want = show ? SDL_ENABLE : SDL_DISABLE;
  if (cursor_ == want) return;
  SDL_ShowCursor(want);
  cursor_ = want;
}

void SdlPlatform::handle_key(const SDL_KeyboardEvent& key) {
  const SDL_Scancode sc = key.keysym.scancode;
  const SDL_Keycode sym = key.keysym.sym;
  const bool alt_enter = (sc == SDL_SCANCODE_RETURN || sc == SDL_SCANCODE_KP_ENTER) && (key.keysym.mod & KMOD_ALT);
  // Window keys stay here: the game's input mask never sees them.
  if (sc == SDL_SCANCODE_F11 || alt_enter) {
    toggle_fullscreen();
    return;
  }
  if (sc == SDL_SCANCODE_F10) {
    toggle_scaling();
    return;
  }
  if (sc == SDL_SCANCODE_ESCAPE) {
    command(DesktopCommand::escape);
    return;
  }
  if (capture_) {
    const std::string name = key_name_of(sc, sym);
    if (!name.empty()) command(DesktopCommand::key, name);
    return;
  }
  if (sc == SDL_SCANCODE_PAUSE || sym == SDLK_p) {
    command(DesktopCommand::pause);
    return;
  }
  if (sym == SDLK_m) {
    command(DesktopCommand::mute);
    return;
  }
  // The same press is both a menu move and, for the game, a tap.
  const int bits = keys_.bits(sc, sym);
  if (sc == SDL_SCANCODE_UP || (bits & input_up)) command(DesktopCommand::up);
  if (sc == SDL_SCANCODE_DOWN || (bits & input_down)) command(DesktopCommand::down);
  if (sc == SDL_SCANCODE_LEFT || (bits & input_left)) command(DesktopCommand::left);
  if (sc == SDL_SCANCODE_RIGHT || (bits & input_right)) command(DesktopCommand::right);
  if (sc == SDL_SCANCODE_RETURN || sc == SDL_SCANCODE_KP_ENTER || sc == SDL_SCANCODE_SPACE ||
      (bits & (input_button1 | input_button3)))
    command(DesktopCommand::accept);
  if (sc == SDL_SCANCODE_BACKSPACE) command(DesktopCommand::back);
  // A key pressed and released between two frames still counts for one frame.
  if (!menu_open_) tapped_ |= bits;
}

void SdlPlatform::handle_event(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      closed_ = true;
      break;
    case SDL_KEYDOWN:
      if (!e.key.repeat) handle_key(e.key);
      break;
    case SDL_MOUSEMOTION:
      last_motion_ = SDL_GetTicks64();
      break;
    case SDL_CONTROLLERBUTTONDOWN:
      switch (e.cbutton.button) {
        case SDL_CONTROLLER_BUTTON_START: command(DesktopCommand::pause); break;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: command(DesktopCommand::up); break;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: command(DesktopCommand::down); break;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: command(DesktopCommand::left); break;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: command(DesktopCommand::right); break;
        case SDL_CONTROLLER_BUTTON_A: command(DesktopCommand::accept); break;
        case SDL_CONTROLLER_BUTTON_B: command(DesktopCommand::back); break;
        default: break;
      }
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          // Going fullscreen and back sends sizes too, possibly after the
          // switch: the window's own size is read once things have settled.
          settings_dirty_ = true;
          settings_changed_at_ = SDL_GetTicks64();
          command(DesktopCommand::redraw);
          break;
        case SDL_WINDOWEVENT_EXPOSED: command(DesktopCommand::redraw); break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          focused_ = false;
          command(DesktopCommand::focus_lost);
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          focused_ = true;
          command(DesktopCommand::focus_gained);
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
          minimised_ = true;
          command(DesktopCommand::minimised);
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
          if (minimised_) {
            minimised_ = false;
            command(DesktopCommand::restored);
          }
          command(DesktopCommand::redraw);
          break;
        default: break;
      }
      break;
    default: break;
  }
  pads_.handle_event(e);
}

int SdlPlatform::pump_messages() {
  if (!started_) return 0;
  SDL_Event e;
  while (SDL_PollEvent(&e)) handle_event(e);
  // A window being dragged to size sends a stream of sizes: keep the last.
  if (settings_dirty_ && SDL_GetTicks64() - settings_changed_at_ > 500) settle_window_size();
  update_cursor();
  if (exit_after_ > 0 && passes_ >= exit_after_) closed_ = true;
  return closed_ ? -1 : 0;
}

void SdlPlatform::wait_events(int timeout_ms) {
  if (!started_) return;
  SDL_Event e;
  // Blocks in the window system's queue: no work at all until something happens.
  if (SDL_WaitEventTimeout(&e, timeout_ms)) handle_event(e);
}

void SdlPlatform::show() {
  if (!started_) return;
  copy_picture_to_window();
  SDL_RenderPresent(renderer_);
  SDL_SetRenderTarget(renderer_, picture_);
  // Whatever comes after a stretch of shown pictures starts a fresh schedule.
  pacer_.reset();
}

void SdlPlatform::show_message(const char* title, const std::string& text) {
  // The dummy and off-screen drivers have no desktop to show a box on.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || SDL_strcmp(driver, "dummy") == 0 || SDL_strcmp(driver, "offscreen") == 0) return;
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title, text.c_str(), window_);
}

void SdlPlatform::copy_picture_to_window() {
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, picture_, nullptr, nullptr);
}

void SdlPlatform::present() {
  if (!started_) return;
  copy_picture_to_window();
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
  const int mask = keys_.mask(state, keys, SDL_GetKeyFromScancode) | tapped_ | pad_mask(pads_.first());
  tapped_ = 0;
  return mask;
}

int SdlPlatform::key_held(int key) {
  if (!started_) return 0;
  int keys = 0;
  const Uint8* state = SDL_GetKeyboardState(&keys);
  // Z is the first jump key, wherever the player put it.
  if (key == key_z) return (keys_.mask(state, keys, SDL_GetKeyFromScancode) & input_button1) ? 1 : 0;
  const SDL_Scancode sc = scancode_for_key(key);
  return sc != SDL_SCANCODE_UNKNOWN && sc < keys && state[sc] ? 1 : 0;
}

void SdlPlatform::destroy_window() {
  canvas_.reset();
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

std::unique_ptr<DesktopPlatform> make_sdl_platform() { return std::make_unique<SdlPlatform>(); }

std::unique_ptr<DesktopPlatform> make_sdl_platform(const WindowSettings& settings,
                                                   std::function<void(const WindowSettings&)> changed) {
  return std::make_unique<SdlPlatform>(settings, std::move(changed));
}

bool render_node_present(const std::string& dri_dir) {
  DIR* d = ::opendir(dri_dir.c_str());
  if (!d) return false;
  bool found = false;
  while (const dirent* e = ::readdir(d))
    if (std::string(e->d_name).rfind("renderD", 0) == 0) found = true;
  ::closedir(d);
  return found;
}

bool use_software_renderer(const char* user_render_driver, bool render_node) {
  if (user_render_driver && *user_render_driver) return false;
  return !render_node;
}

bool cursor_wanted(bool fullscreen, Uint64 now_ms, Uint64 last_motion_ms) {
  return !fullscreen && now_ms - last_motion_ms < cursor_idle_ms;
}

SDL_Rect shown_area(DesktopPlatform& platform) {
  auto* sdl = dynamic_cast<SdlPlatform*>(&platform);
  return sdl ? sdl->area() : SDL_Rect{0, 0, 0, 0};
}

}  // namespace tamaruke
