#!/usr/bin/env bash
# Compile check for Windows with the mingw-w64 cross compiler (syntax only, nothing is linked):
#   - platform/win/*.cpp must compile with the Win32 API and the C++ standard library alone (no Qt on the
#     include path), as the platform layer promises;
#   - every other core source (log, util, platform, net, update, settings, publish) and the two tools
#     (tools/update, tools/publish) must compile against Qt's headers as a Windows build sees them. Debian
#     has no mingw Qt, so the Linux Qt headers stand in: QT_STATIC silences their dllimport declarations,
#     and a shim folder offers libzip's and nlohmann's headers without putting /usr/include (glibc) on the
#     path. The window side (ui/, app/) needs Qt WebEngine, which has no MinGW build, and is left out.
# Runs from any working folder, CHECK_WIN32_JOBS files at a time (default 2); exits non-zero when a file
# fails or the compiler is missing.
set -uo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
compiler="${MINGW_CXX:-x86_64-w64-mingw32-g++-posix}"
qt="${QT_INCLUDE_DIR:-/usr/include/x86_64-linux-gnu/qt5}"

# One file: check-win32.sh --file win|qt FILE (run by the parallel loop below).
if [ "${1:-}" = "--file" ]; then
    kind="$2"
    file="$3"
    flags=(-std=c++17 -Wall -Wextra -Wpedantic -fsyntax-only -DUNICODE -D_UNICODE -I"$root")
    if [ "$kind" = qt ]; then
        # The definitions CMake passes for the core and the tools (Release, with the build rules of
        # varden_build_rules), and the tools' own folder.
        flags+=(-DQT_STATIC -DQT_NO_DEBUG -DQT_CORE_LIB -DQT_NETWORK_LIB -DQT_CONCURRENT_LIB
            -DQT_NO_NARROWING_CONVERSIONS_IN_CONNECT -DQT_NO_CAST_TO_ASCII -DQT_NO_CAST_FROM_BYTEARRAY
            -DQT_NO_URL_CAST_FROM_STRING -DQT_USE_QSTRINGBUILDER
            '-DVARDEN_VERSION="0.0.0"' -I"$(dirname "$file")" -I"$CHECK_WIN32_SHIM"
            -I"$qt" -I"$qt/QtCore" -I"$qt/QtNetwork" -I"$qt/QtConcurrent")
    fi
    if ! "$compiler" "${flags[@]}" "$file"; then
        echo "check-win32: FAILED ${file#"$root"/}" >&2
        exit 1
    fi
    exit 0
fi

if ! command -v "$compiler" >/dev/null 2>&1; then
    echo "check-win32: $compiler not found (Debian package g++-mingw-w64-x86-64)" >&2
    exit 2
fi
for header in "$qt/QtCore/qglobal.h" /usr/include/zip.h /usr/include/zipconf.h /usr/include/nlohmann/json.hpp \
    /usr/include/sodium.h /usr/include/zlib.h /usr/include/zconf.h /usr/include/libdeflate.h; do
    if [ ! -f "$header" ]; then
        echo "check-win32: $header not found (run scripts/install-deps.sh)" >&2
        exit 2
    fi
done

shopt -s nullglob
win_files=("$root"/platform/win/*.cpp)
qt_files=()
for folder in log util platform net update settings publish tools/update tools/publish; do
    qt_files+=("$root/$folder"/*.cpp)
done
if [ ${#win_files[@]} -eq 0 ] || [ ${#qt_files[@]} -eq 0 ]; then
    echo "check-win32: no sources found below $root" >&2
    exit 1
fi

shim="$(mktemp -d)"
trap 'rm -rf "$shim"' EXIT
ln -s /usr/include/zip.h /usr/include/zipconf.h /usr/include/zlib.h /usr/include/zconf.h /usr/include/libdeflate.h "$shim"/
ln -s /usr/include/nlohmann "$shim"/nlohmann
ln -s /usr/include/sodium.h "$shim"/sodium.h
ln -s /usr/include/sodium "$shim"/sodium
export CHECK_WIN32_SHIM="$shim"

{
    for file in "${win_files[@]}"; do printf 'win\0%s\0' "$file"; done
    for file in "${qt_files[@]}"; do printf 'qt\0%s\0' "$file"; done
} | xargs -0 -n2 -P"${CHECK_WIN32_JOBS:-2}" "$0" --file
status=$?
if [ $status -ne 0 ]; then
    echo "check-win32: some files do not compile for Windows (see above)" >&2
    exit 1
fi
echo "check-win32: ${#win_files[@]} Win32-only files and ${#qt_files[@]} files against Qt's headers OK"
