# What the shell tests share; each sources it:
#   source "$here/checks.sh"
# shellcheck shell=bash

# One check: the command, run in this shell, passes when it succeeds. Each result is said, and
# each failure counted.
failures=0
check() {
  local what=$1
  shift
  if "$@"; then
    echo "PASS: $what"
  else
    echo "FAIL: $what" >&2
    failures=$((failures + 1))
  fi
}

# The test's end: it fails, with their number, when any check failed.
checks_done() {
  ((failures == 0)) || {
    echo "$failures check(s) failed" >&2
    exit 1
  }
}

# A small tree for the translations' tooling to work on, in place of the program's own: the
# tooling itself (tools/translations.sh and its checkers), sources of a few texts, a menu entry,
# an AppStream file and a diagram's word, in English and German, every catalogue made by
# `translations.sh update` and then translated. The real catalogues are checked by the test
# `translations`; a test of the tooling plants its faults here.
#   translation_fixture DIR
translation_fixture() {
  local tree=$1 root
  root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
  mkdir -p "$tree"/{app,calculator,sheet,toolkit,numbers,tools,translations,packaging/po}
  cp "$root"/tools/{translations.sh,common.sh,check_translations.py,check_packaging_translations.py} "$tree/tools/"
  cat >"$tree/calculator/form1.cpp" <<'CPP'
#include <QCoreApplication>
const char* const Calculate = QT_TRANSLATE_NOOP("calculator::Form1", "Calculate");
const char* const Exit = QT_TRANSLATE_NOOP("calculator::Form1", "Exit");
CPP
  echo 'const char* const Radiator = QT_TRANSLATE_NOOP("diagram", "Radiator");' >"$tree/tools/draw_diagrams.cpp"
  cat >"$tree/packaging/zeltrop.desktop.in" <<'DESKTOP'
[Desktop Entry]
Type=Application
Name=Zeltrop
GenericName=Antenna Calculator
Comment=Work out the lengths to cut for an antenna
Exec=zeltrop
Categories=HamRadio;
DESKTOP
  cat >"$tree/packaging/io.github.zeltrop.Zeltrop.metainfo.xml.in" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<component type="desktop-application">
  <id>io.github.zeltrop.Zeltrop</id>
  <name>Zeltrop</name>
  <summary>Lengths to cut for an antenna</summary>
</component>
XML
  echo de >"$tree/translations/LINGUAS"
  printf '<!DOCTYPE QPH>\n<QPH sourcelanguage="en" language="de">\n</QPH>\n' >"$tree/translations/zeltrop_de.qph"
  "$tree/tools/translations.sh" update >"$tree/updated" 2>&1 || { cat "$tree/updated" >&2; return 1; }
  # Every entry translated: the .ts by Qt Linguist's mark, each msgstr of the .po after its msgid.
  sed -i -e 's|<translation type="unfinished"></translation>|<translation>Übersetzt</translation>|' -e 's|language="de_DE"|language="de"|' \
    "$tree/translations/zeltrop_de.ts"
  python3 - "$tree/packaging/po/de.po" <<'PY'
import re, sys
path = sys.argv[1]
text = open(path, encoding="utf-8").read()
text = re.sub(r'(msgid "(.+)"\nmsgstr )""', lambda m: f'{m.group(1)}"{m.group(2)} (de)"', text)
open(path, "w", encoding="utf-8").write(text.replace("#, fuzzy\n", ""))
PY
}
