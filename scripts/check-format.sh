#!/usr/bin/env bash
# Checks that every C++ source of ours follows .clang-format: lists the files that differ and fails.
# --fix formats them in place instead.
set -euo pipefail
cd "$(dirname "$0")/.."

command -v clang-format >/dev/null || {
    echo "check-format: clang-format is not installed (scripts/install-deps.sh installs it)" >&2
    exit 1
}
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--fix" ]; then
    clang-format -i "${files[@]}"
    exit 0
fi
# One run over all files: clang-format names each differing file in its "code should be clang-formatted"
# messages.
mapfile -t differing < <(clang-format --dry-run "${files[@]}" 2>&1 |
    sed -n 's/^\(.*\):[0-9]*:[0-9]*: \(error\|warning\): code should be clang-formatted.*/\1/p' | sort -u)
if [ "${#differing[@]}" -gt 0 ]; then
    echo "check-format: ${#differing[@]} file(s) differ from .clang-format (scripts/check-format.sh --fix):" >&2
    printf '  %s\n' "${differing[@]}" >&2
    exit 1
fi
echo "check-format: ${#files[@]} files follow .clang-format"
