/*
 * Drives complete update passes of UpdateFlow through UpdateFlowFixture against published
 * releases, then checks the game folder, the server's access log and what the view recorded.
 * initTestCase builds two release file sets once, and every test makes its own fixture. Most tests
 * publish v1, start nginx or the fault server, create the flow on that base and call runPass,
 * sometimes with a starter such as BeginStartup or RequestRepair. installFirstVersion is the
 * shared setup for an existing installation, and it clears the access log so later checks see only
 * the pass under test. Its QVERIFY failures return only from the helper, so callers test
 * QTest::currentTestFailed and stop.
 */
#include "support/UpdateFlowFixture.h"

#include "update/UpdateFlowTexts.h"
#include "update/Version.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QtTest>

using TestFiles::randomBytes;
using TestFiles::writeFile;

// Whole update passes against releases made by the publisher and served by nginx: install, patch update,
// repair, the fall-backs for a missing patch manifest and table of contents, and which files a pass may
// delete.
class tst_UpdateFlowInstall : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void freshInstall();
    void patchUpdateDownloadsOnlyPatches();
    void missingPatchManifestUpdatesWholeFiles();
    void repairRestoresCorruptedAndDeletedFiles();
    void foreignFolderIsNeverEmptied();
    // Data function: Qt Test runs tocFailureFallsBackToCachedToc once for each row it adds.
    void tocFailureFallsBackToCachedToc_data();
    void tocFailureFallsBackToCachedToc();
    void runningGameStopsTheUpdate();
    void networkFailureStartsThePassAgain();
    void noUpdateEndsAtOnce();
    void notEnoughSpaceStopsAtStart();
    void tempFolderReplacesLeftovers();

private:
    // Installs v1 from nginx, then publishes v1 and v2 into the same tree.
    void installFirstVersion(UpdateFlowFixture& fixture, bool publishSecond = true);

    ReleaseFixture::Files m_v1;
    ReleaseFixture::Files m_v2;
};

void tst_UpdateFlowInstall::initTestCase()
{
    const QByteArray level = randomBytes(600000, 1);
    QByteArray levelChanged = level;
    // Eight bytes at offset 300000 are overwritten, so the changed level keeps its 600000-byte
    // size and differs only in that small span.
    levelChanged.replace(300000, 8, "CHANGED!");
    m_v1 = {{"Varden-Online.exe", randomBytes(70000, 2)},
            {"data/level0.bin", level},
            {"data/same.txt", "unchanged between the versions\n"},
            {"data/old-only.txt", "removed in 1.1"},
            {"data/oldfolder/gone.txt", "a whole folder removed in 1.1"}};
    // The executable reuses v1's bytes, so going from v1 to v2 means one changed file, one added
    // file, one dropped file and one dropped folder.
    m_v2 = {{"Varden-Online.exe", m_v1.value("Varden-Online.exe")},
            {"data/level0.bin", levelChanged},
            {"data/same.txt", "unchanged between the versions\n"},
            {"data/new.txt", "added in 1.1"}};
}

void tst_UpdateFlowInstall::installFirstVersion(UpdateFlowFixture& fixture, bool publishSecond)
{
    QString error;
    // Only v1 is published at first, so the first pass is a fresh install.
    QVERIFY2(fixture.publish({{"1.0.0.0", m_v1}}, &error), qPrintable(error));
    QVERIFY2(fixture.startNginx(&error), qPrintable(error));
    fixture.createFlow(fixture.nginxBase());
    const UpdateFlowFixture::Result result = fixture.runPass();
    // A failure here leaves only this helper; callers must check currentTestFailed themselves.
    QVERIFY2(result.outcome == UpdateFlowFixture::Outcome::Finished, qPrintable(result.message));
    QVERIFY2(fixture.gameMatches(m_v1, &error), qPrintable(error));
    // Publishing both versions afterwards leaves the installed copy one release behind, ready for
    // the caller's next runPass.
    if (publishSecond)
        QVERIFY2(fixture.publish({{"1.0.0.0", m_v1}, {"1.1.0.0", m_v2}}, &error), qPrintable(error));
    // Truncating access.log drops the install's requests, so accessLog() later lists only the pass
    // under test.
    QFile(fixture.path("access.log")).resize(0);
}

