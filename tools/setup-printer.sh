#!/usr/bin/env bash
# Makes sure a CUPS scheduler runs with Debian's cups-pdf printer "ZeltropPDF", which writes each
# job as a PDF file into a folder of its user's own (spool_folder in tools/common.sh). Where the
# machine has no default printer yet, it becomes the default. The end-to-end tests print to it.
# A second queue, "ZeltropPDFDefaults", writes into the same folder with the print filters left as
# Debian sets cups-pdf up (pdftops through Ghostscript's ps2write, level-2 PostScript), the way a
# PostScript printer gets its pages.
set -euo pipefail
# shellcheck source=tools/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

queue=ZeltropPDF
defaults_queue=ZeltropPDFDefaults

scheduler_runs() { lpstat -r 2>/dev/null | grep -q 'is running'; }
if ! scheduler_runs; then
  as_root /usr/sbin/cupsd
  wait_until 5 scheduler_runs || { echo "setup-printer: the CUPS scheduler did not start" >&2; exit 1; }
fi

# The device cups-pdf:/zeltrop reads its own settings from cups-pdf-zeltrop.conf.
conf=/etc/cups/cups-pdf-zeltrop.conf
if [[ ! -f $conf ]]; then
  as_root tee "$conf" >/dev/null <<CONF
Out $zeltrop_spool/\${USER}
AnonDirName $zeltrop_spool/ANONYMOUS
Grp lpadmin
Label 1
CONF
fi
as_root mkdir -p "$zeltrop_spool"
as_root chmod 1777 "$zeltrop_spool"

if ! lpstat -p "$queue" >/dev/null 2>&1; then
  as_root lpadmin -p "$queue" -E -v cups-pdf:/zeltrop -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd 2>/dev/null
fi
as_root lpadmin -p "$queue" -v cups-pdf:/zeltrop
# Text stays text on its way through the spooler.
as_root lpadmin -p "$queue" -o pdftops-renderer-default=pdftocairo
as_root cupsenable "$queue"
as_root cupsaccept "$queue"
if ! lpstat -p "$defaults_queue" >/dev/null 2>&1; then
  as_root lpadmin -p "$defaults_queue" -E -v cups-pdf:/zeltrop -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd 2>/dev/null
fi
as_root cupsenable "$defaults_queue"
as_root cupsaccept "$defaults_queue"
if ! lpstat -d 2>/dev/null | grep -q 'system default destination:'; then
  as_root lpadmin -d "$queue"
fi
echo "setup-printer: $queue and $defaults_queue are ready; their PDF files go to $(spool_folder)"
