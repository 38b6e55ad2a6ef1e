#pragma once

// Makes the per-file archives of every release: perfileupdate/<platform>_<full name>/<path>.zip, one
// deflated entry named like the file. Archives the tree already has (under the same name, or with the
// same content and entry name elsewhere) are reused: as they are when the tree's table of contents lists
// them with the file's MD5 and size and they still have the listed size, else after their content is
// checked. New ones are written by jobs of the caller's queue and read back before they count as made.
//
// Use: plan(), then run the jobs of addWriteJobs(), then finish().

#include "publish/ParallelRunner.h"
#include "publish/PublishContext.h"
#include "publish/ReusePlanner.h"

#include <QPair>
#include <QVector>

class ArchiveStep
{
public:
    explicit ArchiveStep(PublishContext& context);

    // Decides for every release's archives whether it is kept, linked or written; false with an error
    // when the tree holds other content under a planned name.
    bool plan(QString& error);
    // Appends a job (weighted by the file's size) for every archive to write.
    bool addWriteJobs(QVector<ParallelRunner::Job>& jobs, QVector<qint64>& weights, QString& error);
    // Once the jobs ran: links the reused archives and notes every archive's size.
    bool finish(QString& error);

    // The archive path of a game file below the per-file folder: "data/a.bin" -> "data/a.bin.zip".
    static QString archivePathOf(const QString& gamePath);

private:
    const ReleaseFile& fileOf(int member) const;
    bool verifyPublished(int member, const QString& treePath, bool entryName, QString& problem) const;
    bool verify(int member, const QString& path, bool entryName, QString& problem) const;
    bool write(int member, ProducedFile& archive, QString& error) const;

    PublishContext& m_context;
    ReusePlanner m_planner;
    // member -> (release, file)
    QVector<QPair<int, int>> m_members;
};
