#!/usr/bin/env python3
"""How loud each of the game's sounds is in the mix the player hears.

The measure, used everywhere below ("sounding level"):

  The signal is cut into 10 ms blocks (441 samples at 44.1 kHz) and the mean
  square of each block is taken, full scale being 1.0 (a 16-bit sample of
  32768). The sounding part of a sound is the set of its blocks that come
  within 20 dB of its loudest block. Its level is the mean square over those
  blocks, in dB relative to full scale (dBFS). Silence before a sound, a tail
  that has died away and the gaps between notes therefore do not pull a short
  effect down, while a tune is measured over practically its whole length.

  In the mix: the game gives every sound a volume 0..255 from the table in
  src/core/assets.h, and the mixer plays it at round(sqrt(v / 255) * 128)
  / 128 of its amplitude (src/platform/sdl_audio.cpp). A file's level in the
  mix is its sounding level plus 20 log10 of that factor.

Balance wanted: the stage tunes within 2 dB of each other in the mix, and
every effect no more than 8 dB under the loudest stage tune and no more than
4 dB over the quietest one, so that it sits in that window against whichever
tune is playing. No sample may reach full scale.

  mixmeter.py files DATA_DIR
      per-sound figures computed from the WAV files and the volume table
  mixmeter.py recordings RUN_DIR
      per-sound and whole-mix figures from the game's own output, recorded by
      scripts/measure-mix.sh (RUN_DIR/runs.txt lists the recordings)

Only the standard library is used.
"""

import array
import math
import operator
import os
import re
import statistics
import sys
import wave

RATE = 44100
BLOCK = RATE // 100  # 10 ms
WINDOW = RATE // 20  # 50 ms, for the loudest moments of a whole mix
GATE_DB = 20.0
FULL = 32768.0

# Balance wanted in the mix, in dB.
TUNE_SPREAD = 2.0
EFFECT_UNDER = 8.0
EFFECT_OVER = 4.0

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.join(HERE, "..", "src", "core", "assets.h")

# The looping tunes and the jingle; everything else is an effect.
SELECT_TUNE = "takenoko16"
JINGLE = "takenoko20"
LOOPING = ["takenoko16", "takenoko14", "takenoko17", "takenoko12", "takenoko18", "takenoko22"]


def volume_table(path=ASSETS):
    """Sound name (without .wav) -> table volume, in load order."""
    text = open(path, encoding="utf-8").read()
    body = text[text.index("sound_table"):]
    body = body[:body.index("};")]
    table = {}
    for name, vol in re.findall(r'\{\s*"([^"]+)\.wav"\s*,\s*(\d+)\s*\}', body):
        table[name] = int(vol)
    if len(table) != 17:
        sys.exit(f"mixmeter: expected 17 sounds in {path}, found {len(table)}")
    return table


def mixer_gain_db(volume):
    """Level the mixer plays a sound at, for a table volume."""
    if volume <= 0:
        return -math.inf
    level = max(1, min(128, round(math.sqrt(volume / 255.0) * 128)))
    return 20.0 * math.log10(level / 128.0)


def db(power):
    return 10.0 * math.log10(power) if power > 0 else -math.inf


def block_powers(samples, size=BLOCK):
    """Mean square of each whole block, full scale 1.0."""
    out = []
    scale = 1.0 / (size * FULL * FULL)
    mul = operator.mul
    for i in range(0, len(samples) - size + 1, size):
        b = samples[i:i + size]
        out.append(sum(map(mul, b, b)) * scale)
    return out


def sounding_level(powers):
    """The measure: mean square over the blocks within GATE_DB of the loudest."""
    if not powers:
        return -math.inf
    loudest = max(powers)
    if loudest <= 0:
        return -math.inf
    floor = loudest * 10.0 ** (-GATE_DB / 10.0)
    kept = [p for p in powers if p >= floor]
    return db(sum(kept) / len(kept))


def segments(powers, gap_blocks=3):
    """Runs of non-silent blocks split by at least gap_blocks silent ones:
    the separate plays of one sound in a recording that holds only it."""
    runs, start, quiet = [], None, 0
    for i, p in enumerate(powers):
        if p > 1e-10:  # -100 dBFS: silence in an isolated recording is exact zeros
            if start is None:
                start = i
            quiet = 0
        elif start is not None:
            quiet += 1
            if quiet >= gap_blocks:
                runs.append(powers[start:i - quiet + 1])
                start, quiet = None, 0
    if start is not None:
        runs.append(powers[start:len(powers) - quiet])
    return runs


