#!/bin/sh
# Makes the stage proofs again: for each stage, tamaruke-plan searches a run
# that clears it from a fresh start with every token (following
# data/stages/routeNN.txt when there is one), writes it to
# tests/stage-proofs/stageNN.replay and its row to the table beside it.
# The planner is deterministic: the same maps and routes give the same proofs.
# Usage: scripts/make-stage-proofs.sh [STAGE...]
#   (default: every stage with a map in data/stages)
# Environment: BUILD (build directory, default build), PLAN_TIME_LIMIT
# (seconds of search per stage, default 600), PLAN_OPTIONS (more planner options).
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-$root/build}
limit=${PLAN_TIME_LIMIT:-600}
proofs=$root/tests/stage-proofs
maps=$root/data/stages
seed=1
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
failed=""
for n in $stages; do
  nn=$(printf %02d "$n")
  if [ ! -f "$maps/moji$((n - 1)).txt" ]; then
    echo "stage $n: no map data/stages/moji$((n - 1)).txt" >&2
    failed="$failed $n"
    continue
  fi
  set -- --dir "$work" --stage "$n" --seed "$seed" --time-limit "$limit" --out "$work/stage$nn.replay"
  [ -f "$maps/route$nn.txt" ] && set -- "$@" --route "$maps/route$nn.txt"
  t0=$(date +%s)
  # shellcheck disable=SC2086
  if ! summary=$("$build/tamaruke-plan" "$@" ${PLAN_OPTIONS:-}); then
    echo "stage $n: no proof found" >&2
    failed="$failed $n"
    continue
  fi
  t1=$(date +%s)
  cp "$work/stage$nn.replay" "$proofs/stage$nn.replay"
  passes=$(sed -n 's/^passes //p' "$proofs/stage$nn.replay")
  json=$("$build/tamaruke-sim" --dir "$work" --replay "$proofs/stage$nn.replay")
  row=$(replay_row "stage$nn" "$n" "$seed" "$passes" "$json")
  { grep -v "^stage$nn " "$table"; echo "$row"; } > "$work/table"
  { grep '^#' "$work/table"; grep -v '^#' "$work/table" | sort; } > "$table"
  echo "stage $n: proof of $(awk "BEGIN { printf \"%.1f\", $passes / 60 }") s of play ($passes passes), search took $((t1 - t0)) s"
  echo "  $summary"
done
cat "$table"
[ -z "$failed" ] || { echo "make-stage-proofs: no proof for stage(s)$failed" >&2; exit 1; }
