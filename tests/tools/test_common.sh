#!/usr/bin/env bash
# What tools/common.sh gives the scripts: waiting on a condition, and a private X server that takes
# clients the moment start_xvfb returns, or a plain failure when it cannot start; and what the
# shell tests share, tests/tools/checks.sh.
#   test_common.sh
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tools/common.sh
source "$here/../../tools/common.sh"
work=$(mktemp -d)
servers=()
cleanup() {
  for pid in "${servers[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
# shellcheck source=tests/tools/checks.sh
source "$here/checks.sh"

# wait_until asks again until the command succeeds, in this shell: here on the fifth call.
calls=0
fifth_call() { ((++calls >= 5)); }
check "wait_until returns once the command succeeds" wait_until 5 fifth_call
check "wait_until asked exactly until then, in this shell" test "$calls" -eq 5

# ... and gives up when it never does, saying on what.
said=$(wait_until 1 false 2>&1) && status=0 || status=$?
check "wait_until fails when the command never succeeds" test "$status" -ne 0
check "wait_until says what it waited for" grep -q 'gave up after 1s waiting for: false' <<<"$said"

# Two servers started one after the other: each takes clients at once, on a display of its own.
answers() { xdpyinfo -display "$1" >/dev/null 2>&1; }
displays=()
for n in 1 2; do
  start_xvfb "$work/xvfb$n.log"
  servers+=("$xvfb_pid")
  displays+=("$DISPLAY")
  check "server $n takes clients when start_xvfb returns ($DISPLAY)" answers "$DISPLAY"
done
# The server keeps what its clients left behind when the last one leaves: it does not start over,
# so a client that comes next is never turned away in the middle of a reset.
xprop -display "${displays[0]}" -root -f ZELTROP_KEPT 8s -set ZELTROP_KEPT still-here
check "a server keeps its state once its last client has left" \
  grep -q still-here < <(xprop -display "${displays[0]}" -root ZELTROP_KEPT)
check "the two servers have displays of their own (${displays[*]})" test "${displays[0]}" != "${displays[1]}"
check "each display is named as :N" grep -qxE ':[0-9]+' <<<"${displays[0]}"

# A server that cannot start: start_xvfb fails with what it said, and DISPLAY is left alone.
mkdir "$work/bin"
printf '#!/bin/sh\necho "Fatal server error: no screens found" >&2\nexit 1\n' >"$work/bin/Xvfb"
chmod +x "$work/bin/Xvfb"
before=$DISPLAY
PATH=$work/bin:$PATH start_xvfb "$work/broken.log" 2>"$work/said" && status=0 || status=$?
check "start_xvfb fails when the server ends at once" test "$status" -ne 0
check "start_xvfb shows the server's own words" grep -q 'no screens found' "$work/said"
check "DISPLAY is left as it was" test "$DISPLAY" == "$before"

# It needs somewhere to put the server's messages.
said=$(start_xvfb 2>&1) && status=0 || status=$?
check "start_xvfb without a file for the messages fails" test "$status" -ne 0
check "... and says what it needs" grep -q 'needs a file' <<<"$said"

# The checks themselves (tests/tools/checks.sh): a failing one is said and counted, and the end of
# a test with one fails, saying how many; with none it goes on.
said=$( (failures=0 && check "a check that fails" false && echo "counted $failures") 2>&1) || true
check "a failing check is said" grep -q 'FAIL: a check that fails' <<<"$said"
check "... and counted" grep -q 'counted 1' <<<"$said"
said=$( (failures=2 && checks_done && echo "went on") 2>&1) && status=0 || status=$?
check "the end of a test with failed checks fails" test "$status" -ne 0
check "... saying how many" grep -q '^2 check(s) failed' <<<"$said"
said=$( (failures=0 && checks_done && echo "went on") 2>&1) && status=0 || status=$?
check "the end of a test with none goes on" grep -q 'went on' <<<"$said"

checks_done
