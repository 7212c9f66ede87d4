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
# The sanitizer build runs beside the tests at the lowest priority: the
# tests spend much of their time waiting on windows, buses and sound, and
# the compiler takes only what they leave idle.
mkdir -p build
# A session of its own, so that an early exit stops the whole build.
setsid nice -n 19 scripts/sanitize.sh --build-only > build/sanitizer-build.log 2>&1 &
asan_build=$!
trap 'kill -- -"$asan_build" 2>/dev/null || true; scripts/start-pulse.sh --stop >/dev/null 2>&1 || true' EXIT
# The sound tests time what the server plays, so nothing runs beside them,
# the low-priority sanitizer build included: they wait until it is done.
(cd build && ctest --output-on-failure -j "$(nproc)" -LE '^sound$')
took "the tests"
if ! wait "$asan_build"; then
  tail -n 60 build/sanitizer-build.log
  echo "test.sh: the sanitizer build failed (whole log: build/sanitizer-build.log)" >&2
  exit 1
fi
took "the sanitizer build"
(cd build && ctest --output-on-failure -L '^sound$')
took "the sound tests"
scripts/sanitize.sh --tests-only
took "the sanitizer tests"