void tst_UpdateFlowInstall::freshInstall()
{
    UpdateFlowFixture fixture;
    QString error;
    QVERIFY2(fixture.publish({{"1.0.0.0", m_v1}}, &error), qPrintable(error));
    QVERIFY2(fixture.startNginx(&error), qPrintable(error));
    fixture.createFlow(fixture.nginxBase());

    // The lambda tells runPass how to start the pass; here it starts through BeginStartup.
    const UpdateFlowFixture::Result result = fixture.runPass([&] { fixture.flow->BeginStartup(); });
    QVERIFY2(result.outcome == UpdateFlowFixture::Outcome::Finished, qPrintable(result.message));
    QVERIFY2(fixture.gameMatches(m_v1, &error), qPrintable(error));
    const Version installed = Version::fromFile(fixture.gameFolder() + "/version.txt");
    QVERIFY(installed.equals(Version::fromVersionText("1.0.0.0", "win32", "vardenonline")));
    // A finished install leaves the manifest, its stored time and the cached table of contents in
    // the game folder; the loop passes each name as its failure message.
    for (const char* name : {"manifest.xml", "manifest_time", "toc_latest.xml"})
        QVERIFY2(QFile::exists(fixture.gameFolder() + '/' + name), name);
    // No temporary version file is left over, and with only release files in the folder no
    // foreign-files record is written.
    QVERIFY(!QFile::exists(fixture.gameFolder() + "/version.txt.temp"));
    QVERIFY(!QFile::exists(fixture.gameFolder() + "/foreign_files.txt"));
    // After a finished pass the action button offers Play and a server switch is allowed again.
    QCOMPARE(fixture.view.lastMode(), UpdateView::ActionMode::Play);
    QVERIFY(fixture.flow->switchingAllowed());
    // The progress display went through the check and the update and ended idle.
    bool sawUpdating = false;
    // Any Updating report at all is enough, while the last report must be Idle.
    for (const UpdateProgress& progress : fixture.view.progress)
        sawUpdating = sawUpdating || progress.phase == UpdateProgress::Phase::Updating;
    QVERIFY(sawUpdating);
    QCOMPARE(fixture.view.progress.last().phase, UpdateProgress::Phase::Idle);
}

void tst_UpdateFlowInstall::patchUpdateDownloadsOnlyPatches()
{
    UpdateFlowFixture fixture;
    installFirstVersion(fixture);
    // The helper's failures end only the helper, so the test stops here on its own.
    if (QTest::currentTestFailed())
        return;

    const UpdateFlowFixture::Result result = fixture.runPass();
    QVERIFY2(result.outcome == UpdateFlowFixture::Outcome::Finished, qPrintable(result.message));
    QString error;
    QVERIFY2(fixture.gameMatches(m_v2, &error), qPrintable(error));
    QVERIFY(Version::fromFile(fixture.gameFolder() + "/version.txt")
                .equals(Version::fromVersionText("1.1.0.0", "win32", "vardenonline")));

    const QStringList requests = fixture.accessLog();
    const QString patchFolder = "/autoupdate/perfileupdate/vardenonline-win32-patch-1.0.000.0-to-1.1.000.0/";
    QVERIFY2(requests.contains(patchFolder + "manifest.xml"), qPrintable(requests.join('\n')));
    QStringList archives;
    for (const QString& request : requests) {
        // No request may contain a doubled slash, which would come from joining a base that ends
        // in a slash with a path that starts with one.
        QVERIFY2(!request.contains("//"), qPrintable(request));
        if (request.endsWith(".zip"))
            archives.append(request);
    }
    // The changed file came as a delta patch; unchanged files were not fetched; only the new file and the
    // version file (never patched) came whole.
    QCOMPARE(archives.size(), 3);
    // Of the three archives exactly one comes from the patch folder; the next two checks tie the
    // others to new.txt and version.txt.
    QCOMPARE(archives.filter(patchFolder).size(), 1);
    QVERIFY2(archives.filter("new.txt.zip").size() == 1, qPrintable(archives.join('\n')));
    QVERIFY2(archives.filter("version.txt.zip").size() == 1, qPrintable(archives.join('\n')));
    // level0.bin must not have come from a full-release folder, which would mean the patch was
    // passed over.
    QVERIFY2(archives.filter("level0.bin.zip").filter("full").isEmpty(), qPrintable(archives.join('\n')));

    // Files and folders the new table of contents no longer lists are gone from our installation.
    QVERIFY(!QFile::exists(fixture.gameFolder() + "/data/old-only.txt"));
    // The folder that held the dropped file is removed as well, not just the file.
    QVERIFY(!QFileInfo::exists(fixture.gameFolder() + "/data/oldfolder"));
}

