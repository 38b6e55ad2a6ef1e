/*
 * Table tests for the transfer rules that need only an answer's headers or a failure count. They
 * cover ParseContentRange feeding PartialAnswerMatches, CheckRedirect, RetryAfterMs,
 * ResumeValidator and TransferPolicy::backoffDelayMs. Each *_data slot declares columns and rows,
 * and QtTest then runs the matching slot once per row. In that slot QFETCH reads the inputs and
 * QTEST compares the result with the named expected column. Time and randomness are pinned, with a
 * fixed clock and a fixed random fraction, so every expected number is exact.
 */
#include "net/TransferPolicy.h"
#include "net/TransferRules.h"

#include <QtTest>

// The answer-only rules of a transfer and the back-off arithmetic, as tables.
class tst_TransferRules : public QObject
{
    Q_OBJECT

private slots:
    void partialAnswer_data();
    void partialAnswer();
    void redirect_data();
    void redirect();
    void retryAfter_data();
    void retryAfter();
    void resumeValidator_data();
    void resumeValidator();
    void backoff_data();
    void backoff();
};

void tst_TransferRules::partialAnswer_data()
{
    QTest::addColumn<QByteArray>("contentRange");
    QTest::addColumn<qint64>("offset");
    QTest::addColumn<qint64>("expectedSize");  // 0: unknown
    QTest::addColumn<qint64>("contentLength"); // -1: not sent
    QTest::addColumn<bool>("matches");

    // Offset 700 with range 700-999 of 1000 leaves exactly 300 bytes, which equals the sent length
    // and the expected size, so the answer fits a resume.
    QTest::newRow("the rest of the file")
        << QByteArray("bytes 700-999/1000") << qint64(700) << qint64(1000) << qint64(300) << true;
    QTest::newRow("size unknown, no length")
        << QByteArray("bytes 700-999/1000") << qint64(700) << qint64(0) << qint64(-1) << true;
    QTest::newRow("wrong start") << QByteArray("bytes 701-999/1000") << qint64(700) << qint64(0) << qint64(299)
                                 << false;
    // The header is right, but a length of 1000 means the whole file came back, so the answer is
    // refused.
    QTest::newRow("whole body behind a right header")
        << QByteArray("bytes 700-999/1000") << qint64(700) << qint64(0) << qint64(1000) << false;
    QTest::newRow("stops short of the end")
        << QByteArray("bytes 700-899/1000") << qint64(700) << qint64(0) << qint64(200) << false;
    // A total of 1200 contradicts the expected size of 1000. A file that changed size cannot be
    // resumed.
    QTest::newRow("file of another size")
        << QByteArray("bytes 700-1199/1200") << qint64(700) << qint64(1000) << qint64(500) << false;
    // An unknown total "*" is refused even though the start and length fit.
    QTest::newRow("total unknown") << QByteArray("bytes 700-999/*") << qint64(700) << qint64(0) << qint64(300) << false;
    QTest::newRow("no header") << QByteArray() << qint64(700) << qint64(0) << qint64(300) << false;
    QTest::newRow("garbage") << QByteArray("bytes 700-x/1000") << qint64(700) << qint64(0) << qint64(300) << false;
}

void tst_TransferRules::partialAnswer()
{
    QFETCH(QByteArray, contentRange);
    QFETCH(qint64, offset);
    QFETCH(qint64, expectedSize);
    QFETCH(qint64, contentLength);
    // The parsed header goes straight into the matcher, so empty and malformed headers must also
    // end as no match.
    QTEST(PartialAnswerMatches(ParseContentRange(contentRange), offset, expectedSize, contentLength), "matches");
}

void tst_TransferRules::redirect_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<bool>("pinned");
    QTest::addColumn<int>("verdict");

    // Verdicts are compared as ints because the expected column is declared int.
    const int follow = int(RedirectVerdict::Follow);
    const int insecure = int(RedirectVerdict::InsecureScheme);
    const int pinnedOther = int(RedirectVerdict::OtherOriginWhilePinned);
    // Host case and an explicit default port 443 still count as the same origin, so pinning does
    // not block this redirect.
    QTest::newRow("same origin, pinned") << "https://cdn.example/a"
                                         << "https://CDN.example:443/b" << true << follow;
    QTest::newRow("other host") << "https://cdn.example/a"
                                << "https://edge.example/a" << false << follow;
    QTest::newRow("other host, pinned") << "https://cdn.example/a"
                                        << "https://edge.example/a" << true << pinnedOther;
    QTest::newRow("upgrade") << "http://cdn.example/a"
                             << "https://cdn.example/a" << false << follow;
    // While pinned, even an http-to-https upgrade is another origin and is refused.
    QTest::newRow("upgrade, pinned") << "http://cdn.example/a"
                                     << "https://cdn.example/a" << true << pinnedOther;
    // A move from https to http, or to any non-http scheme, is InsecureScheme whether or not the
    // transfer is pinned.
    QTest::newRow("downgrade") << "https://cdn.example/a"
                               << "http://cdn.example/a" << false << insecure;
    QTest::newRow("other scheme") << "http://cdn.example/a"
                                  << "ftp://cdn.example/a" << false << insecure;
    // A target with an empty host is Invalid.
    QTest::newRow("no host") << "http://cdn.example/a"
                             << "http:///a" << false << int(RedirectVerdict::Invalid);
}

