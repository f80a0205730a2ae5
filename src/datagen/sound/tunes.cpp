// The six looping tunes and the stage-clear jingle, written out for the
// sequencer (see sequencer.h for the notation). One source line per bar.
//
// The palette is the same throughout: pulse and triangle leads, a breathy
// sine "flute", a plucked string bass and noise drums, with melodies kept to
// five-note scales for a folk colour. Each tune has its own tempo, key and
// voicing for its mood.
#include "datagen/sound/sounds.h"

namespace datagen::sound {

namespace {

using tamaruke::Sound;

// ---- instruments ---------------------------------------------------------

Instrument square_lead(double duty, double gain) {
  // Fields left unset here keep whatever defaults Instrument has. The result is returned by value,
  // so a tune can take it as a starting point and override single fields, as main_stage does with
  // lead2, without changing the other voices built from the same helper.
  Instrument i;
  i.tone = Tone::pulse;
  i.duty = duty;
  i.gain = gain;
  // The four values follow the Adsr order: attack, decay, sustain, release. Here that is a 3 ms
  // rise, then an exponential fall towards 0.65. One time constant (0.12 s) into the fall, the
  // level is about 0.65 + 0.35 * 0.37 = 0.78. The note then takes 50 ms to fade out once let go.
  i.env = {0.003, 0.12, 0.65, 0.05};
  i.vibrato = 0.15;
  i.vibrato_delay = 0.2;
  i.gate = 0.9;
  i.send = 0.3;
  return i;
}

// Gets its soft onset from a 50 ms attack, against 3 ms in square_lead, and a 0.2 s release that
// lets notes trail off. A caller that replaces env must give all four values again, or the ones
// left out will not be those set here.
Instrument flute(double gain) {
  Instrument i;
  i.tone = Tone::flute;
  i.gain = gain;
  i.env = {0.05, 0.4, 0.82, 0.2};
  i.vibrato = 0.18;
  i.vibrato_rate = 5.0;
  i.vibrato_delay = 0.3;
  i.glide = 0.03;
  i.gate = 0.95;
  i.send = 0.45;
  return i;
}

// A neutral starting point that the tunes bend into quite different parts: a melody in
// select_screen and open_sky, a slow drone in dark_stage and a chord pad in fanfare. A change to
// these values reaches each of those parts except where the tune overrides the field.
Instrument soft_triangle(double gain) {
  Instrument i;
  i.tone = Tone::triangle;
  i.gain = gain;
  i.env = {0.015, 0.3, 0.75, 0.15};
  i.vibrato = 0.1;
  i.vibrato_delay = 0.3;
  i.gate = 0.92;
  i.send = 0.3;
  return i;
}

// Setting chords means the voice's pattern holds chord names such as Em or Dm7 instead of single
// notes, and the arpeggio breaks them up. The short envelope has to fit the step: with per_beat 4
// at 150 bpm a step lasts 60 / 150 / 4 = 0.1 s, so a 60 ms decay and 30 ms release keep steps
// apart. Slower tunes replace env with a longer one.
Instrument arpeggio(double duty, double gain, int floor, int per_beat) {
  Instrument i;
  i.tone = Tone::pulse;
  i.duty = duty;
  i.gain = gain;
  i.chords = true;
  i.chord_floor = floor;
  i.arp = Arp::up;
  i.arp_steps = per_beat;
  i.env = {0.001, 0.06, 0.35, 0.03};
  i.gate = 0.8;
  i.send = 0.2;
  return i;
}

// The fade of a note comes from the string and not from the envelope. As in plucked_string, ring
// is the time to fall by 60 dB, so with ring 0.9 an eighth note at 150 bpm (0.2 s) drops by about
// 60 * 0.2 / 0.9 = 13 dB before the next one.
Instrument plucked_bass(double gain, double brightness, double ring) {
  Instrument i;
  i.tone = Tone::pluck;
  i.gain = gain;
  i.brightness = brightness;
  i.ring = ring;
  // With sustain at 1.0 the decay stage has nothing to fall to, so its 1.0 s has no audible
  // effect. The envelope just softens the start and closes the note in 40 ms. Callers that want a
  // longer tail change env.release and leave the rest alone.
  i.env = {0.002, 1.0, 1.0, 0.04};
  i.gate = 0.95;
  return i;
}

// No envelope or gate is set because drum_hit makes each hit as a finished buffer. One voice
// covers the whole kit, since the letters in the pattern pick the drum; the letters are those
// beside the Drum enum in synth.h.
Instrument drums(double gain) {
  Instrument i;
  i.tone = Tone::drums;
  i.gain = gain;
  return i;
}

// ---- takenoko14: the main stages, cheerful and driving (G, 150 bpm) ------

Song main_stage() {
  Song s;
  s.bpm = 150;
  // This takes four values, so it is not the three-field Echo struct of synth.h, and the two must
  // not be mixed up when copying settings across.
  s.echo = {0.75, 0.25, 3000.0, 0.3};
  Instrument lead2 = square_lead(0.25, 0.19);
  lead2.vibrato = 0.22;
  // The names given here are what ties a pattern to an instrument: each section entry below starts
  // with one of them. A section may leave voices out. The lead has no line in C, where lead2 takes
  // over the melody with deeper vibrato.
  s.voices = {
      {"lead", square_lead(0.5, 0.17)},
      {"lead2", lead2},
      {"arp", arpeggio(0.125, 0.08, 55, 4)},
      {"bass", plucked_bass(0.5, 0.45, 0.9)},
      {"drums", drums(0.36)},
  };
  // Each voice in a section covers the same 8 bars, but bars need not have the same number of
  // steps: lead and bass write 8 to a bar, chords 4 and drums 16. Letters written together, such
  // as Kc, are one step. A % stands for the bar before it, so in A's drums bar 3 repeats bar 2,
  // and bars 6 and 7 repeat bar 5. Check the step count when editing a bar.
  s.sections = {
      {"A", 8, {
          {"lead", "D5 - B4 D5 E5 - D5 B4 |"
                   "E5 - G5 - E5 D5 B4 -  |"
                   "A4 - B4 D5 E5 - G5 E5 |"
                   "D5 - - - A4 - B4 -    |"
                   "D5 - B4 D5 E5 - D5 B4 |"
                   "G5 - A5 G5 E5 - D5 E5 |"
                   "G5 - E5 D5 A4 - B4 A4 |"
                   "G4 - - - . G4 A4 B4"},
          {"arp", "G - - - | Em - - - | C - - - | D - - - |"
                  "G - - - | Em - - - | C - D - | G - - -"},
          {"bass", "G2 G2 D3 G2 G3 G2 D3 B2 |"
                   "E2 E2 B2 E2 E3 E2 B2 D3 |"
                   "C3 C3 G2 C3 E3 C3 G2 C3 |"
                   "D2 D2 A2 D2 D3 D2 A2 D2 |"
                   "G2 G2 D3 G2 G3 G2 D3 B2 |"
                   "E2 E2 B2 E2 E3 E2 B2 D3 |"
                   "C3 C3 G2 C3 D3 D3 A2 D3 |"
                   "G2 G2 D3 G2 G3 D3 B2 A2"},
          {"drums", "Kc . h . Sh . h . Kh . h k Sh . h . |"
                    "Kh . h . Sh . h . Kh . h k Sh . h . |"
                    "%                                   |"
                    "Kh . h . Sh . h . Kh . h k Sh . Sh . |"
                    "Kh . h . Sh . h . Kh . h k Sh . h . |"
                    "%                                   |"
                    "%                                   |"
                    "Kh . h . Sh . h . Kh . s . s s S S"},
      }},
      {"B", 8, {
          {"lead", "E5 - - G5 - E5 D5 E5 |"
                   "A5 - - G5 - E5 D5 -  |"
                   "D5 - - B4 - D5 E5 -  |"
                   "E5 - - - - - D5 E5   |"
                   "G5 - - A5 - G5 E5 G5 |"
                   "A5 - - B5 - A5 G5 -  |"
                   "E5 - G5 - A5 - G5 E5 |"
                   "D5 - - E5 D5 B4 A4 B4"},
          {"arp", "C - - - | D - - - | Bm - - - | Em - - - |"
                  "C - - - | D - - - | Am7 - - - | D - - -"},
          {"bass", "C3 C3 G2 C3 E3 C3 G2 C3 |"
                   "D2 D2 A2 D2 D3 D2 A2 D2 |"
                   "B2 B2 F#2 B2 D3 B2 F#2 B2 |"
                   "E2 E2 B2 E2 E3 E2 B2 D3 |"
                   "C3 C3 G2 C3 E3 C3 G2 C3 |"
                   "D2 D2 A2 D2 D3 D2 A2 D2 |"
                   "A2 A2 E3 A2 G2 A2 E2 G2 |"
                   "D2 D2 A2 D2 D3 C3 B2 A2"},
          {"drums", "Kc . o . Sh . o . Kh . o k Sh . o . |"
                    "Kh . o . Sh . o . Kh . o k Sh . o . |"
                    "%                                   |"
                    "Kh . o . Sh . o . Kh . o k Sh . Sh . |"
                    "Kh . o . Sh . o . Kh . o k Sh . o . |"
                    "%                                   |"
                    "%                                   |"
                    "Kh . h . Sh . h . Kh . s s S . S S"},
      }},
      {"C", 8, {
          {"lead2", "E5 - - D5 E5 - G5 -  |"
                    "E5 - D5 - B4 - G4 -  |"
                    "D5 - - B4 D5 - E5 -  |"
                    "A4 - - - - - . .     |"
                    "E5 - - D5 E5 - G5 -  |"
                    "A5 - G5 - E5 - G5 -  |"
                    "A5 - B5 - A5 G5 E5 D5 |"
                    "D5 - - - . G4 A4 B4"},
          {"arp", "Em - - - | C - - - | G - - - | D - - - |"
                  "Em - - - | C - - - | Am - - - | D - - -"},
          {"bass", "E2 E2 B2 E2 E3 E2 B2 D3 |"
                   "C3 C3 G2 C3 E3 C3 G2 C3 |"
                   "G2 G2 D3 G2 G3 G2 D3 B2 |"
                   "D2 D2 A2 D2 D3 D2 A2 D2 |"
                   "E2 E2 B2 E2 E3 E2 B2 D3 |"
                   "C3 C3 G2 C3 E3 C3 G2 C3 |"
                   "A2 A2 E3 A2 A3 A2 E3 G2 |"
                   "D2 D2 A2 D2 D3 C3 B2 A2"},
          {"drums", "Kc . h . Sh . h . Kh . h k Sh . h . |"
                    "Kh . h . Sh . h . Kh . h k Sh . h . |"
                    "%                                   |"
                    "Kh . h . Sh . h . Kh . t t m m S . |"
                    "Kh . h . Sh . h . Kh . h k Sh . h . |"
                    "%                                   |"
                    "%                                   |"
                    "Kh . h . Sh . h . T . T . M M M M"},
      }},
  };
  // Four sections of 8 bars make 32 bars, or 128 beats at 0.4 s: 51.2 s per pass. A and C both end
  // with the pickup G4 A4 B4, which leads into the next section and, after C, back to the D5 that
  // opens A. Keep that pickup if the order changes.
  s.order = "A B A C";
  return s;
}


// ---- takenoko16: select screen and ending, calm and a little wistful -----
// (A minor, 80 bpm; a flute over a slow broken-chord bed)

Song select_screen() {
  Song s;
  s.bpm = 80;
  s.echo = {0.75, 0.35, 2500.0, 0.45};
  // Two steps per beat at 80 bpm last 0.375 s each, nearly four times the step in main_stage. The
  // helper's clipped envelope would leave gaps at this speed, so the lines below give the bed a
  // longer decay and release.
  Instrument bed = arpeggio(0.25, 0.1, 57, 2);
  bed.lowpass = 2200.0;
  bed.env = {0.002, 0.15, 0.25, 0.12};
  bed.send = 0.4;
  Instrument bass = plucked_bass(0.55, 0.25, 1.8);
  // Changing just the release keeps the sustain of 1.0 from plucked_bass, so the string still sets
  // the fade. Bass notes here last two beats, or 1.5 s, which is most of the 1.8 s ring; the last
  // part of each is already quiet when the next one starts.
  bass.env.release = 0.15;
  bass.gate = 0.98;
  s.voices = {
      {"flute", flute(0.26)},
      {"tri", soft_triangle(0.22)},
      {"bed", bed},
      {"bass", bass},
      {"perc", drums(0.26)},
  };
  // The percussion lines write two bars for a section of eight, so they lean on the sequencer to
  // carry a short pattern through the section. The other voices are written out in full. The tri
  // voice appears in B alone, as a second line under the flute.
  s.sections = {
      {"A", 8, {
          {"flute", "E5 - - - D5 - C5 -  |"
                    "A4 - - - - - C5 D5  |"
                    "E5 - - - G5 - E5 D5 |"
                    "D5 - - - - - . .    |"
                    "E5 - - - D5 - C5 -  |"
                    "A4 - - - C5 - D5 -  |"
                    "C5 - - - A4 - G4 -  |"
                    "A4 - - - - - . ."},
          {"bed", "Am - - - | F - - - | C - - - | G - - - |"
                  "Am - - - | F - - - | Dm - - - | Em - - -"},
          {"bass", "A2 - - - E3 - - - |"
                   "F2 - - - C3 - - - |"
                   "C3 - - - G2 - - - |"
                   "G2 - - - D3 - - - |"
                   "A2 - - - E3 - - - |"
                   "F2 - - - C3 - - - |"
                   "D3 - - - A2 - - - |"
                   "E2 - - - B2 - - -"},
          {"perc", "k . p . r . p . | k . p . r . p p"},
      }},
      {"B", 8, {
          {"flute", "A5 - - - G5 - E5 -  |"
                    "D5 - - - E5 - G5 -  |"
                    "E5 - - - G5 - D5 -  |"
                    "C5 - - - A4 - - -   |"
                    "C5 - D5 - E5 - G5 - |"
                    "A5 - - - G5 - D5 E5 |"
                    "D5 - - - C5 - A4 -  |"
                    "A4 - - - - - . ."},
          {"tri", "C4 - - - - - A3 -  |"
                  "B3 - - - - - D4 -  |"
                  "G3 - - - B3 - - -  |"
                  "A3 - - - E4 - - -  |"
                  "A3 - - - C4 - - -  |"
                  "D4 - - - B3 - - -  |"
                  "F3 - - - A3 - - -  |"
                  "A3 - - - G#3 - - -"},
          {"bed", "F - - - | G - - - | Em - - - | Am - - - |"
                  "F - - - | G - - - | Dm7 - - - | Esus4 - E -"},
          {"bass", "F2 - - - C3 - - - |"
                   "G2 - - - D3 - - - |"
                   "E2 - - - B2 - - - |"
                   "A2 - - - E3 - - - |"
                   "F2 - - - C3 - - - |"
                   "G2 - - - D3 - - - |"
                   "D2 - - - A2 - - - |"
                   "E2 - - - E3 - - -"},
          {"perc", "k . p . r . p . | k p p . r . p p"},
      }},
  };
  // Sixteen bars of 3 s make a 48 s pass. B closes on Esus4 resolving to E, with G#3 in the
  // triangle. That is the dominant of A minor, so it pulls back to the Am that opens A when the
  // tune comes round.
  s.order = "A B";
  return s;
}

// ---- takenoko17: the boss arenas, tense and fast (E minor, 168 bpm) ------
// A pounding bass ostinato, half-step rubs (C against B, F against E) and a
// lead that climbs to the top of its range.

Song boss() {
  Song s;
  s.bpm = 168;
  s.echo = {0.5, 0.25, 3000.0, 0.3};
  Instrument lead = square_lead(0.25, 0.17);
  // This replaces the whole envelope from square_lead, not single fields. At 168 bpm an eighth
  // note is only about 0.18 s, so the faster decay and 40 ms release keep quick notes distinct.
  lead.env = {0.002, 0.1, 0.7, 0.04};
  lead.vibrato = 0.25;
  lead.vibrato_rate = 6.5;
  lead.vibrato_delay = 0.15;
  lead.send = 0.2;
  // Starts from the rising arpeggio and then turns it into an up-and-down figure. Four steps per
  // beat at 168 bpm are about 0.09 s apart, and the shorter gate opens space between them.
  Instrument stab = arpeggio(0.125, 0.08, 52, 4);
  stab.arp = Arp::updown;
  stab.gate = 0.7;
  stab.send = 0.15;
  // A ring of 0.5 s makes the string drop about 60 * 0.18 / 0.5 = 21 dB within one eighth note.
  // The repeated low notes therefore come across as separate strokes and do not blur into a drone.
  Instrument bass = plucked_bass(0.5, 0.65, 0.5);
  bass.gate = 0.85;
  bass.env.release = 0.03;
  s.voices = {
      {"lead", lead},
      {"stab", stab},
      {"bass", bass},
      {"drums", drums(0.38)},
  };
  s.sections = {
      {"I", 4, {
          {"stab", "Em - - - | Em - - - | C - - - | B - - -"},
          {"bass", "E2 E2 E3 E2 D3 E2 B2 E2 |"
                   "%                       |"
                   "C2 C2 C3 C2 B2 C2 G2 C2 |"
                   "B1 B1 B2 B1 A2 B1 F#2 B1"},
          {"drums", "Kc h S h K K S h |"
                    "K h S h K K S h  |"
                    "%                |"
                    "K h S h S S S S"},
      }},
      {"A", 8, {
          {"lead", "E5 - - - B4 - C5 B4   |"
                   "E5 - - - G5 - F#5 E5  |"
                   "F#5 - - - A5 - G5 F#5 |"
                   "E5 - - - - - B4 -     |"
                   "E5 - - - B4 - C5 B4   |"
                   "G5 - - - E5 - C5 -    |"
                   "A5 - - - F5 - C5 -    |"
                   "B4 - - - D#5 - F#5 -"},
          {"stab", "Em - - - | C - - - | D - - - | Em - - - |"
                   "Em - - - | C - - - | F - - - | B - - -"},
          {"bass", "E2 E2 E3 E2 D3 E2 B2 E2 |"
                   "C2 C2 C3 C2 B2 C2 G2 C2 |"
                   "D2 D2 D3 D2 C3 D2 A2 D2 |"
                   "E2 E2 E3 E2 D3 E2 B2 E2 |"
                   "%                       |"
                   "C2 C2 C3 C2 B2 C2 G2 C2 |"
                   "F2 F2 F3 F2 E3 F2 C3 F2 |"
                   "B1 B1 B2 B1 A2 B1 F#2 B1"},
          {"drums", "Kc h S h K K S h |"
                    "K h S h K K S h  |"
                    "% | % | % | % | % |"
                    "K h S h S S S S"},
      }},
      {"B", 8, {
          {"lead", "A5 - - G5 A5 - C6 -   |"
                   "B5 - - - G5 - E5 -    |"
                   "A5 - - G5 A5 - C6 -   |"
                   "B5 - - - - - A5 -     |"
                   "G5 - - E5 G5 - C6 -   |"
                   "A5 - - F#5 A5 - D6 -  |"
                   "B5 - A5 G5 F#5 - E5 - |"
                   "D#5 - - - F#5 - A5 -"},
          {"stab", "Am - - - | Em - - - | Am - - - | B - - - |"
                   "C - - - | D - - - | Em - - - | B7 - - -"},
          {"bass", "A1 A1 A2 A1 G2 A1 E2 A1 |"
                   "E2 E2 E3 E2 D3 E2 B2 E2 |"
                   "A1 A1 A2 A1 G2 A1 E2 A1 |"
                   "B1 B1 B2 B1 A2 B1 F#2 B1 |"
                   "C2 C2 C3 C2 B2 C2 G2 C2 |"
                   "D2 D2 D3 D2 C3 D2 A2 D2 |"
                   "E2 E2 E3 E2 D3 E2 B2 E2 |"
                   "B1 B1 B2 B1 A2 B1 F#2 B1"},
          {"drums", "Kc o S o K o S o |"
                    "K o S o K K S o  |"
                    "% | % | % | % | % |"
                    "K o S S S S S S"},
      }},
      {"C", 4, {
          {"lead", "B4 - C5 - B4 - - - |"
                   "C5 - B4 - A4 - - - |"
                   "B4 - C5 - E5 - - - |"
                   "D#5 - - - - - - -"},
          {"stab", "Em - - - | F - - - | Em - - - | B - - -"},
          {"bass", "E2 E2 E2 E2 E2 E2 E2 E2 |"
                   "F2 F2 F2 F2 F2 F2 F2 F2 |"
                   "E2 E2 E2 E2 E2 E2 E2 E2 |"
                   "B1 B1 B1 B1 B1 B1 B1 B1"},
          {"drums", "T . t . M . t . |"
                    "T . t . M . m m |"
                    "T . t . M . t . |"
                    "T t T t M m M m"},
      }},
  };
  // The lengths 4 + 8 + 8 + 4 + 8 give 32 bars, about 45.7 s. A is used twice, so an edit to it is
  // heard in both places. Its last bar sits on B, the dominant of E minor, which leads both into
  // the Am of B and back to the Em of I.
  s.order = "I A B C A";
  return s;
}

// ---- takenoko12: the dark and quiet stages, sparse and mysterious --------
// (a five-note scale with half steps, D Eb G A C, at 66 bpm; a drone, a
// temple bell, a breathy flute and far-off drums, all in a long echo)

Song dark_stage() {
  Song s;
  s.bpm = 66;
  s.echo = {0.75, 0.5, 2000.0, 0.6};
  Instrument fl = flute(0.3);
  fl.env = {0.08, 0.5, 0.8, 0.3};
  fl.vibrato = 0.22;
  fl.vibrato_rate = 4.5;
  fl.vibrato_delay = 0.4;
  fl.glide = 0.06;
  fl.send = 0.6;
  // Built from a bare Instrument because no helper above uses the bell tone. Whatever is not set
  // here, vibrato included, comes from Instrument's defaults, so changes to the helpers do not
  // reach this voice.
  Instrument bell;
  bell.tone = Tone::bell;
  bell.ring = 2.5;
  bell.env = {0.001, 1.0, 1.0, 1.2};
  bell.gate = 1.0;
  bell.gain = 0.3;
  bell.send = 0.5;
  // The overrides turn the triangle melody voice into a background layer: a 0.4 s swell, full
  // sustain so that long notes do not sag, and no vibrato, which soft_triangle would otherwise
  // switch on.
  Instrument drone = soft_triangle(0.25);
  drone.lowpass = 900.0;
  drone.env = {0.4, 1.0, 1.0, 0.8};
  drone.gate = 1.0;
  drone.detune = 6.0;
  drone.vibrato = 0.0;
  drone.send = 0.1;
  // A bar lasts about 3.6 s at 66 bpm, longer than the 2.5 s this string takes to fall by 60 dB. A
  // bass note held for a bar has faded out before it ends, and the drone carries the low register
  // from there.
  Instrument bass = plucked_bass(0.4, 0.15, 2.5);
  bass.env.release = 0.3;
  bass.gate = 1.0;
  s.voices = {
      {"flute", fl}, {"bell", bell}, {"drone", drone}, {"bass", bass}, {"perc", drums(0.3)},
  };
  // A bar that opens with - carries on the last note of the bar before, so the drone's first D3
  // lasts two bars, about 7.3 s. Putting a note or a rest at the start of such a bar would cut the
  // held sound.
  s.sections = {
      // The opening is all most short stages play of the tune, so it is not
      // left thinner than the rest: a low flute calls over the drone.
      {"A", 4, {
          {"flute", "D4 - - - - - - - |"
                    "- - - - A3 - C4 - |"
                    "Eb4 - - - - - - - |"
                    "D4 - - - - - . ."},
          {"drone", "D3 - - - - - - - |"
                    "- - - - - - - -   |"
                    "Eb3 - - - - - - - |"
                    "D3 - - - - - - -"},
          {"bell", "D5 . . . . . . . |"
                   ". . . . A4 . . . |"
                   "Eb5 . . . . . . . |"
                   ". . G4 . . . C5 ."},
          {"bass", "D2 - - - - - - - |"
                   ". . . . . . . .   |"
                   "C2 - - - - - - - |"
                   "D2 - - - - - - -"},
          {"perc", "d . . . . . . . |"
                   ". . . . . . r . |"
                   "d . . . . . . . |"
                   ". . . . w . w ."},
      }},
      {"B", 4, {
          {"flute", "A4 - - - - - C5 D5 |"
                    "Eb5 - - - D5 - - - |"
                    "C5 - - - A4 - G4 A4 |"
                    "D4 - - - - - - -"},
          {"drone", "D3 - - - - - - - |"
                    "- - - - - - - -   |"
                    "C3 - - - - - - - |"
                    "D3 - - - - - - -"},
          {"bell", ". . . . . . . . |"
                   ". . . . . . G5 . |"
                   ". . . . . . . . |"
                   ". . . . D5 . . ."},
          {"bass", "D2 - - - - - - - |"
                   ". . . . A1 - - - |"
                   "C2 - - - - - - - |"
                   "D2 - - - - - - -"},
          {"perc", "d . . p . . r . |"
                   ". . p . . . r . |"
                   "d . . p . . r . |"
                   ". . p . w . r p"},
      }},
      {"C", 4, {
          {"flute", "D5 - - - - - G5 -    |"
                    "A5 - - - G5 - Eb5 D5 |"
                    "C5 - - - D5 - A4 -   |"
                    "G4 - - - A4 - - -"},
          {"drone", "Bb2 - - - - - - - |"
                    "A2 - - - - - - -  |"
                    "C3 - - - - - - -  |"
                    "D3 - - - - - - -"},
          {"bell", ". . . . D6 . . . |"
                   ". . . . . . . .  |"
                   ". . . . . . Eb5 . |"
                   ". . . . . . . ."},
          {"bass", "Bb1 - - - - - - - |"
                   "A1 - - - - - - -  |"
                   "C2 - - - - - - -  |"
                   "D2 - - - A1 - - -"},
          {"perc", "d . . p . . r . |"
                   ". . p . . . r . |"
                   "d . . p . . r . |"
                   ". . p . w . r p"},
      }},
  };
  // Each section is 4 bars, so a pass is 12 bars or 48 beats, about 43.6 s.
  s.order = "A B C";
  return s;
}

// ---- takenoko18: the machine fortress, mechanical and syncopated ---------
// (D minor pentatonic, 126 bpm; a sixteenth-note bass that leans on the
// off-beats, a 3+3+3+3+2+2 riff, clanks and anvils for the drum kit)

Song fortress() {
  Song s;
  s.bpm = 126;
  s.echo = {0.75, 0.3, 3500.0, 0.35};
  // The bass pattern moves in sixteenths of about 0.12 s. A bright, quickly fading string with a
  // 20 ms release leaves the rests in that pattern audible, and the rests are what makes the
  // rhythm.
  Instrument bass = plucked_bass(0.5, 0.75, 0.35);
  bass.gate = 0.8;
  bass.env.release = 0.02;
  Instrument riff = square_lead(0.25, 0.12);
  riff.detune = 8.0;
  riff.gate = 0.45;
  riff.env = {0.001, 0.05, 0.4, 0.02};
  // square_lead turns vibrato on, so it has to be set back to zero here for the riff to hold
  // steady pitches.
  riff.vibrato = 0.0;
  riff.send = 0.25;
  Instrument lead = square_lead(0.5, 0.16);
  lead.pwm = 0.15;
  lead.pwm_rate = 2.0;
  lead.vibrato = 0.0;  // machines do not sing
  lead.env = {0.002, 0.1, 0.7, 0.04};
  lead.gate = 0.85;
  s.voices = {
      {"lead", lead}, {"riff", riff}, {"bass", bass}, {"drums", drums(0.38)},
  };
  // Bass bars for each chord.
#define DM "D2 . D2 D3 . D2 . C3 D2 . D2 . F2 . G2 . |"
// These are macros because adjacent string literals join at compile time, which char pointers
// would not do. Each one holds a full 16-step bar and its own closing bar line, so DM DM FM CM and
// so on form one pattern. A macro without that bar line would run two bars together. They are
// undefined again after the sections, so such short names do not affect later code.
#define FM "F2 . F2 F3 . F2 . C3 F2 . F2 . A2 . C3 . |"
#define CM "C2 . C2 C3 . C2 . Bb2 C2 . C2 . G2 . Bb2 . |"
#define BB "Bb1 . Bb1 Bb2 . Bb1 . A2 Bb1 . Bb1 . F2 . A2 . |"
#define GM "G2 . G2 G3 . G2 . F3 G2 . G2 . Bb2 . C3 . |"
// The D bar with its last four steps filled in as a run, F2 G2 A2 C3. It replaces DM in the final
// bar of C to lead back to the start.
#define DF "D2 . D2 D3 . D2 . C3 D2 . D2 . F2 G2 A2 C3 |"
  const char* riff_line =
      "D4 . . D4 . . F4 . . G4 . . A4 . C5 . |"
      "% | % | % | % | % |"
      "Bb3 . . D4 . . F4 . . A4 . . G4 . F4 . |"
      "C4 . . E4 . . G4 . . C5 . . Bb4 . G4 .";
  // Two bars of 16 steps, the second ending on the anvil. Sections A and B share this text, so an
  // edit changes both.
  const char* groove =
      "Kh . x h S h . x Kh . K x S h x h |"
      "Kh . x h S h . x Kh . K x S h a .";
  // The sections build on each other: A is riff, bass and drums; B plays the same three parts with
  // the lead on top; C drops the riff and changes the bass and drums. The riff fills 8 bars as one
  // written bar, five repeats and two new bars. In C, lead bars opening with - hold the previous
  // note over the bar line.
  s.sections = {
      {"A", 8, {
          {"riff", riff_line},
          {"bass", DM DM FM CM DM DM BB CM},
          {"drums", groove},
      }},
      {"B", 8, {
          {"lead", "A4 - C5 - D5 . D5 C5 |"
                   "A4 - - - G4 . F4 .   |"
                   "A4 - C5 - F5 . F5 G5 |"
                   "E5 - - - D5 . C5 .   |"
                   "A5 - G5 - F5 . D5 .  |"
                   "F5 . G5 . A5 - - -   |"
                   "F5 - D5 - C5 . Bb4 . |"
                   "C5 - - - . . . ."},
          {"riff", riff_line},
          {"bass", DM DM FM CM DM DM BB CM},
          {"drums", groove},
      }},
      {"C", 8, {
          {"lead", "G4 . G4 Bb4 . C5 . D5 |"
                   "- - . . F5 . D5 .     |"
                   "A4 . A4 C5 . D5 . F5  |"
                   "- - . . G5 . F5 .     |"
                   "D5 . D5 F5 . G5 . A5  |"
                   "- - . . G5 . E5 .     |"
                   "D5 - - - C5 - A4 -    |"
                   "D5 . . . . . . ."},
          {"bass", GM GM DM DM BB CM DM DF},
          {"drums", "Ka . x . S . x x K . a x S . x . |"
                    "Kh . x h S h . x Kh . K x S h x h"},
      }},
  };
#undef DM
#undef FM
#undef CM
#undef BB
#undef GM
#undef DF
  // The 24 bars, 96 beats at 126 bpm, last about 45.7 s.
  s.order = "A B C";
  return s;
}

// ---- takenoko22: the open sky, airy and wide (F major, 3/4, 104 bpm) ----
// Long flute lines over a lilting waltz, with a long echo on everything high.

Song open_sky() {
  Song s;
  s.bpm = 104;
  // With three beats to the bar, the six steps written per bar are eighth notes. The beat count
  // must be set for this tune, since the patterns themselves do not state the metre.
  s.beats_per_bar = 3;
  s.echo = {1.5, 0.45, 3000.0, 0.5};
  Instrument fl = flute(0.3);
  fl.env = {0.04, 0.4, 0.85, 0.2};
  fl.vibrato = 0.15;
  fl.send = 0.5;
  Instrument tri = soft_triangle(0.25);
  tri.send = 0.35;
  // In the last section the triangle carries the tune alone; it is voiced
  // up so the section does not sag against the two before it.
  Instrument tri_lead = soft_triangle(0.4);
  tri_lead.send = 0.4;
  // Steps come every 60 / 104 / 2 = 0.29 s. The 0.2 s release set below lets each chord note ring
  // into the next, where the helper's 30 ms would sound clipped.
  Instrument shimmer = arpeggio(0.25, 0.09, 60, 2);
  shimmer.lowpass = 3000.0;
  shimmer.env = {0.002, 0.2, 0.3, 0.2};
  shimmer.gate = 0.9;
  shimmer.send = 0.6;
  Instrument bass = plucked_bass(0.42, 0.3, 1.6);
  bass.env.release = 0.1;
  bass.gate = 0.98;
  s.voices = {
      {"flute", fl}, {"tri", tri}, {"tri_lead", tri_lead}, {"shimmer", shimmer}, {"bass", bass},
      {"perc", drums(0.25)},
  };
  // Shared by sections A and C, which also have the same chords. The note opening each bar is the
  // root of that bar's chord (F C D Bb F C Bb C), so a changed chord in either section needs a
  // matching change here, and that affects the other section as well.
  const char* bass_a =
      "F2 - - - C3 - | C2 - - - G2 - | D2 - - - A2 - | Bb1 - - - F2 - |"
      "F2 - - - C3 - | C2 - - - G2 - | Bb1 - - - F2 - | C2 - - - G2 -";
  // A lone chord name such as F fills its whole bar, and the shimmer voice breaks it into steps.
  // In C the flute rests through most of the section and answers in the second half of the even
  // bars, where tri_lead is holding or moving slowly.
  s.sections = {
      {"A", 8, {
          {"flute", "A4 - C5 - F5 - |"
                    "G5 - - - - -   |"
                    "F5 - D5 - A4 - |"
                    "D5 - - - C5 -  |"
                    "A4 - C5 - F5 - |"
                    "G5 - - - A5 G5 |"
                    "F5 - D5 - C5 - |"
                    "C5 - - - - -"},
          {"shimmer", "F | C | Dm | Bb | F | C | Bb | C"},
          {"bass", bass_a},
          {"perc", "k . p p p . | k . p p o ."},
      }},
      {"B", 8, {
          {"flute", "A5 - - - F5 -  |"
                    "D5 - F5 - G5 -  |"
                    "A5 - - - C6 -   |"
                    "G5 - - - - -    |"
                    "A5 - - - F5 -   |"
                    "D6 - - - C6 -   |"
                    "A5 - G5 - F5 -  |"
                    "G5 - - - - -"},
          {"tri", "F4 - - - D4 -   |"
                  "Bb3 - D4 - - -  |"
                  "C4 - - - A4 -   |"
                  "E4 - - - - -    |"
                  "F4 - - - D4 -   |"
                  "F4 - - - A4 -   |"
                  "D4 - - - C4 -   |"
                  "E4 - - - - -"},
          {"shimmer", "Dm | Bb | F | C | Dm | Bb | Gm7 | C"},
          {"bass", "D2 - - - A2 - | Bb1 - - - F2 - | F2 - - - C3 - | C2 - - - G2 - |"
                   "D2 - - - A2 - | Bb1 - - - F2 - | G2 - - - D3 - | C2 - - - G2 -"},
          {"perc", "k . p p p . | k . p p o ."},
      }},
      {"C", 8, {
          {"tri_lead", "F4 - G4 - A4 - |"
                  "C5 - - - G4 -  |"
                  "A4 - - - D5 -  |"
                  "C5 - D5 - C5 - |"
                  "F4 - G4 - A4 - |"
                  "C5 - - - D5 -  |"
                  "F5 - D5 - C5 - |"
                  "G4 - - - - -"},
          {"flute", ". . . . . .     |"
                    ". . . . G5 -    |"
                    ". . . . . .     |"
                    ". . . . F5 -    |"
                    ". . . . . .     |"
                    ". . . . A5 -    |"
                    ". . . . . .     |"
                    ". . C5 - D5 -"},
          {"shimmer", "F | C | Dm | Bb | F | C | Bb | C"},
          {"bass", bass_a},
          {"perc", "k . . . p . | . . p . p ."},
      }},
  };
  // This makes 24 bars of three beats, 72 beats in about 41.5 s. The last bar of C is a C chord,
  // the dominant of F, which leads back to the opening of A.
  s.order = "A B C";
  return s;
}

// ---- takenoko20: the stage-clear fanfare (C major, 150 bpm, triplets) ----
// A triplet call, a climb through the major triad, then IV - V - I into a
// held top C under a crash. Not looped: it simply rings out.

Song fanfare() {
  Song s;
  s.bpm = 150;
  s.echo = {0.5, 0.25, 3000.0, 0.3};
  Instrument lead = square_lead(0.5, 0.2);
  lead.env = {0.002, 0.2, 0.7, 0.25};
  lead.gate = 0.92;
  Instrument harm = square_lead(0.25, 0.14);
  // Copied so that both pulse voices fade together over the same 0.25 s. The line must stay after
  // lead.env is set; placed earlier it would pick up the shorter release of square_lead.
  harm.env = lead.env;
  harm.gate = 0.92;
  Instrument pad = soft_triangle(0.12);
  // This makes the triangle read chord names, as the pad's single C below needs. Without it the
  // pattern would be taken as plain notes.
  pad.chords = true;
  pad.chord_floor = 60;
  pad.env = {0.01, 0.3, 0.8, 0.3};
  Instrument bass = plucked_bass(0.45, 0.5, 1.5);
  bass.env.release = 0.3;
  s.voices = {
      {"lead", lead}, {"harm", harm}, {"pad", pad}, {"bass", bass}, {"drums", drums(0.45)},
  };
  // Twelve steps to a bar are three per beat, 0.13 s each. The voices meet on step 4 of bar 2,
  // where the lead reaches C6, the bass C3, the pad its chord and the drums the crash. Moving one
  // of them means moving the rest. The pitched voices then hold for eight steps, about 1.07 s, and
  // rest on the last.
  s.sections = {
      {"J", 2, {
          {"lead", "G4 G4 G4 C5 - - E5 - - G5 - - |"
                   "F5 - G5 C6 - - - - - - - ."},
          {"harm", "E4 E4 E4 G4 - - C5 - - E5 - - |"
                   "A4 - B4 E5 - - - - - - - ."},
          {"pad", ". . . . . . . . . . . . |"
                  ". . . C - - - - - - - ."},
          {"bass", "C3 . . C3 . . G2 . . C3 . . |"
                   "F2 . G2 C3 - - - - - - - ."},
          {"drums", "s s s S . . S . . S . s |"
                    "S . S Kc . . . . . . . ."},
      }},
  };
  s.order = "J";
  return s;
}

}  // namespace

// A linear search through the shared list, which alone decides what loops. False is the answer for
// a jingle and for a plain effect alike, so it does not tell whether song_for has a score for the
// sound.
bool is_looping(Sound s) {
  for (Sound t : tamaruke::looping_tunes)
    if (t == s) return true;
  return false;
}

// Builds a new Song on each call and returns it by value, so a caller may alter its copy freely. A
// new tune needs a case here, and also an entry in looping_tunes if it is to loop; nothing in this
// code checks that the two agree.
Song song_for(Sound s) {
  switch (s) {
    case Sound::takenoko16: return select_screen();
    case Sound::takenoko14: return main_stage();
    case Sound::takenoko17: return boss();
    case Sound::takenoko12: return dark_stage();
    case Sound::takenoko20: return fanfare();
    case Sound::takenoko18: return fortress();
    case Sound::takenoko22: return open_sky();
    // Sounds without a score end in an exception and not in an empty Song. Because default catches
    // them, a forgotten case for a new tune shows up when it is requested, not when the code is
    // compiled.
    default: throw SongError("not a tune");
  }
}

}  // namespace datagen::sound
