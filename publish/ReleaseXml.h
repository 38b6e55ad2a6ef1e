#pragma once

// The XML files of an update tree, written the same way every time (elements in the order given,
// attributes in a fixed order, UTF-8, two-blank indentation), so equal input gives equal bytes.
// The launcher reads them with ParseManifest, ParseToc and ParsePatchManifest.

#include "update/UpdateFormats.h"

#include <QByteArray>
#include <QList>
#include <QString>

struct TocLine
{
    // Archive path relative to the per-file folder: the game path followed by ".zip".
    QString path;
    QString md5;
    qint64 fileSize = 0;
    qint64 compressedFileSize = 0;
    // Written (as "sha256", after "md5") when not empty: signed releases list it.
    QString sha256;
};

struct ManifestEntry
{
    QString file;
    QString version;
    qint64 fileSize = 0;
    // Only on a fullinstall entry that asks for it.
    bool forceExplicitVersion = false;
};

struct ManifestUpdate
{
    QString file;
    QString fromVersion;
    QString toVersion;
    qint64 fileSize = 0;
};

struct ManifestContent
{
    QString platform;
    QString product;
    ManifestEntry game;
    QList<ManifestUpdate> updates;
    // The launcher's entry; without a file the installer element stays empty, which the launcher reads
    // as "no launcher update" rather than as a broken manifest.
    ManifestEntry installer;
};

class ReleaseXml
{
public:
    static QByteArray toc(const QList<TocLine>& lines);
    // The entries of a table of contents in document order, as toc() writes them; false with an error when
    // the file cannot be read or an entry lacks "path", "md5" or "filesize".
    static bool readToc(const QString& path, QList<TocLine>& lines, QString& error);
    static QByteArray patchManifest(const QList<PatchManifestLine>& lines);
    static QByteArray manifest(const ManifestContent& content);
};
