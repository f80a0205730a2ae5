/*
 * Builds sound from numbers, then measures and shapes it. Oscillators, noise, envelopes and
 * filters work one sample at a time; drum_hit and plucked_string run them into whole buffers,
 * which the later functions mix, echo, measure and limit. Buffers hold mono doubles with full
 * scale at 1.0 until to_pcm rounds them to 16 bits. Noise and the filters carry state between
 * calls, so each signal needs its own instance, stepped once per sample in time order. Functions
 * with a looped flag treat the buffer as a ring whose end leads into its start.
 */
#include "datagen/sound/synth.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace datagen::sound {

// Equal temperament around A4: note 69 gives 440 Hz, 81 gives 880 and 60 about 261.6. Fractions
// are allowed, so slides and vibrato can be expressed in semitones.
double note_hz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

Noise::Noise(std::uint32_t seed) : state_(seed * 2654435761u + 0x9E3779B9u) {
  // The xorshift in next() maps zero to zero, so a zero state would give a constant output for
  // good.
  if (state_ == 0) state_ = 0x6D2B79F5u;
  for (int i = 0; i < 4; ++i) next();  // spread nearby seeds apart
}

// A xorshift step scaled to the range -1 up to just under 1. The sequence depends on the seed
// alone, so a sound renders the same each time.
double Noise::next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return static_cast<double>(state_) / 2147483648.0 - 1.0;
}

