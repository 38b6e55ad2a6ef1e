/*
 * Builds the patch records of each patch set and hands them to a ReusePlanner, keyed by old MD5,
 * new MD5 and entry name; the planner decides which patches to keep, link or make. A member number
 * indexes m_members, which maps it to its (patch set, record) pair; the planner, the write jobs
 * and the checks all use it to find both files. The planner's two callbacks check a published
 * patch and list the tree's patches between the same MD5s. Write jobs encode, zip and check;
 * finish() links the reused patches and then drops unusable or oversized ones.
 */
#include "publish/PatchStep.h"

#include "publish/ArchiveStep.h"
#include "publish/ReleasePathRules.h"
#include "publish/ReusePlanner.h"
#include "publish/SingleEntryZip.h"
#include "util/FileHelpers.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

const char* const PatchStep::PatchSuffix = ".xdelta";

PatchStep::PatchStep(PublishContext& context)
    : m_context(context),
      m_planner(
          context,
          [this](int member, const QString& treePath, bool entryName, QString& problem) {
              return verifyPublished(member, treePath, entryName, problem);
          },
          [this](int member) { return m_context.tree.patchesBetween(oldFileOf(member).md5, newFileOf(member).md5); })
{
}

const ReleaseFile& PatchStep::oldFileOf(int member) const
{
    // member must have been appended by plan(); the old and new file come from the set's two
    // releases.
    const PatchSet& set = m_context.patchSets[m_members[member].first];
    return m_context.releases[set.from].files[set.records[m_members[member].second].oldFile];
}

const ReleaseFile& PatchStep::newFileOf(int member) const
{
    const PatchSet& set = m_context.patchSets[m_members[member].first];
    return m_context.releases[set.to].files[set.records[m_members[member].second].newFile];
}

PatchRecord& PatchStep::recordOf(int member)
{
    return m_context.patchSets[m_members[member].first].records[m_members[member].second];
}

// A patch for every file both releases hold with different content. A file whose name plus the patch
// suffix is also a game file gets none: the launcher downloads both archives into one folder under
// their own names, and the two would collide.
void PatchStep::planSet(int setIndex)
{
    PatchSet& set = m_context.patchSets[setIndex];
    const VersionRelease& from = m_context.releases[set.from];
    const VersionRelease& to = m_context.releases[set.to];
    // Paths index into each release's file list; with a duplicate path the last index wins.
    QHash<QString, int> oldByPath;
    for (int f = 0; f < from.files.size(); ++f)
        oldByPath.insert(from.files[f].path, f);
    QHash<QString, int> newByPath;
    for (int f = 0; f < to.files.size(); ++f)
        newByPath.insert(to.files[f].path, f);
    const QString folder = from.version.patchFolder(to.version);
    // Only files of the new release are walked, so files it removed get no patch.
    for (int f = 0; f < to.files.size(); ++f) {
        const ReleaseFile& file = to.files[f];
        const int old = oldByPath.value(file.path, -1);
        if (old < 0 || file.isGenerated() || from.files[old].isGenerated() || from.files[old].md5 == file.md5 ||
            FileNameOf(file.path) == QLatin1String(ReleasePathRules::VersionFile) ||
            newByPath.contains(file.path + QLatin1String(PatchSuffix)))
            continue;
        PatchRecord record;
        record.oldFile = old;
        record.newFile = f;
        record.patchFile = file.path + QLatin1String(PatchSuffix);
        // The tree path is the pair's patch folder plus ArchiveStep's archive path for the patch
        // file; the zip entry is named by the patch file's name alone.
        record.archive.treePath = folder + ArchiveStep::archivePathOf(record.patchFile);
        record.archive.entryName = FileNameOf(record.patchFile);
        set.records.append(record);
    }
}

