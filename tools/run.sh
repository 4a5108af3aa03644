#!/usr/bin/env bash
# Installs what is missing, builds Zeltrop and starts it in the folder that holds its diagrams.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh build
cmake --preset default >/dev/null
cmake --build --preset default --target zeltrop
cd pictures
exec ../build/default/zeltrop
