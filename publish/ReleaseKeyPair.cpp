#include "publish/ReleaseKeyPair.h"

#include "update/ReleaseSignature.h"
#include "util/FileHelpers.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

namespace {

// The key is written to a new temporary file (created readable by its owner only) and then renamed to
// path, which fails when path exists: the file never appears with other permissions or half written, and
// a file that appeared meanwhile is not replaced.
bool writeKeyFile(const QString& path, const QByteArray& text, QFile::Permissions permissions, QString& error)
{
    QTemporaryFile file(path + QStringLiteral(".XXXXXX"));
    if (!file.open() || file.write(text) != text.size() || !file.flush()) {
        error = QStringLiteral("could not write %1: %2").arg(path, file.errorString());
        return false;
    }
    if (!file.setPermissions(permissions) || !file.rename(path)) {
        error = QStringLiteral("could not create %1: %2").arg(path, file.errorString());
        return false;
    }
    file.setAutoRemove(false);
    return true;
}

bool exists(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

} // namespace

bool ReleaseKeyPair::create(const QString& prefix, QString& secretPath, QString& publicPath, QString& error)
{
    secretPath = QDir::cleanPath(QDir().absoluteFilePath(prefix + QLatin1String(SecretSuffix)));
    publicPath = QDir::cleanPath(QDir().absoluteFilePath(prefix + QLatin1String(PublicSuffix)));
    for (const QString& path : {secretPath, publicPath}) {
        if (exists(path)) {
            error = QStringLiteral("%1 exists already; a key file is never overwritten (choose another name, or "
                                   "move the old key away first)")
                        .arg(path);
            return false;
        }
    }
    if (!QFileInfo(DirectoryOf(secretPath)).isDir()) {
        error = QStringLiteral("the folder %1 does not exist").arg(DirectoryOf(secretPath));
        return false;
    }
    QByteArray secretKey;
    QByteArray publicKey;
    if (!ReleaseSignature::makeKeyPair(secretKey, publicKey, error))
        return false;
    const QString publicName = FileNameOf(publicPath);
    const QByteArray secretText = ReleaseSignature::keyFileText(
        secretKey, QStringLiteral("Varden release signing key (secret; its public key is %1)").arg(publicName));
    const QByteArray publicText =
        ReleaseSignature::keyFileText(publicKey, QStringLiteral("Varden release key (public)"));
    secretKey.fill('\0');
    if (!writeKeyFile(secretPath, secretText, QFile::ReadOwner | QFile::WriteOwner, error))
        return false;
    if (writeKeyFile(publicPath, publicText, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther,
                     error))
        return true;
    QFile::remove(secretPath);
    return false;
}
