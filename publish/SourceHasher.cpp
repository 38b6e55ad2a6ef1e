/*
 * Fills in the size and MD5 of every release file. collect gives each generated file the hash of
 * its in-memory content, merges listings backed by the same real file into one Source, and strings
 * the Sources of one game path into a chain. hash runs one job per chain. Each job hashes the
 * chain's first Source while comparing same-sized older ones against it, hashes the rest on their
 * own, and then copies the results to each ReleaseFile. A Source joins exactly one chain, so the
 * jobs never write the same Source.
 */
#include "publish/SourceHasher.h"

#include "publish/ParallelRunner.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <cstring>
#include <memory>
#include <vector>

namespace {

// Small enough that a block is still in the core's cache when it is hashed and compared after the copy
// from the file (1 MiB blocks cost a third more system time for the same reads).
const qint64 BlockSize = 256 * 1024;

// The real file behind a source path (links resolved) with its size and time of change.
QString sourceKeyOf(const QFileInfo& info)
{
    // canonicalFilePath is empty for a missing file, so the absolute path stands in. Two listings
    // share a Source only when they resolve to the same file with the same size and change time.
    const QString canonical = info.canonicalFilePath();
    return QStringLiteral("%1\n%2\n%3")
        .arg(canonical.isEmpty() ? info.absoluteFilePath() : canonical)
        .arg(info.size())
        .arg(info.fileTime(QFileDevice::FileModificationTime).toMSecsSinceEpoch());
}

QString readError(const QString& path, const QFile& file)
{
    return QStringLiteral("%1 cannot be read: %2").arg(path, file.errorString());
}

// An older file read alongside the newest one; same until a block differs or it ends elsewhere.
struct Comparison
{
    // Held by pointer because QFile is a QObject and can be neither copied nor moved inside the
    // vector.
    std::unique_ptr<QFile> file;
    bool same = true;
};

} // namespace

SourceHasher::SourceHasher(QVector<VersionRelease>& releases) : m_releases(releases) {}

bool SourceHasher::hash(QVector<VersionRelease>& releases, const ProgressCallback& progress, QString& error)
{
    SourceHasher hasher(releases);
    hasher.collect();
    QVector<ParallelRunner::Job> jobs;
    QVector<qint64> weights;
    for (int c = 0; c < hasher.m_chains.size(); ++c) {
        jobs.append([&hasher, c](QString& jobError) { return hasher.hashChain(hasher.m_chains[c], jobError); });
        // A chain's weight is the sum of its Sources' listed sizes, so paths with large files
        // weigh most in the progress.
        qint64 weight = 0;
        for (const int source : qAsConst(hasher.m_chains[c]))
            weight += hasher.m_sources[source].size;
        weights.append(weight);
    }
    return ParallelRunner::run(QStringLiteral("Reading game files"), jobs, weights, progress, error);
}

void SourceHasher::collect()
{
    QHash<QString, int> sourceOfKey;
    QHash<QString, int> chainOfPath;
    // Walking from the last release down puts that release's Source first in each chain.
    for (int r = m_releases.size() - 1; r >= 0; --r) {
        for (ReleaseFile& file : m_releases[r].files) {
            if (file.isGenerated()) {
                file.md5 = QString::fromLatin1(QCryptographicHash::hash(file.content, QCryptographicHash::Md5).toHex());
                file.size = file.content.size();
                continue;
            }
            const QFileInfo info(file.sourcePath);
            const QString key = sourceKeyOf(info);
            auto source = sourceOfKey.constFind(key);
            // A Source joins a chain only when it is created. A real file listed under two game
            // paths is therefore read only in the chain of the first path met, and its result
            // still reaches every listing through files.
            if (source == sourceOfKey.constEnd()) {
                source = sourceOfKey.insert(key, m_sources.size());
                m_sources.append(Source{file.sourcePath, info.size(), QString(), {}});
                auto chain = chainOfPath.constFind(file.path);
                if (chain == chainOfPath.constEnd()) {
                    chain = chainOfPath.insert(file.path, m_chains.size());
                    m_chains.append(QVector<int>());
                }
                m_chains[*chain].append(*source);
            }
            m_sources[*source].files.append(&file);
        }
    }
}

