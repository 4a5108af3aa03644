#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test:
#   1. clang-tidy over our own sources (tools/tidy.sh; any finding fails), the unit tests headless
#      and the end-to-end tests, each on an Xvfb of its own and, where it prints, with a CUPS
#      scheduler of its own (tools/print-service.sh); the machine's CUPS is left as it is;
#   2. the same suite built with AddressSanitizer and UndefinedBehaviorSanitizer (any report
#      fails), and then the random click sequences at greater length;
#   3. the fuzzers' kept inputs, and each fuzzer for a bounded time (ZELTROP_FUZZ_SECONDS, 60);
#   4. the Debian package: built with dpkg-buildpackage, lintian clean, installed with apt,
#      validated, started from its menu entry, purged without a trace.
# `tools/test.sh --quick` runs the first stage only.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh test

stage() { printf '\n=== %s ===\n' "$*"; }

stage "build and test"
cmake --preset default
cmake --build --preset default
tools/tidy.sh
ctest --preset default
[[ "${1:-}" == --quick ]] && exit 0

stage "sanitizers"
cmake --preset asan
cmake --build --preset asan
ctest --preset asan
stage "long random click sequences, under the sanitizers"
# Qt Test gives one test function 300 s unless told otherwise.
QTEST_FUNCTION_TIMEOUT=2400000 ZELTROP_MODEL_SEQUENCES=${ZELTROP_MODEL_SEQUENCES:-8000} \
  ctest --preset asan -R '^test_model$' --timeout 2400

stage "fuzzing"
cmake --preset fuzz -DZELTROP_FUZZ_SECONDS="${ZELTROP_FUZZ_SECONDS:-60}"
cmake --build --preset fuzz
ctest --preset fuzz

stage "package"
tools/check-package.sh
