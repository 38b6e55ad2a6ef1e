/*
 * Tests the manifest stage of UpdateFlow: refusing a manifest older than the stored accepted time,
 * the launcher update that downloads and starts an installer, skipping that update under the steam
 * preference, planning the launcher's patch chain from a hand-written manifest, refusing a server
 * switch during a pass, and the signals the window listens to. Most tests publish m_v1, start
 * nginx or the fault server, and drive the flow with runPass or CheckForUpdates, waiting with QTRY
 * macros. installerOptions publishes the built record_args helper as the installer; the launcher
 * test then reads the file named by VARDEN_RECORD_ARGS to see the command line it got.
 */
#include "support/TestFiles.h"
#include "support/TestPaths.h"
#include "support/UpdateFlowFixture.h"

#include "settings/LauncherPreferences.h"
#include "update/ServerSelection.h"
#include "update/UpdateFlowTexts.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QtTest>

using TestFiles::writeFile;

// The manifest end of a pass: outdated copies from a cache, the launcher's own update with its installer, the
// Steam start that skips it, the walk through the launcher's patches and the rules of a server switch.
class tst_UpdateFlowManifest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void outdatedManifestIsFetchedAgain_data();
    void outdatedManifestIsFetchedAgain();
    void launcherUpdateStartsInstaller();
    void steamStartSkipsLauncherUpdate();
    void launcherWalk_data();
    void launcherWalk();
    void serverSwitchIsRefusedDuringAnUpdate();
    void windowNotificationsFollowThePass();

private:
    ReleaseFixture::Options installerOptions() const;

    // The one release used here: an executable and two small text files.
    ReleaseFixture::Files m_v1;
};

void tst_UpdateFlowManifest::initTestCase()
{
    // Seed 7 gives the same 30000-byte executable on every run.
    QByteArray executable(30000, Qt::Uninitialized);
    QRandomGenerator generator(7);
    for (char& byte : executable)
        byte = char(generator.bounded(256));
    m_v1 = {{"Varden-Online.exe", executable}, {"data/a.txt", "alpha"}, {"data/b.txt", "beta"}};
}

ReleaseFixture::Options tst_UpdateFlowManifest::installerOptions() const
{
    ReleaseFixture::Options options;
    // If the helper cannot be opened, installerContent stays empty; launcherUpdateStartsInstaller
    // checks for that before publishing.
    QFile helper(TestPaths::builtProgram("record_args"));
    if (helper.open(QIODevice::ReadOnly))
        options.installerContent = helper.readAll();
    options.installerName = "VardenSetup";
    options.installerVersion = "1.1.0.0";
    return options;
}

void tst_UpdateFlowManifest::outdatedManifestIsFetchedAgain_data()
{
    QTest::addColumn<QString>("storedTime");
    QTest::addColumn<bool>("accepted");
    // served equals the Last-Modified time the fault server sends; the first row stores a time
    // thirty days after it.
    const QDateTime served(QDate(2015, 10, 21), QTime(7, 28), Qt::UTC);
    QTest::newRow("older than the accepted one") << served.addDays(30).toString(Qt::TextDate) << false;
    QTest::newRow("as old as the accepted one") << served.toString(Qt::TextDate) << true;
    // An empty string means no manifest_time file is written at all.
    QTest::newRow("no accepted one") << QString() << true;
}