void tst_UpdateFlowInstall::missingPatchManifestUpdatesWholeFiles()
{
    UpdateFlowFixture fixture;
    installFirstVersion(fixture);
    if (QTest::currentTestFailed())
        return;
    // Deleting the published patch manifest leaves the flow no patch description for 1.0 to 1.1,
    // so it must fall back.
    const QString patchManifest =
        fixture.treeFolder() + "/perfileupdate/vardenonline-win32-patch-1.0.000.0-to-1.1.000.0/manifest.xml";
    QVERIFY(QFile::remove(patchManifest));

    const UpdateFlowFixture::Result result = fixture.runPass();
    QVERIFY2(result.outcome == UpdateFlowFixture::Outcome::Finished, qPrintable(result.message));
    QString error;
    QVERIFY2(fixture.gameMatches(m_v2, &error), qPrintable(error));
    // Only archive requests are kept; none may come from a patch folder, and level0.bin must have
    // arrived whole from the 1.1 full-release folder.
    const QStringList archives = fixture.accessLog().filter(".zip");
    QVERIFY2(archives.filter("-patch-").isEmpty(), qPrintable(archives.join('\n')));
    QVERIFY2(archives.filter("full-1.1.000.0/data/level0.bin.zip").size() == 1, qPrintable(archives.join('\n')));
}

void tst_UpdateFlowInstall::repairRestoresCorruptedAndDeletedFiles()
{
    UpdateFlowFixture fixture;
    // With publishSecond false only v1 stays on the server, so the repair checks against the
    // installed release.
    installFirstVersion(fixture, false);
    if (QTest::currentTestFailed())
        return;
    QByteArray corrupted = m_v1.value("data/level0.bin");
    // XOR with 0x55 alters the byte at offset 1000, so the size stays the same and only a content
    // check can find the damage.
    corrupted[1000] = char(corrupted[1000] ^ 0x55);
    QVERIFY(writeFile(fixture.gameFolder() + "/data/level0.bin", corrupted));
    QVERIFY(QFile::remove(fixture.gameFolder() + "/data/same.txt"));

    // RequestRepair starts this pass as a repair instead of an update.
    const UpdateFlowFixture::Result result = fixture.runPass([&] { fixture.flow->RequestRepair(); });
    QVERIFY2(result.outcome == UpdateFlowFixture::Outcome::Finished, qPrintable(result.message));
    QString error;
    QVERIFY2(fixture.gameMatches(m_v1, &error), qPrintable(error));
    // Only the two damaged files were fetched again.
    const QStringList archives = fixture.accessLog().filter(".zip");
    // Two archives: the corrupted level0.bin and the deleted same.txt; every other file passed the
    // check.
    QCOMPARE(archives.size(), 2);
    bool titled = false;
    qint64 checkTotal = 0;
    // The repair title must appear in at least one report, and checkTotal keeps the largest total
    // seen in the Checking phase.
    for (const UpdateProgress& progress : fixture.view.progress) {
        titled = titled || progress.title.key == UpdateFlowTexts::KeyRepairingVersion;
        if (progress.phase == UpdateProgress::Phase::Checking)
            checkTotal = qMax(checkTotal, progress.total);
    }
    QVERIFY(titled);
    // The check's bar runs over the bytes of the release's files (the deleted one at its listed size).
    qint64 gameBytes = QFileInfo(fixture.gameFolder() + "/version.txt").size();
    for (const QByteArray& content : qAsConst(m_v1))
        gameBytes += content.size();
    QCOMPARE(checkTotal, gameBytes);
}

