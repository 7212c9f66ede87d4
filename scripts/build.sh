#!/usr/bin/env bash
# Configures and builds everything (the course data included) into build/.
set -euo pipefail
cd "$(dirname "$0")/.."
extra=()
[ "${CI:-}" = "true" ] && extra+=(-DVORELLE_WERROR=ON)
# A compiler cache, where one is installed, makes rebuilds in other checkouts cheap.
command -v ccache >/dev/null 2>&1 && extra+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${extra[@]}" > /dev/null
cmake --build build -j "$(nproc)"
