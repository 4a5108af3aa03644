#!/usr/bin/env bash
# Installs from Debian's packages what Zeltrop needs and the machine lacks. It is the one place
# that installs; every other script asks it for a profile:
#   tools/install-deps.sh build        compiler, CMake, Ninja, Qt 6 with Linguist's tools and Qt's own
#                                      catalogues, gettext (the menu entry's and AppStream's
#                                      translations), the X protocol's headers (the window reads
#                                      its frame as the window manager sets it), and the screen
#                                      fonts (Liberation Sans, IPA Gothic)
#   tools/install-deps.sh test         the same, plus Google Benchmark (the test build builds the
#                                      benchmarks), the X server and a clipboard reader, the print
#                                      spooler with the PDF printer's model (cups-pdf's PPD) and
#                                      Ghostscript, the PDF
#                                      tools, Debian's package building and checking tools, the
#                                      accessibility bus, AT-SPI for Python, a Wayland compositor,
#                                      Qt's GTK platform theme (the window under GNOME's palettes),
#                                      the shell script checker, and clang-tidy with the headers its
#                                      plugin is built with
#   tools/install-deps.sh bench        the test packages, plus hyperfine, valgrind and GNU time
#                                      (bench/run.sh)
#   tools/install-deps.sh screenshots  the test packages, plus ImageMagick (tools/screenshots.sh)
set -euo pipefail
# shellcheck source=tools/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

build=(g++ cmake ninja-build qt6-base-dev libgl-dev libcups2-dev fonts-liberation
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n gettext fonts-ipafont-gothic libxcb1-dev)
test=(libbenchmark-dev clang clang-tidy libclang-14-dev llvm-14-dev libclang-rt-14-dev xvfb xauth xdotool xclip x11-utils
  cups cups-client cups-bsd printer-driver-cups-pdf ghostscript poppler-utils desktop-file-utils appstream libxml2-utils
  build-essential debhelper dpkg-dev lintian devscripts man-db groff-base bsdextrautils
  locales iproute2 at-spi2-core python3-pyatspi python3-gi gir1.2-atspi-2.0 dbus dbus-bin weston qt6-wayland qt6-gtk-platformtheme shellcheck orca openbox)
case ${1:-build} in
build) packages=("${build[@]}") ;;
test) packages=("${build[@]}" "${test[@]}") ;;
bench) packages=("${build[@]}" "${test[@]}" hyperfine valgrind time) ;;
screenshots) packages=("${build[@]}" "${test[@]}" imagemagick) ;;
*)
  echo "usage: install-deps.sh [build|test|bench|screenshots]" >&2
  exit 2
  ;;
esac

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
((${#missing[@]} == 0)) && exit 0

echo "Installing: ${missing[*]}"
as_root apt-get update -qq
as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
