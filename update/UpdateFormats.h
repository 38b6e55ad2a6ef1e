#pragma once

// Readers of the three XML files that drive an update: the manifest (launcher and game releases and the
// patches between them), the table of contents of one release (every file with size and MD5) and the
// patch manifest of one patch (which files have a delta patch).
//
// All readers stream the local copy, look only at start elements, ignore elements and attributes they do
// not know and never check the root element's name. On failure they answer false and keep what they have
// already stored (records added to the file map and entries appended to the patch list stay).
//
// Relative paths a server hands us (a table-of-contents "path", a patch-manifest "file" or "patchfile")
// become local file names: one that could leave the game folder is refused, which fails the parse with an
// Error line naming it.

#include "update/PatchEntry.h"
#include "update/PatchIndex.h"
#include "update/TocEntry.h"
#include "update/UpdateTarget.h"

#include <QList>
#include <QString>

// True for a relative path that stays below the folder it is joined to: not empty, not starting with "/"
// or "\\", no ":" (drive letters, Windows stream names) and no segment that Windows resolves to ".."
// (".." itself, or dots and blanks only with at least two dots, since Windows drops trailing dots and
// blanks). Both "/" and "\\" separate segments.
bool IsSafeRelativePath(const QString& path);

// Leading decimal digits after an optional sign, the rest ignored, no digits giving 0: "12abc" -> 12.
// Values beyond the 32-bit range are clamped to it.
qint32 LeadingInt32(const QString& text);

// Reads the platform's and product's entries of a manifest. "fullinstall" fills target's available
// version, full-install file and size (and force explicit version when the attribute is present:
// true exactly for "True"); each "update" is appended to patchList and recorded in patchIndex under the
// folder "perfileupdate/<patch name>". Elements count only while both the platform and the product
// element are open (nested either way). False on a reader error, a missing required attribute, or when
// the product element never appears.
bool ParseManifest(const QString& product, const QString& platform, const QString& path, UpdateTarget& target,
                   QList<PatchEntry>& patchList, PatchIndex& patchIndex);

// Adds the patch part (fields 4 to 6) of every "patchfile" element to fileMap under "file" + ".zip";
// the patch path is JoinPath(patchFolder, patchfile) + ".zip". Logs at Debug "ParsePatchManifest: " with
// the path, at Error "Could not open " with the path, "malformed xml (patchfile)" for a missing required
// attribute, and the reader's error text.
bool ParsePatchManifest(const QString& path, const QString& patchFolder, FileMap& fileMap);

// Adds the table-of-contents part (fields 1 to 3) of every "file" element to fileMap under its "path".
// A "file" without "path", "md5" or "filesize" fails the parse at once.
bool ParseToc(const QString& path, FileMap& fileMap);

// One "patchfile" element with every attribute, for readers that need more than the file map holds
// (the release publisher looks up existing patches by old and new MD5).
struct PatchManifestLine
{
    QString md5;
    QString file;
    QString patchFile;
    qint64 patchFileSize = 0;
    QString newMd5;
};

// Same reading, checks and log lines as ParsePatchManifest, appending every element to lines.
bool ReadPatchManifest(const QString& path, QList<PatchManifestLine>& lines);

// True for a table of contents an update may act on: its root element is "toc", it lists the top-level
// "version.txt.zip" and at least one other file, and no listed file would have to be a folder of another
// listed file. Anything else (an empty list, an error document of an object store served as the file, a
// release without its version file) gives false with a message.
bool CheckTocComplete(const QString& path, const FileMap& toc, QString& error);
