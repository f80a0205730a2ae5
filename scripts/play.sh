#!/usr/bin/env bash
# Installs the dependencies, builds, and starts the game from the build tree
# (it finds its data set in build/data; records go to ~/.local/share/tamaruke).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
exec build/tamaruke "$@"