void tst_UpdateFlowInstall::foreignFolderIsNeverEmptied()
{
    UpdateFlowFixture fixture;
    // Files written before the install make the game folder not only the launcher's.
    QVERIFY(writeFile(fixture.gameFolder() + "/mine.txt", "my own notes"));
    QVERIFY(writeFile(fixture.gameFolder() + "/docs/letter.txt", "a letter"));
    installFirstVersion(fixture);
    if (QTest::currentTestFailed())
        return;
    // The install records that the folder held foreign files and leaves the user's file untouched.
    QVERIFY(QFile::exists(fixture.gameFolder() + "/foreign_files.txt"));
    QCOMPARE(fixture.readGameFile("mine.txt"), QByteArray("my own notes"));

    // The folder now holds version.txt and manifest.xml too; it still is not only ours.
    const UpdateFlowFixture::Result result = fixture.runPass();
    QVERIFY2(result.outcome == UpdateFlowFixture::Outcome::Finished, qPrintable(result.message));
    QString error;
    QVERIFY2(fixture.gameMatches(m_v2, &error), qPrintable(error));
    QCOMPARE(fixture.readGameFile("mine.txt"), QByteArray("my own notes"));
    QCOMPARE(fixture.readGameFile("docs/letter.txt"), QByteArray("a letter"));
    // old-only.txt, which v2's table of contents no longer lists, stays: a folder with foreign
    // files is not cleaned of unlisted files.
    QVERIFY(QFile::exists(fixture.gameFolder() + "/data/old-only.txt"));
}

void tst_UpdateFlowInstall::tocFailureFallsBackToCachedToc_data()
{
    QTest::addColumn<bool>("cached");
    QTest::newRow("cached table of contents") << true;
    QTest::newRow("no cached table of contents") << false;
}

void tst_UpdateFlowInstall::tocFailureFallsBackToCachedToc()
{
    QFETCH(bool, cached);
    UpdateFlowFixture fixture;
    QString error;
    QVERIFY2(fixture.publish({{"1.0.0.0", m_v1}}, &error), qPrintable(error));
    // The fault server is used here so that single paths can be made to answer with a chosen
    // status.
    QVERIFY2(fixture.startFaultServer(&error), qPrintable(error));
    fixture.createFlow(fixture.faultBase());
    // The first pass installs normally and caches toc_latest.xml.
    UpdateFlowFixture::Result result = fixture.runPass();
    QVERIFY2(result.outcome == UpdateFlowFixture::Outcome::Finished, qPrintable(result.message));

    const QString toc = "/autoupdate/perfileupdate/win32_vardenonline-win32-full-1.0.000.0/toc_win32.xml";
    // From now on the release's table of contents answers 404.
    fixture.faults.addBehaviour(toc, FaultServer::Behaviour::withStatus(404));
    // Without the cached copy the flow has nothing to fall back on.
    if (!cached)
        QVERIFY(QFile::remove(fixture.gameFolder() + "/toc_latest.xml"));
    // Removing same.txt gives the repair something it must restore.
    QVERIFY(QFile::remove(fixture.gameFolder() + "/data/same.txt"));
    // Clearing the view leaves only the repair pass's status pages for the check below.
    fixture.view.clear();

    result = fixture.runPass([&] { fixture.flow->RequestRepair(); });
    // The count includes the first pass's fetch, so two or more shows the repair asked for it
    // again.
    QVERIFY(fixture.faults.requestCount(toc) >= 2);
    UpdateText shown;
    // Keeps the last non-empty status page that was shown.
    for (const UpdateText& page : fixture.view.statusPages) {
        if (!page.isEmpty())
            shown = page;
    }
    QCOMPARE(shown.key, QString(UpdateFlowTexts::KeyCannotDownloadLatest));
    // The page names the failing path relative to the base, together with the error name reported
    // for the 404.
    QCOMPARE(shown.args,
             QStringList({"win32_vardenonline-win32-full-1.0.000.0/toc_win32.xml", "ContentNotFoundError"}));
    if (cached) {
        QVERIFY2(result.outcome == UpdateFlowFixture::Outcome::Finished, qPrintable(result.message));
        QVERIFY2(fixture.gameMatches(m_v1, &error), qPrintable(error));
    } else {
        // Without a cache the pass fails as a network failure, offers Retry and leaves same.txt
        // missing.
        QVERIFY(result.outcome == UpdateFlowFixture::Outcome::Failed);
        QCOMPARE(result.failure, UpdateFlow::Failure::Network);
        QCOMPARE(fixture.view.lastMode(), UpdateView::ActionMode::Retry);
        QVERIFY(!QFile::exists(fixture.gameFolder() + "/data/same.txt"));
    }
}