void tst_UpdateFlowManifest::outdatedManifestIsFetchedAgain()
{
    QFETCH(QString, storedTime);
    QFETCH(bool, accepted);
    UpdateFlowFixture fixture;
    QString error;
    QVERIFY2(fixture.publish({{"1.0.0.0", m_v1}}, &error), qPrintable(error));
    QVERIFY2(fixture.startFaultServer(&error), qPrintable(error));
    const QString manifest = "/autoupdate/manifest.xml";
    FaultServer::Behaviour lastModified;
    // Every manifest response carries this Last-Modified header, which is the time compared with
    // manifest_time.
    lastModified.addHeader("Last-Modified", "Wed, 21 Oct 2015 07:28:00 GMT");
    fixture.faults.addBehaviour(manifest, lastModified);
    if (!storedTime.isEmpty())
        QVERIFY(writeFile(fixture.gameFolder() + "/manifest_time", storedTime.toUtf8()));
    fixture.createFlow(fixture.faultBase());

    UpdateFlowFixture::Result result = fixture.runPass();
    if (accepted) {
        QVERIFY2(result.outcome == UpdateFlowFixture::Outcome::Finished, qPrintable(result.message));
        // The manifest is accepted at the first request, and manifest_time is rewritten to the
        // served time.
        QCOMPARE(fixture.faults.requestCount(manifest), 1);
        QFile stored(fixture.gameFolder() + "/manifest_time");
        QVERIFY(stored.open(QIODevice::ReadOnly));
        QCOMPARE(QDateTime::fromString(QString::fromUtf8(stored.readAll()), Qt::TextDate),
                 QDateTime(QDate(2015, 10, 21), QTime(7, 28), Qt::UTC));
        return;
    }
    QVERIFY(result.outcome == UpdateFlowFixture::Outcome::Failed);
    QCOMPARE(result.failure, UpdateFlow::Failure::OutdatedManifest);
    // Six requests are made before the pass gives up on the outdated manifest.
    QCOMPARE(fixture.faults.requestCount(manifest), 6);
    QVERIFY(fixture.view.statusPages.contains(UpdateText(UpdateFlowTexts::KeyOutdatedManifest)));
    QCOMPARE(fixture.view.lastMode(), UpdateView::ActionMode::Retry);
    QVERIFY(!QFile::exists(fixture.gameFolder() + "/Varden-Online.exe"));
    // The count starts from zero again: Retry makes six more attempts.
    result = fixture.runPass();
    QCOMPARE(result.failure, UpdateFlow::Failure::OutdatedManifest);
    // Twelve in total shows the count started from zero for the second pass.
    QCOMPARE(fixture.faults.requestCount(manifest), 12);
}

void tst_UpdateFlowManifest::launcherUpdateStartsInstaller()
{
    UpdateFlowFixture fixture;
    QString error;
    const ReleaseFixture::Options options = installerOptions();
    QVERIFY(!options.installerContent.isEmpty());
    QVERIFY2(fixture.publish({{"1.0.0.0", m_v1}}, &error, options), qPrintable(error));
    QVERIFY2(fixture.startNginx(&error), qPrintable(error));
    QVERIFY(writeFile(fixture.launcherFolder() + "/version.txt", "installer-win32-full-1.0.0.0"));
    const QString record = fixture.path("installer-arguments.txt");
    // The helper program reads this variable to find where to record its arguments.
    qputenv("VARDEN_RECORD_ARGS", record.toUtf8());
    fixture.createFlow(fixture.nginxBase());

    // CheckForUpdates rather than runPass, because the pass stops in Update mode and waits for the
    // user.
    fixture.flow->CheckForUpdates();
    QTRY_COMPARE_WITH_TIMEOUT(fixture.view.lastMode(), UpdateView::ActionMode::Update, 30000);
    QCOMPARE(fixture.flow->pendingUpdate(), QString("installer"));
    QCOMPARE(fixture.view.statusTexts.last(),
             UpdateText(UpdateFlowTexts::KeyRequiredLauncherVersion, {QStringLiteral("1.1.0.0")}));
    // The plan holds a single entry for this step up to 1.1.
    QCOMPARE(fixture.flow->launcherPlan().size(), 1);
    // The game is not installed while the launcher update is pending.
    QVERIFY(!QFile::exists(fixture.gameFolder() + "/Varden-Online.exe"));

    // The action button in Update mode.
    fixture.flow->DownloadInstaller();
    QTRY_COMPARE_WITH_TIMEOUT(fixture.view.quits.size(), 1, 30000);
    // Starting the installer makes the launcher ask to quit once, with the pair (0, false).
    QCOMPARE(fixture.view.quits.first(), qMakePair(0, false));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(record), 10000);
    QFile file(record);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    QString expected = QDir(fixture.launcherFolder()).absolutePath();
    expected.replace('/', '\\');
    expected.remove("launcher");
    QCOMPARE(lines.size(), 2);
    QVERIFY2(lines.first().endsWith("/installer/installer/installer-win32-full-1.1.000.0"), qPrintable(lines.first()));
    QCOMPARE(lines.at(1), "/D=" + expected);
    QVERIFY(expected.endsWith('\\'));
    // After the installer starts, the steam key is written to the settings with false.
    QCOMPARE(fixture.settings->value("steam").toBool(), false);
    QVERIFY(fixture.settings->contains("steam"));
}

