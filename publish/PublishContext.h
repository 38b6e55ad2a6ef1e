#pragma once

// The state one publish run shares between its steps: the releases read from the studio's folders, the
// archives and patches planned for them, and the tree, staging area and tools they are made with.

#include "publish/DeltaTool.h"
#include "publish/PublishProgress.h"
#include "publish/PublishRequest.h"
#include "publish/PublishedTree.h"
#include "publish/ReleaseFile.h"
#include "publish/StagingArea.h"
#include "update/Version.h"

#include <QList>
#include <QVector>

// How a file of the tree comes about in this run.
enum class Production
{
    // Already in the tree under its name with the right content: left untouched.
    KeepExisting,
    // The same content is in the tree under another name: linked (or copied) from there.
    LinkFromTree,
    // Another record of this run makes the same content: linked from its staged file.
    LinkFromRun,
    // Made anew in the staging folder.
    Write
};

// One per-file archive or one patch archive.
struct ProducedFile
{
    QString treePath;
    QString entryName;
    Production production = Production::Write;
    // LinkFromTree / LinkFromRun: the tree path of the file the content is taken from.
    QString origin;
    qint64 size = 0;
};

struct VersionRelease
{
    Version version;
    QString folder;
    QList<ReleaseFile> files;
    // The per-file archive of files[i].
    QVector<ProducedFile> archives;
};

struct PatchRecord
{
    int oldFile = 0;
    int newFile = 0;
    // Relative to the patch folder, without ".zip".
    QString patchFile;
    ProducedFile archive;
    // Why the patch, decoded the way the launcher does, does not give the new file; empty when it does.
    QString unusable;
    // Not working, or not smaller than the full archive: not offered.
    bool dropped = false;
};

struct PatchSet
{
    int from = 0;
    int to = 0;
    QVector<PatchRecord> records;
};

struct PublishContext
{
    PublishContext(const PublishRequest& publishRequest, PublishedTree& publishedTree, StagingArea& stagingArea,
                   const ProgressCallback& progressCallback)
        : request(publishRequest), tree(publishedTree), staging(stagingArea), delta(publishRequest.xdeltaProgram),
          progress(progressCallback)
    {
    }

    // The staged file of treePath when this run made one, else the file in the tree.
    QString locate(const QString& treePath) const
    {
        const QString staged = staging.staged(treePath);
        return staged.isEmpty() ? tree.absolutePath(treePath) : staged;
    }

    const PublishRequest& request;
    PublishedTree& tree;
    StagingArea& staging;
    DeltaTool delta;
    ProgressCallback progress;
    QVector<VersionRelease> releases;
    QVector<PatchSet> patchSets;
    // Things the studio should know that do not stop publishing.
    QStringList warnings;
};
