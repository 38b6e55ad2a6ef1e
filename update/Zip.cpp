#include "update/Zip.h"

#include "log/Logger.h"
#include "update/StreamDigest.h"
#include "update/UpdateFormats.h"
#include "util/ZipLibrary.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QScopeGuard>
#include <QVector>

#include <libdeflate.h>
#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <memory>

namespace {

const int BufferSize = 1024 * 1024;
// From this size on, an entry's digests are computed on a second thread while it inflates.
const qint64 BackgroundDigestBytes = 8 * 1024 * 1024;
// The folder bit of the DOS attributes; some writers mark folders only so, without a trailing "/".
const zip_uint32_t DosFolderAttribute = 0x10;
// The file type bits of a Unix mode (kept in the upper half of the external attributes), spelled out
// because Windows headers lack the link type.
const zip_uint32_t UnixTypeMask = 0170000;
const zip_uint32_t UnixRegularFile = 0100000;
const zip_uint32_t UnixSymbolicLink = 0120000;
// ERROR_DISK_FULL and ERROR_HANDLE_DISK_FULL, without pulling in the Windows headers.
const int WindowsDiskFull = 112;
const int WindowsHandleDiskFull = 39;

QString failedEntryText(const QString& entryName)
{
    return QStringLiteral("failed to unzip file %1").arg(entryName);
}

QString libzipErrorText(int code)
{
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const QString text = QString::fromLocal8Bit(zip_error_strerror(&error));
    zip_error_fini(&error);
    return text;
}

// libzip takes UTF-8 names on Windows (not the ANSI code page that QFile::encodeName gives there) and
// hands the bytes to the file system unchanged elsewhere.
QByteArray libzipPath(const QString& path)
{
#ifdef Q_OS_WIN
    return path.toUtf8();
#else
    return QFile::encodeName(path);
#endif
}

// Qt reports ENOSPC as a resource error; on Windows a full disk is a plain write error carrying the
// system's text for the code, and a temporary file that cannot even be created is an open error.
bool isVolumeFull(const QFileDevice& file)
{
    if (file.error() == QFileDevice::ResourceError)
        return true;
#ifdef Q_OS_WIN
    const int codes[] = {WindowsDiskFull, WindowsHandleDiskFull};
#else
    const int codes[] = {ENOSPC};
#endif
    const QString text = file.errorString();
    return std::any_of(std::begin(codes), std::end(codes),
                       [&text](int code) { return text.contains(qt_error_string(code)); });
}

// QSaveFile refuses to replace a file it may not write to, although replacing only needs the folder to be
// writable: a game file marked read-only must not block its update.
void allowReplacing(const QString& path)
{
    const QFileInfo existing(path);
    if (existing.isFile() && !existing.isWritable())
        QFile::setPermissions(path, existing.permissions() | QFileDevice::WriteOwner | QFileDevice::WriteUser);
}

} // namespace

Zip::Zip(const QString& archivePath, QObject* parent) : QObject(parent), m_archivePath(archivePath)
{
    PrepareZipLibrary();
    int code = ZIP_ER_OK;
    m_archive = zip_open(libzipPath(archivePath).constData(), ZIP_RDONLY, &code);
    if (!m_archive)
        m_openError = libzipErrorText(code);
}

Zip::Zip(const QByteArray& archiveData, const QString& archiveName, QObject* parent)
    : QObject(parent), m_archivePath(archiveName), m_archiveData(archiveData)
{
    PrepareZipLibrary();
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source =
        zip_source_buffer_create(m_archiveData.constData(), zip_uint64_t(m_archiveData.size()), 0, &error);
    if (source) {
        m_archive = zip_open_from_source(source, ZIP_RDONLY, &error);
        if (!m_archive)
            zip_source_free(source);
    }
    if (!m_archive)
        m_openError = QString::fromLocal8Bit(zip_error_strerror(&error));
    zip_error_fini(&error);
}

