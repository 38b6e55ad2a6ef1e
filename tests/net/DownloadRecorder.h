#pragma once

#include "net/FileDownloader.h"
#include "net/TransferPolicy.h"
#include "net/TransferTexts.h"

#include <QAtomicInt>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QtTest>

// Test helpers shared by the downloader tests (header only: each test program includes it once).

// Records every report of one FileDownloader: tests assert that exactly one final report (downloaded, error or
// sslError) came, with the cause and the texts the owner would show.
class DownloadRecorder
{
public:
    explicit DownloadRecorder(FileDownloader& downloader) : m_downloader(downloader)
    {
        QObject::connect(&downloader, &FileDownloader::downloaded, &m_context, [this] { ++downloaded; });
        QObject::connect(&downloader, &FileDownloader::error, &m_context,
                         [this](QNetworkReply* reply, QNetworkReply::NetworkError code, const QString& text) {
                             errors.append(int(code));
                             errorTexts.append(text);
                             replyTexts.append(ReplyErrorText(reply));
                             causes.append(m_downloader.failureCause());
                         });
        QObject::connect(&downloader, &FileDownloader::sslError, &m_context, [this](const QString& text) {
            sslErrors.append(text);
            causes.append(m_downloader.failureCause());
        });
        QObject::connect(&downloader, &FileDownloader::bytesWritten, &m_context,
                         [this](qint64 bytes, qint64) { writtenTotal += bytes; });
    }

    int finals() const { return downloaded + errors.size() + sslErrors.size(); }

    // Waits for the first final report, then lets the event loop run a little longer so that a second
    // report, which must never come, would be seen.
    bool waitForFinal(int timeoutMs = 20000)
    {
        const bool reported = QTest::qWaitFor([this] { return finals() > 0; }, timeoutMs);
        QTest::qWait(50);
        return reported;
    }

    int downloaded = 0;
    QList<int> errors;
    QStringList errorTexts;
    QStringList replyTexts;
    QStringList sslErrors;
    QList<FileDownloader::FailureCause> causes;
    qint64 writtenTotal = 0;

private:
    FileDownloader& m_downloader;
    QObject m_context;
};

// Back-off in virtual time: every delay the downloader asks for is recorded and added to the clock, and the
// retry runs on the next turn of the event loop. fraction is what the random source returns.
struct VirtualTime
{
    qint64 now = 1000000;
    double fraction = 1.0;
    QList<int> delays;

    TransferPolicy policy(int baseDelayMs, int maxDelayMs, int budgetMs)
    {
        TransferPolicy policy = FileDownloader::defaultPolicy();
        policy.baseDelayMs = baseDelayMs;
        policy.maxDelayMs = maxDelayMs;
        policy.budgetMs = budgetMs;
        policy.clock = [this] { return now; };
        policy.random = [this] { return fraction; };
        policy.schedule = [this](int delayMs, QObject* context, std::function<void()> action) {
            delays.append(delayMs);
            now += delayMs;
            QTimer::singleShot(0, context, std::move(action));
        };
        return policy;
    }
};

// Real time, but retries after at most a few milliseconds: for tests of what is retried, not of when.
inline TransferPolicy fastPolicy()
{
    TransferPolicy policy;
    policy.baseDelayMs = 1;
    policy.maxDelayMs = 4;
    policy.budgetMs = 10000;
    return policy;
}

// Counts the toolkit's complaint about a reply aborted after its error was queued; it must never appear.
namespace DoubleErrorWarning {

inline QAtomicInt& counter()
{
    static QAtomicInt count;
    return count;
}

inline void install()
{
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (text.contains(QLatin1String("this method must only be called once")))
            counter().ref();
        if (previous)
            previous(type, context, text);
    });
}

inline int count()
{
    return counter().loadRelaxed();
}

} // namespace DoubleErrorWarning