void tst_UpdateFlowManifest::steamStartSkipsLauncherUpdate()
{
    UpdateFlowFixture fixture;
    QString error;
    QVERIFY2(fixture.publish({{"1.0.0.0", m_v1}}, &error, installerOptions()), qPrintable(error));
    QVERIFY2(fixture.startNginx(&error), qPrintable(error));
    QVERIFY(writeFile(fixture.launcherFolder() + "/version.txt", "installer-win32-full-1.0.0.0"));
    fixture.createFlow(fixture.nginxBase());
    // With the steam preference on, the same outdated launcher must not lead to an update.
    fixture.preferences->setSteam(true);

    const UpdateFlowFixture::Result result = fixture.runPass();
    QVERIFY2(result.outcome == UpdateFlowFixture::Outcome::Finished, qPrintable(result.message));
    QVERIFY(!fixture.view.modes.contains(UpdateView::ActionMode::Update));
    QVERIFY(fixture.flow->launcherPlan().isEmpty());
    // No request went to the installer path.
    QVERIFY(fixture.accessLog().filter("/installer/").isEmpty());
    QString difference;
    QVERIFY2(fixture.gameMatches(m_v1, &difference), qPrintable(difference));
}

void tst_UpdateFlowManifest::launcherWalk_data()
{
    QTest::addColumn<QString>("updates");
    QTest::addColumn<bool>("parsed");
    QTest::addColumn<QStringList>("plan");
    // Template for one launcher update entry; each row builds its list from it.
    const QString u = "<update file=\"%1\" fromversion=\"%2\" toversion=\"%3\" filesize=\"10\"/>";
    QTest::newRow("patches reach the available version")
        << u.arg("p1", "1.0.0.0", "1.1.0.0") + u.arg("p2", "1.1.0.0", "1.3.0.0") << true << QStringList{"p1", "p2"};
    QTest::newRow("the furthest patch wins")
        << u.arg("p1", "1.0.0.0", "1.1.0.0") + u.arg("p2", "1.0.0.0", "1.2.0.0") + u.arg("p3", "1.2.0.0", "1.3.0.0")
        << true << QStringList{"p2", "p3"};
    QTest::newRow("a hotfix is a step of its own")
        << u.arg("p1", "1.0.0.0", "1.0.1.0") + u.arg("p2", "1.0.1.0", "1.3.0.0") << true << QStringList{"p1", "p2"};
    QTest::newRow("a cycle ends the walk, full install")
        << u.arg("p1", "1.0.0.0", "1.1.0.0") + u.arg("back", "1.1.0.0", "1.0.0.0") << true
        << QStringList{"installer/full"};
    QTest::newRow("a patch to itself, full install")
        << u.arg("same", "1.0.0.0", "1.0.0.0") << true << QStringList{"installer/full"};
    // With parsed false no installer element is written, so CheckLauncherUpdate fails and the plan
    // stays empty.
    QTest::newRow("no launcher in the manifest") << QString() << false << QStringList();
}

void tst_UpdateFlowManifest::launcherWalk()
{
    QFETCH(QString, updates);
    QFETCH(bool, parsed);
    QFETCH(QStringList, plan);
    UpdateFlowFixture fixture;
    QVERIFY(writeFile(fixture.launcherFolder() + "/version.txt", "installer-win32-full-1.0.0.0"));
    const QString launcher = parsed ? "<installer><fullinstall file=\"installer/full\" version=\"1.3.0.0\" "
                                      "filesize=\"1000\"/>" +
                                          updates + "</installer>"
                                    : QString();
    // The manifest is written straight into the game folder, without any server.
    QVERIFY(writeFile(fixture.gameFolder() + "/manifest.xml",
                      ("<manifest><win32>" + launcher +
                       "<vardenonline><fullinstall file=\"g\" version=\"1.0.0.0\" filesize=\"5\"/></vardenonline>"
                       "</win32></manifest>")
                          .toUtf8()));
    // The base is never contacted; the test calls CheckLauncherUpdate itself.
    fixture.createFlow("http://127.0.0.1:9/autoupdate/");

    // The result tells whether the manifest held a launcher entry; the plan is read afterwards.
    QCOMPARE(fixture.flow->CheckLauncherUpdate("installer"), parsed);
    QStringList files;
    for (const PatchEntry& entry : fixture.flow->launcherPlan())
        files.append(entry.file);
    QCOMPARE(files, plan);
}