void tst_TransferRules::redirect()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(bool, pinned);
    QTEST(int(CheckRedirect(QUrl(from), QUrl(to), pinned)), "verdict");
}

void tst_TransferRules::retryAfter_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<qint64>("milliseconds");

    // Plain seconds are turned into milliseconds: 120 gives 120000.
    QTest::newRow("seconds") << QByteArray("120") << qint64(120000);
    QTest::newRow("zero") << QByteArray(" 0 ") << qint64(0);
    // The clock is 07:28:00, so a date 30 seconds ahead gives 30000 ms.
    QTest::newRow("date ahead") << QByteArray("Wed, 21 Oct 2015 07:28:30 GMT") << qint64(30000);
    // A date already past gives 0, not a negative wait.
    QTest::newRow("date past") << QByteArray("Wed, 21 Oct 2015 07:27:00 GMT") << qint64(0);
    // -1 means no usable value, for negative, absent and unparsable input alike.
    QTest::newRow("negative") << QByteArray("-5") << qint64(-1);
    QTest::newRow("absent") << QByteArray() << qint64(-1);
    QTest::newRow("garbage") << QByteArray("soon") << qint64(-1);
}

void tst_TransferRules::retryAfter()
{
    QFETCH(QByteArray, value);
    // The clock is fixed so that the date rows give exact millisecond results.
    const QDateTime now(QDate(2015, 10, 21), QTime(7, 28), Qt::UTC);
    QTEST(RetryAfterMs(value, now), "milliseconds");
}

void tst_TransferRules::resumeValidator_data()
{
    QTest::addColumn<QByteArray>("etag");
    QTest::addColumn<QByteArray>("lastModified");
    QTest::addColumn<QByteArray>("validator");

    const QByteArray date = "Wed, 21 Oct 2015 07:28:00 GMT";
    // A strong ETag is preferred over the date.
    QTest::newRow("strong ETag") << QByteArray("\"5f-1\"") << date << QByteArray("\"5f-1\"");
    // A weak "W/" ETag is not used for resuming, so the Last-Modified date is used instead.
    QTest::newRow("weak ETag: the date") << QByteArray("W/\"5f-1\"") << date << date;
    QTest::newRow("no ETag") << QByteArray() << date << date;
    QTest::newRow("nothing") << QByteArray() << QByteArray() << QByteArray();
}

void tst_TransferRules::resumeValidator()
{
    QFETCH(QByteArray, etag);
    QFETCH(QByteArray, lastModified);
    QTEST(ResumeValidator(etag, lastModified), "validator");
}

void tst_TransferRules::backoff_data()
{
    QTest::addColumn<double>("fraction");
    QTest::addColumn<QList<int>>("delays"); // for failures 0, 1, 2, ...

    // With fraction 1.0 the bound is 500 doubled per failure. Failure 6 would give 32000 but is
    // capped at 30000.
    QTest::newRow("upper bound: doubling up to the cap")
        << 1.0 << QList<int>{500, 1000, 2000, 4000, 8000, 16000, 30000, 30000, 30000};
    // The delay is the fraction times the bound: 0.25 × 500 = 125, and 0.25 × 30000 = 7500 once
    // capped.
    QTest::newRow("full jitter") << 0.25 << QList<int>{125, 250, 500, 1000, 2000, 4000, 7500, 7500, 7500};
    QTest::newRow("no wait") << 0.0 << QList<int>{0, 0, 0, 0, 0, 0, 0, 0, 0};
}

void tst_TransferRules::backoff()
{
    QFETCH(double, fraction);
    QFETCH(QList<int>, delays);
    TransferPolicy policy;
    // This replaces the policy's random source, so each delay equals fraction × bound.
    policy.random = [fraction] { return fraction; };
    QList<int> computed;
    for (int failure = 0; failure < delays.size(); ++failure)
        computed.append(policy.backoffDelayMs(failure));
    QCOMPARE(computed, delays);
    // A huge failure count must still give the capped bound times the fraction, for example 7500
    // for 0.25.
    QCOMPARE(policy.backoffDelayMs(100000), int(30000 * fraction));
}

QTEST_GUILESS_MAIN(tst_TransferRules)
#include "tst_TransferRules.moc"
