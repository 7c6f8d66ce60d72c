#!/usr/bin/env bash
# Configures and builds one build folder: build.sh DIR [cmake options...]
# QUELVO_TARGET names one target to build instead of everything.
set -euo pipefail
dir=$1
shift
# Line tables only (-g1): enough for backtraces and sanitizer reports, far quicker to build.
# ccache, when installed, makes the four builds of the test command and repeated runs cheap.
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$(dirname "$0")/../.." -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" -DQUELVO_WERROR=ON "${launcher[@]}" "$@"
cmake --build "$dir" --parallel "$(nproc)" ${QUELVO_TARGET:+--target "$QUELVO_TARGET"}
