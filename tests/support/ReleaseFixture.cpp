/*
 * Builds a test release by writing each version's file map into a temporary input folder,
 * optionally writing an installer beside them. It then hands a PublishRequest to Publisher, which
 * writes the update tree. Two more helpers write a file map to disk and check that a folder holds
 * given contents.
 */
#include "support/ReleaseFixture.h"

#include "publish/Publisher.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

bool ReleaseFixture::folderHolds(const QString& folder, const Files& files, QString* difference)
{
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        QFile file(QDir(folder).filePath(it.key()));
        // A missing or unreadable file counts as differing, just like wrong content. QMap iterates
        // in key order, so the reported file is the first mismatch by name.
        if (!file.open(QIODevice::ReadOnly) || file.readAll() != it.value()) {
            *difference = it.key() + " differs";
            return false;
        }
    }
    return true;
}

bool ReleaseFixture::writeFiles(const QString& folder, const Files& files, QString* error)
{
    for (auto it = files.constBegin(); it != files.constEnd(); ++it) {
        const QString path = QDir(folder).filePath(it.key());
        // The mkpath result is not checked; if it fails, the open on the next lines fails and
        // reports the path.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(it.value()) != it.value().size()) {
            if (error)
                *error = QStringLiteral("could not write %1: %2").arg(path, file.errorString());
            return false;
        }
    }
    // With an empty map the loop creates nothing, so the folder itself is made here and an empty
    // game still exists on disk.
    if (files.isEmpty() && !QDir().mkpath(folder)) {
        if (error)
            *error = QStringLiteral("could not create %1").arg(folder);
        return false;
    }
    return true;
}

bool ReleaseFixture::publish(const QString& treeFolder, const Versions& versions, QString* error,
                             PublishSummary* summary)
{
    return publish(treeFolder, versions, Options(), error, summary);
}

bool ReleaseFixture::publish(const QString& treeFolder, const Versions& versions, const Options& options,
                             QString* error, PublishSummary* summary)
{
    QString message;
    // The input folder and everything written into it are removed when this function returns,
    // after the publisher has run.
    QTemporaryDir inputs;
    if (!inputs.isValid()) {
        message = QStringLiteral("no temporary folder for the game versions");
        if (error)
            *error = message;
        return false;
    }
    PublishRequest request;
    request.outputFolder = treeFolder;
    request.platform = options.platform;
    request.product = options.product;
    request.forceExplicitVersion = options.forceExplicitVersion;
    request.signingKeyFile = options.signingKeyFile;
    bool ok = true;
    for (const auto& version : versions) {
        const QString folder = inputs.filePath(QStringLiteral("game-") + version.first);
        // Once a write fails, ok stays false and the short-circuit skips the remaining writes, so
        // message keeps the first error. Every version is still appended to the request.
        ok = ok && writeFiles(folder, version.second, &message);
        request.versions.append(PublishVersion{version.first, folder});
    }
    if (ok && !options.installerName.isEmpty()) {
        request.installerFile = inputs.filePath(options.installerName);
        request.installerVersion = options.installerVersion;
        ok = writeFiles(inputs.path(), {{options.installerName, options.installerContent}}, &message);
    }
    PublishSummary result;
    // Publishing runs only if every write succeeded, so message holds either the write error or
    // whatever the publisher reports.
    ok = ok && Publisher(request).publish(result, message);
    // The summary is copied even on failure; if publishing never ran, it is a default-constructed
    // one.
    if (summary)
        *summary = result;
    if (error)
        *error = message;
    return ok;
}
