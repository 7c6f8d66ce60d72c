#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: the normal build, then the same
# tests under AddressSanitizer and UndefinedBehaviorSanitizer, the threaded tests under
# ThreadSanitizer, each fuzzer for a bounded time, and the core's tests built for Windows
# under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/lib/install-deps.sh

export QT_QPA_PLATFORM=offscreen
fuzz_seconds=${QUELVO_FUZZ_SECONDS:-30}
jobs=$(nproc)

echo "== address and undefined-behaviour sanitizers"
scripts/lib/build.sh build-asan -DQUELVO_SANITIZE=address,undefined
ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build-asan --output-on-failure -j "$jobs"

echo "== thread sanitizer (threaded tests)"
scripts/lib/build.sh build-tsan -DQUELVO_SANITIZE=thread -DQUELVO_BUILD_UI=OFF
ctest --test-dir build-tsan --output-on-failure -L concurrency -j "$jobs"

echo "== fuzzers, ${fuzz_seconds} s each"
CC=clang CXX=clang++ QUELVO_TARGET=fuzzers scripts/lib/build.sh build-fuzz -DQUELVO_BUILD_FUZZERS=ON -DQUELVO_BUILD_UI=OFF
for fuzzer in build-fuzz/fuzz/fuzz_*; do
    [[ -x $fuzzer ]] || continue
    name=$(basename "$fuzzer")
    echo "-- $name"
    # A fuzzer's seeds, where it has any, lie beside its source in a folder named after it; what
    # it finds goes to a corpus of this run's own, never into the seeds.
    seeds=$(find tests -type d -name "$name" -print -quit)
    corpus=$(mktemp -d)
    "$fuzzer" -max_total_time="$fuzz_seconds" -rss_limit_mb=2048 -print_final_stats=1 \
        "$corpus" ${seeds:+"$seeds"} 2>&1 | tail -n 3
    rm -rf "$corpus"
done

echo "== release build, every test"
scripts/lib/build.sh build
ctest --test-dir build --output-on-failure -j "$jobs"

echo "== Windows build under Wine"
scripts/lib/test-windows.sh

echo "== Debian package: built as a packager does, checked, unpacked and run"
scripts/lib/check-package.sh
