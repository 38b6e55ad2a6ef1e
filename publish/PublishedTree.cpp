/*
 * Indexes what an existing update tree already publishes. scan() reads each perfileupdate folder's
 * tables of contents and patch manifest into two lookups from MD5s to tree paths and into one
 * listing per tree path; readManifest() reads the top manifest's game and launcher entries. The
 * listings let listsArchive and listsPatch tell, from the file's size on disk alone, whether a
 * file still is what a document listed. A document that cannot be read is skipped with a warning,
 * and its files are then not reused.
 */
#include "publish/PublishedTree.h"

#include "update/UpdateFormats.h"
#include "util/FileHelpers.h"

#include <QDir>
#include <QFileInfo>

namespace {

const char PerFileFolder[] = "perfileupdate";
const char ManifestFile[] = "manifest.xml";

QString patchKey(const QString& oldMd5, const QString& newMd5)
{
    // A patch from a to b has the key "a>b", so a lookup finds patches in that direction only.
    return oldMd5 + QLatin1Char('>') + newMd5;
}

void addSorted(QStringList& list, const QString& path)
{
    // Keeps each list sorted and free of duplicates, so lookups give the same order whatever the
    // reading order.
    if (!list.contains(path)) {
        list.append(path);
        list.sort();
    }
}

} // namespace

// Made absolute once, so every path derived from the root is absolute.
PublishedTree::PublishedTree(const QString& root) : m_root(QDir(root).absolutePath()) {}

QString PublishedTree::absolutePath(const QString& treePath) const
{
    return JoinPath(m_root, treePath);
}

bool PublishedTree::exists(const QString& treePath) const
{
    const QFileInfo info(absolutePath(treePath));
    // isSymLink also counts a link whose target is missing, which exists() alone would not report.
    return info.exists() || info.isSymLink();
}

void PublishedTree::scan()
{
    const QDir perFile(absolutePath(QLatin1String(PerFileFolder)));
    const QStringList folders = perFile.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& folder : folders) {
        const QString folderPath = QStringLiteral("%1/%2").arg(QLatin1String(PerFileFolder), folder);
        const QStringList tocs =
            QDir(absolutePath(folderPath)).entryList({QStringLiteral("toc_*.xml")}, QDir::Files, QDir::Name);
        for (const QString& toc : tocs)
            readToc(folderPath, toc);
        if (QFileInfo(absolutePath(folderPath + QStringLiteral("/manifest.xml"))).isFile())
            readPatchManifest(folderPath);
    }
}

void PublishedTree::readToc(const QString& folderPath, const QString& fileName)
{
    FileMap files;
    const QString tocPath = folderPath + QLatin1Char('/') + fileName;
    if (!ParseToc(absolutePath(tocPath), files)) {
        m_warnings.append(QStringLiteral("%1 could not be read; its archives are not reused").arg(tocPath));
        return;
    }
    for (auto it = files.constBegin(); it != files.constEnd(); ++it) {
        const QString treePath = JoinPath(folderPath, it.key());
        addSorted(m_archivesByMd5[it->md5], treePath);
        // Archive listings leave newMd5 empty and carry the file size and the compressed size.
        addListing(treePath, Listing{it->md5, QString(), static_cast<qint64>(it->fileSize),
                                     static_cast<qint64>(it->compressedFileSize)});
    }
}

void PublishedTree::readPatchManifest(const QString& folderPath)
{
    QList<PatchManifestLine> lines;
    const QString manifestPath = folderPath + QStringLiteral("/manifest.xml");
    if (!ReadPatchManifest(absolutePath(manifestPath), lines)) {
        m_warnings.append(QStringLiteral("%1 could not be read; its patches are not reused").arg(manifestPath));
        return;
    }
    for (const PatchManifestLine& line : qAsConst(lines)) {
        // Manifest names lack the ".zip" that the archive in the tree carries.
        const QString treePath = JoinPath(folderPath, line.patchFile) + ".zip";
        addSorted(m_patchesByMd5s[patchKey(line.md5, line.newMd5)], treePath);
        // Patch listings carry no file size; only the MD5s and the archive size are compared.
        addListing(treePath, Listing{line.md5, line.newMd5, 0, line.patchFileSize});
    }
}

