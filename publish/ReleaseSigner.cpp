#include "publish/ReleaseSigner.h"

#include "publish/ParallelRunner.h"
#include "publish/ReleaseXml.h"
#include "publish/SingleEntryZip.h"
#include "update/ReleaseSignature.h"
#include "update/UpdateFormats.h"
#include "util/FileHelpers.h"

#include <QFile>
#include <QSet>

namespace {

QString contentKey(const QString& md5, qint64 size)
{
    return md5 + QLatin1Char('/') + QString::number(size);
}

bool isToc(const QString& treePath)
{
    const QString name = FileNameOf(treePath);
    return name.startsWith(QLatin1String("toc_")) && name.endsWith(QLatin1String(".xml"));
}

} // namespace

ReleaseSigner::ReleaseSigner(PublishContext& context, const QByteArray& secretKey, const QByteArray& publicKey)
    : m_context(context), m_secretKey(secretKey), m_publicKey(publicKey)
{
    for (const VersionRelease& release : qAsConst(m_context.releases)) {
        for (const ReleaseFile& file : release.files)
            m_knownSha256.insert(contentKey(file.md5, file.size), file.sha256);
    }
}

bool ReleaseSigner::completeTocs(QString& error)
{
    QSet<QString> written;
    for (const VersionRelease& release : qAsConst(m_context.releases))
        written.insert(release.version.tocPath());
    for (const QString& document : m_context.tree.documents()) {
        if (isToc(document) && !written.contains(document) && !completeToc(document, error))
            return false;
    }
    return true;
}

// Entries whose content no game file of this run has are inflated on the worker threads.
bool ReleaseSigner::completeToc(const QString& tocPath, QString& error)
{
    const QString path = m_context.tree.absolutePath(tocPath);
    QList<TocLine> lines;
    if (!ReleaseXml::readToc(path, lines, error))
        return false;
    QVector<ParallelRunner::Job> jobs;
    QVector<qint64> weights;
    bool missing = false;
    for (TocLine& line : lines) {
        if (!line.sha256.isEmpty())
            continue;
        missing = true;
        line.sha256 = m_knownSha256.value(contentKey(line.md5, line.fileSize));
        if (!line.sha256.isEmpty())
            continue;
        const QString archive = m_context.tree.absolutePath(JoinPath(DirectoryOf(tocPath), line.path));
        TocLine* target = &line;
        jobs.append([archive, target, tocPath](QString& jobError) {
            ZipEntryInfo info;
            if (!SingleEntryZip::inspect(archive, info, jobError, true))
                return false;
            if (info.entryCount == 1 && info.md5 == target->md5 && info.size == target->fileSize) {
                target->sha256 = info.sha256;
                return true;
            }
            jobError = QStringLiteral("%1 does not hold the file %2 lists for it (MD5 %3, %4 bytes), so it cannot be "
                                      "signed; restore the archive, or move the release out of the tree")
                           .arg(archive, tocPath, target->md5)
                           .arg(target->fileSize);
            return false;
        });
        weights.append(line.compressedFileSize);
    }
    if (!missing)
        return true;
    if (!ParallelRunner::run(QStringLiteral("Adding SHA-256 to %1").arg(tocPath), jobs, weights, m_context.progress,
                             error))
        return false;
    const QString staged = m_context.staging.prepareReplacement(tocPath, error);
    if (staged.isEmpty() || !WriteWholeFile(staged, ReleaseXml::toc(lines), error) ||
        !checkCompletedToc(path, staged, error))
        return false;
    ++m_tocsCompleted;
    return true;
}

// Read with the launcher's parser, the completed table of contents lists the same files as before, each
// with its SHA-256.
bool ReleaseSigner::checkCompletedToc(const QString& original, const QString& completed, QString& error) const
{
    FileMap before;
    FileMap after;
    if (!ParseToc(original, before) || !ParseToc(completed, after) || before.size() != after.size()) {
        error = QStringLiteral("adding SHA-256 to %1 would change what the launcher reads from it").arg(original);
        return false;
    }
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        const TocEntry entry = after.value(it.key());
        if (entry.md5 != it->md5 || entry.fileSize != it->fileSize ||
            entry.compressedFileSize != it->compressedFileSize || entry.sha256.size() != 64 ||
            (!it->sha256.isEmpty() && entry.sha256 != it->sha256)) {
            error = QStringLiteral("adding SHA-256 to %1 would change its entry for %2").arg(original, it.key());
            return false;
        }
    }
    return true;
}

// The manifest, this run's documents and the documents of earlier publishes.
QStringList ReleaseSigner::documents() const
{
    QStringList documents = m_context.tree.documents();
    for (const VersionRelease& release : qAsConst(m_context.releases))
        documents.append(release.version.tocPath());
    for (const PatchSet& set : qAsConst(m_context.patchSets)) {
        documents.append(m_context.releases[set.from].version.patchManifestPath(m_context.releases[set.to].version));
    }
    documents.removeDuplicates();
    documents.sort();
    documents.append(QLatin1String(StagingArea::ManifestName));
    return documents;
}

bool ReleaseSigner::sign(QString& error)
{
    for (const QString& document : documents()) {
        if (!signDocument(document, error))
            return false;
    }
    return true;
}

// The signature is checked with the public key before it is staged, as the launcher will check it.
bool ReleaseSigner::signDocument(const QString& treePath, QString& error)
{
    QByteArray document;
    if (!ReadWholeFile(m_context.locate(treePath), document, error))
        return false;
    const QByteArray signature = ReleaseSignature::sign(document, m_secretKey);
    if (!ReleaseSignature::verify(document, signature, {m_publicKey}, error)) {
        error = QStringLiteral("the signature of %1 does not verify: %2").arg(treePath, error);
        return false;
    }
    const QString signaturePath = treePath + QLatin1String(ReleaseSignature::SignatureSuffix);
    QByteArray published;
    QString ignored;
    const bool exists = m_context.tree.exists(signaturePath);
    if (exists && ReadWholeFile(m_context.tree.absolutePath(signaturePath), published, ignored) &&
        published == signature)
        return true;
    const bool replaces = exists && treePath != QLatin1String(StagingArea::ManifestName);
    const QString staged = replaces ? m_context.staging.prepareReplacement(signaturePath, error)
                                    : m_context.staging.prepare(signaturePath, error);
    if (staged.isEmpty() || !WriteWholeFile(staged, signature, error))
        return false;
    ++m_documentsSigned;
    return true;
}
