#!/usr/bin/env bash
# Builds the Debian package and unpacks it into a scratch root: the
# program, its desktop entry, icons and metadata are where they belong, and
# its dependencies were worked out from the binary.
set -euo pipefail
build="$1"
cd "$build"
rm -f quillora_*.deb
cpack -G DEB >/dev/null
deb=$(ls quillora_*.deb)
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
for f in usr/bin/quillora \
         usr/share/applications/com.vantrel.Quillora.desktop \
         usr/share/metainfo/com.vantrel.Quillora.metainfo.xml \
         usr/share/icons/hicolor/scalable/apps/com.vantrel.Quillora.svg \
         usr/share/icons/hicolor/48x48/apps/com.vantrel.Quillora.png \
         usr/share/icons/hicolor/256x256/apps/com.vantrel.Quillora.png; do
  [ -s "$root/$f" ] || { echo "missing from the package: $f"; exit 1; }
done
[ -x "$root/usr/bin/quillora" ] || { echo "quillora is not executable"; exit 1; }
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for lib in libqt6widgets6 libqt6multimedia6 libqt6network6 libqt6printsupport6 libc6 fonts-liberation2; do
  echo "$depends" | grep -q "$lib" || { echo "dependency missing: $lib"; exit 1; }
done
# Nothing else: the package holds only its own files.
extra=$(cd "$root" && find . -type f | grep -v -E '^\./usr/(bin|share/(applications|metainfo|icons|doc))/' || true)
[ -z "$extra" ] || { echo "unexpected files: $extra"; exit 1; }
echo "package ok: $deb"
