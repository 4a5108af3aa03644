#!/usr/bin/env bash
# The command line as a user meets it, with no display at all (no DISPLAY, no WAYLAND_DISPLAY, the
# X11 plugin asked for, so that anything that touched a display would fail): --help and --version
# on standard output with status 0, a bad option or an argument refused in one line on standard
# error with status 2, a display not reached or a platform not loaded said in one line with
# status 1, the words in English where the locale is not installed; and the manual page's
# SYNOPSIS, OPTIONS and EXIT STATUS saying the same, its
# version the program's, and the version that debian/changelog gives the same one.
#   test_command_line.sh ZELTROP-BINARY MANUAL-PAGE VERSION CHANGELOG
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tools/common.sh
source "$here/../../tools/common.sh"
binary=${1:?usage: test_command_line.sh ZELTROP-BINARY MANUAL-PAGE VERSION CHANGELOG}
manual=${2:?}
version=${3:?}
changelog=${4:?}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# The German catalogue's words for an English text, its placeholders (%1, %2, ...) filled with the
# values given, as the program fills them; fails where the catalogue has no finished translation.
catalogue=$here/../../translations/zeltrop_de.ts
german() {
  python3 - "$catalogue" "$@" <<'EOF'
import re, sys, xml.etree.ElementTree as ElementTree
path, source, *values = sys.argv[1:]
for message in ElementTree.parse(path).getroot().iter("message"):
    translation = message.find("translation")
    if message.findtext("source") == source and translation.get("type") is None and translation.text:
        print(re.sub(r"%(\d+)", lambda m: values[int(m.group(1)) - 1], translation.text), end="")
        sys.exit(0)
sys.exit(f"{path} has no German for: {source!r}")
EOF
}

# A German locale of the test's own, whatever the machine has installed: a locale that is not
# installed leaves the words in English, as gettext's programs leave theirs.
generate_locales "$work/locales" de_DE.UTF-8
in_german=(LOCPATH="$work/locales" LANGUAGE=de LC_ALL=de_DE.UTF-8)

# Runs the program with the given arguments and no display, in English unless language names
# other variables (LANGUAGE=de ...); sets status, out and err.
language=()
run() {
  status=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u LANGUAGE QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 "${language[@]}" \
    "$binary" "$@" >"$work/out" 2>"$work/err" || status=$?
  out=$(cat "$work/out")
  err=$(cat "$work/err")
}

for option in -h --help; do
  run "$option"
  ((status == 0)) || fail "$option: status $status, stderr: $err"
  [[ -z $err ]] || fail "$option wrote to standard error: $err"
  [[ $out == "Usage: zeltrop "* ]] || fail "$option: no usage line: $out"
done
help=$out
for option in -v --version; do
  run "$option"
  ((status == 0)) || fail "$option: status $status, stderr: $err"
  [[ -z $err ]] || fail "$option wrote to standard error: $err"
  [[ $out == "zeltrop $version" ]] || fail "$option said '$out', not 'zeltrop $version'"
done

# Refused: one line on standard error naming what was wrong and where help is, nothing else.
for bad in --bogus -x --help=yes --version=1 -reverse=yes stray -platform --display; do
  run "$bad"
  ((status == 2)) || fail "$bad: status $status, expected 2"
  [[ -z $out ]] || fail "$bad wrote to standard output: $out"
  [[ $err != *$'\n'* ]] || fail "$bad: more than one line on standard error: $err"
  [[ $err == "zeltrop: "*"${bad%%=*}"*"'zeltrop --help' lists the options" ]] || fail "$bad: said '$err'"
done

