/*
 * Produces the text documents of a publish and proves them. write() builds each release's table of
 * contents, each patch set's patch manifest, the installer entry and finally the manifest, staging
 * only what the tree does not already hold byte for byte. check() then parses the results with the
 * launcher's parsers and compares every entry with what was meant. check() reads m_manifest, so it
 * must run after a successful write(). Patches and the launcher entry the tree already offers are
 * carried into the new manifest when this run does not replace them.
 */
#include "publish/ReleaseDocuments.h"

#include "publish/ArchiveStep.h"
#include "util/FileHelpers.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace {

// The table of contents of the same release published without signing; empty when lines list no SHA-256.
QByteArray withoutSha256(QList<TocLine> lines)
{
    // lines is a copy, so clearing sha256 here leaves the caller's lines unchanged.
    bool listed = false;
    for (TocLine& line : lines) {
        listed = listed || !line.sha256.isEmpty();
        line.sha256.clear();
    }
    // An empty result tells stage that there is no unsigned form, so an existing document must
    // then match exactly.
    return listed ? ReleaseXml::toc(lines) : QByteArray();
}

QString differs(const QString& what, const QString& path)
{
    // The path comes first and the thing that differs second, as in "reading back x/toc.xml gives
    // another file list than was written".
    return QStringLiteral("reading back %1 gives another %2 than was written").arg(path, what);
}

} // namespace

ReleaseDocuments::ReleaseDocuments(PublishContext& context) : m_context(context) {}

QString ReleaseDocuments::installerTreePath(const Version& version, const QString& fileName)
{
    // The folder is named by fullName(true), so each installer version gets its own folder under
    // installer/.
    return QStringLiteral("installer/%1/%2").arg(version.fullName(true), fileName);
}

QList<TocLine> ReleaseDocuments::tocLines(const VersionRelease& release) const
{
    QList<TocLine> lines;
    for (int f = 0; f < release.files.size(); ++f) {
        const ReleaseFile& file = release.files[f];
        lines.append(
            TocLine{ArchiveStep::archivePathOf(file.path), file.md5, file.size, release.archives[f].size, file.sha256});
    }
    return lines;
}

QList<PatchManifestLine> ReleaseDocuments::patchLines(const PatchSet& set) const
{
    QList<PatchManifestLine> lines;
    for (const PatchRecord& record : set.records) {
        // Dropped records are left out here, and checkPatchSet compares against this same list, so
        // writing and checking agree on which patches are listed.
        if (record.dropped)
            continue;
        PatchManifestLine line;
        // oldFile indexes the files of the release the set leads from; newFile indexes those of
        // the release it leads to.
        line.md5 = m_context.releases[set.from].files[record.oldFile].md5;
        line.file = m_context.releases[set.to].files[record.newFile].path;
        line.patchFile = record.patchFile;
        line.patchFileSize = record.archive.size;
        line.newMd5 = m_context.releases[set.to].files[record.newFile].md5;
        lines.append(line);
    }
    return lines;
}

// A document already in the tree must be identical: a web server or CDN may be serving it. Only the
// manifest is meant to change; it is replaced last, at commit. The one other change: a document published
// unsigned that equals unsignedForm (the same entries without the SHA-256 a signed release adds) is
// replaced by the completed one.
bool ReleaseDocuments::stage(const QString& treePath, const QByteArray& bytes, QString& error,
                             const QByteArray& unsignedForm)
{
    QByteArray existing;
    // There are four cases. Identical content is kept and nothing is staged. An existing document
    // equal to unsignedForm is staged as a replacement. Any other existing document fails, except
    // the manifest, which is staged anew. A path not yet in the tree is staged fresh.
    if (m_context.tree.exists(treePath)) {
        QString ignored;
        // A document that cannot be read is treated as different content, so it fails unless it is
        // the manifest.
        const bool read = ReadWholeFile(m_context.tree.absolutePath(treePath), existing, ignored);
        if (read && existing == bytes)
            return true;
        if (read && !unsignedForm.isEmpty() && existing == unsignedForm) {
            const QString staged = m_context.staging.prepareReplacement(treePath, error);
            return !staged.isEmpty() && WriteWholeFile(staged, bytes, error);
        }
        if (treePath != QLatin1String(StagingArea::ManifestName)) {
            error = QStringLiteral("%1 is already published with other content; a published file is never "
                                   "replaced, publish under a new version instead")
                        .arg(treePath);
            return false;
        }
    }
    const QString staged = m_context.staging.prepare(treePath, error);
    return !staged.isEmpty() && WriteWholeFile(staged, bytes, error);
}

