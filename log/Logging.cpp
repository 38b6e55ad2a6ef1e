#include "log/Logging.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <cstdio>

namespace Logging {

namespace {

// Facility failures go to standard error only: logging them would need the logger's mutex,
// which the dispatch that called us already holds.
void reportToStandardError(const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
}

} // namespace

QString levelName(int level)
{
    switch (level) {
    case Trace:
        return QStringLiteral("TRACE");
    case Debug:
        return QStringLiteral("DEBUG");
    case Info:
        return QStringLiteral("INFO ");
    case Warn:
        return QStringLiteral("WARN ");
    case Error:
        return QStringLiteral("ERROR");
    case Fatal:
        return QStringLiteral("FATAL");
    case Off:
        return QString();
    default:
        return QStringLiteral("INFO ");
    }
}

Destination::~Destination() = default;
RotationStrategy::~RotationStrategy() = default;

void SizeRotationStrategy::setBackupCount(int backups)
{
    m_backupCount = qMin(backups, maxBackups);
}

void SizeRotationStrategy::noteOpenedFile(const QFile& file)
{
    m_logPath = file.fileName();
    m_currentSize = file.size();
}

void SizeRotationStrategy::countMessage(const QString& message)
{
    m_currentSize += message.toUtf8().size();
}

bool SizeRotationStrategy::shouldRotate()
{
    return m_currentSize > m_maxSize;
}

void SizeRotationStrategy::rotate()
{
    if (m_backupCount == 0) {
        if (!QFile::remove(m_logPath))
            reportToStandardError(QStringLiteral("Logger: backup delete failed ") + m_logPath);
        return;
    }

    const QString pattern = m_logPath + QStringLiteral(".%1");
    auto name = [&pattern](int i) { return pattern.arg(i); };

    // Only the unbroken run .1, .2, ... moves up; the oldest allowed backup is overwritten.
    int last = 0;
    for (int i = 1; i <= m_backupCount; ++i) {
        if (!QFile::exists(name(i)))
            break;
        last = qMin(i, m_backupCount - 1);
    }
    for (int i = last; i >= 1; --i) {
        QFile::remove(name(i + 1));
        if (!QFile::rename(name(i), name(i + 1)))
            reportToStandardError(QStringLiteral("Logger: could not rename backup ") + name(i) +
                                  QStringLiteral(" to ") + name(i + 1));
    }
    if (QFile::exists(name(1)))
        QFile::remove(name(1));
    if (!QFile::rename(m_logPath, name(1)))
        reportToStandardError(QStringLiteral("Logger: could not rename log ") + m_logPath + QStringLiteral(" to ") +
                              name(1));
}

FileDestination::FileDestination(const QString& filePath, RotationStrategyPtr rotationStrategy)
    : m_rotationStrategy(rotationStrategy)
{
    m_file.setFileName(filePath);
    if (!openFile())
        reportToStandardError(QStringLiteral("Logger: could not open log file ") + filePath);
    m_outputStream.setDevice(&m_file);
    m_outputStream.setCodec("UTF-8");
    m_rotationStrategy->noteOpenedFile(m_file);
}

bool FileDestination::openFile()
{
    return m_file.open(QIODevice::WriteOnly | QIODevice::Text | m_rotationStrategy->openModeFlag());
}

void FileDestination::write(const QString& message, Level)
{
    m_rotationStrategy->countMessage(message);
    if (m_rotationStrategy->shouldRotate()) {
        m_outputStream.setDevice(nullptr);
        m_file.close();
        m_rotationStrategy->rotate();
        if (!openFile())
            reportToStandardError(QStringLiteral("Logger: could not reopen log file ") + m_file.fileName());
        m_rotationStrategy->noteOpenedFile(m_file);
        m_outputStream.setDevice(&m_file);
        m_outputStream.setCodec("UTF-8");
    }
    // A file that is not open loses the line. Writing to it would make the device raise a
    // toolkit warning, which the launcher's message handler feeds back into the logger while
    // this dispatch still holds the logger's mutex.
    if (!m_file.isOpen())
        return;
    m_outputStream << message << '\n';
    m_outputStream.flush();
}

bool FileDestination::isValid()
{
    return m_file.isOpen();
}

QString withoutUrlPasswords(const QString& text)
{
    // Cheap test first: most lines hold no address with a user part.
    if (!text.contains(QLatin1Char('@')) || !text.contains(QLatin1String("://")))
        return text;
    // QUrl keeps "/", "@" and blanks of a password percent-encoded, so the password ends at the first "@".
    static const QRegularExpression credentials(
        QStringLiteral("([A-Za-z][A-Za-z0-9+.-]*://[^/\\s:@\"]*):[^/\\s@\"]*@"));
    QString result = text;
    result.replace(credentials, QStringLiteral("\\1:***@"));
    return result;
}

FunctorDestination::FunctorDestination(QObject* parent) : QObject(parent) {}

void FunctorDestination::write(const QString& message, Level level)
{
    emit logMessageReady(message, level);
}

} // namespace Logging

Logging::DestinationPtr makeFileDestination(const QString& path, LogRotation rotation, qint64 maxSize, int backupCount)
{
    if (rotation == LogRotation::Enabled || rotation == LogRotation::EnabledFreshStart) {
        QSharedPointer<Logging::SizeRotationStrategy> strategy;
        if (rotation == LogRotation::Enabled)
            strategy = QSharedPointer<Logging::SizeRotationStrategy>::create();
        else
            strategy = QSharedPointer<Logging::FreshStartRotationStrategy>::create();
        strategy->setMaximumSizeInBytes(maxSize);
        strategy->setBackupCount(backupCount);
        return Logging::DestinationPtr(new Logging::FileDestination(path, strategy));
    }
    return Logging::DestinationPtr(
        new Logging::FileDestination(path, QSharedPointer<Logging::NullRotationStrategy>::create()));
}
