/*
 * Runs one publish from a request to a committed tree. publish() checks the request, scans each
 * release folder, reads what the output tree already offers, and refuses a run that would move
 * players back. It then hashes the files, compresses archives and makes patches into a staging
 * area, and writes and reads back the documents before commit. Each step reports failure through a
 * bool and an error string, and the run stops at the first false. m_versions is filled by
 * checkVersions in the same order as m_request.versions, and readReleases, planPatchSets and
 * checkHistory rely on that order.
 */
#include "publish/Publisher.h"

#include "publish/ArchiveStep.h"
#include "publish/ParallelRunner.h"
#include "publish/PatchStep.h"
#include "publish/ReleaseDocuments.h"
#include "publish/ReleaseFolderScan.h"
#include "publish/ReleasePathRules.h"
#include "publish/SourceHasher.h"
#include "update/UpdateTarget.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <limits>

namespace {

bool isNewer(const Version& a, const Version& b)
{
    const auto numbers = [](const Version& v) { return std::make_tuple(v.major(), v.minor(), v.patch(), v.build()); };
    return numbers(a) > numbers(b);
}

bool isInside(const QString& path, const QString& folder)
{
    // Both paths are made absolute against the current folder and cleaned, so "out/../game/x" and
    // "game/x" compare alike.
    const QString cleanPath = QDir::cleanPath(QDir(path).absolutePath());
    const QString cleanFolder = QDir::cleanPath(QDir(folder).absolutePath());
    // The added "/" keeps a sibling such as "/data/game2" from counting as inside "/data/game". A
    // path equal to the folder counts as inside.
    return cleanPath == cleanFolder || cleanPath.startsWith(cleanFolder + QLatin1Char('/'));
}

} // namespace

Publisher::Publisher(const PublishRequest& request) : m_request(request) {}

bool Publisher::parseVersion(const QString& text, const QString& platform, const QString& product, Version& version,
                             QString& error)
{
    // At most nine digits per number keeps each value below 2^31, so toInt cannot overflow and its
    // result needs no check. The anchors make "1.2.3" and "1.2.3.4.5" fail.
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,9})\\.(\\d{1,9})\\.(\\d{1,9})\\.(\\d{1,9})$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch()) {
        error = QStringLiteral("version \"%1\" is not four dot-separated numbers like 1.2.3.4").arg(text);
        return false;
    }
    version = Version(platform, product, match.captured(1).toInt(), match.captured(2).toInt(),
                      match.captured(3).toInt(), match.captured(4).toInt());
    return true;
}

bool Publisher::checkNames(QString& error) const
{
    // The first character must be a letter, so "2d" and "_x" fail, and any dot, slash or blank is
    // refused.
    static const QRegularExpression name(QStringLiteral("^[A-Za-z][A-Za-z0-9_]*$"));
    for (const QString& value : {m_request.platform, m_request.product}) {
        if (!name.match(value).hasMatch()) {
            error = QStringLiteral("\"%1\" cannot be a platform or product name (letters, digits and \"_\" only, "
                                   "starting with a letter)")
                        .arg(value);
            return false;
        }
    }
    // The game's product may not share its name with the launcher's product or with the platform.
    if (m_request.product == QLatin1String(UpdateTarget::LauncherProduct) || m_request.product == m_request.platform) {
        error = QStringLiteral("the game cannot be published under the product name \"%1\"").arg(m_request.product);
        return false;
    }
    return true;
}

bool Publisher::checkVersions(QString& error)
{
    if (m_request.versions.isEmpty()) {
        error = QStringLiteral("no game version to publish");
        return false;
    }
    // Cleared so that a second call starts over instead of appending to the previous list.
    m_versions.clear();
    for (const PublishVersion& input : qAsConst(m_request.versions)) {
        Version version;
        if (!parseVersion(input.version, m_request.platform, m_request.product, version, error))
            return false;
        // Versions must rise strictly: one equal to the version before it is refused as well as an
        // older one.
        if (!m_versions.isEmpty() && !isNewer(version, m_versions.constLast())) {
            error = QStringLiteral("versions must be given oldest first: %1 comes after %2")
                        .arg(input.version, m_versions.constLast().versionText(false));
            return false;
        }
        m_versions.append(version);
    }
    const int count = m_versions.size();
    for (const auto& pair : qAsConst(m_request.patchPairs)) {
        // Pairs are indices into the given versions. With three versions, (0, 2) and (1, 2) pass,
        // while (2, 1), (1, 1), (-1, 2) and (0, 3) are refused.
        if (pair.first < 0 || pair.second >= count || pair.first >= pair.second) {
            error = QStringLiteral("patch pair %1 -> %2 does not lead from an older to a newer given version")
                        .arg(pair.first)
                        .arg(pair.second);
            return false;
        }
    }
    return true;
}

