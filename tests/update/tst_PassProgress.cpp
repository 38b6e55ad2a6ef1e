/*
 * Tests PassProgress, which turns byte counts reported during a check, an update or an installer
 * pass into the figures of an UpdateProgress: done, total, speed, remaining time, title and texts.
 * Its clock is a lambda that reads m_now, so tests move time by assigning m_now before calling
 * current(). In the checking phase, the value given to current() is shown as done, capped at the
 * installed bytes. The phase is set by reset, or by startUpdate and startInstaller, and reset
 * clears every figure except the title.
 */
#include "update/PassProgress.h"
#include "update/UpdateFlowTexts.h"

#include <QtTest>

using namespace UpdateFlowTexts;

// The progress figures of a pass on a clock the test moves.
class tst_PassProgress : public QObject
{
    Q_OBJECT
private slots:
    void speedUsesAShortFirstWindowThenALongOne();
    void remainingTimeNamesTheWorkLeft_data();
    void remainingTimeNamesTheWorkLeft();
    void checkIsBoundedByTheInstalledBytes();
    void updateCarriesTheWorkDoneDuringTheCheck();
    void installerKeepsThePlannedSize();
    void resetKeepsOnlyTheTitle();

private:
    // Milliseconds; the clock reads this field at each call, never a copy.
    qint64 m_now = 0;
    PassProgress::Clock clock()
    {
        // Captures this, so the PassProgress must not outlive the test object.
        return [this] { return m_now; };
    }
};

void tst_PassProgress::speedUsesAShortFirstWindowThenALongOne()
{
    m_now = 0;
    PassProgress progress(clock());
    progress.reset(PassProgress::Phase::Updating);
    progress.setBytesToUpdate(10000000, 10000000);

    progress.addProcessedBytes(1000);
    m_now = PassProgress::FirstSpeedWindowMs - 1;
    // Before the first window ends, no speed exists: 0 bytes per second, -1 remaining and no
    // remaining text.
    UpdateProgress shown = progress.current(0);
    QCOMPARE(shown.phase, UpdateProgress::Phase::Updating);
    QCOMPARE(shown.bytesPerSecond, qint64(0));
    QCOMPARE(shown.remainingMs, qint64(-1));
    QVERIFY(shown.remaining.isEmpty());

    m_now = PassProgress::FirstSpeedWindowMs;
    shown = progress.current(0);
    // 1000 bytes over the first window gives 2000 bytes per second. Remaining is (10,000,000 −
    // 1000) × 1000 / 2000 ms.
    QCOMPARE(shown.bytesPerSecond, qint64(2000));
    QCOMPARE(shown.done, qint64(1000));
    QCOMPARE(shown.remainingMs, (qint64(10000000) - 1000) * 1000 / 2000);
    QCOMPARE(shown.text.key, QString(ProcessingText));

    // Once a figure exists the window is the long one: the figure holds until it is over.
    progress.addProcessedBytes(8000);
    m_now += PassProgress::SpeedWindowMs - 1;
    QCOMPARE(progress.current(0).bytesPerSecond, qint64(2000));
    m_now += 1;
    // At the long window's end, the new figure counts only the 8000 bytes processed since the last
    // figure.
    QCOMPARE(progress.current(0).bytesPerSecond, qint64(8000 * 1000 / PassProgress::SpeedWindowMs));
}

void tst_PassProgress::remainingTimeNamesTheWorkLeft_data()
{
    QTest::addColumn<qint64>("downloaded");
    QTest::addColumn<QString>("key");

    QTest::newRow("downloads left") << qint64(499) << QString(KeyDownloadingRemaining);
    QTest::newRow("downloads done") << qint64(500) << QString(KeyPatchingRemaining);
}

void tst_PassProgress::remainingTimeNamesTheWorkLeft()
{
    QFETCH(qint64, downloaded);
    QFETCH(QString, key);
    m_now = 0;
    PassProgress progress(clock());
    progress.reset(PassProgress::Phase::Updating);
    // The second value is the download share of the 1000 bytes. Downloading 499 of 500 still names
    // downloads as the work left; 500 switches to patching.
    progress.setBytesToUpdate(1000, 500);
    progress.addDownloadedBytes(downloaded);
    progress.addProcessedBytes(2000);
    m_now = PassProgress::FirstSpeedWindowMs;
    const UpdateProgress shown = progress.current(0);
    QCOMPARE(shown.remaining.key, key);
    // Done never passes the total, also when the updater reports more than it announced.
    QCOMPARE(shown.done, qint64(1000));
    // The 2000 processed bytes cap done at the total of 1000, so nothing remains.
    QCOMPARE(shown.remainingMs, qint64(0));
}

