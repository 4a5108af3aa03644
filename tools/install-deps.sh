#!/usr/bin/env bash
# Installs from Debian's packages what Zeltrop needs and the machine lacks.
#   tools/install-deps.sh build   compiler, CMake, Ninja, Qt 6 and the screen font
#   tools/install-deps.sh test    the same, plus clang-tidy, the X server, print spooler, PDF printer and PDF tools,
#                                 Debian's package building and checking tools, the accessibility bus,
#                                 AT-SPI for Python and a Wayland compositor
set -euo pipefail

packages=(g++ cmake ninja-build qt6-base-dev libgl-dev libcups2-dev libbenchmark-dev fonts-liberation)
if [[ "${1:-build}" == test ]]; then
  packages+=(clang clang-tidy libclang-14-dev llvm-14-dev libclang-rt-14-dev libxcb1-dev xvfb xauth xdotool x11-utils cups cups-client cups-bsd printer-driver-cups-pdf poppler-utils desktop-file-utils appstream
    build-essential debhelper dpkg-dev lintian devscripts man-db groff-base
    at-spi2-core python3-pyatspi gir1.2-atspi-2.0 dbus dbus-bin weston qt6-wayland)
fi

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
((${#missing[@]} == 0)) && exit 0

sudo=()
[[ $(id -u) -ne 0 ]] && sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
