#!/bin/sh
# Records the regression replays in tests/replays again from their input
# scripts and rewrites the table of expected outcomes. Run it only after a
# deliberate rule change, and look at the table diff before committing.
# Usage: scripts/record-regression-replays.sh [build-dir]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
sim=$build/tamaruke-sim
dir=$root/tests/replays
. "$root/scripts/replay-table.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$root/tests/fixtures/dev-stage/moji0.txt" "$root/tests/fixtures/dev-stage/moji7.txt" "$work"
table=$dir/expected.txt
out=$work/expected.txt
echo "# name stage seed passes | cleared tokens life kills stage_seconds hash (scripts/record-regression-replays.sh)" > "$out"
grep -v '^#' "$table" | while read -r name stage seed passes rest; do
  [ -n "$name" ] || continue
  rm -f "$work"/system*.txt "$work"/tm*.txt "$work"/ki*.txt
  "$sim" --dir "$work" --stage "$stage" --seed "$seed" --frames "$passes" \
    --input "$dir/$name.input" --record "$dir/$name.replay"
  json=$("$sim" --dir "$work" --replay "$dir/$name.replay")
  replay_row "$name" "$stage" "$seed" "$passes" "$json" >> "$out"
done
mv "$out" "$table"
cat "$table"