bool ReleaseDocuments::stageInstaller(QString& error)
{
    const PublishRequest& request = m_context.request;
    // checkInstaller already parsed this version text with parseVersion, so the result is used
    // without a further test.
    const Version version = Version::fromVersionText(request.installerVersion, request.platform,
                                                     QLatin1String(UpdateTarget::LauncherProduct));
    const QString treePath = installerTreePath(version, QFileInfo(request.installerFile).fileName());
    // The entry is set before the tree is consulted, so a reused installer is listed just like a
    // new copy. Its size is the source file's, and it is never forced.
    m_manifest.installer =
        ManifestEntry{treePath, version.versionText(false), QFileInfo(request.installerFile).size(), false};
    if (m_context.tree.exists(treePath)) {
        // An installer of that version already in the tree is reused only when its MD5 equals the
        // source's.
        if (FileMd5(m_context.tree.absolutePath(treePath)) == FileMd5(request.installerFile))
            return true;
        error = QStringLiteral("%1 is already published with other content; publish the installer under a new "
                               "version instead")
                    .arg(treePath);
        return false;
    }
    const QString staged = m_context.staging.prepare(treePath, error);
    if (staged.isEmpty() || !QFile::copy(request.installerFile, staged)) {
        error = QStringLiteral("could not copy the installer %1").arg(request.installerFile);
        return false;
    }
    // Owner may read and write, and everyone else may only read (0644), whatever permissions the
    // source file had.
    QFile::setPermissions(staged, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    // The copy is hashed again so that a short or damaged copy fails before commit.
    if (FileMd5(staged) != FileMd5(request.installerFile)) {
        error = QStringLiteral("the copy of the installer %1 differs from it").arg(request.installerFile);
        return false;
    }
    return true;
}

void ReleaseDocuments::carryInstaller()
{
    const UpdateTarget& installer = m_context.tree.launcherRelease();
    // With no launcher entry in the tree, the installer entry stays as reset in write(), and the
    // new manifest names no launcher.
    if (installer.fullInstallFile.isEmpty())
        return;
    m_manifest.installer = ManifestEntry{installer.fullInstallFile, installer.availableVersion.versionText(false),
                                         installer.fullInstallSize, installer.forceExplicitVersion};
}

void ReleaseDocuments::carryPatches()
{
    // Paths of patch manifests written by this run are seeded first, so a patch set made again now
    // replaces the tree's entry instead of appearing twice.
    QSet<QString> listed;
    for (const ManifestUpdate& update : qAsConst(m_manifest.updates))
        listed.insert(update.file);
    QList<ManifestUpdate> kept;
    for (const PatchEntry& entry : m_context.tree.gamePatches()) {
        const QString path = entry.fromVersion.patchManifestPath(entry.toVersion);
        if (listed.contains(path))
            continue;
        // Recording the path also drops any second tree entry that leads to the same patch
        // manifest.
        listed.insert(path);
        const QFileInfo patchManifest(m_context.tree.absolutePath(path));
        // An entry whose patch manifest is missing from the tree is dropped with a warning rather
        // than failing the run.
        if (!patchManifest.isFile()) {
            m_context.warnings.append(
                QStringLiteral("the manifest no longer offers the patch from %1 to %2: its "
                               "patch manifest %3 is not in the tree")
                    .arg(entry.fromVersion.versionText(false), entry.toVersion.versionText(false), path));
            continue;
        }
        // The listed size is taken from the patch manifest file in the tree, not from the old
        // manifest entry.
        kept.append(ManifestUpdate{path, entry.fromVersion.versionText(false), entry.toVersion.versionText(false),
                                   patchManifest.size()});
    }
    m_keptPatchSets = kept.size();
    // Kept entries go first and this run's follow, so the tree's older patches keep their place
    // ahead of new ones.
    m_manifest.updates = kept + m_manifest.updates;
}

bool ReleaseDocuments::write(QString& error)
{
    const PublishRequest& request = m_context.request;
    // Reset so that each call builds the manifest from scratch.
    m_manifest = ManifestContent();
    m_manifest.platform = request.platform;
    m_manifest.product = request.product;
    for (const VersionRelease& release : qAsConst(m_context.releases)) {
        const QList<TocLine> lines = tocLines(release);
        const QByteArray toc = ReleaseXml::toc(lines);
        // Each table of contents may replace the tree's copy when that copy is its own unsigned
        // form.
        if (!stage(release.version.tocPath(), toc, error, withoutSha256(lines)))
            return false;
        // This entry is overwritten for each release, so it ends on the last one, which is the
        // newest because versions come oldest first. Its size is the byte count of that release's
        // table of contents.
        m_manifest.game = ManifestEntry{release.version.tocPath(), release.version.versionText(false), toc.size(),
                                        request.forceExplicitVersion};
    }
    for (const PatchSet& set : qAsConst(m_context.patchSets)) {
        const Version& from = m_context.releases[set.from].version;
        const Version& to = m_context.releases[set.to].version;
        const QByteArray manifest = ReleaseXml::patchManifest(patchLines(set));
        // Patch manifests pass no unsigned form, so one already in the tree must match byte for
        // byte.
        if (!stage(from.patchManifestPath(to), manifest, error))
            return false;
        m_manifest.updates.append(ManifestUpdate{from.patchManifestPath(to), from.versionText(false),
                                                 to.versionText(false), manifest.size()});
    }
    // This runs after this run's sets are appended, because carryPatches reads their paths to skip
    // duplicates.
    carryPatches();
    if (!request.installerFile.isEmpty()) {
        if (!stageInstaller(error))
            return false;
    } else {
        carryInstaller();
    }
    // Staged last, so that it lists every entry gathered above.
    return stage(QLatin1String(StagingArea::ManifestName), ReleaseXml::manifest(m_manifest), error);
}

bool ReleaseDocuments::check(QString& error) const
{
    // Tables of contents are checked first. The manifest is then parsed once to get the index that
    // leads to each patch manifest.
    for (const VersionRelease& release : qAsConst(m_context.releases)) {
        if (!checkToc(release, error))
            return false;
    }
    UpdateTarget game;
    QList<PatchEntry> patches;
    PatchIndex index;
    const QString manifestPath = m_context.locate(QLatin1String(StagingArea::ManifestName));
    if (!ParseManifest(m_context.request.product, m_context.request.platform, manifestPath, game, patches, index)) {
        error = QStringLiteral("the launcher cannot read the manifest %1").arg(manifestPath);
        return false;
    }
    for (const PatchSet& set : qAsConst(m_context.patchSets)) {
        if (!checkPatchSet(set, index, error))
            return false;
    }
    return checkManifest(error);
}

bool ReleaseDocuments::checkToc(const VersionRelease& release, QString& error) const
{
    const QString path = m_context.locate(release.version.tocPath());
    FileMap map;
    if (!ParseToc(path, map)) {
        error = QStringLiteral("the launcher cannot read the table of contents %1").arg(path);
        return false;
    }
    const QList<TocLine> expected = tocLines(release);
    // A mismatch does not stop the loop, and each later mismatch overwrites error, so error
    // reports the last one found. The function also returns false if error already held text on
    // entry.
    if (map.size() != expected.size())
        error = differs(QStringLiteral("file list"), path);
    for (const TocLine& line : expected) {
        // A path missing from the parsed map yields a default entry, which fails the comparison.
        const TocEntry entry = map.value(line.path);
        if (entry.md5 != line.md5 || entry.sha256 != line.sha256 || entry.fileSize != quint64(line.fileSize) ||
            entry.compressedFileSize != quint64(line.compressedFileSize))
            error = differs(QStringLiteral("entry for %1").arg(line.path), path);
        // The archive's path is the release's per-file folder followed by the path its table of
        // contents lists.
        const QString archive = m_context.locate(release.version.perFileFolder() + line.path);
        if (QFileInfo(archive).size() != line.compressedFileSize)
            error = QStringLiteral("%1 is not the size its table of contents lists").arg(archive);
    }
    return error.isEmpty();
}

bool ReleaseDocuments::checkPatchSet(const PatchSet& set, const PatchIndex& index, QString& error) const
{
    const Version& from = m_context.releases[set.from].version;
    const Version& to = m_context.releases[set.to].version;
    // The launcher's index must name a folder for this pair of versions, and that folder's
    // manifest.xml must be exactly the path this run wrote.
    const QString folder = index.folder(to, from);
    if (folder.isEmpty() || JoinPath(folder, QStringLiteral("manifest.xml")) != from.patchManifestPath(to)) {
        error = QStringLiteral("the manifest does not lead the launcher from %1 to %2's patch manifest")
                    .arg(from.versionText(false), to.versionText(false));
        return false;
    }
    const QString path = m_context.locate(from.patchManifestPath(to));
    FileMap map;
    if (!ParsePatchManifest(path, folder, map)) {
        error = QStringLiteral("the launcher cannot read the patch manifest %1").arg(path);
        return false;
    }
    const QList<PatchManifestLine> expected = patchLines(set);
    if (map.size() != expected.size())
        error = differs(QStringLiteral("file list"), path);
    for (const PatchManifestLine& line : expected) {
        // Parsed entries are keyed by the archive path of the file, not by the file's own path.
        const TocEntry entry = map.value(ArchiveStep::archivePathOf(line.file));
        if (entry.patchMd5 != line.md5 || entry.patchFileSize != line.patchFileSize)
            error = differs(QStringLiteral("entry for %1").arg(line.file), path);
        else if (QFileInfo(m_context.locate(entry.patchPath)).size() != line.patchFileSize)
            error = QStringLiteral("%1 is missing or not the size its patch manifest lists").arg(entry.patchPath);
    }
    return error.isEmpty();
}

bool ReleaseDocuments::checkManifest(QString& error) const
{
    const QString path = m_context.locate(QLatin1String(StagingArea::ManifestName));
    const Version& newest = m_context.releases.constLast().version;
    UpdateTarget game;
    UpdateTarget installer;
    QList<PatchEntry> patches;
    PatchIndex index;
    // The same manifest is parsed twice, once for the game's product and once for the launcher's.
    const bool ok = ParseManifest(m_context.request.product, m_context.request.platform, path, game, patches, index) &&
                    ParseManifest(QLatin1String(UpdateTarget::LauncherProduct), m_context.request.platform, path,
                                  installer, patches, index);
    // The forced flag is demanded only when the request asks for it. The installer file must equal
    // the entry written, even when that entry is empty, but its version is compared only when the
    // entry names a file.
    if (!ok || patches.size() != m_manifest.updates.size() ||
        game.availableVersion.fullName(true) != newest.fullName(true) || game.fullInstallFile != newest.tocPath() ||
        game.fullInstallSize != m_manifest.game.fileSize ||
        (m_context.request.forceExplicitVersion && !game.forceExplicitVersion) ||
        installer.fullInstallFile != m_manifest.installer.file ||
        (!m_manifest.installer.file.isEmpty() &&
         installer.availableVersion.versionText(false) != m_manifest.installer.version)) {
        error = differs(QStringLiteral("release"), path);
        return false;
    }
    return true;
}
