/*
 * Table tests for the user-facing texts: size and speed formatting and the names and messages for
 * QNetworkReply errors. Each *_data slot lists inputs with the exact expected string, and the
 * matching slot compares the helper's output with it through QTEST.
 */
#include "net/TransferTexts.h"

#include <QtTest>

class tst_TransferTexts : public QObject
{
    Q_OBJECT

private slots:
    void formatSize_data();
    void formatSize();
    void formatSpeed_data();
    void formatSpeed();
    void networkErrorName_data();
    void networkErrorName();
    void networkFailureText_data();
    void networkFailureText();
};

void tst_TransferTexts::formatSize_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("text");

    // Below 1024 the value stays in bytes and still shows one decimal.
    QTest::newRow("zero") << qint64(0) << "0.0 bytes";
    QTest::newRow("512") << qint64(512) << "512.0 bytes";
    QTest::newRow("1023") << qint64(1023) << "1023.0 bytes";
    // At 1024 the unit becomes kBytes, dividing by 1024: 1536 / 1024 gives 1.5.
    QTest::newRow("1024") << qint64(1024) << "1.0 kBytes";
    QTest::newRow("1536") << qint64(1536) << "1.5 kBytes";
    // 1048575 / 1024 ≈ 1023.999, which rounds to 1024.0 but stays kBytes, because the switch to
    // MBytes happens only at 1048576.
    QTest::newRow("just below a MiB") << qint64(1048575) << "1024.0 kBytes";
    QTest::newRow("1 MiB") << qint64(1048576) << "1.0 MBytes";
    // No unit beyond MBytes is used, so 1 GiB reads 1024.0 MBytes.
    QTest::newRow("1 GiB") << qint64(1073741824) << "1024.0 MBytes";
}

void tst_TransferTexts::formatSize()
{
    QFETCH(qint64, bytes);
    QTEST(FormatSize(bytes), "text");
}

void tst_TransferTexts::formatSpeed_data()
{
    QTest::addColumn<qint64>("bytesPerSecond");
    QTest::addColumn<QString>("text");

    // A negative rate is shown as zero. Note that the byte suffix is "/sec", while larger units
    // use "/s".
    QTest::newRow("negative") << qint64(-5) << "0.0 bytes/sec";
    QTest::newRow("bytes") << qint64(100) << "100.0 bytes/sec";
    QTest::newRow("kilo") << qint64(2048) << "2.0 kBytes/s";
    // 5 MiB plus half a MiB is 5767168, which shows as 5.5.
    QTest::newRow("mega") << qint64(5 * 1048576 + 524288) << "5.5 MBytes/s";
}

void tst_TransferTexts::formatSpeed()
{
    QFETCH(qint64, bytesPerSecond);
    QTEST(FormatSpeed(bytesPerSecond), "text");
}

void tst_TransferTexts::networkErrorName_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("name");

    // Errors are given as raw enum ints. NoError (0) and the unlisted value 12 both map to "-".
    QTest::newRow("no error") << 0 << "-";
    QTest::newRow("refused") << 1 << "ConnectionRefusedError";
    QTest::newRow("timeout") << 4 << "TimeoutError";
    QTest::newRow("insecure redirect") << 11 << "InsecureRedirectError";
    // The name follows the Qt enumerator exactly, which for 201 has no Error suffix.
    QTest::newRow("access denied (no Error suffix)") << 201 << "ContentAccessDenied";
    QTest::newRow("not permitted") << 202 << "ContentOperationNotPermittedError";
    QTest::newRow("unknown content") << 299 << "UnknownContentError";
    QTest::newRow("unknown server") << 499 << "UnknownServerError";
    QTest::newRow("unlisted value") << 12 << "-";
}

void tst_TransferTexts::networkErrorName()
{
    QFETCH(int, error);
    QTEST(NetworkErrorName(QNetworkReply::NetworkError(error)), "name");
}

void tst_TransferTexts::networkFailureText_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("text");

    QTest::newRow("refused") << int(QNetworkReply::ConnectionRefusedError) << "Connection refused";
    QTest::newRow("host not found") << int(QNetworkReply::HostNotFoundError) << "Host not found";
    QTest::newRow("closed") << int(QNetworkReply::RemoteHostClosedError) << "Connection closed";
    QTest::newRow("timed out") << int(QNetworkReply::TimeoutError) << "Timed out";
    // An error with no text of its own falls back to "Network error " followed by its enumerator
    // name.
    QTest::newRow("no name of its own") << int(QNetworkReply::ProtocolFailure) << "Network error ProtocolFailure";
}

void tst_TransferTexts::networkFailureText()
{
    QFETCH(int, error);
    QTEST(NetworkFailureText(QNetworkReply::NetworkError(error)), "text");
}

QTEST_GUILESS_MAIN(tst_TransferTexts)
#include "tst_TransferTexts.moc"
