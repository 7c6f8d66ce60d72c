#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing Quelvo need (for Linux,
# and for the Windows build under Wine), only those that are missing.
set -euo pipefail

packages=(
    cmake ninja-build g++ clang libclang-rt-14-dev
    libgtest-dev libgmock-dev
    qt6-base-dev qt6-charts-dev fonts-noto-cjk fonts-liberation fonts-ipafont-gothic
    xvfb xauth ccache
    dpkg-dev fakeroot lintian desktop-file-utils appstream
    libhamlib-utils libhamlib-dev libgeographiclib-dev liberfa-dev python3-ephem
    libssl-dev libboost-dev openssl chromium chromium-driver python3-selenium
    g++-mingw-w64-x86-64-posix wine wine64 googletest nlohmann-json3-dev
    icoutils nsis zip unzip xdotool imagemagick python3 locales hamradio-files
)

sudo_cmd=()
[[ $(id -u) -eq 0 ]] || sudo_cmd=(sudo)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ((${#missing[@]})); then
    echo "installing: ${missing[*]}"
    "${sudo_cmd[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
fi

# The Hamlib worker's test under a German locale, whose decimal comma Hamlib's network client
# would send.
if ! locale -a 2>/dev/null | grep -qix 'de_DE.utf8'; then
    "${sudo_cmd[@]}" localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi

# The libraries that the Windows build makes from Debian's source packages: each fetched once
# into the cache, outside the repository, and unpacked by scripts/lib/build-windows-deps.sh.
cache=${XDG_CACHE_HOME:-$HOME/.cache}/quelvo
missing_sources=()
for p in geographiclib hamlib erfa openssl; do
    compgen -G "$cache/src/${p}_*.dsc" >/dev/null || missing_sources+=("$p")
done
if ((${#missing_sources[@]})); then
    if ! grep -rqs '^Types:.*deb-src\|^deb-src ' /etc/apt/sources.list /etc/apt/sources.list.d/; then
        # The mirror the machine already uses for its binary packages.
        # shellcheck source=/dev/null
        suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
        mirror=$(grep -hs '^URIs:' /etc/apt/sources.list.d/*.sources | grep -v security |
            awk '{print $2; exit}')
        mirror=${mirror:-$(awk '$1 == "deb" && $2 !~ /security/ {print $2; exit}' \
            /etc/apt/sources.list 2>/dev/null)}
        mirror=${mirror:-http://deb.debian.org/debian}
        printf 'Types: deb-src\nURIs: %s\nSuites: %s\nComponents: main\nSigned-By: %s\n' \
            "$mirror" "$suite" /usr/share/keyrings/debian-archive-keyring.gpg |
            "${sudo_cmd[@]}" tee /etc/apt/sources.list.d/quelvo-deb-src.sources >/dev/null
    fi
    "${sudo_cmd[@]}" apt-get update -qq
    mkdir -p "$cache/src"
    (cd "$cache/src" && apt-get source --download-only -qq "${missing_sources[@]}")
fi
