#include "support/ZipArchives.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <zip.h>

namespace ZipArchives {

const zip_uint32_t UnixLinkAttributes = 0120777u << 16;

// Writes the entries in order with libzip; names are stored exactly as given. Without entries it writes
// the end-of-central-directory record only (libzip writes no file for an empty archive).
bool writeArchive(const QString& path, const QList<ArchiveEntry>& entries)
{
    if (entries.isEmpty()) {
        QFile file(path);
        const QByteArray record = QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0');
        return file.open(QIODevice::WriteOnly) && file.write(record) == record.size();
    }
    int code = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive)
        return false;
    for (const ArchiveEntry& entry : entries) {
        const QByteArray name = entry.name.toUtf8();
        zip_int64_t index = -1;
        if (entry.folder) {
            index = zip_dir_add(archive, name.constData(), ZIP_FL_ENC_UTF_8);
        } else {
            const auto size = static_cast<zip_uint64_t>(entry.data.size());
            zip_source_t* source = zip_source_buffer(archive, entry.data.constData(), size, 0);
            index = zip_file_add(archive, name.constData(), source, ZIP_FL_ENC_UTF_8);
            if (index >= 0)
                zip_set_file_compression(archive, static_cast<zip_uint64_t>(index),
                                         entry.stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0);
            if (index >= 0 && entry.link &&
                zip_file_set_external_attributes(archive, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
                                                 UnixLinkAttributes) != 0)
                index = -1;
        }
        if (index < 0) {
            zip_discard(archive);
            return false;
        }
    }
    return zip_close(archive) == 0;
}

// Random bytes (they do not compress, so the archive is as large as the data) or compressible text.
QByteArray makeData(int size, quint32 seed, bool compressible)
{
    QByteArray data;
    data.reserve(size);
    quint32 state = seed * 2654435761u + 1;
    while (data.size() < size) {
        state = state * 1664525u + 1013904223u;
        if (compressible)
            data += QByteArray("line ") + QByteArray::number(state % 1000) + '\n';
        else
            data += static_cast<char>(state >> 24);
    }
    data.truncate(size);
    return data;
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Every file and folder below root (hidden ones too, so a left-over temporary file shows), sorted.
QStringList tree(const QString& root)
{
    QStringList paths;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        paths.append(QDir(root).relativeFilePath(it.next()));
    paths.sort();
    return paths;
}

// Flips one bit halfway into the stored data of the archive's first entry (its sizes are in the local header).
bool flipBitInFirstEntry(const QString& archivePath)
{
    QFile file(archivePath);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    QByteArray bytes = file.readAll();
    const auto le = [&bytes](int at, int count) {
        quint32 value = 0;
        for (int i = count - 1; i >= 0; --i)
            value = (value << 8) | quint8(bytes[at + i]);
        return value;
    };
    const int offset = int(30 + le(26, 2) + le(28, 2) + le(18, 4) / 2);
    bytes[offset] = static_cast<char>(bytes[offset] ^ 0x10);
    return file.seek(0) && file.write(bytes) == bytes.size();
}

namespace {

// Writes value into a 32-bit field of the first entry's local header and of its central directory record.
bool setFirstEntryField(const QString& archivePath, int localOffset, int centralOffset, quint32 value)
{
    QFile file(archivePath);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    QByteArray bytes = file.readAll();
    const int central = bytes.indexOf(QByteArray("PK\x01\x02", 4));
    if (central < 0)
        return false;
    for (int at : {localOffset, central + centralOffset}) {
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xff);
    }
    return file.seek(0) && file.write(bytes) == bytes.size();
}

} // namespace

// Makes the archive's first entry declare another uncompressed size than its data has, in the local header
// and in the central directory, as a hostile or broken archive may.
bool setDeclaredSize(const QString& archivePath, quint32 size)
{
    return setFirstEntryField(archivePath, 22, 24, size);
}

bool setDeclaredCrc(const QString& archivePath, quint32 crc)
{
    return setFirstEntryField(archivePath, 14, 16, crc);
}

Outcome extract(const QString& archivePath, const QString& target, const QString& singleFileName,
                qint64 singleFileLimit)
{
    Outcome outcome;
    outcome.error = QStringLiteral("untouched");
    Zip zip(archivePath);
    zip.SetSingleFileLimit(singleFileLimit);
    QObject::connect(&zip, &Zip::progress, [&outcome] { ++outcome.progressSignals; });
    outcome.ok = zip.Extract(QDir(target), outcome.error, singleFileName);
    outcome.failure = zip.failure();
    return outcome;
}

} // namespace ZipArchives
