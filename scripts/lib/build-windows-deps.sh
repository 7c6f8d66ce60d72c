#!/usr/bin/env bash
# Builds what the Windows build needs beyond the compiler and GoogleTest: GeographicLib, Hamlib,
# ERFA and OpenSSL, from Debian's source packages (fetched by scripts/lib/install-deps.sh), as
# static libraries for Windows, installed into a prefix outside the repository, beside the host's
# header-only libraries, the JSON reader and Boost (linked there, as the prefix must not offer
# the host's other headers).
# Prints the prefix. Each library is built once per source version and recipe, which its stamp
# in the prefix names. A build says only how long it took; a failed one shows its log and
# leaves its folder to look into.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/quelvo
prefix=$cache/win64
jobs=$(nproc)

# Runs a step with its output in the build's log, shown only when the step fails.
quietly() {
    if ! "$@" >>"$log" 2>&1; then
        echo "build-windows-deps.sh: failed: $*" >&2
        tail -n 60 "$log" >&2
        echo "build-windows-deps.sh: the whole log is $log" >&2
        exit 1
    fi
}

# build_once PACKAGE RECIPE: runs build_PACKAGE unless the stamp of the newest fetched source
# names RECIPE. A recipe's version goes up whenever what it builds changes, so that every
# machine builds that library again. build_PACKAGE finds the source package in $dsc, a fresh
# folder in $build and installs into $prefix.
build_once() {
    local package=$1 recipe=$2 dsc name stamp build log started=$SECONDS
    dsc=$(find "$cache/src" -maxdepth 1 -name "${package}_*.dsc" 2>/dev/null | sort -V | tail -n 1)
    if [[ -z $dsc ]]; then
        echo "build-windows-deps.sh: no $package source in $cache/src" \
            "(scripts/lib/install-deps.sh fetches it)" >&2
        exit 1
    fi
    name=$(basename "$dsc" .dsc)
    stamp=$prefix/$name.built
    [[ -f $stamp && $(<"$stamp") == "$recipe" ]] && return
    build=$cache/build-$name
    log=$cache/build-$name.log
    rm -rf "$build" "$log"
    rm -f "$prefix/${package}"[-_]*.built
    mkdir -p "$build" "$prefix/include" "$prefix/lib"
    "build_$package"
    rm -rf "$build"
    echo "$recipe" >"$stamp"
    echo "built $name for Windows in $((SECONDS - started)) s" >&2
}

