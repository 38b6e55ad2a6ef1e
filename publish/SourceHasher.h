#pragma once

// Fills the size and MD5 of every file of the releases to publish, reading as little as it can:
// - each real file is read once per run, however many releases list it (one folder given for two
//   versions, a link to another file): files are grouped by real path, size and time of change;
// - files of the same path in several versions are read side by side: the newest one is hashed, and an
//   older one of the same size is compared with it block by block; when all its bytes are the same it
//   takes the newest one's MD5 (comparing costs a fraction of hashing), otherwise it is hashed itself.
// Game updates leave most files unchanged, so most older files are compared rather than hashed. The MD5s
// are exactly those of the files' bytes, whatever way they were found.
//
// Jobs run on ParallelRunner's threads, one per game path, largest first.

#include "publish/PublishContext.h"

#include <QString>
#include <QVector>

class SourceHasher
{
public:
    // False with an error naming the file when one cannot be read.
    static bool hash(QVector<VersionRelease>& releases, const ProgressCallback& progress, QString& error);

private:
    // One real file and the release files it is the source of.
    struct Source
    {
        QString path;
        qint64 size = 0;
        QString md5;
        QVector<ReleaseFile*> files;
    };

    explicit SourceHasher(QVector<VersionRelease>& releases);
    void collect();
    bool hashChain(const QVector<int>& chain, QString& error);
    bool hashAndCompare(Source& newest, const QVector<Source*>& candidates, QVector<Source*>& same, QString& error);
    static bool hashSource(Source& source, QString& error);

    QVector<VersionRelease>& m_releases;
    QVector<Source> m_sources;
    // Indices into m_sources by game path, newest version first.
    QVector<QVector<int>> m_chains;
};
