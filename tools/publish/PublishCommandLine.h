#pragma once

// The command line of varden-publish:
//   varden-publish --out TREE [--platform win32] [--product vardenonline] [--force-explicit-version]
//                  [--installer FILE --installer-version V] [--xdelta PROGRAM] [--allow-rollback]
//                  [--sign-key SECRET_KEY_FILE] VERSION=FOLDER [VERSION=FOLDER ...]
//   varden-publish --make-key PREFIX

#include "publish/PublishRequest.h"

#include <QCommandLineParser>
#include <QStringList>

class PublishCommandLine
{
public:
    enum class Result
    {
        Publish,
        ShowHelp,
        ShowVersion,
        MakeKey,
        Invalid
    };

    PublishCommandLine();

    // arguments include the program name, as QCoreApplication::arguments() gives them.
    Result parse(const QStringList& arguments);

    const PublishRequest& request() const { return m_request; }
    const QString& error() const { return m_error; }
    // MakeKey: where the key files go (PREFIX.secret and PREFIX.pub).
    const QString& keyPrefix() const { return m_keyPrefix; }
    QString helpText() const;

private:
    Result parseMakeKey();

    QCommandLineParser m_parser;
    PublishRequest m_request;
    QString m_error;
    QString m_keyPrefix;
};
