#!/usr/bin/env bash
# Builds Quelvo as a packager does (Release with Debian's compiler flags, warnings not made
# errors, no tests) and makes the Debian package quelvo_<version>_<arch>.deb in the project
# folder: install it with  apt install ./quelvo_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/lib/install-deps.sh

dir=build-package
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DQUELVO_BUILD_TESTS=OFF "${launcher[@]}" \
    "-DCMAKE_CXX_FLAGS=$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
    "-DCMAKE_EXE_LINKER_FLAGS=$(dpkg-buildflags --get LDFLAGS)"
cmake --build "$dir" --parallel "$(nproc)"
rm -f quelvo_*.deb
(cd "$dir" && cpack -G DEB)
mv "$dir"/quelvo_*.deb .
ls quelvo_*.deb
