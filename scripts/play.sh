#!/usr/bin/env bash
# Installs the dependencies, builds, and starts the game in build/data.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
cd build/data
exec ../tamaruke
