// Levels each sound for its place in the mix. The game plays every sound at
// a fixed volume from its table, 10 * log10(volume / 255) dB: the tunes at
// about -6 dB (one of them at -12 dB), the jingle at -4.5 dB and the effects
// at -24 dB. The balance therefore has to be built into the files: each one
// is levelled so that what comes out of the mixer sits where it should, the
// tunes all alike and the effects a little under them. Levels are sounding
// levels (sounding_level_db), the measure scripts/mixmeter.py reads off the
// game's own output.
#include <algorithm>
#include <cmath>

#include "datagen/painters.h"
#include "datagen/sound/sounds.h"

namespace datagen {

namespace {

using namespace sound;

// Where the music sits in the mix, and the effects under it. The effects may
// be anywhere from 8 dB under the music to 4 dB over it; 5 dB under keeps
// them clear of the tune without shouting over it, and leaves room on both
// sides for an effect that cannot quite be brought to its level.
constexpr double music_in_mix_db = -25.0;
constexpr double effect_in_mix_db = -30.0;

// Music keeps its peaks under -1.4 dBFS; effects go to just under full scale.
constexpr double music_peak = 0.85;
constexpr double effect_peak = 0.97;

double table_db(tamaruke::Sound s) {
  return 10.0 * std::log10(static_cast<double>(tamaruke::sound_info(s).volume) / 255.0);
}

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

// Rounding an uneven waveform (a narrow pulse) squashes its tall side more
// than the other and leaves an offset that follows the envelope: loudness on
// the meter that nobody hears. A 30 Hz high-pass run forwards and then
// backwards takes it out without shifting the attack.
void remove_offset(Buffer& b) {
  OnePole fwd(30.0), back(30.0);
  for (double& v : b) v = fwd.high(v);
  for (auto it = b.rbegin(); it != b.rend(); ++it) *it = back.high(*it);
}

// The effect through a soft saturator of drive d, back at full scale.
Buffer saturated(const Buffer& x, double d) {
  Buffer y(x.size());
  for (std::size_t i = 0; i < x.size(); ++i) y[i] = std::tanh(d * x[i]);
  remove_offset(y);
  const double p = peak_of(y);
  if (p > 0.0) scale(y, effect_peak / p);
  return y;
}

Buffer master_effect(Buffer b, double target_db) {
  const double p = peak_of(b);
  if (p <= 0.0) return b;
  scale(b, 1.0 / p);
  // Rounding the peaks lets the body of the sound sit closer to full scale.
  // A light touch is enough for the dense effects; a sparse one is driven
  // harder until it reaches its level, short of turning it into a buzz.
  constexpr double light = 1.6, hardest = 4.0;
  Buffer out = saturated(b, light);
  if (sounding_level_db(out) < target_db) {
    double lo = light, hi = hardest;
    for (int k = 0; k < 24; ++k) {
      const double mid = 0.5 * (lo + hi);
      (sounding_level_db(saturated(b, mid)) < target_db ? lo : hi) = mid;
    }
    out = saturated(b, hi);
  }
  // Half a millisecond of fade-in keeps the attack bright without a step.
  const std::size_t in = std::min(samples_for(0.0005), out.size());
  for (std::size_t i = 0; i < in; ++i) out[i] *= static_cast<double>(i) / static_cast<double>(in);
  fade_out(out, 0.004);
  return out;
}

// Brings music to its sounding level with the peaks held under music_peak:
// plain gain when the peaks allow it, otherwise more gain into the limiter.
Buffer level_music(const Buffer& b, double target_db, bool looped) {
  const double now = sounding_level_db(b);
  if (!std::isfinite(now)) return b;
  const auto made = [&](double gain_db) {
    Buffer y = b;
    scale(y, std::pow(10.0, gain_db / 20.0));
    limit_peaks(y, music_peak, 0.005, 0.15, looped);
    return y;
  };
  double lo = target_db - now;  // plain gain would reach the level here
  Buffer out = made(lo);
  if (sounding_level_db(out) >= target_db - 0.01) return out;
  double hi = lo + 24.0;
  for (int k = 0; k < 20; ++k) {
    const double mid = 0.5 * (lo + hi);
    (sounding_level_db(made(mid)) < target_db ? lo : hi) = mid;
  }
  return made(hi);
}

Buffer master_jingle(Buffer b, double target_db) {
  // Cut the tail where it has died to inaudibility, never past four seconds.
  const double floor = peak_of(b) * 1e-4;
  std::size_t end = b.size();
  while (end > 0 && std::fabs(b[end - 1]) < floor) --end;
  end = std::min(end, samples_for(3.9));
  b.resize(end);
  fade_out(b, 0.15);
  return level_music(b, target_db, false);
}

}  // namespace

Pcm make_sound(tamaruke::Sound s) {
  if (is_effect(s)) return to_pcm(master_effect(effect(s), effect_in_mix_db - table_db(s)));
  const double target = music_in_mix_db - table_db(s);
  const bool looped = is_looping(s);
  Buffer mix = render_song(song_for(s), looped);
  return to_pcm(looped ? level_music(mix, target, true) : master_jingle(std::move(mix), target));
}

}  // namespace datagen
