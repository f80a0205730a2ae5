/*
 * Draws tiles, pictures, rectangles and text through an SDL renderer onto whatever target it
 * currently has. Loading turns a file into an opaque or keyed ARGB surface, copies it into
 * textures and records for each handle which texture and which part of it to draw. The draw calls
 * look a handle up, put the current blend mode on the texture and copy it; a handle without a
 * texture draws nothing. Text goes through a font opened on first use and a bounded cache of
 * rendered strings. The blend mode, alpha and font set by one call stay in force for the calls
 * after it.
 */
#include "platform/sdl_canvas.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <unordered_map>

namespace tamaruke {

namespace {

constexpr double pi = 3.14159265358979323846;
constexpr size_t text_cache_limit = 256;
constexpr std::uint32_t colour_key = 0xFF00FF;  // pure magenta

// The sheets are drawn in 16-bit colour, where every colour within the
// 5-6-5 rounding of magenta becomes the key: treat those as the key too, so
// a sheet shows the same holes as it would on such a screen.
bool is_key(std::uint32_t argb) {
  // Only the bits that survive 5-6-5 rounding are compared: the top five of red and blue, the top
  // six of green. So 0xFA02FC is a key pixel (0xF8, 0x00, 0xF8 after masking), while 0xFF04FF is
  // not, because its green keeps 0x04.
  const std::uint32_t r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
  return (r & 0xF8) == (colour_key >> 16 & 0xF8) && (g & 0xFC) == (colour_key >> 8 & 0xFC) &&
         (b & 0xF8) == (colour_key & 0xF8);
}

// The file as 32-bit ARGB with every pixel opaque, or with key pixels fully
// transparent when keyed. Null when the file is missing or unreadable.
SDL_Surface* load_argb(const char* file, bool keyed) {
  if (!file) return nullptr;
  SDL_Surface* raw = IMG_Load(file);
  if (!raw) return nullptr;
  // Converting first gives every file format the same four-byte pixels, which the loop below and
  // the byte offsets in add_tiles rely on. The caller owns the returned surface.
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(raw);
  if (!s) return nullptr;
  for (int y = 0; y < s->h; ++y) {
    // Rows are found through the pitch, in bytes, because a surface may pad its rows beyond w * 4.
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    // A key pixel becomes 0, so its colour is gone along with its alpha and it adds nothing in
    // additive mode either. Any alpha the file itself carried is overwritten with 255.
    for (int x = 0; x < s->w; ++x) row[x] = keyed && is_key(row[x]) ? 0u : row[x] | 0xFF000000u;
  }
  return s;
}

}  // namespace

struct SdlCanvas::Impl {
  SDL_Renderer* renderer;
  int width;
  int height;
  int max_texture_w = 0;  // 0: no limit
  int max_texture_h = 0;

  // Many tiles can share one texture, so an image is an index plus a rectangle. The index rather
  // than the pointer is kept so that load_picture can swap the texture in a slot.
  struct Image {
    int texture = -1;  // index into textures; -1 draws nothing
    SDL_Rect src{};
  };
  std::vector<Image> images;  // index = handle
  std::vector<SDL_Texture*> textures;

  int blend = blend_opaque;
  Uint8 alpha = 255;
  // Created by the first hold() and reused by later ones; the destructor frees it.
  SDL_Texture* held = nullptr;  // the picture kept by hold()

  bool ttf = false;
  std::string face;
  int font_size = 14;
  // Set by the font setters and cleared by current_font, so several changes in a row cost one
  // reopening, at the next text drawn.
  bool font_stale = true;
  TTF_Font* font = nullptr;
  // The last result of find_font_file and the face it was for. A change of size alone reuses it,
  // and an empty result is remembered as well.
  std::string font_file;
  std::string font_file_face;
  bool font_file_known = false;
  bool told_no_font = false;

  struct Text {
    SDL_Texture* texture;
    int w, h;
    std::uint64_t used;
  };
  // Keyed by string and colour; the entries belong to the current font and size, so they are
  // dropped when either changes.
  std::unordered_map<std::string, Text> texts;
  std::uint64_t text_clock = 0;

  Image* image(ImageHandle h) {
    // Handles count from 1, so element 0 of images is never handed out. A slot whose texture is
    // null, after a failed load or upload, is treated like an unknown handle.
    if (h < 1 || h >= static_cast<int>(images.size())) return nullptr;
    Image& im = images[static_cast<size_t>(h)];
    return im.texture < 0 || !textures[static_cast<size_t>(im.texture)] ? nullptr : &im;
  }
  SDL_Texture* texture_of(const Image& im) { return textures[static_cast<size_t>(im.texture)]; }

