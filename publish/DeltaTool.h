#pragma once

// The xdelta3 program, run as a child process with an argument list (no shell). Patches are made so that
// any xdelta3 decodes them the way the launcher calls it: no application header (it would carry local
// file names and make the output depend on them), no external recompression, no secondary compressor
// (the patch is zipped afterwards anyway).
//
// Each call blocks its thread until the program ends; calls may run on several pool threads at once.

#include <QString>

class DeltaTool
{
public:
    explicit DeltaTool(const QString& program = QStringLiteral("xdelta3"));

    const QString& program() const { return m_program; }

    // xdelta3 -e: writes the patch that turns oldPath into newPath.
    bool encode(const QString& oldPath, const QString& newPath, const QString& patchPath, QString& error) const;
    // xdelta3 -d: applies patchPath to oldPath, writing outputPath.
    bool decode(const QString& oldPath, const QString& patchPath, const QString& outputPath, QString& error) const;

    // True when the program starts and reports a version.
    bool isAvailable(QString& error) const;

private:
    bool run(const QStringList& arguments, QString& error) const;

    QString m_program;
};
