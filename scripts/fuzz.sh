#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang into build-fuzz/ and runs
# each for a bounded time from the seed corpus in fuzz/corpus/NAME (copied, so
# the committed seeds stay as they are). Prints one line per target with its
# runs, coverage and features; a crash, leak or timeout fails the script and
# leaves the input that caused it in build-fuzz/fuzz/crashes/NAME.
#
#   scripts/fuzz.sh [SECONDS] [TARGET...]   (default 30 seconds, every target)
#
# Environment: FUZZ_JOBS (targets run side by side, default 2),
# FUZZ_BUILD_JOBS (default: every core). It installs
# clang and its fuzzer runtime from Debian's packages where it can (as root,
# or with sudo); without them it says so once and exits 0.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
shift || true
fuzzer_runtime() {
  command -v clang++ > /dev/null 2>&1 &&
    [ -n "$(clang++ -print-file-name=libclang_rt.fuzzer-x86_64.a 2>/dev/null | grep /)" ] &&
    [ -f "$(clang++ -print-file-name=libclang_rt.fuzzer-x86_64.a)" ]
}
if ! fuzzer_runtime && command -v apt-get > /dev/null 2>&1; then
  as_root=()
  [ "$(id -u)" -eq 0 ] || as_root=(sudo -n)
  export DEBIAN_FRONTEND=noninteractive
  { "${as_root[@]}" apt-get update -qq && "${as_root[@]}" apt-get install -y -qq --no-install-recommends clang libclang-rt-dev; } \
    > /dev/null 2>&1 || true
fi
if ! fuzzer_runtime; then
  echo "fuzz: clang++ with its libFuzzer runtime not found, fuzzers skipped"
  exit 0
fi
mkdir -p build-fuzz
log=build-fuzz/build.log
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DTAMARUKE_FUZZ=ON -DTAMARUKE_TESTS=OFF > "$log" 2>&1 || { cat "$log"; exit 1; }
cmake --build build-fuzz -j"${FUZZ_BUILD_JOBS:-$(nproc)}" --target fuzzers >> "$log" 2>&1 || { tail -50 "$log"; exit 1; }
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=(map_loader records replay settings command_line input_script sheet sound)
fi
out=build-fuzz/fuzz/runs
rm -rf "$out"
mkdir -p "$out"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
# The targets' scratch files go here, not into /tmp.
export TMPDIR="$PWD/$out/tmp"
mkdir -p "$TMPDIR"
run_one() {
  local name=$1
  local corpus="$out/$name-corpus" crashes="build-fuzz/fuzz/crashes/$name"
  mkdir -p "$corpus" "$crashes"
  cp fuzz/corpus/"$name"/* "$corpus"/
  if build-fuzz/fuzz/"${name}_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -max_len=65536 -print_final_stats=1 -artifact_prefix="$crashes/" "$corpus" > "$out/$name.log" 2>&1; then
    local runs cov ft
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$out/$name.log" | grep -o '[0-9]*$' || true)
    cov=$(grep -o 'cov: [0-9]*' "$out/$name.log" | tail -1 | grep -o '[0-9]*' || true)
    ft=$(grep -o 'ft: [0-9]*' "$out/$name.log" | tail -1 | grep -o '[0-9]*' || true)
    echo "fuzz $name: ${runs:-?} runs in ${seconds} s, coverage ${cov:-?} edges, ${ft:-?} features"
  else
    echo "fuzz $name: FAILED (see $out/$name.log and $crashes)"
    tail -40 "$out/$name.log"
    return 1
  fi
}
jobs=${FUZZ_JOBS:-2}
failed=0
# Counted from the result lines, so one count stands for each target.
count_results() {
  local ok bad
  ok=$(cat "$out"/*.result | grep -c '^fuzz .*: [0-9?]* runs' || true)
  bad=$(cat "$out"/*.result | grep -c '^fuzz .*: FAILED' || true)
  echo "fuzz: $ok passed, $bad failed"
}
pids=()
names=()
for name in "${targets[@]}"; do
  run_one "$name" > "$out/$name.result" 2>&1 &
  pids+=($!)
  names+=("$name")
  if [ ${#pids[@]} -ge "$jobs" ]; then
    wait "${pids[0]}" || failed=1
    cat "$out/${names[0]}.result"
    pids=("${pids[@]:1}")
    names=("${names[@]:1}")
  fi
done
for i in "${!pids[@]}"; do
  wait "${pids[$i]}" || failed=1
  cat "$out/${names[$i]}.result"
done
count_results
exit $failed