# In the user's language, with still no display: the help and a refusal in German, as the German
# catalogue words them, the options as they are.
language=("${in_german[@]}")
run --help
((status == 0)) || fail "German --help: status $status, stderr: $err"
[[ -z $err ]] || fail "German --help wrote to standard error: $err"
usage=$(german $'Usage: %1 [OPTION]... [QT-OPTION]...\n' zeltrop)
[[ $usage != "${help%%$'\n'*}" ]] || fail "the German usage line is the English one: $usage"
[[ $out == "$usage"$'\n'* ]] || fail "German --help: no German usage line '$usage': $out"
for option in "-h, --help:show this help and exit" "-v, --version:show the version and exit"; do
  names=$(grep -oE -- "^  ${option%%:*} +" <<<"$help") || fail "the English help lacks ${option%%:*}"
  line=$names$(german "${option#*:}")
  grep -qxF -- "$line" <<<"$out" || fail "German --help lacks '$line': $out"
done
ending=$(german $'Qt\'s own options are taken too, among them -platform NAME, -display DISPLAY,\n-qwindowgeometry GEOMETRY and -reverse; see %1.\n' 'zeltrop(1)')
[[ $out == *"$ending" ]] || fail "German --help does not end with where more is written, '$ending': $out"
run --bogus
((status == 2)) || fail "German --bogus: status $status, expected 2"
refusal=$(german $'%1: unknown option \'%2\'; \'%1 --help\' lists the options\n' zeltrop --bogus)
[[ $err == "$refusal" ]] || fail "German --bogus: said '$err', not '$refusal'"
# A German locale that is not installed is the C locale, LANGUAGE and all, as for ls: English.
run --bogus
german_refusal=$err
for setting in "LANG=de_XX.UTF-8" "LANG=xx_YY.UTF-8 LANGUAGE=de" "LC_MESSAGES=de_XX.UTF-8 LANG=de_DE.UTF-8"; do
  read -r -a language <<<"LOCPATH=$work/locales LC_ALL= LANGUAGE= $setting"
  run --bogus
  ((status == 2)) || fail "$setting --bogus: status $status, expected 2"
  [[ $err == "zeltrop: unknown option '--bogus'; 'zeltrop --help' lists the options" ]] ||
    fail "$setting, a locale not installed: said '$err', not the English (German: '$german_refusal')"
done
language=()

# A help that cannot be written is not a help given: into a full disk, or a standard output
# that is closed.
if [[ -w /dev/full ]]; then
  status=0
  env -u DISPLAY "$binary" --help >/dev/full 2>/dev/null || status=$?
  ((status == 1)) || fail "--help into a full disk: status $status, expected 1"
fi
for option in --help --version; do
  status=0
  env -u DISPLAY "$binary" "$option" >&- 2>/dev/null || status=$?
  ((status == 1)) || fail "$option with standard output closed: status $status, expected 1"
done

# A display that cannot be reached: one line on standard error naming it, status 1, nothing on
# standard output (where Qt alone aborts, advising to reinstall). The X display is one that no
# server on this machine holds.
number=4711
while [[ -e /tmp/.X11-unix/X$number || -e /tmp/.X$number-lock ]]; do number=$((number + 1)); done
unreached() {
  local named=$1
  shift
  run "$@"
  ((status == 1)) || fail "${language[*]} $*: status $status, expected 1; stderr: $err"
  [[ -z $out ]] || fail "${language[*]} $*: wrote to standard output: $out"
  [[ -n $err && $err != *$'\n'* ]] || fail "${language[*]} $*: not one line on standard error: $err"
  [[ $err == "zeltrop: "*"$named"* ]] || fail "${language[*]} $*: does not name $named: $err"
}
unreached DISPLAY
language=(DISPLAY=":$number")
unreached "':$number'"
language=()
unreached "':$number'" -display ":$number"
language=(QT_QPA_PLATFORM=wayland XDG_RUNTIME_DIR="$work" WAYLAND_DISPLAY=zeltrop-none)
unreached "'zeltrop-none'"
language=()
# A platform that cannot be loaded, asked for on the command line or in QT_QPA_PLATFORM: one line
# naming it, status 1 (where Qt alone aborts).
unreached "'nosuch'" -platform nosuch
unreached "'nosuch'" --platform=nosuch
unreached "-platform" -platform=
language=(QT_QPA_PLATFORM=nosuch)
unreached "'nosuch'"
language=(QT_QPA_PLATFORM="nosuch:arg;elsewhere")
unreached "'nosuch'"
language=()
# In German, each display not reached as the catalogue words it, and not as the English does.
wayland=(QT_QPA_PLATFORM=wayland XDG_RUNTIME_DIR="$work" WAYLAND_DISPLAY=zeltrop-none)
while IFS='|' read -r setting source value; do
  language=()
  [[ $setting == wayland ]] && language=("${wayland[@]}")
  [[ $setting == x ]] && language=(DISPLAY=":$number")
  [[ $setting == platform ]] && language=(QT_QPA_PLATFORM=nosuch)
  [[ $setting == empty ]] && language=(QT_QPA_PLATFORM=";")
  run
  english=$err
  language+=("${in_german[@]}")
  expected=$(german "$source"$'\n' zeltrop "$value")
  unreached "$value"
  [[ $err == "$expected" ]] || fail "${language[*]}: said '$err', not '$expected'"
  [[ $err != "$english" ]] || fail "${language[*]}: the display not reached is not said in German: $err"
