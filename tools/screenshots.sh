#!/usr/bin/env bash
# Makes the README's pictures: the calculator window under Xvfb after a calculation, and the
# cutting sheet as the PDF printer printed it, with a print service of its own
# (tools/print-service.sh). It clicks each control where the layout table puts it
# (tools/form1_centres.cpp).
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=tools/common.sh
source tools/common.sh
tools/install-deps.sh screenshots
cmake --preset default >/dev/null
cmake --build --preset default --target zeltrop form1-centres >/dev/null
# The rest with the print service, which names the folder its pages arrive in.
[[ -n ${ZELTROP_PRINTED:-} ]] || exec tools/print-service.sh "$PWD/tools/screenshots.sh" "$@"
out=docs/screenshots
mkdir -p "$out"

layout=$(build/default/tools/form1-centres)
declare -A centre
while read -r name x y; do centre[$name]="$x $y"; done <<<"$layout"

work=$(mktemp -d "${TMPDIR:-/tmp}/zeltrop-screenshots.XXXXXX")
trap 'kill "${xvfb_pid:-}" 2>/dev/null; rm -rf "$work"' EXIT
start_xvfb "$work/xvfb.log"
(cd pictures && PRINTER=ZeltropPDF ../build/default/zeltrop) &
app=$!
wait_until 10 xdotool search --onlyvisible --pid "$app"
sleep 0.5
win=$(xdotool search --onlyvisible --pid "$app" | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$win")"
# Clicks the control of that name, and gives the window time to repaint.
click() {
  local at
  read -r -a at <<<"${centre[$1]:?no control named $1 in the layout}"
  # One call, so the click comes after the move; --sync would wait 15 s when the pointer is there.
  xdotool mousemove --window "$win" "${at[@]}" click 1
  sleep 0.3
}
shot() { import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$out/$1.png"; }

shot window-start
click Text1
xdotool type --delay 30 146.52
xdotool key Return
sleep 0.5
shot window-146.52

spool=$ZELTROP_PRINTED
pages() { find "$spool" -mindepth 1 -maxdepth 1 -printf '%f\n' 2>/dev/null | sort; }
before=$(pages)
click Command2
# A new page, once the printer has written it whole.
printed() {
  page=$(comm -13 <(echo "$before") <(pages) | head -n 1)
  [[ -n $page ]] && pdfinfo "$spool/$page"
}
wait_until 30 printed
pdftoppm -r 80 -png -singlefile "$spool/$page" "$out/printed-sheet"
# The spooler turns a landscape job into a portrait page with the sheet on its side; show it upright.
if (($(identify -format %h "$out/printed-sheet.png") > $(identify -format %w "$out/printed-sheet.png"))); then
  convert "$out/printed-sheet.png" -rotate 90 "$out/printed-sheet.png"
fi

click Dipole
sleep 0.3
click Command1
shot window-dipole
kill "$app"
echo "screenshots in $out"
