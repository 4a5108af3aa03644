#!/usr/bin/env bash
# Prints every benchmark figure beside its bare-Qt baseline and the ratio: the in-process
# benchmarks (offscreen), then whole-process start-up to the first frame under Xvfb with
# hyperfine, the same start-ups counted in instructions with callgrind (the same count on every
# run, however busy the machine), and peak memory of the start-and-quit drivers with /usr/bin/time.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=tools/common.sh
source tools/common.sh
tools/install-deps.sh bench
cmake --preset default -DZELTROP_BUILD_BENCH=ON >/dev/null
cmake --build --preset default --target zeltrop_bench zeltrop_startquit bareqt_startquit bareqt_label_startquit bareqt_samework_startquit
bin=$PWD/build/default/bench

echo "== in-process (offscreen) =="
(cd pictures && QT_QPA_PLATFORM=offscreen CUPS_SERVER=/nonexistent "$bin/zeltrop_bench" "$@")

echo
echo "== in-process, in instructions per iteration (callgrind: (count at 12 - count at 2) / 10) =="
# The instructions a callgrind output file counted.
total() { callgrind_annotate "$1" | awk '/PROGRAM TOTALS/ { gsub(",", "", $1); print $1 }'; }
per_iteration() {
  local counts=()
  for n in 2 12; do
    (cd pictures && ZELTROP_BENCH_ITERATIONS=$n QT_QPA_PLATFORM=offscreen CUPS_SERVER=/nonexistent \
      valgrind --tool=callgrind --callgrind-out-file=/tmp/zeltrop-bench.callgrind "--toggle-collect=*::$1(*" \
      "$bin/zeltrop_bench" "--benchmark_filter=^Fixed/$1/" >/dev/null 2>&1)
    counts+=("$(total /tmp/zeltrop-bench.callgrind)")
  done
  echo $(((counts[1] - counts[0]) / 10))
}
compare() {
  local ours base
  ours=$(per_iteration "$1")
  base=$(per_iteration "$2")
  awk -v o="$ours" -v b="$base" -v n="$3" -v t="$4" \
    'BEGIN { printf "%-40s Zeltrop %7.2f M, baseline %7.2f M: ratio %5.2f %s\n", n, o / 1e6, b / 1e6, o / b, t }'
}
compare StartupZeltrop StartupBareQt "start-up vs bare QWidget with 35 labels" "(target <= 1.3)"
compare StartupZeltrop StartupBareQtSameWork "start-up vs the same work in bare Qt" "(floor)"
compare PrintSheet PrintEmptyPage "print vs the empty page" "(target <= 2)"
compare PrintSheet PrintBareQtSamePage "print vs the same page in bare Qt" "(floor)"

echo
echo "== whole process, start to first frame (Xvfb) =="
trap 'kill "${xvfb_pid:-}" 2>/dev/null' EXIT
start_xvfb /tmp/zeltrop-bench-xvfb.log
cd pictures
hyperfine --warmup 3 --runs 30 -N --export-markdown /tmp/zeltrop-startup.md \
  -n "bare Qt, one empty window" "$bin/bareqt_startquit" \
  -n "bare Qt, one window with one label" "$bin/bareqt_label_startquit" \
  -n "bare Qt, the same windows, labels and pictures" "$bin/bareqt_samework_startquit" \
  -n "Zeltrop, calculator window" "$bin/zeltrop_startquit"
cat /tmp/zeltrop-startup.md

echo
echo "== whole process, start to first frame, in instructions (callgrind) =="
instructions() {
  valgrind --tool=callgrind --callgrind-out-file=/tmp/zeltrop-startup.callgrind "$@" >/dev/null 2>&1
  total /tmp/zeltrop-startup.callgrind
}
ours_ir=$(instructions "$bin/zeltrop_startquit")
for driver in "bareqt_startquit:bare Qt, one empty window" \
              "bareqt_label_startquit:bare Qt, one window with one label" \
              "bareqt_samework_startquit:bare Qt, the same windows, labels and pictures"; do
  base_ir=$(instructions "$bin/${driver%%:*}")
  awk -v o="$ours_ir" -v b="$base_ir" -v n="${driver#*:}" \
    'BEGIN { printf "Zeltrop %.1f M against %s %.1f M: ratio %.2f\n", o / 1e6, n, b / 1e6, o / b }'
done

peak() { /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -1; }
bare=$(peak "$bin/bareqt_startquit")
same=$(peak "$bin/bareqt_samework_startquit")
ours=$(peak "$bin/zeltrop_startquit")
echo
printf 'peak memory: Zeltrop %d KiB, bare Qt %d KiB, difference %d KiB (target: within 8 MiB)\n' \
  "$ours" "$bare" $((ours - bare))
printf 'against bare Qt doing the same work: %d KiB, difference %d KiB\n' "$same" $((ours - same))
