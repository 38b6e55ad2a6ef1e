#include "publish/StagingArea.h"

#include "util/FileHelpers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QUuid>

#include <filesystem>
#include <system_error>

const char* const StagingArea::ManifestName = "manifest.xml";
const char* const StagingArea::ManifestSignatureName = "manifest.xml.sig";

namespace {

const char StagingPrefix[] = ".varden-publish-staging-";
const char WorkFolder[] = ".work";
const char LockName[] = ".varden-publish.lock";
// Inside the staging folder: files that replace published ones (by tree path), the published files they
// replaced while a commit runs, and the mark of a commit that has begun.
const char ReplaceFolder[] = ".replace";
const char BackupFolder[] = ".backup";
const char CommitMarker[] = ".commit";
const char SignatureSuffix[] = ".sig";

// Signatures ahead of everything else: a document's signature is in place no later than the document.
QStringList signaturesFirst(const QStringList& names)
{
    QStringList signatures;
    QStringList others;
    for (const QString& name : names)
        (name.endsWith(QLatin1String(SignatureSuffix)) ? signatures : others).append(name);
    return signatures + others;
}

bool linkOrCopy(const QString& source, const QString& target, QString& error)
{
    std::error_code code;
    std::filesystem::create_hard_link(std::filesystem::u8path(source.toStdString()),
                                      std::filesystem::u8path(target.toStdString()), code);
    if (!code || QFile::copy(source, target))
        return true;
    error = QStringLiteral("could not keep a copy of %1 at %2").arg(source, target);
    return false;
}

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

// What the staging folder holds besides the new part of the tree.
bool isOwnEntry(const QString& name)
{
    for (const char* own : {StagingArea::ManifestName, StagingArea::ManifestSignatureName, ReplaceFolder, BackupFolder,
                            CommitMarker, WorkFolder}) {
        if (name == QLatin1String(own))
            return true;
    }
    return false;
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
    if (!finishInterrupted(error)) {
        discard();
        return false;
    }
    const QString name = QLatin1String(StagingPrefix) + QUuid::createUuid().toString(QUuid::Id128);
    m_folder = JoinPath(m_treeRoot, name);
    if (!QDir().mkpath(JoinPath(m_folder, QLatin1String(WorkFolder)))) {
        error = QStringLiteral("the output folder %1 is not writable").arg(m_treeRoot);
        discard();
        return false;
    }
    return true;
}

// A publish whose commit had begun when it was cut off (a crash, a power failure) is finished: its documents
// and their signatures were checked before the commit began, and only finishing it gives every document its
// matching signature again. Staging folders of runs cut off earlier are removed.
bool StagingArea::finishInterrupted(QString& error)
{
    const QStringList leftovers =
        QDir(m_treeRoot).entryList({QLatin1String(StagingPrefix) + "*"}, QDir::Dirs | QDir::Hidden, QDir::Name);
    for (const QString& leftover : leftovers) {
        m_folder = JoinPath(m_treeRoot, leftover);
        if (QFileInfo(JoinPath(m_folder, QLatin1String(CommitMarker))).isFile() && !promote(error)) {
            error = QStringLiteral("an earlier publish into %1 was cut off while it moved its files into place, and "
                                   "finishing it failed: %2")
                        .arg(m_treeRoot, error);
            m_folder.clear();
            return false;
        }
        RemoveFolder(m_folder);
        m_folder.clear();
    }
    return true;
}

QString StagingArea::prepare(const QString& treePath, QString& error)
{
    return prepareAt(JoinPath(m_folder, treePath), error);
}

QString StagingArea::prepareReplacement(const QString& treePath, QString& error)
{
    return prepareAt(JoinPath(JoinPath(m_folder, QLatin1String(ReplaceFolder)), treePath), error);
}

QString StagingArea::prepareAt(const QString& path, QString& error)
{
    const QString folder = DirectoryOf(path);
    if (!QFileInfo(folder).isDir() && !QDir().mkpath(folder)) {
        error = QStringLiteral("could not create the folder %1").arg(folder);
        return QString();
    }
    return path;
}

QString StagingArea::staged(const QString& treePath) const
{
    const QString replacement = JoinPath(JoinPath(m_folder, QLatin1String(ReplaceFolder)), treePath);
    if (QFileInfo(replacement).isFile())
        return replacement;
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
    QFile marker(JoinPath(m_folder, QLatin1String(CommitMarker)));
    if (!marker.open(QIODevice::WriteOnly) || !marker.flush()) {
        error = QStringLiteral("could not write %1: %2").arg(marker.fileName(), marker.errorString());
        return false;
    }
    marker.close();
    if (!promote(error))
        return false;
    m_createdTree = false;
    discard();
    return true;
}

// New entries first (signatures before their documents), then the documents that replace published ones,
// then the manifest's signature and the manifest itself. A failure moves everything back.
bool StagingArea::promote(QString& error)
{
    Moves moves;
    bool ok = merge(m_folder, m_treeRoot, moves, error) && replaceAll(moves, error);
    for (const char* name : {ManifestSignatureName, ManifestName}) {
        const QString staged = JoinPath(m_folder, QLatin1String(name));
        if (ok && QFileInfo(staged).isFile())
            ok = replace(staged, QLatin1String(name), moves, error);
    }
    if (!ok)
        moveBack(moves);
    return ok;
}

// New names move in whole (a new version folder is one rename); folders that exist on both sides are
// merged level by level. The staging folder holds no file under a name the tree already has, apart from
// the replacements and the manifest with its signature, which are moved separately.
bool StagingArea::merge(const QString& stagedFolder, const QString& treeFolder, Moves& moves, QString& error)
{
    for (const QString& name : signaturesFirst(
             QDir(stagedFolder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name))) {
        const QString staged = JoinPath(stagedFolder, name);
        const QString target = JoinPath(treeFolder, name);
        if (stagedFolder == m_folder && isOwnEntry(name))
            continue;
        const QFileInfo targetInfo(target);
        if (!targetInfo.exists() && !targetInfo.isSymLink()) {
            if (!renameReplacing(staged, target, error))
                return false;
            moves.added.append(target);
            continue;
        }
        if (!(targetInfo.isDir() && QFileInfo(staged).isDir())) {
            error = QStringLiteral("%1 appeared in the tree while publishing").arg(target);
            return false;
        }
        if (!merge(staged, target, moves, error))
            return false;
    }
    return true;
}

bool StagingArea::replaceAll(Moves& moves, QString& error)
{
    const QString folder = JoinPath(m_folder, QLatin1String(ReplaceFolder));
    QSet<QString> collected;
    CollectFiles(QDir(folder), collected);
    QStringList treePaths;
    for (const QString& path : qAsConst(collected)) {
        if (QFileInfo(JoinPath(folder, path)).isFile())
            treePaths.append(path);
    }
    treePaths.sort();
    for (const QString& treePath : signaturesFirst(treePaths)) {
        if (!replace(JoinPath(folder, treePath), treePath, moves, error))
            return false;
    }
    return true;
}

// The published file is kept as a hard link (or a copy) in the staging folder until the commit is through,
// so that a failure can put it back.
bool StagingArea::replace(const QString& staged, const QString& treePath, Moves& moves, QString& error)
{
    const QString target = JoinPath(m_treeRoot, treePath);
    const bool published = QFileInfo(target).isFile();
    if (published) {
        const QString backup = JoinPath(JoinPath(m_folder, QLatin1String(BackupFolder)), treePath);
        QFile::remove(backup);
        if (!QDir().mkpath(DirectoryOf(backup)) || !linkOrCopy(target, backup, error))
            return false;
    }
    if (!renameReplacing(staged, target, error))
        return false;
    if (published)
        moves.replaced.append(treePath);
    else
        moves.added.append(target);
    return true;
}

void StagingArea::moveBack(const Moves& moves)
{
    for (auto it = moves.added.crbegin(); it != moves.added.crend(); ++it) {
        const QString relative = QDir(m_treeRoot).relativeFilePath(*it);
        QString ignored;
        if (!renameReplacing(*it, JoinPath(m_folder, relative), ignored) && !RemoveFolder(*it))
            QFile::remove(*it);
    }
    for (auto it = moves.replaced.crbegin(); it != moves.replaced.crend(); ++it) {
        QString ignored;
        renameReplacing(JoinPath(JoinPath(m_folder, QLatin1String(BackupFolder)), *it), JoinPath(m_treeRoot, *it),
                        ignored);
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
