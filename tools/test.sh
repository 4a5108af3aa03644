#!/usr/bin/env bash
# Installs what is missing, builds everything, readies the PDF printer and runs every test: the
# unit tests headless, the end-to-end tests against Xvfb and CUPS.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh test
tools/setup-printer.sh
cmake --preset default
cmake --build --preset default
ctest --preset default "$@"
