// Writes the default data set (twelve tile sheets, seventeen sounds) into a
// directory. Output is a pure function of this source: same bytes every run.
#include <cstdio>
#include <string>

#include "datagen/painters.h"

using namespace datagen;
using tamaruke::Sheet;
using tamaruke::Sound;

namespace {

using Painter = void (*)(SheetImage&);

constexpr Painter painters[tamaruke::sheet_count] = {
    paint_map, paint_map4, paint_map5, paint_map6, paint_map7,  paint_map8,
    paint_obu, paint_hoka, paint_suuji, paint_kikai, paint_bteki, paint_mado,
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTDIR\n", argv[0]);
    return 2;
  }
  const std::string dir = argv[1];
  int failures = 0;
  for (int i = 0; i < tamaruke::sheet_count; ++i) {
    SheetImage sheet(static_cast<Sheet>(i));
    painters[i](sheet);
    const std::string path = dir + "/" + sheet.info().file;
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
