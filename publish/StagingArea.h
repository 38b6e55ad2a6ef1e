#pragma once

// A hidden folder inside the update tree where everything new of one publish is written first. Nothing
// in the published part of the tree changes until commit(), which moves the new files and folders into
// place by renaming them (a whole new folder in one step) and replaces manifest.xml last, so a web server
// never serves a manifest that names files not there yet. A failed or abandoned publish leaves the tree
// as it was; the staging folder is removed by discard() or by the next publish.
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

    // Where the file of tree path treePath is written before commit; its folder is created.
    QString prepare(const QString& treePath, QString& error);
    // The staged file of treePath, or an empty text when nothing is staged under that name.
    QString staged(const QString& treePath) const;
    // A scratch file inside the staging folder that is never moved into the tree.
    QString workFile(const QString& name) const;

    // Moves everything staged into the tree; on failure what was moved is moved back.
    bool commit(QString& error);
    // Removes the staging folder and releases the lock.
    void discard();

    static const char* const ManifestName;

private:
    bool merge(const QString& stagedFolder, const QString& treeFolder, QStringList& moved, QString& error);
    void moveBack(const QStringList& moved);

    QString m_treeRoot;
    QString m_folder;
    std::unique_ptr<QLockFile> m_lock;
    bool m_createdTree = false;
};
