#!/usr/bin/env bash
# Makes the Debian package from the build, unpacks it into a scratch root (dpkg -x) and uses
# it from there: the files a desktop needs are in place, km4 runs from the program folder
# and finds the catalogue beside itself, lintian finds no error.
#   PackageTest.sh SOURCE_DIR BUILD_DIR
set -u
source_dir="$1"
build="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# A user copy of the catalogue in the real data folder must not decide what km4 reads here.
export XDG_DATA_HOME="$work/data"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
ok() { echo "ok: $*"; }

deb="$("$source_dir/tools/make-deb.sh" "$build" "$work/out")" || { echo "FAIL: no package"; exit 1; }
ok "package $(basename "$deb")"

fields="$(dpkg-deb --field "$deb" Package Version Architecture Depends)"
grep -qx 'Package: kolmexa4' <<<"$fields" || fail "package name: $fields"
grep -qx 'Version: 1.25' <<<"$fields" || fail "version: $fields"
grep -q '^Depends:.*libwxbase' <<<"$fields" || fail "no dependency on wxWidgets: $fields"

root="$work/root"
dpkg -x "$deb" "$root" || { echo "FAIL: dpkg -x"; exit 1; }
program="$root/opt/kolmexa4"

for f in kolmexa4 km4; do
  [ -x "$program/$f" ] || fail "$f missing from the program folder"
  [ "$(readlink "$root/usr/bin/$f")" = "/opt/kolmexa4/$f" ] || fail "/usr/bin/$f is not a link to the program folder"
done
[ -s "$program/Kolmexa4.km4data" ] || fail "catalogue missing"
[ -d "$program/languages" ] || fail "languages/ missing"
for picture in SingolaLGrande.gif DoppiaRGrande.gif LogoTarvoStampe.png; do
  [ -s "$program/images/$picture" ] || fail "images/$picture missing"
done
for size in 16 32 48 256; do
  icon="$root/usr/share/icons/hicolor/${size}x${size}/apps/kolmexa4.png"
  [ "$(identify -format '%wx%h' "$icon" 2>/dev/null)" = "${size}x${size}" ] || fail "icon ${size}x${size}"
done
desktop="$root/usr/share/applications/kolmexa4.desktop"
grep -qx 'Exec=kolmexa4 %f' "$desktop" || fail "desktop entry does not open a file with kolmexa4"
grep -qx 'Icon=kolmexa4' "$desktop" || fail "desktop entry icon"
mime="$root/usr/share/mime/packages/kolmexa4.xml"
mime_type="$(xmllint --xpath 'string(//*[local-name()="mime-type"]/@type)' "$mime" 2>/dev/null)"
[ -n "$mime_type" ] || fail "MIME type file unreadable"
xmllint --xpath '//*[local-name()="glob"]/@pattern' "$mime" 2>/dev/null | grep -q '"\*\.km4"' \
  || fail "MIME type without *.km4"
grep -qx "MimeType=$mime_type;" "$desktop" || fail "desktop entry does not handle $mime_type"
desktop-file-validate "$desktop" >"$work/desktop.txt" 2>&1 || { cat "$work/desktop.txt"; fail "desktop-file-validate"; }
metainfo="$root/usr/share/metainfo/example.tarvo.kolmexa4.metainfo.xml"
if [ ! -s "$metainfo" ]; then
  fail "AppStream metainfo missing"
else
  appstreamcli validate --no-net "$metainfo" >"$work/appstream.txt" 2>&1 \
    || { cat "$work/appstream.txt"; fail "appstreamcli validate"; }
  [ "$(xmllint --xpath 'string(//launchable[@type="desktop-id"])' "$metainfo" 2>/dev/null)" = "kolmexa4.desktop" ] \
    || fail "metainfo does not name the menu entry kolmexa4.desktop"
fi
for page in km4 kolmexa4; do
  zcat "$root/usr/share/man/man1/$page.1.gz" 2>/dev/null | grep -q '^\.TH' || fail "man page $page(1)"
done
[ "$failures" -eq 0 ] && ok "installed files"

# Started through a link, as /usr/bin/km4 starts it: the catalogue beside the real file is used.
mkdir -p "$work/bin"
ln -s "$program/km4" "$work/bin/km4"
version="$("$program/km4" --version)" || fail "km4 --version: exit status $?"
[ "$version" = "Kolmexa4 1.25" ] || fail "km4 --version printed '$version'"
info="$(cd "$work" && "$work/bin/km4" catalogue-info 2>&1)" || fail "km4 catalogue-info: exit status $?"
grep -qx "Catalogue: $program/Kolmexa4.km4data" <<<"$info" || fail "km4 catalogue-info read another catalogue: $info"
grep -q '^Structure version: [0-9]\{8\}' <<<"$info" || fail "km4 catalogue-info: no structure version: $info"
[ "$failures" -eq 0 ] && ok "km4 --version and catalogue-info from the unpacked package"

if lintian --fail-on error "$deb" >"$work/lintian.txt" 2>&1; then
  ok "lintian: no error"
else
  cat "$work/lintian.txt"
  fail "lintian reports errors"
fi

[ "$failures" -eq 0 ] || { echo "$failures failure(s)"; exit 1; }
