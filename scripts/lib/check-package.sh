#!/usr/bin/env bash
# Builds the Debian package and checks it as a distribution and an operator would: lintian
# finds no errors (in the manual pages of both languages too), the desktop entry and the
# AppStream metainfo validate, the manuals and the manual pages of both languages are there,
# and the program unpacked into a throwaway root starts, stores its profile in the XDG folder
# of a fresh home and finds its installed help file and map data (it draws a station map from
# them); the country file is installed beside them.
set -euo pipefail
cd "$(dirname "$0")/../.."
scripts/package.sh
deb=$(ls quelvo_*.deb)

echo "-- lintian $deb"
lintian --fail-on error --tag-display-limit 0 "$deb"

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
echo "-- desktop entry and metainfo"
desktop-file-validate "$root/usr/share/applications/quelvo.desktop"
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml

echo "-- the manuals and manual pages in English and Japanese"
for file in usr/share/quelvo/quelvo-help.html usr/share/quelvo/quelvo-help.en.html \
    usr/share/quelvo/quelvo-help.css usr/share/man/man1/quelvo.1.gz \
    usr/share/man/man1/quelvo-sim.1.gz usr/share/man/ja/man1/quelvo.1.gz \
    usr/share/man/ja/man1/quelvo-sim.1.gz; do
    [[ -s $root/$file ]] || { echo "not in the package: /$file"; exit 1; }
done
echo "both manuals and both languages' manual pages are in the package"

echo "-- the unpacked program"
tests/qt/app/command_line.sh "$root/usr/bin/quelvo"
tests/qt/smoke/program_smoke.sh "$root/usr/bin/quelvo" --installed
"$root/usr/bin/quelvo" --make-map --locator PM95 --radius 20000 --size 300 -o "$root/map.png"
[[ -s $root/map.png ]] || { echo "the unpacked program drew no map from its installed data"; exit 1; }
echo "the unpacked program drew a station map from its installed data"
[[ -s $root/usr/share/quelvo/country-files/cty.dat ]] ||
    { echo "the package holds no country file"; exit 1; }
