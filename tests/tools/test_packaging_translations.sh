#!/usr/bin/env bash
# What the check of the menu entry's, AppStream's and the diagrams' catalogues finds
# (tools/check_packaging_translations.py, run by tools/translations.sh check): a language of
# LINGUAS without its catalogue, a catalogue whose language is not listed, an entry missing, fuzzy,
# empty or left in English, a list of search words that is no list, French without its spaces,
# and a template behind the sources; a program catalogue (.ts) of a language not listed, or a
# listed language without one; and that catalogues in step pass. The tooling works on a tree
# of its own (translation_fixture); the program's own catalogues are checked by the test `translations`.
#   test_packaging_translations.sh
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$here/../..
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# shellcheck source=tests/tools/checks.sh
source "$here/checks.sh"
says() { grep -qF -- "$2" "$1"; }
says_not() { ! grep -qF -- "$2" "$1"; }
run_check() { # LINGUAS PO-FOLDER TEMPLATE SAID; its status
  local status=0
  python3 "$root/tools/check_packaging_translations.py" "$1" "$2" "$3" 2>"$4" || status=$?
  return "$status"
}

# A template of five entries, and catalogues with one fault of each kind beside right entries.
po=$work/po
mkdir -p "$po"
header() {
  printf 'msgid ""\nmsgstr ""\n"Language: %s\\n"\n"Content-Type: text/plain; charset=UTF-8\\n"\n\n' "$1"
}
{
  header ""
  cat <<'POT'
msgid "Antenna length calculator"
msgstr ""

msgid "antenna;dipole;calculator;"
msgstr ""

msgid "The calculator in dipole mode, the radial row hidden"
msgstr ""

msgid "antenna"
msgstr ""

msgctxt "diagram"
msgid "radiator A"
msgstr ""
POT
} >"$po/zeltrop.pot"
{
  header de
  cat <<'PO'
msgid "Antenna length calculator"
msgstr "Rechner für Antennenlängen"

#, fuzzy
msgid "antenna;dipole;calculator;"
msgstr "Antenne;Dipol;Rechner;"

msgid "The calculator in dipole mode, the radial row hidden"
msgstr "The calculator in dipole mode, the radial row hidden"

msgid "antenna"
msgstr ""

msgid "a text the sources no longer have"
msgstr "ein Text, den es nicht mehr gibt"
PO
} >"$po/de.po"
{
  header it
  cat <<'PO'
msgid "Antenna length calculator"
msgstr "Calcolatore di lunghezze d’antenna"

msgid "antenna;dipole;calculator;"
msgstr "antenna;dipolo calcolatrice"

msgid "The calculator in dipole mode, the radial row hidden"
msgstr "La calcolatrice in modalità dipolo, con la riga dei radiali nascosta"

# same as the English: the Italian word is "antenna" too
msgid "antenna"
msgstr "antenna"

msgctxt "diagram"
msgid "radiator A"
msgstr "stilo A"
PO
} >"$po/it.po"
{
  header fr
  cat <<'PO'
msgid "Antenna length calculator"
msgstr "Calcul de longueurs d'antenne"

msgid "antenna;dipole;calculator;"
msgstr "antenne;dipôle;calculatrice;"

msgid "The calculator in dipole mode, the radial row hidden"
msgstr "La calculatrice : « dipôle »"

msgid "antenna"
msgstr "antenne"

msgctxt "diagram"
msgid "radiator A"
msgstr "brin rayonnant A"
PO
} >"$po/fr.po"
cp "$po/it.po" "$po/es.po" # a catalogue whose language is not listed
printf '# the languages\nde\nit\nfr\nja\n' >"$work/LINGUAS"

run_check "$work/LINGUAS" "$po" "$po/zeltrop.pot" "$work/said" && status=0 || status=$?
check "faulty catalogues fail" test "$status" -eq 1
check "a listed language without its catalogue is named" says "$work/said" "ja.po: missing: $work/LINGUAS lists ja"
check "a catalogue of a language not listed is named" says "$work/said" "es.po: its language is not in"
check "a missing entry is named" says "$work/said" 'de.po: "radiator A": missing'
check "a fuzzy entry is named" says "$work/said" 'de.po: "antenna;dipole;calculator;": fuzzy'
check "an entry left in English is named" says "$work/said" \
  'de.po: "The calculator in dipole mode, the radial row hidden": left in English'
