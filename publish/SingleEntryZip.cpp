/*
 * Writes and reads zip archives holding one deflated entry through libzip. write fixes the time
 * stamp, mode and level, so output depends only on content and entry name. readDirectory reads
 * only the central directory, inspect also inflates the entry to hash it, and extract inflates it
 * into a file. The reading paths share one opener whose handle is owned by a unique_ptr that
 * discards it, and one block-wise inflater.
 */
#include "publish/SingleEntryZip.h"

#include "util/ZipLibrary.h"

#include <QCryptographicHash>
#include <QFile>

#include <zip.h>

#include <ctime>
#include <functional>
#include <memory>

namespace {

const zip_uint64_t ReadBlockSize = 1024 * 1024;
// A regular file with mode rw-r--r--; write stores it in the upper 16 bits of the external
// attributes.
const zip_uint32_t UnixFileMode = 0100644;
// Files the studio marked executable (programs of a Linux build, the demo's game stand-in) keep that mark.
const zip_uint32_t UnixExecutableMode = 0100755;

// The same stored date and time on every machine: libzip turns the time into local date fields, so the
// time is made from local date fields too.
time_t fixedEntryTime()
{
    // tm_year counts from 1900, so this is 2000-01-01 00:00 local time; tm_isdst = -1 lets mktime
    // decide daylight saving, and the static local is computed once, safely across threads.
    static const time_t value = [] {
        std::tm fields{};
        fields.tm_year = 100;
        fields.tm_mon = 0;
        fields.tm_mday = 1;
        fields.tm_isdst = -1;
        return std::mktime(&fields);
    }();
    return value;
}

QString openError(const QString& zipPath, int code)
{
    // The open error code becomes libzip's message through a temporary zip_error_t, which must be
    // finalised afterwards.
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const QString text = QStringLiteral("%1: %2").arg(zipPath, QString::fromLocal8Bit(zip_error_strerror(&error)));
    zip_error_fini(&error);
    return text;
}

QString archiveError(const QString& zipPath, zip_t* archive)
{
    return QStringLiteral("%1: %2").arg(zipPath, QString::fromLocal8Bit(zip_strerror(archive)));
}

using ArchivePtr = std::unique_ptr<zip_t, void (*)(zip_t*)>;

ArchivePtr openForReading(const QString& zipPath, QString& error)
{
    PrepareZipLibrary();
    int code = 0;
    zip_t* archive = zip_open(QFile::encodeName(zipPath).constData(), ZIP_RDONLY, &code);
    if (!archive)
        error = openError(zipPath, code);
    // The deleter discards rather than closes, so reading never writes the archive back; a null
    // handle is wrapped too, so callers test the pointer.
    return ArchivePtr(archive, [](zip_t* a) {
        if (a)
            zip_discard(a);
    });
}

// Inflates entry 0 and hands every block to sink; false (with error) on a read or CRC error.
bool readOnlyEntry(zip_t* archive, const QString& zipPath, const std::function<bool(const char*, qint64)>& sink,
                   QString& error)
{
    zip_file_t* entry = zip_fopen_index(archive, 0, 0);
    if (!entry) {
        error = archiveError(zipPath, archive);
        return false;
    }
    // zip_fread returns the bytes produced, 0 at the end of the entry and a negative value on
    // error, which includes a CRC mismatch detected at the end. The entry is closed on every path.
    QByteArray block(static_cast<int>(ReadBlockSize), Qt::Uninitialized);
    bool ok = true;
    for (;;) {
        const zip_int64_t read = zip_fread(entry, block.data(), ReadBlockSize);
        if (read < 0) {
            error = QStringLiteral("%1: %2").arg(zipPath, QString::fromLocal8Bit(zip_file_strerror(entry)));
            ok = false;
            break;
        }
        if (read == 0)
            break;
        if (!sink(block.constData(), read)) {
            error = QStringLiteral("%1: could not write the inflated entry").arg(zipPath);
            ok = false;
            break;
        }
    }
    zip_fclose(entry);
    return ok;
}

// Fills the entry count and, for a one-entry archive, the entry's name and size (-1 when the directory
// does not give it) from the directory.
bool describeOnlyEntry(zip_t* archive, const QString& zipPath, ZipEntryInfo& info, QString& error)
{
    info = ZipEntryInfo();
    // A count other than 1 (0 for an empty archive, or several) is not an error: the caller sees
    // the count, and the other fields stay empty.
    info.entryCount = zip_get_num_entries(archive, 0);
    if (info.entryCount != 1)
        return true;
    zip_stat_t stat;
    if (zip_stat_index(archive, 0, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME)) {
        error = archiveError(zipPath, archive);
        return false;
    }
    info.entryName = QString::fromUtf8(stat.name);
    info.size = (stat.valid & ZIP_STAT_SIZE) ? static_cast<qint64>(stat.size) : -1;
    return true;
}

zip_source_t* makeSource(zip_t* archive, const QString& sourcePath, const QByteArray& content)
{
    // Empty sourcePath means the bytes come from content; the buffer source does not own them, so
    // content must stay alive until zip_close.
    if (sourcePath.isEmpty())
        return zip_source_buffer(archive, content.constData(), static_cast<zip_uint64_t>(content.size()), 0);
    return zip_source_file(archive, QFile::encodeName(sourcePath).constData(), 0, 0);
}

zip_uint32_t unixMode(const QString& sourcePath)
{
    // Only the owner's execute bit counts, and in-memory content is never marked executable.
    if (!sourcePath.isEmpty() && (QFile::permissions(sourcePath) & QFileDevice::ExeOwner))
        return UnixExecutableMode;
    return UnixFileMode;
}

} // namespace

