#!/usr/bin/env bash
# Builds Quelvo for 64-bit Windows (build-win) and puts its packages into dist/:
#   quelvo-<version>-win64.zip   the portable program, which keeps its profile beside itself
#   quelvo-<version>-setup.exe   the installer (Program Files, Start menu, uninstaller; /S)
# The build makes them (packaging/windows/); with --built, build-win is taken as built.
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ ${1:-} != --built ]]; then
    scripts/lib/install-deps.sh
    scripts/lib/build-windows.sh
fi
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build-win/CMakeCache.txt)
packages=(build-win/packaging/windows/quelvo-"$version"-{win64.zip,setup.exe})
for package in "${packages[@]}"; do
    if [[ ! -f $package ]]; then
        echo "package-windows.sh: $package was not made (is quelvo.exe built?)" >&2
        exit 1
    fi
done
mkdir -p dist
cp "${packages[@]}" dist/
ls -l dist/quelvo-"$version"-*
