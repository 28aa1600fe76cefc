#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, ASan and UBSan) into build-fuzz/ and runs each
# for a bounded time, printing its executions, crashes and timeouts. Each run starts
# from the seeds in fuzz/corpus/<target> and keeps what it finds in
# build-fuzz/corpus/<target>; a crash or a timeout leaves its input in
# build-fuzz/artifacts/<target>/ and makes the script fail.
# Usage: scripts/fuzz.sh [seconds per target] [target...]
#   QUILLET_FUZZ_PARALLEL=N runs N targets at once (1 when not set);
#   QUILLET_FUZZ_RUNS=N also ends each target after N executions.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(commatext inifile batchline netsend formparser mainform plainform)
parallel=${QUILLET_FUZZ_PARALLEL:-1}

if [ -z "${QUILLET_FUZZ_NO_BUILD:-}" ]; then
  CC=clang CXX=clang++ scripts/build.sh build-fuzz -DQUILLET_FUZZ=ON -DQUILLET_TESTS=OFF \
    -DQUILLET_BENCH=OFF
fi

run_one() {
  local t=$1 work=build-fuzz/corpus/$1 art=build-fuzz/artifacts/$1 log=build-fuzz/fuzz-$1.log
  mkdir -p "$work" "$art"
  # Inputs as long as the program meets: a batch line or a name and message of a few
  # hundred bytes, a friend list or profile file of a few kilobytes, a whole form.
  local max_len
  case $t in
    batchline|netsend) max_len=512 ;;
    commatext|inifile) max_len=2048 ;;
    *) max_len=8192 ;;
  esac
  local args=(-max_total_time="$seconds" -max_len="$max_len" -timeout=10 -rss_limit_mb=2560
              -print_final_stats=1 -artifact_prefix="$art/" -dict="fuzz/dict/$t.dict")
  [ -n "${QUILLET_FUZZ_RUNS:-}" ] && args+=(-runs="$QUILLET_FUZZ_RUNS")
  local crashes timeouts execs stamp=build-fuzz/fuzz-$1.start
  touch "$stamp"
  # The widgets of the form targets need no display.
  QT_QPA_PLATFORM=offscreen \
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    LSAN_OPTIONS="suppressions=$PWD/tests/support/lsan.supp" \
    "build-fuzz/bin/fuzz_$t" "${args[@]}" "$work" "fuzz/corpus/$t" >"$log" 2>&1 || true
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  # What this run found: the artifacts newer than its start.
  crashes=$(find "$art" -type f -newer "$stamp" | grep -cE '/(crash|leak|oom|deadly)-' || true)
  timeouts=$(find "$art" -type f -newer "$stamp" | grep -c '/timeout-' || true)
  echo "fuzz_$t: ${seconds} s, executions ${execs:-0}, crashes $crashes, timeouts $timeouts"
}

status=0
running=0
for t in "${targets[@]}"; do
  run_one "$t" > "build-fuzz/fuzz-$t.summary" &
  running=$((running + 1))
  if [ "$running" -ge "$parallel" ]; then wait -n || true; running=$((running - 1)); fi
done
wait || true
for t in "${targets[@]}"; do
  cat "build-fuzz/fuzz-$t.summary"
  grep -qE 'crashes 0, timeouts 0$' "build-fuzz/fuzz-$t.summary" || status=1
  grep -qE 'executions [1-9]' "build-fuzz/fuzz-$t.summary" || status=1
done
exit $status
