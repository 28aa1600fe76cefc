#!/usr/bin/env bash
# Builds and runs every benchmark under bench/, printing their figures.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test
scripts/build.sh build-bench -DCMAKE_BUILD_TYPE=Release -DQUILLET_TESTS=OFF
for b in build-bench/bin/bench_*; do
  [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  case "$b" in
    # Against a real Samba peer in a network namespace of its own (root).
    */bench_netsend) tests/e2e/run-in-netns.sh "$b" || true ;;
    *) "$b" ;;
  esac
done
