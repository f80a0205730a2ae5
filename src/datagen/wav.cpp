/*
 * Writes samples as a RIFF/WAVE file: a 44-byte header, then the data. Numbers go through put,
 * lowest byte first, so the host's byte order doesn't matter.
 */
#include "datagen/wav.h"

#include <cstdio>

namespace datagen {

static void put(std::FILE* f, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) std::fputc(static_cast<int>((v >> (8 * i)) & 0xFF), f);
}

bool write_wav(const std::string& path, const Pcm& pcm) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const auto data = static_cast<std::uint32_t>(pcm.samples.size() * 2);
  const auto ch = static_cast<std::uint32_t>(pcm.channels);
  const auto rate = static_cast<std::uint32_t>(pcm.rate);
  std::fwrite("RIFF", 1, 4, f);
  // Counts what follows this field: 36 header bytes plus the data. Ten mono samples give 56.
  put(f, 36 + data, 4);
  std::fwrite("WAVEfmt ", 1, 8, f);
  put(f, 16, 4);
  put(f, 1, 2);  // PCM
  put(f, ch, 2);
  put(f, rate, 4);
  put(f, rate * ch * 2, 4);
  put(f, ch * 2, 2);
  put(f, 16, 2);
  std::fwrite("data", 1, 4, f);
  put(f, data, 4);
  for (std::int16_t s : pcm.samples) put(f, static_cast<std::uint16_t>(s), 2);
  return std::fclose(f) == 0;
}

}  // namespace datagen
