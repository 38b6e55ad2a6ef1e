#!/usr/bin/env python3
"""Writes a copy of a font file under another family name.

The launcher asks for its own family names ("Varden Text", "Varden Headline"); the glyphs come from
open-licence fonts of the system's font packages. Renaming also keeps the copy apart from the
original family if that is installed too, and honours reserved-name clauses of the font licences.

Usage: rename_font.py SOURCE TARGET FAMILY STYLE
Rewrites the name table entries 1 (family), 4 (full name), 6 (PostScript name) and 16 (typographic
family) of every platform, and 3 (unique id) so that the copy does not claim the original's identity.
"""
import sys

from fontTools.ttLib import TTFont

WINDOWS_PLATFORM = 3
WINDOWS_UNICODE_BMP = 1
ENGLISH_US = 0x409


def full_name(family, style):
    return family if style == "Regular" else "%s %s" % (family, style)


def postscript_name(family, style):
    return "%s-%s" % (family.replace(" ", ""), style.replace(" ", ""))


def rename(source, target, family, style):
    font = TTFont(source)
    names = font["name"]
    values = {
        1: family,
        3: "%s; derived from %s" % (postscript_name(family, style), names.getDebugName(6) or "unknown"),
        4: full_name(family, style),
        6: postscript_name(family, style),
        16: family,
    }
    for record in list(names.names):
        if record.nameID in values:
            record.string = values[record.nameID]
    # The typographic family is not in every font; the Windows record is the one the font loaders read.
    if names.getName(16, WINDOWS_PLATFORM, WINDOWS_UNICODE_BMP, ENGLISH_US) is None:
        names.setName(family, 16, WINDOWS_PLATFORM, WINDOWS_UNICODE_BMP, ENGLISH_US)
    if names.getName(17, WINDOWS_PLATFORM, WINDOWS_UNICODE_BMP, ENGLISH_US) is None:
        names.setName(style, 17, WINDOWS_PLATFORM, WINDOWS_UNICODE_BMP, ENGLISH_US)
    font.save(target)


def main(argv):
    if len(argv) != 5:
        sys.stderr.write("usage: rename_font.py SOURCE TARGET FAMILY STYLE\n")
        return 2
    rename(argv[1], argv[2], argv[3], argv[4])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