def read_wav(path):
    with wave.open(path, "rb") as w:
        if w.getsampwidth() != 2:
            sys.exit(f"mixmeter: {path}: not 16-bit")
        ch, rate = w.getnchannels(), w.getframerate()
        data = array.array("h", w.readframes(w.getnframes()))
    if sys.byteorder == "big":
        data.byteswap()
    if ch == 2:  # the mixer is mono: both channels are summed at half level each
        data = array.array("h", [(a + b) // 2 for a, b in zip(data[0::2], data[1::2])])
    return data, rate


def read_raw(path):
    """A disk-driver recording: signed 16-bit mono, native order."""
    data = array.array("h")
    with open(path, "rb") as f:
        data.frombytes(f.read())
    return data


def peak_db(samples):
    if not samples:
        return -math.inf
    p = max(max(samples), -min(samples))
    return 20.0 * math.log10(p / FULL) if p > 0 else -math.inf


def fmt(x, width=7):
    if x == -math.inf:
        return "—".rjust(width)
    return f"{x:{width}.1f}"


def balance_report(mix_levels, tunes, effects):
    """Checks the wanted balance; returns (lines, ok)."""
    lines, ok = [], True
    t = [mix_levels[n] for n in tunes if n in mix_levels and mix_levels[n] > -math.inf]
    if not t:
        return ["  no stage tune measured"], False
    lo, hi = min(t), max(t)
    spread = hi - lo
    good = spread <= TUNE_SPREAD
    ok &= good
    lines.append(f"  stage tunes: {lo:.1f} .. {hi:.1f} dBFS in the mix, spread {spread:.1f} dB "
                 f"(wanted at most {TUNE_SPREAD:.0f}) {'ok' if good else 'OUT'}")
    for n in effects:
        if n not in mix_levels or mix_levels[n] == -math.inf:
            continue
        e = mix_levels[n]
        under, over = e - hi, e - lo
        good = under >= -EFFECT_UNDER and over <= EFFECT_OVER
        ok &= good
        lines.append(f"  {n:12s} {e:6.1f}: {under:+5.1f} dB from the loudest tune, {over:+5.1f} from the quietest "
                     f"{'ok' if good else 'OUT'}")
    return lines, ok


def cmd_files(data_dir):
    table = volume_table()
    print(f"Sounding level (10 ms blocks within {GATE_DB:.0f} dB of the loudest), from the files in {data_dir}")
    print(f"{'sound':12s} {'vol':>4s} {'mixer':>7s} {'secs':>7s} {'peak':>7s} {'file':>7s} {'in mix':>7s}")
    levels = {}
    clipped = []
    for name, vol in table.items():
        path = os.path.join(data_dir, name + ".wav")
        if not os.path.exists(path):
            print(f"{name:12s} missing")
            continue
        s, rate = read_wav(path)
        lv = sounding_level(block_powers(s, rate // 100))
        gain = mixer_gain_db(vol)
        levels[name] = lv + gain
        pk = peak_db(s)
        if s and (max(s) >= 32767 or min(s) <= -32767):
            clipped.append(name)
        print(f"{name:12s} {vol:4d} {fmt(gain)} {len(s) / rate:7.3f} {fmt(pk)} {fmt(lv)} {fmt(levels[name])}")
    stage_tunes = [n for n in LOOPING if n != SELECT_TUNE]
    effects = [n for n in table if n not in LOOPING and n != JINGLE]
    print("\nBalance in the mix (stage tunes; the select tune and the jingle are shown for comparison)")
    for n in (SELECT_TUNE, JINGLE):
        if n in levels:
            print(f"  {n:12s} {levels[n]:6.1f}")
    lines, ok = balance_report(levels, stage_tunes, effects)
    print("\n".join(lines))
    print(f"  samples at full scale: {', '.join(clipped) if clipped else 'none'}")
    return 0 if ok and not clipped else 1


def read_manifest(run_dir):
    """The runs, and the data set they played (a "# data DIR" line)."""
    runs, data = [], None
    with open(os.path.join(run_dir, "runs.txt"), encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if line.startswith("# data "):
                data = line[len("# data "):]
            if not line or line.startswith("#"):
                continue
            stage, label, status, raw = line.split(None, 3)
            runs.append((int(stage), label, int(status), os.path.join(run_dir, raw)))
    return runs, data


def file_blocks(data_dir, name):
    """How many 10 ms blocks one play of a sound lasts, from its file."""
    if not data_dir:
        return None
    path = os.path.join(data_dir, name + ".wav")
    if not os.path.exists(path):
        return None
    with wave.open(path, "rb") as w:
        return math.ceil(w.getnframes() / (w.getframerate() / 100.0))


MIN_TUNE_SECONDS = 2.0  # the select tune is heard for a pass before a proof enters its stage


def cmd_recordings(run_dir):
    table = volume_table()
    effects = [n for n in table if n not in LOOPING and n != JINGLE]
    stage_tunes = [n for n in LOOPING if n != SELECT_TUNE]
    manifest, data_dir = read_manifest(run_dir)
    by_stage = {}
    for stage, label, status, raw in manifest:
        by_stage.setdefault(stage, {})[label] = (status, raw)

    heard_levels = {}  # sound -> per-stage in-mix levels
    print(f"Sounding level in the game's own output (10 ms blocks within {GATE_DB:.0f} dB of the loudest),")
    print("each sound recorded alone with every other sound replaced by silence, then the whole mix.")
    print("A play is a stretch of sound between silences; a single play lasts no longer than the file,")
    print("a burst is several plays run together (rapid fire, a hit per shot, up to three at once).")
    print("'vs tune' compares the median single play (else the median burst) with the stage's tune.")
    for stage in sorted(by_stage):
        runs = by_stage[stage]
        notes = [f"{label} stopped early (status {st})" for label, (st, _) in runs.items() if st != 0]
        print(f"\nstage {stage}" + (f"   [{'; '.join(sorted(set(notes)))}]" if notes else ""))
        tune_level, tune_name, tune_blocks = -math.inf, None, 0
        tunes, others = [], []
        for name in table:
            if name not in runs:
                continue
            powers = block_powers(read_raw(runs[name][1]))
            if name in LOOPING:
                lv = sounding_level(powers)
                secs = sum(1 for p in powers if p > 1e-10) / 100.0
                if lv == -math.inf:
                    continue
                tunes.append((name, lv, secs))
                if name != SELECT_TUNE and secs >= MIN_TUNE_SECONDS and secs > tune_blocks:
                    tune_level, tune_name, tune_blocks = lv, name, secs
            else:
                longest = file_blocks(data_dir, name)
                single, burst = [], []
                for seg in segments(powers):
                    lv = sounding_level(seg)
                    if lv == -math.inf:
                        continue
                    (single if longest is None or len(seg) <= longest + 1 else burst).append(lv)
                if single or burst:
                    others.append((name, single, burst))
        if tune_name is None:
            for name, lv, secs in tunes:
                if name == SELECT_TUNE and secs >= MIN_TUNE_SECONDS:
                    tune_name, tune_level = name, lv
        print(f"  {'tune':12s} {'level':>7s} {'heard':>7s}")
        for name, lv, secs in tunes:
            if secs < MIN_TUNE_SECONDS:
                print(f"  {name:12s} {'':7s} {secs:6.1f}s  (too little to measure)")
                continue
            heard_levels.setdefault(name, []).append(lv)
            print(f"  {name:12s} {fmt(lv)} {secs:6.1f}s")
        print(f"  {'sound':12s} {'single':>6s} {'median':>7s} {'bursts':>6s} {'loudest':>7s}  vs {tune_name or 'tune'}")
        for name, single, burst in others:
            med = statistics.median(single) if single else statistics.median(burst)
            heard_levels.setdefault(name, []).append(med)
            rel = med - tune_level if tune_level > -math.inf else -math.inf
            flag = ""
            if name in effects and rel > -math.inf:
                flag = "ok" if -EFFECT_UNDER <= rel <= EFFECT_OVER else "OUT"
            print(f"  {name:12s} {len(single):6d} {fmt(statistics.median(single) if single else -math.inf)} "
                  f"{len(burst):6d} {fmt(max(burst) if burst else -math.inf)}  {fmt(rel, 6)} {flag}")
        if "mix" in runs:
            s = read_raw(runs["mix"][1])
            mix = sounding_level(block_powers(s))
            win = block_powers(s, WINDOW)
            loud = max(win) if win else 0.0
            clipped = sum(1 for v in s if v >= 32767 or v <= -32767)
            fx = -math.inf
            if "effects" in runs:
                fx = sounding_level(block_powers(read_raw(runs["effects"][1])))
            print(f"  whole mix: level {fmt(mix, 0).strip()} dBFS, loudest 50 ms {fmt(db(loud), 0).strip()}, "
                  f"peak {fmt(peak_db(s), 0).strip()}, samples at full scale {clipped}, {len(s) / RATE:.1f} s")
            if tune_level > -math.inf:
                print(f"  the mix is {mix - tune_level:+.1f} dB over {tune_name} alone; all effects together "
                      f"{fmt(fx, 0).strip()} dBFS ({fx - tune_level:+.1f} dB from the tune)")

    print("\nBalance in the game (median over the stages where each sound was heard)")
    summary = {n: statistics.median(v) for n, v in heard_levels.items()}
    for n in (SELECT_TUNE, JINGLE):
        if n in summary:
            print(f"  {n:12s} {summary[n]:6.1f}")
    lines, ok = balance_report(summary, stage_tunes, effects)
    print("\n".join(lines))
    missing = [n for n in effects + stage_tunes if n not in summary]
    if missing:
        print(f"  not heard on these stages: {', '.join(missing)}")
    return 0 if ok else 1


def main(argv):
    if len(argv) == 3 and argv[1] == "files":
        return cmd_files(argv[2])
    if len(argv) == 3 and argv[1] == "recordings":
        return cmd_recordings(argv[2])
    sys.stderr.write(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
