#include "datagen/machine_parts.h"

#include <algorithm>

namespace datagen::machine {

Parts::Parts(int w, int h) : ids_(w, h, key), cv_(ids_, 0, 0, w, h) {}

Parts::Parts(const Parts& o) : ids_(o.ids_), cv_(ids_, 0, 0, o.width(), o.height()), parts_(o.parts_) {}

Parts& Parts::operator=(const Parts& o) {
  if (this != &o) {
    ids_ = o.ids_;
    cv_ = Canvas(ids_, 0, 0, o.width(), o.height());
    parts_ = o.parts_;
  }
  return *this;
}

int Parts::add(const Ramp& r, bool bevel) {
  parts_.push_back({r, bevel});
  return static_cast<int>(parts_.size());
}

// A pen is stored as (part, shade, 0); part ids stay below 255 so a pen can
// never equal the key.
Rgb Parts::pen(int part, int shade) {
  return {static_cast<std::uint8_t>(part), static_cast<std::uint8_t>(std::clamp(shade, 0, 3)), 0};
}

int Parts::part_at(int x, int y) const {
  const Rgb c = ids_.get(x, y);
  return c == key ? 0 : c.r;
}

void Parts::mirror() {
  Image out(width(), height(), key);
  for (int y = 0; y < height(); ++y)
    for (int x = 0; x < width(); ++x) out.set(width() - 1 - x, y, ids_.get(x, y));
  ids_ = out;
}

void Parts::flip_v() {
  Image out(width(), height(), key);
  for (int y = 0; y < height(); ++y)
    for (int x = 0; x < width(); ++x) out.set(x, height() - 1 - y, ids_.get(x, y));
  ids_ = out;
}

void Parts::render(Canvas& dst, int x0, int y0, const Look& look) const {
  for (int y = 0; y < height(); ++y)
    for (int x = 0; x < width(); ++x) {
      const int p = part_at(x, y);
      if (p == 0) continue;
      const Info& info = parts_[static_cast<size_t>(p - 1)];
      int s = ids_.get(x, y).g;
      if (info.bevel) {
        // Light comes from the upper left: an edge facing up or left brightens
        // by one shade, an edge facing down or right darkens by one.
        const bool lit = part_at(x, y - 1) != p || part_at(x - 1, y) != p;
        const bool dark = part_at(x, y + 1) != p || part_at(x + 1, y) != p;
        if (lit && !dark) s = std::min(3, s + 1);
        if (dark && !lit) s = std::max(0, s - 1);
      }
      Rgb c = info.ramp.c[s];
      if (look.flash_t > 0) c = mix(c, look.flash, look.flash_t);
      dst.px(x0 + x, y0 + y, safe(c));
    }
  if (!look.outline) return;
  for (int y = -1; y <= height(); ++y)
    for (int x = -1; x <= width(); ++x) {
      if (part_at(x, y) != 0) continue;
      if (part_at(x - 1, y) || part_at(x + 1, y) || part_at(x, y - 1) || part_at(x, y + 1))
        dst.px(x0 + x, y0 + y, look.outline_colour);
    }
}

}  // namespace datagen::machine
