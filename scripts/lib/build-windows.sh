#!/usr/bin/env bash
# Builds Quelvo and its tests for 64-bit Windows with mingw-w64 into build-win (what
# scripts/lib/test-windows.sh runs under Wine and scripts/package-windows.sh packages).
set -euo pipefail
cd "$(dirname "$0")/../.."
deps=$(scripts/lib/build-windows-deps.sh)
scripts/lib/build.sh build-win -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64.cmake" \
    -DQUELVO_WIN_DEPS="$deps"
