/*
 * Numbers images and sounds by appending to vectors, a handle being the index plus one. Tiles and
 * whole pictures share one number range, and tile -1 marks a picture.
 */
#include "platform/handle_table.h"

namespace tamaruke {

ImageHandle HandleTable::add_tiles(const char* file, int count) {
  const int f = static_cast<int>(files_.size());
  files_.emplace_back(file);
  // With 10 images present, a sheet of 4 tiles gets handles 11 to 14.
  const ImageHandle first = static_cast<ImageHandle>(images_.size()) + 1;
  for (int i = 0; i < count; ++i) images_.push_back({f, i});
  return first;
}

ImageHandle HandleTable::add_picture(const char* file) {
  // Sheet tiles are passed over, so a picture never takes the handle of a tile from the same file.
  for (size_t i = 0; i < images_.size(); ++i)
    if (images_[i].tile == -1 && files_[images_[i].file] == file) return static_cast<ImageHandle>(i) + 1;
  const int f = static_cast<int>(files_.size());
  files_.emplace_back(file);
  images_.push_back({f, -1});
  return static_cast<ImageHandle>(images_.size());
}

SoundHandle HandleTable::add_sound(const char* file) {
  sounds_.emplace_back(file);
  return static_cast<SoundHandle>(sounds_.size());
}

HandleTable::ImageRef HandleTable::image(ImageHandle h) const {
  if (h < 1 || h > static_cast<int>(images_.size())) return {};
  const Entry& e = images_[static_cast<size_t>(h - 1)];
  // The pointer leads into files_, so adding another image may invalidate it.
  return {&files_[static_cast<size_t>(e.file)], e.tile < 0 ? 0 : e.tile};
}

const std::string* HandleTable::sound(SoundHandle h) const {
  if (h < 1 || h > static_cast<int>(sounds_.size())) return nullptr;
  return &sounds_[static_cast<size_t>(h - 1)];
}

}  // namespace tamaruke
