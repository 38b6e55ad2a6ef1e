#include "RunFolder.h"

#include "ToolPlatform.h"

#include "log/Logger.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryDir>

namespace {

constexpr qint64 kOwnerFileMaxBytes = 32;

// The owner's process id from a run folder, 0 when the folder has none that could be one.
qint64 ownerOf(const QString& folder)
{
    QFile file(QDir(folder).filePath(QLatin1String(RunFolder::OwnerFile)));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    bool ok = false;
    const qint64 pid = file.read(kOwnerFileMaxBytes).trimmed().toLongLong(&ok);
    return ok && pid > 0 ? pid : 0;
}

} // namespace

RunFolder::RunFolder() = default;

RunFolder::~RunFolder() = default;

bool RunFolder::create(QString& error)
{
    m_dir = std::make_unique<QTemporaryDir>(QDir::temp().filePath(QLatin1String(NamePrefix) + "XXXXXX"));
    if (!m_dir->isValid()) {
        error =
            QStringLiteral("cannot create a temporary folder in %1: %2").arg(QDir::tempPath(), m_dir->errorString());
        return false;
    }
    // Written whole or not at all: a half-written id must never name another process.
    QSaveFile owner(filePath(QLatin1String(OwnerFile)));
    if (!owner.open(QIODevice::WriteOnly) ||
        owner.write(QByteArray::number(QCoreApplication::applicationPid()) + '\n') < 0 || !owner.commit()) {
        error = QStringLiteral("cannot write %1: %2").arg(owner.fileName(), owner.errorString());
        return false;
    }
    return true;
}

QString RunFolder::path() const
{
    return m_dir ? m_dir->path() : QString();
}

QString RunFolder::filePath(const QString& name) const
{
    return QDir(path()).filePath(name);
}

bool RunFolder::createPrivateFile(const QString& name, QString& error) const
{
    QFile file(filePath(name));
    // The folder is its owner's alone (mode 0700), so the file is never readable by others in between.
    if (!file.open(QIODevice::ReadWrite) || !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner)) {
        error = QStringLiteral("cannot create %1: %2").arg(file.fileName(), file.errorString());
        return false;
    }
    return true;
}

int RunFolder::removeAbandoned(const QString& base, const QString& except)
{
    static const QRegularExpression ours(QStringLiteral("^%1[A-Za-z0-9]{6}$").arg(QLatin1String(NamePrefix)));
    const QFileInfo own(except);
    int removed = 0;
    const QFileInfoList entries =
        QDir(base).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo& entry : entries) {
        // Another user's folder is never ours to remove, even for a user who may (a shared temporary folder).
        if (!ours.match(entry.fileName()).hasMatch() || entry.canonicalFilePath() == own.canonicalFilePath() ||
            entry.ownerId() != own.ownerId())
            continue;
        const qint64 owner = ownerOf(entry.filePath());
        if (owner == 0 || owner == QCoreApplication::applicationPid() || ToolPlatform::processRuns(owner))
            continue;
        if (QDir(entry.filePath()).removeRecursively()) {
            LOG_INFO() << "Removed " << entry.filePath() << " that the ended process " << owner << " left behind";
            ++removed;
        } else {
            LOG_WARN() << "Could not remove " << entry.filePath() << " that the ended process " << owner
                       << " left behind";
        }
    }
    return removed;
}
