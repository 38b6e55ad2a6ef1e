#include "update/GameFilePaths.h"

#include "update/UpdateFlowTexts.h"
#include "update/UpdateFormats.h"
#include "util/FileHelpers.h"

#include <QCryptographicHash>
#include <QDir>

namespace {

const QLatin1String ZipSuffix(".zip");
// Keeps a download name readable in logs without letting a long file name make the path too long.
constexpr int kMaxNamePart = 60;

// Files of the pass itself at the top of the game folder; a release that lists one would overwrite them.
bool isBookkeepingName(const QString& relativePath)
{
    using namespace UpdateFlowTexts;
    for (const char* name : {ManifestFile, ManifestDownloadFile, ManifestTimeFile, TocFile, TocDownloadFile,
                             VersionTempFile, ForeignFilesMarker}) {
        // Case-insensitive: on Windows "Manifest.xml" is the same file.
        if (relativePath.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QString downloadName(const QString& key, const QString& relativePath, const QString& suffix)
{
    const QString digest =
        QString::fromLatin1(QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Md5).toHex().left(16));
    return digest + QLatin1Char('-') + FileNameOf(relativePath).left(kMaxNamePart) + suffix;
}

} // namespace

QString GameFilePaths::relativePathOf(const QString& key)
{
    if (!key.endsWith(ZipSuffix) || !IsSafeRelativePath(key))
        return QString();
    const QString relative = key.left(key.size() - ZipSuffix.size());
    if (relative.isEmpty() || relative.endsWith(QLatin1Char('/')) || !IsSafeRelativePath(relative) ||
        QDir::cleanPath(relative) != relative)
        return QString();
    return relative;
}

bool GameFilePaths::isInside(const QString& root, const QString& path)
{
    const QString cleanRoot = QDir::cleanPath(root);
    const QString cleanPath = QDir::cleanPath(path);
    const QString prefix = cleanRoot.endsWith(QLatin1Char('/')) ? cleanRoot : cleanRoot + QLatin1Char('/');
    return cleanPath.size() > prefix.size() && cleanPath.startsWith(prefix);
}

bool GameFilePaths::derive(const QString& gameFolder, const QString& downloadsFolder, const QString& key,
                           GameFilePaths& paths, QString& error)
{
    const QString relative = relativePathOf(key);
    if (relative.isEmpty()) {
        error =
            QStringLiteral("the table of contents lists \"%1\", which names no file inside the game folder").arg(key);
        return false;
    }
    if (isBookkeepingName(relative)) {
        error = QStringLiteral("the table of contents lists \"%1\", a file of the update itself").arg(key);
        return false;
    }
    // A clean relative path without ".." segments joined to a folder stays inside it; the check keeps that
    // proved for any folder text.
    const QString installed = JoinPath(gameFolder, relative);
    if (!isInside(gameFolder, installed)) {
        error = QStringLiteral("the table of contents lists \"%1\", which would be written outside %2")
                    .arg(key, gameFolder);
        return false;
    }
    paths.key = key;
    paths.gameFolder = gameFolder;
    paths.downloadsFolder = downloadsFolder;
    paths.isVersionFile = relative == QLatin1String(UpdateFlowTexts::VersionFile);
    return true;
}

QString GameFilePaths::relativePath() const
{
    return key.left(key.size() - ZipSuffix.size());
}

QString GameFilePaths::installedPath() const
{
    return JoinPath(gameFolder, relativePath());
}

QString GameFilePaths::archiveDownload() const
{
    return JoinPath(downloadsFolder, downloadName(key, relativePath(), QStringLiteral(".zip")));
}

QString GameFilePaths::patchDownload() const
{
    return JoinPath(downloadsFolder, downloadName(key, relativePath(), QStringLiteral(".patch.zip")));
}
