#!/usr/bin/env bash
# Installs the dependencies, builds, and runs the whole test suite, then the
# suite and a soak again in the sanitizer build.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
scripts/fuzz.sh 30
ctest --test-dir build --output-on-failure -j"$(nproc)"
scripts/sanitize.sh
