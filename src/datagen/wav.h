// 16-bit PCM WAV output for the synthesized sounds.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace datagen {

inline constexpr int sample_rate = 44100;

struct Pcm {
  int rate = sample_rate;
  int channels = 1;
  std::vector<std::int16_t> samples;  // interleaved when channels > 1
};

bool write_wav(const std::string& path, const Pcm& pcm);

}  // namespace datagen