void tst_UpdateFlowInstall::runningGameStopsTheUpdate()
{
    UpdateFlowFixture fixture;
    QString error;
    QVERIFY2(fixture.publish({{"1.0.0.0", m_v1}}, &error), qPrintable(error));
    QVERIFY2(fixture.startNginx(&error), qPrintable(error));
    fixture.createFlow(fixture.nginxBase());
    // The fixture reports the game as running before the pass starts.
    fixture.gameRunning = true;

    const UpdateFlowFixture::Result result = fixture.runPass();
    QVERIFY(result.outcome == UpdateFlowFixture::Outcome::Failed);
    QCOMPARE(result.failure, UpdateFlow::Failure::GameRunning);
    // Exactly one message: an error with the generic error title and the game-running text.
    QCOMPARE(fixture.view.messages.size(), 1);
    QCOMPARE(fixture.view.messages.first().kind, UpdateView::MessageKind::Error);
    QCOMPARE(fixture.view.messages.first().title.key, QString(UpdateFlowTexts::KeyError));
    QCOMPARE(fixture.view.messages.first().text.key, QString(UpdateFlowTexts::KeyGameRunning));
    QCOMPARE(fixture.view.lastMode(), UpdateView::ActionMode::Retry);
    // Nothing was installed and no archive was fetched, so the check stops the pass before any
    // download.
    QVERIFY(!QFile::exists(fixture.gameFolder() + "/Varden-Online.exe"));
    QVERIFY(fixture.accessLog().filter(".zip").isEmpty());

    // Once the game has ended, Retry installs.
    fixture.gameRunning = false;
    // A second runPass on the same flow stands in for pressing Retry.
    const UpdateFlowFixture::Result retried = fixture.runPass();
    QVERIFY2(retried.outcome == UpdateFlowFixture::Outcome::Finished, qPrintable(retried.message));
    QVERIFY2(fixture.gameMatches(m_v1, &error), qPrintable(error));
}

void tst_UpdateFlowInstall::networkFailureStartsThePassAgain()
{
    UpdateFlowFixture fixture;
    QString error;
    QVERIFY2(fixture.publish({{"1.0.0.0", m_v1}}, &error), qPrintable(error));
    QVERIFY2(fixture.startFaultServer(&error), qPrintable(error));
    // The manifest is missing during a short outage, which ends while the second pause runs.
    QFile published(fixture.treeFolder() + "/manifest.xml");
    QVERIFY(published.open(QIODevice::ReadOnly));
    const QByteArray manifest = published.readAll();
    fixture.faults.addBehaviour("/autoupdate/manifest.xml", FaultServer::Behaviour::withStatus(404));
    // Three retry passes let the outage last through two of them.
    fixture.createFlow(fixture.faultBase(), [](UpdateFlow::Settings& settings) { settings.networkRetryPasses = 3; });
    QSignalSpy retrying(fixture.flow.get(), &UpdateFlow::passRetrying);
    // The handler runs on every passRetrying; at attempt 2 it restores the manifest, so the next
    // try succeeds.
    QObject::connect(fixture.flow.get(), &UpdateFlow::passRetrying, [&](int attempt) {
        if (attempt == 2)
            fixture.faults.setFile("/autoupdate/manifest.xml", manifest);
    });

    const UpdateFlowFixture::Result result = fixture.runPass();
    QVERIFY2(result.outcome == UpdateFlowFixture::Outcome::Finished, qPrintable(result.message));
    // Two retries, numbered from 1 in the signal's first argument.
    QCOMPARE(retrying.size(), 2);
    QCOMPARE(retrying.at(0).at(0).toInt(), 1);
    QCOMPARE(retrying.at(1).at(0).toInt(), 2);
    // The pause grows: the second is at least the first one's minimum, twice over.
    QVERIFY(retrying.at(1).at(1).toInt() >= 20);
    QVERIFY2(fixture.gameMatches(m_v1, &error), qPrintable(error));
    // The flow reports the release as installed after the retried pass.
    QVERIFY(fixture.flow->releaseInstalled());

    // Without retries left, the same outage ends the pass.
    fixture.faults.addBehaviour("/autoupdate/manifest.xml", FaultServer::Behaviour::withStatus(404));
    // Removing the installed manifest.xml means the pass needs the server's copy again.
    QVERIFY(QFile::remove(fixture.gameFolder() + "/manifest.xml"));
    // With networkRetryPasses set to 1 there is no room for a retry.
    fixture.createFlow(fixture.faultBase(), [](UpdateFlow::Settings& settings) { settings.networkRetryPasses = 1; });
    const UpdateFlowFixture::Result failed = fixture.runPass();
    QVERIFY(failed.outcome == UpdateFlowFixture::Outcome::Failed);
    QCOMPARE(failed.failure, UpdateFlow::Failure::Network);
}