bool SourceHasher::hashChain(const QVector<int>& chain, QString& error)
{
    Source& newest = m_sources[chain.first()];
    QVector<Source*> candidates;
    for (int i = 1; i < chain.size(); ++i) {
        // These sizes come from QFileInfo in collect; only older sources of exactly newest's size
        // can hold its bytes, and the rest are hashed alone.
        if (m_sources[chain[i]].size == newest.size)
            candidates.append(&m_sources[chain[i]]);
    }
    QVector<Source*> same;
    if (!hashAndCompare(newest, candidates, same, error))
        return false;
    for (int i = 1; i < chain.size(); ++i) {
        Source& older = m_sources[chain[i]];
        if (same.contains(&older)) {
            // Equal bytes give equal MD5, so the older source takes newest's result without being
            // hashed.
            older.md5 = newest.md5;
            older.size = newest.size;
        } else if (!hashSource(older, error)) {
            return false;
        }
    }
    // Results are copied only after every source of the chain is known, so each ReleaseFile gets
    // its own source's values.
    for (const int index : chain) {
        for (ReleaseFile* file : qAsConst(m_sources[index].files)) {
            file->md5 = m_sources[index].md5;
            file->size = m_sources[index].size;
        }
    }
    return true;
}

// Hashes newest while reading every candidate alongside; same receives the candidates with its very bytes.
// A candidate that cannot be read is left out here and reported when it is hashed on its own.
bool SourceHasher::hashAndCompare(Source& newest, const QVector<Source*>& candidates, QVector<Source*>& same,
                                  QString& error)
{
    QFile input(newest.path);
    if (!input.open(QIODevice::ReadOnly)) {
        error = readError(newest.path, input);
        return false;
    }
    std::vector<Comparison> comparisons(candidates.size());
    for (int i = 0; i < candidates.size(); ++i) {
        comparisons[i].file = std::make_unique<QFile>(candidates[i]->path);
        // A candidate that fails to open starts as different, so it falls through to hashSource,
        // which then reports the read error.
        comparisons[i].same = comparisons[i].file->open(QIODevice::ReadOnly);
    }
    QCryptographicHash hash(QCryptographicHash::Md5);
    QByteArray block(static_cast<int>(BlockSize), Qt::Uninitialized);
    QByteArray other(static_cast<int>(BlockSize), Qt::Uninitialized);
    qint64 size = 0;
    for (qint64 read = 0; (read = input.read(block.data(), BlockSize)) != 0;) {
        if (read < 0) {
            error = readError(newest.path, input);
            return false;
        }
        hash.addData(block.constData(), static_cast<int>(read));
        size += read;
        for (Comparison& comparison : comparisons) {
            // A candidate must yield as many bytes as newest did and match them; once it differs,
            // it is no longer read.
            comparison.same = comparison.same && comparison.file->read(other.data(), read) == read &&
                              std::memcmp(block.constData(), other.constData(), static_cast<size_t>(read)) == 0;
        }
    }
    newest.size = size;
    newest.md5 = QString::fromLatin1(hash.result().toHex());
    for (int i = 0; i < candidates.size(); ++i) {
        // Example: newest is 600 KiB, read as 256 + 256 + 88 KiB. A candidate passes only if all
        // three blocks match and one more read then yields nothing, which rejects a longer file.
        if (comparisons[i].same && comparisons[i].file->read(other.data(), 1) == 0)
            same.append(candidates[i]);
    }
    return true;
}

bool SourceHasher::hashSource(Source& source, QString& error)
{
    QFile input(source.path);
    if (!input.open(QIODevice::ReadOnly)) {
        error = readError(source.path, input);
        return false;
    }
    QCryptographicHash hash(QCryptographicHash::Md5);
    QByteArray block(static_cast<int>(BlockSize), Qt::Uninitialized);
    qint64 size = 0;
    for (qint64 read = 0; (read = input.read(block.data(), BlockSize)) != 0;) {
        if (read < 0) {
            error = readError(source.path, input);
            return false;
        }
        hash.addData(block.constData(), static_cast<int>(read));
        size += read;
    }
    source.size = size;
    source.md5 = QString::fromLatin1(hash.result().toHex());
    return true;
}
