#!/usr/bin/env bash
# Builds the Debian package from a build folder with cpack, then checks what it
# holds (the files, owned by root), its control fields, and its desktop entry and
# AppStream metainfo with desktop-file-validate and appstreamcli, and its
# machine-readable copyright file with python3-debian's parser.
# Usage: deb_package.sh BUILD_DIR VERSION
set -euo pipefail
build=$1
version=$2
app_id=io.github.zelto.Zelto

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

if ! cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log"
    exit 1
fi
arch=$(dpkg --print-architecture)
deb="$work/out/zelto_${version}_${arch}.deb"
[ -f "$deb" ] || { echo "no $deb:"; ls "$work/out"; exit 1; }

# The files, each where the program looks for it.
dpkg-deb -c "$deb" >"$work/listing"
awk '{print $6}' "$work/listing" | sed 's|^\./|/|; s|/$||' >"$work/paths"
for path in /usr/bin/zelto /usr/bin/zelto-cli /usr/lib/zelto/zelto_sound.so \
    /usr/lib/zelto/zelto_print.so /usr/lib/zelto/zelto_icon.so \
    /usr/share/zelto/sounds/numero.wav /usr/share/zelto/sounds/tasto.wav \
    /usr/share/zelto/sounds/yes.wav /usr/share/zelto/sounds/ahi.wav \
    /usr/share/zelto/help/it/index.html /usr/share/zelto/help/en/index.html \
    /usr/share/zelto/help/fr/index.html \
    /usr/share/applications/$app_id.desktop /usr/share/metainfo/$app_id.metainfo.xml \
    /usr/share/icons/hicolor/scalable/apps/zelto.svg /usr/share/doc/zelto/copyright; do
    grep -qxF "$path" "$work/paths" || fail "$path is not in the package"
done
outside=$(grep -v -e '^/usr' -e '^\.\?$' "$work/paths" || true)
[ -z "$outside" ] || fail "files outside /usr: $outside"
others=$(awk '$2 != "root/root" {print $6}' "$work/listing")
[ -z "$others" ] || fail "not owned by root: $others"
grep -q '^-rwxr-xr-x .* \./usr/bin/zelto$' "$work/listing" || fail "/usr/bin/zelto is not executable"

# The control fields.
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = zelto ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', not $version"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture is '$(field Architecture)', not $arch"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
depends=$(field Depends)
# The package names alone, without versions or alternatives' bars.
tr ',|' '\n\n' <<<"$depends" | sed 's/(.*//; s/ //g' >"$work/depends"
# Found by dpkg-shlibdeps, and named by us.
for needed in libc6 libqt6widgets6 libqt6printsupport6 libpulse0 qt6-qpa-plugins qt6-wayland libqt6svg6 qt6-translations-l10n \
    fonts-dejavu-core fonts-liberation; do
    grep -qxF "$needed" "$work/depends" || fail "Depends lacks $needed: $depends"
done

# The desktop entry and the metainfo as installed.
dpkg-deb -x "$deb" "$work/root"
desktop="$work/root/usr/share/applications/$app_id.desktop"
metainfo="$work/root/usr/share/metainfo/$app_id.metainfo.xml"
desktop-file-validate "$desktop" || fail "desktop-file-validate refused $app_id.desktop"
appstreamcli validate --no-net --strict "$metainfo" || fail "appstreamcli refused the metainfo"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo names no release $version"
grep -qF "<project_license>GPL-3.0-or-later</project_license>" "$metainfo" || fail "the metainfo names no GPL-3.0-or-later"
for control in keyboard pointing; do
    grep -qF "<control>$control</control>" "$metainfo" || fail "the metainfo does not name the $control control"
done

# The copyright file parses as Debian's machine-readable format (strictly),
# covers every file and names the licence the metainfo and LICENSE state.
copyright="$work/root/usr/share/doc/zelto/copyright"
/usr/bin/python3 - "$copyright" <<'PY' || fail "the copyright file is not machine-readable or names another licence"
import sys
from debian.copyright import Copyright
with open(sys.argv[1], encoding="utf-8") as f:
    c = Copyright(f, strict=True)
assert c.header.upstream_name == "Zelto"
files = list(c.all_files_paragraphs())
assert any(p.files == ("*",) for p in files), "no paragraph for every file"
assert all(p.license.synopsis == "GPL-3+" for p in files), "a paragraph names another licence"
assert any(p.license.synopsis == "GPL-3+" and p.license.text for p in c.all_license_paragraphs())
PY
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
[ -x "$work/root/usr/bin/$exec_name" ] || fail "Exec=$exec_name is not in /usr/bin"
icon=$(sed -n 's/^Icon=//p' "$desktop")
[ -f "$work/root/usr/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "Icon=$icon has no file"

[ "$failures" -eq 0 ] || exit 1
echo "$(basename "$deb"): $(wc -l <"$work/paths") entries; Depends: $depends"
