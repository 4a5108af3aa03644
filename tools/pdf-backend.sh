#!/usr/bin/env bash
# The device of the print service that tools/print-service.sh starts: a CUPS backend that takes
# each job as the printer's filters made it (PostScript) and writes it, through Ghostscript, as a
# PDF file into the folder its device URI names, the job's number in the file's name:
#   zeltrop-pdf:/FOLDER  ->  FOLDER/job-NUMBER.pdf
# A file appears whole or not at all: it is written under a hidden name and then renamed.
# CUPS calls it as: BACKEND JOB USER TITLE COPIES OPTIONS [FILE]; with no arguments it names
# its device.
set -euo pipefail
if (($# == 0)); then
  echo 'direct zeltrop-pdf "Zeltrop PDF" "Each job as a PDF file in a folder"'
  exit 0
fi
job=$1 input=${6:--}
folder=${DEVICE_URI#zeltrop-pdf:}
[[ -d $folder ]] || { echo "ERROR: no folder $folder for the PDF files" >&2; exit 1; }
part=$folder/.job-$job.pdf
gs -q -dCompatibilityLevel=1.4 -dNOPAUSE -dBATCH -dSAFER -sDEVICE=pdfwrite -sOutputFile="$part" \
  -dAutoRotatePages=/PageByPage -dAutoFilterColorImages=false -dColorImageFilter=/FlateEncode \
  -dPDFSETTINGS=/prepress -f "$input" || { rm -f "$part"; echo "ERROR: Ghostscript could not write the PDF" >&2; exit 1; }
mv "$part" "$folder/job-$job.pdf"
