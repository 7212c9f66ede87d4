#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test through CTest, then
# once more under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
t0=$(date +%s)
took() { echo "test.sh: $1 finished at $(( $(date +%s) - t0 )) s"; }
scripts/install-deps.sh
took "installing packages"
[ -x scripts/start-cups.sh ] && scripts/start-cups.sh || true
scripts/build.sh
took "the build"
# A sound server with a null sink: tried here so that a machine where it
# cannot start says why before the tests run (the sound tests start their
# own through the same script, and skip or, under CI, fail without it).
scripts/start-pulse.sh >/dev/null || true
trap 'scripts/start-pulse.sh --stop >/dev/null 2>&1 || true' EXIT
(cd build && ctest --output-on-failure -j "$(nproc)")
took "the tests"
scripts/sanitize.sh
took "the sanitizer run"