namespace {

// Polynomial correction around a step, spread over one sample either side.
double blep(double t, double dt) {
  // Just after the step the correction climbs from -1 back to 0; half a sample in it is 1 - 0.25 -
  // 1 = -0.25.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  // Just before the step it climbs from 0 towards 1, with 0.25 at half a sample ahead. The two
  // zones must not overlap, so dt has to stay below 0.5.
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

}  // namespace

// A plain two-level wave with its rising edge at phase 0 and its falling edge at duty, each
// rounded by blep to reduce aliasing. dt is the phase step per sample.
double pulse(double phase, double dt, double duty) {
  double v = phase < duty ? 1.0 : -1.0;
  v += blep(phase, dt);
  double fall = phase - duty;
  // Phase since the falling edge, wrapped into 0..1: phase 0.1 with duty 0.25 gives 0.85, which is
  // still the previous cycle's fall.
  if (fall < 0.0) fall += 1.0;
  v -= blep(fall, dt);
  // Takes out the average of the wave. At duty 0.25 that is -0.5, so the levels become 1.5 and
  // -0.5: narrow pulses peak above 1.
  return v - (2.0 * duty - 1.0);
}

// The ramp falls from 1 to -1 at the wrap, so the correction is subtracted, where pulse adds it
// for its rising edge.
double saw(double phase, double dt) { return 2.0 * phase - 1.0 - blep(phase, dt); }

// Starts at 1, reaches -1 at phase 0.5 and returns. It has corners but no jumps, so it goes
// without blep.
double triangle(double phase) { return 4.0 * std::fabs(phase - 0.5) - 1.0; }

// While held, the level rises linearly, then decays exponentially towards sustain, with decay as
// the time constant. The release starts from whatever level was reached: with a 0.1 s attack and a
// 0.05 s hold it starts at 0.5, and halfway through the release it is 0.5 * 0.25 = 0.125.
double adsr(const Adsr& e, double t, double held) {
  auto level_at = [&e](double u) {
    if (u < 0.0) return 0.0;
    if (u < e.attack) return u / e.attack;
    const double d = u - e.attack;
    return e.sustain + (1.0 - e.sustain) * std::exp(-d / std::max(e.decay, 1e-4));
  };
  if (t < held) return level_at(t);
  const double r = t - held;
  // Also catches a release of zero before the division below.
  if (r >= e.release) return 0.0;
  const double fade = 1.0 - r / e.release;
  return level_at(held) * fade * fade;
}

Svf::Svf(double cutoff_hz, double q) { set(cutoff_hz, q); }

// Derives the coefficients only and leaves the filter's memory alone, so the cutoff can move while
// a sound runs. The clamp keeps tan() short of its pole at half the sample rate; q must not be
// zero.
void Svf::set(double cutoff_hz, double q) {
  const double fc = std::clamp(cutoff_hz, 10.0, rate * 0.45);
  g_ = std::tan(pi * fc / rate);
  k_ = 1.0 / q;
  a1_ = 1.0 / (1.0 + g_ * (g_ + k_));
  a2_ = g_ * a1_;
  a3_ = g_ * a2_;
}

// Advances both integrators by one sample and yields three outputs at once, which satisfy in = low
// + k_ * band + high. Read them before the next call overwrites them.
void Svf::run(double in) {
  const double v3 = in - ic2_;
  const double v1 = a1_ * ic1_ + a2_ * v3;
  const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
  ic1_ = 2.0 * v1 - ic1_;
  ic2_ = 2.0 * v2 - ic2_;
  low = v2;
  band = v1;
  high = in - k_ * v1 - v2;
}

OnePole::OnePole(double cutoff_hz) { set(cutoff_hz); }

void OnePole::set(double cutoff_hz) { a_ = 1.0 - std::exp(-two_pi * cutoff_hz / rate); }

// Moves the memory a fixed fraction of the way to the input, so a steady input is approached
// exponentially.
double OnePole::low(double in) {
  z_ += a_ * (in - z_);
  return z_;
}

namespace {

// Pitched body of a drum: a sine whose pitch falls from start_hz + drop_hz to
// start_hz with time constant `bend`, and whose level decays with `decay`.
double falling_sine(Phase& ph, double t, double base_hz, double drop_hz, double bend) {
  // Accumulating phase keeps the sine continuous while its pitch falls. The kick starts at 168 Hz
  // and is near 92 Hz after 0.03 s. The level decay is applied by the caller.
  ph.advance(base_hz + drop_hz * std::exp(-t / bend));
  return std::sin(two_pi * ph.value);
}

}  // namespace

// Picks a length, tunes the shared filters, then computes the hit sample by sample from noise and
// decaying oscillators. Peaks are not normalised, so the constants in each case set the balance
// between drums.
Buffer drum_hit(Drum d, std::uint32_t seed) {
  Noise noise(seed);
  double length = 0.1;
  switch (d) {
    case Drum::kick: length = 0.32; break;
    case Drum::snare: length = 0.22; break;
    case Drum::hat: length = 0.06; break;
    case Drum::open_hat: length = 0.35; break;
    case Drum::low_tom: length = 0.45; break;
    case Drum::high_tom: length = 0.35; break;
    case Drum::taiko: length = 0.9; break;
    case Drum::crash: length = 2.4; break;
    case Drum::rim: length = 0.05; break;
    case Drum::wood: length = 0.12; break;
    case Drum::clank: length = 0.3; break;
    case Drum::shaker: length = 0.1; break;
    case Drum::anvil: length = 0.5; break;
  }
  Buffer out(samples_for(length), 0.0);
  // Phases and filters live outside the loop because they must carry over from sample to sample.
  Phase p1, p2, p3, p4, p5;
  Svf bright(7000.0, 0.8);
  Svf body(2500.0, 2.0);
  OnePole warm(400.0);
  OnePole snap(1200.0);
  switch (d) {
    case Drum::snare: bright.set(5000.0, 0.6); break;
    case Drum::shaker: bright.set(6500.0, 1.5); break;
    case Drum::crash: bright.set(4200.0, 0.7); break;
    case Drum::open_hat: bright.set(8000.0, 0.9); break;
    default: break;
  }
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    const double n = noise.next();
    double v = 0.0;
    switch (d) {
      case Drum::kick: {
        v = falling_sine(p1, t, 48.0, 120.0, 0.03) * std::exp(-t / 0.12);
        // A click of filtered noise lasting a few milliseconds marks the beater; the low-pass
        // takes away much of the noise's level, hence the gain.
        v += warm.low(n) * 2.5 * std::exp(-t / 0.004);
        break;
      }
      case Drum::snare: {
        bright.run(n);
        const double rattle = (bright.band + 0.4 * bright.high) * std::exp(-t / 0.055);
        p1.advance(185.0);
        p2.advance(330.0);
        const double skin = (triangle(p1.value) + 0.5 * triangle(p2.value)) * std::exp(-t / 0.03);
        v = 0.9 * rattle + 0.45 * skin;
        break;
      }
      case Drum::hat:
      case Drum::open_hat: {
        bright.run(n);
        const double decay = d == Drum::hat ? 0.012 : 0.09;
        // a few square partials give the hiss a metallic chip ring
        const double dt1 = p1.advance(3100.0), dt2 = p2.advance(4570.0);
        const double ring = 0.25 * (pulse(p1.value, dt1, 0.5) + pulse(p2.value, dt2, 0.5));
        v = (bright.high + ring * 0.3) * std::exp(-t / decay);
        break;
      }
      case Drum::low_tom:
      case Drum::high_tom: {
        const bool low = d == Drum::low_tom;
        v = falling_sine(p1, t, low ? 95.0 : 150.0, low ? 45.0 : 60.0, 0.05) *
            std::exp(-t / (low ? 0.16 : 0.12));
        v += warm.low(n) * 1.5 * std::exp(-t / 0.01);
        break;
      }
      case Drum::taiko: {
        v = falling_sine(p1, t, 62.0, 45.0, 0.04) * std::exp(-t / 0.3);
        v += 0.3 * falling_sine(p2, t, 124.0, 60.0, 0.03) * std::exp(-t / 0.08);
        v += warm.low(n) * 3.0 * std::exp(-t / 0.02);
        break;
      }
      case Drum::crash: {
        bright.run(n);
        const double dt1 = p1.advance(2170.0), dt2 = p2.advance(3417.0), dt3 = p3.advance(5233.0);
        const double ring =
            pulse(p1.value, dt1, 0.5) + pulse(p2.value, dt2, 0.5) + pulse(p3.value, dt3, 0.5);
        // The 2 ms rise softens the onset before the long decay takes over. At 2.4 s the decay is
        // down to about 0.001, so the cut is slight.
        const double env = std::exp(-t / 0.35) * std::min(1.0, t / 0.002);
        v = (bright.high + 0.6 * bright.band + 0.08 * ring) * env;
        break;
      }
      case Drum::rim: {
        p1.advance(1700.0);
        p2.advance(920.0);
        v = (std::sin(two_pi * p1.value) + 0.6 * std::sin(two_pi * p2.value)) * std::exp(-t / 0.008);
        v += snap.high(n) * 0.6 * std::exp(-t / 0.002);
        break;
      }
      case Drum::wood: {
        // The pitch sags by 5% over the hit, from 1250 Hz to 1187.5 Hz at 0.12 s.
        p1.advance(1250.0 * (1.0 - 0.05 * t / 0.12));
        p2.advance(3310.0);
        v = (std::sin(two_pi * p1.value) + 0.35 * std::sin(two_pi * p2.value) * std::exp(-t / 0.01)) *
            std::exp(-t / 0.025);
        break;
      }
      case Drum::clank: {
        const double partial[5] = {317.0, 583.0, 821.0, 1163.0, 1579.0};
        Phase* ph[5] = {&p1, &p2, &p3, &p4, &p5};
        double metal = 0.0;
        for (int k = 0; k < 5; ++k) {
          const double dt = ph[k]->advance(partial[k]);
          metal += pulse(ph[k]->value, dt, 0.5);
        }
        // The partials are not multiples of one another, so they clash like metal; the resonant
        // band-pass then gathers them and the noise around 2500 Hz.
        body.run(metal * 0.3 + n * 0.5);
        v = body.band * std::exp(-t / 0.07) + snap.high(n) * std::exp(-t / 0.006);
        break;
      }
      case Drum::shaker: {
        bright.run(n);
        v = bright.band * std::min(1.0, t / 0.008) * std::exp(-t / 0.035) * 1.6;
        break;
      }
      case Drum::anvil: {
        p1.advance(880.0);
        p2.advance(1873.0);
        p3.advance(2961.0);
        // Higher partials die sooner, so the strike is bright and the ring settles on 880 Hz.
        v = (std::sin(two_pi * p1.value) * std::exp(-t / 0.18) +
             0.6 * std::sin(two_pi * p2.value) * std::exp(-t / 0.1) +
             0.4 * std::sin(two_pi * p3.value) * std::exp(-t / 0.06)) * 0.6;
        v += snap.high(n) * std::exp(-t / 0.004);
        break;
      }
    }
    out[i] = v;
  }
  // Half a millisecond of fade-in so even noise hits start from silence, and a
  // short fade-out so the cut end of the buffer is not heard as a click.
  const std::size_t in = std::min<std::size_t>(22, out.size());
  for (std::size_t i = 0; i < in; ++i) out[i] *= static_cast<double>(i) / static_cast<double>(in);
  const std::size_t fade = std::min<std::size_t>(samples_for(0.01), out.size());
  for (std::size_t i = 0; i < fade; ++i)
    out[out.size() - 1 - i] *= static_cast<double>(i) / static_cast<double>(fade);
  return out;
}

