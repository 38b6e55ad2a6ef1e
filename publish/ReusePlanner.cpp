/*
 * Sorts the files to produce into groups by key, then checks each group on worker threads. A file
 * already in the tree under its planned name must pass the content check and is then kept.
 * Otherwise a candidate with a matching name and content may become the group's origin. Once every
 * check has passed, assign gives each remaining file exactly one way to be produced: linked from
 * that origin, written once, or linked to the one written copy. link then places the linked files
 * in staging and records sizes, so it must run after plan and after the files returned by toWrite
 * exist.
 */
#include "publish/ReusePlanner.h"

#include "util/FileHelpers.h"

#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

// Tries a hard link first; on any failure, such as a target on another file system, it falls back
// to a copy, and reports an error only when both fail.
bool LinkOrCopy(const QString& source, const QString& target, QString& error)
{
    std::error_code code;
    std::filesystem::create_hard_link(std::filesystem::u8path(source.toStdString()),
                                      std::filesystem::u8path(target.toStdString()), code);
    if (!code)
        return true;
    if (QFile::copy(source, target))
        return true;
    error = QStringLiteral("could not link or copy %1 to %2").arg(source, target);
    return false;
}

ReusePlanner::ReusePlanner(PublishContext& context, Verify verify, Candidates candidates)
    : m_context(context), m_verify(std::move(verify)), m_candidates(std::move(candidates))
{
}

// The first file added under a key opens a new group and later ones join it, so groups keep the
// order in which their keys first appeared.
void ReusePlanner::add(const QString& key, ProducedFile* file, int member, qint64 weight)
{
    auto found = m_groupByKey.constFind(key);
    if (found == m_groupByKey.constEnd()) {
        found = m_groupByKey.insert(key, m_groups.size());
        m_groups.append(Group());
    }
    m_groups[*found].members.append(Member{file, member, weight});
}

bool ReusePlanner::plan(const QString& phase, QString& error)
{
    QVector<ParallelRunner::Job> jobs;
    QVector<qint64> weights;
    for (Group& group : m_groups) {
        // Each job holds a reference into m_groups, so no group may be added while the jobs run; a
        // job changes only its own group and that group's members.
        jobs.append([this, &group](QString& jobError) { return checkGroup(group, jobError); });
        // The first member's weight stands for the whole group in the progress.
        weights.append(group.members.first().weight);
    }
    if (!ParallelRunner::run(phase, jobs, weights, m_context.progress, error))
        return false;
    for (Group& group : m_groups)
        assign(group);
    return true;
}

bool ReusePlanner::checkGroup(Group& group, QString& error) const
{
    // Every member already in the tree is checked without the entry-name test, and one mismatch
    // fails the run; the first member that passes becomes the origin the other members link to.
    for (const Member& member : qAsConst(group.members)) {
        if (!m_context.tree.exists(member.file->treePath))
            continue;
        QString problem;
        if (!m_verify(member.id, member.file->treePath, false, problem)) {
            error = QStringLiteral("%1 is already published with other content (%2); a published file is never "
                                   "replaced, publish under a new version instead")
                        .arg(member.file->treePath, problem);
            return false;
        }
        member.file->production = Production::KeepExisting;
        if (group.origin.isEmpty())
            group.origin = member.file->treePath;
    }
    if (!group.origin.isEmpty())
        return true;
    // Reached only when nothing of the group is in the tree. The first candidate named entry name
    // plus ".zip" that passes the content and entry-name check becomes the origin; failing
    // candidates are skipped without error.
    const Member& first = group.members.first();
    const QString archiveName = first.file->entryName + QStringLiteral(".zip");
    for (const QString& candidate : m_candidates(first.id)) {
        QString problem;
        if (FileNameOf(candidate) == archiveName && m_verify(first.id, candidate, true, problem)) {
            group.origin = candidate;
            break;
        }
    }
    return true;
}

void ReusePlanner::assign(Group& group)
{
    // Example: three members, none kept and no origin: the first becomes Write, and the other two
    // become LinkFromRun pointing at the first one's tree path.
    const ProducedFile* writer = nullptr;
    for (Member& member : group.members) {
        ProducedFile& file = *member.file;
        if (file.production == Production::KeepExisting)
            continue;
        if (!group.origin.isEmpty()) {
            file.production = Production::LinkFromTree;
            file.origin = group.origin;
        } else if (!writer) {
            file.production = Production::Write;
            writer = &file;
        } else {
            file.production = Production::LinkFromRun;
            file.origin = writer->treePath;
        }
    }
}

QVector<QPair<int, ProducedFile*>> ReusePlanner::toWrite() const
{
    QVector<QPair<int, ProducedFile*>> files;
    for (const Group& group : m_groups) {
        for (const Member& member : group.members) {
            if (member.file->production == Production::Write)
                files.append(qMakePair(member.id, member.file));
        }
    }
    return files;
}

bool ReusePlanner::link(QString& error)
{
    for (const Group& group : qAsConst(m_groups)) {
        for (const Member& member : group.members) {
            ProducedFile& file = *member.file;
            QString source;
            // Kept files are not linked; only their size is read from the tree.
            if (file.production == Production::KeepExisting)
                file.size = QFileInfo(m_context.tree.absolutePath(file.treePath)).size();
            else if (file.production == Production::LinkFromTree)
                source = m_context.tree.absolutePath(file.origin);
            else if (file.production == Production::LinkFromRun)
                source = m_context.staging.staged(file.origin);
            if (file.production != Production::LinkFromTree && file.production != Production::LinkFromRun)
                continue;
            // staged returns empty when the writer's file is not in the staging folder, for
            // instance when link runs before it was written.
            if (source.isEmpty()) {
                error = QStringLiteral("%1 was not made, so %2 cannot be linked to it").arg(file.origin, file.treePath);
                return false;
            }
            const QString target = m_context.staging.prepare(file.treePath, error);
            if (target.isEmpty() || !LinkOrCopy(source, target, error))
                return false;
            file.size = QFileInfo(target).size();
        }
    }
    return true;
}
