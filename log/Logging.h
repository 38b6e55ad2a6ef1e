#pragma once

// Log levels and the destination classes of the log facility.
//
// A destination receives finished lines from Logger::write (under the logger's mutex) and is
// never called concurrently. Failures of a destination are reported on standard error only.

#include <QFile>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QTextStream>

namespace Logging {

// Plain integer enumeration: values outside 0..6 may reach composition and are written as "INFO ".
enum Level
{
    Trace = 0,
    Debug = 1,
    Info = 2,
    Warn = 3,
    Error = 4,
    Fatal = 5,
    Off = 6
};

// The five-character name written into every line ("INFO " and "WARN " carry a trailing blank).
QString levelName(int level);

class Destination
{
public:
    virtual ~Destination();
    virtual void write(const QString& message, Level level) = 0;
    virtual bool isValid() = 0;
};
using DestinationPtr = QSharedPointer<Destination>;

class RotationStrategy
{
public:
    virtual ~RotationStrategy();
    virtual void noteOpenedFile(const QFile& file) = 0;
    virtual void countMessage(const QString& message) = 0;
    virtual bool shouldRotate() = 0;
    virtual void rotate() = 0;
    virtual QIODevice::OpenModeFlag openModeFlag() = 0;
};
using RotationStrategyPtr = QSharedPointer<RotationStrategy>;

// Never rotates; the file is truncated when opened, so every start begins with an empty log.
class NullRotationStrategy : public RotationStrategy
{
public:
    void noteOpenedFile(const QFile&) override {}
    void countMessage(const QString&) override {}
    bool shouldRotate() override { return false; }
    void rotate() override {}
    QIODevice::OpenModeFlag openModeFlag() override { return QIODevice::Truncate; }
};

// Rotates when the running size passes maxSize, keeping up to backupCount numbered backups
// (path.1 newest). The file is opened for appending.
class SizeRotationStrategy : public RotationStrategy
{
public:
    static constexpr int maxBackups = 10;

    void setMaximumSizeInBytes(qint64 size) { m_maxSize = size; }
    void setBackupCount(int backups);
    int backupCount() const { return m_backupCount; }
    qint64 currentSize() const { return m_currentSize; }

    void noteOpenedFile(const QFile& file) override;
    void countMessage(const QString& message) override;
    bool shouldRotate() override;
    void rotate() override;
    QIODevice::OpenModeFlag openModeFlag() override { return QIODevice::Append; }

private:
    QString m_logPath;
    qint64 m_currentSize = 0;
    qint64 m_maxSize = 0;
    int m_backupCount = 0;
};

// Size rotation for a log that begins empty at every start: SizeRotationStrategy, but the file is opened
// with Truncate. After a rotation the file has been moved away, so the reopened file is empty either way;
// should the move fail, the file is emptied rather than left to grow past the maximum.
class FreshStartRotationStrategy : public SizeRotationStrategy
{
public:
    QIODevice::OpenModeFlag openModeFlag() override { return QIODevice::Truncate; }
};

// Writes each line plus a line end to a UTF-8 text file and flushes it at once.
class FileDestination : public Destination
{
public:
    FileDestination(const QString& filePath, RotationStrategyPtr rotationStrategy);
    void write(const QString& message, Level level) override;
    bool isValid() override;

private:
    bool openFile();

    QFile m_file;
    QTextStream m_outputStream;
    RotationStrategyPtr m_rotationStrategy;
};

// Turns lines into a signal; offered for embedders, not used by the launcher itself.
class FunctorDestination : public QObject, public Destination
{
    Q_OBJECT
public:
    explicit FunctorDestination(QObject* parent = nullptr);
    void write(const QString& message, Level level) override;
    bool isValid() override { return true; }

signals:
    void logMessageReady(const QString& message, int level);
};

// The text with the password of every "scheme://user:password@" address replaced by "***", so that an
// address carrying credentials never puts them into a log. Anything else stays as it is.
QString withoutUrlPasswords(const QString& text);

} // namespace Logging

enum class LogRotation
{
    Disabled = 0,
    Enabled = 1,
    EnabledFreshStart = 2
};

// Builds a file destination on path: with rotation Enabled a SizeRotationStrategy with maxSize and
// min(backupCount, 10) backups; with EnabledFreshStart the same rotation on a file emptied when it is
// opened (FreshStartRotationStrategy); otherwise a NullRotationStrategy (size and count ignored).
Logging::DestinationPtr makeFileDestination(const QString& path, LogRotation rotation, qint64 maxSize = 0,
                                            int backupCount = 0);