// A plucked string as a feedback delay: one period of noise circulates, and each trip averages
// neighbouring samples, so highs fade first. The result is scaled to a peak of 1. hz and ring must
// be above zero, and hz low enough for a period of several samples.
Buffer plucked_string(double hz, double ring, double brightness, std::size_t length, std::uint32_t seed) {
  Buffer y(length, 0.0);
  const double period = rate / hz - 0.5;  // the two-tap average adds half a sample
  const auto burst = static_cast<std::size_t>(std::ceil(period));
  Noise noise(seed);
  OnePole tone(200.0 + brightness * brightness * 8000.0);
  Buffer exc(burst, 0.0);
  double mean = 0.0;
  for (double& e : exc) {
    e = tone.low(noise.next());
    mean += e;
  }
  // The loop's averaging does not weaken a constant offset, which would therefore outlast the
  // tone; the burst is centred first.
  mean /= static_cast<double>(burst);
  // Loss per trip so that ring * hz trips add up to 60 dB: at 200 Hz and 1.5 s, 300 trips of about
  // 0.977 each.
  const double loss = std::pow(10.0, -3.0 / (ring * hz));
  // Reads between samples by linear interpolation, since a period is rarely a whole number of
  // samples and rounding it would detune the note. Times before the start read as silence.
  auto at = [&y](double x) {
    if (x < 0.0) return 0.0;
    const auto i = static_cast<std::size_t>(x);
    const double f = x - static_cast<double>(i);
    return y[i] * (1.0 - f) + (i + 1 < y.size() ? y[i + 1] : 0.0) * f;
  };
  for (std::size_t n = 0; n < length; ++n) {
    const double x = static_cast<double>(n);
    double v = n < burst ? exc[n] - mean : 0.0;
    v += loss * 0.5 * (at(x - period) + at(x - period - 1.0));
    y[n] = v;
  }
  const double p = peak_of(y);
  if (p > 0.0)
    for (double& v : y) v /= p;
  return y;
}


