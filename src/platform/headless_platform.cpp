/*
 * Answers the game's platform calls from a script and a pass counter, so a run depends on its
 * options and not on real time or devices. begin_pass sets the pass, which picks the input mask,
 * the clock reading, the pass whose calls are logged and the screenshots to save. Handles come
 * from the handle table whether or not a picture is kept. Drawing calls go to two independent
 * outputs: JSON lines in the draw log, and the canvas, which exists only after platform_init has
 * run with render set.
 */
#include "platform/headless_platform.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/file_places.h"
#include "platform/sdl_canvas.h"

namespace tamaruke {

namespace {

constexpr int picture_w = 640, picture_h = 480;

void json_string(std::FILE* f, const std::string& s) {
  std::fputc('"', f);
  for (unsigned char ch : s) {
    if (ch == '"' || ch == '\\') {
      std::fputc('\\', f);
      std::fputc(ch, f);
    } else if (ch < 0x20) {
      std::fprintf(f, "\\u%04x", ch);
    } else {
      std::fputc(ch, f);
    }
  }
  std::fputc('"', f);
}

}  // namespace

// The off-screen picture and what draws into it. The surface and renderer are raw SDL pointers
// owned here.
struct HeadlessPlatform::Render {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<SdlCanvas> canvas;

  // Teardown runs against the order of creation: the canvas works through the renderer, and the
  // renderer draws into the surface. Left to itself, the canvas member would be destroyed only
  // after this body, when its renderer is already gone.
  ~Render() {
    canvas.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
  }
};

HeadlessPlatform::HeadlessPlatform(HeadlessOptions options) : options_(std::move(options)) {}

// Defined here because Render is an incomplete type in the header, and unique_ptr needs the full
// type to delete it.
HeadlessPlatform::~HeadlessPlatform() { platform_shutdown(); }

// Returns 0 on success and -1 on failure. Without render it succeeds at once and leaves render_
// null, which the drawing methods test before they touch the canvas.
int HeadlessPlatform::platform_init() {
  if (!options_.render) return 0;
  // A software renderer on an off-screen surface needs no video driver.
  if (SDL_Init(0) != 0) return -1;
  if (!TTF_WasInit() && TTF_Init() != 0) return -1;
  render_ = std::make_unique<Render>();
  render_->surface = SDL_CreateRGBSurfaceWithFormat(0, picture_w, picture_h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!render_->surface) return -1;
  render_->renderer = SDL_CreateSoftwareRenderer(render_->surface);
  if (!render_->renderer) return -1;
  render_->canvas = std::make_unique<SdlCanvas>(render_->renderer, picture_w, picture_h);
  return 0;
}

// Drops the picture but keeps the handles and the pass number. A second call does nothing, so the
// destructor may follow an explicit shutdown.
void HeadlessPlatform::platform_shutdown() { render_.reset(); }

void HeadlessPlatform::begin_pass(int pass) { pass_ = pass; }

bool HeadlessPlatform::save_png(const char* file) { return render_ && render_->canvas->save_png(file); }

bool HeadlessPlatform::read_pixels(std::vector<std::uint32_t>& out) {
  return render_ && render_->canvas->read_pixels(out);
}

void HeadlessPlatform::hold_picture() {
  if (render_) render_->canvas->hold();
}

void HeadlessPlatform::draw_held_picture() {
  if (render_) render_->canvas->draw_held();
}

void HeadlessPlatform::set_font(const char* face) {
  if (render_) render_->canvas->set_font(face);
}

void HeadlessPlatform::set_font_size(int size) {
  if (render_) render_->canvas->set_font_size(size);
}

// The handles are taken first and returned whatever the canvas makes of the file, so numbering is
// the same with and without a picture.
ImageHandle HeadlessPlatform::load_tiles(const char* file, int count, int per_row, int rows, int width, int height) {
  const ImageHandle first = handles_.add_tiles(file, count);
  if (render_) render_->canvas->load_tiles(first, open_path(file).c_str(), count, per_row, rows, width, height);
  return first;
}

SoundHandle HeadlessPlatform::load_sound(const char* file) { return handles_.add_sound(file); }

void HeadlessPlatform::play_sound(SoundHandle sound, int mode) {
  if (!logging()) return;
  const std::string* name = handles_.sound(sound);
  std::fputs("{\"op\":\"play\",\"sound\":", options_.draw_log);
  json_string(options_.draw_log, name ? *name : std::string("?"));
  std::fprintf(options_.draw_log, ",\"mode\":%d}\n", mode);
}

void HeadlessPlatform::stop_sound(SoundHandle sound) {
  if (!logging()) return;
  const std::string* name = handles_.sound(sound);
  std::fputs("{\"op\":\"stop\",\"sound\":", options_.draw_log);
  json_string(options_.draw_log, name ? *name : std::string("?"));
  std::fputs("}\n", options_.draw_log);
}

void HeadlessPlatform::clear_screen() {
  if (logging()) std::fputs("{\"op\":\"clear\"}\n", options_.draw_log);
  if (render_) render_->canvas->clear();
}

// Saves each screenshot listed for this pass; several files may name the same pass. A second
// present in one pass writes them again over the first.
void HeadlessPlatform::present() {
  if (!render_) return;
  for (const auto& [pass, file] : options_.screenshots)
    if (pass == pass_) render_->canvas->save_png(file.c_str());
}

int HeadlessPlatform::read_input() {
  // Pass 1 reads input[0]. At pass 0, before the first begin_pass, this index wraps to a huge
  // value, and the pass_ >= 1 test below keeps it from being used.
  const size_t i = static_cast<size_t>(pass_ - 1);
  return (pass_ >= 1 && i < options_.input.size()) ? options_.input[i] : 0;
}

// Answers for key_z alone, from the button 1 bit of the same scripted mask, so it agrees with
// read_input within a pass.
int HeadlessPlatform::key_held(int key) {
  if (key == key_z) return (read_input() & input_button1) ? 1 : 0;
  return 0;
}

// Wraps like a real 32-bit millisecond counter (past 2^31 ms it reads
// negative) instead of overflowing int after ten hours of passes.
int HeadlessPlatform::now_ms() {
  // Multiplying before dividing keeps rounding from adding up: passes 1, 2 and 3 read 16, 33 and
  // 50 ms, and pass 60 reads exactly 1000. The product is taken in 64 bits because pass_ * 1000
  // could overflow an int.
  return static_cast<int>(static_cast<std::uint32_t>(static_cast<std::int64_t>(pass_) * 1000 / 60));
}

// Writes the shared start of an image record and leaves the JSON object open, so the caller must
// add its own fields and the closing brace. It does not test logging() itself. An unknown handle
// is logged as sheet "?" with the raw handle number as its tile.
void HeadlessPlatform::log_image(const char* op, ImageHandle image, int x, int y) {
  const HandleTable::ImageRef ref = handles_.image(image);
  std::fprintf(options_.draw_log, "{\"op\":\"%s\",\"sheet\":", op);
  json_string(options_.draw_log, ref.file ? *ref.file : std::string("?"));
  std::fprintf(options_.draw_log, ",\"tile\":%d,\"x\":%d,\"y\":%d", ref.file ? ref.tile : image, x, y);
}

void HeadlessPlatform::draw_image(int x, int y, ImageHandle image, int transparent) {
  if (logging()) {
    log_image("image", image, x, y);
    std::fputs("}\n", options_.draw_log);
  }
  if (render_) render_->canvas->draw_image(x, y, image, transparent);
}

// The log record leaves out scale, transparent and mirror, so draws that differ only in these look
// the same there.
void HeadlessPlatform::draw_image_rotated(int x, int y, int cx, int cy, double scale, double angle, ImageHandle image,
                                          int transparent, int mirror) {
  if (logging()) {
    log_image("rotated", image, x, y);
    std::fprintf(options_.draw_log, ",\"cx\":%d,\"cy\":%d,\"angle\":%.6g}\n", cx, cy, angle);
  }
  if (render_) render_->canvas->draw_image_rotated(x, y, cx, cy, scale, angle, image, transparent, mirror);
}

void HeadlessPlatform::draw_rect(int x, int y, int width, int height, Colour colour, int filled) {
  if (logging())
    std::fprintf(options_.draw_log, "{\"op\":\"rect\",\"x\":%d,\"y\":%d,\"w\":%d,\"h\":%d,\"colour\":\"#%06x\"}\n", x,
                 y, width, height, static_cast<unsigned>(colour & 0xFFFFFF));
  if (render_) render_->canvas->draw_rect(x, y, width, height, colour, filled);
}

void HeadlessPlatform::draw_text(int x, int y, const char* text, Colour colour) {
  if (logging()) {
    std::fprintf(options_.draw_log, "{\"op\":\"text\",\"x\":%d,\"y\":%d,\"text\":", x, y);
    json_string(options_.draw_log, text);
    std::fputs("}\n", options_.draw_log);
  }
  if (render_) render_->canvas->draw_text(x, y, text, colour);
}

void HeadlessPlatform::set_blend(int mode, int alpha) {
  if (logging()) std::fprintf(options_.draw_log, "{\"op\":\"blend\",\"mode\":%d,\"alpha\":%d}\n", mode, alpha);
  if (render_) render_->canvas->set_blend(mode, alpha);
}

void HeadlessPlatform::save_screen(int x, int y, int width, int height, const char* file) {
  if (render_) render_->canvas->save_bmp(file, x, y, width, height);
}

ImageHandle HeadlessPlatform::load_image(const char* file) {
  const ImageHandle h = handles_.add_picture(file);
  if (render_) render_->canvas->load_picture(h, file);
  return h;
}

}  // namespace tamaruke
