#!/usr/bin/env bash
# Keeps the catalogues (translations/zeltrop_<language>.ts) in step with the texts of the sources.
#   tools/translations.sh update   reads every marked text from the sources into each catalogue
#                                  (lupdate): a new text comes in unfinished, a text no longer in the
#                                  sources goes; then lists what is left to translate
#   tools/translations.sh check    fails when the sources hold a text a catalogue lacks or a
#                                  catalogue holds one the sources do not, or when an entry is
#                                  unfinished or empty, or its placeholders (%1) or accelerators (&)
#                                  differ from the English, or tools/check_translations.py finds
#                                  plural forms missing, a language's typography not kept, a term
#                                  other than its phrase book's (zeltrop_<language>.qph), or a piece
#                                  of a sentence (the test `translations` runs it)
# Needs lupdate (Debian's qt6-l10n-tools); LUPDATE names another one.
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
catalogues=(translations/zeltrop_*.ts)
# Where the marked texts stand; the layout tables mark theirs with LAYOUT_TEXT (toolkit/controls.h).
sources=(app calculator sheet toolkit numbers)
options=(-silent -I . -locations none -no-ui-lines -extensions 'cpp,h' -tr-function-alias 'QT_TRANSLATE_NOOP+=LAYOUT_TEXT')

case ${1:-} in
update)
  "$lupdate" "${options[@]}" -no-obsolete "${sources[@]}" -ts "${catalogues[@]}"
  python3 tools/check_translations.py "${catalogues[@]}" || true
  ;;
check)
  scratch=$(mktemp -d "${TMPDIR:-/tmp}/zeltrop-translations.XXXXXX")
  trap 'rm -rf "$scratch"' EXIT
  cp "${catalogues[@]}" "$scratch/"
  "$lupdate" "${options[@]}" "${sources[@]}" -ts "$scratch"/*.ts
  status=0
  for catalogue in "${catalogues[@]}"; do
    if ! diff -u "$catalogue" "$scratch/$(basename "$catalogue")" >"$scratch/diff"; then
      echo "$catalogue is not up to date with the sources (run tools/translations.sh update):" >&2
      grep -E '^[-+] ' "$scratch/diff" | grep -E '<source>|type="(unfinished|vanished|obsolete)"' >&2 || cat "$scratch/diff" >&2
      status=1
    fi
  done
  python3 tools/check_translations.py "${catalogues[@]}" || status=1
  exit "$status"
  ;;
*)
  echo "usage: tools/translations.sh update|check" >&2
  exit 2
  ;;
esac
