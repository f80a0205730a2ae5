/*
 * Turns a song written as text into a mono mix, in two stages. sequence() walks the play order,
 * reads each voice's line into pending steps that later '-' steps can still lengthen, and then
 * breaks those into events timed in beats. render_song() converts beats to samples, renders each
 * event through render_note() or drum_hit(), and adds it to a dry buffer and, if the instrument
 * asks for it, an echo send. The tail is then wrapped or extended, and the echo is mixed in last.
 * Malformed text throws SongError while sequencing, before any sound is rendered.
 */
#include "datagen/sound/sequencer.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace datagen::sound {

namespace {

int pitch_class(char letter) {
  switch (letter) {
    case 'C': return 0;
    case 'D': return 2;
    case 'E': return 4;
    case 'F': return 5;
    case 'G': return 7;
    case 'A': return 9;
    case 'B': return 11;
    default: return -1;
  }
}

// Root letter and optional accidental at the front of a note or chord name.
bool read_root(std::string_view s, int* pc, std::size_t* used) {
  if (s.empty() || pitch_class(s[0]) < 0) return false;
  *pc = pitch_class(s[0]);
  *used = 1;
  // The accidental is applied without wrapping, so "Cb" gives -1 and "B#" gives 12. parse_note()
  // relies on this to land in the neighbouring octave, while parse_chord() wraps the value itself.
  if (s.size() > 1 && (s[1] == '#' || s[1] == 'b')) {
    *pc += s[1] == '#' ? 1 : -1;
    *used = 2;
  }
  return true;
}

// The ok flag is the real failure signal, because the fallback value is a valid drum. Only
// lower-case letters match, so callers lower the case first and read the accent separately.
Drum drum_of(char c, bool* ok) {
  *ok = true;
  switch (c) {
    case 'k': return Drum::kick;
    case 's': return Drum::snare;
    case 'h': return Drum::hat;
    case 'o': return Drum::open_hat;
    case 't': return Drum::low_tom;
    case 'm': return Drum::high_tom;
    case 'd': return Drum::taiko;
    case 'c': return Drum::crash;
    case 'r': return Drum::rim;
    case 'w': return Drum::wood;
    case 'x': return Drum::clank;
    case 'p': return Drum::shaker;
    case 'a': return Drum::anvil;
    default: *ok = false; return Drum::kick;
  }
}

std::vector<std::string> split_ws(std::string_view s) {
  std::vector<std::string> out;
  std::size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
    std::size_t j = i;
    while (j < s.size() && !std::isspace(static_cast<unsigned char>(s[j]))) ++j;
    // Trailing whitespace leaves i equal to j; without this test it would add an empty step to the
    // bar.
    if (j > i) out.emplace_back(s.substr(i, j - i));
    i = j;
  }
  return out;
}

// A line's bars, with '%' bars filled in from the bar before.
std::vector<std::vector<std::string>> read_bars(std::string_view line, const std::string& where) {
  std::vector<std::vector<std::string>> bars;
  std::size_t i = 0;
  while (true) {
    const std::size_t bar_end = line.find('|', i);
    auto steps = split_ws(line.substr(i, bar_end == std::string_view::npos ? line.npos : bar_end - i));
    if (steps.size() == 1 && steps[0] == "%") {
      if (bars.empty()) throw SongError(where + ": '%' with no bar before it");
      // The copy is stored as a bar of its own, so several '%' bars in a row all repeat the same
      // written bar.
      steps = bars.back();
    }
    // In "C4 . | E4 . |" the third pass finds no steps and no further '|', which ends the line
    // quietly. An empty line, or a gap between two bars, is an error instead.
    if (steps.empty()) {
      if (bar_end == std::string_view::npos && !bars.empty()) break;  // a closing '|'
      throw SongError(where + ": empty bar " + std::to_string(bars.size() + 1));
    }
    bars.push_back(std::move(steps));
    if (bar_end == std::string_view::npos) break;
    i = bar_end + 1;
  }
  for (std::size_t b = 1; b < bars.size(); ++b)
    if (bars[b].size() != bars[0].size())
      throw SongError(where + ": bar " + std::to_string(b + 1) + " has " + std::to_string(bars[b].size()) +
                      " steps, bar 1 has " + std::to_string(bars[0].size()));
  // The result holds at least one bar, and all bars have the same nonzero step count; sequence()
  // divides by both numbers.
  return bars;
}