  void ensure_handles(ImageHandle last) {
    // The list only grows. Resizing moves the elements, so take a reference to an Image only after
    // this call.
    if (last >= static_cast<int>(images.size())) images.resize(static_cast<size_t>(last) + 1);
  }

  // Blend mode and alpha are stored in the texture by SDL and tiles share textures, so they have
  // to be set again before every copy; otherwise a tile would show with the mode of an earlier
  // draw.
  void apply_blend(SDL_Texture* t) const {
    switch (blend) {
      case blend_alpha:
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureAlphaMod(t, alpha);
        break;
      case blend_add:
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_ADD);
        SDL_SetTextureAlphaMod(t, alpha);
        break;
      default:
        // Still blended, so key pixels stay holes.
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureAlphaMod(t, 255);
        break;
    }
  }

  // The counterpart of apply_blend for rectangles, whose mode and colour SDL keeps on the
  // renderer. A fill has no key pixels, so the opaque case can switch blending off altogether.
  void apply_blend_to_fill(Colour c) const {
    const Uint8 r = static_cast<Uint8>(c >> 16), g = static_cast<Uint8>(c >> 8), b = static_cast<Uint8>(c);
    switch (blend) {
      case blend_alpha:
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer, r, g, b, alpha);
        break;
      case blend_add:
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_ADD);
        SDL_SetRenderDrawColor(renderer, r, g, b, alpha);
        break;
      default:
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, r, g, b, 255);
        break;
    }
  }

  // Cuts surface s into textures no larger than the renderer allows, whole
  // tiles to a texture, and points the count handles from first at them.
  void add_tiles(ImageHandle first, SDL_Surface* s, int count, int per_row, int tile_w, int tile_h) {
    // Example: with a limit of 1024 and tiles 48 wide, 21 columns fit and a texture is 1008 wide.
    // A sheet 1920 wide then needs two bands, and a tile in column 25 lies in band 1 at x = (25 %
    // 21) * 48 = 192. Without a limit the count is rounded up to cover the whole sheet, which
    // gives one band.
    const int cols_per_tex =
        max_texture_w > 0 ? std::max(1, max_texture_w / tile_w) : std::max(1, (s->w + tile_w - 1) / tile_w);
    const int rows_per_tex =
        max_texture_h > 0 ? std::max(1, max_texture_h / tile_h) : std::max(1, (s->h + tile_h - 1) / tile_h);
    const int tex_w = cols_per_tex * tile_w, tex_h = rows_per_tex * tile_h;
    const int bands_x = (s->w + tex_w - 1) / tex_w, bands_y = (s->h + tex_h - 1) / tex_h;
    const int base = static_cast<int>(textures.size());
    for (int by = 0; by < bands_y; ++by)
      for (int bx = 0; bx < bands_x; ++bx) {
        const int x0 = bx * tex_w, y0 = by * tex_h;
        const int w = std::min(tex_w, s->w - x0), h = std::min(tex_h, s->h - y0);
        // This surface only borrows the pixels of s, so s must outlive it. Creating the texture
        // copies them, after which the part can go.
        SDL_Surface* part = SDL_CreateRGBSurfaceWithFormatFrom(
            static_cast<Uint8*>(s->pixels) + y0 * s->pitch + x0 * 4, w, h, 32, s->pitch,
            SDL_PIXELFORMAT_ARGB8888);
        SDL_Texture* t = part ? SDL_CreateTextureFromSurface(renderer, part) : nullptr;
        if (part) SDL_FreeSurface(part);
        // A failed texture is pushed as null too: the index computed below counts on one slot for
        // each band, row by row from base.
        textures.push_back(t);
      }
    for (int n = 0; n < count; ++n) {
      const int col = n % per_row, row = n / per_row;
      const int bx = col / cols_per_tex, by = row / rows_per_tex;
      Image& im = images[static_cast<size_t>(first + n)];
      // Such a handle keeps what it had; one that was never loaded stays at -1 and draws nothing.
      if (bx >= bands_x || by >= bands_y) continue;  // past the edge of a short sheet
      im.texture = base + by * bands_x + bx;
      im.src = {(col % cols_per_tex) * tile_w, (row % rows_per_tex) * tile_h, tile_w, tile_h};
    }
  }

  void flush_texts() {
    for (auto& [key, t] : texts) SDL_DestroyTexture(t.texture);
    texts.clear();
  }

  TTF_Font* current_font() {
    if (!font_stale) return font;
    // Cleared before the attempt, so a font that fails to open is not tried again on every draw,
    // only after the next set_font or set_font_size.
    font_stale = false;
    // The cached strings were rendered with the font about to be closed.
    flush_texts();
    if (font) TTF_CloseFont(font);
    font = nullptr;
    if (!ttf || font_size <= 0) return nullptr;
    if (!font_file_known || font_file_face != face) {
      font_file = find_font_file(face.c_str());
      font_file_face = face;
      font_file_known = true;
    }
    if (!font_file.empty()) font = TTF_OpenFont(font_file.c_str(), font_size);
    // Said once in the life of the canvas, however often the font changes.
    if (!font && !told_no_font) {
      told_no_font = true;
      std::fprintf(stderr, "tamaruke: no usable font found: text is not drawn\n");
    }
    return font;
  }

  // Returns the rendered string from the cache, rendering it on a miss, or null when there is no
  // font, no text or a failure. The pointer is good only until the next call, which may evict the
  // entry or flush the cache.
  const Text* text(const char* s, Colour c) {
    TTF_Font* f = current_font();
    if (!f || !s || !*s) return nullptr;
    std::string key(s);
    // The zero byte cannot occur inside a C string, so it separates the text from the raw colour
    // bytes and two different pairs cannot give the same key.
    key.push_back('\0');
    key.append(reinterpret_cast<const char*>(&c), sizeof c);
    auto it = texts.find(key);
    if (it != texts.end()) {
      it->second.used = ++text_clock;
      return &it->second;
    }
    const SDL_Color fg{static_cast<Uint8>(c >> 16), static_cast<Uint8>(c >> 8), static_cast<Uint8>(c), 255};
    SDL_Surface* surf = TTF_RenderUTF8_Blended(f, s, fg);
    if (!surf) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, surf);
    const int w = surf->w, h = surf->h;
    SDL_FreeSurface(surf);
    if (!t) return nullptr;
    // The entry used longest ago makes room, found by a scan of the whole cache. This happens only
    // on a miss with a full cache, and after the new texture exists, so a failed render evicts
    // nothing.
    if (texts.size() >= text_cache_limit) {
      auto oldest = texts.begin();
      for (auto i = texts.begin(); i != texts.end(); ++i)
        if (i->second.used < oldest->second.used) oldest = i;
      SDL_DestroyTexture(oldest->second.texture);
      texts.erase(oldest);
    }
    return &texts.emplace(std::move(key), Text{t, w, h, ++text_clock}).first->second;
  }
};