Zip::~Zip()
{
    closeArchive();
}

bool Zip::Extract(const QDir& targetFolder, QString& error, const QString& singleFileName)
{
    m_written = 0;
    m_total = 0;
    m_failure = Failure::None;
    m_md5Hex.clear();
    m_sha256Hex.clear();
    m_inflatedKept = false;
    m_inflated = QByteArray();
    if (!m_archive) {
        LOG_ERROR() << "Zip: could not open" << m_archivePath << ":" << m_openError;
        return fail(Failure::ServerData, QStringLiteral("could not open zip file ") + m_archivePath, error);
    }
    QVector<Entry> entries;
    const bool ok = prepareTargetFolder(targetFolder, error) && readEntries(entries, error) &&
                    (m_singleFileLimit < 0 || checkSingleFile(entries, error)) &&
                    createFoldersAndSum(targetFolder, entries, error) &&
                    writeFiles(targetFolder, entries, singleFileName, error);
    closeArchive();
    return ok;
}

bool Zip::ReadSingleEntry(EntryInfo& info, QString& error)
{
    m_failure = Failure::None;
    if (!m_archive)
        return fail(Failure::ServerData, QStringLiteral("could not open zip file ") + m_archivePath, error);
    if (m_singleFileLimit < 0)
        return fail(Failure::ServerData, QStringLiteral("no single-file limit set"), error);
    QVector<Entry> entries;
    if (!readEntries(entries, error) || !checkSingleFile(entries, error))
        return false;
    zip_stat_t stat;
    zip_stat_init(&stat);
    const zip_uint64_t wanted = ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_CRC | ZIP_STAT_COMP_METHOD;
    if (zip_stat_index(m_archive, 0, 0, &stat) != 0 || (stat.valid & wanted) != wanted)
        return fail(Failure::ServerData, QStringLiteral("could not parse zip file"), error);
    info.name = entries.first().name;
    info.size = entries.first().size;
    info.executable = entries.first().executable;
    info.compressedSize = static_cast<qint64>(qMin<zip_uint64_t>(stat.comp_size, std::numeric_limits<qint64>::max()));
    info.crc = stat.crc;
    info.method = stat.comp_method;
    info.encrypted = (stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE;
    return true;
}

bool Zip::prepareTargetFolder(const QDir& targetFolder, QString& error)
{
    const QString path = targetFolder.absolutePath();
    const QFileInfo existing(path);
    if (existing.exists() && !existing.isDir())
        QFile::remove(path);
    if (!QDir(path).exists() && !QDir().mkpath(path))
        return fail(Failure::LocalWrite, QStringLiteral("could not create dir ") + path, error);
    return true;
}

bool Zip::readEntry(qint64 index, Entry& entry)
{
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(m_archive, static_cast<zip_uint64_t>(index), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME))
        return false;
    entry.name = QString::fromUtf8(stat.name);
    entry.size = -1;
    if ((stat.valid & ZIP_STAT_SIZE) && stat.size <= static_cast<zip_uint64_t>(std::numeric_limits<qint64>::max()))
        entry.size = static_cast<qint64>(stat.size);
    const zip_uint64_t inflateFacts = ZIP_STAT_COMP_SIZE | ZIP_STAT_CRC | ZIP_STAT_COMP_METHOD;
    entry.deflated = (stat.valid & inflateFacts) == inflateFacts && stat.comp_method == ZIP_CM_DEFLATE &&
                     (!(stat.valid & ZIP_STAT_ENCRYPTION_METHOD) || stat.encryption_method == ZIP_EM_NONE);
    entry.compressedSize =
        entry.deflated ? static_cast<qint64>(qMin<zip_uint64_t>(stat.comp_size, InMemoryBytes + 1)) : -1;
    entry.crc = stat.crc;
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    const bool hasAttributes =
        zip_file_get_external_attributes(m_archive, static_cast<zip_uint64_t>(index), 0, &system, &attributes) == 0;
    entry.isFolder = entry.name.endsWith(QLatin1Char('/')) || (hasAttributes && (attributes & DosFolderAttribute) != 0);
    // Unix archives keep the file mode in the upper half; a mode of 0 says nothing about the type.
    const zip_uint32_t unixMode = hasAttributes && system == ZIP_OPSYS_UNIX ? attributes >> 16 : 0;
    const zip_uint32_t unixType = unixMode & UnixTypeMask;
    entry.isLink = unixType == UnixSymbolicLink;
    entry.isRegular = unixType == 0 || unixType == UnixRegularFile;
    // Programs of a Linux build stay runnable.
    entry.executable = (unixMode & 0111) != 0;
    return true;
}

