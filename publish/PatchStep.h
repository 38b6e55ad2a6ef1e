#pragma once

// Makes the delta patches of every asked pair of releases: for each file present in both with other
// content, "xdelta3 -e -s old new", zipped as perfileupdate/<patch name>/<path>.xdelta.zip. New files,
// version.txt (the launcher always downloads it whole) and patches whose archive would not be smaller
// than the new file's full archive get none. Patches the tree already has are reused after decoding
// them against the old file gives the new file's MD5; new ones are made on all cores and checked the
// same way. A new patch that does not decode to the new file with the launcher's command line (xdelta3
// decompresses an old file that starts like gzip, xz or bzip2 data before applying the patch) is not
// offered: the file then updates by its full archive, and a warning names it.
//
// Runs after ArchiveStep: the full archives' sizes decide which patches are worth offering.

#include "publish/PublishContext.h"

#include <QPair>
#include <QVector>

class PatchStep
{
public:
    explicit PatchStep(PublishContext& context);

    bool run(QString& error);

    static const char* const PatchSuffix;

private:
    void planSet(int setIndex);
    const ReleaseFile& oldFileOf(int member) const;
    const ReleaseFile& newFileOf(int member) const;
    PatchRecord& recordOf(int member);
    bool verify(int member, const QString& path, bool entryName, QString& problem) const;
    bool decodesToNewFile(int member, const QString& patchPath, QString& problem) const;
    bool write(int member, PatchRecord& record, QString& error) const;
    void dropPatches();

    PublishContext& m_context;
    // member -> (patch set, record)
    QVector<QPair<int, int>> m_members;
};
