// Building blocks of the sound generator: oscillators, envelopes, filters,
// noise, drum voices and an echo. Everything works on mono double buffers at
// the generator's sample rate and is deterministic (no clocks, no rand()).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "datagen/wav.h"

namespace datagen::sound {

using Buffer = std::vector<double>;

inline constexpr double rate = static_cast<double>(sample_rate);
inline constexpr double pi = 3.14159265358979323846;
inline constexpr double two_pi = 2.0 * pi;

inline std::size_t samples_for(double seconds) {
  return seconds <= 0.0 ? 0 : static_cast<std::size_t>(seconds * rate + 0.5);
}

// Frequency of a MIDI note number (69 = A 440 Hz); fractional notes bend.
double note_hz(double midi);

// xorshift noise: the same seed always gives the same hiss.
class Noise {
 public:
  explicit Noise(std::uint32_t seed);
  double next();  // uniform in [-1, 1)

 private:
  std::uint32_t state_;
};

// Phase runs 0..1; dt is the phase increment per sample (frequency / rate).
// The pulse and saw are band-limited with polynomial steps so high notes do
// not fold back into a fizz; the pulse's offset for uneven duty is removed so
// voices mix without a DC shift.
double pulse(double phase, double dt, double duty);
double saw(double phase, double dt);
double triangle(double phase);

// Keeps a phase accumulator in 0..1.
struct Phase {
  double value = 0.0;
  double advance(double hz) {
    const double dt = hz / rate;
    value += dt;
    value -= static_cast<double>(static_cast<long long>(value));
    return dt;
  }
};

struct Adsr {
  double attack = 0.005;  // seconds, linear rise
  double decay = 0.1;     // seconds, exponential time constant
  double sustain = 0.7;   // level held after the decay
  double release = 0.08;  // seconds, to exact silence
};

// Envelope level t seconds after the key went down, for a key held `held`
// seconds. Zero from held + release on.
double adsr(const Adsr& e, double t, double held);

// Topology-preserving state-variable filter; one sample in, three out.
class Svf {
 public:
  Svf(double cutoff_hz, double q);
  void set(double cutoff_hz, double q);
  void run(double in);
  double low = 0.0, band = 0.0, high = 0.0;

 private:
  double g_ = 0.0, k_ = 0.0, a1_ = 0.0, a2_ = 0.0, a3_ = 0.0;
  double ic1_ = 0.0, ic2_ = 0.0;
};

// One-pole low-pass; high-pass is the input minus it.
class OnePole {
 public:
  explicit OnePole(double cutoff_hz);
  void set(double cutoff_hz);
  double low(double in);
  double high(double in) { return in - low(in); }

 private:
  double a_ = 0.0;
  double z_ = 0.0;
};

// Karplus-Strong string: a burst of filtered noise circulating in a delay
// line one period long, losing a little of its top end on each trip.
// `brightness` 0..1 colours the burst, `ring` is the time to fade by 60 dB.
// Normalised to a peak of 1.
Buffer plucked_string(double hz, double ring, double brightness, std::size_t length, std::uint32_t seed);

// Drum and percussion hits, each a short buffer starting at the strike.
// `seed` varies the noise from hit to hit; `level` scales the whole hit.
enum class Drum {
  kick,     // k
  snare,    // s
  hat,      // h
  open_hat, // o
  low_tom,  // t
  high_tom, // m
  taiko,    // d
  crash,    // c
  rim,      // r
  wood,     // w
  clank,    // x
  shaker,   // p
  anvil,    // a
};
Buffer drum_hit(Drum d, std::uint32_t seed);

// Adds src * gain into dst starting at sample `at`, growing dst if needed.
void mix_into(Buffer& dst, const Buffer& src, std::size_t at, double gain);

// Feedback echo with a darkening repeat. When `looped` the buffer is treated
// as a ring so the repeats of the last bars land on the first ones; otherwise
// repeats past the end are cut.
struct Echo {
  double delay_s = 0.0;
  double feedback = 0.0;
  double damp_hz = 4000.0;
};
Buffer echo_of(const Buffer& in, const Echo& e, bool looped);

// Removes any slow offset (20 Hz high-pass); ring-aware when looped.
void remove_dc(Buffer& buf, bool looped);

double peak_of(const Buffer& buf);
double rms_of(const Buffer& buf);

// How loud a sound is while it sounds, the way scripts/mixmeter.py measures
// the game's output: the mean square over the 10 ms blocks that come within
// 20 dB of the loudest block, in dB relative to full scale (1.0). Silence
// around a short effect and the gaps in a tune do not pull it down.
double sounding_level_db(const Buffer& buf);

// Look-ahead peak limiter: rides the gain down just before any sample that
// would pass `ceiling` and lets it back up over `release_s`, so the peaks are
// held without clipping the waveform. The gain never steps: it eases down
// over `lookahead_s`. Ring-aware when looped, so a loop joint stays smooth.
void limit_peaks(Buffer& buf, double ceiling, double lookahead_s, double release_s, bool looped);

// Converts to 16-bit mono, rounding; anything beyond full scale is clamped.
Pcm to_pcm(const Buffer& buf);

}  // namespace datagen::sound
