#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing Quelvo need (for Linux,
# and for the Windows build under Wine), only those that are missing.
set -euo pipefail

packages=(
    cmake ninja-build g++ clang libclang-rt-14-dev
    libgtest-dev libgmock-dev
    qt6-base-dev qt6-charts-dev fonts-noto-cjk fonts-liberation
    xvfb xauth ccache
    dpkg-dev fakeroot lintian desktop-file-utils appstream
    libhamlib-utils libgeographiclib-dev
    g++-mingw-w64-x86-64-posix wine wine64 googletest nlohmann-json3-dev
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ((${#missing[@]})); then
    echo "installing: ${missing[*]}"
    sudo_cmd=()
    [[ $(id -u) -eq 0 ]] || sudo_cmd=(sudo)
    "${sudo_cmd[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
fi
