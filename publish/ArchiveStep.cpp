/*
 * Plans, writes and checks the single-entry zip archive for each release file. plan() gives each
 * file a member number, which m_members maps to a release index and a file index, and hands each
 * archive to the ReusePlanner under a key made of the MD5 and the entry name. The planner calls
 * back into verifyPublished to check archives already in the tree, and asks the tree which
 * archives share the content. addWriteJobs() then queues one write job for each archive still to
 * be made. finish() runs the planner's link step.
 */
#include "publish/ArchiveStep.h"

#include "publish/SingleEntryZip.h"
#include "util/FileHelpers.h"

#include <QDir>
#include <QFileInfo>

// The planner's callbacks capture this, so they act on this object for the object's whole life.
ArchiveStep::ArchiveStep(PublishContext& context)
    : m_context(context), m_planner(
                              context,
                              [this](int member, const QString& treePath, bool entryName, QString& problem) {
                                  return verifyPublished(member, treePath, entryName, problem);
                              },
                              [this](int member) { return m_context.tree.archivesWithContent(fileOf(member).md5); })
{
}

QString ArchiveStep::archivePathOf(const QString& gamePath)
{
    return gamePath + QStringLiteral(".zip");
}

// member must be a number handed out by plan(); m_members maps it to the release and to the file
// within that release.
const ReleaseFile& ArchiveStep::fileOf(int member) const
{
    const QPair<int, int> position = m_members[member];
    return m_context.releases[position.first].files[position.second];
}

bool ArchiveStep::plan(QString& error)
{
    for (int r = 0; r < m_context.releases.size(); ++r) {
        VersionRelease& release = m_context.releases[r];
        // archives is sized to match files, so index f pairs the two lists. The planner keeps
        // pointers into archives, so the list must not be resized while the planner holds them.
        release.archives.resize(release.files.size());
        const QString folder = release.version.perFileFolder();
        for (int f = 0; f < release.files.size(); ++f) {
            const ReleaseFile& file = release.files[f];
            ProducedFile& archive = release.archives[f];
            archive.treePath = folder + archivePathOf(file.path);
            archive.entryName = FileNameOf(file.path);
            // The key joins the MD5 and the entry name, as in "<md5>/a.bin", so an archive is
            // reused only when both content and entry name match. The member number is
            // m_members.size() before the append below, which is why the append comes after this
            // call.
            m_planner.add(file.md5 + QLatin1Char('/') + archive.entryName, &archive, m_members.size(), file.size);
            m_members.append(qMakePair(r, f));
        }
    }
    return m_planner.plan(QStringLiteral("Checking archives already published"), error);
}

bool ArchiveStep::addWriteJobs(QVector<ParallelRunner::Job>& jobs, QVector<qint64>& weights, QString& error)
{
    for (const auto& item : m_planner.toWrite()) {
        // The staging place is prepared here, before any job runs. An empty path means preparation
        // failed, and error holds the reason.
        if (m_context.staging.prepare(item.second->treePath, error).isEmpty())
            return false;
        jobs.append([this, item](QString& jobError) { return write(item.first, *item.second, jobError); });
        weights.append(fileOf(item.first).size);
    }
    return true;
}

bool ArchiveStep::finish(QString& error)
{
    return m_planner.link(error);
}

// The table of contents that lists an archive was written after the archive had been read back, so an
// archive it lists with this content, still of the listed size, is not inflated again. Where the entry's
// name matters, the archive's directory (a few hundred bytes) is read as well.
bool ArchiveStep::verifyPublished(int member, const QString& treePath, bool entryName, QString& problem) const
{
    const ReleaseFile& file = fileOf(member);
    // A listed archive counts as published without being read when the entry name does not matter.
    // Otherwise only its directory is read, and it must show one entry with the file's size and
    // name. Any mismatch falls back to a full verify().
    if (m_context.tree.listsArchive(treePath, file.md5, file.size)) {
        ZipEntryInfo info;
        QString ignored;
        if (!entryName || (SingleEntryZip::readDirectory(m_context.tree.absolutePath(treePath), info, ignored) &&
                           info.entryCount == 1 && info.size == file.size && info.entryName == FileNameOf(file.path)))
            return true;
    }
    return verify(member, m_context.tree.absolutePath(treePath), entryName, problem);
}

// Reads the archive through inspect(); if reading fails, inspect's message becomes the problem. It
// then requires exactly one entry with the file's size and MD5, plus the file's name when
// entryName is set. The first mismatch found becomes the problem.
bool ArchiveStep::verify(int member, const QString& path, bool entryName, QString& problem) const
{
    const ReleaseFile& file = fileOf(member);
    ZipEntryInfo info;
    if (!SingleEntryZip::inspect(path, info, problem))
        return false;
    if (info.entryCount != 1)
        problem = QStringLiteral("the archive holds %1 entries instead of one").arg(info.entryCount);
    else if (info.size != file.size || info.md5 != file.md5)
        problem = QStringLiteral("its entry is not %1 of %2 (MD5 %3, %4 bytes)")
                      .arg(file.path, QDir::toNativeSeparators(file.sourcePath), file.md5)
                      .arg(file.size);
    else if (entryName && info.entryName != FileNameOf(file.path))
        problem = QStringLiteral("its entry is named %1").arg(info.entryName);
    else
        return true;
    return false;
}

// Compresses the source into the staged path, then reads the result back with the entry name
// checked. This catches a source file that changed while it was being written.
bool ArchiveStep::write(int member, ProducedFile& archive, QString& error) const
{
    const ReleaseFile& file = fileOf(member);
    const QString staged = m_context.staging.prepare(archive.treePath, error);
    if (staged.isEmpty() || !SingleEntryZip::write(staged, archive.entryName, file.sourcePath, file.content,
                                                   m_context.request.compressionLevel, error))
        return false;
    QString problem;
    if (!verify(member, staged, true, problem)) {
        error = QStringLiteral("the archive %1 does not give back %2 (%3); did the file change while publishing?")
                    .arg(archive.treePath, file.path, problem);
        return false;
    }
    // The size is recorded only after the check passes, taken from the staged file on disk.
    archive.size = QFileInfo(staged).size();
    return true;
}
