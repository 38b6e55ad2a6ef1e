#pragma once

// Makes the per-file archives of every release: perfileupdate/<platform>_<full name>/<path>.zip, one
// deflated entry named like the file. Archives the tree already has (under the same name, or with the
// same content and entry name elsewhere) are reused after their content is checked; new ones are written
// on all cores and read back before they count as made.

#include "publish/PublishContext.h"

#include <QPair>
#include <QVector>

class ArchiveStep
{
public:
    explicit ArchiveStep(PublishContext& context);

    // Fills every release's archives (production and size); false with an error on the first failure.
    bool run(QString& error);

    // The archive path of a game file below the per-file folder: "data/a.bin" -> "data/a.bin.zip".
    static QString archivePathOf(const QString& gamePath);

private:
    const ReleaseFile& fileOf(int member) const;
    bool verify(int member, const QString& path, bool entryName, QString& problem) const;
    bool write(int member, ProducedFile& archive, QString& error) const;

    PublishContext& m_context;
    // member -> (release, file)
    QVector<QPair<int, int>> m_members;
};