bool SingleEntryZip::write(const QString& zipPath, const QString& entryName, const QString& sourcePath,
                           const QByteArray& content, int level, QString& error)
{
    PrepareZipLibrary();
    int code = 0;
    // ZIP_TRUNCATE drops whatever zipPath held, so an existing archive is replaced rather than
    // extended.
    zip_t* archive = zip_open(QFile::encodeName(zipPath).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive) {
        error = openError(zipPath, code);
        return false;
    }
    zip_source_t* source = makeSource(archive, sourcePath, content);
    const zip_int64_t index =
        source ? zip_file_add(archive, entryName.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE)
               : -1;
    // zip_file_add takes over the source only on success, so after a failed add the source is
    // freed here.
    if (index < 0) {
        if (source)
            zip_source_free(source);
    }
    // Each setting runs only if the previous one succeeded; the Unix mode is shifted into the
    // upper 16 bits of the external attributes, where unzip tools look for it.
    const bool configured =
        index >= 0 && zip_set_file_compression(archive, index, ZIP_CM_DEFLATE, static_cast<zip_uint32_t>(level)) == 0 &&
        zip_file_set_mtime(archive, index, fixedEntryTime(), 0) == 0 &&
        zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, unixMode(sourcePath) << 16) == 0;
    // zip_close does the actual writing; on any failure the archive is discarded and zipPath is
    // removed.
    if (!configured || zip_close(archive) != 0) {
        error = archiveError(zipPath, archive);
        zip_discard(archive);
        QFile::remove(zipPath);
        return false;
    }
    return true;
}

bool SingleEntryZip::readDirectory(const QString& zipPath, ZipEntryInfo& info, QString& error)
{
    info = ZipEntryInfo();
    const ArchivePtr archive = openForReading(zipPath, error);
    return archive && describeOnlyEntry(archive.get(), zipPath, info, error);
}

bool SingleEntryZip::inspect(const QString& zipPath, ZipEntryInfo& info, QString& error, bool withSha256)
{
    info = ZipEntryInfo();
    const ArchivePtr archive = openForReading(zipPath, error);
    if (!archive || !describeOnlyEntry(archive.get(), zipPath, info, error))
        return false;
    // An archive with any other entry count is returned as success, with only its count filled in.
    if (info.entryCount != 1)
        return true;
    QCryptographicHash hash(QCryptographicHash::Md5);
    QCryptographicHash sha256(QCryptographicHash::Sha256);
    qint64 size = 0;
    // MD5 is always computed, and SHA-256 only when asked; size counts the inflated bytes and
    // replaces the directory's value.
    const auto addToHash = [&hash, &sha256, &size, withSha256](const char* data, qint64 length) {
        hash.addData(data, static_cast<int>(length));
        if (withSha256)
            sha256.addData(data, static_cast<int>(length));
        size += length;
        return true;
    };
    if (!readOnlyEntry(archive.get(), zipPath, addToHash, error))
        return false;
    info.size = size;
    info.md5 = QString::fromLatin1(hash.result().toHex());
    if (withSha256)
        info.sha256 = QString::fromLatin1(sha256.result().toHex());
    return true;
}

bool SingleEntryZip::extract(const QString& zipPath, const QString& targetPath, QString& error)
{
    const ArchivePtr archive = openForReading(zipPath, error);
    if (!archive)
        return false;
    // Unlike inspect, extract refuses an archive that does not hold exactly one entry.
    if (zip_get_num_entries(archive.get(), 0) != 1) {
        error = QStringLiteral("%1: the archive does not hold exactly one entry").arg(zipPath);
        return false;
    }
    QFile target(targetPath);
    if (!target.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        error = QStringLiteral("%1: %2").arg(targetPath, target.errorString());
        return false;
    }
    // A short write stops the inflation and is reported as an error.
    const auto writeBlock = [&target](const char* data, qint64 length) { return target.write(data, length) == length; };
    return readOnlyEntry(archive.get(), zipPath, writeBlock, error);
}
