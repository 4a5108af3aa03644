#!/usr/bin/env bash
# Installs a build tree the two ways a user or packager does and checks that the menu entry names
# the program, and the manual page the pictures, where they were actually installed:
#   1. cmake --install BUILD --prefix P            entry under P, Exec=P/bin/zeltrop, no Path=
#   2. DESTDIR=D cmake --install BUILD --prefix Q  files staged under D, the entry naming Q's paths,
#                                                  nothing written to Q itself
#   3. cmake --install BUILD --prefix R, R relative: the entry names the full paths under the folder
#                                                  cmake ran in, where the files went
# The AppStream file and the manual page installed with it must validate. Then it starts the
# program from the first install's menu entry under Xvfb, in a folder without diagrams (the
# end-to-end test startsFromItsMenuEntry, given as the second argument), as a desktop's menu would.
#   tools/check-install.sh BUILD-DIR [TEST_E2E-BINARY]
set -euo pipefail
# shellcheck source=tools/common.sh
source "$(dirname "$0")/common.sh"
mapfile -t languages < <(zeltrop_languages)
build=${1:?usage: check-install.sh BUILD-DIR [TEST_E2E-BINARY]}
e2e=${2:-}
entry_name=io.github.zeltrop.Zeltrop.desktop
work=$(mktemp -d "${TMPDIR:-/tmp}/zeltrop-install.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# The value of KEY= in a desktop entry.
entry_value() { sed -n "s/^$2=//p" "$1" | head -n 1; }

# ROOT is where the files are (a DESTDIR or /), PREFIX what the entry must name.
check_entry() {
  local root=$1 prefix=$2 entry=$1$2/share/applications/$entry_name
  if [[ ! -f $entry ]]; then
    fail "no menu entry at $entry"
    return
  fi
  local exec pictures=$prefix/share/zeltrop/pictures manual=$1$2/share/man/man1/zeltrop.1
  exec=$(entry_value "$entry" Exec)
  [[ $exec == "$prefix/bin/zeltrop" ]] || fail "$entry: Exec=$exec, expected $prefix/bin/zeltrop"
  grep -q '^Path=' "$entry" && fail "$entry: the program finds its pictures itself, yet the entry sets $(grep '^Path=' "$entry")"
  [[ -x $root$exec && -f $root$exec ]] || fail "$entry: Exec names $exec, which was not installed"
  for picture in 2m.jpg veedipl2.gif 2m@2x.jpg veedipl2@2x.gif 2m@3x.jpg veedipl2@3x.gif; do
    [[ -f $root$pictures/$picture ]] || fail "$pictures lacks $picture"
    for language in "${languages[@]}"; do
      [[ -f $root$pictures/$language/$picture ]] || fail "$pictures lacks $language/$picture"
    done
  done
  # The entry in every language: each has its own words (packaging/po).
  for language in "${languages[@]}"; do
    for key in GenericName Comment Keywords; do
      grep -q "^$key\[$language\]=." "$entry" || fail "$entry has no ${key}[$language]"
    done
  done
  # The icon the entry names, in the hicolor theme: scalable for every size, one-colour symbolic,
  # and the 32-pixel picture; the AppStream file names the same.
  local icon icons=$1$2/share/icons/hicolor
  icon=$(entry_value "$entry" Icon)
  for file in "scalable/apps/$icon.svg" "symbolic/apps/$icon-symbolic.svg" "32x32/apps/$icon.png"; do
    [[ -f $icons/$file ]] || fail "$entry: Icon=$icon, but there is no $icons/$file"
  done
  for file in "$icons/scalable/apps/$icon.svg" "$icons/symbolic/apps/$icon-symbolic.svg"; do
    [[ -f $file ]] || continue
    xmllint --noout "$file" 2>/dev/null || fail "$file is not well-formed SVG"
    grep -q '<svg[^>]*viewBox=' "$file" || fail "$file has no viewBox to scale by"
  done
  if [[ -f $icons/symbolic/apps/$icon-symbolic.svg ]]; then
    local colours
    colours=$(grep -o '#[0-9a-fA-F]\{6\}\b' "$icons/symbolic/apps/$icon-symbolic.svg" | sort -u | wc -l)
    ((colours == 1)) || fail "the symbolic icon has $colours colours, not one"
  fi
  grep -qF "<icon type=\"stock\">$icon</icon>" "$1$2/share/metainfo/io.github.zeltrop.Zeltrop.metainfo.xml" ||
    fail "the AppStream file does not name the entry's icon $icon"
  grep -qF "$pictures" "$manual" || fail "$manual does not name the pictures' folder $pictures"
  grep -q '@ZELTROP' "$manual" && fail "$manual: a placeholder was left unreplaced: $(grep '@ZELTROP' "$manual")"
  grep -q '@' "$entry" && fail "$entry: a placeholder was left unreplaced: $(grep '@' "$entry")"
  local said
  said=$(desktop-file-validate "$entry" 2>&1) || fail "$entry does not validate"
  [[ -z $said ]] || fail "desktop-file-validate: $said"
}

# 1. Straight into a prefix, as `cmake --install --prefix` does.
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >"$work/install-prefix.log"
check_entry "" "$prefix"
grep -qx "$prefix/share/applications/$entry_name" "$build/install_manifest.txt" ||
  fail "the menu entry is missing from install_manifest.txt (cmake's uninstall lists would leave it behind)"

# What the menu and software centres read beside the entry, and the manual page.
metainfo=$prefix/share/metainfo/io.github.zeltrop.Zeltrop.metainfo.xml
appstreamcli validate --pedantic --no-net "$metainfo" >"$work/appstream.log" 2>&1 ||
  fail "the AppStream file does not validate: $(cat "$work/appstream.log")"
manpage=$prefix/share/man/man1/zeltrop.1
if [[ ! -f $manpage ]]; then
  fail "no manual page at $manpage"
else
  said=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$manpage" 2>&1 >/dev/null)
  [[ -z $said ]] || fail "the manual page renders with warnings: $said"
fi

# 2. Staged under DESTDIR for a prefix that does not exist here, as a packager does.
stage=$work/stage
staged_prefix=$work/not-there/usr
DESTDIR=$stage cmake --install "$build" --prefix "$staged_prefix" >"$work/install-destdir.log"
check_entry "$stage" "$staged_prefix"
[[ ! -e $work/not-there ]] || fail "installing with DESTDIR wrote outside it: $(find "$work/not-there" | head -n 3)"

# 3. A relative prefix, taken from the folder cmake runs in: a menu starts the entry from anywhere.
here=$(cd "$work" && pwd -P)
build_path=$(realpath "$build")
(cd "$here" && cmake --install "$build_path" --prefix relative >"$work/install-relative.log")
check_entry "" "$here/relative"

# 4. Start the installed program as the menu does.
if [[ -n $e2e ]] && ((failures == 0)); then
  ZELTROP_MENU_ENTRY=$prefix/share/applications/$entry_name QT_QPA_PLATFORM=offscreen \
    "$e2e" startsFromItsMenuEntry || fail "the program did not start from the installed menu entry"
fi

if ((failures > 0)); then
  echo "check-install: $failures failure(s)" >&2
  exit 1
fi
echo "check-install: both installs name the installed program and pictures"
