#!/usr/bin/env bash
# Makes Quelvo's Windows packages from the cross-built program (the build's packaging target
# runs it; scripts/package-windows.sh copies the result into dist/):
#   make-packages.sh VERSION PROGRAM.exe STRIP OUTDIR COUNTRY_FILE_DIR OPENSSL_LICENCE
# OUTDIR/quelvo-VERSION-setup.exe installs the program (quelvo.nsi): quelvo.exe,
# the manuals (quelvo-help.html in Japanese, quelvo-help.en.html in English, and their
# stylesheet), data\world-atlas\ (the station map's coasts and borders),
# data\country-files\cty.dat (callsigns' entities, from the build's COUNTRY_FILE_DIR) and
# licences\ (Quelvo's, the data's and those of the parts linked in). OUTDIR/quelvo-VERSION-win64.zip
# holds the same files and a README.txt for the portable program, which keeps its profile
# beside itself.
set -euo pipefail
version=$1
program=$2
strip=$3
out=$4
countryFiles=$5
openSslLicence=$6
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
name=quelvo-$version-win64
stage=$out/$name

# Text for Windows' own editors: CRLF line ends, and UTF-8 marked as such.
windows_text() {
    printf '\xef\xbb\xbf'
    sed 's/\r*$/\r/' "$@"
}

rm -rf "$stage"
mkdir -p "$stage/data/world-atlas" "$stage/data/country-files" "$stage/licences"
"$strip" --strip-debug -o "$stage/quelvo.exe" "$program"
cp "$root"/res/help/* "$stage/"
cp "$root"/third_party/world-atlas/countries-{50m,10m}.json "$stage/data/world-atlas/"
windows_text "$root/LICENSE" >"$stage/licences/Quelvo.txt"
windows_text "$root/third_party/world-atlas/README.md" "$root/third_party/world-atlas/LICENSE" \
    >"$stage/licences/world-atlas.txt"
# The country file as its own format has it (the program reads either line end).
cp "$countryFiles/cty.dat" "$stage/data/country-files/"
windows_text "$root/third_party/country-files/README.md" "$countryFiles/copyright" \
    >"$stage/licences/country-files.txt"
# Linked into quelvo.exe: Debian's notices of the very packages it was built from.
for notice in GeographicLib:libgeographiclib-dev nlohmann-json:nlohmann-json3-dev \
    ERFA:liberfa-dev mingw-w64-runtime:mingw-w64-x86-64-dev \
    gcc-runtime:gcc-mingw-w64-x86-64-posix-runtime; do
    windows_text "/usr/share/doc/${notice#*:}/copyright" >"$stage/licences/${notice%%:*}.txt"
done
# Hamlib, linked in statically: what its licence lets a user do and how, its notice, and the
# licence's text, which the notice names by its path on Debian.
windows_text "$here/Hamlib.txt" /usr/share/doc/libhamlib-dev/copyright \
    >"$stage/licences/Hamlib.txt"
windows_text /usr/share/common-licenses/LGPL-2.1 >"$stage/licences/LGPL-2.1.txt"
# OpenSSL, linked in statically: its licence from the source package the library was built of.
windows_text "$openSslLicence" >"$stage/licences/OpenSSL.txt"
# Boost's Asio and Beast, compiled in from their headers: their authors as the headers name them,
# and the licence from Debian's notice (which, whole, names every Boost library's authors: 2 MB).
{
    echo "quelvo.exe has Boost.Asio and Boost.Beast compiled in, from Debian's libboost1.74-dev."
    sed -n 's|^// *\(Copyright .*\)|\1|p' /usr/include/boost/asio.hpp /usr/include/boost/beast.hpp
    echo
    awk 'BEGIN { RS = "" } index($0, "License: BSL-1.0\n") == 1 { print; exit }' \
        /usr/share/doc/libboost1.74-dev/copyright | sed '1d; s/^ //; s/^\.$//'
} | windows_text >"$stage/licences/Boost.txt"

# The installer's file lists, made from the staged tree so the two never differ.
files=$out/files.nsh
{
    echo '!macro InstallFiles'
    (cd "$stage" && find . -type d | sort) | while read -r folder; do
        folder=${folder#.}
        echo "    SetOutPath \"\$INSTDIR${folder//\//\\}\""
        (cd "$stage/$folder" && find . -maxdepth 1 -type f | sort) | while read -r file; do
            echo "    File \"$stage$folder/${file#./}\""
        done
    done
    echo '!macroend'
    echo '!macro UninstallFiles'
    (cd "$stage" && find . -type f | sort) | while read -r file; do
        file=${file#./}
        echo "    Delete \"\$INSTDIR\\${file//\//\\}\""
    done
    (cd "$stage" && find . -mindepth 1 -type d | sort -r) | while read -r folder; do
        folder=${folder#./}
        echo "    RMDir \"\$INSTDIR\\${folder//\//\\}\""
    done
    echo '!macroend'
} >"$files"

rm -f "$out/$name.zip" "$out/quelvo-$version-setup.exe"
makensis -V2 -DVERSION="$version" -DSTAGE="$stage" -DFILES="$files" \
    -DOUTFILE="$out/quelvo-$version-setup.exe" "$here/quelvo.nsi"
sed "s/@VERSION@/$version/g" "$here/README.txt" | windows_text >"$stage/README.txt"
(cd "$out" && zip -q -r -X "$name.zip" "$name")
