#!/usr/bin/env bash
# Configures and builds into build/ (or the folder given), binaries in <folder>/bin.
# Usage: scripts/build.sh [build-folder] [extra cmake arguments...]
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
shift || true
jobs=${QUILLET_JOBS:-$(nproc 2>/dev/null || echo 4)}
cmake -S . -B "$dir" -G "Unix Makefiles" "$@" >/dev/null
cmake --build "$dir" -j"$jobs"
