#!/usr/bin/env bash
# What tools/print-service.sh gives the command it runs: a CUPS scheduler of its own on a loopback
# port (CUPS_SERVER), with a folder of its own, its two PDF printers with ZeltropPDF the default
# and its PPD fetched from there, each page arriving as a PDF file in ZELTROP_PRINTED; two services side by side that never see each
# other's printers or pages; the command's exit status; the scheduler and its folder gone when
# the command ends, and the scheduler and the command gone when the script is killed outright;
# and, where the test may make namespaces (root), the same with the machine's CUPS out of reach
# and /etc/cups empty, which is left as empty as it was.
#   test_print_service.sh
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
service=$here/../../tools/print-service.sh
# shellcheck source=tools/common.sh
source "$here/../../tools/common.sh"
# shellcheck source=tests/tools/checks.sh
source "$here/checks.sh"
work=$(mktemp -d)
leftover=()
cleanup() {
  for pid in "${leftover[@]}"; do kill -KILL "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
# The services' folders go in the test's own, so that one left behind is the test's to remove
# (where the print filters, run as lp, may pass through).
chmod 0711 "$work"
export TMPDIR=$work

# What a command sees of its service, written under the name given: the server, the folder of
# pages, the default, the devices, and the pages that one job to each printer gave. With a second
# name it waits, before it ends, until that one has written too, so that the two run side by side.
cat >"$work/inside.sh" <<'INSIDE'
#!/usr/bin/env bash
set -euo pipefail
source "$1"
out=$2 other=${3:-}
echo "$CUPS_SERVER" >"$out.server"
echo "$ZELTROP_PRINTED" >"$out.folder"
lpstat -d >"$out.default"
lpstat -v >"$out.devices"
# The printer's PPD, which lpoptions fetches from the address the scheduler gives the printer.
lpoptions -p ZeltropPDF -l | grep '^PageSize/' | cut -d: -f1 >"$out.ppd" || true
# The scheduler: the one cupsd among the processes the service started.
for pid in $(cat "/proc/$PPID/task/$PPID/children"); do
  [[ $(cat "/proc/$pid/comm" 2>/dev/null) == cupsd ]] && echo "$pid" >"$out.scheduler"
done
echo "page for ZeltropPDF from $out" | lp -d ZeltropPDF >/dev/null
echo "page for ZeltropPDFDefaults from $out" | lp -d ZeltropPDFDefaults >/dev/null
two_pages() { (($(find "$ZELTROP_PRINTED" -name 'job-*.pdf' | wc -l) == 2)); }
wait_until 60 two_pages
# The jobs are numbered as sent. The first page's text reads as sent; the second's is Ghostscript's
# own rewriting of the fonts, which leaves the letters on paper but not in the text.
pages() { pdfinfo "$ZELTROP_PRINTED/job-$1.pdf" | sed -n 's/^Pages: *//p'; }
{
  echo "$(pages 1) $(pdftotext "$ZELTROP_PRINTED/job-1.pdf" - | tr -s '[:space:]' ' ' | sed 's/ $//')"
  echo "$(pages 2) pages"
} >"$out.pages"
[[ -z $other ]] || wait_until 60 test -e "$other.pages"
INSIDE
chmod +x "$work/inside.sh"

# Two services at once, each printing to both its printers.
"$service" "$work/inside.sh" "$here/../../tools/common.sh" "$work/a" "$work/b" &
first=$!
"$service" "$work/inside.sh" "$here/../../tools/common.sh" "$work/b" "$work/a" &
second=$!
wait "$first" && status=0 || status=$?
check "the first command ran to its end with its service" test "$status" -eq 0
wait "$second" && status=0 || status=$?
check "the second command ran to its end with its service, beside the first" test "$status" -eq 0

for run in a b; do
  server=$(cat "$work/$run.server" 2>/dev/null) || server=''
  folder=$(cat "$work/$run.folder" 2>/dev/null) || folder=''
  check "$run: CUPS_SERVER names a loopback port ($server)" grep -qE '^localhost:[0-9]+$' <<<"$server"
  check "$run: the pages' folder is in a folder of the service's own, under TMPDIR ($folder)" \
    grep -qE "^$work/zeltrop-print\.[^/]+/printed$" <<<"$folder"
  check "$run: ZeltropPDF is the service's default" grep -qx 'system default destination: ZeltropPDF' "$work/$run.default"
  check "$run: both printers write into the pages' folder" \
    test "$(grep -c ": zeltrop-pdf:$folder\$" "$work/$run.devices")" -eq 2
  check "$run: each printer gave one page, the default's with the text it was sent" \
    diff <(printf '1 page for ZeltropPDF from %s\n1 pages\n' "$work/$run") "$work/$run.pages"
  check "$run: the printer's PPD is the service's" grep -qx 'PageSize/Page Size' "$work/$run.ppd"
  check "$run: the service's folder is gone with it" test ! -e "$(dirname "$folder")"
  scheduler=$(cat "$work/$run.scheduler" 2>/dev/null) || scheduler=''
  check "$run: its scheduler was found while it ran" test -n "$scheduler"
  check "$run: its scheduler ended with it" test ! -e "/proc/${scheduler:-0}"
done
check "the two services had ports of their own" test "$(cat "$work/a.server")" != "$(cat "$work/b.server")"

# The command's exit status is the script's.
for status in 0 1 7; do
  "$service" sh -c "exit $status" && said=0 || said=$?
  check "a command's exit status $status is the script's" test "$said" -eq "$status"
done
# With no command there is nothing to run it for.
"$service" 2>"$work/usage" && said=0 || said=$?
check "with no command it refuses, with status 2" test "$said" -eq 2
check "... and says how it is used" grep -q '^usage: ' "$work/usage"

# Killed outright, as a test's time running out can have it: the scheduler and the command end
# too, for they are told when the script is gone.
cat >"$work/waits.sh" <<'WAITS'
#!/usr/bin/env bash
for pid in $(cat "/proc/$PPID/task/$PPID/children"); do
  [[ $(cat "/proc/$pid/comm" 2>/dev/null) == cupsd ]] && echo "$pid" >"$1.scheduler"
done
echo "$$" >"$1.command"
exec sleep 600
WAITS
chmod +x "$work/waits.sh"
"$service" "$work/waits.sh" "$work/killed" &
killed=$!
leftover+=("$killed")
wait_until 20 test -s "$work/killed.command"
scheduler=$(cat "$work/killed.scheduler" 2>/dev/null) || scheduler=''
command=$(cat "$work/killed.command")
leftover+=("${scheduler:-0}" "$command")
kill -KILL "$killed"
wait "$killed" 2>/dev/null || true
check "the scheduler was found before the script was killed" test -n "$scheduler"
gone() { ! kill -0 "$1" 2>/dev/null; }
check "killed outright, the script's scheduler ends" wait_until 10 gone "${scheduler:-0}"
check "... and so does its command" wait_until 10 gone "$command"

# The machine's own CUPS out of reach (an empty /run/cups, a network of the test's own, its
# loopback up, with nothing on port 631) and an empty /etc/cups that is watched: the service prints all the same, and /etc/cups
# is as empty after as before.
if ((EUID == 0)) && unshare --mount --net true 2>/dev/null; then
  cat >"$work/apart.sh" <<APART
#!/usr/bin/env bash
set -euo pipefail
mount --make-rprivate /
mount -t tmpfs none /etc/cups
mount -t tmpfs none /run/cups
ip link set lo up
"$service" "$work/inside.sh" "$here/../../tools/common.sh" "$work/apart" >"$work/apart.log" 2>&1 || echo "status \$?" >>"$work/apart.log"
! env -u CUPS_SERVER lpstat -r 2>&1 | grep -q 'is running' || echo "the machine's scheduler answered" >>"$work/apart.log"
find /etc/cups -mindepth 1 >"$work/apart.etc"
APART
  chmod +x "$work/apart.sh"
  unshare --mount --net "$work/apart.sh" || echo "the namespace's script failed" >>"$work/apart.log"
  check "apart from the machine's CUPS, the service prints on both printers" \
    diff <(printf '1 page for ZeltropPDF from %s\n1 pages\n' "$work/apart") "$work/apart.pages"
  check "... and gives the printer's PPD from itself" grep -qx 'PageSize/Page Size' "$work/apart.ppd"
  check "... with nothing else said ($(cat "$work/apart.log" 2>/dev/null))" test ! -s "$work/apart.log"
  check "... and nothing written to /etc/cups ($(cat "$work/apart.etc" 2>/dev/null))" test ! -s "$work/apart.etc"
else
  echo "SKIP: the machine's CUPS put out of reach needs root, to make mount and network namespaces"
fi

checks_done