// Chord voicing: the root at or just above the instrument's floor.
std::vector<int> voice_chord(const Chord& c, int floor) {
  // The second modulo is needed because the root is usually below the floor and C++ remainders
  // keep the sign. With floor 55 and root 0, -55 % 12 is -7, which becomes 5 and gives note 60;
  // root 7 gives exactly 55.
  const int root = floor + ((c.root - floor) % 12 + 12) % 12;
  std::vector<int> notes;
  for (int i : c.intervals) notes.push_back(root + i);
  return notes;
}

// Needs at least one note, which sequence() ensures by rejecting chords without intervals. A G
// triad 55 59 62 spans less than an octave, so 67 is added on top. For updown the inner notes then
// follow in reverse, giving 55 59 62 67 62 59, with neither end doubled when the cycle repeats.
std::vector<int> arp_cycle(std::vector<int> notes, Arp arp) {
  std::sort(notes.begin(), notes.end());
  if (notes.back() < notes.front() + 12) notes.push_back(notes.front() + 12);
  if (arp == Arp::updown)
    for (std::size_t i = notes.size() - 2; i >= 1; --i) notes.push_back(notes[i]);
  return notes;
}

// What a step started, before arpeggios and drums are broken out.
struct Pending {
  int voice = 0;
  double start = 0.0;
  double length = 0.0;
  std::vector<int> notes;    // MIDI notes (a chord voice: the voiced chord)
  std::vector<double> from;  // per note, the note it slides from or -1
  std::string drums;         // drum letters, for a drum voice
};

}  // namespace

int parse_note(std::string_view token) {
  int pc = 0;
  std::size_t used = 0;
  if (!read_root(token, &pc, &used)) return -1;
  // Exactly one octave digit may follow the root, so "C10" and "C" are both malformed. C4 becomes
  // 12 * (4 + 1) + 0 = 60 and Cb4 becomes 59. The lowest result is 11, for Cb0, so -1 cannot be
  // mistaken for a note.
  if (token.size() != used + 1 || token[used] < '0' || token[used] > '9') return -1;
  return 12 * (token[used] - '0' + 1) + pc;
}

Chord parse_chord(std::string_view token) {
  int pc = 0;
  std::size_t used = 0;
  if (!read_root(token, &pc, &used)) return {};
  const std::string_view kind = token.substr(used);
  struct Kind {
    const char* name;
    std::vector<int> intervals;
  };
  static const Kind kinds[] = {
      {"", {0, 4, 7}},          {"m", {0, 3, 7}},         {"7", {0, 4, 7, 10}},
      {"m7", {0, 3, 7, 10}},    {"maj7", {0, 4, 7, 11}},  {"6", {0, 4, 7, 9}},
      {"m6", {0, 3, 7, 9}},     {"sus2", {0, 2, 7}},      {"sus4", {0, 5, 7}},
      {"5", {0, 7}},            {"add9", {0, 4, 7, 14}},  {"madd9", {0, 3, 7, 14}},
      {"dim", {0, 3, 6}},       {"7sus4", {0, 5, 7, 10}},
  };
  // The whole rest of the name must match a kind. Adding 12 before the modulo brings Cb from -1 to
  // 11 and B# from 12 to 0.
  for (const Kind& k : kinds)
    if (kind == k.name) return Chord{(pc + 12) % 12, k.intervals};
  return {};
}