void tst_UpdateFlowManifest::serverSwitchIsRefusedDuringAnUpdate()
{
    UpdateFlowFixture fixture;
    QString error;
    QVERIFY2(fixture.publish({{"1.0.0.0", m_v1}}, &error), qPrintable(error));
    // Slow archives keep the update running while the test tries to switch.
    QVERIFY2(fixture.startNginx(&error, "location ~ \\.zip$ { limit_rate 2k; }"), qPrintable(error));
    fixture.createFlow(fixture.nginxBase());

    fixture.flow->CheckForUpdates();
    // Waits until the manifest has arrived and the button shows Cancel, meaning downloads are
    // under way.
    QTRY_VERIFY_WITH_TIMEOUT(
        fixture.flow->manifestReceived() && fixture.view.lastMode() == UpdateView::ActionMode::Cancel, 30000);
    // Choosing row 1 during the pass is refused.
    fixture.flow->onServerSelected(1);
    // The selector is set back to row 0, and the selection keeps its "local" key.
    QCOMPARE(fixture.view.selectorRows, QList<int>{0});
    QCOMPARE(fixture.view.messages.size(), 1);
    QCOMPARE(fixture.view.messages.first().text.key, QString(UpdateFlowTexts::KeyCannotSwitchServers));
    QCOMPARE(fixture.selection->key(), QString("local"));

    // Cancelled, the pass no longer holds the folders: the switch goes through and starts a pass there.
    fixture.flow->onCancelUpdate();
    QCOMPARE(fixture.view.lastMode(), UpdateView::ActionMode::Retry);
    // After the cancel the same choice is accepted, the key becomes "other" and a new pass starts
    // at once.
    fixture.flow->onServerSelected(1);
    QCOMPARE(fixture.selection->key(), QString("other"));
    QCOMPARE(fixture.view.lastMode(), UpdateView::ActionMode::Cancel);
    // Cancels the new pass so that the fixture ends idle.
    fixture.flow->onCancelUpdate();
}

// What only the launcher window shows comes as signals: a pass that gets its manifest refreshes the versions
// with the manifest's time and clears the CDN tooltip; one that does not says so, and gathers no diagnostics
// unless asked to.
void tst_UpdateFlowManifest::windowNotificationsFollowThePass()
{
    UpdateFlowFixture fixture;
    QString error;
    QVERIFY2(fixture.publish({{"1.0.0.0", m_v1}}, &error), qPrintable(error));
    QVERIFY2(fixture.startNginx(&error), qPrintable(error));
    fixture.createFlow(fixture.nginxBase());
    QSignalSpy versions(fixture.flow.get(), &UpdateFlow::versionsChanged);
    QSignalSpy arrived(fixture.flow.get(), &UpdateFlow::manifestArrived);
    QSignalSpy failures(fixture.flow.get(), &UpdateFlow::manifestFailureChanged);
    QSignalSpy tooltips(fixture.flow.get(), &UpdateFlow::statusToolTipCleared);

    UpdateFlowFixture::Result result = fixture.runPass();
    QVERIFY2(result.outcome == UpdateFlowFixture::Outcome::Finished, qPrintable(result.message));
    QCOMPARE(arrived.size(), 1);
    // After a success manifestFailureChanged fires once, carrying false.
    QCOMPARE(failures.size(), 1);
    QCOMPARE(failures.first().first().toBool(), false);
    QCOMPARE(tooltips.size(), 1);
    QVERIFY(!versions.isEmpty());
    QVERIFY(versions.last().first().toDateTime().isValid());
    // The last versionsChanged carries the manifest's own time.
    QCOMPARE(versions.last().first().toDateTime(), fixture.flow->manifestTime());

    UpdateFlowFixture offline;
    // Nothing listens there; without a retry budget the manifest fails at once.
    offline.createFlow("http://127.0.0.1:9/autoupdate/",
                       [](UpdateFlow::Settings& settings) { settings.documentRetryBudgetMs = 0; });
    QSignalSpy offlineFailures(offline.flow.get(), &UpdateFlow::manifestFailureChanged);
    QSignalSpy offlineTooltips(offline.flow.get(), &UpdateFlow::statusToolTipCleared);
    result = offline.runPass();
    QCOMPARE(result.outcome, UpdateFlowFixture::Outcome::Failed);
    QCOMPARE(result.failure, UpdateFlow::Failure::Network);
    // Offline it changes twice and ends at true.
    QCOMPARE(offlineFailures.size(), 2);
    QCOMPARE(offlineFailures.last().first().toBool(), true);
    QVERIFY(offlineTooltips.isEmpty());
    // No diagnostics lookup ran, since none was asked for.
    QVERIFY(!offline.flow->cdnDebugLookup());
}

// QTEST_GUILESS_MAIN runs the slots under a QCoreApplication; the moc include is needed for the
// Q_OBJECT class declared in this .cpp.
QTEST_GUILESS_MAIN(tst_UpdateFlowManifest)
#include "tst_UpdateFlowManifest.moc"