bool Publisher::checkInstaller(QString& error) const
{
    // File and version come together or not at all; giving neither means the run publishes no
    // installer.
    if (m_request.installerFile.isEmpty() != m_request.installerVersion.isEmpty()) {
        error = QStringLiteral("an installer needs both its file and its version");
        return false;
    }
    if (m_request.installerFile.isEmpty())
        return true;
    Version version;
    // The installer's version is parsed under the launcher's product name, not the game's.
    if (!parseVersion(m_request.installerVersion, m_request.platform, QLatin1String(UpdateTarget::LauncherProduct),
                      version, error))
        return false;
    const QFileInfo info(m_request.installerFile);
    QFile file(m_request.installerFile);
    // The file is opened only to prove it can be read; it closes when file goes out of scope.
    if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("the installer %1 cannot be read").arg(m_request.installerFile);
        return false;
    }
    // Installers above qint32's maximum of 2,147,483,647 bytes are refused.
    if (info.size() > std::numeric_limits<qint32>::max()) {
        error = QStringLiteral("the installer %1 is larger than the launcher can take (2 GiB)").arg(info.filePath());
        return false;
    }
    const QString problem = ReleasePathRules::problemOf(info.fileName());
    if (!problem.isEmpty()) {
        error = QStringLiteral("the installer's name \"%1\" %2").arg(info.fileName(), problem);
        return false;
    }
    return true;
}

bool Publisher::checkOutputFolder(QString& error) const
{
    if (m_request.outputFolder.isEmpty()) {
        error = QStringLiteral("no output folder given");
        return false;
    }
    for (const PublishVersion& input : m_request.versions) {
        // Each game folder is tested in turn as the folder that might contain the output folder.
        if (isInside(m_request.outputFolder, input.folder)) {
            error = QStringLiteral("the output folder %1 lies inside the game folder %2")
                        .arg(m_request.outputFolder, input.folder);
            return false;
        }
    }
    QString toolError;
    // The delta tool is required only when there is more than one version to patch between. With a
    // single version, its absence is not an error.
    if (!DeltaTool(m_request.xdeltaProgram).isAvailable(toolError) && m_request.versions.size() > 1) {
        error = QStringLiteral("patches need xdelta3: %1").arg(toolError);
        return false;
    }
    return true;
}

bool Publisher::checkRequest(QString& error)
{
    // && runs the checks in this order and stops at the first failure. checkVersions must run
    // before anything that reads m_versions.
    return checkNames(error) && checkVersions(error) && checkInstaller(error) && checkOutputFolder(error);
}

bool Publisher::readReleases(QVector<VersionRelease>& releases, QString& error) const
{
    releases.clear();
    // Index i pairs m_versions[i] with the folder of m_request.versions[i]. This holds because
    // checkVersions appended one version per request entry, in order.
    for (int i = 0; i < m_versions.size(); ++i) {
        VersionRelease release;
        release.version = m_versions[i];
        release.folder = m_request.versions[i].folder;
        // The text of fullName(false) is handed to the folder scan as Latin-1 bytes.
        const QByteArray versionFile = release.version.fullName(false).toLatin1();
        if (!ReleaseFolderScan::scan(release.folder, versionFile, release.files, error))
            return false;
        releases.append(release);
    }
    return true;
}

// The manifest's game release never moves back by accident: players would be taken to an older version.
bool Publisher::checkHistory(const PublishedTree& tree, QString& error) const
{
    const UpdateTarget& current = tree.gameRelease();
    const Version& newest = m_versions.constLast();
    if (current.fullInstallFile.isEmpty() || m_request.allowRollback || !isNewer(current.availableVersion, newest))
        return true;
    error = QStringLiteral("the tree offers version %1, newer than %2, the newest version given; publishing would "
                           "take players back to %2. Give %1 (or a newer one) as the newest version, or allow the "
                           "rollback explicitly (--allow-rollback)")
                .arg(current.availableVersion.versionText(false), newest.versionText(false));
    return false;
}

bool Publisher::hashFiles(PublishContext& context, QString& error) const
{
    return SourceHasher::hash(context.releases, m_progress, error);
}

// Archives and patches are made by one queue, largest first, so both cores stay busy until the end.
bool Publisher::makeArchivesAndPatches(PublishContext& context, QString& error) const
{
    ArchiveStep archives(context);
    PatchStep patches(context);
    QVector<ParallelRunner::Job> jobs;
    QVector<qint64> weights;
    // Both steps plan before either adds jobs. Both add to the same jobs and weights, so a single
    // ParallelRunner run carries all the work, and finish runs only after every job succeeded.
    return archives.plan(error) && patches.plan(error) && archives.addWriteJobs(jobs, weights, error) &&
           patches.addWriteJobs(jobs, weights, error) &&
           ParallelRunner::run(QStringLiteral("Compressing and making patches"), jobs, weights, m_progress, error) &&
           archives.finish(error) && patches.finish(error);
}