// Works in two passes, because a '-' may lengthen a note bars later and an arpeggio's note count
// depends on the final length. Pending steps are gathered section by section and voice by voice,
// so events are in time order within a voice but not across voices.
std::vector<Event> sequence(const Song& song, double* total_beats) {
  const int voices = static_cast<int>(song.voices.size());
  auto voice_index = [&song](std::string_view name) {
    for (std::size_t v = 0; v < song.voices.size(); ++v)
      if (name == song.voices[v].name) return static_cast<int>(v);
    return -1;
  };
  // Checks every section, including those the order does not play, since the main loop looks lines
  // up by voice and would silently pass over a misspelt name.
  for (const Section& s : song.sections)
    for (const Line& l : s.lines)
      if (voice_index(l.voice) < 0)
        throw SongError(std::string(s.name) + ": no voice called " + l.voice);

  const double bar_beats = song.beats_per_bar;
  std::vector<Pending> pending;
  // For each voice, the pending entries a '-' would extend. They are kept as indices because
  // pending reallocates as it grows, and they outlive the section loop so a note can be held into
  // the next section.
  std::vector<std::vector<std::size_t>> open(static_cast<std::size_t>(voices));
  double section_start = 0.0;

  for (const std::string& name : split_ws(song.order)) {
    const Section* section = nullptr;
    for (const Section& s : song.sections)
      if (name == s.name) section = &s;
    if (!section) throw SongError("order: no section called " + name);

    for (int v = 0; v < voices; ++v) {
      const Voice& voice = song.voices[static_cast<std::size_t>(v)];
      auto& held = open[static_cast<std::size_t>(v)];
      const Line* line = nullptr;
      for (const Line& l : section->lines) {
        if (std::string_view(l.voice) != voice.name) continue;
        if (line) throw SongError(name + ": two lines for " + voice.name);
        line = &l;
      }
      // A voice without a line rests for the section. Dropping its held note stops a '-' in a
      // later section from stretching that note across the gap.
      if (!line) {
        held.clear();
        continue;
      }
      const std::string where = name + "/" + voice.name;
      const auto bars = read_bars(line->steps, where);
      // The line must repeat a whole number of times: a section of 8 bars takes lines of 1, 2, 4
      // or 8 bars, and 3 is an error.
      if (section->bars % static_cast<int>(bars.size()) != 0)
        throw SongError(where + ": " + std::to_string(bars.size()) + " bars do not fill " +
                        std::to_string(section->bars));
      const double step = bar_beats / static_cast<double>(bars[0].size());
      for (int b = 0; b < section->bars; ++b) {
        const auto& bar = bars[static_cast<std::size_t>(b) % bars.size()];
        for (std::size_t k = 0; k < bar.size(); ++k) {
          const std::string& tok = bar[k];
          // Computed from the indices rather than by adding steps up, so rounding does not build
          // up. With 4 beats and 8 steps to a bar, b = 2 and k = 3 give 8 + 1.5 = 9.5 beats after
          // the section start.
          const double t = section_start + b * bar_beats + static_cast<double>(k) * step;
          if (tok == "-") {
            // After a rest or a drum hit nothing is held, so the '-' simply passes the time.
            for (std::size_t i : held) pending[i].length += step;
            continue;
          }
          // Saved before clearing so the slide test below can see what was sounding up to this
          // step. A rest leaves it empty, so the note after a rest starts on its own pitch.
          const std::vector<std::size_t> before = held;
          held.clear();
          if (tok == ".") continue;
          Pending p;
          p.voice = v;
          p.start = t;
          p.length = step;
          if (voice.ins.tone == Tone::drums) {
            for (char c : tok) {
              bool ok = false;
              drum_of(static_cast<char>(std::tolower(static_cast<unsigned char>(c))), &ok);
              if (!ok) throw SongError(where + ": unknown drum '" + tok + "'");
            }
            p.drums = tok;
            pending.push_back(std::move(p));
            continue;  // drums are struck, never held
          }
          if (voice.ins.chords) {
            const Chord c = parse_chord(tok);
            if (c.intervals.empty()) throw SongError(where + ": unknown chord '" + tok + "'");
            p.notes = voice_chord(c, voice.ins.chord_floor);
          } else {
            std::size_t i = 0;
            // The bound includes tok.size() so that a trailing '+' yields an empty last piece,
            // which parse_note() rejects. "C4+E4" splits at 2, then i becomes 6 and the loop ends.
            while (i <= tok.size()) {
              const std::size_t plus = std::min(tok.find('+', i), tok.size());
              const int n = parse_note(std::string_view(tok).substr(i, plus - i));
              if (n < 0) throw SongError(where + ": unknown note '" + tok + "'");
              p.notes.push_back(n);
              i = plus + 1;
            }
          }
          // A single note tied straight on from a single note slides from it.
          const bool slide = voice.ins.glide > 0.0 && before.size() == 1 && p.notes.size() == 1 &&
                             pending[before[0]].notes.size() == 1;
          p.from.assign(p.notes.size(), slide ? pending[before[0]].notes[0] : -1.0);
          // The index must be taken before the push, while size() still names the slot about to be
          // filled.
          held.push_back(pending.size());
          pending.push_back(std::move(p));
        }
      }
    }
    section_start += section->bars * bar_beats;
  }
  if (total_beats) *total_beats = section_start;

  std::vector<Event> events;
  // Each event gets the next number, so the same song always gets the same seeds. Inserting a note
  // shifts the seeds of the events after it.
  std::uint32_t seed = 1;
  for (const Pending& p : pending) {
    const Instrument& ins = song.voices[static_cast<std::size_t>(p.voice)].ins;
    auto add = [&](double start, double length, double midi, double from, double level) {
      events.push_back(Event{p.voice, start, length, midi, from, level, seed++});
    };
    if (ins.tone == Tone::drums) {
      for (char c : p.drums) {
        bool ok = false;
        const bool accent = std::isupper(static_cast<unsigned char>(c)) != 0;
        const Drum d = drum_of(static_cast<char>(std::tolower(static_cast<unsigned char>(c))), &ok);
        // Each letter becomes its own event at the same start. The drum's enum value travels in
        // the midi field, and render_song() casts it back.
        add(p.start, p.length, static_cast<double>(d), -1.0, accent ? 1.0 : 0.6);
      }
    } else if (ins.chords && ins.arp != Arp::none) {
      const std::vector<int> cycle = arp_cycle(p.notes, ins.arp);
      const double step = 1.0 / ins.arp_steps;
      // Rounding absorbs small errors in the summed length: 1.5 beats at 4 steps per beat gives 6
      // notes. The minimum of 1 keeps a very short chord audible.
      const int count = std::max(1, static_cast<int>(std::lround(p.length / step)));
      for (int i = 0; i < count; ++i)
        add(p.start + i * step, step, cycle[static_cast<std::size_t>(i) % cycle.size()], -1.0, 1.0);
    } else {
      for (std::size_t i = 0; i < p.notes.size(); ++i) add(p.start, p.length, p.notes[i], p.from[i], 1.0);
    }
  }
  return events;
}

