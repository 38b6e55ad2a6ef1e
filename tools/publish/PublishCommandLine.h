#pragma once

// The command line of varden-publish:
//   varden-publish --out TREE [--platform win32] [--product vardenonline] [--force-explicit-version]
//                  [--installer FILE --installer-version V] [--xdelta PROGRAM] [--allow-rollback]
//                  VERSION=FOLDER [VERSION=FOLDER ...]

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
        Invalid
    };

    PublishCommandLine();

    // arguments include the program name, as QCoreApplication::arguments() gives them.
    Result parse(const QStringList& arguments);

    const PublishRequest& request() const { return m_request; }
    const QString& error() const { return m_error; }
    QString helpText() const;

private:
    QCommandLineParser m_parser;
    PublishRequest m_request;
    QString m_error;
};