void tst_PassProgress::checkIsBoundedByTheInstalledBytes()
{
    PassProgress progress(clock());
    progress.reset(PassProgress::Phase::Checking);
    progress.setInstalledBytes(100);
    progress.setTitle(UpdateText(QLatin1String(KeyRepairingVersion)));
    progress.setText(UpdateText(QStringLiteral("a.bin up to date")));
    // Passing 150 with 100 bytes installed shows 100 done out of 100.
    UpdateProgress shown = progress.current(150);
    QCOMPARE(shown.phase, UpdateProgress::Phase::Checking);
    QCOMPARE(shown.total, qint64(100));
    QCOMPARE(shown.done, qint64(100));
    QCOMPARE(shown.title.key, QString(KeyRepairingVersion));
    QCOMPARE(shown.text.key, QString("a.bin up to date"));

    // Idle shows no title.
    progress.reset(PassProgress::Phase::Idle);
    shown = progress.current(150);
    QCOMPARE(shown.phase, UpdateProgress::Phase::Idle);
    QVERIFY(shown.title.isEmpty());
    QCOMPARE(shown.total, qint64(0));
}

void tst_PassProgress::updateCarriesTheWorkDoneDuringTheCheck()
{
    // Files found out of date are patched while the check still runs: that work stays counted.
    PassProgress progress(clock());
    progress.reset(PassProgress::Phase::Checking);
    progress.addProcessedBytes(300);
    progress.addDownloadedBytes(200);
    progress.addBytesToUpdate(50); // a patch that failed during the check
    // The total becomes 1000 plus the 50 added during the check, so 1050. The 300 bytes processed
    // during the check stay in done, and 750 more bytes reach the total.
    progress.startUpdate(1000, 800);
    UpdateProgress shown = progress.current(0);
    QCOMPARE(shown.phase, UpdateProgress::Phase::Updating);
    QCOMPARE(shown.done, qint64(300));
    QCOMPARE(shown.total, qint64(1050));
    progress.addProcessedBytes(750);
    QCOMPARE(progress.current(0).done, qint64(1050));
}

void tst_PassProgress::installerKeepsThePlannedSize()
{
    PassProgress progress(clock());
    progress.reset(PassProgress::Phase::Idle);
    progress.startInstaller(1000);
    // A negative done is shown as 0. A reported total of 0 keeps the planned 1000, and 1000 bytes
    // at 100 per second gives 10000 ms remaining.
    progress.setInstallerProgress(-5, 0, 100);
    UpdateProgress shown = progress.current(0);
    QCOMPARE(shown.phase, UpdateProgress::Phase::Installer);
    QCOMPARE(shown.done, qint64(0));
    QCOMPARE(shown.total, qint64(1000));
    QCOMPARE(shown.remainingMs, qint64(10000));
    QCOMPARE(shown.text.key, QString(KeyDownloadingMb));

    // A nonzero reported total replaces the planned size; with all 2000 bytes done, remaining
    // shows -1.
    progress.setInstallerProgress(2000, 2000, 100);
    shown = progress.current(0);
    QCOMPARE(shown.total, qint64(2000));
    QCOMPARE(shown.remainingMs, qint64(-1));
}

void tst_PassProgress::resetKeepsOnlyTheTitle()
{
    PassProgress progress(clock());
    progress.reset(PassProgress::Phase::Checking);
    progress.setTitle(UpdateText(QLatin1String(KeyReinstallVersion)));
    progress.setText(UpdateText(QStringLiteral("checking")));
    progress.setInstalledBytes(100);
    // The second reset keeps the title but drops the text and the installed bytes, so total is 0.
    progress.reset(PassProgress::Phase::Checking);
    const UpdateProgress shown = progress.current(50);
    QCOMPARE(shown.title.key, QString(KeyReinstallVersion));
    QVERIFY(shown.text.isEmpty());
    QCOMPARE(shown.total, qint64(0));
}

QTEST_GUILESS_MAIN(tst_PassProgress)
#include "tst_PassProgress.moc"
