#pragma once

// Makes the delta patches of every asked pair of releases: for each file present in both with other
// content, "xdelta3 -e -s old new", zipped as perfileupdate/<patch name>/<path>.xdelta.zip. New files,
// version.txt (the launcher always downloads it whole) and patches whose archive would not be smaller
// than the new file's full archive get none. Patches the tree already has are reused: as they are when
// the tree's patch manifest lists them between the same MD5s and they still have the listed size, else
// after decoding them against the old file gives the new file's MD5. New ones are made by jobs of the
// caller's queue (alongside the archives) and checked the same way. A new patch that does not decode to
// the new file with the launcher's command line (xdelta3 decompresses an old file that starts like gzip,
// xz or bzip2 data before applying the patch) is not offered: the file then updates by its full archive,
// and a warning names it.
//
// Use: plan(), then run the jobs of addWriteJobs(), then finish() after ArchiveStep::finish(): the full
// archives' sizes decide which patches are worth offering.

#include "publish/ParallelRunner.h"
#include "publish/PublishContext.h"
#include "publish/ReusePlanner.h"

#include <QPair>
#include <QVector>

class PatchStep
{
public:
    explicit PatchStep(PublishContext& context);

    // Lists the patches of every patch set and decides for each whether it is kept, linked or made.
    bool plan(QString& error);
    // Appends a job (weighted by the sizes of both files) for every patch to make.
    bool addWriteJobs(QVector<ParallelRunner::Job>& jobs, QVector<qint64>& weights, QString& error);
    // Once the jobs ran and the archives are finished: links the reused patches and leaves out the ones
    // not worth offering.
    bool finish(QString& error);

    static const char* const PatchSuffix;

private:
    void planSet(int setIndex);
    const ReleaseFile& oldFileOf(int member) const;
    const ReleaseFile& newFileOf(int member) const;
    PatchRecord& recordOf(int member);
    bool verifyPublished(int member, const QString& treePath, bool entryName, QString& problem) const;
    bool verify(int member, const QString& path, bool entryName, QString& problem) const;
    bool decodesToNewFile(int member, const QString& patchPath, QString& problem) const;
    bool write(int member, PatchRecord& record, QString& error) const;
    void dropPatches();

    PublishContext& m_context;
    ReusePlanner m_planner;
    // member -> (patch set, record)
    QVector<QPair<int, int>> m_members;
};
