#!/usr/bin/env bash
# The address and undefined-behaviour sanitizer build in build-sanitize/:
# the whole test suite, then a soak of every stage (tamaruke-soak: proofs
# played with slips and random held input, the record files checked whole
# after every run, a pass that does not return within two minutes counted as
# a hang). Any sanitizer report ends the run with a failure.
#
#   scripts/sanitize.sh [PASSES]     (default 120000 passes in all)
set -euo pipefail
cd "$(dirname "$0")/.."
passes=${1:-120000}
dir=build-sanitize
jobs=$(nproc)

cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSANITIZE=ON >/dev/null
cmake --build "$dir" -j"$jobs"

# The system libraries' own leaks are listed in the suppression file.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/sanitizers/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$dir" --output-on-failure -j"$jobs" --timeout 900

# The soak, the stages split in two halves run side by side.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
half=$(( (passes + 1) / 2 ))
start=$(date +%s)
status=0
mkdir -p "$scratch/a" "$scratch/b"
"$dir/tamaruke-soak" --dir "$dir/data" --proofs tests/stage-proofs --user-dir "$scratch/a" \
  --stages 1-8 --passes "$half" --seed 1 > "$scratch/a.json" &
first=$!
"$dir/tamaruke-soak" --dir "$dir/data" --proofs tests/stage-proofs --user-dir "$scratch/b" \
  --stages 9-15 --passes "$half" --seed 2 > "$scratch/b.json" || status=$?
wait "$first" || status=$?
echo "soak, stages 1-8:  $(cat "$scratch/a.json")"
echo "soak, stages 9-15: $(cat "$scratch/b.json")"
echo "soak: $(( $(date +%s) - start )) s"
exit "$status"
