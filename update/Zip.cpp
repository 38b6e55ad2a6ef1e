#include "update/Zip.h"

#include "log/Logger.h"
#include "update/UpdateFormats.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QVector>

#include <zip.h>

#include <limits>

namespace {

const int BufferSize = 1024 * 1024;
// The folder bit of the DOS attributes; some writers mark folders only so, without a trailing "/".
const zip_uint32_t DosFolderAttribute = 0x10;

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
    int code = ZIP_ER_OK;
    m_archive = zip_open(QFile::encodeName(archivePath).constData(), ZIP_RDONLY, &code);
    if (!m_archive)
        m_openError = libzipErrorText(code);
}

Zip::~Zip()
{
    closeArchive();
}

bool Zip::Extract(const QDir& targetFolder, QString& error, const QString& singleFileName)
{
    m_written = 0;
    m_total = 0;
    if (!m_archive) {
        LOG_ERROR() << "Zip: could not open" << m_archivePath << ":" << m_openError;
        error = QStringLiteral("could not open zip file ") + m_archivePath;
        return false;
    }
    QVector<Entry> entries;
    m_buffer.resize(BufferSize);
    const bool ok = prepareTargetFolder(targetFolder, error) && readEntries(entries, error) &&
                    createFoldersAndSum(targetFolder, entries, error) &&
                    writeFiles(targetFolder, entries, singleFileName, error);
    m_buffer = QByteArray();
    closeArchive();
    return ok;
}

bool Zip::prepareTargetFolder(const QDir& targetFolder, QString& error)
{
    const QString path = targetFolder.absolutePath();
    const QFileInfo existing(path);
    if (existing.exists() && !existing.isDir())
        QFile::remove(path);
    if (!QDir(path).exists() && !QDir().mkpath(path)) {
        error = QStringLiteral("could not create dir ") + path;
        return false;
    }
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
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    const bool hasAttributes =
        zip_file_get_external_attributes(m_archive, static_cast<zip_uint64_t>(index), 0, &system, &attributes) == 0;
    entry.isFolder = entry.name.endsWith(QLatin1Char('/')) || (hasAttributes && (attributes & DosFolderAttribute) != 0);
    // Unix archives keep the file mode in the upper half; programs of a Linux build stay runnable.
    entry.executable = hasAttributes && system == ZIP_OPSYS_UNIX && ((attributes >> 16) & 0111) != 0;
    return true;
}

// Every name is checked before anything is written, so a hostile archive leaves no trace at all.
bool Zip::readEntries(QVector<Entry>& entries, QString& error)
{
    const zip_int64_t count = zip_get_num_entries(m_archive, 0);
    for (zip_int64_t index = 0; index < count; ++index) {
        Entry entry;
        if (!readEntry(index, entry)) {
            LOG_ERROR() << "Zip: could not read entry" << index << "of" << m_archivePath << ":"
                        << zip_strerror(m_archive);
            error = QStringLiteral("could not parse zip file");
            return false;
        }
        if (!IsSafeRelativePath(entry.name)) {
            LOG_ERROR() << "Zip: refusing entry" << entry.name << "of" << m_archivePath
                        << ": it leaves the target folder";
            error = failedEntryText(entry.name);
            return false;
        }
        entries.append(entry);
    }
    return true;
}

bool Zip::createFoldersAndSum(const QDir& targetFolder, const QVector<Entry>& entries, QString& error)
{
    for (const Entry& entry : entries) {
        if (!entry.isFolder) {
            m_total += qMax<qint64>(entry.size, 0);
            continue;
        }
        const QString path = targetFolder.absoluteFilePath(entry.name);
        if (!QDir(path).exists() && !QDir().mkpath(path)) {
            error = QStringLiteral("could not create dir ") + entry.name;
            return false;
        }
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
        if (!extractEntry(index, entry, outputPath)) {
            error = failedEntryText(entry.name);
            return false;
        }
    }
    return true;
}

// The entry goes to a temporary file beside outputPath, which replaces outputPath only once the whole
// entry has been read and libzip has matched its CRC; on any failure the temporary file is removed.
bool Zip::extractEntry(qint64 index, const Entry& entry, const QString& outputPath)
{
    allowReplacing(outputPath);
    QSaveFile output(outputPath);
    if (!output.open(QIODevice::WriteOnly)) {
        LOG_ERROR() << "Zip: could not create" << outputPath << ":" << output.errorString();
        return false;
    }
    zip_file_t* entryFile = zip_fopen_index(m_archive, static_cast<zip_uint64_t>(index), 0);
    if (!entryFile) {
        LOG_ERROR() << "Zip: could not open entry" << entry.name << "of" << m_archivePath << ":"
                    << zip_strerror(m_archive);
        return false;
    }
    const bool copied = copyEntryData(entryFile, entry, output);
    const bool closed = zip_fclose(entryFile) == 0;
    if (!copied)
        return false;
    if (!closed) {
        LOG_ERROR() << "Zip: entry" << entry.name << "of" << m_archivePath << "did not end cleanly";
        return false;
    }
    if (!output.commit()) {
        LOG_ERROR() << "Zip: could not replace" << outputPath << ":" << output.errorString();
        return false;
    }
    if (entry.executable)
        QFile::setPermissions(outputPath, QFile::permissions(outputPath) | QFileDevice::ExeOwner |
                                              QFileDevice::ExeUser | QFileDevice::ExeGroup | QFileDevice::ExeOther);
    return true;
}

bool Zip::copyEntryData(zip_file* entryFile, const Entry& entry, QSaveFile& output)
{
    qint64 entryBytes = 0;
    for (;;) {
        const zip_int64_t read = zip_fread(entryFile, m_buffer.data(), static_cast<zip_uint64_t>(m_buffer.size()));
        if (read < 0) {
            LOG_ERROR() << "Zip: could not inflate" << entry.name << "of" << m_archivePath << ":"
                        << zip_file_strerror(entryFile);
            return false;
        }
        if (read == 0)
            break;
        if (abortRequested()) {
            LOG_WARN() << "Zip: extraction of" << m_archivePath << "aborted in" << entry.name;
            return false;
        }
        entryBytes += read;
        if (entry.size >= 0 && entryBytes > entry.size) {
            LOG_ERROR() << "Zip:" << entry.name << "of" << m_archivePath << "inflates beyond its size" << entry.size;
            return false;
        }
        const qint64 written = output.write(m_buffer.constData(), read);
        if (written > 0)
            reportChunk(written);
        if (written != read) {
            LOG_ERROR() << "Zip: could not write" << output.fileName() << ":" << output.errorString();
            return false;
        }
    }
    if (entry.size >= 0 && entryBytes != entry.size) {
        LOG_ERROR() << "Zip:" << entry.name << "of" << m_archivePath << "inflates to" << entryBytes
                    << "bytes instead of" << entry.size;
        return false;
    }
    return true;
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
