#!/usr/bin/env bash
# Makes sure a CUPS scheduler runs with Debian's cups-pdf printer "ZeltropPDF", which writes each
# job as a PDF file into /var/spool/zeltrop-pdf/<user>/. Where the machine has no default printer
# yet, it becomes the default. The end-to-end tests print to it.
set -euo pipefail

queue=ZeltropPDF
out=/var/spool/zeltrop-pdf
sudo=()
[[ $(id -u) -ne 0 ]] && sudo=(sudo)

if ! lpstat -r 2>/dev/null | grep -q 'is running'; then
  "${sudo[@]}" /usr/sbin/cupsd
  for _ in $(seq 50); do lpstat -r 2>/dev/null | grep -q 'is running' && break; sleep 0.1; done
fi
lpstat -r | grep -q 'is running' || { echo "setup-printer: the CUPS scheduler did not start" >&2; exit 1; }

# The device cups-pdf:/zeltrop reads its own settings from cups-pdf-zeltrop.conf.
conf=/etc/cups/cups-pdf-zeltrop.conf
if [[ ! -f $conf ]]; then
  "${sudo[@]}" tee "$conf" >/dev/null <<CONF
Out $out/\${USER}
AnonDirName $out/ANONYMOUS
Grp lpadmin
Label 1
CONF
fi
"${sudo[@]}" mkdir -p "$out"
"${sudo[@]}" chmod 1777 "$out"

if ! lpstat -p "$queue" >/dev/null 2>&1; then
  "${sudo[@]}" lpadmin -p "$queue" -E -v cups-pdf:/zeltrop -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd 2>/dev/null
fi
"${sudo[@]}" lpadmin -p "$queue" -v cups-pdf:/zeltrop
# Text stays text on its way through the spooler.
"${sudo[@]}" lpadmin -p "$queue" -o pdftops-renderer-default=pdftocairo
"${sudo[@]}" cupsenable "$queue"
"${sudo[@]}" cupsaccept "$queue"
if ! lpstat -d 2>/dev/null | grep -q 'system default destination:'; then
  "${sudo[@]}" lpadmin -d "$queue"
fi
echo "setup-printer: $queue is ready; its PDF files go to $out/$(id -un)"
