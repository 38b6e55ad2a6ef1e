/*
 * Runs the launcher window's status rows and diagnostics against the "local" environment, with one
 * MainDialog built in initTestCase and shared by every test. Qt Test runs the slots in declaration
 * order, so each test inherits the state the earlier ones left: the English language, the local
 * row's checks running, and the nslookup mode in the environment. The local row has one status
 * check, while row 0 has one per slot, started with staggered delays. Discarding deletes the
 * current row's checks, so that test comes last: every earlier one fetches the local row's slot 0
 * check and verifies it exists.
 */
#include "log/Logger.h"
#include "net/CdnDebugLookup.h"
#include "net/StatusServerCheck.h"
#include "support/FakeNslookup.h"
#include "support/LogCapture.h"
#include "ui/ClickableLabel.h"
#include "ui/MainDialog.h"
#include "ui/MainDialogUi.h"
#include "update/ServerSelection.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// The window's server status rows and diagnostics against the local environment, with updates off and a
// stand-in nslookup first on the PATH, so that nothing is asked of a real name server or host.
class tst_MainDialogStatus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void localRowsShown();
    void languageChangeRendersTheRowsAgain();
    void stopAndRestart();
    void regionsAreStaggered();
    void diagnosticsLookupIsAsynchronousAndLogged();
    void statusLineCopiesToClipboard();
    void discardDeletesTheCurrentChecks();

private:
    // Looks the key up in the "MainDialog" translation context, so expected texts follow whichever
    // language is loaded; a key with no translation comes back unchanged.
    static QString translated(const QString& key)
    {
        return QCoreApplication::translate("MainDialog", key.toUtf8().constData());
    }

    // Not named after the program: the launcher clears left-over temporary folders of its own name.
    QTemporaryDir m_home{QDir::tempPath() + "/status-rows-XXXXXX"};
    QSettings* m_settings = nullptr;
    MainDialog* m_dialog = nullptr;
    QSharedPointer<LogCapture> m_log;
    int m_localRow = -1;
};