SdlCanvas::SdlCanvas(SDL_Renderer* renderer, int width, int height) : impl_(std::make_unique<Impl>()) {
  impl_->renderer = renderer;
  impl_->width = width;
  impl_->height = height;
  SDL_RendererInfo info;
  // Without this information both limits stay 0, meaning no limit.
  if (renderer && SDL_GetRendererInfo(renderer, &info) == 0) {
    impl_->max_texture_w = info.max_texture_width;
    impl_->max_texture_h = info.max_texture_height;
  }
  // When this fails the canvas still works but draws no text. The destructor calls TTF_Quit only
  // if it succeeded here.
  impl_->ttf = TTF_Init() == 0;
}

SdlCanvas::~SdlCanvas() {
  // Textures must go while the renderer still exists, and the font must be closed before TTF_Quit.
  if (impl_->held) SDL_DestroyTexture(impl_->held);
  impl_->flush_texts();
  if (impl_->font) TTF_CloseFont(impl_->font);
  for (SDL_Texture* t : impl_->textures)
    if (t) SDL_DestroyTexture(t);
  if (impl_->ttf) TTF_Quit();
}

bool SdlCanvas::load_tiles(ImageHandle first, const char* file, int count, int per_row, int rows, int width,
                           int height) {
  // Nothing to load counts as success; false is kept for a sheet that could not be read.
  if (first < 1 || count <= 0) return true;
  // The handles are reserved even when the sheet is then not loaded, so they are known but draw
  // nothing.
  impl_->ensure_handles(first + count - 1);
  if (per_row <= 0 || rows <= 0 || width <= 0 || height <= 0) return true;
  SDL_Surface* s = load_argb(file, true);
  if (!s) return false;
  impl_->add_tiles(first, s, count, per_row, width, height);
  // The textures hold their own copy; the decoded sheet is not kept.
  SDL_FreeSurface(s);
  return true;
}

