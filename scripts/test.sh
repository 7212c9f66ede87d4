#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test through CTest, then
# once more under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
[ -x scripts/start-cups.sh ] && scripts/start-cups.sh || true
scripts/build.sh
cd build
ctest --output-on-failure -j "$(nproc)"
cd .. && scripts/sanitize.sh
