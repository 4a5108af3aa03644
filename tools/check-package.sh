#!/usr/bin/env bash
# Builds the Debian package, installs it with apt, validates its menu entry and AppStream file,
# and starts the installed program from its menu entry under Xvfb (the end-to-end test checks
# that the window appears with its diagram). Needs the test build (tools/test.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
sudo=()
[[ $(id -u) -ne 0 ]] && sudo=(sudo)

cmake --preset package >/dev/null
cmake --build --preset package
cpack --preset package
deb=$(ls -t build/package/zeltrop_*.deb | head -1)
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --reinstall --allow-downgrades "./$deb"

entry=/usr/share/applications/io.github.zeltrop.Zeltrop.desktop
desktop-file-validate "$entry"
appstreamcli validate --no-net /usr/share/metainfo/io.github.zeltrop.Zeltrop.metainfo.xml
ZELTROP_MENU_ENTRY=$entry QT_QPA_PLATFORM=offscreen build/default/tests/test_e2e startsFromItsMenuEntry
echo "check-package: $deb installs, validates and starts from its menu entry"
