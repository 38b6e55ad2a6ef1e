#pragma once

// Publishes a small test release into an update tree in one call, with the same publisher the studio uses,
// so update tests run against exactly the formats a real release has:
//
//     QString error;
//     QVERIFY2(ReleaseFixture::publish(tree, {{"1.0.0.0", filesV1}, {"1.0.1.0", filesV2}}, &error),
//              qPrintable(error));
//
// Each version's files (path -> content) are written to a temporary game folder that is removed after
// publishing; versions are given oldest first, and patches lead from every older version to the newest.
// A version without "version.txt" gets the one the publisher writes ("vardenonline-win32-full-1.0.1.0").

#include "publish/PublishRequest.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

class ReleaseFixture
{
public:
    using Files = QMap<QString, QByteArray>;
    using Versions = QList<QPair<QString, Files>>;

    struct Options
    {
        QString platform = QStringLiteral("win32");
        QString product = QStringLiteral("vardenonline");
        bool forceExplicitVersion = false;
        // The launcher's installer: its file name and content, and its version (all empty: none).
        QString installerName;
        QByteArray installerContent;
        QString installerVersion;
        // The secret release key file to sign with (empty: unsigned).
        QString signingKeyFile;
    };

    static bool publish(const QString& treeFolder, const Versions& versions, QString* error = nullptr,
                        PublishSummary* summary = nullptr);
    static bool publish(const QString& treeFolder, const Versions& versions, const Options& options,
                        QString* error = nullptr, PublishSummary* summary = nullptr);

    // Writes files below folder (creating it and every sub-folder): an installed game for update tests.
    static bool writeFiles(const QString& folder, const Files& files, QString* error = nullptr);
    // True when every file of files lies below folder with that content; else difference names the first
    // that does not (other files in the folder do not count).
    static bool folderHolds(const QString& folder, const Files& files, QString* difference);
};