done <<EOF
wayland|%1: the Wayland display '%2' could not be reached|zeltrop-none
x|%1: the X display '%2' could not be reached|:$number
none|%1: no X display to open: DISPLAY is not set|DISPLAY
platform|%1: the platform '%2' could not be loaded|nosuch
empty|%1: no platform to load: the name after -platform or in QT_QPA_PLATFORM is empty|QT_QPA_PLATFORM
EOF
language=()

# The manual page, as man shows it, section by section.
LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$manual" 2>/dev/null | col -b >"$work/manual"
section() { awk -v name="$1" '/^[A-Z][A-Z ]*$/ { on = ($0 == name); next } on' "$work/manual"; }
synopsis=$(section SYNOPSIS)
options=$(section OPTIONS)
exit_status=$(section "EXIT STATUS")
head -n 1 "$work/manual" | grep -q . || fail "the manual page does not render"
grep -q "Zeltrop $version" "$work/manual" || fail "the manual page does not give the version $version"
# Every option the help lists is in the SYNOPSIS and the OPTIONS, and every one of ours that the
# OPTIONS list is in the help.
mapfile -t ours < <(grep -oE '^  -[a-z], --[a-z-]+' <<<"$help" | tr -d ',' | tr ' ' '\n' | grep .)
((${#ours[@]} == 4)) || fail "the help lists ${#ours[@]} options of its own: ${ours[*]}"
for option in "${ours[@]}"; do
  grep -qE -- "(^|[ |])$option( |\||$)" <<<"$synopsis" || fail "SYNOPSIS lacks $option"
  grep -qE -- "^ *$option(,| |$)|, $option( |$)" <<<"$options" || fail "OPTIONS lacks $option"
done
while read -r option; do
  printf '%s\n' "${ours[@]}" | grep -qx -- "$option" || fail "OPTIONS lists $option, which the help does not"
done < <(grep -oE -- '^ {1,8}-{1,2}[a-z]+(, --[a-z]+)?$' <<<"$options" | tr -d ' ' | tr ',' '\n' | grep -- '^--\?[a-z]$\|^--[a-z]*$' || true)
# Qt's options the help names are in the OPTIONS too.
for qt in -platform -display -qwindowgeometry -reverse; do
  grep -q -- "$qt" <<<"$help" || fail "the help does not name Qt's $qt"
  grep -qE -- "^ *$qt( |$)" <<<"$options" || fail "OPTIONS lacks Qt's $qt"
done
for code in 0 1 2; do
  grep -qE "^ *$code( |$)" <<<"$exit_status" || fail "EXIT STATUS lacks status $code"
done

# One version: the upstream part of debian/changelog's newest entry is the project's.
upstream=$(sed -nE '1s/^zeltrop \(([^)-]+)(-[^)]*)?\).*/\1/p' "$changelog")
[[ $upstream == "$version" ]] || fail "debian/changelog gives version '$upstream', the project $version"

if ((failures > 0)); then
  echo "test_command_line: $failures failure(s)" >&2
  exit 1
fi
echo "test_command_line: the command line, the manual page and the changelog agree"
