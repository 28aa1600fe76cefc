#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: once in a plain build and
# once under AddressSanitizer and UndefinedBehaviorSanitizer; then each fuzz target
# briefly, so that a crash once fixed cannot come back. Tests that use the display
# each get an X server of their own: as many private Xvfb servers are started as tests
# run at once, unless DISPLAY is already set, when that one display serves them in turn.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test

jobs=${QUILLET_JOBS:-$(nproc 2>/dev/null || echo 4)}
scripts/build.sh build
scripts/build.sh build-asan -DQUILLET_SANITIZE=ON -DQUILLET_BENCH=OFF

xvfb_pids=()
displays=()
spec=$(mktemp)
cleanup() {
  for pid in "${xvfb_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -f "$spec"
}
trap cleanup EXIT
if [ -n "${DISPLAY:-}" ]; then
  displays=("${DISPLAY#:}")
else
  wanted=$(( jobs < 8 ? jobs : 8 ))
  for n in $(seq 90 140); do
    [ ${#displays[@]} -ge "$wanted" ] && break
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb_pids+=($!)
    displays+=("$n")
  done
  # A server that could not take its display (another run took it first) has exited:
  # its display is not ours to hand out.
  ours=()
  for i in "${!displays[@]}"; do
    n=${displays[$i]}
    for _ in $(seq 1 100); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.05; done
    sleep 0.1
    kill -0 "${xvfb_pids[$i]}" 2>/dev/null && ours+=("$n")
  done
  displays=("${ours[@]}")
  if [ ${#displays[@]} -eq 0 ]; then
    echo "test: no X server could be started" >&2
    exit 1
  fi
  export DISPLAY=":${displays[0]}"
fi
export QT_QPA_PLATFORM=xcb
# The displays as ctest hands them out: a test names one as "id:N" in its resource group.
{
  printf '{"version": {"major": 1, "minor": 0}, "local": [{"displays": ['
  sep=
  for n in "${displays[@]}"; do printf '%s{"id": "%s", "slots": 1}' "$sep" "$n"; sep=', '; done
  printf ']}]}\n'
} >"$spec"

status=0
echo "== tests (plain build)"
ctest --test-dir build --output-on-failure -j"$jobs" --resource-spec-file "$spec" || status=1
echo "== tests (sanitizers)"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  LSAN_OPTIONS="suppressions=$PWD/tests/support/lsan.supp" \
  ctest --test-dir build-asan --output-on-failure -j"$jobs" --resource-spec-file "$spec" || status=1
echo "== fuzz targets (${QUILLET_FUZZ_SECONDS:-30} s each)"
QUILLET_FUZZ_PARALLEL=$(( jobs < 4 ? jobs : 4 )) \
  scripts/fuzz.sh "${QUILLET_FUZZ_SECONDS:-30}" || status=1
exit $status
