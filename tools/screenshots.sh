#!/usr/bin/env bash
# Makes the README's pictures: the calculator window under Xvfb after a calculation, and the
# cutting sheet as the PDF printer printed it. Needs the test setup (tools/test.sh) and ImageMagick.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh test
command -v import >/dev/null || { sudo=(); [[ $(id -u) -ne 0 ]] && sudo=(sudo); "${sudo[@]}" apt-get install -y -qq --no-install-recommends imagemagick; }
tools/setup-printer.sh >/dev/null
cmake --build --preset default --target zeltrop >/dev/null
out=docs/screenshots
mkdir -p "$out"

exec 3>/tmp/zeltrop-shot-display
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp & xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
sleep 1
export DISPLAY=:$(head -1 /tmp/zeltrop-shot-display)
(cd pictures && PRINTER=ZeltropPDF ../build/default/zeltrop) & app=$!
for _ in $(seq 50); do xdotool search --onlyvisible --pid $app >/dev/null 2>&1 && break; sleep 0.2; done
sleep 0.5
win=$(xdotool search --onlyvisible --pid $app | head -1)
geometry() { xdotool getwindowgeometry --shell "$win"; }
eval "$(geometry)"
click() { xdotool mousemove --sync --window "$win" "$1" "$2" click 1; sleep 0.3; }

import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$out/window-start.png"
click 128 132; xdotool type --delay 30 146.52; xdotool key Return; sleep 0.5
import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$out/window-146.52.png"
before=$(ls /var/spool/zeltrop-pdf/$(id -un) 2>/dev/null | sort)
click 228 484
for _ in $(seq 100); do
  new=$(comm -13 <(echo "$before") <(ls /var/spool/zeltrop-pdf/$(id -un) | sort) | head -1)
  [[ -n $new ]] && pdfinfo "/var/spool/zeltrop-pdf/$(id -un)/$new" >/dev/null 2>&1 && break; sleep 0.2
done
pdftoppm -r 80 -png -singlefile "/var/spool/zeltrop-pdf/$(id -un)/$new" "$out/printed-sheet"
# The spooler turns a landscape job into a portrait page with the sheet on its side; show it upright.
[[ $(identify -format %h "$out/printed-sheet.png") -gt $(identify -format %w "$out/printed-sheet.png") ]] &&
  convert "$out/printed-sheet.png" -rotate 90 "$out/printed-sheet.png"
click 590 72; sleep 0.3; click 164 180
import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$out/window-dipole.png"
kill $app
echo "screenshots in $out"