bool PatchStep::plan(QString& error)
{
    for (int s = 0; s < m_context.patchSets.size(); ++s)
        planSet(s);
    // Members are numbered only after every set is planned: no record is appended afterwards, so
    // the archive pointers handed to the planner stay valid.
    for (int s = 0; s < m_context.patchSets.size(); ++s) {
        for (int r = 0; r < m_context.patchSets[s].records.size(); ++r) {
            const int member = m_members.size();
            m_members.append(qMakePair(s, r));
            ProducedFile& archive = recordOf(member).archive;
            // Records of different sets with the same content change and entry name produce the
            // same key, so the planner sees them as one patch.
            const QString key =
                oldFileOf(member).md5 + QLatin1Char('>') + newFileOf(member).md5 + QLatin1Char('/') + archive.entryName;
            m_planner.add(key, &archive, member, newFileOf(member).size);
        }
    }
    return m_planner.plan(QStringLiteral("Checking patches already published"), error);
}

bool PatchStep::addWriteJobs(QVector<ParallelRunner::Job>& jobs, QVector<qint64>& weights, QString& error)
{
    for (const auto& item : m_planner.toWrite()) {
        // Staging folders are prepared here, on the calling thread, before any job runs; an empty
        // path means preparing failed.
        if (m_context.staging.prepare(item.second->treePath, error).isEmpty())
            return false;
        // The record pointer is taken now, so patchSets must not grow while the jobs run.
        PatchRecord* record = &recordOf(item.first);
        jobs.append([this, item, record](QString& jobError) { return write(item.first, *record, jobError); });
        // Encoding reads both files, so both sizes make up the weight.
        weights.append(oldFileOf(item.first).size + newFileOf(item.first).size);
    }
    return true;
}

bool PatchStep::finish(QString& error)
{
    // Linking comes first: dropPatches() relies on the productions, origins and sizes the planner
    // settled.
    if (!m_planner.link(error))
        return false;
    dropPatches();
    return true;
}

// A patch manifest lists a patch only after it decoded to the new file the way the launcher decodes, so
// a patch it lists between the same files, still of the listed size, is not decoded again. Where the
// entry's name matters, the archive's directory is read as well.
bool PatchStep::verifyPublished(int member, const QString& treePath, bool entryName, QString& problem) const
{
    // Fast path: a manifest listing with the same MD5s and an unchanged archive size spares
    // extracting and decoding.
    if (m_context.tree.listsPatch(treePath, oldFileOf(member).md5, newFileOf(member).md5)) {
        ZipEntryInfo info;
        // A failure to read the directory only leads to the full check below, so its message is
        // not kept.
        QString ignored;
        const QString expectedName =
            FileNameOf(m_context.patchSets[m_members[member].first].records[m_members[member].second].patchFile);
        if (!entryName || (SingleEntryZip::readDirectory(m_context.tree.absolutePath(treePath), info, ignored) &&
                           info.entryCount == 1 && info.entryName == expectedName))
            return true;
    }
    // Full check of the archive in the tree: one entry, the right name when required, and a decode
    // that gives the new file.
    return verify(member, m_context.tree.absolutePath(treePath), entryName, problem);
}

bool PatchStep::verify(int member, const QString& path, bool entryName, QString& problem) const
{
    ZipEntryInfo info;
    if (!SingleEntryZip::inspect(path, info, problem))
        return false;
    if (info.entryCount != 1) {
        problem = QStringLiteral("the archive holds %1 entries instead of one").arg(info.entryCount);
        return false;
    }
    if (entryName &&
        info.entryName !=
            FileNameOf(m_context.patchSets[m_members[member].first].records[m_members[member].second].patchFile)) {
        problem = QStringLiteral("its entry is named %1").arg(info.entryName);
        return false;
    }
    // Named by member so checks running at once do not share a file: member 7 gives
    // check-7.xdelta.
    const QString patch = m_context.staging.workFile(QStringLiteral("check-%1%2").arg(member).arg(PatchSuffix));
    const bool ok = SingleEntryZip::extract(path, patch, problem) && decodesToNewFile(member, patch, problem);
    // Removed whether the check passed or not.
    QFile::remove(patch);
    return ok;
}

