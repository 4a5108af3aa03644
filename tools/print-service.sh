#!/usr/bin/env bash
# Runs a command with a print service of its own, and ends the service when the command ends:
#   tools/print-service.sh COMMAND [ARGUMENT...]
# The service is a CUPS scheduler started from a fresh folder: its configuration, spool, logs and
# printers there, listening on a socket there and nowhere else. Its two printers write each job
# as a PDF file into the folder's printed/ (tools/pdf-backend.sh), on the paper and at the
# resolution of Debian's PDF printer (cups-pdf's PPD):
#   ZeltropPDF          the default; text stays text on its way (pdftocairo makes the PostScript)
#   ZeltropPDFDefaults  the print filters as Debian leaves them (pdftops through Ghostscript's
#                       ps2write, level-2 PostScript), the way a PostScript printer gets its pages
# The command runs with CUPS_SERVER naming the socket and ZELTROP_PRINTED the folder of PDF files.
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

socket=$service/cups.sock
cat >"$service/etc/cupsd.conf" <<CONF
Listen $socket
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

setpriv --pdeathsig TERM cupsd -f -c "$service/etc/cupsd.conf" -s "$service/etc/cups-files.conf" \
  </dev/null >>"$service/log/error_log" 2>&1 &
scheduler=$!
export CUPS_SERVER=$socket ZELTROP_PRINTED=$service/printed
running() { lpstat -r | grep -q 'is running'; }
wait_until 20 running || { echo "print-service: the scheduler did not start" >&2; exit 1; }

# lpadmin warns that PPD files are deprecated; anything else it says is shown.
admin() {
  lpadmin "$@" 2>"$service/log/lpadmin" || { cat "$service/log/lpadmin" >&2; return 1; }
}
device=zeltrop-pdf:$service/printed
admin -p ZeltropPDF -E -v "$device" -P "$model" -o pdftops-renderer-default=pdftocairo
admin -p ZeltropPDFDefaults -E -v "$device" -P "$model"
admin -d ZeltropPDF

# In the background, so that a signal to this script is taken at once; its status is the script's.
# Like the scheduler, it is told when the script is gone.
setpriv --pdeathsig TERM -- "$@" <&0 &
command=$!
wait "$command"
