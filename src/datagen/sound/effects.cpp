// The ten short effects. They play about 18 dB under the music and often
// several in one frame, so each is short, starts on its loudest part and keeps
// to its own pitch region: the tick is a hiss around 3-4 kHz, the pickup
// chime 2-2.6 kHz, the shot falls 1.7-0.85 kHz, the hit squeak 1.25 kHz-420
// Hz, the jump rises 270-790 Hz, the enemy pop and the switch sit near 300-600
// Hz, and the hurt buzz, the landing puff and the crumble are low or noisy.
#include <algorithm>
#include <cmath>

#include "datagen/sound/sounds.h"

namespace datagen::sound {

namespace {

using tamaruke::Sound;

// Calls f(t) once per sample, in order, for `seconds`.
template <class F>
Buffer synth(double seconds, F&& f) {
  Buffer out(samples_for(seconds), 0.0);
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = f(static_cast<double>(i) / rate);
  return out;
}

double decay(double t, double tau) { return std::exp(-t / tau); }

// Rise over `a` seconds, then fall with time constant `tau`.
double strike(double t, double a, double tau) {
  return t < a ? t / a : std::exp(-(t - a) / tau);
}

// Rise over `a` seconds, stay at full level for `hold` more, then fall with
// time constant `tau`. The effects play far under the music, so most of them
// hold their loudest part for a moment instead of falling away at once.
double held(double t, double a, double hold, double tau) {
  if (t < a) return t / a;
  return t < a + hold ? 1.0 : std::exp(-(t - a - hold) / tau);
}

// Exponential glide from f0 to f1 over `span` seconds, holding f1 after.
double sweep(double t, double f0, double f1, double span) {
  return f0 * std::pow(f1 / f0, std::min(t / span, 1.0));
}

// Short dry tick with a little crunch: a high click and a grainy flick.
// The grains are a random run of +1 and -1 riding on a 3.6 kHz square,
// which keeps them in the tick's own high region and, being always at full
// swing, dense enough to be heard at the effects' low volume. Ticks come
// 0.17 s apart in the tally, so it is over well before the next.
Buffer tick() {
  Phase ph, carrier;
  Noise noise(18);
  Svf band(3600.0, 0.8);
  double grain = 1.0;
  int hold = 0;
  return synth(0.07, [&](double t) {
    const double dt = ph.advance(2900.0);
    const double click = pulse(ph.value, dt, 0.5) * held(t, 0.0005, 0.006, 0.004);
    if (hold-- <= 0) {  // a new grain every quarter millisecond
      grain = noise.next() < 0.0 ? -1.0 : 1.0;
      hold = 11;
    }
    const double cdt = carrier.advance(3600.0);
    band.run(grain * pulse(carrier.value, cdt, 0.5));
    return 0.4 * click + band.band * held(t, 0.001, 0.02, 0.009);
  });
}

// Player's pellet: a tiny quick "pew" falling an octave, kept under the
// pickup chime so a shot and a pickup in the same frame stay apart.
Buffer shot() {
  Phase ph;
  return synth(0.065, [&](double t) {
    const double dt = ph.advance(sweep(t, 1700.0, 850.0, 0.05));
    return pulse(ph.value, dt, 0.3) * held(t, 0.001, 0.02, 0.014);
  });
}

// Switches and springs: a sharp click, then a springy wobble that settles.
Buffer boing() {
  Phase body, click_ph;
  Noise noise(21);
  OnePole snap(3000.0);
  return synth(0.2, [&](double t) {
    const double wobble = 1.0 + 0.14 * std::sin(two_pi * 24.0 * t) * decay(t, 0.07);
    const double hz = (230.0 + 150.0 * (1.0 - decay(t, 0.025))) * wobble;
    const double dt = body.advance(hz);
    const double spring = (0.4 * triangle(body.value) + 0.8 * pulse(body.value, dt, 0.5)) *
                          held(t, 0.004, 0.07, 0.045);
    const double cdt = click_ph.advance(1500.0);
    const double click = (pulse(click_ph.value, cdt, 0.5) + snap.high(noise.next())) * decay(t, 0.004);
    return spring + 0.8 * click;
  });
}

// Player hurt: a low buzzing thud that sags in pitch, roughened by a fast
// flutter so it reads as pain rather than as another footstep.
Buffer hurt() {
  Phase ph;
  Noise noise(7);
  OnePole dull(900.0);
  OnePole muffle1(2200.0), muffle2(2200.0);
  return synth(0.26, [&](double t) {
    const double dt = ph.advance(sweep(t, 240.0, 70.0, 0.2));
    const double flutter = 0.8 + 0.2 * std::sin(two_pi * 32.0 * t);
    const double buzz = pulse(ph.value, dt, 0.45) * flutter;
    const double thud = dull.low(noise.next()) * 2.0 * decay(t, 0.03);
    const double rough = std::tanh(1.5 * (buzz + thud));
    return muffle2.low(muffle1.low(rough)) * held(t, 0.002, 0.1, 0.04);
  });
}

// Enemy fire: a rounder, duller pop than the player's shot, mid-pitched.
Buffer pop() {
  Phase ph;
  Noise noise(32);
  OnePole soft1(1600.0), soft2(1600.0), air(2000.0);
  return synth(0.1, [&](double t) {
    const double hz = sweep(t, 640.0, 300.0, 0.06);
    const double dt = ph.advance(hz);
    const double tone = soft2.low(soft1.low(0.6 * triangle(ph.value) + 0.6 * pulse(ph.value, dt, 0.5)));
    return tone * held(t, 0.002, 0.03, 0.022) + air.low(noise.next()) * 1.5 * decay(t, 0.008);
  });
}

// Landings and ring volleys: a soft low puff of air over a short thump.
Buffer puff() {
  Phase ph;
  Noise noise(13);
  OnePole soft1(700.0), soft2(700.0);
  return synth(0.13, [&](double t) {
    ph.advance(sweep(t, 120.0, 55.0, 0.06));
    const double thump = std::sin(two_pi * ph.value) * held(t, 0.002, 0.045, 0.02);
    const double air = soft2.low(soft1.low(noise.next())) * 4.0 * held(t, 0.004, 0.04, 0.02);
    return thump + 0.6 * air;
  });
}

// A shot striking: a bright squeak dropping in pitch with a warble.
Buffer squeak() {
  Phase ph;
  return synth(0.15, [&](double t) {
    const double warble = 1.0 + 0.04 * std::sin(two_pi * 38.0 * t);
    const double dt = ph.advance(sweep(t, 1250.0, 420.0, 0.13) * warble);
    return pulse(ph.value, dt, 0.3) * held(t, 0.001, 0.05, 0.04);
  });
}

// Jump: a quick rising whoop; the duty narrows as it climbs so it brightens.
Buffer whoop() {
  Phase ph;
  return synth(0.19, [&](double t) {
    const double rise = 1.0 - decay(t, 0.06);
    const double dt = ph.advance(270.0 + 520.0 * rise);
    const double duty = 0.5 - 0.25 * std::min(t / 0.15, 1.0);
    const double level = t < 0.004 ? t / 0.004 : (t < 0.11 ? 1.0 : decay(t - 0.11, 0.035));
    return pulse(ph.value, dt, duty) * level;
  });
}

// Pickup: a bright two-note chime, a fourth up, the second note ringing;
// the highest pitched of the effects.
Buffer chime() {
  Phase ph;
  const double first = note_hz(95);   // B6
  const double second = note_hz(100);  // E7
  const double split = 0.055;
  return synth(0.22, [&](double t) {
    const bool late = t >= split;
    const double u = late ? t - split : t;
    const double dt = ph.advance(late ? second : first);
    const double tone = 0.4 * pulse(ph.value, dt, 0.25) + 0.8 * std::sin(two_pi * ph.value);
    return tone * (late ? held(u, 0.001, 0.05, 0.045) : held(u, 0.001, 0.03, 0.03));
  });
}

// Enemy bodies breaking blocks: a burst of gritty grains at falling density
// and pitch over a short low knock.
Buffer crumble() {
  Noise noise(5);
  Noise pick(55);
  struct Grain {
    double at, hz, level;
  };
  std::vector<Grain> grains;
  double at = 0.0;
  for (int k = 0; k < 11; ++k) {
    grains.push_back({at, 700.0 + 900.0 * (0.5 + 0.5 * pick.next()) * std::pow(0.93, k), std::pow(0.84, k)});
    at += 0.012 + 0.02 * (0.5 + 0.5 * pick.next()) * (1.0 + 0.15 * k);
  }
  std::vector<Svf> filters;
  for (const Grain& g : grains) filters.emplace_back(g.hz, 2.5);
  Phase knock;
  double held = 0.0;
  int hold = 0;
  return synth(0.3, [&](double t) {
    if (hold-- <= 0) {
      held = noise.next();
      hold = 2;
    }
    double v = 0.0;
    for (std::size_t k = 0; k < grains.size(); ++k) {
      const double u = t - grains[k].at;
      if (u < 0.0) continue;
      filters[k].run(held);
      v += filters[k].band * grains[k].level * strike(u, 0.001, 0.012) * 2.5;
    }
    knock.advance(sweep(t, 160.0, 70.0, 0.05));
    v += 0.7 * std::sin(two_pi * knock.value) * decay(t, 0.03);
    return std::tanh(1.5 * v);
  });
}

}  // namespace

bool is_effect(Sound s) { return static_cast<int>(s) <= static_cast<int>(Sound::pyoro05); }

Buffer effect(Sound s) {
  switch (s) {
    case Sound::cursor18: return tick();
    case Sound::pi65: return shot();
    case Sound::pi21: return boing();
    case Sound::hit_p07: return hurt();
    case Sound::pi32: return pop();
    case Sound::push13_c: return puff();
    case Sound::pyoro25: return squeak();
    case Sound::jump00: return whoop();
    case Sound::pi77: return chime();
    case Sound::pyoro05: return crumble();
    default: return {};
  }
}

}  // namespace datagen::sound