Buffer render_note(const Instrument& ins, double midi, double from, double held, std::uint32_t seed) {
  // The release comes on top of the held time, so the buffer has room for the fade after the note
  // is let go.
  const double length = held + ins.env.release;
  const std::size_t count = samples_for(length);
  Buffer out(count, 0.0);
  Buffer string;
  // The string is made in one go at the target pitch, so glide and vibrato bend only the triangle
  // beneath it.
  if (ins.tone == Tone::pluck) string = plucked_string(note_hz(midi), ins.ring, ins.brightness, count, seed);
  Phase a, b, c, d;
  Noise breath(seed ^ 0xB5EA7u);
  OnePole breath_tone(2500.0);
  // The 20000 is only a valid constructor value for when lowpass is off; the filters are then
  // skipped below. When on, the two run in series for a steeper cut.
  OnePole smooth1(ins.lowpass > 0.0 ? ins.lowpass : 20000.0);
  OnePole smooth2(ins.lowpass > 0.0 ? ins.lowpass : 20000.0);
  const double detune = std::pow(2.0, ins.detune / 1200.0);
  for (std::size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / rate;
    double pitch = midi;
    // The slide starts on the old note and closes in exponentially. From 60 to 64 with a glide of
    // 0.05, it starts at 60 and is near 62.5 after 0.05 s.
    if (from >= 0.0 && ins.glide > 0.0) pitch += (from - midi) * std::exp(-t / ins.glide);
    if (ins.vibrato > 0.0) {
      // Vibrato waits out its delay and then grows over 0.15 s; with a delay of 0.2 it is at half
      // depth at 0.275 s.
      const double depth = std::clamp((t - ins.vibrato_delay) / 0.15, 0.0, 1.0);
      pitch += ins.vibrato * depth * std::sin(two_pi * ins.vibrato_rate * t);
    }
    const double hz = note_hz(pitch);
    double v = 0.0;
    switch (ins.tone) {
      case Tone::pulse: {
        const double duty = std::clamp(ins.duty + ins.pwm * std::sin(two_pi * ins.pwm_rate * t), 0.05, 0.95);
        // Pulse and saw advance first because they need the returned phase step; the other tones
        // read the phase before moving it.
        const double dt = a.advance(hz);
        v = pulse(a.value, dt, duty);
        if (ins.detune != 0.0) {
          const double dt2 = b.advance(hz * detune);
          v = 0.6 * (v + pulse(b.value, dt2, duty));
        }
        break;
      }
      case Tone::triangle:
        v = triangle(a.value);
        a.advance(hz);
        if (ins.detune != 0.0) {
          v = 0.6 * (v + triangle(b.value));
          b.advance(hz * detune);
        }
        break;
      case Tone::saw: {
        const double dt = a.advance(hz);
        v = saw(a.value, dt);
        if (ins.detune != 0.0) {
          const double dt2 = b.advance(hz * detune);
          v = 0.6 * (v + saw(b.value, dt2));
        }
        break;
      }
      case Tone::sine:
        v = std::sin(two_pi * a.value);
        a.advance(hz);
        break;
      case Tone::flute: {
        // a breathy sine: a touch of second and third harmonic, air noise
        // that follows the note, and a puff of air at the start
        v = std::sin(two_pi * a.value) + 0.12 * std::sin(2.0 * two_pi * a.value) +
            0.04 * std::sin(3.0 * two_pi * a.value);
        a.advance(hz);
        const double air = breath_tone.low(breath.next());
        v += air * (0.25 + 1.2 * std::exp(-t / 0.04));
        break;
      }
      // exp(-6.9) is about 0.001, or -60 dB, so ring is the time the lowest partial takes to fade
      // that far. With ring 1.5 the four partials take 1.5, 0.75, 0.375 and 0.18 s.
      case Tone::bell: {
        // inharmonic partials, the high ones dying first
        v = std::sin(two_pi * a.value) * std::exp(-t * 6.9 / ins.ring) +
            0.45 * std::sin(two_pi * b.value) * std::exp(-t * 6.9 / (ins.ring * 0.5)) +
            0.3 * std::sin(two_pi * c.value) * std::exp(-t * 6.9 / (ins.ring * 0.25)) +
            0.15 * std::sin(two_pi * d.value) * std::exp(-t * 6.9 / (ins.ring * 0.12));
        a.advance(hz);
        b.advance(hz * 2.0);
        c.advance(hz * 2.76);
        d.advance(hz * 5.4);
        break;
      }
      case Tone::pluck: {
        // the string, with a soft triangle underneath for a round low end
        v = string[i] + 0.45 * triangle(a.value) * std::exp(-t * 6.9 / ins.ring);
        a.advance(hz);
        break;
      }
      case Tone::drums: break;
    }
    if (ins.lowpass > 0.0) v = smooth2.low(smooth1.low(v));
    out[i] = v * adsr(ins.env, t, held);
  }
  return out;
}

