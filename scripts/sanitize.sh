#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer into
# build-asan/ and runs the whole test suite there, leaks reported. Any
# report fails the run. Leaks inside system libraries are suppressed in
# scripts/lsan.supp (never our own code).
#
#   scripts/sanitize.sh [--build-only | --tests-only]
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
start=$(date +%s)
build=1
tests=1
case "${1:-}" in
  --build-only) tests="" ;;
  --tests-only) build="" ;;
  "") ;;
  *) echo "usage: $0 [--build-only | --tests-only]" >&2; exit 2 ;;
esac

flags="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
extra=()
command -v ccache >/dev/null 2>&1 && extra+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

# The build runs instrumented programs too (the course generator, test
# discovery), so the options hold from here on.
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:abort_on_error=0:detect_stack_use_after_return=1:strict_init_order=1:check_initialization_order=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"

# -O1 and line tables only: what the sanitizers need for exact reports, at
# a fraction of an optimised build's compile time.
if [ -n "$build" ]; then
  cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
    -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined" \
    -DVORELLE_BENCH=OFF -DVORELLE_HARDENING=OFF "${extra[@]}" > /dev/null
  cmake --build build-asan -j "$(nproc)"
fi
# The Debian package is built and checked from the plain build; a package
# of this build is not what ships, so that one test is not repeated here.
if [ -n "$tests" ]; then
  (cd build-asan && ctest --output-on-failure -j "$(nproc)" -E '^install\.DebianPackage$')
fi
echo "sanitizer run: $(( $(date +%s) - start )) s"