// Every name and type is checked before anything is written, so a hostile archive leaves no trace at all.
bool Zip::readEntries(QVector<Entry>& entries, QString& error)
{
    const zip_int64_t count = zip_get_num_entries(m_archive, 0);
    for (zip_int64_t index = 0; index < count; ++index) {
        Entry entry;
        if (!readEntry(index, entry)) {
            LOG_ERROR() << "Zip: could not read entry" << index << "of" << m_archivePath << ":"
                        << zip_strerror(m_archive);
            return fail(Failure::ServerData, QStringLiteral("could not parse zip file"), error);
        }
        if (!IsSafeRelativePath(entry.name)) {
            LOG_ERROR() << "Zip: refusing entry" << entry.name << "of" << m_archivePath
                        << ": it leaves the target folder";
            return fail(Failure::ServerData, failedEntryText(entry.name), error);
        }
        // Written out, a link would become a plain file holding the link's target path.
        if (entry.isLink) {
            LOG_ERROR() << "Zip: refusing entry" << entry.name << "of" << m_archivePath << ": it is a symbolic link";
            return fail(Failure::ServerData, failedEntryText(entry.name) + QStringLiteral(" (a symbolic link)"), error);
        }
        entries.append(entry);
    }
    return true;
}

// With a limit the archive must be exactly what the caller expects: one plain file of at most the limit.
bool Zip::checkSingleFile(const QVector<Entry>& entries, QString& error)
{
    if (entries.size() != 1) {
        LOG_ERROR() << "Zip:" << m_archivePath << "holds" << entries.size() << "entries instead of one";
        return fail(Failure::ServerData,
                    failedEntryText(m_archivePath) + QStringLiteral(" (%1 entries instead of one)").arg(entries.size()),
                    error);
    }
    const Entry& entry = entries.first();
    if (entry.isFolder || !entry.isRegular) {
        LOG_ERROR() << "Zip: entry" << entry.name << "of" << m_archivePath << "is not a plain file";
        return fail(Failure::ServerData, failedEntryText(entry.name) + QStringLiteral(" (not a regular file)"), error);
    }
    if (entry.size < 0 || entry.size > m_singleFileLimit) {
        LOG_ERROR() << "Zip: entry" << entry.name << "of" << m_archivePath << "declares" << entry.size
                    << "bytes, the limit is" << m_singleFileLimit;
        return fail(Failure::ServerData, failedEntryText(entry.name) + limitReason(), error);
    }
    return true;
}

bool Zip::createFoldersAndSum(const QDir& targetFolder, const QVector<Entry>& entries, QString& error)
{
    const qint64 maxTotal = std::numeric_limits<qint64>::max();
    for (const Entry& entry : entries) {
        if (!entry.isFolder) {
            const qint64 size = qMax<qint64>(entry.size, 0);
            m_total = size > maxTotal - m_total ? maxTotal : m_total + size;
            continue;
        }
        const QString path = targetFolder.absoluteFilePath(entry.name);
        if (!QDir(path).exists() && !QDir().mkpath(path))
            return fail(Failure::LocalWrite, QStringLiteral("could not create dir ") + entry.name, error);
    }
    return true;
}