// Adds to what is already there and lengthens dst when src runs past its end.
void mix_into(Buffer& dst, const Buffer& src, std::size_t at, double gain) {
  if (dst.size() < at + src.size()) dst.resize(at + src.size(), 0.0);
  for (std::size_t i = 0; i < src.size(); ++i) dst[at + i] += src[i] * gain;
}

// Returns the echoes alone, without the dry signal, at the input's length, so a one-shot needs
// trailing silence for its echoes to ring into. Repeats scale by feedback: at 0.35 the first is at
// full level, the second at most 0.35. Feedback must stay below 1 for them to die away.
Buffer echo_of(const Buffer& in, const Echo& e, bool looped) {
  Buffer out(in.size(), 0.0);
  const std::size_t d = samples_for(e.delay_s);
  if (d == 0 || in.empty()) return out;
  std::vector<double> line(d, 0.0);
  OnePole damp(e.damp_hz);
  std::size_t pos = 0;
  // A looped buffer is run twice: the first pass only fills the delay line
  // with the end of the tune so the second, kept pass starts mid-echo.
  for (int pass = looped ? 0 : 1; pass < 2; ++pass) {
    for (std::size_t i = 0; i < in.size(); ++i) {
      // Read before the slot is overwritten, so the value is exactly d samples old.
      const double delayed = line[pos];
      if (pass == 1) out[i] = delayed;
      line[pos] = in[i] + e.feedback * damp.low(delayed);
      pos = pos + 1 == d ? 0 : pos + 1;
    }
  }
  return out;
}

void remove_dc(Buffer& buf, bool looped) {
  OnePole slow(20.0);
  // A first pass settles the filter on the end of the loop; starting from rest would leave a jump
  // at the joint.
  if (looped)
    for (double v : buf) slow.low(v);
  for (double& v : buf) v = slow.high(v);
}

double peak_of(const Buffer& buf) {
  double p = 0.0;
  for (double v : buf) p = std::max(p, std::fabs(v));
  return p;
}

double rms_of(const Buffer& buf) {
  if (buf.empty()) return 0.0;
  double s = 0.0;
  for (double v : buf) s += v * v;
  return std::sqrt(s / static_cast<double>(buf.size()));
}

// Mean power of the 10 ms blocks within 20 dB of the loudest, so rests and tails do not lower the
// reading. Powers 0.1, 0.05 and 0.0005 put the gate at 0.001; the third drops out and the mean
// 0.075 reads -11.2 dB. An incomplete last block is ignored.
double sounding_level_db(const Buffer& buf) {
  const std::size_t block = static_cast<std::size_t>(rate) / 100;
  std::vector<double> power;
  for (std::size_t i = 0; i + block <= buf.size(); i += block) {
    double s = 0.0;
    for (std::size_t k = i; k < i + block; ++k) s += buf[k] * buf[k];
    power.push_back(s / static_cast<double>(block));
  }
  double loudest = 0.0;
  for (double p : power) loudest = std::max(loudest, p);
  // Silence, or a buffer shorter than one block, gives minus infinity, which level_music tests
  // for. Past this point the loudest block itself passes the gate, so kept is at least 1.
  if (loudest <= 0.0) return -std::numeric_limits<double>::infinity();
  double sum = 0.0;
  std::size_t kept = 0;
  for (double p : power)
    if (p >= loudest * 0.01) {
      sum += p;
      ++kept;
    }
  return 10.0 * std::log10(sum / static_cast<double>(kept));
}

