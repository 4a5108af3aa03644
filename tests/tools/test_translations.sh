#!/usr/bin/env bash
# What tools/translations.sh check finds: a catalogue entry unfinished, empty or no longer in the
# sources, placeholders or accelerators other than the English's, plural forms missing, a
# language's typography and quotation marks not kept, a term other than the phrase book's, a
# piece of a sentence made to be filled into another, and a text in the sources that the
# catalogues lack; and that update brings that text in, unfinished, for the translators.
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
cat >"$work/faulty_de.qph" <<'QPH'
<!DOCTYPE QPH>
<QPH sourcelanguage="en" language="de">
</QPH>
QPH
status=0
python3 "$root/tools/check_translations.py" "$work/faulty_de.ts" 2>"$work/said" || status=$?
check "a faulty catalogue fails" test "$status" -eq 1
check "an unfinished entry is named" says "$work/said" '"Print": unfinished'
check "an empty entry is named" says "$work/said" '"Exit": empty'
check "a vanished entry is named" says "$work/said" '"Dipole": no longer in the sources'
check "other placeholders are named" says "$work/said" '"Length A in %1": placeholders differ'
check "a lost accelerator is named" says "$work/said" '"&Save": accelerators differ'
check "the right entry is not named" bash -c "! grep -qF '\"Calculate\"' '$work/said'"

# The rules of the language itself: a French catalogue with its phrase book, one fault of each
# kind, and entries that are right.
nbsp=$'\u00a0'
cat >"$work/faulty_fr.qph" <<'QPH'
<!DOCTYPE QPH>
<QPH sourcelanguage="en" language="fr">
<phrase>
    <source>radial</source>
    <target>radian</target>
</phrase>
<phrase>
    <source>Radial A</source>
    <target>A</target>
    <definition>length A, the whole dipole; not: brin</definition>
</phrase>
</QPH>
QPH
# The German quotation marks in the French catalogue are one of its faults.
# shellcheck disable=SC1111
cat >"$work/faulty_fr.ts" <<TS
<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>numbers</name>
    <message numerus="yes">
        <source>%n ft</source>
        <translation>
            <numerusform>%n pi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n in</source>
        <translation>
            <numerusform>%n po</numerusform>
            <numerusform>%n po</numerusform>
        </translation>
    </message>
    <message>
        <source>No diagram: its picture file could not be read</source>
        <translation>Pas de schéma : son fichier image n’a pas pu être lu</translation>
    </message>
    <message>
        <source>Are you sure you would like to quit?</source>
        <translation>Voulez-vous vraiment quitter${nbsp}?</translation>
    </message>
    <message>
        <source>The window &quot;%1&quot; has no control</source>
        <translation>La fenêtre &quot;%1&quot; n’a pas de contrôle</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue „%1“</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; refused the page.</source>
        <translation>L’imprimante «${nbsp}%1${nbsp}» a refusé la page.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is empty.</source>
        <translation>L’image « %1 » est vide.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Le fichier est vide, c&apos;est tout.</translation>
    </message>
    <message>
        <source>Length B-D, each radial</source>
        <translation>Longueur B-D, chaque radiale</translation>
    </message>
    <message>
        <source>Lenth of Radial A in</source>
        <translation>Longueur brin A en </translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>, each radial %1</source>
        <translation>, chaque radian %1</translation>
    </message>
    <message>
        <source>a foot not 12 inches</source>
        <extracomment>A label of its own: the end of the sentence the label beside it starts.</extracomment>
        <translation>de pied, pas en 12 pouces</translation>
    </message>
</context>
</TS>
TS
status=0
python3 "$root/tools/check_translations.py" "$work/faulty_fr.ts" 2>"$work/said_fr" || status=$?
check "a catalogue against its language's rules fails" test "$status" -eq 1
check "a plural form missing is named" says "$work/said_fr" '"%n ft": 1 plural forms, where fr has 2'
check "all plural forms filled passes" bash -c "! grep -qF '\"%n in\"' '$work/said_fr'"
check "a plain space before a colon is named" says "$work/said_fr" '"No diagram: its picture file could not be read": no no-break space before'
check "a no-break space before ? passes" bash -c "! grep -qF 'quit?\"' '$work/said_fr'"
check "ASCII quotation marks are named" says "$work/said_fr" '"The window "%1" has no control": ASCII quotation marks'
check "another language's quotation marks are named" says "$work/said_fr" "\"unknown option '%1'\": quotation marks"
check "French quotation marks with no-break spaces pass" bash -c "! grep -qF 'refused the page' '$work/said_fr'"
check "plain spaces inside « » are named" says "$work/said_fr" '"The picture "%1" is empty.": no no-break space inside « »'
check "a straight apostrophe is named" says "$work/said_fr" '"The file is empty.": a straight apostrophe'
check "a term other than the phrase book's is named" says "$work/said_fr" \
  '"Length B-D, each radial": "radial" is "radian" in the phrase book'
check "a word the phrase book sets aside is named" says "$work/said_fr" \
  '"Lenth of Radial A in": "brin" for "Radial A"'
check "placeholders joined by a word are named" says "$work/said_fr" '"%1 or %2": a piece of a sentence'
check "a text that starts mid-sentence is named" says "$work/said_fr" '", each radial %1": a piece of a sentence'
check "a label of its own that ends a sentence passes" bash -c "! grep -qF 'a foot not 12 inches' '$work/said_fr'"
sed -e 's/language="fr"/language="fr_CA"/' "$work/faulty_fr.ts" >"$work/unknown_fr.ts"
cp "$work/faulty_fr.qph" "$work/unknown_fr.qph"
status=0
python3 "$root/tools/check_translations.py" "$work/unknown_fr.ts" 2>"$work/said_unknown" || status=$?
check "a language whose plural forms are not known fails" test "$status" -eq 1
check "the unknown language is named" says "$work/said_unknown" '"fr_CA" is none of'
rm "$work/faulty_fr.qph"
status=0
python3 "$root/tools/check_translations.py" "$work/faulty_fr.ts" 2>"$work/said_nobook" || status=$?
check "a catalogue without its phrase book is named" says "$work/said_nobook" "no phrase book"

# The whole check on a small tree (translation_fixture): in step, it passes; a text new in the
# sources fails until it is translated. The program's own catalogues are the test `translations`.
copy=$work/tree
translation_fixture "$copy"
check "catalogues in step with their sources pass" "$copy/tools/translations.sh" check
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