void tst_MainDialogStatus::initTestCase()
{
    QVERIFY(m_home.isValid());
    QString error;
    QVERIFY2(FakeNslookup::putFirstOnPath(m_home.path(), &error), qPrintable(error));
    // This is the default mode; the diagnostics test switches it and sets it back to this value.
    qputenv("FAKE_NSLOOKUP_MODE", "nxdomain");
    // Config and data of the dialog go under the temporary home rather than the user's folders.
    qputenv("XDG_CONFIG_HOME", m_home.filePath("config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", m_home.filePath("data").toLocal8Bit());
    m_log = LogCapture::install();
    m_settings = new QSettings(m_home.filePath("launcher.ini"), QSettings::IniFormat);
    m_settings->setValue("server", "local");
    m_dialog = new MainDialog(*m_settings, true, QString(), false, true);
    // Remembered as the local environment's row; the tests treat row 0 as the live environment.
    m_localRow = m_dialog->selection()->currentRow();
    QCOMPARE(m_dialog->selection()->key(), QString("local"));
}

void tst_MainDialogStatus::cleanupTestCase()
{
    // The dialog is deleted first because it was built on a reference to these settings.
    delete m_dialog;
    delete m_settings;
}

void tst_MainDialogStatus::localRowsShown()
{
    m_dialog->ChangeLanguage("EN");
    QCOMPARE(m_dialog->statusRow(), m_localRow);
    StatusServerCheck* west = m_dialog->statusCheck(m_localRow, 0);
    QVERIFY(west);
    QVERIFY(!m_dialog->statusCheck(m_localRow, 1));
    QVERIFY(!m_dialog->statusCheck(m_localRow, 2));
    QCOMPARE(west->probeUrl(), QString("http://127.0.0.1:80/"));
    QCOMPARE(west->statusFileUrl(), QString("http://127.0.0.1/status.txt"));
    QVERIFY(west->trustStatusFileOnline());
    // Every environment has its checks; only the selected row's run.
    StatusServerCheck* liveEast = m_dialog->statusCheck(0, 1);
    QVERIFY(liveEast);
    QVERIFY(!liveEast->isPolling());
    QVERIFY(!liveEast->trustStatusFileOnline());

    MainDialogUi* ui = m_dialog->ui();
    QVERIFY(!ui->statusTexts[0]->isHidden());
    QVERIFY(!ui->statusIcons[0]->isHidden());
    for (int slot : {1, 2}) {
        QVERIFY(ui->statusTexts[slot]->isHidden());
        QVERIFY(ui->statusIcons[slot]->isHidden());
    }
    // The first cycle ran (a local address needs no DNS step, so the status file decides) and the row
    // carries the region.
    auto cycleEnded = [west] {
        // The cycle has ended once there is a sub-message, or an icon other than the checking one.
        return !west->subMessageKey().isEmpty() ||
               (!west->iconResource().isEmpty() && west->iconResource() != StatusServerCheck::CheckingIcon);
    };
    QTRY_VERIFY_WITH_TIMEOUT(cycleEnded(), 30000);
    const QString prefix = translated("@LAUNCHER_MAINDIALOG_SERVER_PREFIX_WEST");
    QVERIFY2(ui->statusTexts[0]->text().contains(prefix + " " + translated(west->messageKey())),
             qPrintable(ui->statusTexts[0]->text()));
    // No DNS failure may be logged, which bears out that the local address skipped the DNS step.
    QVERIFY(m_log->messages(Logging::Warn).filter("DNS lookup failed: ").isEmpty());
}

void tst_MainDialogStatus::languageChangeRendersTheRowsAgain()
{
    StatusServerCheck* west = m_dialog->statusCheck(m_localRow, 0);
    QVERIFY(west);
    m_dialog->ChangeLanguage("DE");
    // The whole text; the row may show it elided.
    const QString text = m_dialog->ui()->statusTexts[0]->fullText();
    QVERIFY2(text.contains(QString::fromUtf8("West: ") + translated(west->messageKey())), qPrintable(text));
    // If the key had no German entry, translate would return the key itself, so inequality shows
    // the catalog is loaded.
    QVERIFY(translated(StatusServerCheck::CheckingKey) != StatusServerCheck::CheckingKey);
    // Restores English for the tests that follow.
    m_dialog->ChangeLanguage("EN");
}

void tst_MainDialogStatus::stopAndRestart()
{
    StatusServerCheck* west = m_dialog->statusCheck(m_localRow, 0);
    QVERIFY(west);
    m_dialog->StopCheckServerStatus();
    QVERIFY(!west->isPolling());
    // The second argument forces the restart; polling must resume at once.
    m_dialog->CheckServerStatus(m_localRow, true);
    QVERIFY(west->isPolling());
}

void tst_MainDialogStatus::regionsAreStaggered()
{
    // The live row has all three regions. Not forced, so nothing is asked before the test switches back.
    const int liveRow = 0;
    m_dialog->CheckServerStatus(liveRow, false);
    QCOMPARE(m_dialog->statusRow(), liveRow);
    QVERIFY(!m_dialog->statusCheck(m_localRow, 0)->isPolling());
    QList<float> delays;
    for (int slot = 0; slot < MainDialog::StatusSlots; ++slot) {
        StatusServerCheck* check = m_dialog->statusCheck(liveRow, slot);
        QVERIFY(check);
        QVERIFY(check->isPolling());
        delays << check->extraDelayMs();
    }
    // Switching back to the local row has to stop all of the live row's checks.
    m_dialog->CheckServerStatus(m_localRow, true);
    for (int slot = 0; slot < MainDialog::StatusSlots; ++slot)
        QVERIFY(!m_dialog->statusCheck(liveRow, slot)->isPolling());
    // The delays rise by 500 ms per slot: slot 2 waits 2 × 500 = 1000 ms.
    QCOMPARE(delays, (QList<float>{0.0f, 500.0f, 1000.0f}));
}

void tst_MainDialogStatus::diagnosticsLookupIsAsynchronousAndLogged()
{
    qputenv("FAKE_NSLOOKUP_MODE", "crlf");
    m_log->clear();
    m_dialog->lookupCdnDebugRecord();
    CdnDebugLookup* lookup = m_dialog->cdnDebugLookup();
    QVERIFY(lookup);
    QSignalSpy finished(lookup, &CdnDebugLookup::finished);
    // The window returns at once; the answer is logged when it comes.
    QVERIFY(lookup->isRunning());
    // Spins the event loop for up to ten seconds until the lookup reports it is done.
    QVERIFY(finished.wait(10000));
    // The lines a, b and c come back joined by bare newlines under the "NSLOOKUP:" heading, with
    // no carriage returns left.
    QCOMPARE(m_log->messages(Logging::Error), QStringList{"NSLOOKUP:\na\nb\nc"});
    // Restores the default mode for later status cycles.
    qputenv("FAKE_NSLOOKUP_MODE", "nxdomain");
}

void tst_MainDialogStatus::statusLineCopiesToClipboard()
{
    ClickableLabel* status = m_dialog->ui()->labelMainLabel;
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText("before");
    status->setFullText("Cannot download the manifest. ");
    // Before CDN information arrived a click copies nothing.
    QTest::mouseClick(status, Qt::LeftButton);
    QCOMPARE(clipboard->text(), QString("before"));

    m_dialog->onCDNInfoFinished(
        R"({"Server":"edge-7","Server IP":"192.0.2.7","City":"Frankfurt","Country":"Germany"})");
    const QString expected = "Cannot download the manifest. CDN Info:edge-7(192.0.2.7),Frankfurt,Germany";
    QCOMPARE(status->fullText(), expected);
    QTest::mouseClick(status, Qt::LeftButton);
    QCOMPARE(clipboard->text(QClipboard::Clipboard), expected);
}

void tst_MainDialogStatus::discardDeletesTheCurrentChecks()
{
    // A QPointer turns null when its object is deleted, so the check below proves deletion, not
    // just removal from the dialog.
    QPointer<StatusServerCheck> west = m_dialog->statusCheck(m_localRow, 0);
    QVERIFY(west);
    m_dialog->DiscardCheckServerStatus();
    QVERIFY(west.isNull());
    QVERIFY(!m_dialog->statusCheck(m_localRow, 0));
    // Other environments keep theirs.
    QVERIFY(m_dialog->statusCheck(0, 0));
}

// QTEST_MAIN creates a QApplication, which the widgets and the clipboard need.
QTEST_MAIN(tst_MainDialogStatus)
#include "tst_MainDialogStatus.moc"
