#!/usr/bin/env bash
# Windows confidence on Linux. Builds with the mingw-w64 cross compiler (-static, no Qt):
#   - build/win32/win_platform_tests.exe: the tests of tests/win against platform/win and the Qt-free parts
#     of platform/ (a .cpp whose header of the same name includes no Qt);
#   - stand-ins of the launcher's programs (the launcher's one carries its real icon and version resource),
#     staged with the built translations and wrapped into the NSIS installer (packaging/windows), all
#     signed with a throwaway certificate through scripts/sign-windows.sh;
# then runs under wine, with the prefix in build/wine-prefix: the platform tests, a silent install into
# "C:\some folder\with space" started by the launcher's own verbatim start, a second one over it, and a
# silent uninstall.
# Needs the configured Linux build in build/ (version, the launcher's .rc, translations). When wine cannot
# start at all, the wine part is skipped with one line; anything else that fails exits non-zero.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build"
out="$build/win32"
compiler="${MINGW_CXX:-x86_64-w64-mingw32-g++-posix}"
windres="${MINGW_WINDRES:-x86_64-w64-mingw32-windres}"
wine="${WINE64:-$(command -v wine64 || echo /usr/lib/wine/wine64)}"
wineserver="$(command -v wineserver || echo /usr/lib/wine/wineserver64)"

fail() {
    echo "test-win32: $*" >&2
    exit 1
}

version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt" 2>/dev/null || true)"
[ -n "$version" ] && [ -f "$build/VardenLauncher.rc" ] || fail "build the project first (scripts/build.sh)"
command -v "$compiler" >/dev/null || fail "$compiler not found (Debian package g++-mingw-w64-x86-64)"

# ------------------------------------------------------------------------------------------------ build
rm -rf "$out"
mkdir -p "$out/obj" "$out/stage"
shopt -s nullglob
sources=("$root"/platform/win/*.cpp "$root"/tests/win/*.cpp)
for file in "$root"/platform/*.cpp; do
    header="${file%.cpp}.h"
    if ! grep -q '#include <Q' "$file" "$header" 2>/dev/null; then
        sources+=("$file")
    fi
done
flags=(-std=c++17 -O0 -Wall -Wextra -Wpedantic -DUNICODE -D_UNICODE -I"$root" -I"$root/tests/win")
# Two files at a time; each object is named after its source path below the root (platform_win_X.cpp.o).
printf '%s\0' "${sources[@]}" | xargs -0 -P2 -I{} sh -c \
    'source="$1"; object="$2/obj/$(echo "${source#"$3"/}" | tr / _).o"; shift 3; exec "$@" -c "$source" -o "$object"' \
    sh {} "$out" "$root" "$compiler" "${flags[@]}" || fail "compiling the Win32 tests failed"
objects=()
for object in "$out"/obj/*.o; do
    case "$object" in *standin_main.cpp.o) ;; *) objects+=("$object") ;; esac
done
"$compiler" -static -o "$out/win_platform_tests.exe" "${objects[@]}" -lole32 -luuid -lshell32 -ladvapi32 -lversion \
    || fail "linking win_platform_tests.exe failed"

standin="$out/obj/tests_win_standin_main.cpp.o"
"$windres" -i "$build/VardenLauncher.rc" -o "$out/obj/VardenLauncher.res.o" || fail "windres failed on the .rc"
"$compiler" -static -o "$out/stage/VardenLauncher.exe" "$standin" "$out/obj/VardenLauncher.res.o"
"$compiler" -static -o "$out/stage/varden-update.exe" "$standin"
cp "$out/stage/varden-update.exe" "$out/stage/varden-publish.exe"
cp "$out/stage/varden-update.exe" "$out/stage/xdelta3.exe"
qm_files=("$build"/bin/vardenlauncher_*.qm)
[ ${#qm_files[@]} -gt 0 ] || fail "no translations in $build/bin (build the project first)"
cp "${qm_files[@]}" "$out/stage/"
# Signed with a throwaway certificate, as a release is signed with the studio's (scripts/sign-windows.sh).
signing="$out/signing"
mkdir -p "$signing"
openssl req -x509 -newkey rsa:2048 -nodes -keyout "$signing/key.pem" -out "$signing/certificate.pem" -days 2 \
    -subj "/O=Quillmark/CN=Quillmark test signing" -addext "extendedKeyUsage=codeSigning" 2>/dev/null
echo "throwaway" >"$signing/password.txt"
openssl pkcs12 -export -inkey "$signing/key.pem" -in "$signing/certificate.pem" -out "$signing/signing.p12" \
    -passout "file:$signing/password.txt"
export VARDEN_SIGN_PKCS12="$signing/signing.p12" VARDEN_SIGN_PASSWORD_FILE="$signing/password.txt"
installer="$out/VardenOnlineSetup-$version.exe"
cmake -DSTAGE_DIR="$out/stage" -DVERSION="$version" -DOUTPUT="$installer" -DWORK_DIR="$out/nsis" \
    -DSIGN_COMMAND="$root/scripts/sign-windows.sh" -P "$root/packaging/windows/BuildInstaller.cmake" >/dev/null ||
    fail "building the installer failed"
signed() {
    osslsigncode verify -CAfile "$signing/certificate.pem" -in "$1" >/dev/null 2>&1 && return 0
    echo "test-win32: $1 is not signed" >&2
    return 1
}
signed "$installer" && signed "$out/stage/VardenLauncher.exe" || fail "signing failed"

echo "test-win32: built the tests, the stand-ins and $(basename "$installer") in $SECONDS s"

# --------------------------------------------------------------------------------------------- run
started=$SECONDS
export WINEPREFIX="$build/wine-prefix" WINEDEBUG=-all WINEARCH=win64 WINEDLLOVERRIDES="mscoree,mshtml="
if [ ! -x "$wine" ] || ! { [ -f "$WINEPREFIX/system.reg" ] || "$wine" wineboot -i >/dev/null 2>&1; } ||
    ! "$wine" cmd /c exit 0 >/dev/null 2>&1; then
    echo "test-win32: SKIPPED the wine runs: wine64 cannot start here (the Win32 tests and the installer were built)"
    exit 0
fi

echo "test-win32: wine ready in $((SECONDS - started)) s"
started=$SECONDS

# A fresh install, then one over it as the launcher's self-update runs it ("/D=" with a trailing "\").
target='C:\some folder\with space'
rm -rf "$WINEPREFIX/drive_c/some folder"
status=0
"$wine" "$out/win_platform_tests.exe" </dev/null | cat || status=1
"$wine" "$out/win_platform_tests.exe" --check-install "$installer" "$target" "$version" </dev/null | cat || status=1
"$wine" "$out/win_platform_tests.exe" --check-install "$installer" "$target\\" "$version" </dev/null | cat || status=1
signed "$WINEPREFIX/drive_c/some folder/with space/launcher/VardenLauncher.exe" || status=1
signed "$WINEPREFIX/drive_c/some folder/with space/launcher/uninstall.exe" || status=1
"$wine" "$WINEPREFIX/drive_c/some folder/with space/launcher/uninstall.exe" /S </dev/null || status=1
# The uninstaller goes on in a copy of itself: wait until every program of the prefix has ended.
"$wineserver" -w
"$wine" "$out/win_platform_tests.exe" --check-uninstalled "$target" </dev/null | cat || status=1
"$wineserver" -w
[ $status -eq 0 ] || fail "some Win32 tests failed (see above)"
echo "test-win32: Win32 platform tests, silent install and uninstall under wine passed in $((SECONDS - started)) s"
