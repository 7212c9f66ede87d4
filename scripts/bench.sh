#!/usr/bin/env bash
# Installs what is missing, builds, and runs the benchmarks, which print
# their figures and ratios.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
for b in build/bin/bench_*; do
  [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  "$b"
done
