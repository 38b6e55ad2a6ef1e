#pragma once

// The patches a manifest announces: to-version -> (from-version -> patch folder).
//
// Versions are keyed by their padded full name ("vardenonline-win32-full-1.2.003.4"), so a patch is found
// only for exactly that product, platform and four numbers. Version itself has no total order (its
// isOlderThan compares each number on its own), which is why the keys are texts.

#include "update/Version.h"

#include <QMap>
#include <QString>

class PatchIndex
{
public:
    static QString keyOf(const Version& version);

    // A later insert with the same to- and from-version replaces the folder.
    void insert(const Version& to, const Version& from, const QString& folder);
    bool contains(const Version& to, const Version& from) const;
    // The patch folder ("perfileupdate/<patch name>"), or an empty text when there is no such patch.
    QString folder(const Version& to, const Version& from) const;
    int size() const;
    bool isEmpty() const { return m_folders.isEmpty(); }
    void clear() { m_folders.clear(); }

private:
    QMap<QString, QMap<QString, QString>> m_folders;
};