void Publisher::planPatchSets(PublishContext& context) const
{
    QList<QPair<int, int>> pairs = m_request.patchPairs;
    // Without explicit pairs, each older version gets a patch straight to the newest. With
    // versions 0, 1 and 2 that gives (0, 2) and (1, 2); a single version gives no patch sets.
    if (pairs.isEmpty()) {
        for (int from = 0; from + 1 < m_versions.size(); ++from)
            pairs.append(qMakePair(from, m_versions.size() - 1));
    }
    context.patchSets.clear();
    for (const auto& pair : qAsConst(pairs)) {
        PatchSet set;
        set.from = pair.first;
        set.to = pair.second;
        context.patchSets.append(set);
    }
}

bool Publisher::publish(PublishSummary& summary, QString& error)
{
    QElapsedTimer clock;
    clock.start();
    summary = PublishSummary();
    QVector<VersionRelease> releases;
    // readReleases reads m_versions, which checkRequest fills, so these two calls must run in this
    // order.
    if (!checkRequest(error) || !readReleases(releases, error))
        return false;
    StagingArea staging;
    if (!staging.open(m_request.outputFolder, error))
        return false;
    PublishedTree tree(m_request.outputFolder);
    tree.scan();
    // A manifest the launcher cannot read, or one that offers a newer game than this run, stops
    // the run before any hashing or writing.
    if (!tree.readManifest(m_request.platform, m_request.product, error) || !checkHistory(tree, error))
        return false;
    PublishContext context(m_request, tree, staging, m_progress);
    context.releases = releases;
    planPatchSets(context);
    if (!hashFiles(context, error) || !makeArchivesAndPatches(context, error))
        return false;
    ReleaseDocuments documents(context);
    // check reads the staged documents back before commit, so documents the launcher cannot parse
    // are never committed.
    if (!documents.write(error) || !documents.check(error) || !staging.commit(error))
        return false;
    summarize(context, summary);
    summary.patchSetsKept = documents.keptPatchSets();
    // Warnings from scanning the tree come first, then those gathered during the run; noteWarnings
    // appends its own after both.
    summary.warnings = tree.warnings() + context.warnings;
    noteWarnings(context, summary);
    summary.elapsedMs = clock.elapsed();
    return true;
}

// The launcher compares versions without their third number, so it takes a release that differs from
// an older one only there for the same version: players then get no patches and a quick check that
// misses changed files of unchanged size.
void Publisher::noteWarnings(const PublishContext& context, PublishSummary& summary) const
{
    // Each older release is compared only with the newest, so two older releases equal to each
    // other raise no warning.
    const Version& newest = context.releases.constLast().version;
    for (int i = 0; i + 1 < context.releases.size(); ++i) {
        const Version& older = context.releases[i].version;
        if (older.equals(newest)) {
            summary.warnings.append(
                QStringLiteral("the launcher does not compare the third number of a version: players on %1 will "
                               "not see %2 as a new version, and will not use its patches")
                    .arg(older.versionText(false), newest.versionText(false)));
        }
    }
}

void Publisher::summarize(const PublishContext& context, PublishSummary& summary) const
{
    // The file, byte and archive-byte totals describe the newest release only. archives[f] is the
    // archive of files[f], so both vectors are read with the same index.
    const VersionRelease& newest = context.releases.constLast();
    summary.files = newest.files.size();
    for (int f = 0; f < newest.files.size(); ++f) {
        summary.bytes += newest.files[f].size;
        summary.archiveBytes += newest.archives[f].size;
    }
    // Unlike the totals above, the written and reused counts add up the archives of every release.
    for (const VersionRelease& release : context.releases) {
        for (const ProducedFile& archive : release.archives) {
            if (archive.production == Production::Write) {
                ++summary.archivesWritten;
                summary.archiveBytesWritten += archive.size;
            } else {
                ++summary.archivesReused;
            }
        }
    }
    for (const PatchSet& set : context.patchSets) {
        for (const PatchRecord& record : set.records) {
            // Dropped records count nowhere, just as the patch manifests leave them out.
            if (record.dropped)
                continue;
            ++summary.patches;
            summary.patchBytes += record.archive.size;
            if (record.archive.production == Production::Write)
                ++summary.patchesWritten;
            else
                ++summary.patchesReused;
        }
    }
}