// Works out the gain each sample needs, spreads each dip over its neighbours, lets it recover
// slowly, then smooths it. The dip is spread by half and averaged over half again, so the gain
// starts to move 2 * half samples before a peak and is fully down when it arrives.
void limit_peaks(Buffer& buf, double ceiling, double lookahead_s, double release_s, bool looped) {
  const std::size_t n = buf.size();
  if (n == 0 || ceiling <= 0.0) return;
  const std::size_t half = std::max<std::size_t>(1, samples_for(lookahead_s) / 2);
  // Index i +/- k, wrapped on a ring or held at the ends.
  const auto at = [&](long long i) -> std::size_t {
    const long long m = static_cast<long long>(n);
    // The remainder of a negative number is negative in C++, hence the second step: -1 on a ring
    // of 10 becomes 9.
    if (looped) return static_cast<std::size_t>(((i % m) + m) % m);
    return static_cast<std::size_t>(std::clamp<long long>(i, 0, m - 1));
  };
  std::vector<double> need(n);
  for (std::size_t i = 0; i < n; ++i) {
    const double a = std::fabs(buf[i]);
    // A peak of 1.7 under a ceiling of 0.85 needs a gain of 0.5.
    need[i] = a > ceiling ? ceiling / a : 1.0;
  }
  // Each sample's need, held for a whole look-ahead either side (a sliding
  // minimum, kept in a queue of candidates).
  const long long w = static_cast<long long>(half);
  std::vector<double> held(n);
  std::vector<long long> q;
  std::size_t head = 0;
  // The queue keeps indices in order with rising needs, so its head is the window's minimum. j
  // runs w ahead of the centre and past both ends, giving every centre a full window. Advancing
  // head instead of erasing keeps the work linear.
  for (long long j = -w; j < static_cast<long long>(n) + w; ++j) {
    while (q.size() > head && need[at(q.back())] >= need[at(j)]) q.pop_back();
    q.push_back(j);
    const long long centre = j - w;
    while (q[head] < centre - w) ++head;
    if (centre >= 0 && centre < static_cast<long long>(n)) held[static_cast<std::size_t>(centre)] = need[at(q[head])];
  }
  // Let the gain recover; a looped buffer goes round twice so the start
  // already carries the recovery from the end.
  const double up = 1.0 - std::exp(-1.0 / (std::max(release_s, 1e-4) * rate));
  std::vector<double> gain(n);
  double g = 1.0;
  for (int lap = looped ? 0 : 1; lap < 2; ++lap)
    for (std::size_t i = 0; i < n; ++i) {
      // Falls at once but recovers gradually, and never exceeds held, which the ceiling depends
      // on.
      g = std::min(held[i], g + (1.0 - g) * up);
      gain[i] = g;
    }
  // Averaging over the look-ahead smooths the steps. Every value averaged
  // into sample i was held from a window that contains i, so the smoothed
  // gain still brings sample i under the ceiling.
  double sum = 0.0;
  const long long h = static_cast<long long>(half);
  for (long long k = -h; k <= h; ++k) sum += gain[at(k)];
  const double count = static_cast<double>(2 * half + 1);
  for (std::size_t i = 0; i < n; ++i) {
    const double smooth = sum / count;
    const long long ii = static_cast<long long>(i);
    // Slides the window on one sample, so the average costs the same whatever the look-ahead.
    sum += gain[at(ii + h + 1)] - gain[at(ii - h)];
    buf[i] *= smooth;
  }
}

Pcm to_pcm(const Buffer& buf) {
  Pcm pcm;
  pcm.rate = sample_rate;
  pcm.channels = 1;
  pcm.samples.reserve(buf.size());
  for (double v : buf) {
    // Clamping first keeps overshoots from wrapping round in 16 bits. The scale is symmetric: 1.0
    // gives 32767 and -1.0 gives -32767.
    const double s = std::clamp(v, -1.0, 1.0) * 32767.0;
    pcm.samples.push_back(static_cast<std::int16_t>(std::lround(s)));
  }
  return pcm;
}

}  // namespace datagen::sound
