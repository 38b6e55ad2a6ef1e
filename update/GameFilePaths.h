#pragma once

// Every local path of one table-of-contents entry, derived in one place.
//
// A table-of-contents key names a file's per-file archive ("data/level0.bin.zip"); the installed file is the
// key without its one trailing ".zip" ("data/level0.bin"). From that relative path come the installed file
// (game folder + relative path), the name the out-dated scan and the verify report use (the relative path)
// and the download paths of the file's archive and patch in the downloads folder. A key is refused when the
// installed path would not be a file strictly inside the game folder, when it names one of the update's own
// bookkeeping files, or when it does not end in ".zip".
//
// Download paths are flat names in the downloads folder, made from a digest of the key and the file name:
// keys such as "x.zip" and "x.zip/y.zip", or a deep folder, can then never collide or grow too long there,
// and the same file gets the same name in every pass, so a partial download is resumed.
//
// A record keeps only the key and the two folders (texts shared by every record of a pass) and derives the
// paths when asked: a game of 100,000 files would otherwise hold half a million path texts.

#include <QString>

struct GameFilePaths
{
    QString key;                // the table-of-contents key
    QString gameFolder;         // shared by every record of a pass
    QString downloadsFolder;    // shared by every record of a pass
    bool isVersionFile = false; // the top-level version.txt, which is promoted at the end of a pass

    QString relativePath() const;    // the installed file relative to the game folder
    QString installedPath() const;   // game folder + "/" + relativePath
    QString archiveDownload() const; // where the file's full archive is downloaded
    QString patchDownload() const;   // where the file's patch archive is downloaded

    // Fills paths for key; false with a message naming the key when it is refused.
    static bool derive(const QString& gameFolder, const QString& downloadsFolder, const QString& key,
                       GameFilePaths& paths, QString& error);
    // The installed path relative to the game folder, or an empty text when key is refused.
    static QString relativePathOf(const QString& key);
    // True when path lies strictly inside root (both absolute; compared after cleaning).
    static bool isInside(const QString& root, const QString& path);
};