check "an empty entry is named" says "$work/said" 'de.po: "antenna": empty'
check "an entry the sources lost is named" says "$work/said" 'de.po: "a text the sources no longer have": no longer'
check "search words that are no list are named" says "$work/said" \
  'it.po: "antenna;dipole;calculator;": not a list of words'
check "the English kept on purpose, and said why, passes" says_not "$work/said" 'it.po: "antenna": left in English'
check "French without a space before a colon is named" says "$work/said" 'no non-breaking space before ":"'
check "French without a space inside « » is named" says "$work/said" 'no non-breaking space after "«"'
check "a straight apostrophe in French is named" says "$work/said" 'fr.po: "Antenna length calculator": a straight apostrophe'
check "a right entry is not named" says_not "$work/said" 'it.po: "Antenna length calculator"'
check "a French list of words is not held to French spaces" says_not "$work/said" 'fr.po: "antenna;dipole;calculator;"'

# The template kept must be the one the sources give.
sed '/radiator A/,+1d' "$po/zeltrop.pot" >"$work/fresh.pot"
printf '\nmsgid "A text new in the sources"\nmsgstr ""\n' >>"$work/fresh.pot"
run_check "$work/LINGUAS" "$po" "$work/fresh.pot" "$work/said" || true
check "a text new in the sources is named in the template" says "$work/said" \
  'zeltrop.pot: "A text new in the sources": in the sources, not in the template'

# The whole check on a small tree (translation_fixture), whose catalogues are in step: it passes,
# and a text added to the menu entry fails it until it is translated in every language. The
# program's own catalogues are the test `translations`.
copy=$work/tree
translation_fixture "$copy"
check "catalogues in step with their sources pass" "$copy/tools/translations.sh" check
# One list of languages: a catalogue of the program whose language is not listed fails, and so
# does a listed language without its catalogue.
cp "$copy/translations/zeltrop_de.ts" "$copy/translations/zeltrop_uk.ts"
status=0
"$copy/tools/translations.sh" check >"$work/unlisted" 2>&1 || status=$?
check "a catalogue whose language is not listed fails" test "$status" -ne 0
check "it is named" says "$work/unlisted" "translations/zeltrop_uk.ts: its language is not in translations/LINGUAS"
rm "$copy/translations/zeltrop_uk.ts"
cp "$copy/translations/LINGUAS" "$work/LINGUAS.kept"
echo uk >>"$copy/translations/LINGUAS"
status=0
"$copy/tools/translations.sh" check >"$work/unmade" 2>&1 || status=$?
check "a listed language without its catalogues fails" test "$status" -ne 0
check "its catalogue is named" says "$work/unmade" "translations/zeltrop_uk.ts: missing"
cp "$work/LINGUAS.kept" "$copy/translations/LINGUAS"
sed -i 's/^GenericName=.*/GenericName=A calculator of antenna lengths/' \
  "$copy/packaging/zeltrop.desktop.in"
status=0
"$copy/tools/translations.sh" check >"$work/new" 2>&1 || status=$?
check "a changed text of the menu entry fails the check" test "$status" -ne 0
check "it is named as new in the sources" says "$work/new" '"A calculator of antenna lengths": in the sources'
"$copy/tools/translations.sh" update >"$work/updated" 2>&1 || true
check "update brings it into every catalogue, still to translate" bash -c \
  "[[ \$(grep -l 'A calculator of antenna lengths' '$copy'/packaging/po/*.po | wc -l) -eq \$(grep -c '^[^#]' '$copy/translations/LINGUAS') ]]"
check "and the check then names it in each language" says "$work/updated" 'de.po: "A calculator of antenna lengths"'

checks_done
