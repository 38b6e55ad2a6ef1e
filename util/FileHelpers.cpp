#include "util/FileHelpers.h"

#include "platform/SystemMemory.h"
#include "platform/VolumeSpace.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace {

const qint64 Md5BlockSize = 32768;
// Answered when not even the fallback query of free space works: large enough never to stop a download.
const qint64 UnknownFreeSpace = 9000000000000LL;

int lastSeparatorOf(const QString& path)
{
    return qMax(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
}

const QDir::Filters AllEntriesIncludingHidden = QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System;

// Adds the write permission (and for folders read and search, without which nothing inside could be
// removed) top-down, so a locked folder is opened before its entries are visited. Links are left
// alone: changing permissions through one would change its target outside the folder.
void makeTreeWritable(const QString& path)
{
    const QFileInfo info(path);
    if (info.isSymLink())
        return;
    QFile::Permissions permissions = info.permissions() | QFile::WriteOwner | QFile::WriteUser;
    if (info.isDir())
        permissions |= QFile::ReadOwner | QFile::ReadUser | QFile::ExeOwner | QFile::ExeUser;
    QFile::setPermissions(path, permissions);
    if (!info.isDir())
        return;
    const QFileInfoList entries = QDir(path).entryInfoList(AllEntriesIncludingHidden);
    for (const QFileInfo& entry : entries)
        makeTreeWritable(entry.filePath());
}

// Removes a real folder bottom-up, going on past failures so that as much as possible is gone.
// Unlike QDir::removeRecursively it never changes permissions through a link.
bool removeTree(const QString& path)
{
    bool removed = true;
    const QFileInfoList entries = QDir(path).entryInfoList(AllEntriesIncludingHidden);
    for (const QFileInfo& entry : entries) {
        const QString entryPath = entry.filePath();
        if (entry.isDir() && !entry.isSymLink())
            removed = removeTree(entryPath) && removed;
        else
            removed = (QFile::remove(entryPath) || (entry.isDir() && QDir().rmdir(entryPath))) && removed;
    }
    return QDir().rmdir(path) && removed;
}

QString nearestExistingFolder(const QString& path)
{
    QString current = QFileInfo(path.isEmpty() ? QStringLiteral(".") : path).absoluteFilePath();
    while (!QFileInfo(current).isDir()) {
        const QString parent = QFileInfo(current).absolutePath();
        if (parent == current)
            break;
        current = parent;
    }
    return current;
}

// One level below a folder: not empty, no separator, not "." or "..", which would name the folder
// itself or its parent and let a clean start remove them.
bool isPlainFolderName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

bool isSameFile(const QString& a, const QString& b)
{
    const QString canonicalA = QFileInfo(a).canonicalFilePath();
    return !canonicalA.isEmpty() && canonicalA == QFileInfo(b).canonicalFilePath();
}

} // namespace

QString DirectoryOf(const QString& path)
{
    const int separator = lastSeparatorOf(path);
    return separator < 0 ? QString() : path.left(separator);
}

QString FileNameOf(const QString& path)
{
    return path.mid(lastSeparatorOf(path) + 1);
}

QString JoinPath(const QString& a, const QString& b)
{
    if (a.isEmpty())
        return QDir::cleanPath(b);
    return QDir::cleanPath(a + QDir::separator() + b);
}

QString MebibytesText(qint64 bytes)
{
    return QString::number(double(qMax<qint64>(0, bytes)) / (1024.0 * 1024.0), 'f', 1);
}

QString FileMd5(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("error opening file ") + path;
    QCryptographicHash hash(QCryptographicHash::Md5);
    QByteArray block(Md5BlockSize, Qt::Uninitialized);
    for (;;) {
        const qint64 read = file.read(block.data(), Md5BlockSize);
        if (read < 0)
            return QStringLiteral("error reading file ") + path;
        if (read == 0)
            break;
        hash.addData(block.constData(), static_cast<int>(read));
    }
    return QString::fromLatin1(hash.result().toHex());
}

bool CopyFileTo(const QString& source, const QString& target, QString& error)
{
    const QString copyError = QStringLiteral("could not copy ") + source + QStringLiteral(" to ") + target;
    const QString folder = DirectoryOf(target);
    if (!folder.isEmpty() && !QFileInfo(folder).isDir())
        QDir().mkpath(folder);
    // Erasing the target first would lose it for nothing, or lose the only copy when both are one file.
    if (!QFileInfo(source).isFile() || isSameFile(source, target)) {
        error = copyError;
        return false;
    }
    const QFileInfo targetInfo(target);
    if ((targetInfo.exists() || targetInfo.isSymLink()) && !QFile::remove(target)) {
        error = QStringLiteral("could not erase file ") + target;
        return false;
    }
    if (!QFile::copy(source, target)) {
        error = copyError;
        return false;
    }
    return true;
}

quint64 TotalPhysicalMemory()
{
    return Platform::totalPhysicalMemory();
}

void CollectFiles(const QDir& folder, QSet<QString>& paths)
{
    const QString root = folder.absolutePath();
    // Hidden files count too: an out-dated ".cache" of a release must go like any other file.
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Only the leading folder path is cut off; the same text deeper inside the path stays.
        if (!path.startsWith(root))
            continue;
        QString relative = path.mid(root.size());
        if (relative.startsWith(QLatin1Char('/')))
            relative.remove(0, 1);
        if (!relative.isEmpty())
            paths.insert(relative);
    }
}

qint64 FreeDiskSpace(const QString& path, bool* ready)
{
    const Platform::VolumeStatus status = Platform::volumeStatus(path.toStdString());
    if (ready)
        *ready = status.ready;
    if (status.valid && status.ready)
        return status.bytesAvailable;
    // Ask for the folder directly instead of making it the working folder for a moment: the working
    // folder belongs to the whole process, and other threads resolve relative paths against it.
    std::int64_t bytes = 0;
    if (Platform::freeBytesForCaller(nearestExistingFolder(path).toStdString(), bytes))
        return bytes;
    return UnknownFreeSpace;
}

bool PrepareFolder(const QDir& base, const QString& name, QDir& folder, bool clean)
{
    const QString path = JoinPath(base.absolutePath(), name);
    folder = QDir(path);
    if (!isPlainFolderName(name))
        return false;
    if (QFileInfo(path).isDir()) {
        if (!clean)
            return true;
        if (!RemoveFolder(path) && QFileInfo(path).isDir())
            return QDir(path).isEmpty(AllEntriesIncludingHidden);
    }
    return base.mkdir(name);
}

bool RemoveFolder(const QString& path)
{
    // QDir reads an empty path as the working folder, which is not what an empty path names.
    if (path.isEmpty() || !QDir(path).exists())
        return true;
    // A link to a folder goes, its target stays: someone else's link in a shared temporary folder
    // must not make us empty the folder it points to.
    if (QFileInfo(path).isSymLink())
        return QFile::remove(path) || QDir().rmdir(path);
    if (removeTree(path))
        return true;
    makeTreeWritable(path);
    return removeTree(path);
}
