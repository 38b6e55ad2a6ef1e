#pragma once

// The documents that make releases visible to the launcher: the table of contents of every release, the
// patch manifest of every patch set, the launcher's installer and the manifest. They are written after
// the archives and patches exist (their sizes go into them) and read back with the launcher's own
// parsers before anything is committed.
//
// The manifest's game "fullinstall" names the newest release's table of contents (with its size): the
// launcher never downloads the game's fullinstall file itself, it builds the table-of-contents path from
// the version. Each "update" names a patch manifest (with its size). Without a new installer, the
// installer entry of the tree's current manifest is carried over, so publishing the game alone does not
// take the launcher's own update away.

#include "publish/PublishContext.h"
#include "publish/ReleaseXml.h"

class ReleaseDocuments
{
public:
    explicit ReleaseDocuments(PublishContext& context);

    bool write(QString& error);
    bool check(QString& error) const;

    // "installer/<full name>/<file name>": where the launcher's installer is published.
    static QString installerTreePath(const Version& version, const QString& fileName);

    const ManifestContent& manifest() const { return m_manifest; }
    // How many of the manifest's patches were carried over from the tree's manifest.
    int keptPatchSets() const { return m_keptPatchSets; }

private:
    QList<TocLine> tocLines(const VersionRelease& release) const;
    QList<PatchManifestLine> patchLines(const PatchSet& set) const;
    bool stage(const QString& treePath, const QByteArray& bytes, QString& error,
               const QByteArray& unsignedForm = QByteArray());
    bool stageInstaller(QString& error);
    void carryInstaller();
    void carryPatches();
    bool checkToc(const VersionRelease& release, QString& error) const;
    bool checkPatchSet(const PatchSet& set, const PatchIndex& index, QString& error) const;
    bool checkManifest(QString& error) const;

    PublishContext& m_context;
    ManifestContent m_manifest;
    int m_keptPatchSets = 0;
};
