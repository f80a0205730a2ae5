// The data files are the player's to replace, so nothing in them is taken on
// trust: a file is read whole only when it is a regular file of a sensible
// size, and a picture or sound header is checked against what the game will
// do with it before any decoder sees it. A header may claim any size; the
// decoders would allocate whatever it claims.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

namespace tamaruke {

enum class DataRead {
  ok,
  missing,  // no such file: not the player's doing, said once for all of them
  refused,  // there, but not something the game will read; `why` says why
};

// Reads the whole file at path into out. Opens without blocking and takes
// only a regular file of at most max_bytes.
DataRead read_data_file(const std::string& path, std::size_t max_bytes, std::vector<unsigned char>& out,
                        std::string& why);

// The largest picture file the game reads (a 32-bit BMP of the biggest sheet
// is 16 MB).
inline constexpr std::size_t max_picture_file_bytes = 64u << 20;
// The most pixels any picture may decode to: the biggest sheet is 1000 x 4000.
inline constexpr long long max_picture_pixels = 4096ll * 4096ll;
// The largest sound file, and the most bytes a sound may take once the mixer
// has it (16-bit at 44.1 kHz: six minutes in mono).
inline constexpr std::size_t max_sound_file_bytes = 64u << 20;
inline constexpr long long max_sound_decoded_bytes = 32ll << 20;

struct PictureHeader {
  const char* type = "";  // "BMP" or "PNG", as the image library names them
  int width = 0;
  int height = 0;
};

// The size a BMP or PNG header claims. Other formats, and sizes of 0 or past
// max_picture_pixels, are refused.
bool read_picture_header(const unsigned char* data, std::size_t size, PictureHeader& out, std::string& why);

// A sheet is cut into rows x per_row tiles of tile_w x tile_h: it may be no
// wider and no taller than that (a short sheet leaves its last tiles blank).
bool sheet_fits(const PictureHeader& h, int per_row, int rows, int tile_w, int tile_h, std::string& why);

struct WavHeader {
  int format = 0;  // 1 PCM, 3 floating point
  int channels = 0;
  int rate = 0;
  int bits = 0;
  std::size_t data_bytes = 0;
};

// A plain PCM (or float) WAV whose chunks lie within the file, whose data
// fits its block size, and which the mixer can hold within
// max_sound_decoded_bytes once it has turned it into its own format
// (mixer_rate, mixer_channels, 16-bit).
bool read_wav_header(const unsigned char* data, std::size_t size, int mixer_rate, int mixer_channels,
                     WavHeader& out, std::string& why);

// Where to look for a data file the game names: the player's copy of a
// shipped file first, then the shipped one; a path (a test's file) is the only
// place to look.
std::vector<std::string> data_file_places(const char* file);

// Tries load(path, why) on each place in turn until one loads. load leaves
// why empty for a file that is not there and says why it refused one that
// is; a refused file is said on the terminal, naming it, and the next place
// is tried. True when one loaded; when none was there at all, missing holds
// the last place looked at, for the caller to gather into one line.
template <typename Load>
bool load_first_good(const char* what, const std::vector<std::string>& places, std::string& missing, Load load) {
  missing.clear();
  bool refused_one = false;
  for (const std::string& path : places) {
    std::string why;
    if (load(path, why)) {
      if (refused_one) std::fprintf(stderr, "tamaruke: using %s instead\n", path.c_str());
      return true;
    }
    if (why.empty()) continue;
    std::fprintf(stderr, "tamaruke: %s file %s refused: %s\n", what, path.c_str(), why.c_str());
    refused_one = true;
  }
  if (!refused_one && !places.empty()) missing = places.back();
  return false;
}

}  // namespace tamaruke