bool Zip::writeFiles(const QDir& targetFolder, const QVector<Entry>& entries, const QString& singleFileName,
                     QString& error)
{
    // The updater names the file as its table of contents does, whatever the one entry is called.
    const bool useSingleName = entries.size() == 1 && !singleFileName.isEmpty();
    m_clock.start();
    for (int index = 0; index < entries.size(); ++index) {
        const Entry& entry = entries.at(index);
        if (entry.isFolder)
            continue;
        const QString outputPath = targetFolder.absoluteFilePath(useSingleName ? singleFileName : entry.name);
        QString reason;
        if (!extractEntry(index, entry, outputPath, reason)) {
            error = failedEntryText(entry.name) + reason;
            return false;
        }
    }
    return true;
}

// The entry goes to a temporary file beside outputPath, which replaces outputPath only once the whole
// entry has been read and libzip has matched its CRC; on any failure the temporary file is removed.
bool Zip::extractEntry(qint64 index, const Entry& entry, const QString& outputPath, QString& reason)
{
    allowReplacing(outputPath);
    std::unique_ptr<QFileDevice> file;
    if (m_safeReplace)
        file = std::make_unique<QSaveFile>(outputPath);
    else
        file = std::make_unique<QFile>(outputPath);
    QFileDevice& output = *file;
    if (!openOutput(output, reason))
        return false;
    // A direct write that fails leaves nothing behind (a QSaveFile discards itself).
    auto removePartial = qScopeGuard([&] {
        if (!m_safeReplace && m_failure != Failure::None) {
            output.close();
            QFile::remove(outputPath);
        }
    });
    QByteArray inflated;
    const bool copied = inflateInMemory(index, entry, inflated) ? writeInflated(entry, inflated, output, reason)
                                                                : streamEntry(index, entry, output, reason);
    if (!copied)
        return false;
    const bool finished = m_safeReplace ? static_cast<QSaveFile&>(output).commit() : (output.close(), true);
    if (!finished || output.error() != QFileDevice::NoError) {
        LOG_ERROR() << "Zip: could not replace" << outputPath << ":" << output.errorString();
        noteLocalFailure(output, QStringLiteral("could not replace "), reason);
        if (m_failure == Failure::None)
            m_failure = Failure::LocalWrite;
        return false;
    }
    if (entry.executable)
        QFile::setPermissions(outputPath, QFile::permissions(outputPath) | QFileDevice::ExeOwner |
                                              QFileDevice::ExeUser | QFileDevice::ExeGroup | QFileDevice::ExeOther);
    return true;
}

