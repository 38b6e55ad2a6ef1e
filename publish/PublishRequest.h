#pragma once

// What the studio asks the publisher to publish into an update tree.

#include <QList>
#include <QPair>
#include <QString>

struct PublishVersion
{
    // Four dot-separated decimal numbers, "1.2.3.4".
    QString version;
    // The game folder of that version.
    QString folder;
};

struct PublishRequest
{
    // The update tree: what the web server publishes below the autoupdate base.
    QString outputFolder;
    QString platform = QStringLiteral("win32");
    QString product = QStringLiteral("vardenonline");
    // Writes forceexplicitversion="True" on the game's fullinstall entry.
    bool forceExplicitVersion = false;
    // Oldest first; the last one is what the manifest offers.
    QList<PublishVersion> versions;
    // Index pairs into versions (from, to) with to after from; empty: every older version to the newest.
    QList<QPair<int, int>> patchPairs;
    // The launcher's installer and its version; both empty when the launcher is not published this time
    // (the manifest then keeps the installer entry the tree's manifest already has).
    QString installerFile;
    QString installerVersion;
    QString xdeltaProgram = QStringLiteral("xdelta3");
    int compressionLevel = 6;
    // Lets the newest given version be older than the one the tree offers now (the launcher then takes
    // players back to it); without it such a publish is refused.
    bool allowRollback = false;
    // The studio's secret release key (a key file of varden-publish --make-key). With it every table of
    // contents lists each file's SHA-256 and every document of the tree gets a detached signature; without
    // it a tree that carries signatures is refused (they would no longer match).
    QString signingKeyFile = QString();
};

struct PublishSummary
{
    // The newest version: what a player installs.
    int files = 0;
    qint64 bytes = 0;
    qint64 archiveBytes = 0;
    // Work of this run over all versions.
    int archivesWritten = 0;
    int archivesReused = 0;
    qint64 archiveBytesWritten = 0;
    int patches = 0;
    int patchesWritten = 0;
    int patchesReused = 0;
    qint64 patchBytes = 0;
    // Patch sets of earlier publishes the manifest still offers.
    int patchSetsKept = 0;
    // Signing: the public key (hexadecimal) that verifies the tree, the signatures written (documents whose
    // signature was there already are not counted) and the earlier tables of contents given SHA-256.
    QString publicKey;
    int documentsSigned = 0;
    int tocsCompleted = 0;
    qint64 elapsedMs = 0;
    // Things the studio should know that do not stop publishing.
    QStringList warnings;
};
