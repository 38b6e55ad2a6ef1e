#pragma once

// Decides for a set of files to produce (per-file archives or patch archives) which ones the tree already
// has, which can be linked from content it has under another name or that this run makes anyway, and
// which must be written. Files with the same key (same content, same entry name) form a group; a group
// needs its content made at most once.
//
// A file already in the tree under the planned name must pass the content check, or the run fails (a
// published name never gets other content); a candidate found by content must pass it too before anything
// is linked from it. The check is the caller's: it may take a file as the tree's documents list it.

#include "publish/ParallelRunner.h"
#include "publish/PublishContext.h"

#include <QHash>
#include <QVector>

#include <functional>

class ReusePlanner
{
public:
    // Checks the content of the tree's file at treePath against what member should hold; with entryName
    // the single entry must also carry the planned entry name. Runs on worker threads.
    using Verify = std::function<bool(int member, const QString& treePath, bool entryName, QString& problem)>;
    // Tree paths that may hold member's content (from the tree's tables of contents or patch manifests).
    using Candidates = std::function<QStringList(int member)>;

    ReusePlanner(PublishContext& context, Verify verify, Candidates candidates);

    // member is the caller's number for the file; weight its share of the checking progress.
    void add(const QString& key, ProducedFile* file, int member, qint64 weight);

    // Checks existing files and candidates on the pool, then sets every file's production.
    bool plan(const QString& phase, QString& error);
    // The files to write, in the order they were added.
    QVector<QPair<int, ProducedFile*>> toWrite() const;
    // Links (or copies) every LinkFromTree/LinkFromRun file into the staging folder and notes the sizes
    // of linked and kept files. Call after the written files exist.
    bool link(QString& error);

private:
    struct Member
    {
        ProducedFile* file;
        int id;
        qint64 weight;
    };
    struct Group
    {
        QVector<Member> members;
        QString origin;
    };

    bool checkGroup(Group& group, QString& error) const;
    void assign(Group& group);

    PublishContext& m_context;
    Verify m_verify;
    Candidates m_candidates;
    QVector<Group> m_groups;
    QHash<QString, int> m_groupByKey;
};

// A hard link to source at target, or a copy where the file system has no hard links.
bool LinkOrCopy(const QString& source, const QString& target, QString& error);