// A small deflated entry in one piece: the raw data is read whole, inflated into a buffer of the declared
// size and matched against the declared CRC before anything is written. Anything unexpected (data that
// does not inflate to exactly the declared size, a CRC mismatch, a read error) returns false and the entry
// goes the streaming way, which then fails with its usual cause and message.
// libdeflate takes less than half of zlib's time for this.
bool Zip::inflateInMemory(qint64 index, const Entry& entry, QByteArray& inflated)
{
    if (!entry.deflated || entry.size < 0 || entry.size > InMemoryBytes || entry.compressedSize > InMemoryBytes ||
        (m_singleFileLimit >= 0 && entry.size > m_singleFileLimit))
        return false;
    zip_file_t* raw = zip_fopen_index(m_archive, static_cast<zip_uint64_t>(index), ZIP_FL_COMPRESSED);
    if (!raw)
        return false;
    QByteArray compressed(int(entry.compressedSize), Qt::Uninitialized);
    qint64 read = 0;
    while (read < compressed.size()) {
        const zip_int64_t got =
            zip_fread(raw, compressed.data() + read, static_cast<zip_uint64_t>(compressed.size() - read));
        if (got <= 0)
            break;
        read += got;
    }
    zip_fclose(raw);
    if (read != compressed.size())
        return false;
    std::unique_ptr<libdeflate_decompressor, void (*)(libdeflate_decompressor*)> inflater(
        libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
    if (!inflater)
        return false;
    inflated.resize(int(entry.size));
    size_t length = 0;
    const libdeflate_result result =
        libdeflate_deflate_decompress(inflater.get(), compressed.constData(), size_t(compressed.size()),
                                      inflated.data(), size_t(inflated.size()), &length);
    if (result != LIBDEFLATE_SUCCESS || qint64(length) != entry.size ||
        libdeflate_crc32(0, inflated.constData(), length) != entry.crc) {
        inflated.clear();
        return false;
    }
    return true;
}

// Written in the streaming path's chunks, so progress and abort behave alike on both ways.
bool Zip::writeInflated(const Entry& entry, const QByteArray& inflated, QFileDevice& output, QString& reason)
{
    for (qint64 done = 0; done < inflated.size();) {
        if (abortRequested()) {
            LOG_WARN() << "Zip: extraction of" << m_archivePath << "aborted in" << entry.name;
            m_failure = Failure::Aborted;
            return false;
        }
        const qint64 length = qMin<qint64>(BufferSize, inflated.size() - done);
        if (!writeChunk(output, inflated.constData() + done, length, reason))
            return false;
        done += length;
    }
    m_inflatedKept = m_keepInflated;
    if (m_keepInflated)
        m_inflated = inflated;
    else if (m_digestMd5)
        m_md5Hex = QString::fromLatin1(QCryptographicHash::hash(inflated, QCryptographicHash::Md5).toHex());
    m_sha256Hex = m_digestSha256
                      ? QString::fromLatin1(QCryptographicHash::hash(inflated, QCryptographicHash::Sha256).toHex())
                      : QString();
    return true;
}

bool Zip::streamEntry(qint64 index, const Entry& entry, QFileDevice& output, QString& reason)
{
    zip_file_t* entryFile = zip_fopen_index(m_archive, static_cast<zip_uint64_t>(index), 0);
    if (!entryFile) {
        LOG_ERROR() << "Zip: could not open entry" << entry.name << "of" << m_archivePath << ":"
                    << zip_strerror(m_archive);
        m_failure = Failure::ServerData;
        return false;
    }
    const bool copied = copyEntryData(entryFile, entry, output, reason);
    const bool closed = zip_fclose(entryFile) == 0;
    if (!copied)
        return false;
    if (!closed) {
        LOG_ERROR() << "Zip: entry" << entry.name << "of" << m_archivePath << "did not end cleanly";
        m_failure = Failure::ServerData;
        return false;
    }
    return true;
}

// Unbuffered: every chunk reaches the file system at once, so a full volume fails the write that hit it
// rather than a later flush whose error the commit would not see.
bool Zip::openOutput(QFileDevice& output, QString& reason)
{
    if (output.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return true;
    LOG_ERROR() << "Zip: could not create" << output.fileName() << ":" << output.errorString();
    // Only folder entries make folders: a file whose folder is missing comes from an incomplete archive.
    if (!QFileInfo(output.fileName()).dir().exists()) {
        m_failure = Failure::ServerData;
        return false;
    }
    noteLocalFailure(output, QStringLiteral("could not create "), reason);
    return false;
}

bool Zip::copyEntryData(zip_file* entryFile, const Entry& entry, QFileDevice& output, QString& reason)
{
    qint64 entryBytes = 0;
    StreamDigest digest(m_digestMd5, m_digestSha256, entry.size >= BackgroundDigestBytes, BufferSize);
    for (;;) {
        const zip_int64_t read = zip_fread(entryFile, digest.buffer(), static_cast<zip_uint64_t>(digest.bufferSize()));
        if (read < 0) {
            LOG_ERROR() << "Zip: could not inflate" << entry.name << "of" << m_archivePath << ":"
                        << zip_file_strerror(entryFile);
            m_failure = Failure::ServerData;
            return false;
        }
        if (read == 0)
            break;
        if (abortRequested()) {
            LOG_WARN() << "Zip: extraction of" << m_archivePath << "aborted in" << entry.name;
            m_failure = Failure::Aborted;
            return false;
        }
        entryBytes += read;
        if (!checkInflatedSize(entry, entryBytes, reason) || !writeChunk(output, digest.constBuffer(), read, reason))
            return false;
        digest.push(read);
    }
    digest.finish();
    m_md5Hex = digest.md5Hex();
    m_inflatedKept = false;
    m_inflated = QByteArray();
    m_sha256Hex = digest.sha256Hex();
    if (entry.size >= 0 && entryBytes != entry.size) {
        LOG_ERROR() << "Zip:" << entry.name << "of" << m_archivePath << "inflates to" << entryBytes
                    << "bytes instead of" << entry.size;
        m_failure = Failure::ServerData;
        return false;
    }
    return true;
}

// An archive may lie about its sizes: the chunk that would go beyond the declared size or the limit is
// never written.
bool Zip::checkInflatedSize(const Entry& entry, qint64 entryBytes, QString& reason)
{
    if (m_singleFileLimit >= 0 && entryBytes > m_singleFileLimit) {
        LOG_ERROR() << "Zip:" << entry.name << "of" << m_archivePath << "inflates beyond the limit"
                    << m_singleFileLimit;
        m_failure = Failure::ServerData;
        reason = limitReason();
        return false;
    }
    if (entry.size >= 0 && entryBytes > entry.size) {
        LOG_ERROR() << "Zip:" << entry.name << "of" << m_archivePath << "inflates beyond its size" << entry.size;
        m_failure = Failure::ServerData;
        return false;
    }
    return true;
}

// A write may take only part of the chunk (the volume filling up); the next one then tells why.
bool Zip::writeChunk(QFileDevice& output, const char* data, qint64 length, QString& reason)
{
    qint64 done = 0;
    while (done < length) {
        const qint64 written = output.write(data + done, length - done);
        if (written <= 0) {
            LOG_ERROR() << "Zip: could not write" << output.fileName() << ":" << output.errorString();
            noteLocalFailure(output, QStringLiteral("could not write "), reason);
            return false;
        }
        done += written;
        reportChunk(written);
    }
    return true;
}

void Zip::noteLocalFailure(const QFileDevice& output, const QString& action, QString& reason)
{
    if (isVolumeFull(output)) {
        m_failure = Failure::NoSpace;
        reason = QStringLiteral(" (no space left on the volume)");
        return;
    }
    m_failure = Failure::LocalWrite;
    reason = QStringLiteral(" (") + action + QDir::toNativeSeparators(output.fileName()) + QStringLiteral(": ") +
             output.errorString() + QLatin1Char(')');
}

bool Zip::fail(Failure cause, const QString& text, QString& error)
{
    m_failure = cause;
    error = text;
    return false;
}

QString Zip::limitReason() const
{
    return QStringLiteral(" (larger than %1 bytes)").arg(m_singleFileLimit);
}

// The speed figure is this chunk over the whole time since writing began, as the progress display
// expects it; chunks of at most 1 MiB keep bytes * 1000 inside 32 bits.
void Zip::reportChunk(qint64 bytes)
{
    m_written += bytes;
    emit progress(m_written, m_total);
    const qint64 elapsed = m_clock.elapsed();
    const quint32 divisor =
        elapsed > 1 ? static_cast<quint32>(qMin<qint64>(elapsed, std::numeric_limits<quint32>::max())) : 1u;
    const quint32 speed = static_cast<quint32>(bytes) * 1000u / divisor;
    emit deltaprogress(bytes, speed);
}

bool Zip::abortRequested() const
{
    return m_abortFlag && m_abortFlag->load();
}

void Zip::closeArchive()
{
    if (m_archive) {
        zip_discard(m_archive);
        m_archive = nullptr;
    }
}