void SdlCanvas::load_picture(ImageHandle handle, const char* file) {
  if (handle < 1) return;
  impl_->ensure_handles(handle);
  Impl::Image& im = impl_->images[static_cast<size_t>(handle)];
  // The old picture goes before the new file is read: if that fails, the handle draws nothing
  // rather than the old picture.
  if (im.texture >= 0) {
    // The slot is reused, so the texture list does not grow with every reload.
    SDL_Texture*& old = impl_->textures[static_cast<size_t>(im.texture)];
    if (old) SDL_DestroyTexture(old);
    old = nullptr;
  }
  SDL_Surface* s = load_argb(file, false);
  if (!s) return;
  SDL_Texture* t = SDL_CreateTextureFromSurface(impl_->renderer, s);
  const SDL_Rect src{0, 0, s->w, s->h};
  SDL_FreeSurface(s);
  if (im.texture < 0) {
    im.texture = static_cast<int>(impl_->textures.size());
    impl_->textures.push_back(nullptr);
  }
  // t may be null here; the slot then counts as empty until a later load fills it.
  impl_->textures[static_cast<size_t>(im.texture)] = t;
  im.src = src;
}

void SdlCanvas::set_font(const char* face) {
  impl_->face = face ? face : "";
  impl_->font_stale = true;
}

void SdlCanvas::set_font_size(int size) {
  impl_->font_size = size;
  impl_->font_stale = true;
}

