#!/usr/bin/env bash
# Starts a local CUPS scheduler with a cups-pdf queue "PDF" as the default
# printer, so that the printing tests reach a real print queue. Best-effort:
# whatever fails is reported and the script still ends successfully, and the
# tests that need the queue skip themselves.
set -u

say() { echo "start-cups: $*" >&2; }

if [ "$(id -u)" -ne 0 ]; then
  say "not root, leaving CUPS as it is"
  exit 0
fi
if [ ! -x /usr/sbin/cupsd ] || ! command -v lpadmin >/dev/null 2>&1; then
  say "CUPS is not installed"
  exit 0
fi

scheduler_up() { lpstat -r 2>/dev/null | grep -q "is running"; }

if ! scheduler_up; then
  /usr/sbin/cupsd || say "cupsd did not start"
  # cupsd returns before it accepts connections; give it a bounded while.
  for _ in $(seq 1 50); do
    scheduler_up && break
    sleep 0.2
  done
fi
if ! scheduler_up; then
  say "the scheduler is not running"
  exit 0
fi

if ! lpstat -p PDF >/dev/null 2>&1; then
  # pdftocairo keeps the text of the printout readable by pdftotext.
  lpadmin -p PDF -E -v cups-pdf:/ -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd \
    -o pdftops-renderer-default=pdftocairo || say "cannot add the PDF queue"
fi
lpadmin -d PDF || say "cannot make PDF the default printer"
# The queue may exist from an earlier run in a stopped or rejecting state.
cupsenable PDF 2>/dev/null || true
cupsaccept PDF 2>/dev/null || true
exit 0
