#!/usr/bin/env bash
# Makes resources/VardenLauncher.ico, the Windows icon of the launcher and its installer, from
# resources/VardenLauncher.svg: rendered with rsvg-convert at 16 to 256 pixels and packed as PNG entries
# (understood by Windows Vista and later). The .ico is committed so that a Windows build needs neither
# tool; run this again after changing the drawing. Linux icons are rendered at build time (packaging/).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

sizes=(16 24 32 48 64 128 256)
for size in "${sizes[@]}"; do
    rsvg-convert -w "$size" -h "$size" "$root/resources/VardenLauncher.svg" -o "$work/$size.png"
done

python3 - "$root/resources/VardenLauncher.ico" "$work" "${sizes[@]}" <<'PYTHON'
import struct
import sys

target, folder, sizes = sys.argv[1], sys.argv[2], [int(s) for s in sys.argv[3:]]
images = [open(f"{folder}/{size}.png", "rb").read() for size in sizes]
header = struct.pack("<HHH", 0, 1, len(images))
offset = len(header) + 16 * len(images)
entries = b""
for size, data in zip(sizes, images):
    # Width and height 0 stand for 256; colour count 0, one plane, 32 bits per pixel.
    entries += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(data), offset)
    offset += len(data)
with open(target, "wb") as out:
    out.write(header + entries + b"".join(images))
PYTHON
echo "make-icon: wrote resources/VardenLauncher.ico"
