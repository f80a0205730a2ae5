#!/bin/sh
# Makes every stage proof again from its recipe and compares it, byte for
# byte, with the committed one. A stage's recipe lives beside its proof:
#   tests/stage-proofs/stageNN.plan     a play plan (tamaruke-plan --play)
#   tests/stage-proofs/stageNN.search   the options of a search by
#                                       tamaruke-plan (e.g. --route FILE --beam 16)
# Both run with seed 1 from a fresh start on the maps of data/stages.
# Usage: scripts/make-stage-proofs.sh [--update] [STAGE...]
#   (default: every stage with a map in data/stages)
#   --update writes the proofs made and their rows of tests/stage-proofs/expected.txt
# Exit status 1 when a proof differs (without --update) or cannot be made.
# Environment: BUILD (build directory, default build), PLAN_TIME_LIMIT
# (seconds of search per stage, default 1800).
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-$root/build}
limit=${PLAN_TIME_LIMIT:-1800}
proofs=$root/tests/stage-proofs
maps=$root/data/stages
seed=1
update=0
if [ "${1:-}" = "--update" ]; then
  update=1
  shift
fi
. "$root/scripts/replay-table.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

stages="$*"
if [ -z "$stages" ]; then
  for n in $(seq 1 15); do
    [ -f "$maps/moji$((n - 1)).txt" ] && stages="$stages $n"
  done
fi
[ -n "$stages" ] || { echo "make-stage-proofs: no maps in $maps" >&2; exit 2; }
cp "$maps"/moji*.txt "$work"/

table=$proofs/expected.txt
[ -f "$table" ] || echo "# name stage seed passes | cleared tokens life kills stage_seconds hash (scripts/make-stage-proofs.sh)" > "$table"
bad=""
cd "$root"
for n in $stages; do
  nn=$(printf %02d "$n")
  made=$work/stage$nn.replay
  if [ -f "$proofs/stage$nn.plan" ]; then
    recipe="play plan stage$nn.plan"
    set -- --play "$proofs/stage$nn.plan"
  elif [ -f "$proofs/stage$nn.search" ]; then
    recipe="search $(grep -v '^#' "$proofs/stage$nn.search" | tr '\n' ' ')"
    # shellcheck disable=SC2046
    set -- --time-limit "$limit" $(grep -v '^#' "$proofs/stage$nn.search")
  else
    echo "stage $n: no recipe (tests/stage-proofs/stage$nn.plan or .search)"
    bad="$bad $n"
    continue
  fi
  t0=$(date +%s)
  if ! summary=$("$build/tamaruke-plan" --dir "$work" --stage "$n" --seed "$seed" --out "$made" "$@"); then
    echo "stage $n: no proof made ($recipe)"
    bad="$bad $n"
    continue
  fi
  t1=$(date +%s)
  if cmp -s "$made" "$proofs/stage$nn.replay"; then
    state="the same as the committed proof"
  elif [ -f "$proofs/stage$nn.replay" ]; then
    state="DIFFERENT from the committed proof"
    [ "$update" = 1 ] || bad="$bad $n"
  else
    state="new (no committed proof)"
    [ "$update" = 1 ] || bad="$bad $n"
  fi
  echo "stage $n: $state; $recipe, $((t1 - t0)) s"
  echo "  $summary"
  if [ "$update" = 1 ]; then
    cp "$made" "$proofs/stage$nn.replay"
    passes=$(sed -n 's/^passes //p' "$made")
    json=$("$build/tamaruke-sim" --dir "$work" --replay "$made")
    row=$(replay_row "stage$nn" "$n" "$seed" "$passes" "$json")
    { grep -v "^stage$nn " "$table"; echo "$row"; } > "$work/table"
    { grep '^#' "$work/table"; grep -v '^#' "$work/table" | sort; } > "$table"
  fi
done
if [ -n "$bad" ]; then
  echo "make-stage-proofs: stage(s)$bad differ or could not be made" >&2
  exit 1
fi