void PublishedTree::addListing(const QString& treePath, const Listing& listing)
{
    const auto existing = m_listings.constFind(treePath);
    if (existing == m_listings.constEnd()) {
        m_listings.insert(treePath, listing);
        return;
    }
    // Two documents that list one path differently leave archiveSize 0, which matchesListing never
    // trusts, so that file is checked by its content instead.
    if (existing->md5 != listing.md5 || existing->newMd5 != listing.newMd5 || existing->fileSize != listing.fileSize ||
        existing->archiveSize != listing.archiveSize)
        m_listings[treePath].archiveSize = 0;
}

bool PublishedTree::matchesListing(const QString& treePath, const Listing& expected) const
{
    const auto listing = m_listings.constFind(treePath);
    // Every listed field must match: an archive listed with MD5 m and size 1000 is not trusted for
    // m with size 1200.
    if (listing == m_listings.constEnd() || listing->archiveSize <= 0 || listing->md5 != expected.md5 ||
        listing->newMd5 != expected.newMd5 || listing->fileSize != expected.fileSize)
        return false;
    const QFileInfo info(absolutePath(treePath));
    // The file on disk must still have the listed archive size: one listed at 1200 bytes that now
    // has 1100 is not trusted.
    return info.isFile() && info.size() == listing->archiveSize;
}

bool PublishedTree::listsArchive(const QString& treePath, const QString& md5, qint64 size) const
{
    // An empty MD5 never matches, so an unknown content is never taken as listed.
    return !md5.isEmpty() && matchesListing(treePath, Listing{md5, QString(), size, 0});
}

bool PublishedTree::listsPatch(const QString& treePath, const QString& oldMd5, const QString& newMd5) const
{
    return !oldMd5.isEmpty() && !newMd5.isEmpty() && matchesListing(treePath, Listing{oldMd5, newMd5, 0, 0});
}

bool PublishedTree::readManifest(const QString& platform, const QString& product, QString& error)
{
    // Reset first so that a failed or absent read leaves empty entries rather than those of an
    // earlier call.
    m_game = UpdateTarget();
    m_gamePatches.clear();
    m_launcher = UpdateTarget();
    m_launcher.forceExplicitVersion = false;
    const QString path = absolutePath(QLatin1String(ManifestFile));
    const QFileInfo info(path);
    // No manifest at all means nothing is offered yet; that read succeeds with empty entries.
    if (!info.exists() && !info.isSymLink())
        return true;
    PatchIndex index;
    QList<PatchEntry> launcherPatches;
    // Either product may be missing (ParseManifest fails without it); a manifest with neither, or one the
    // XML reader gives up on, cannot be read at all.
    const bool game = info.isFile() && ParseManifest(product, platform, path, m_game, m_gamePatches, index);
    const bool launcher = info.isFile() && ParseManifest(QLatin1String(UpdateTarget::LauncherProduct), platform, path,
                                                         m_launcher, launcherPatches, index);
    // A failed product's partly filled entries are discarded.
    if (!game) {
        m_game = UpdateTarget();
        m_gamePatches.clear();
    }
    if (!launcher) {
        m_launcher = UpdateTarget();
        m_launcher.forceExplicitVersion = false;
    }
    if (game || launcher)
        return true;
    error = QStringLiteral("the launcher cannot read the tree's %1; it holds what players are offered now (the "
                           "current version, its patches, the launcher's entry), which publishing over it would "
                           "lose. Restore it, or move it away to publish without that history")
                .arg(path);
    return false;
}

QStringList PublishedTree::archivesWithContent(const QString& md5) const
{
    // An MD5 that no table of contents listed gives an empty list.
    return m_archivesByMd5.value(md5);
}

QStringList PublishedTree::patchesBetween(const QString& oldMd5, const QString& newMd5) const
{
    return m_patchesByMd5s.value(patchKey(oldMd5, newMd5));
}
