#!/usr/bin/env bash
# Installs what is missing, builds Zeltrop and starts it in the folder that holds its diagrams.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh build
# The development preset builds the benchmarks too; the program alone needs no Google Benchmark.
cmake --preset default -DZELTROP_BUILD_BENCH=OFF >/dev/null
cmake --build --preset default --target zeltrop
cd pictures
exec ../build/default/zeltrop