void tst_UpdateFlowInstall::noUpdateEndsAtOnce()
{
    UpdateFlowFixture fixture;
    QString error;
    QVERIFY2(fixture.publish({{"1.0.0.0", m_v1}}, &error), qPrintable(error));
    QVERIFY2(fixture.startNginx(&error), qPrintable(error));
    // The noUpdate setting is turned on for this flow.
    fixture.createFlow(fixture.nginxBase(), [](UpdateFlow::Settings& settings) { settings.noUpdate = true; });

    const UpdateFlowFixture::Result result = fixture.runPass([&] { fixture.flow->BeginStartup(); }, 5000);
    QVERIFY(result.outcome == UpdateFlowFixture::Outcome::Finished);
    QCOMPARE(fixture.view.lastMode(), UpdateView::ActionMode::Play);
    // An empty access log and no executable show the pass never contacted the server, yet it still
    // ends in Play.
    QVERIFY(fixture.accessLog().isEmpty());
    QVERIFY(!QFile::exists(fixture.gameFolder() + "/Varden-Online.exe"));
}

void tst_UpdateFlowInstall::notEnoughSpaceStopsAtStart()
{
    UpdateFlowFixture fixture;
    QString error;
    QVERIFY2(fixture.publish({{"1.0.0.0", m_v1}}, &error), qPrintable(error));
    QVERIFY2(fixture.startNginx(&error), qPrintable(error));
    // More than any disk of this machine holds: a petabyte.
    fixture.createFlow(fixture.nginxBase(),
                       [](UpdateFlow::Settings& settings) { settings.requiredMegabytes = 1000LL * 1000 * 1000; });

    // The space check fails before anything is fetched.
    const UpdateFlowFixture::Result result = fixture.runPass([&] { fixture.flow->BeginStartup(); }, 5000);
    QVERIFY(result.outcome == UpdateFlowFixture::Outcome::Failed);
    QCOMPARE(result.failure, UpdateFlow::Failure::DiskSpace);
    QCOMPARE(fixture.view.statusPages.last(), UpdateText("Not enough space!"));
    QCOMPARE(fixture.view.messages.size(), 1);
    QCOMPARE(fixture.view.messages.first().title, UpdateText("Not enough diskspace"));
    QCOMPARE(fixture.view.messages.first().text.key, QString(UpdateFlowTexts::KeyNotEnoughDiskSpace));
    // The message's first argument is the required size in megabytes, as it was set.
    QCOMPARE(fixture.view.messages.first().text.args.first(), QString("1000000000"));
    // The space check happens before any request is made.
    QVERIFY(fixture.accessLog().isEmpty());
}

void tst_UpdateFlowInstall::tempFolderReplacesLeftovers()
{
    UpdateFlowFixture fixture;
    // Two folders are planted in the temp folder: one named with the configured prefix and a dash,
    // and one with another name.
    const QString leftover = fixture.path("temp/varden-test-old");
    const QString stranger = fixture.path("temp/someone-else");
    QVERIFY(QDir().mkpath(leftover + "/downloads"));
    QVERIFY(QDir().mkpath(stranger));
    // Nothing listens at this base; creating the flow is enough to set up its temporary folder.
    fixture.createFlow("http://127.0.0.1:9/autoupdate/",
                       [](UpdateFlow::Settings& settings) { settings.tempFolderName = "varden-test"; });
    // Only the folder carrying the prefix was removed; the other one survives.
    QVERIFY(!QFileInfo::exists(leftover));
    QVERIFY(QFileInfo::exists(stranger));
    // The new folder sits directly in the temp folder and its name starts with the prefix and a
    // dash.
    const QString folder = fixture.flow->temporaryFolder();
    QVERIFY2(QFileInfo(folder).isDir(), qPrintable(folder));
    QVERIFY(QFileInfo(folder).fileName().startsWith("varden-test-"));
    QCOMPARE(QFileInfo(folder).absolutePath(), QFileInfo(fixture.path("temp")).absoluteFilePath());
}

// QTEST_GUILESS_MAIN runs the slots under a QCoreApplication with its event loop; the moc include
// is needed because the Q_OBJECT class is declared in this .cpp.
QTEST_GUILESS_MAIN(tst_UpdateFlowInstall)
#include "tst_UpdateFlowInstall.moc"
