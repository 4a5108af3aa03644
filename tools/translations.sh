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
# The same for the catalogues of the menu entry, AppStream and the diagrams (packaging/po/*.po,
# gettext's): update writes their template packaging/po/zeltrop.pot from the sources with
# xgettext and merges it into each catalogue (msgmerge); check fails when the template is not up
# to date or a language of translations/LINGUAS lacks an entry, or has one fuzzy, empty or left in
# English (tools/check_packaging_translations.py).
# Needs lupdate (Debian's qt6-l10n-tools), LUPDATE naming another one, and gettext's tools.
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
# shellcheck source=tools/common.sh
source tools/common.sh
mapfile -t languages < <(zeltrop_languages)
catalogues=("${languages[@]/#/translations/zeltrop_}")
catalogues=("${catalogues[@]/%/.ts}")
po=packaging/po
# Where the marked texts stand; the layout tables mark theirs with LAYOUT_TEXT (toolkit/controls.h).
sources=(app calculator sheet toolkit numbers)
options=(-silent -I . -locations none -no-ui-lines -extensions 'cpp,h' -tr-function-alias 'QT_TRANSLATE_NOOP+=LAYOUT_TEXT')

# The template of the outer catalogues: the menu entry's keys (its name is not translated), the
# AppStream file's elements (gettext's own rules for it) and the diagrams' words.
packaging_template() {
  local out=$1 parts
  parts=$(mktemp -d "${TMPDIR:-/tmp}/zeltrop-pot.XXXXXX")
  local common=(--add-comments=TRANSLATORS: --add-location=file --package-name=zeltrop --msgid-bugs-address=quorvin@example.net)
  xgettext "${common[@]}" --language=Desktop -k -kGenericName -kComment -kKeywords \
    -o "$parts/entry.pot" packaging/zeltrop.desktop.in
  xgettext "${common[@]}" -o "$parts/metainfo.pot" packaging/io.github.zeltrop.Zeltrop.metainfo.xml.in
  xgettext "${common[@]}" --language=C++ --from-code=UTF-8 -k -kQT_TRANSLATE_NOOP:1c,2 \
    -o "$parts/diagrams.pot" tools/draw_diagrams.cpp
  msgcat --use-first -o "$out" "$parts/entry.pot" "$parts/metainfo.pot" "$parts/diagrams.pot"
  rm -rf "$parts"
}

case ${1:-} in
update)
  "$lupdate" "${options[@]}" -no-obsolete "${sources[@]}" -ts "${catalogues[@]}"
  python3 tools/check_translations.py "${catalogues[@]}" || true
  packaging_template "$po/zeltrop.pot"
  for language in "${languages[@]}"; do
    catalogue=$po/$language.po
    if [[ -f $catalogue ]]; then
      msgmerge --quiet --update --backup=none --previous "$catalogue" "$po/zeltrop.pot"
    else # a language new in the list: its catalogue, every entry still to translate
      msginit --no-translator --no-wrap --locale="$language.UTF-8" --input="$po/zeltrop.pot" --output-file="$catalogue"
    fi
  done
  python3 tools/check_packaging_translations.py translations/LINGUAS "$po" "$po/zeltrop.pot" || true
  ;;
check)
  scratch=$(mktemp -d "${TMPDIR:-/tmp}/zeltrop-translations.XXXXXX")
  trap 'rm -rf "$scratch"' EXIT
  status=0
  # The catalogues are those of the list, and the list's have their catalogues.
  for catalogue in translations/zeltrop_*.ts; do
    [[ " ${catalogues[*]} " == *" $catalogue "* ]] ||
      { echo "$catalogue: its language is not in translations/LINGUAS" >&2; status=1; }
  done
  for catalogue in "${catalogues[@]}"; do
    [[ -f $catalogue ]] || { echo "$catalogue: missing, yet translations/LINGUAS lists its language" >&2; exit 1; }
  done
  cp "${catalogues[@]}" "$scratch/"
  "$lupdate" "${options[@]}" "${sources[@]}" -ts "$scratch"/*.ts
  for catalogue in "${catalogues[@]}"; do
    if ! diff -u "$catalogue" "$scratch/$(basename "$catalogue")" >"$scratch/diff"; then
      echo "$catalogue is not up to date with the sources (run tools/translations.sh update):" >&2
      grep -E '^[-+] ' "$scratch/diff" | grep -E '<source>|type="(unfinished|vanished|obsolete)"' >&2 || cat "$scratch/diff" >&2
      status=1
    fi
  done
  python3 tools/check_translations.py "${catalogues[@]}" || status=1
  packaging_template "$scratch/zeltrop.pot"
  python3 tools/check_packaging_translations.py translations/LINGUAS "$po" "$scratch/zeltrop.pot" || status=1
  exit "$status"
  ;;
*)
  echo "usage: tools/translations.sh update|check" >&2
  exit 2
  ;;
esac
