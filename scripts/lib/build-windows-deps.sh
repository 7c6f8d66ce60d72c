#!/usr/bin/env bash
# Builds what the Windows build needs beyond the compiler and GoogleTest: GeographicLib, from
# Debian's source package (fetched by scripts/lib/install-deps.sh), as a static library for
# Windows, installed into a prefix outside the repository, beside the host's header-only JSON
# reader (linked there, as the prefix must not offer the host's other headers). Prints the
# prefix; builds only once per source version.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/quelvo
prefix=$cache/win64

source=$(find "$cache/src" -mindepth 1 -maxdepth 1 -type d -name 'geographiclib-*' 2>/dev/null |
    sort -V | tail -n 1)
if [[ -z $source ]]; then
    echo "build-windows-deps.sh: no GeographicLib source in $cache/src (scripts/lib/install-deps.sh" \
        "fetches it)" >&2
    exit 1
fi
stamp=$prefix/$(basename "$source").built
if [[ ! -f $stamp ]]; then
    build=$cache/build-$(basename "$source")
    # The library alone: no tools, examples, documentation or manual pages.
    cmake -S "$source" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" -DBUILD_SHARED_LIBS=OFF \
        -DBUILD_DOCUMENTATION=OFF -DBUILD_MANPAGES=OFF -DEXAMPLEDIR= >&2
    cmake --build "$build" --target GeographicLib_STATIC >&2
    rm -rf "${prefix:?}/include/GeographicLib" "${prefix:?}/lib"
    mkdir -p "$prefix/include/GeographicLib" "$prefix/lib"
    cp "$source"/include/GeographicLib/*.hpp "$build/include/GeographicLib/Config.h" \
        "$prefix/include/GeographicLib/"
    cp "$(find "$build" -name 'libGeographicLib*.a' | head -n 1)" "$prefix/lib/libGeographicLib.a"
    touch "$stamp"
fi
mkdir -p "$prefix/include"
ln -sfn /usr/include/nlohmann "$prefix/include/nlohmann"
echo "$prefix"
