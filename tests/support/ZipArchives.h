#pragma once

// Zip archives for the tests, written with libzip exactly as given (hostile names, links, stored or
// deflated data), and small tools to damage them or look at what an extraction left.

#include "update/Zip.h"

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

namespace ZipArchives {

// Zip writes and reports progress in chunks of this size.
constexpr int Chunk = 1024 * 1024;

struct ArchiveEntry
{
    QString name;
    QByteArray data;
    bool folder = false;
    bool stored = false;
    bool link = false; // a Unix symbolic link whose target is data
};

// Writes the entries in order with libzip; names are stored exactly as given. Without entries it writes
// the end-of-central-directory record only (libzip writes no file for an empty archive).
bool writeArchive(const QString& path, const QList<ArchiveEntry>& entries);

// Random bytes (they do not compress, so the archive is as large as the data) or compressible text.
QByteArray makeData(int size, quint32 seed, bool compressible = false);

QByteArray readAll(const QString& path);

// Every file and folder below root (hidden ones too, so a left-over temporary file shows), sorted.
QStringList tree(const QString& root);

// Flips one bit halfway into the stored data of the archive's first entry (its sizes are in the local header).
bool flipBitInFirstEntry(const QString& archivePath);

// Makes the archive's first entry declare another uncompressed size than its data has, in the local header
// and in the central directory, as a hostile or broken archive may.
bool setDeclaredSize(const QString& archivePath, quint32 size);
// The same for the CRC-32: data intact, checksum wrong.
bool setDeclaredCrc(const QString& archivePath, quint32 crc);

// What one extraction gave.
struct Outcome
{
    bool ok = false;
    QString error;
    Zip::Failure failure = Zip::Failure::None;
    int progressSignals = 0;
};

// Extracts with a fresh Zip; error stays "untouched" on success.
Outcome extract(const QString& archivePath, const QString& target, const QString& singleFileName = QString(),
                qint64 singleFileLimit = -1);

} // namespace ZipArchives

Q_DECLARE_METATYPE(ZipArchives::ArchiveEntry)
Q_DECLARE_METATYPE(Zip::Failure)
