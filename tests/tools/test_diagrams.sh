#!/usr/bin/env bash
# The diagrams in pictures/ are those tools/draw_diagrams.cpp draws, byte for byte: the English
# pair from its own words, and each language of LINGUAS its pair from its catalogue's, which are
# not the English pictures. A word changed in a catalogue without drawing again fails here.
#   test_diagrams.sh DRAW-DIAGRAMS PICTURES LINGUAS PO-FOLDER
set -euo pipefail
draw=${1:?usage: test_diagrams.sh DRAW-DIAGRAMS PICTURES LINGUAS PO-FOLDER}
pictures=${2:?} linguas=${3:?} po=${4:?}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
QT_QPA_PLATFORM=offscreen "$draw" "$work" "$linguas" "$po" 2>"$work/said" || {
  cat "$work/said" >&2
  exit 1
}
failures=0
mapfile -t languages < <(sed -e 's/#.*//' -e 's/[[:space:]]//g' -e '/^$/d' "$linguas")
for folder in "" "${languages[@]}"; do
  for picture in 2m.jpg veedipl2.gif; do
    file=${folder:+$folder/}$picture
    if ! cmp -s "$work/$file" "$pictures/$file"; then
      echo "FAIL: $pictures/$file is not as tools/draw_diagrams.cpp draws it${folder:+ from $po/$folder.po}" \
        "(draw-diagrams $pictures $linguas $po)" >&2
      failures=$((failures + 1))
    elif [[ -n $folder ]] && cmp -s "$pictures/$file" "$pictures/$picture"; then
      echo "FAIL: $pictures/$file is the English picture" >&2
      failures=$((failures + 1))
    else
      echo "PASS: $file"
    fi
  done
done
((failures == 0)) || exit 1
