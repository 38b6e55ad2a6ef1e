#!/usr/bin/env bash
# Checks the Linux package built from the install rules (packaging/CMakeLists.txt): builds it with CPack in
# build/, unpacks it into a temporary root without installing it, validates the desktop entry and the
# AppStream metainfo it ships, checks the layout and runs the two tools from there. Needs a complete build.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build"
app_id=com.quillmark.VardenLauncher

fail() {
    echo "test-package: $*" >&2
    exit 1
}

[ -f "$build/CPackConfig.cmake" ] || fail "configure and build the project first (scripts/build.sh)"
rm -f "$build"/varden-launcher_*.deb
if ! (cd "$build" && cpack -G DEB >"$build/cpack.log" 2>&1); then
    cat "$build/cpack.log" >&2
    fail "cpack -G DEB failed in $build (log above)"
fi
debs=("$build"/varden-launcher_*.deb)
[ -f "${debs[0]}" ] || fail "cpack made no varden-launcher package"
deb="${debs[0]}"

unpacked="$(mktemp -d)"
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"

for path in usr/bin/VardenLauncher usr/bin/varden-update usr/bin/varden-publish \
    usr/lib/varden-launcher/VardenLauncher usr/lib/varden-launcher/version.txt \
    usr/lib/varden-launcher/vardenlauncher_en.qm usr/lib/varden-launcher/xdelta3 \
    "usr/share/applications/$app_id.desktop" "usr/share/metainfo/$app_id.metainfo.xml" \
    "usr/share/icons/hicolor/256x256/apps/$app_id.png" "usr/share/icons/hicolor/scalable/apps/$app_id.svg"; do
    [ -e "$unpacked/$path" ] || [ -L "$unpacked/$path" ] || fail "$(basename "$deb") lacks /$path"
done
desktop-file-validate "$unpacked/usr/share/applications/$app_id.desktop" || fail "the desktop entry is not valid"
appstreamcli validate --no-net "$unpacked/usr/share/metainfo/$app_id.metainfo.xml" >/dev/null ||
    fail "the AppStream metainfo is not valid (appstreamcli validate --no-net)"
dpkg-deb -f "$deb" Depends | grep -q xdelta3 || fail "the package does not depend on xdelta3"

version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")"
"$unpacked/usr/bin/varden-update" --help | grep -q -- "--game-dir" || fail "varden-update --help failed"
"$unpacked/usr/bin/varden-update" --version | grep -q "$version" || fail "varden-update --version failed"
"$unpacked/usr/bin/varden-publish" --help | grep -q -i "usage" || fail "varden-publish --help failed"
echo "test-package: $(basename "$deb") ($(du -k "$deb" | cut -f1) KiB) unpacks, validates and runs"
