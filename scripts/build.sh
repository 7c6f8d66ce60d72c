#!/usr/bin/env bash
# Configures and builds one build folder: build.sh DIR [cmake options...]
# QUELVO_TARGET names one target to build instead of everything.
set -euo pipefail
dir=$1
shift
cmake -S "$(dirname "$0")/.." -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
cmake --build "$dir" --parallel "$(nproc)" ${QUELVO_TARGET:+--target "$QUELVO_TARGET"}
