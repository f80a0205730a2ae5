// Levels each sound for its place in the game: effects are played very
// quietly (volume 1 of 255) under the tunes, so they go out as loud as they
// can without clipping; tunes and the jingle keep ordinary headroom.
#include <algorithm>
#include <cmath>

#include "datagen/painters.h"
#include "datagen/sound/sounds.h"

namespace datagen {

namespace {

using namespace sound;

void fade_out(Buffer& b, double seconds) {
  const std::size_t n = std::min(samples_for(seconds), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const double f = static_cast<double>(i) / static_cast<double>(n);
    b[b.size() - 1 - i] *= f * f;
  }
}

void scale(Buffer& b, double gain) {
  for (double& v : b) v *= gain;
}

Buffer master_effect(Buffer b) {
  const double p = peak_of(b);
  if (p <= 0.0) return b;
  // Normalise, then round the peaks a little so the body of the sound can
  // sit closer to full scale; then normalise again just under it.
  constexpr double drive = 1.6;
  for (double& v : b) v = std::tanh(drive * v / p);
  scale(b, 0.97 / peak_of(b));
  // Half a millisecond of fade-in keeps the attack bright without a step.
  const std::size_t in = std::min(samples_for(0.0005), b.size());
  for (std::size_t i = 0; i < in; ++i) b[i] *= static_cast<double>(i) / static_cast<double>(in);
  fade_out(b, 0.004);
  return b;
}

// Loudness target for the music, with the peaks kept under -1.4 dBFS.
constexpr double tune_rms = 0.15;
constexpr double tune_peak = 0.85;

void level_music(Buffer& b) {
  const double r = rms_of(b), p = peak_of(b);
  if (r <= 0.0 || p <= 0.0) return;
  scale(b, std::min(tune_rms / r, tune_peak / p));
}

Buffer master_jingle(Buffer b) {
  // Cut the tail where it has died to inaudibility, never past four seconds.
  const double floor = peak_of(b) * 1e-4;
  std::size_t end = b.size();
  while (end > 0 && std::fabs(b[end - 1]) < floor) --end;
  end = std::min(end, samples_for(3.9));
  b.resize(end);
  fade_out(b, 0.15);
  level_music(b);
  return b;
}

}  // namespace

Pcm make_sound(tamaruke::Sound s) {
  if (is_effect(s)) return to_pcm(master_effect(effect(s)));
  const bool looped = is_looping(s);
  Buffer mix = render_song(song_for(s), looped);
  if (looped)
    level_music(mix);
  else
    mix = master_jingle(std::move(mix));
  return to_pcm(mix);
}

}  // namespace datagen
