#pragma once

// What an existing update tree already holds, looked up by content so a new publish reuses archives and
// patches instead of making them again. The tree's own tables of contents and patch manifests are the
// index: they name every archive with the MD5 and size of its content and its own size, and every patch
// with the MD5s it leads from and to and its size. A publisher lists a file there only after reading it
// back, so a file the documents list with the content asked for, and that still has the listed size, is
// taken as it is (listsArchive, listsPatch); any other candidate's content is checked before it is used.
//
// The tree's manifest is what players are offered now: the game release, the patches to it and the
// launcher's entry. A publish keeps what it does not replace, so the manifest is read here as well.

#include "update/PatchEntry.h"
#include "update/UpdateTarget.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class PublishedTree
{
public:
    explicit PublishedTree(const QString& root);

    // Reads every perfileupdate/*/toc_*.xml and perfileupdate/*/manifest.xml; unreadable ones are skipped
    // (they add nothing to reuse) and noted in warnings().
    void scan();

    const QString& root() const { return m_root; }
    QString absolutePath(const QString& treePath) const;
    bool exists(const QString& treePath) const;

    // Tree paths of per-file archives listed with this content MD5, in path order.
    QStringList archivesWithContent(const QString& md5) const;
    // Tree paths of patch archives listed as leading from oldMd5 to newMd5, in path order.
    QStringList patchesBetween(const QString& oldMd5, const QString& newMd5) const;

    // True when a table of contents lists the archive at treePath as holding a file of this MD5 and size,
    // with the archive's size, and the archive there has that size.
    bool listsArchive(const QString& treePath, const QString& md5, qint64 size) const;
    // True when a patch manifest lists the patch archive at treePath as leading from oldMd5 to newMd5,
    // with the archive's size, and the archive there has that size.
    bool listsPatch(const QString& treePath, const QString& oldMd5, const QString& newMd5) const;

    // Reads manifest.xml with the launcher's parser. A tree without one reads as offering nothing. False
    // with an error when it is there but the launcher cannot read it: publishing over it would silently
    // drop the release, patches and launcher entry it offers.
    bool readManifest(const QString& platform, const QString& product, QString& error);
    // The game release the manifest offers (available version, file, size); no file when there is none.
    const UpdateTarget& gameRelease() const { return m_game; }
    // The manifest's patches of the game, in document order.
    const QList<PatchEntry>& gamePatches() const { return m_gamePatches; }
    // The launcher's entry; no file when the manifest has none.
    const UpdateTarget& launcherRelease() const { return m_launcher; }

    const QStringList& warnings() const { return m_warnings; }

private:
    // One file as the tree's documents list it.
    struct Listing
    {
        QString md5;
        // Patches only: the MD5 of the file the patch gives.
        QString newMd5;
        // Archives only: the size of the file inside.
        qint64 fileSize = 0;
        // 0 when not given, or when two documents disagree about the file: never taken as it is then.
        qint64 archiveSize = 0;
    };

    void addListing(const QString& treePath, const Listing& listing);
    bool matchesListing(const QString& treePath, const Listing& expected) const;
    void readToc(const QString& folderPath, const QString& fileName);
    void readPatchManifest(const QString& folderPath);

    QString m_root;
    QMap<QString, QStringList> m_archivesByMd5;
    QMap<QString, QStringList> m_patchesByMd5s;
    QHash<QString, Listing> m_listings;
    UpdateTarget m_game;
    QList<PatchEntry> m_gamePatches;
    UpdateTarget m_launcher;
    QStringList m_warnings;
};
