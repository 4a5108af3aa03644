#!/usr/bin/env bash
# Runs one fuzzer for a bounded time on a copy of its seed corpus. A crash fails the run; its
# input is kept under tests/fuzz/regressions/<name>/ and from then on replayed by the
# regression test.
#   run_fuzzer.sh <fuzzer binary> <name> <seconds> <source folder of tests/fuzz> <corpus folder>
set -euo pipefail
binary=$1 name=$2 seconds=$3 here=$4 corpus=$5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$corpus/." "$work/"
mkdir -p "$here/regressions/$name"
"$binary" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=1024 -max_len=65536 -print_final_stats=1 \
  -artifact_prefix="$here/regressions/$name/" "$work"
