/*
 * File helpers for tests: deterministic random content, write and read wrappers, and a
 * file-identity check. Three functions capture a folder tree in different ways (content hashes,
 * sizes with modification times, full contents), so a test can compare the state before and after
 * an operation.
 */
#include "support/TestFiles.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <filesystem>

namespace TestFiles {

QByteArray randomBytes(int size, quint32 seed)
{
    // A generator seeded the same way gives the same sequence, so randomBytes(4, 1) returns
    // identical bytes on every run. bounded(256) covers every byte value from 0 to 255.
    QRandomGenerator generator(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& byte : bytes)
        byte = static_cast<char>(generator.bounded(256));
    return bytes;
}

bool writeFile(const QString& path, const QByteArray& content)
{
    // Parent folders are made first; a failed mkpath shows up as the open failing.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // Succeeds only if the whole content is written; a short write returns false.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList treeSnapshot(const QString& folder)
{
    QStringList entries;
    // Entries hold full paths, so snapshots of two different folders never compare equal. Folders
    // appear too, with the MD5 of empty content, because readFile returns nothing for them.
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString entry = it.next();
        entries.append(entry + QLatin1Char(' ') +
                       QString::fromLatin1(QCryptographicHash::hash(readFile(entry), QCryptographicHash::Md5).toHex()));
    }
    // Sorted because QDirIterator does not promise an order.
    entries.sort();
    return entries;
}

QStringList entriesWithTimes(const QString& folder)
{
    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        // Paths are relative to folder. For example, a 10-byte file a.txt gives "a.txt 10 "
        // followed by its modification time in ms.
        entries.append(QString("%1 %2 %3")
                           .arg(QDir(folder).relativeFilePath(info.filePath()))
                           .arg(info.isDir() ? -1 : info.size())
                           .arg(info.lastModified().toMSecsSinceEpoch()));
    }
    entries.sort();
    return entries;
}

QMap<QString, QByteArray> contentsOf(const QString& folder)
{
    QMap<QString, QByteArray> contents;
    // Only files are listed, so empty folders leave no trace.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        contents.insert(QDir(folder).relativeFilePath(path), readFile(path));
    }
    return contents;
}

bool sameFile(const QString& a, const QString& b)
{
    std::error_code code;
    // The error_code overload does not throw; a missing path or any error yields false.
    // toStdString gives UTF-8, which u8path expects.
    return std::filesystem::equivalent(std::filesystem::u8path(a.toStdString()),
                                       std::filesystem::u8path(b.toStdString()), code);
}

} // namespace TestFiles