bool PatchStep::decodesToNewFile(int member, const QString& patchPath, QString& problem) const
{
    const ReleaseFile& oldFile = oldFileOf(member);
    const ReleaseFile& newFile = newFileOf(member);
    const QString output = patchPath + QStringLiteral(".out");
    // decode() uses the launcher's own command line, so this tests what a player's machine would
    // produce.
    bool ok = m_context.delta.decode(oldFile.sourcePath, patchPath, output, problem);
    if (ok && FileMd5(output) != newFile.md5) {
        problem = QStringLiteral("applied to %1 it does not give %2 (MD5 %3)")
                      .arg(oldFile.sourcePath, newFile.path, newFile.md5);
        ok = false;
    }
    // The output is removed on every path, whether decoding succeeded or not.
    QFile::remove(output);
    return ok;
}

// A patch that does not work on a player's machine is kept staged (patches linked from it in this run
// need it) until dropPatches() leaves it out; only a failure to make it stops the run.
bool PatchStep::write(int member, PatchRecord& record, QString& error) const
{
    const ReleaseFile& oldFile = oldFileOf(member);
    const ReleaseFile& newFile = newFileOf(member);
    ProducedFile& archive = record.archive;
    const QString patch = m_context.staging.workFile(QStringLiteral("make-%1%2").arg(member).arg(PatchSuffix));
    const QString staged = m_context.staging.prepare(archive.treePath, error);
    // Short-circuits: an empty staged path skips encoding, and a failed encode skips zipping.
    const bool ok = !staged.isEmpty() && m_context.delta.encode(oldFile.sourcePath, newFile.sourcePath, patch, error) &&
                    SingleEntryZip::write(staged, archive.entryName, patch, QByteArray(),
                                          m_context.request.compressionLevel, error);
    QFile::remove(patch);
    if (!ok)
        return false;
    QString problem;
    // The staged zip is checked as a published one would be, entry name included; a failed check
    // only records the problem, and the job still succeeds.
    if (!verify(member, staged, true, problem))
        record.unusable = problem;
    // Recorded even for an unusable patch; dropPatches() compares it with the full archive's size.
    archive.size = QFileInfo(staged).size();
    return true;
}

// A patch that does not work is not offered, nor is one linked from it in this run (same content). Nor
// is one not smaller than the full archive: downloading it gains nothing and costs the patching.
void PatchStep::dropPatches()
{
    // Keyed by tree path, so a record linked from another within this run finds its origin's
    // problem.
    QHash<QString, QString> unusable;
    for (const PatchSet& set : qAsConst(m_context.patchSets)) {
        for (const PatchRecord& record : set.records) {
            if (!record.unusable.isEmpty())
                unusable.insert(record.archive.treePath, record.unusable);
        }
    }
    for (PatchSet& set : m_context.patchSets) {
        const VersionRelease& from = m_context.releases[set.from];
        const VersionRelease& to = m_context.releases[set.to];
        for (PatchRecord& record : set.records) {
            QString problem = record.unusable;
            // Only LinkFromRun records inherit a problem, and only one that their own origin
            // recorded.
            if (problem.isEmpty() && record.archive.production == Production::LinkFromRun)
                problem = unusable.value(record.archive.origin);
            // Also dropped when the patch archive is not smaller than the full one, e.g. 900 bytes
            // against 900; that case gives no warning.
            record.dropped = !problem.isEmpty() || record.archive.size >= to.archives[record.newFile].size;
            if (!problem.isEmpty()) {
                m_context.warnings.append(
                    QStringLiteral("no patch for %1 from %2 to %3: decoded the way the launcher does, it does not "
                                   "give the new file (%4); players get the file's full archive instead")
                        .arg(to.files[record.newFile].path, from.version.versionText(false),
                             to.version.versionText(false), problem));
            }
            const QString staged = m_context.staging.staged(record.archive.treePath);
            // Only a file this run staged is removed; staged() is empty for a record that has
            // none.
            if (record.dropped && !staged.isEmpty())
                QFile::remove(staged);
        }
    }
}