build_geographiclib() {
    quietly dpkg-source -x "$dsc" "$build/source"
    # The library alone: no tools, examples, documentation or manual pages.
    quietly cmake -S "$build/source" -B "$build/objects" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" -DBUILD_SHARED_LIBS=OFF \
        -DBUILD_DOCUMENTATION=OFF -DBUILD_MANPAGES=OFF -DEXAMPLEDIR=
    quietly cmake --build "$build/objects" --target GeographicLib_STATIC
    rm -rf "${prefix:?}/include/GeographicLib" "$prefix/lib/libGeographicLib.a"
    mkdir "$prefix/include/GeographicLib"
    cp "$build"/source/include/GeographicLib/*.hpp "$build/objects/include/GeographicLib/Config.h" \
        "$prefix/include/GeographicLib/"
    cp "$(find "$build/objects" -name 'libGeographicLib*.a' | head -n 1)" \
        "$prefix/lib/libGeographicLib.a"
}

# Hamlib's one library, libhamlib.a, with every rotator and rig back-end in it, and its headers.
build_hamlib() {
    # The upstream release without Debian's patches: they serve Debian's own packaging (its
    # bindings, documentation, tests and the programs built against it), and one changes
    # tests/Makefile.am, which would have make run automake again. The unpacked tree is ours
    # to change: the release ships an include/hamlib/config.h made on its maintainer's
    # machine, which would shadow the one configure makes for Windows in the build folder.
    quietly dpkg-source --skip-patches -x "$dsc" "$build/source"
    rm "$build/source/include/hamlib/config.h"
    mkdir "$build/objects"
    # Static only, without what a rotator program does not use: the bindings, USB, readline,
    # XML, INDI, the parallel port, WinRadio's receivers and the HTML rig matrix; pkg-config is
    # to find none of the host's libraries.
    quietly env --chdir="$build/objects" ../source/configure --host=x86_64-w64-mingw32 \
        CC=x86_64-w64-mingw32-gcc-posix CXX=x86_64-w64-mingw32-g++-posix CFLAGS=-O2 \
        PKG_CONFIG_LIBDIR=/nonexistent --prefix="$prefix" --disable-shared --enable-static \
        --disable-dependency-tracking --without-cxx-binding --without-libusb --without-readline \
        --without-indi --without-xml-support --disable-html-matrix --disable-winradio \
        --disable-parallel
    # The library and what it is made of, without the utilities (tests/) and the manual (doc/):
    # every other folder of the top-level SUBDIRS, side by side, then src/, which links them.
    quietly make -C "$build/objects" -j "$jobs" -f Makefile -f - hamlib-library <<'EOF'
parts := $(sort $(filter-out src tests doc $(BINDINGS),$(SUBDIRS)))
.PHONY: hamlib-library $(parts)
hamlib-library: $(parts) ; $(MAKE) -C src
$(parts): ; $(MAKE) -C $@
EOF
    rm -rf "${prefix:?}/include/hamlib" "$prefix"/lib/libhamlib.*
    quietly make -C "$build/objects/src" install
    quietly make -C "$build/objects/include" install
}

# ERFA's one library, liberfa.a, and its headers. Its release has a configure.ac but no
# configure script, so its sources are compiled as they are: every C file of src/ but the
# test programs (t_*.c), with the version macros that configure would define from
# configure.ac.
build_erfa() {
    quietly dpkg-source -x "$dsc" "$build/source"
    local configure=$build/source/configure.ac version sofa
    version=$(sed -n 's/^AC_INIT(\[erfa\],\[\([0-9.]*\)\])/\1/p' "$configure")
    sofa=$(sed -n 's/^AC_DEFINE(\[SOFA_VERSION\], \["\([0-9]*\)"\].*/\1/p' "$configure")
    if [[ ! $version =~ ^[0-9]+\.[0-9]+\.[0-9]+$ || -z $sofa ]]; then
        echo "build-windows-deps.sh: no ERFA or SOFA version in $configure" >&2
        exit 1
    fi
    local major minor micro
    IFS=. read -r major minor micro <<<"$version"
    mkdir "$build/objects"
    find "$build/source/src" -maxdepth 1 -name '*.c' ! -name 't_*' -print0 >"$build/sources"
    quietly env --chdir="$build/objects" xargs -0 -n 16 -P "$jobs" \
        x86_64-w64-mingw32-gcc-posix -O2 -c -DPACKAGE_VERSION="\"$version\"" \
        -DPACKAGE_VERSION_MAJOR="$major" -DPACKAGE_VERSION_MINOR="$minor" \
        -DPACKAGE_VERSION_MICRO="$micro" -DSOFA_VERSION="\"$sofa\"" <"$build/sources"
    rm -f "$prefix"/include/erfa*.h "$prefix/lib/liberfa.a"
    quietly x86_64-w64-mingw32-ar rcs "$prefix/lib/liberfa.a" "$build"/objects/*.o
    cp "$build"/source/src/erfa*.h "$prefix/include/"
}

# OpenSSL's two libraries, libcrypto.a and libssl.a, with their headers, for the web remote's
# TLS server and its password hashes; and its licence, which the Windows packages carry.
# Debian's patches are applied: they are mostly its security fixes. Left out is what a TLS
# server in a program does not use: the shared libraries, loadable providers and engines, the
# legacy algorithms, the command-line tool, the tests and manuals (build_libs and install_dev
# build and install neither), the console's password prompt, and reading a configuration file
# by itself, which the program never wants (a file in a folder a user may write to could switch
# its ciphers or load a module).
build_openssl() {
    quietly dpkg-source -x "$dsc" "$build/source"
    mkdir "$build/objects"
    quietly env --chdir="$build/objects" perl ../source/Configure mingw64 \
        --cross-compile-prefix=x86_64-w64-mingw32- CC=gcc-posix --prefix="$prefix" --libdir=lib \
        no-shared no-module no-engine no-dso no-legacy no-tests no-ui-console no-autoload-config
    quietly make -C "$build/objects" -j "$jobs" build_libs
    rm -rf "${prefix:?}/include/openssl" "$prefix"/lib/lib{crypto,ssl}.a \
        "$prefix"/lib/pkgconfig/{libcrypto,libssl,openssl}.pc
    quietly make -C "$build/objects" install_dev
    mkdir -p "$prefix/licences"
    {
        echo "quelvo.exe has OpenSSL linked in statically," \
            "built from Debian's source package ${name/_/ }."
        echo
        cat "$build/source/LICENSE.txt"
    } >"$prefix/licences/OpenSSL.txt"
}

build_once geographiclib "GeographicLib recipe 1"
build_once hamlib "Hamlib recipe 1"
build_once erfa "ERFA recipe 1"
build_once openssl "OpenSSL recipe 1"
ln -sfn /usr/include/nlohmann "$prefix/include/nlohmann"
ln -sfn /usr/include/boost "$prefix/include/boost"
echo "$prefix"
