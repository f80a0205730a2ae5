#!/usr/bin/env bash
# Configures and builds everything into build/: the game, the headless runner,
# the tools, the tests and the generated data set in build/data.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
cmake --build build -j"$(nproc)"
