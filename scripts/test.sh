#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: once in a plain build and
# once under AddressSanitizer and UndefinedBehaviorSanitizer; then each fuzz target
# briefly, so that a crash once fixed cannot come back. Widget tests need an X
# server: a private Xvfb is started unless DISPLAY is already set.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test

jobs=${QUILLET_JOBS:-$(nproc 2>/dev/null || echo 4)}
scripts/build.sh build
scripts/build.sh build-asan -DQUILLET_SANITIZE=ON -DQUILLET_BENCH=OFF

xvfb_pid=
cleanup() { [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true; }
trap cleanup EXIT
if [ -z "${DISPLAY:-}" ]; then
  for n in $(seq 90 140); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    export DISPLAY=":$n"
    for _ in $(seq 1 100); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.05; done
    break
  done
fi
export QT_QPA_PLATFORM=xcb

status=0
echo "== tests (plain build)"
ctest --test-dir build --output-on-failure -j"$jobs" || status=1
echo "== tests (sanitizers)"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  LSAN_OPTIONS="suppressions=$PWD/tests/support/lsan.supp" \
  ctest --test-dir build-asan --output-on-failure -j"$jobs" || status=1
echo "== fuzz targets (${QUILLET_FUZZ_SECONDS:-30} s each)"
QUILLET_FUZZ_PARALLEL=$(( jobs < 4 ? jobs : 4 )) \
  scripts/fuzz.sh "${QUILLET_FUZZ_SECONDS:-30}" || status=1
exit $status
