// Writes the default data set (twelve tile sheets, seventeen sounds) into a
// directory, or with --icons the desktop icons in the hicolor layout
// (DIR/NxN/apps/NAME.png). Output is a pure function of this source: same
// bytes every run.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "datagen/icon.h"
#include "datagen/painters.h"

using namespace datagen;
using tamaruke::Sheet;
using tamaruke::Sound;

namespace {

using Painter = void (*)(SheetImage&);

// Entries must follow the order of the Sheet values, because main uses one index for both. Too few
// entries would still compile and leave null pointers at the end.
constexpr Painter painters[tamaruke::sheet_count] = {
    paint_map, paint_map4, paint_map5, paint_map6, paint_map7,  paint_map8,
    paint_obu, paint_hoka, paint_suuji, paint_kikai, paint_bteki, paint_mado,
};

int write_icons(const std::string& dir, const std::string& name) {
  int failures = 0;
  for (const int size : icon_sizes) {
    const std::string sub = dir + "/" + std::to_string(size) + "x" + std::to_string(size) + "/apps";
    std::error_code ec;
    // With an error code this call reports failure instead of throwing, and an existing directory
    // is no error. A failure in ec skips painting this size, and the loop goes on to the next.
    std::filesystem::create_directories(sub, ec);
    const std::string path = sub + "/" + name + ".png";
    if (ec || !write_png(path, paint_icon(size))) {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      ++failures;
    }
  }
  return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  // The icon form needs exactly three arguments; other counts except one end in the usage text and
  // exit code 2, distinct from 1 for failed writes.
  if (argc == 4 && std::string(argv[1]) == "--icons") return write_icons(argv[2], argv[3]);
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTDIR\n       %s --icons OUTDIR NAME\n", argv[0], argv[0]);
    return 2;
  }
  const std::string dir = argv[1];
  int failures = 0;
  for (int i = 0; i < tamaruke::sheet_count; ++i) {
    // A new sheet each round starts as all key, so nothing carries over from the previous painter.
    SheetImage sheet(static_cast<Sheet>(i));
    painters[i](sheet);
    const std::string path = dir + "/" + sheet.info().file;
    // No directory is created for this form, so OUTDIR must already exist for the sheets to be
    // written.
    if (!write_bmp(path, sheet.image())) {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      ++failures;
    }
  }
  for (int i = 0; i < tamaruke::sound_count; ++i) {
    const auto s = static_cast<Sound>(i);
    const std::string path = dir + "/" + tamaruke::sound_info(s).file;
    if (!write_wav(path, make_sound(s))) {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      ++failures;
    }
  }
  return failures == 0 ? 0 : 1;
}
