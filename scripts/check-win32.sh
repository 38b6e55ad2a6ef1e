#!/usr/bin/env bash
# Compile check of the Win32 platform layer: every platform/win/*.cpp must pass the mingw-w64 cross
# compiler's syntax check. The files use the Win32 API and the C++ standard library only.
# Runs from any working folder; exits non-zero when a file fails or the compiler is missing.
set -uo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
compiler="${MINGW_CXX:-x86_64-w64-mingw32-g++-posix}"

if ! command -v "$compiler" >/dev/null 2>&1; then
    echo "check-win32: $compiler not found (Debian package g++-mingw-w64-x86-64)" >&2
    exit 2
fi

shopt -s nullglob
files=("$root"/platform/win/*.cpp)
if [ ${#files[@]} -eq 0 ]; then
    echo "check-win32: no files in $root/platform/win" >&2
    exit 1
fi

failed=0
for file in "${files[@]}"; do
    if ! "$compiler" -std=c++17 -Wall -Wextra -Wpedantic -fsyntax-only -I"$root" "$file"; then
        echo "check-win32: FAILED ${file#"$root"/}" >&2
        failed=1
    fi
done

if [ $failed -ne 0 ]; then
    exit 1
fi
echo "check-win32: ${#files[@]} files OK"
