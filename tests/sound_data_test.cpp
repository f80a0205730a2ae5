// The generated sounds: files a loader can read, lengths and levels that fit
// how the game plays them, seamless loops, and the note reader underneath.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include "core/assets.h"
#include "datagen/painters.h"
#include "datagen/sound/sequencer.h"
#include "datagen/wav.h"
#include "platform/sdl_audio.h"

namespace {

using tamaruke::Sound;
namespace snd = datagen::sound;

constexpr double full_scale = 32768.0;

double dbfs(double amplitude) { return 20.0 * std::log10(amplitude / full_scale); }

// Each sound is made once per test process, on first use.
const datagen::Pcm& pcm_of(Sound s) {
  static std::vector<datagen::Pcm> made(tamaruke::sound_count);
  static std::vector<bool> ready(tamaruke::sound_count, false);
  const auto i = static_cast<std::size_t>(s);
  if (!ready[i]) {
    made[i] = datagen::make_sound(s);
    ready[i] = true;
  }
  return made[i];
}

double seconds_of(const datagen::Pcm& p) {
  return static_cast<double>(p.samples.size()) / p.channels / p.rate;
}

double rms(const std::vector<std::int16_t>& s, std::size_t from, std::size_t to) {
  double sum = 0.0;
  for (std::size_t i = from; i < to; ++i) sum += static_cast<double>(s[i]) * s[i];
  return to > from ? std::sqrt(sum / static_cast<double>(to - from)) : 0.0;
}

int peak(const std::vector<std::int16_t>& s) {
  int p = 0;
  for (std::int16_t v : s) p = std::max(p, std::abs(static_cast<int>(v)));
  return p;
}

// The loudness measure of scripts/mixmeter.py, worked out again here from
// the 16-bit samples: the mean square over the 10 ms blocks within 20 dB of
// the loudest block, in dB relative to full scale.
double sounding_dbfs(const std::vector<std::int16_t>& s, std::size_t from, std::size_t to, int rate) {
  const std::size_t block = static_cast<std::size_t>(rate) / 100;
  std::vector<double> power;
  for (std::size_t i = from; i + block <= to; i += block) power.push_back(rms(s, i, i + block) / full_scale);
  for (double& p : power) p *= p;
  const double loudest = power.empty() ? 0.0 : *std::max_element(power.begin(), power.end());
  double sum = 0.0;
  int kept = 0;
  for (double p : power)
    if (p >= loudest / 100.0) {
      sum += p;
      ++kept;
    }
  return kept ? 10.0 * std::log10(sum / kept) : -200.0;
}

// Where a sound sits in the mix: its own level through the mixer's gain for
// its table volume, as the game plays it.
double in_mix_db(Sound s) {
  const datagen::Pcm& p = pcm_of(s);
  const double gain = tamaruke::mixer_volume(tamaruke::sound_info(s).volume) / 128.0;
  return sounding_dbfs(p.samples, 0, p.samples.size(), p.rate) + 20.0 * std::log10(gain);
}

bool is_effect(Sound s) { return s <= Sound::pyoro05; }

std::uint32_t le(const std::vector<unsigned char>& b, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[at + static_cast<std::size_t>(i)];
  return v;
}

struct Expected {
  Sound sound;
  double min_s, max_s;
};

// How long each sound may last: the tally tick must end before the next one
// 0.17 s later, the shot can repeat every frame, the rest are short effects;
// tunes loop, the jingle is a few seconds.
constexpr Expected lengths[] = {
    {Sound::cursor18, 0.03, 0.15},   {Sound::pi65, 0.03, 0.08},      {Sound::pi21, 0.12, 0.3},
    {Sound::hit_p07, 0.15, 0.35},    {Sound::pi32, 0.06, 0.16},      {Sound::push13_c, 0.07, 0.2},
    {Sound::pyoro25, 0.08, 0.22},    {Sound::jump00, 0.12, 0.3},     {Sound::pi77, 0.12, 0.3},
    {Sound::pyoro05, 0.2, 0.4},      {Sound::takenoko16, 30.0, 60.0}, {Sound::takenoko14, 30.0, 60.0},
    {Sound::takenoko17, 30.0, 60.0}, {Sound::takenoko12, 30.0, 60.0}, {Sound::takenoko20, 3.0, 4.0},
    {Sound::takenoko18, 30.0, 60.0}, {Sound::takenoko22, 30.0, 60.0},
};

TEST(SoundData, EveryFileReadsBackAsSixteenBitPcm) {
  for (int i = 0; i < tamaruke::sound_count; ++i) {
    const auto s = static_cast<Sound>(i);
    const datagen::Pcm& pcm = pcm_of(s);
    const std::string path = testing::TempDir() + "sound_data_" + tamaruke::sound_info(s).file;
    ASSERT_TRUE(datagen::write_wav(path, pcm)) << path;
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::remove(path.c_str());
    SCOPED_TRACE(tamaruke::sound_info(s).file);

    ASSERT_GE(b.size(), 44u);
    EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
    EXPECT_EQ(le(b, 4, 4), b.size() - 8);
    EXPECT_EQ(std::string(b.begin() + 8, b.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(le(b, 16, 4), 16u);
    const std::uint32_t format = le(b, 20, 2), channels = le(b, 22, 2), rate = le(b, 24, 4);
    const std::uint32_t byte_rate = le(b, 28, 4), align = le(b, 32, 2), bits = le(b, 34, 2);
    EXPECT_EQ(format, 1u);
    EXPECT_TRUE(channels == 1 || channels == 2);
    EXPECT_GE(rate, 22050u);
    EXPECT_EQ(bits, 16u);
    EXPECT_EQ(align, channels * 2);
    EXPECT_EQ(byte_rate, rate * align);
    ASSERT_EQ(std::string(b.begin() + 36, b.begin() + 40), "data");
    const std::uint32_t data = le(b, 40, 4);
    ASSERT_EQ(data, b.size() - 44);
    ASSERT_EQ(data % align, 0u);
    ASSERT_EQ(data / 2, pcm.samples.size());
    for (std::size_t k = 0; k < pcm.samples.size(); ++k)
      if (static_cast<std::int16_t>(le(b, 44 + 2 * k, 2)) != pcm.samples[k])
        FAIL() << "sample " << k << " differs after the round trip";
  }
}

TEST(SoundData, LengthsFitHowEachSoundIsUsed) {
  for (const Expected& e : lengths) {
    const double sec = seconds_of(pcm_of(e.sound));
    EXPECT_GE(sec, e.min_s) << tamaruke::sound_info(e.sound).file;
    EXPECT_LE(sec, e.max_s) << tamaruke::sound_info(e.sound).file;
  }
}

TEST(SoundData, LevelsSuitWhereTheyPlay) {
  for (int i = 0; i < tamaruke::sound_count; ++i) {
    const auto s = static_cast<Sound>(i);
    const auto& v = pcm_of(s).samples;
    SCOPED_TRACE(tamaruke::sound_info(s).file);
    ASSERT_FALSE(v.empty());
    const int p = peak(v);
    // Nothing touches the rails: a sample at full scale is a clipped one.
    EXPECT_LT(p, 32767);
    EXPECT_GT(*std::min_element(v.begin(), v.end()), -32767);
    EXPECT_GT(dbfs(rms(v, 0, v.size())), -30.0) << "too quiet to be heard";
    if (tamaruke::sound_info(s).volume == 1) {
      // Effects play about 18 dB under the tunes: mastered to full scale.
      EXPECT_GE(dbfs(p), -1.0);
    } else {
      // Music keeps some headroom but is not timid either.
      EXPECT_LE(dbfs(p), -1.0);
      EXPECT_GE(dbfs(p), -6.0);
    }
  }
}

// In the mix every piece of music is equally loud, and every effect sits
// between 8 dB under and 4 dB over it, whichever tune is playing. The volume
// table is fixed, so this has to hold for the files as they are.
TEST(SoundData, BalancedInTheMix) {
  std::vector<Sound> music(std::begin(tamaruke::looping_tunes), std::end(tamaruke::looping_tunes));
  music.push_back(Sound::takenoko20);
  double quietest = 200.0, loudest = -200.0;
  for (Sound s : music) {
    quietest = std::min(quietest, in_mix_db(s));
    loudest = std::max(loudest, in_mix_db(s));
  }
  EXPECT_LE(loudest - quietest, 2.0) << "music from " << quietest << " to " << loudest << " dBFS in the mix";
  for (int i = 0; i < tamaruke::sound_count; ++i) {
    const auto s = static_cast<Sound>(i);
    if (!is_effect(s)) continue;
    const double e = in_mix_db(s);
    EXPECT_GE(e - loudest, -8.0) << tamaruke::sound_info(s).file << " at " << e << " dBFS under music at " << loudest;
    EXPECT_LE(e - quietest, 4.0) << tamaruke::sound_info(s).file << " at " << e << " dBFS over music at " << quietest;
  }
}

// A short stage hears only the start of its tune, and a long one hears all of
// it: no stretch of a tune may sag or swell against the whole, or the mix is
// balanced only on average.
TEST(SoundData, TunesKeepTheirLevelThroughout) {
  for (Sound s : tamaruke::looping_tunes) {
    const auto& p = pcm_of(s);
    const auto& v = p.samples;
    SCOPED_TRACE(tamaruke::sound_info(s).file);
    const double whole = sounding_dbfs(v, 0, v.size(), p.rate);
    const std::size_t span = static_cast<std::size_t>(p.rate) * 15, step = static_cast<std::size_t>(p.rate) * 5;
    ASSERT_GT(v.size(), span);
    for (std::size_t from = 0; from + span <= v.size(); from += step)
      EXPECT_NEAR(sounding_dbfs(v, from, from + span, p.rate), whole, 1.5)
          << "15 s from " << static_cast<double>(from) / p.rate << " s";
  }
}

// Loudness that is only an offset is heard by the meter, not by the player.
TEST(SoundData, EffectsAreLoudWithoutAnOffset) {
  for (int i = 0; i < tamaruke::sound_count; ++i) {
    const auto s = static_cast<Sound>(i);
    if (!is_effect(s)) continue;
    const auto& v = pcm_of(s).samples;
    double sum = 0.0;
    for (std::int16_t x : v) sum += x;
    EXPECT_LT(std::fabs(sum / static_cast<double>(v.size())), 0.015 * full_scale) << tamaruke::sound_info(s).file;
  }
}

TEST(SoundData, EffectsSoundAtOnce) {
  // A late attack would make the effect lag its cause on screen.
  for (int i = 0; i < tamaruke::sound_count; ++i) {
    const auto s = static_cast<Sound>(i);
    if (tamaruke::sound_info(s).volume != 1) continue;
    const auto& v = pcm_of(s).samples;
    const std::size_t first_ms = static_cast<std::size_t>(pcm_of(s).rate) / 100;  // 10 ms
    const int early = peak(std::vector<std::int16_t>(v.begin(), v.begin() + static_cast<long>(first_ms)));
    EXPECT_GE(dbfs(early), -12.0) << tamaruke::sound_info(s).file;
    // ...and it starts from silence rather than with a step.
    EXPECT_LT(std::abs(static_cast<int>(v.front())), 2000) << tamaruke::sound_info(s).file;
  }
}

TEST(SoundData, TunesLoopSeamlessly) {
  for (Sound s : tamaruke::looping_tunes) {
    const auto& p = pcm_of(s);
    const auto& v = p.samples;
    SCOPED_TRACE(tamaruke::sound_info(s).file);
    ASSERT_EQ(p.channels, 1);
    std::vector<int> steps;
    steps.reserve(v.size());
    for (std::size_t i = 1; i < v.size(); ++i) steps.push_back(std::abs(v[i] - v[i - 1]));
    std::sort(steps.begin(), steps.end());
    const int typical = steps[steps.size() * 99 / 100];
    EXPECT_LE(std::abs(v.front() - v.back()), typical)
        << "jump at the loop point " << std::abs(v.front() - v.back()) << ", typical step " << typical;
    // The music plays right up to the joint on both sides.
    const std::size_t window = static_cast<std::size_t>(p.rate) / 20;  // 50 ms
    EXPECT_GT(dbfs(rms(v, 0, window)), -50.0) << "silence at the start";
    EXPECT_GT(dbfs(rms(v, v.size() - window, v.size())), -50.0) << "silence at the end";
  }
}

TEST(SoundData, JingleStartsPromptlyAndEndsCleanly) {
  const auto& p = pcm_of(Sound::takenoko20);
  const auto& v = p.samples;
  const std::size_t ms10 = static_cast<std::size_t>(p.rate) / 100;
  EXPECT_GT(dbfs(rms(v, 0, 5 * ms10)), -40.0);
  EXPECT_LT(dbfs(rms(v, v.size() - ms10, v.size())), -60.0);
  EXPECT_LE(std::abs(static_cast<int>(v.back())), 1);
}

TEST(SoundData, GenerationIsRepeatable) {
  for (int i = 0; i < tamaruke::sound_count; ++i) {
    const auto s = static_cast<Sound>(i);
    const datagen::Pcm again = datagen::make_sound(s);
    EXPECT_EQ(again.rate, pcm_of(s).rate);
    EXPECT_EQ(again.channels, pcm_of(s).channels);
    EXPECT_TRUE(again.samples == pcm_of(s).samples) << tamaruke::sound_info(s).file;
  }
}

// ---- the note reader ------------------------------------------------------

TEST(SongText, NoteNames) {
  const struct {
    const char* text;
    int midi;
  } cases[] = {
      {"C4", 60}, {"A4", 69}, {"C#4", 61}, {"Bb3", 58}, {"Cb4", 59}, {"B#3", 60}, {"E2", 40}, {"G0", 19},
      {"H4", -1}, {"C", -1},  {"C44", -1}, {"c4", -1},  {"#4", -1},  {"", -1},    {"C-1", -1}, {"Eb", -1},
  };
  for (const auto& c : cases) EXPECT_EQ(snd::parse_note(c.text), c.midi) << c.text;
}

TEST(SongText, ChordNames) {
  const struct {
    const char* text;
    int root;
    std::vector<int> intervals;
  } cases[] = {
      {"C", 0, {0, 4, 7}},       {"Am7", 9, {0, 3, 7, 10}}, {"Esus4", 4, {0, 5, 7}},
      {"Bb", 10, {0, 4, 7}},     {"F#m", 6, {0, 3, 7}},     {"Cb", 11, {0, 4, 7}},
      {"Gmaj7", 7, {0, 4, 7, 11}}, {"Xm", 0, {}},           {"Cmaj9", 0, {}},
      {"am", 0, {}},
  };
  for (const auto& c : cases) {
    const snd::Chord got = snd::parse_chord(c.text);
    EXPECT_EQ(got.intervals, c.intervals) << c.text;
    if (!c.intervals.empty()) {
      EXPECT_EQ(got.root, c.root) << c.text;
    }
  }
}

snd::Song tiny_song() {
  snd::Song s;
  s.bpm = 120;
  snd::Instrument lead;
  snd::Instrument kit;
  kit.tone = snd::Tone::drums;
  snd::Instrument arp;
  arp.chords = true;
  arp.chord_floor = 55;
  arp.arp = snd::Arp::up;
  arp.arp_steps = 2;
  s.voices = {{"lead", lead}, {"kit", kit}, {"arp", arp}};
  s.sections = {
      {"A", 2, {
          {"lead", "C4 - . E4 | - - G4+B4 -"},
          {"kit", "K s"},   // one bar, repeated for the second
          {"arp", "Em . | Am -"},
      }},
      {"B", 1, {{"lead", "- A4 A4 ."}}},
  };
  s.order = "A B";
  return s;
}

struct Heard {
  int voice;
  double start, length, midi, level;
};

bool operator==(const Heard& a, const Heard& b) {
  return a.voice == b.voice && a.start == b.start && a.length == b.length && a.midi == b.midi &&
         a.level == b.level;
}

void PrintTo(const Heard& h, std::ostream* os) {
  *os << "{voice " << h.voice << " at " << h.start << " for " << h.length << " note " << h.midi << " level "
      << h.level << "}";
}

TEST(SongText, StepsBecomeTimedEvents) {
  double beats = 0.0;
  const auto events = snd::sequence(tiny_song(), &beats);
  EXPECT_EQ(beats, 12.0);
  std::vector<Heard> got;
  for (const auto& e : events) got.push_back({e.voice, e.start, e.length, e.midi, e.level});
  const double kick = static_cast<double>(snd::Drum::kick), snare = static_cast<double>(snd::Drum::snare);
  const std::vector<Heard> want = {
      // lead: held through the rest-free bar line and into the next section
      {0, 0, 2, 60, 1},
      {0, 3, 3, 64, 1},
      {0, 6, 3, 67, 1},
      {0, 6, 3, 71, 1},
      {0, 9, 1, 69, 1},
      {0, 10, 1, 69, 1},
      // drums: accented kick, plain snare, both bars
      {1, 0, 2, kick, 1.0},
      {1, 2, 2, snare, 0.6},
      {1, 4, 2, kick, 1.0},
      {1, 6, 2, snare, 0.6},
  };
  std::vector<Heard> lead_and_kit;
  for (const Heard& h : got)
    if (h.voice != 2) lead_and_kit.push_back(h);
  const auto by_time = [](const Heard& a, const Heard& b) {
    return std::tie(a.voice, a.start, a.midi) < std::tie(b.voice, b.start, b.midi);
  };
  std::sort(lead_and_kit.begin(), lead_and_kit.end(), by_time);
  EXPECT_EQ(lead_and_kit, want);

  // The arpeggio breaks each chord into eighth notes, voiced from G3 up
  // (E minor: E4 G4 B4 E5; A minor: A3 C4 E4 A4), for as long as it is held,
  // starting again from the root on a new chord.
  std::vector<double> arp_notes;
  std::vector<double> arp_starts;
  for (const Heard& h : got)
    if (h.voice == 2) {
      arp_notes.push_back(h.midi);
      arp_starts.push_back(h.start);
    }
  EXPECT_EQ(arp_notes, (std::vector<double>{64, 67, 71, 76, 57, 60, 64, 69, 57, 60, 64, 69}));
  EXPECT_EQ(arp_starts, (std::vector<double>{0, 0.5, 1, 1.5, 4, 4.5, 5, 5.5, 6, 6.5, 7, 7.5}));
}

TEST(SongText, MistakesAreReported) {
  const struct {
    const char* why;
    const char* voice;
    const char* steps;
    const char* order;
  } cases[] = {
      {"bars of different lengths", "lead", "C4 D4 | E4", "A"},
      {"unknown note", "lead", "H4 - | C4 -", "A"},
      {"unknown voice", "flute", "C4 - | C4 -", "A"},
      {"line does not fill the section", "lead", "C4 | D4 | E4", "A"},
      {"unknown drum", "kit", "k z | k s", "A"},
      {"unknown chord", "arp", "Cmaj9 - | C -", "A"},
      {"repeat with nothing before it", "lead", "% | C4", "A"},
      {"empty bar", "lead", "C4 | | D4 | E4", "A"},
      {"order names a missing section", "lead", "C4 | D4", "A Z"},
  };
  for (const auto& c : cases) {
    snd::Song s = tiny_song();
    s.sections = {{"A", 2, {{c.voice, c.steps}}}};
    s.order = c.order;
    EXPECT_THROW(snd::sequence(s, nullptr), snd::SongError) << c.why;
  }
}

// ---- levelling -----------------------------------------------------------------

TEST(SoundLevel, CountsOnlyTheSoundingPart) {
  const std::size_t ms10 = snd::samples_for(0.01);
  const auto square = [](double amp) { return [amp](std::size_t i) { return (i / 50) % 2 ? amp : -amp; }; };
  const struct {
    const char* what;
    std::vector<std::pair<std::size_t, double>> parts;  // blocks of 10 ms at this square-wave amplitude
    double want_db;
  } cases[] = {
      {"a burst in silence is as loud as the burst", {{5, 0.0}, {10, 0.5}, {85, 0.0}}, -6.02},
      {"a tail 30 dB down is left out", {{10, 1.0}, {50, 0.0316}}, 0.0},
      {"a part 10 dB down counts", {{10, 1.0}, {10, 0.316}}, 10.0 * std::log10(0.55)},
      {"the loudest block sets the gate", {{1, 1.0}, {30, 0.2}}, 10.0 * std::log10((1.0 + 30 * 0.04) / 31)},
  };
  for (const auto& c : cases) {
    snd::Buffer b;
    for (const auto& [blocks, amp] : c.parts)
      for (std::size_t i = 0; i < blocks * ms10; ++i) b.push_back(square(amp)(b.size()));
    EXPECT_NEAR(snd::sounding_level_db(b), c.want_db, 0.01) << c.what;
  }
  EXPECT_FALSE(std::isfinite(snd::sounding_level_db(snd::Buffer(ms10 * 3, 0.0)))) << "silence";
}

// A tone with one loud stretch: the limiter must hold the stretch under the
// ceiling, leave the tone alone away from it, and never step the gain.
snd::Buffer tone_with_burst(std::size_t burst_at) {
  snd::Buffer b(snd::samples_for(1.0));
  for (std::size_t i = 0; i < b.size(); ++i) {
    const bool loud = i >= burst_at && i < burst_at + snd::samples_for(0.05);
    b[i] = (loud ? 2.0 : 0.5) * std::sin(snd::two_pi * 220.0 * static_cast<double>(i) / snd::rate);
  }
  return b;
}

TEST(SoundLevel, LimiterHoldsPeaksWithoutClippingOrSteps) {
  for (bool looped : {false, true}) {
    SCOPED_TRACE(looped ? "looped" : "one-shot");
    // The burst ends 10 ms before the end of the buffer.
    const std::size_t at = snd::samples_for(0.94);
    const snd::Buffer in = tone_with_burst(at);
    snd::Buffer out = in;
    snd::limit_peaks(out, 0.85, 0.005, 0.15, looped);
    EXPECT_LE(snd::peak_of(out), 0.85 + 1e-9);
    // The burst comes down to the ceiling, so little is lost.
    double burst_peak = 0.0;
    for (std::size_t i = at; i < at + snd::samples_for(0.05); ++i) burst_peak = std::max(burst_peak, std::fabs(out[i]));
    EXPECT_GT(burst_peak, 0.8);
    // The gain, read where the tone is away from its zero crossings, eases
    // down over the look-ahead instead of jumping.
    // Taking the whole cut at once would be a slope of 0.58 per sample.
    double last = -1.0, steepest = 0.0;
    std::size_t last_at = 0;
    for (std::size_t i = 0; i < in.size(); ++i) {
      if (std::fabs(in[i]) < 0.2) continue;
      const double g = out[i] / in[i];
      if (last >= 0.0) steepest = std::max(steepest, std::fabs(g - last) / static_cast<double>(i - last_at));
      last = g;
      last_at = i;
    }
    EXPECT_LT(steepest, 0.005);
    // Well before the burst the tone is untouched; in a loop the gain there
    // has all but recovered from the burst at the end of the last pass.
    const std::size_t quiet = snd::samples_for(0.8) + 1;
    EXPECT_NEAR(out[quiet], in[quiet], looped ? 0.01 * std::fabs(in[quiet]) : 1e-12);
    // The start follows on from the end in a loop: the gain is still
    // recovering there. A one-shot starts untouched.
    const std::size_t start = snd::samples_for(0.002);
    if (looped)
      EXPECT_LT(std::fabs(out[start]), 0.97 * std::fabs(in[start]));
    else
      EXPECT_NEAR(out[start], in[start], 1e-12);
  }
  // Nothing over the ceiling: nothing changes.
  snd::Buffer calm = tone_with_burst(0);
  for (double& v : calm) v *= 0.4;
  snd::Buffer same = calm;
  snd::limit_peaks(same, 0.85, 0.005, 0.15, true);
  EXPECT_EQ(same, calm);
}

// ---- rendering ---------------------------------------------------------------

// Fundamental by autocorrelation: the first lag that correlates nearly as
// well as the best one, refined between samples.
double measured_hz(const snd::Buffer& b, double from_s, double span_s) {
  const auto start = static_cast<std::size_t>(from_s * snd::rate);
  const auto n = static_cast<std::size_t>(span_s * snd::rate);
  const std::size_t min_lag = static_cast<std::size_t>(snd::rate / 2000.0);
  const std::size_t max_lag = static_cast<std::size_t>(snd::rate / 40.0);
  std::vector<double> r(max_lag + 2, 0.0);
  double best = 0.0;
  for (std::size_t lag = min_lag; lag <= max_lag + 1; ++lag) {
    double sum = 0.0, e1 = 0.0, e2 = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
      sum += b[start + i] * b[start + i + lag];
      e1 += b[start + i] * b[start + i];
      e2 += b[start + i + lag] * b[start + i + lag];
    }
    r[lag] = sum / std::sqrt(e1 * e2 + 1e-30);
    best = std::max(best, r[lag]);
  }
  for (std::size_t lag = min_lag + 1; lag <= max_lag; ++lag) {
    if (r[lag] < 0.9 * best || r[lag] < r[lag - 1] || r[lag] < r[lag + 1]) continue;
    const double shift = 0.5 * (r[lag - 1] - r[lag + 1]) / (r[lag - 1] - 2.0 * r[lag] + r[lag + 1]);
    return snd::rate / (static_cast<double>(lag) + shift);
  }
  return 0.0;
}

TEST(SongRender, EveryToneIsInTune) {
  const struct {
    snd::Tone tone;
    double duty;
    int midi;
  } cases[] = {
      {snd::Tone::pulse, 0.5, 69},  {snd::Tone::pulse, 0.125, 76}, {snd::Tone::triangle, 0.5, 57},
      {snd::Tone::saw, 0.5, 64},    {snd::Tone::sine, 0.5, 81},    {snd::Tone::flute, 0.5, 74},
      {snd::Tone::bell, 0.5, 72},   {snd::Tone::pluck, 0.5, 33},   {snd::Tone::pluck, 0.5, 52},
  };
  for (const auto& c : cases) {
    snd::Instrument ins;
    ins.tone = c.tone;
    ins.duty = c.duty;
    const snd::Buffer note = snd::render_note(ins, c.midi, -1.0, 0.6, 7);
    const double want = snd::note_hz(c.midi);
    const double got = measured_hz(note, 0.1, 0.2);
    // 0.15 % is under three cents
    EXPECT_NEAR(got / want, 1.0, 0.0015) << "tone " << static_cast<int>(c.tone) << " note " << c.midi << ": "
                                         << got << " Hz, want " << want;
  }
}

TEST(SongRender, PluckedStringIsInTuneHighAndLow) {
  // The string's delay line is a whole number of samples plus a fraction;
  // high notes are where a misplaced half sample shows.
  for (int midi : {33, 45, 57, 69, 76, 81}) {
    const double want = snd::note_hz(midi);
    const snd::Buffer string = snd::plucked_string(want, 1.5, 0.5, snd::samples_for(0.4), 3);
    const double got = measured_hz(string, 0.1, 0.2);
    EXPECT_NEAR(got / want, 1.0, 0.0015) << "note " << midi << ": " << got << " Hz, want " << want;
  }
}

TEST(SongRender, LoopedSongWrapsItsTailOntoTheStart) {
  // One bar with a single long-ringing note on its last beat.
  snd::Song s;
  s.bpm = 120;
  snd::Instrument pluck;
  pluck.tone = snd::Tone::pluck;
  pluck.env = {0.002, 1.0, 1.0, 0.5};
  pluck.ring = 2.0;
  s.voices = {{"bass", pluck}};
  s.sections = {{"A", 1, {{"bass", ". . . A2"}}}};
  s.order = "A";
  const snd::Buffer once = snd::render_song(s, false);
  const snd::Buffer looped = snd::render_song(s, true);
  const std::size_t bar = snd::samples_for(2.0);
  ASSERT_EQ(looped.size(), bar);
  ASSERT_GT(once.size(), bar);
  // Before the note the one-shot is silent; the loop starts instead with the
  // very tail the one-shot rings on with after the bar.
  const double loudest = snd::peak_of(looped);
  double before = 0.0, tail_peak = 0.0, mismatch = 0.0;
  for (std::size_t i = 0; i < 2000; ++i) {
    before = std::max(before, std::fabs(once[i]));
    tail_peak = std::max(tail_peak, std::fabs(once[bar + i]));
    mismatch = std::max(mismatch, std::fabs(looped[i] - once[bar + i]));
  }
  EXPECT_EQ(before, 0.0);
  EXPECT_GT(tail_peak, 0.05 * loudest);
  EXPECT_LT(mismatch, 1e-6 * loudest);
  // ...and the joint is as smooth as the waveform around it.
  double largest_step = 0.0;
  for (std::size_t i = 1; i < looped.size(); ++i)
    largest_step = std::max(largest_step, std::fabs(looped[i] - looped[i - 1]));
  EXPECT_LE(std::fabs(looped.front() - looped.back()), largest_step);
  const snd::Buffer end(looped.end() - 2000, looped.end());
  EXPECT_GT(snd::rms_of(end), 0.02 * loudest);
}

}  // namespace
