#include "publish/StagingArea.h"

#include "util/FileHelpers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUuid>

#include <filesystem>
#include <system_error>

const char* const StagingArea::ManifestName = "manifest.xml";

namespace {

const char StagingPrefix[] = ".varden-publish-staging-";
const char WorkFolder[] = ".work";
const char LockName[] = ".varden-publish.lock";

// Replaces an existing target in one step (a plain rename refuses to replace on some platforms).
bool renameReplacing(const QString& from, const QString& to, QString& error)
{
    std::error_code code;
    std::filesystem::rename(std::filesystem::u8path(from.toStdString()), std::filesystem::u8path(to.toStdString()),
                            code);
    if (code) {
        error = QStringLiteral("could not move %1 to %2: %3").arg(from, to, QString::fromStdString(code.message()));
        return false;
    }
    return true;
}

// Folders left empty (a patch that was not worth offering) are not published.
void removeEmptyFolders(const QString& folder)
{
    const QStringList children = QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString& child : children) {
        const QString path = JoinPath(folder, child);
        removeEmptyFolders(path);
        QDir().rmdir(path);
    }
}

} // namespace

StagingArea::~StagingArea()
{
    discard();
}

bool StagingArea::open(const QString& treeRoot, QString& error)
{
    m_treeRoot = QDir(treeRoot).absolutePath();
    m_createdTree = !QFileInfo(m_treeRoot).exists();
    if (!QDir().mkpath(m_treeRoot)) {
        error = QStringLiteral("the output folder %1 cannot be created").arg(m_treeRoot);
        return false;
    }
    m_lock = std::make_unique<QLockFile>(JoinPath(m_treeRoot, QLatin1String(LockName)));
    m_lock->setStaleLockTime(0);
    if (!m_lock->tryLock(0)) {
        error = m_lock->error() == QLockFile::LockFailedError
                    ? QStringLiteral("another publisher is writing to %1").arg(m_treeRoot)
                    : QStringLiteral("the output folder %1 is not writable").arg(m_treeRoot);
        m_lock.reset();
        return false;
    }
    const QStringList leftovers =
        QDir(m_treeRoot).entryList({QLatin1String(StagingPrefix) + "*"}, QDir::Dirs | QDir::Hidden);
    for (const QString& leftover : leftovers)
        RemoveFolder(JoinPath(m_treeRoot, leftover));
    const QString name = QLatin1String(StagingPrefix) + QUuid::createUuid().toString(QUuid::Id128);
    m_folder = JoinPath(m_treeRoot, name);
    if (!QDir().mkpath(JoinPath(m_folder, QLatin1String(WorkFolder)))) {
        error = QStringLiteral("the output folder %1 is not writable").arg(m_treeRoot);
        discard();
        return false;
    }
    return true;
}

QString StagingArea::prepare(const QString& treePath, QString& error)
{
    const QString path = JoinPath(m_folder, treePath);
    const QString folder = DirectoryOf(path);
    if (!QFileInfo(folder).isDir() && !QDir().mkpath(folder)) {
        error = QStringLiteral("could not create the folder %1").arg(folder);
        return QString();
    }
    return path;
}

QString StagingArea::staged(const QString& treePath) const
{
    const QString path = JoinPath(m_folder, treePath);
    return QFileInfo(path).isFile() ? path : QString();
}

QString StagingArea::workFile(const QString& name) const
{
    return JoinPath(JoinPath(m_folder, QLatin1String(WorkFolder)), name);
}

bool StagingArea::commit(QString& error)
{
    RemoveFolder(JoinPath(m_folder, QLatin1String(WorkFolder)));
    removeEmptyFolders(m_folder);
    QStringList moved;
    if (!merge(m_folder, m_treeRoot, moved, error)) {
        moveBack(moved);
        return false;
    }
    const QString manifest = JoinPath(m_folder, QLatin1String(ManifestName));
    if (QFileInfo(manifest).isFile() &&
        !renameReplacing(manifest, JoinPath(m_treeRoot, QLatin1String(ManifestName)), error)) {
        moveBack(moved);
        return false;
    }
    m_createdTree = false;
    discard();
    return true;
}

// New names move in whole (a new version folder is one rename); folders that exist on both sides are
// merged level by level. The staging folder holds no file under a name the tree already has, apart from
// manifest.xml, which commit() replaces last.
bool StagingArea::merge(const QString& stagedFolder, const QString& treeFolder, QStringList& moved, QString& error)
{
    const QStringList names =
        QDir(stagedFolder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    for (const QString& name : names) {
        const QString staged = JoinPath(stagedFolder, name);
        const QString target = JoinPath(treeFolder, name);
        if (stagedFolder == m_folder && name == QLatin1String(ManifestName))
            continue;
        const QFileInfo targetInfo(target);
        if (!targetInfo.exists() && !targetInfo.isSymLink()) {
            if (!renameReplacing(staged, target, error))
                return false;
            moved.append(target);
            continue;
        }
        if (!(targetInfo.isDir() && QFileInfo(staged).isDir())) {
            error = QStringLiteral("%1 appeared in the tree while publishing").arg(target);
            return false;
        }
        if (!merge(staged, target, moved, error))
            return false;
    }
    return true;
}

void StagingArea::moveBack(const QStringList& moved)
{
    for (auto it = moved.crbegin(); it != moved.crend(); ++it) {
        const QString relative = QDir(m_treeRoot).relativeFilePath(*it);
        QString ignored;
        if (!renameReplacing(*it, JoinPath(m_folder, relative), ignored) && !RemoveFolder(*it))
            QFile::remove(*it);
    }
}

void StagingArea::discard()
{
    if (!m_folder.isEmpty())
        RemoveFolder(m_folder);
    m_folder.clear();
    if (m_lock)
        m_lock->unlock();
    m_lock.reset();
    // A tree this run created and did not fill is not left behind (rmdir removes empty folders only).
    if (m_createdTree)
        QDir().rmdir(m_treeRoot);
    m_createdTree = false;
}
