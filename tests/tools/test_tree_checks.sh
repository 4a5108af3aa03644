#!/usr/bin/env bash
# The checks of the tree itself, each tried on a small tree made here: check_leftovers.sh on a
# git checkout that tracks a merge's leftover, and check_layers.py on a tree of the program's
# folders with an include or a link that runs against the layers planted, one at a time.
#   test_tree_checks.sh
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# shellcheck source=tests/tools/checks.sh
source "$here/checks.sh"
says() { grep -qF -- "$2" "$1"; }
fails() { # fails SAID COMMAND...: the command fails with status 1, what it says kept in SAID
  local said=$1 status=0
  shift
  "$@" 2>"$said" || status=$?
  ((status == 1))
}

# Merge leftovers: a checkout that tracks none passes; one tracked in a subfolder, even once
# ignored, fails and is named; one lying there untracked is no fault.
repo=$work/repo
git init -q "$repo"
mkdir -p "$repo/sheet"
echo 'int main() {}' >"$repo/sheet/print.cpp"
echo 'old' >"$repo/sheet/print.cpp.orig"
git -C "$repo" add sheet/print.cpp
check "a checkout that tracks no leftover passes" "$here/check_leftovers.sh" "$repo"
git -C "$repo" add -f sheet/print.cpp.orig
echo 'hunk' >"$repo/form2.h.rej"
git -C "$repo" add -f form2.h.rej
check "a tracked .orig and .rej fail" fails "$work/leftovers" "$here/check_leftovers.sh" "$repo"
check "the .orig in its folder is named" says "$work/leftovers" "sheet/print.cpp.orig: a merge's leftover"
check "the .rej is named" says "$work/leftovers" "form2.h.rej: a merge's leftover"
git -C "$repo" rm -q --cached sheet/print.cpp.orig form2.h.rej
check "untracked, they are no fault" "$here/check_leftovers.sh" "$repo"
status=0
"$here/check_leftovers.sh" "$work" 2>/dev/null || status=$?
check "a folder that is no checkout is skipped, not passed" test "$status" -eq 77

# The layers: a tree that keeps them passes.
tree=$work/tree
layer() { # layer FOLDER LIBRARY LINKED...: a folder with a library of one source that links those
  local folder=$1 library=$2
  shift 2
  mkdir -p "$tree/$folder"
  echo "// $folder" >"$tree/$folder/$folder.cpp"
  printf 'add_library(%s STATIC %s.cpp)\ntarget_link_libraries(%s PUBLIC Qt6::Core %s)\n' \
    "$library" "$folder" "$library" "$*" >"$tree/$folder/CMakeLists.txt"
}
layer numbers zeltrop_numbers
layer toolkit zeltrop_toolkit
layer sheet zeltrop_sheet zeltrop_toolkit
layer calculator zeltrop_calculator zeltrop_toolkit zeltrop_sheet zeltrop_numbers
layer app zeltrop_program zeltrop_calculator
layer tools form1-centres zeltrop_program
mkdir -p "$tree/tests/calculator" "$tree/bench"
echo '#include "sheet/sheet.h"' >>"$tree/calculator/calculator.cpp"
echo '#include "numbers/numbers.h"' >>"$tree/calculator/calculator.cpp"
echo '#include <toolkit/toolkit.h>' >>"$tree/sheet/sheet.cpp"
echo '#include "calculator/calculator.h"' >>"$tree/app/app.cpp"
echo '#include "app/app.h"' >>"$tree/tools/tools.cpp"
touch "$tree/tests/support.h"
printf '#include "../support.h"\n#include "tools/tools.h"\n#include "app/app.h"\n' >"$tree/tests/calculator/test.cpp"
echo '#include "tests/support.h"' >"$tree/bench/bench.cpp"
check "a tree that keeps its layers passes" python3 "$here/check_layers.py" "$tree"

# Each fault planted alone, named with its file and line, then taken out again.
planted() { # planted WHAT FILE LINE SAYS: FILE given LINE at its end fails, naming SAYS
  local what=$1 file=$tree/$2 line=$3 expected=$4
  cp "$file" "$work/kept"
  echo "$line" >>"$file"
  check "$what fails" fails "$work/said" python3 "$here/check_layers.py" "$tree"
  check "$what is named" says "$work/said" "$expected"
  cp "$work/kept" "$file"
}
planted "the sheet including the calculator" sheet/sheet.cpp '#include "calculator/form1.h"' \
  'sheet/sheet.cpp:3: sheet/ includes "calculator/form1.h" of calculator/'
planted "the calculator including the program's entry" calculator/calculator.cpp '#include "app/program.h"' \
  'calculator/calculator.cpp:4: calculator/ includes "app/program.h" of app/'
planted "the toolkit reaching up by a relative path" toolkit/toolkit.cpp '#include "../sheet/form2.h"' \
  'toolkit/toolkit.cpp:2: toolkit/ includes "../sheet/form2.h" of sheet/'
planted "the toolkit including the number rules" toolkit/toolkit.cpp '#include "numbers/numbers.h"' \
  'toolkit/toolkit.cpp:2: toolkit/ includes "numbers/numbers.h" of numbers/'
planted "the number rules including the toolkit" numbers/numbers.cpp '#  include <toolkit/forms.h>' \
  'numbers/numbers.cpp:2: numbers/ includes "toolkit/forms.h" of toolkit/'
planted "a tool including the test tree" tools/tools.cpp '#include "tests/heard_news.h"' \
  'tools/tools.cpp:3: tools/ includes "tests/heard_news.h" of tests/'
planted "the program including a benchmark's header" app/app.cpp '#include "bench/bare_windows.h"' \
  'app/app.cpp:3: app/ includes "bench/bare_windows.h" of bench/'
planted "the sheet linking the calculator" sheet/CMakeLists.txt 'target_link_libraries(zeltrop_sheet PRIVATE zeltrop_calculator)' \
  'sheet/CMakeLists.txt:3: zeltrop_sheet of sheet/ links zeltrop_calculator of calculator/'
planted "an include of a layer the folder does not link" sheet/sheet.cpp '#include "numbers/numbers.h"' \
  'sheet/sheet.cpp:3: sheet/ includes "numbers/numbers.h" of numbers/, but no target of sheet/ links'

checks_done
