// A tiny tracker: songs are written as text so the music can be read and
// reviewed like any other source.
//
// A song names its voices (each an instrument), a set of sections and an
// order in which the sections play. A section holds one line per voice; a
// line is a run of bars separated by '|', each bar a run of whitespace-split
// steps; a closing '|' is allowed. Every bar of a line has the same number of
// steps, which sets the line's rhythm (8 steps in a 4/4 bar are eighth
// notes). A line shorter than its section repeats until the section is full;
// a bar written as '%' repeats the bar before it.
//
// Steps:
//   C4 F#3 Bb5    a note (C4 is middle C); several joined with '+' sound together
//   -             hold the previous note one more step (also across bars)
//   .             rest
// In a chord voice a step is a chord name instead: G, Em, Am7, Dsus4, C5 ...
// (root and kind; the voicing is chosen by the instrument). In a drum voice a
// step is one or more drum letters struck together, upper case accented:
//   k kick   s snare   h hat   o open hat   t low tom   m high tom   d taiko
//   c crash  r rim     w wood block   x clank   p shaker   a anvil
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "datagen/sound/synth.h"

namespace datagen::sound {

enum class Tone { pulse, triangle, saw, sine, flute, pluck, bell, drums };
enum class Arp { none, up, updown };

struct Instrument {
  Tone tone = Tone::pulse;
  double gain = 0.3;
  double duty = 0.5;        // pulse: fraction of the period that is high
  double pwm = 0.0;         // pulse: slow duty wobble depth
  double pwm_rate = 0.0;    // Hz
  Adsr env{};
  double vibrato = 0.0;     // semitones
  double vibrato_rate = 5.5;
  double vibrato_delay = 0.2;
  double gate = 0.9;        // fraction of its written length a note is held
  double lowpass = 0.0;     // Hz; 0 leaves the tone open
  double send = 0.0;        // how much goes into the song's echo
  double glide = 0.0;       // seconds of slide into a note tied to the one before
  double detune = 0.0;      // cents; a second, slightly detuned oscillator
  double brightness = 0.5;  // pluck: 0 dull .. 1 bright
  double ring = 1.5;        // pluck and bell: seconds to fade by 60 dB
  bool chords = false;      // steps are chord names
  int chord_floor = 55;     // chord roots are voiced at or above this note
  Arp arp = Arp::none;      // chords broken into single notes...
  int arp_steps = 4;        // ...this many per beat
};

struct Voice {
  const char* name;
  Instrument ins;
};

struct Line {
  const char* voice;
  const char* steps;
};

struct Section {
  const char* name;
  int bars;
  std::vector<Line> lines;
};

struct SongEcho {
  double beats = 0.75;
  double feedback = 0.35;
  double damp_hz = 3000.0;
  double level = 0.5;
};

struct Song {
  double bpm = 120.0;
  int beats_per_bar = 4;
  std::vector<Voice> voices;
  std::vector<Section> sections;
  const char* order = "";  // section names separated by spaces
  SongEcho echo;
};

// Thrown for anything malformed in a song, with the section and voice named.
struct SongError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// One sounding note (or drum hit) after the text has been read.
struct Event {
  int voice = 0;
  double start = 0.0;   // beats from the top of the song
  double length = 0.0;  // beats, as written (before the instrument's gate)
  double midi = 0.0;    // note; for drums, the Drum value
  double from = -1.0;   // note slid from, or -1
  double level = 1.0;
  std::uint32_t seed = 0;
};

// MIDI number of a note name such as "C4", "F#3" or "Bb5"; -1 if malformed.
int parse_note(std::string_view token);

// Semitone offsets of a chord name from its root plus the root's pitch class,
// e.g. "Am7" -> root 9, {0, 3, 7, 10}. Empty if malformed.
struct Chord {
  int root = 0;
  std::vector<int> intervals;
};
Chord parse_chord(std::string_view token);

// Reads the whole song into events in time order per voice; the second value
// is the song's length in beats.
std::vector<Event> sequence(const Song& song, double* total_beats);

// One note of an instrument, held `held` seconds, with its release.
Buffer render_note(const Instrument& ins, double midi, double from, double held, std::uint32_t seed);

// The whole song as a mono mix (not yet levelled). A looping song comes back
// exactly one pass long, with everything that rings past the end (release
// tails, echoes) wrapped onto the start so the loop joint is seamless. A
// one-shot song keeps its ringing tail.
Buffer render_song(const Song& song, bool looped);

}  // namespace datagen::sound
