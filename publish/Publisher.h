#pragma once

// Publishes game releases into a static update tree that the launcher reads (any web server or CDN can
// serve it): per-file archives and a table of contents per release, delta patches with their patch
// manifests, the launcher's installer and the manifest.
//
// A run checks the request and every input file's name first (nothing is written before), then whether
// the tree already offers a newer version than the newest given (refused unless the request allows a
// rollback), then makes what the tree does not have yet in a staging folder inside the tree (reusing by
// content what it has), reads everything back with the launcher's parsers and archive reader, and only
// then moves the new files into place, the manifest last. The manifest keeps the patches the tree offers
// already (ReleaseDocuments). A failure at any point leaves the tree as it was. Files already published are never
// rewritten: when a run would need other content under an existing name it fails with an error naming the file.
//
// publish() blocks; the heavy work runs on worker threads of ParallelRunner, one per core: the source files
// are read (SourceHasher), then archives are compressed and patches made by one queue, largest first.
// Progress is reported on the calling thread. Output is byte-for-byte the same for the same input.

#include "publish/PublishContext.h"
#include "publish/PublishRequest.h"

class Publisher
{
public:
    explicit Publisher(const PublishRequest& request);

    void setProgressCallback(const ProgressCallback& progress) { m_progress = progress; }

    bool publish(PublishSummary& summary, QString& error);

    // "1.2.3.4": exactly four dot-separated decimal numbers (no signs or blanks) that fit in 32 bits.
    static bool parseVersion(const QString& text, const QString& platform, const QString& product, Version& version,
                             QString& error);

private:
    bool checkRequest(QString& error);
    bool checkNames(QString& error) const;
    bool checkVersions(QString& error);
    bool checkInstaller(QString& error) const;
    bool checkOutputFolder(QString& error) const;
    bool readReleases(QVector<VersionRelease>& releases, QString& error) const;
    bool checkHistory(const PublishedTree& tree, QString& error) const;
    bool hashFiles(PublishContext& context, QString& error) const;
    bool makeArchivesAndPatches(PublishContext& context, QString& error) const;
    void planPatchSets(PublishContext& context) const;
    void noteWarnings(const PublishContext& context, PublishSummary& summary) const;
    void summarize(const PublishContext& context, PublishSummary& summary) const;

    PublishRequest m_request;
    QVector<Version> m_versions;
    ProgressCallback m_progress;
};
