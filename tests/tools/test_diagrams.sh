#!/usr/bin/env bash
# The diagrams in pictures/ are those tools/draw_diagrams.cpp draws, byte for byte, at 1x, 2x and
# 3x: the English pair from its own words, and each language of LINGUAS its pair from its
# catalogue's, which are not the English pictures. A word changed in a catalogue without drawing
# again fails here.
# Given the folder of the built-in pictures too, the cutting sheet's pair in it and in each
# language's folder there (draw-diagrams --sheet) likewise.
#   test_diagrams.sh DRAW-DIAGRAMS PICTURES LINGUAS PO-FOLDER [ASSETS]
set -euo pipefail
draw=${1:?usage: test_diagrams.sh DRAW-DIAGRAMS PICTURES LINGUAS PO-FOLDER [ASSETS]}
pictures=${2:?} linguas=${3:?} po=${4:?} assets=${5:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
drawn() {
  QT_QPA_PLATFORM=offscreen "$draw" "$@" 2>"$work/said" || {
    cat "$work/said" >&2
    exit 1
  }
}
mkdir "$work/diagrams" "$work/sheet"
drawn "$work/diagrams" "$linguas" "$po"
[[ -z $assets ]] || drawn --sheet "$work/sheet" "$linguas" "$po"
failures=0
mapfile -t languages < <(sed -e 's/#.*//' -e 's/[[:space:]]//g' -e '/^$/d' "$linguas")
# compare DRAWN SHIPPED HOW PICTURE...: each picture as drawn, in the shipped folder and in each
# language's folder inside it, the language's not the English.
compare() {
  local drawn=$1 shipped=$2 how=$3 folder picture file
  shift 3
  for folder in "" "${languages[@]}"; do
    for picture in "$@"; do
      file=${folder:+$folder/}$picture
      if ! cmp -s "$drawn/$file" "$shipped/$file"; then
        echo "FAIL: $shipped/$file is not as tools/draw_diagrams.cpp draws it${folder:+ from $po/$folder.po}" \
          "(draw-diagrams $how)" >&2
        failures=$((failures + 1))
      elif [[ -n $folder ]] && cmp -s "$shipped/$file" "$shipped/$picture"; then
        echo "FAIL: $shipped/$file is the English picture" >&2
        failures=$((failures + 1))
      else
        echo "PASS: $shipped/$file"
      fi
    done
  done
}
# The diagrams at 1x, and drawn again at 2x and 3x for denser screens under the names Qt looks for.
compare "$work/diagrams" "$pictures" "$pictures $linguas $po" 2m.jpg veedipl2.gif \
  2m@2x.jpg veedipl2@2x.gif 2m@3x.jpg veedipl2@3x.gif
[[ -z $assets ]] || compare "$work/sheet" "$assets" "--sheet $assets $linguas $po" fractions.bmp ruler.gif
((failures == 0)) || exit 1
