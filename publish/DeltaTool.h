#pragma once

// The xdelta3 program, run as a child process with an argument list (no shell). Patches are made so that
// any xdelta3 decodes them the way the launcher calls it: no application header (it would carry local
// file names and make the output depend on them; without it a decoder never recompresses its output),
// no external decompression of either input (-D: the delta is taken between the files' own bytes, even
// when they start like gzip, xz or bzip2 data), no secondary compressor (the patch is zipped afterwards
// anyway).
//
// The launcher decodes without -D, and xdelta3 then runs an old file that starts like compressed data
// through a decompressor first, so such a patch may not give the new file on a player's machine. That is
// why patches are checked with decode(), which is the launcher's own command line.
//
// Each call blocks its thread until the program ends; calls may run on several worker threads at once.

#include <QString>

class DeltaTool
{
public:
    explicit DeltaTool(const QString& program = QStringLiteral("xdelta3"));

    const QString& program() const { return m_program; }

    // xdelta3 -e: writes the patch that turns oldPath into newPath.
    bool encode(const QString& oldPath, const QString& newPath, const QString& patchPath, QString& error) const;
    // Applies patchPath to oldPath, writing outputPath, with exactly the launcher's command line
    // ("-v -d -f -B <window> -s old patch new") and the smaller of the two source windows it uses.
    bool decode(const QString& oldPath, const QString& patchPath, const QString& outputPath, QString& error) const;

    // True when the program starts and reports a version.
    bool isAvailable(QString& error) const;

private:
    bool run(const QStringList& arguments, QString& error) const;

    QString m_program;
};
