#pragma once

// A hidden folder inside the update tree where everything new of one publish is written first. Nothing
// in the published part of the tree changes until commit(), which moves the new files and folders into
// place by renaming them (a whole new folder in one step), then the files that replace published ones
// (documents signed again, tables of contents completed with SHA-256), then manifest.xml.sig and
// manifest.xml last, so a web server never serves a manifest that names files not there yet. Everywhere a
// signature (".sig") moves before its document, so a document is never served before its signature.
// A failed or abandoned publish leaves the tree as it was; the staging folder is removed by discard() or
// by the next publish. A publish cut off during its commit (a crash) is finished by the next open(), so
// documents and signatures end up matching.
//
// One publisher at a time per tree: open() takes a lock file in the tree.

#include <QLockFile>
#include <QString>
#include <QStringList>

#include <memory>

class StagingArea
{
public:
    ~StagingArea();

    // Creates the tree when missing, takes its lock, removes staging folders of interrupted runs and
    // makes a new staging folder. Fails when the tree cannot be written or another publisher holds it.
    bool open(const QString& treeRoot, QString& error);

    // Where the file of tree path treePath is written before commit; its folder is created. For a file the
    // tree has already, only manifest.xml and manifest.xml.sig; see prepareReplacement().
    QString prepare(const QString& treePath, QString& error);
    // Where a file that replaces the published file treePath at commit is written.
    QString prepareReplacement(const QString& treePath, QString& error);
    // The staged file (or replacement) of treePath, or an empty text when nothing is staged under that name.
    QString staged(const QString& treePath) const;
    // A scratch file inside the staging folder that is never moved into the tree.
    QString workFile(const QString& name) const;

    // Moves everything staged into the tree; on failure what was moved is moved back.
    bool commit(QString& error);
    // Removes the staging folder and releases the lock.
    void discard();

    static const char* const ManifestName;
    static const char* const ManifestSignatureName;

private:
    // What a commit has moved so far: new tree files and folders (absolute paths) and the tree paths of
    // replaced files (their published versions wait in the backup folder).
    struct Moves
    {
        QStringList added;
        QStringList replaced;
    };

    bool finishInterrupted(QString& error);
    QString prepareAt(const QString& path, QString& error);
    bool promote(QString& error);
    bool merge(const QString& stagedFolder, const QString& treeFolder, Moves& moves, QString& error);
    bool replaceAll(Moves& moves, QString& error);
    bool replace(const QString& staged, const QString& treePath, Moves& moves, QString& error);
    void moveBack(const Moves& moves);

    QString m_treeRoot;
    QString m_folder;
    std::unique_ptr<QLockFile> m_lock;
    bool m_createdTree = false;
};
