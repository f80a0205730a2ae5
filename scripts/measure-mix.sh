#!/usr/bin/env bash
# Plays stage proofs through the window game with SDL's disk audio driver and
# reports how loud each sound is in the mix the player hears; the measure is
# described at the top of scripts/mixmeter.py.
#
# Telling the tunes from the effects in one mixed recording is guesswork, so
# every stage is played several times with the same proof: once as it is (the
# whole mix), once with only the effects, and once per sound with that sound
# alone. A sound is taken out by putting a silent file of the same name in the
# run's user directory, which the game reads before the shipped data set; the
# sounds that are left go through the game's own mixer at their table volumes,
# exactly as in play. The game is deterministic under a replay, so the runs
# hear the same events. The window game plays a replay in real time, so the
# runs go side by side.
#
# Usage: scripts/measure-mix.sh [-b BUILD] [-d DATA] [-o OUT] [-j JOBS] [--keep] [STAGE... | all]
#   BUILD  build tree with tamaruke and data/ (default: build)
#   DATA   data set to play (default: BUILD/data), say a copy kept from an
#          earlier build to compare against
#   OUT    where the recordings and the report go (default: a new temporary folder)
#   JOBS   runs at a time (default: the number of processors less two)
#   STAGE  stage numbers whose proofs tests/stage-proofs/stageNN.replay are
#          played; default 1 5 8 9 12 14, which between them play every
#          stage tune, the select tune and the jingle; "all" plays every proof
#          there is. Stages without a proof are skipped with a note.
#   --keep keep the raw recordings (16-bit mono, 44.1 kHz, native order)
# The report is printed and kept as OUT/report.txt, with the figures of the
# files themselves (mixmeter.py files) first.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build
out=
data=
jobs=$(( $(nproc) > 3 ? $(nproc) - 2 : 1 ))
keep=0
stages=()
while [ $# -gt 0 ]; do
  case $1 in
    -b) build=$(cd "$2" && pwd); shift 2 ;;
    -d) data=$(cd "$2" && pwd); shift 2 ;;
    -o) mkdir -p "$2"; out=$(cd "$2" && pwd); shift 2 ;;
    -j) jobs=$2; shift 2 ;;
    --keep) keep=1; shift ;;
    -h|--help) sed -n '2,/^set -e/p' "$0" | sed '$d; s/^# \{0,1\}//'; exit 0 ;;
    -*) echo "measure-mix: unknown option $1" >&2; exit 2 ;;
    *) stages+=("$1"); shift ;;
  esac
done
game=$build/tamaruke
data=${data:-$build/data}
proofs=$root/tests/stage-proofs
[ -x "$game" ] || { echo "measure-mix: no game at $game (build first)" >&2; exit 2; }
[ -f "$data/map.bmp" ] || { echo "measure-mix: no data set in $data" >&2; exit 2; }
[ -n "$out" ] || out=$(mktemp -d /tmp/measure-mix.XXXXXX)
mkdir -p "$out/rec" "$out/users"

if [ ${#stages[@]} -eq 0 ]; then stages=(1 5 8 9 12 14); fi
if [ "${stages[0]}" = all ]; then
  stages=()
  for f in "$proofs"/stage[0-9][0-9].replay; do
    [ -e "$f" ] || continue
    n=${f##*/stage}; n=${n%.replay}; stages+=("$((10#$n))")
  done
fi

# The seventeen names, from the game's own table.
mapfile -t sounds < <(grep -o '"[a-z0-9_]*\.wav"' "$root/src/core/assets.h" | tr -d '"' | sed 's/\.wav$//')
[ ${#sounds[@]} -eq 17 ] || { echo "measure-mix: expected 17 sounds in assets.h, found ${#sounds[@]}" >&2; exit 2; }
effects=()
for s in "${sounds[@]}"; do case $s in takenoko*) ;; *) effects+=("$s") ;; esac; done

# One silent file stands in for every sound taken out: a tenth of a second of
# zeros in the same format as the shipped ones.
silent=$out/silent.wav
python3 - "$silent" <<'EOF'
import sys, wave
with wave.open(sys.argv[1], "wb") as w:
    w.setnchannels(1); w.setsampwidth(2); w.setframerate(44100)
    w.writeframes(b"\0\0" * 4410)
EOF

# A run: a user directory holding silent stand-ins for every sound not in KEEP.
# Labels: "mix" keeps everything, "effects" the ten effects, NAME only NAME.
plan=()
for st in "${stages[@]}"; do
  replay=$(printf '%s/stage%02d.replay' "$proofs" "$st")
  if [ ! -f "$replay" ]; then echo "measure-mix: stage $st has no proof, skipped" >&2; continue; fi
  passes=$(awk '$1 == "passes" { print $2; exit }' "$replay")
  for label in mix effects "${sounds[@]}"; do plan+=("$passes $st $label"); done
done
[ ${#plan[@]} -gt 0 ] || { echo "measure-mix: nothing to play" >&2; exit 2; }

run_one() {
  local passes=$1 st=$2 label=$3
  local name
  name=$(printf 'stage%02d-%s' "$st" "$label")
  local user=$out/users/$name raw=$out/rec/$name.raw
  rm -rf "$user"; mkdir -p "$user"
  for s in "${sounds[@]}"; do
    local keep_it=0
    case $label in
      mix) keep_it=1 ;;
      effects) case " ${effects[*]} " in *" $s "*) keep_it=1 ;; esac ;;
      *) [ "$s" = "$label" ] && keep_it=1 ;;
    esac
    [ $keep_it = 1 ] || ln -s "$silent" "$user/$s.wav"
  done
  local status=0
  # Real time plus room for start-up and a machine that falls behind.
  timeout $(( passes / 60 + 60 )) env SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$raw" SDL_VIDEODRIVER=dummy \
    "$game" --data-dir "$data" --user-dir "$user" --replay "$(printf '%s/stage%02d.replay' "$proofs" "$st")" \
    > "$out/rec/$name.log" 2>&1 || status=$?
  echo "$st $label $status rec/$name.raw" > "$out/rec/$name.done"
}

total=${#plan[@]}
seconds=0
for p in "${plan[@]}"; do seconds=$(( seconds + ${p%% *} / 60 )); done
echo "measure-mix: $total runs of the game, about $(( seconds / jobs / 60 + 1 )) min with $jobs at a time; output in $out" >&2
# Longest proofs first, so the last runs to finish are short ones.
mapfile -t plan < <(printf '%s\n' "${plan[@]}" | sort -k1,1nr -k2,2n)
running=0
for p in "${plan[@]}"; do
  # shellcheck disable=SC2086
  run_one $p &
  running=$(( running + 1 ))
  if [ $running -ge "$jobs" ]; then wait -n; running=$(( running - 1 )); fi
done
wait

{ echo "# data $data"; echo "# stage label exit-status recording"; cat "$out"/rec/*.done | sort -k1,1n -k2,2; } > "$out/runs.txt"
failed=$(awk '!/^#/ && $3 != 0' "$out/runs.txt" | wc -l)
[ "$failed" -eq 0 ] || echo "measure-mix: $failed runs ended with a non-zero status; see $out/rec/*.log" >&2

status=0
python3 "$root/scripts/mixmeter.py" files "$data" > "$out/report.txt" || true
echo >> "$out/report.txt"
python3 "$root/scripts/mixmeter.py" recordings "$out" >> "$out/report.txt" || status=$?
cat "$out/report.txt"
[ $keep = 1 ] || rm -f "$out"/rec/*.raw
rm -rf "$out/users"
echo "measure-mix: report in $out/report.txt" >&2
exit $status