void SdlCanvas::clear() {
  // Drawn without blending and with its own colour, so the clear does not depend on set_blend or
  // on an earlier rectangle.
  SDL_SetRenderDrawBlendMode(impl_->renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(impl_->renderer, 0, 0, 0, 255);
  SDL_RenderClear(impl_->renderer);
}

// The colour key always applies: every sheet is drawn with its holes, and the
// picture of load_picture has none.
void SdlCanvas::draw_image(int x, int y, ImageHandle image, int /*transparent*/) {
  Impl::Image* im = impl_->image(image);
  if (!im) return;
  SDL_Texture* t = impl_->texture_of(*im);
  impl_->apply_blend(t);
  const SDL_Rect dst{x, y, im->src.w, im->src.h};
  SDL_RenderCopy(impl_->renderer, t, &im->src, &dst);
}

void SdlCanvas::draw_image_rotated(int x, int y, int cx, int cy, double scale, double angle, ImageHandle image,
                                   int /*transparent*/, int mirror) {
  Impl::Image* im = impl_->image(image);
  // Written as a negation so that a NaN scale is refused along with zero and negative ones.
  if (!im || !(scale > 0.0)) return;
  SDL_Texture* t = impl_->texture_of(*im);
  impl_->apply_blend(t);
  // (cx, cy) is the pivot in unscaled pixels of the image, and (x, y) is where it lands on the
  // target. Sizes stay in floating point so that small changes of scale are not rounded to whole
  // pixels.
  const float w = static_cast<float>(im->src.w * scale), h = static_cast<float>(im->src.h * scale);
  float px = static_cast<float>(cx * scale);
  const float py = static_cast<float>(cy * scale);
  // Mirrored, the picture flips about its pivot: the same image point still
  // lands on (x, y) and the rest extends the other way.
  if (mirror) px = w - px;
  const SDL_FRect dst{static_cast<float>(x) - px, static_cast<float>(y) - py, w, h};
  const SDL_FPoint centre{px, py};
  // Both turn clockwise on screen for positive angles; SDL counts in degrees.
  SDL_RenderCopyExF(impl_->renderer, t, &im->src, &dst, angle * 180.0 / pi, &centre,
                    mirror ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

void SdlCanvas::draw_rect(int x, int y, int width, int height, Colour colour, int filled) {
  impl_->apply_blend_to_fill(colour);
  const SDL_Rect r{x, y, width, height};
  if (filled)
    SDL_RenderFillRect(impl_->renderer, &r);
  else
    SDL_RenderDrawRect(impl_->renderer, &r);
}

void SdlCanvas::draw_text(int x, int y, const char* text, Colour colour) {
  const Impl::Text* t = impl_->text(text, colour);
  if (!t) return;
  // Text follows set_blend like images do; the glyph edges stay smooth in opaque mode because that
  // mode still blends.
  impl_->apply_blend(t->texture);
  const SDL_Rect dst{x, y, t->w, t->h};
  SDL_RenderCopy(impl_->renderer, t->texture, nullptr, &dst);
}

void SdlCanvas::set_blend(int mode, int alpha) {
  // Any unknown mode falls back to opaque, where alpha is stored but not used.
  impl_->blend = mode == blend_alpha || mode == blend_add ? mode : blend_opaque;
  impl_->alpha = static_cast<Uint8>(std::clamp(alpha, 0, 255));
}

bool SdlCanvas::hold() {
  std::vector<std::uint32_t> px(static_cast<size_t>(impl_->width) * static_cast<size_t>(impl_->height), 0);
  if (SDL_RenderReadPixels(impl_->renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), impl_->width * 4) != 0)
    return false;
  // The alpha read back from the target carries no meaning for the picture, so it is made opaque.
  for (std::uint32_t& p : px) p |= 0xFF000000u;
  if (!impl_->held) {
    impl_->held = SDL_CreateTexture(impl_->renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                    impl_->width, impl_->height);
    if (!impl_->held) return false;
    // The held picture replaces what is on the target, whatever set_blend says.
    SDL_SetTextureBlendMode(impl_->held, SDL_BLENDMODE_NONE);
  }
  return SDL_UpdateTexture(impl_->held, nullptr, px.data(), impl_->width * 4) == 0;
}

void SdlCanvas::draw_held() {
  if (!impl_->held) return;
  SDL_RenderCopy(impl_->renderer, impl_->held, nullptr, nullptr);
}

bool SdlCanvas::read_pixels(std::vector<std::uint32_t>& out) {
  // Sized and zeroed before reading, so after a failure the vector holds a black picture and not
  // old contents.
  out.assign(static_cast<size_t>(impl_->width) * static_cast<size_t>(impl_->height), 0);
  if (SDL_RenderReadPixels(impl_->renderer, nullptr, SDL_PIXELFORMAT_RGB888, out.data(), impl_->width * 4) != 0)
    return false;
  // The top byte is unused in this format and its value is not defined; masking it lets pixels be
  // compared directly.
  for (std::uint32_t& p : out) p &= 0xFFFFFFu;
  return true;
}

namespace {

// The region of the picture as a surface without alpha, so it saves as a plain 24-bit file.
SDL_Surface* grab(SDL_Renderer* renderer, int pic_w, int pic_h, int x, int y, int w, int h) {
  SDL_Rect r{x, y, w, h};
  const SDL_Rect whole{0, 0, pic_w, pic_h};
  // The region is clipped to the picture: x = -10 with a width of 100 saves the 90 columns from 0.
  // One that lies wholly outside gives null, and the save then returns false.
  if (!SDL_IntersectRect(&r, &whole, &r)) return nullptr;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, r.w, r.h, 32, SDL_PIXELFORMAT_RGB888);
  if (!s) return nullptr;
  if (SDL_RenderReadPixels(renderer, &r, SDL_PIXELFORMAT_RGB888, s->pixels, s->pitch) != 0) {
    SDL_FreeSurface(s);
    return nullptr;
  }
  return s;
}

}  // namespace

bool SdlCanvas::save_bmp(const char* file, int x, int y, int width, int height) {
  SDL_Surface* s = grab(impl_->renderer, impl_->width, impl_->height, x, y, width, height);
  if (!s) return false;
  const bool ok = SDL_SaveBMP(s, file) == 0;
  SDL_FreeSurface(s);
  return ok;
}

bool SdlCanvas::save_png(const char* file) {
  SDL_Surface* s = grab(impl_->renderer, impl_->width, impl_->height, 0, 0, impl_->width, impl_->height);
  // Null from grab covers both a failed surface and a failed read; no file is written in either
  // case.
  if (!s) return false;
  const bool ok = IMG_SavePNG(s, file) == 0;
  SDL_FreeSurface(s);
  return ok;
}

bool save_pixels_png(const char* file, const std::uint32_t* pixels, int width, int height) {
  // The surface only borrows the pixels; the top byte is ignored, so the PNG is opaque.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(pixels), width, height, 32,
                                                      width * 4, SDL_PIXELFORMAT_RGB888);
  if (!s) return false;
  const bool ok = IMG_SavePNG(s, file) == 0;
  SDL_FreeSurface(s);
  return ok;
}

}  // namespace tamaruke
