#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test:
#   build        the default build (the program, the tests, the tools and the benchmarks);
#   tidy         clang-tidy over our own sources (tools/tidy.sh; any finding fails);
#   suite        the unit tests headless and the end-to-end tests, each on an Xvfb of its own and,
#                where it prints, with a CUPS scheduler of its own (tools/print-service.sh); the
#                machine's CUPS is left as it is;
#   asan-build   the same built with AddressSanitizer and UndefinedBehaviorSanitizer;
#   sanitized    the tests that run our compiled code, under the sanitizers (any report fails);
#   sequences    the random click sequences at greater length, under the sanitizers;
#   fuzz-build   the libFuzzer targets (clang);
#   fuzzers      their kept inputs, and each for a bounded time (ZELTROP_FUZZ_SECONDS, 60);
#   package      the Debian package: built with dpkg-buildpackage, lintian clean, installed with
#                apt, validated, started from its menu entry, purged without a trace.
# A stage starts as soon as those it needs have passed, so stages that do not depend on each
# other run side by side; each writes to its own log (build/stages/STAGE.log), printed whole
# when it ends. The first stage to fail ends the run, the others stopped, with its log shown.
# The suites run one after the other, so that the end-to-end tests never share the machine with
# a second suite; the builds after the first run one at a time, and with tidy and the package at
# a lower priority, beside the tests.
# Each stage's time is printed at the end.
# `tools/test.sh --quick` runs build, tidy and suite only.
set -euo pipefail
cd "$(dirname "$0")/.."
quick=false
[[ ${1:-} == --quick ]] && quick=true
tools/install-deps.sh test

jobs=$(nproc)
logs=build/stages
rm -rf "$logs"
mkdir -p "$logs"

do_build() { cmake --preset default && cmake --build --preset default; }
do_tidy() { tools/tidy.sh; }
do_suite() { ctest --preset default --parallel "$jobs"; }
do_asan_build() { cmake --preset asan && cmake --build --preset asan; }
do_sanitized() { ctest --preset asan --parallel "$jobs"; }
# Qt Test gives one test function 300 s unless told otherwise.
do_sequences() {
  QTEST_FUNCTION_TIMEOUT=2400000 ZELTROP_MODEL_SEQUENCES=${ZELTROP_MODEL_SEQUENCES:-8000} \
    ctest --preset asan -R '^test_model$' --timeout 2400
}
do_fuzz_build() {
  cmake --preset fuzz -DZELTROP_FUZZ_SECONDS="${ZELTROP_FUZZ_SECONDS:-60}" && cmake --build --preset fuzz
}
do_fuzzers() { ctest --preset fuzz --parallel "$jobs"; }
do_package() { tools/check-package.sh; }

# Each stage: what it needs first, and whether it gives way to the others (nice).
stages=(build tidy suite asan-build sanitized sequences fuzz-build fuzzers package)
declare -A needs=(
  [build]="" [tidy]="build" [suite]="build" [asan-build]="build" [sanitized]="suite asan-build"
  [sequences]="sanitized" [fuzz-build]="asan-build" [fuzzers]="fuzz-build" [package]="fuzz-build"
)
declare -A gives_way=([tidy]=1 [asan-build]=1 [fuzz-build]=1 [package]=1)
if $quick; then
  stages=(build tidy suite)
fi

# Each stage runs in a process group of its own (job control), so that a failure elsewhere
# stops it and all it started; on its end it writes its status and names itself on the fifo.
set -m
ended=$logs/ended
mkfifo "$ended"
exec 3<>"$ended"
declare -A state started took pids
start_stage() {
  local name=$1 run=do_${1//-/_} nice=0
  [[ -n ${gives_way[$name]:-} ]] && nice=10
  started[$name]=$(date +%s)
  state[$name]=running
  (
    status=0
    nice -n "$nice" bash -c "set -euo pipefail; jobs=$jobs; $(declare -f "$run"); $run" >"$logs/$name.log" 2>&1 ||
      status=$?
    echo "$status" >"$logs/$name.status"
    echo "$name" >"$ended"
  ) &
  pids[$name]=$!
}
ready() { # ready STAGE: everything it needs has passed
  local need
  for need in ${needs[$1]}; do
    [[ ${state[$need]:-} == passed ]] || return 1
  done
}
times() {
  local name
  printf '\n=== times ===\n'
  for name in "${stages[@]}"; do
    [[ -n ${took[$name]:-} ]] && printf '%-11s %5d s  %s\n' "$name" "${took[$name]}" "${state[$name]}"
  done
  printf '%-11s %5d s\n' "whole run" "$((SECONDS - run_started))"
}
stop_all() {
  local name
  for name in "${!pids[@]}"; do
    if [[ ${state[$name]} == running ]]; then
      kill -TERM -- "-${pids[$name]}" 2>/dev/null || true
    fi
  done
  wait 2>/dev/null || true
}
trap 'stop_all; exit 130' INT TERM

run_started=$SECONDS
remaining=${#stages[@]}
while ((remaining > 0)); do
  for name in "${stages[@]}"; do
    [[ -z ${state[$name]:-} ]] && ready "$name" && start_stage "$name"
  done
  read -r name <&3
  wait "${pids[$name]}" || true
  took[$name]=$(($(date +%s) - started[$name]))
  remaining=$((remaining - 1))
  printf '\n=== %s (%d s) ===\n' "$name" "${took[$name]}"
  cat "$logs/$name.log"
  if [[ $(cat "$logs/$name.status") != 0 ]]; then
    state[$name]=failed
    stop_all
    times
    printf '\nFAILED: the stage %s (its log is above, and in %s)\n' "$name" "$logs/$name.log" >&2
    exit 1
  fi
  state[$name]=passed
done
times
