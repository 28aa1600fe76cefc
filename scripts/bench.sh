#!/usr/bin/env bash
# Builds and runs every benchmark under bench/, printing their figures.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test
scripts/build.sh build-bench -DCMAKE_BUILD_TYPE=Release -DQUILLET_TESTS=OFF
for b in build-bench/bin/bench_*; do
  [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  "$b"
done
