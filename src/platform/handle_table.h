// Hands out image and sound handles in load order. Both backends use it, so a
// headless run and a windowed run give every image and sound the same number.
#pragma once

#include <string>
#include <vector>

#include "core/platform.h"

namespace tamaruke {

class HandleTable {
 public:
  // count consecutive handles for the tiles of one sheet; returns the first.
  ImageHandle add_tiles(const char* file, int count);
  // A whole picture; the same file name always maps to the same handle.
  ImageHandle add_picture(const char* file);
  SoundHandle add_sound(const char* file);

  struct ImageRef {
    const std::string* file = nullptr;  // null for an unknown handle
    int tile = 0;
  };
  ImageRef image(ImageHandle h) const;
  const std::string* sound(SoundHandle h) const;
  int image_count() const { return static_cast<int>(images_.size()); }
  int sound_count() const { return static_cast<int>(sounds_.size()); }

 private:
  struct Entry {
    int file;
    int tile;
  };
  std::vector<std::string> files_;
  std::vector<Entry> images_;   // index = handle - 1
  std::vector<std::string> sounds_;  // index = handle - 1
};

}  // namespace tamaruke
