#pragma once

// What an existing update tree already holds, looked up by content so a new publish reuses archives and
// patches instead of making them again. The tree's own tables of contents and patch manifests are the
// index: they name every archive with the MD5 of its content and every patch with the MD5s it leads
// from and to. Nothing found here is trusted: the publisher checks a candidate's content before it uses it.
//
// The tree's manifest is what players are offered now: the game release, the patches to it and the
// launcher's entry. A publish keeps what it does not replace, so the manifest is read here as well.

#include "update/PatchEntry.h"
#include "update/UpdateTarget.h"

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
    void readToc(const QString& folderPath, const QString& fileName);
    void readPatchManifest(const QString& folderPath);

    QString m_root;
    QMap<QString, QStringList> m_archivesByMd5;
    QMap<QString, QStringList> m_patchesByMd5s;
    UpdateTarget m_game;
    QList<PatchEntry> m_gamePatches;
    UpdateTarget m_launcher;
    QStringList m_warnings;
};