Buffer render_song(const Song& song, bool looped) {
  double beats = 0.0;
  const std::vector<Event> events = sequence(song, &beats);
  const double beat_s = 60.0 / song.bpm;
  const double per_beat = beat_s * rate;
  // Length and event starts are each rounded once from their beat position, so notes do not drift
  // against the loop length.
  const auto length = static_cast<std::size_t>(std::llround(beats * per_beat));
  Buffer dry(length, 0.0), send(length, 0.0);
  for (const Event& e : events) {
    const Instrument& ins = song.voices[static_cast<std::size_t>(e.voice)].ins;
    const auto at = static_cast<std::size_t>(std::llround(e.start * per_beat));
    // Drum hits ignore the written length. Other notes are held for the gated part of it: one beat
    // at 120 bpm with gate 0.9 is 0.45 s, plus release.
    const Buffer sound = ins.tone == Tone::drums
                             ? drum_hit(static_cast<Drum>(static_cast<int>(e.midi)), e.seed)
                             : render_note(ins, e.midi, e.from, e.length * beat_s * ins.gate, e.seed);
    mix_into(dry, sound, at, ins.gain * e.level);
    if (ins.send > 0.0) mix_into(send, sound, at, ins.gain * e.level * ins.send);
  }
  const Echo echo{song.echo.beats * beat_s, song.echo.feedback, song.echo.damp_hz};
  if (looped) {
    // Fold everything that rang past the end back over the start.
    for (Buffer* b : {&dry, &send}) {
      // The modulo lets a tail longer than the loop wrap more than once. Writes land below length
      // and reads start at it, so nothing is folded twice.
      for (std::size_t i = length; i < b->size(); ++i) (*b)[i % length] += (*b)[i];
      b->resize(length);
    }
  } else {
    // Room for the echo to die away.
    const std::size_t tail = std::max(dry.size(), send.size()) + samples_for(2.0);
    dry.resize(tail, 0.0);
    send.resize(tail, 0.0);
  }
  // The echo runs after the fold so that sound wrapped from the end of a loop also feeds the
  // echoes at its start.
  const Buffer wet = echo_of(send, echo, looped);
  for (std::size_t i = 0; i < dry.size(); ++i) dry[i] += song.echo.level * wet[i];
  remove_dc(dry, looped);
  return dry;
}

}  // namespace datagen::sound
