#!/usr/bin/env bash
# What tools/translations.sh check finds: a catalogue entry unfinished, empty or no longer in the
# sources, placeholders or accelerators other than the English's, and a text in the sources that
# the catalogues lack; and that update brings that text in, unfinished, for the translators.
#   test_translations.sh
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$here/../..
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# shellcheck source=tests/tools/checks.sh
source "$here/checks.sh"
says() { grep -qF -- "$2" "$1"; }

# One catalogue with one fault of each kind, and one entry that is right.
cat >"$work/faulty_de.ts" <<'TS'
<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>calculator::Form1</name>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished">Drucken</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation></translation>
    </message>
    <message>
        <source>Dipole</source>
        <translation type="vanished">Dipol</translation>
    </message>
    <message>
        <source>Length A in %1</source>
        <translation>Länge A in %2</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Speichern</translation>
    </message>
</context>
</TS>
TS
status=0
python3 "$root/tools/check_translations.py" "$work/faulty_de.ts" 2>"$work/said" || status=$?
check "a faulty catalogue fails" test "$status" -eq 1
check "an unfinished entry is named" says "$work/said" '"Print": unfinished'
check "an empty entry is named" says "$work/said" '"Exit": empty'
check "a vanished entry is named" says "$work/said" '"Dipole": no longer in the sources'
check "other placeholders are named" says "$work/said" '"Length A in %1": placeholders differ'
check "a lost accelerator is named" says "$work/said" '"&Save": accelerators differ'
check "the right entry is not named" bash -c "! grep -qF '\"Calculate\"' '$work/said'"

# The tree as it is passes; a text new in the sources fails until it is translated.
copy=$work/tree
mkdir -p "$copy"
cp -r "$root/app" "$root/calculator" "$root/sheet" "$root/toolkit" "$root/numbers" "$root/translations" "$root/tools" "$copy/"
check "the catalogues as committed pass" "$copy/tools/translations.sh" check
printf '\nconst char* const Added = QT_TRANSLATE_NOOP("calculator::Form1", "A text new in the sources");\n' \
  >>"$copy/calculator/form1.cpp"
status=0
"$copy/tools/translations.sh" check >"$work/new" 2>&1 || status=$?
check "a text the catalogues lack fails" test "$status" -ne 0
check "the new text is named" says "$work/new" "A text new in the sources"
"$copy/tools/translations.sh" update >"$work/updated" 2>&1
check "update lists it as unfinished" says "$work/updated" '"A text new in the sources": unfinished'
check "update brings it into every catalogue" bash -c \
  "[[ \$(grep -l 'A text new in the sources' '$copy'/translations/*.ts | wc -l) -eq \$(ls '$copy'/translations/*.ts | wc -l) ]]"

checks_done
