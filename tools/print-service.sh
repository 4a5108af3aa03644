#!/usr/bin/env bash
# Runs a command with a print service of its own, and ends the service when the command ends:
#   tools/print-service.sh COMMAND [ARGUMENT...]
# The service is a CUPS scheduler started from a fresh folder: its configuration, spool, logs and
# printers there, listening on a socket there and on a free loopback port. Its two printers write
# each job as a PDF file into the folder's printed/ (tools/pdf-backend.sh), on the paper and at
# the resolution of Debian's PDF printer (cups-pdf's PPD):
#   ZeltropPDF          the default; text stays text on its way (pdftocairo makes the PostScript)
#   ZeltropPDFDefaults  the print filters as Debian leaves them (pdftops through Ghostscript's
#                       ps2write, level-2 PostScript), the way a PostScript printer gets its pages
# The command runs with CUPS_SERVER naming the port (localhost:PORT) and ZELTROP_PRINTED the
# folder of PDF files.
# The machine's own CUPS, its printers, its default printer and /etc/cups are neither asked nor
# touched, and any number of these services run side by side.
#
# The command's exit status is this script's. The scheduler ends with the script, however the
# script ends, and the folder goes with it; the scheduler's log is shown when the command failed.
# Killed outright, the script leaves its folder behind, but the scheduler and the command are
# told that it is gone, and end.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=tools/common.sh
source "$here/common.sh"
if (($# == 0)); then
  echo "usage: print-service.sh COMMAND [ARGUMENT...]" >&2
  exit 2
fi

model=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
if [[ ! -f $model ]]; then
  echo "print-service: no $model (tools/install-deps.sh test installs it)" >&2
  exit 1
fi
service=$(mktemp -d "${TMPDIR:-/tmp}/zeltrop-print.XXXXXX")
scheduler='' command=''

# Waits for a process of ours to be gone, then reaps it.
ended() { ! kill -0 "$1" 2>/dev/null; }
stop() {
  local pid=$1
  kill -TERM "$pid" 2>/dev/null || true
  wait_until 10 ended "$pid" 2>/dev/null || kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}
cleanup() {
  local status=$?
  [[ -n $command ]] && stop "$command"
  [[ -n $scheduler ]] && stop "$scheduler"
  if ((status != 0)) && [[ -s $service/log/error_log ]]; then
    echo "--- the print service's log ($service/log/error_log):" >&2
    tail -n 30 "$service/log/error_log" >&2
  fi
  rm -rf "$service"
  exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

mkdir -p "$service"/{etc,lib/backend,spool,cache,state,tmp,log,printed}
# The filters and the scheduler's helpers are the machine's; the one device is ours. Run as root,
# the scheduler runs the filters as the user lp, who must reach the folder; the device, readable
# by root alone, runs as root.
for part in filter daemon cgi-bin monitor notifier driver; do
  ln -s "/usr/lib/cups/$part" "$service/lib/$part"
done
install -m 0700 "$here/pdf-backend.sh" "$service/lib/backend/zeltrop-pdf"
chmod 0755 "$service"
chmod 1777 "$service/tmp"
if ((EUID == 0)) && ! setpriv --reuid=lp --regid=lp --clear-groups test -x "$service/tmp"; then
  echo "print-service: the user lp, who runs the print filters, cannot reach $service;" \
    "give TMPDIR a folder that others may pass through" >&2
  exit 1
fi

cat >"$service/etc/cups-files.conf" <<CONF
ServerRoot $service/etc
ServerBin $service/lib
RequestRoot $service/spool
CacheDir $service/cache
StateDir $service/state
TempDir $service/tmp
ErrorLog $service/log/error_log
AccessLog $service/log/access_log
PageLog $service/log/page_log
CONF

# The scheduler listens on a socket in its folder, which is its own beyond doubt and where it is
# set up, and on a loopback port, which its clients are given: a printer's address is then
# ipp://localhost:PORT/printers/NAME, and a client that follows it (lpoptions -l fetching the
# printer's PPD does) reaches this scheduler again. (Behind a socket the address would be
# ipp://localhost/..., and a client following it would reach the machine's own CUPS.)
socket=$service/cups.sock
scheduler_conf() {
  cat >"$service/etc/cupsd.conf" <<CONF
Listen $socket
Listen localhost:$1
LogLevel warn
Browsing No
BrowseLocalProtocols none
DefaultShared No
WebInterface No
PreserveJobHistory Yes
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  JobPrivateAccess all
  JobPrivateValues none
  SubscriptionPrivateAccess all
  SubscriptionPrivateValues none
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
}
running() { CUPS_SERVER=$1 lpstat -r 2>/dev/null | grep -q 'is running'; }
start_scheduler() {
  scheduler_conf "$1"
  setpriv --pdeathsig TERM cupsd -f -c "$service/etc/cupsd.conf" -s "$service/etc/cups-files.conf" \
    </dev/null >>"$service/log/error_log" 2>&1 &
  scheduler=$!
  wait_until 20 running "$socket" || { echo "print-service: the scheduler did not start" >&2; exit 1; }
}
# A port that is free as the kernel hands them out.
free_port() {
  python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}

start_scheduler "$(free_port)"
# lpadmin warns that PPD files are deprecated; anything else it says is shown.
admin() {
  CUPS_SERVER=$socket lpadmin "$@" 2>"$service/log/lpadmin" || { cat "$service/log/lpadmin" >&2; return 1; }
}
device=zeltrop-pdf:$service/printed
admin -p ZeltropPDF -E -v "$device" -P "$model" -o pdftops-renderer-default=pdftocairo
admin -p ZeltropPDFDefaults -E -v "$device" -P "$model"
admin -d ZeltropPDF

# Another program may have taken the port first: on each of localhost's addresses that answer,
# it must be this scheduler, which names this folder's printers; else it starts again on another.
ours() { CUPS_SERVER=$1 lpstat -v ZeltropPDF 2>/dev/null | grep -qF ": $device"; }
port_ours() { ours "127.0.0.1:$1" && { ! running "[::1]:$1" || ours "[::1]:$1"; }; }
port=$(sed -n 's/^Listen localhost://p' "$service/etc/cupsd.conf")
for _ in $(seq 10); do
  port_ours "$port" && break
  stop "$scheduler"
  port=$(free_port)
  start_scheduler "$port"
done
port_ours "$port" || { echo "print-service: no loopback port stayed the scheduler's own" >&2; exit 1; }
export CUPS_SERVER=localhost:$port ZELTROP_PRINTED=$service/printed

# In the background, so that a signal to this script is taken at once; its status is the script's.
# Like the scheduler, it is told when the script is gone.
setpriv --pdeathsig TERM -- "$@" <&0 &
command=$!
wait "$command"
