#!/bin/sh
# How forgiving each stage is: every proof's play plan is played again with
# a person's timing errors (tamaruke-jitter: each movement change a few
# passes early or late with a chance of 1 in 20) and the share of runs that
# still clear is printed per stage, with the proof's stage clock and the
# hits it takes. A stage without a plan is played blind from its replay.
# Usage: scripts/stage-ramp.sh [STAGE...]    Environment: BUILD, RUNS (default 200)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-$root/build}
runs=${RUNS:-200}
proofs=$root/tests/stage-proofs
stages="$*"
[ -n "$stages" ] || stages=$(seq 1 15)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$root"
for n in $stages; do
  nn=$(printf %02d "$n")
  if [ -f "$proofs/stage$nn.plan" ]; then
    echo "$n --play $proofs/stage$nn.plan --stage $n"
  elif [ -f "$proofs/stage$nn.replay" ]; then
    echo "$n --replay $proofs/stage$nn.replay"
  fi
done | xargs -P "$(nproc)" -L 1 sh -c \
  'n=$1; shift; "$0/tamaruke-jitter" --dir "$0/data" --runs '"$runs"' "$@" > "'"$work"'/$n.json"' "$build" ||
  echo "stage-ramp: some stages could not be measured (above)" >&2
field() { sed -n "s/.*\"$2\":\"\{0,1\}\([^,\"}]*\).*/\1/p" "$1"; }
echo "| stage | proof stage clock (s) | hits taken | share of timing-error runs that clear |"
echo "|---|---|---|---|"
for n in $stages; do
  f=$work/$n.json
  [ -s "$f" ] || continue
  echo "| $n | $(field "$f" stage_seconds) | $(field "$f" hits) | $(field "$f" share) |"
done
