/*
 * Each test publishes a release tree with a chosen secret key, serves it from a local web server,
 * sets the public keys the update flow trusts, runs one pass and checks the outcome and the game
 * folder. initTestCase writes two versions of the game's files and makes three key pairs with the
 * publish tool. tamper alters one document or archive after publishing, and a sorted listing of
 * the game folder taken before the pass must match the one taken after when a document is refused.
 * The last test drives the command-line publish and update programs directly and uses only their
 * exit codes, output and files.
 */
#include "support/TestFiles.h"
#include "support/TestPaths.h"
#include "support/UpdateFlowFixture.h"

#include "update/ReleaseSignature.h"
#include "update/Version.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// Releases signed by varden-publish with the studio's key: the launcher installs them, and refuses every
// document that is not signed by a key it trusts, before anything in the game folder is deleted or written.
class tst_ReleaseSignatures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void signedReleaseInstalls_data();
    void signedReleaseInstalls();
    void tamperingIsRefusedBeforeAnyWrite_data();
    void tamperingIsRefusedBeforeAnyWrite();
    void toolsPublishInstallPatchAndRotate();

private:
    struct Run
    {
        // -1 when the program timed out or did not exit normally.
        int exitCode = -1;
        QByteArray output;
    };

    static Run runProgram(const QString& name, const QStringList& arguments);
    static QStringList listing(const QString& folder);
    // How many documents of the tree there are, or -1 when one does not verify with key name's public key.
    int documentsVerifying(const QString& tree, const QString& name) const;
    QString keyFile(const QString& name) const { return m_keys.filePath(name); }
    QByteArray secretKey(const QString& name) const;
    // The public key as an environment lists it.
    QString publicKey(const QString& name) const;
    QString tocPath(const QString& version) const;
    void tamper(UpdateFlowFixture& fixture, const QString& tampering);

    QTemporaryDir m_keys;
    ReleaseFixture::Files m_v1;
    ReleaseFixture::Files m_v2;
};

tst_ReleaseSignatures::Run tst_ReleaseSignatures::runProgram(const QString& name, const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(TestPaths::builtProgram(name), arguments);
    Run run;
    // Each program gets two minutes; on timeout it is killed and the run is returned with -1 and
    // no output.
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    // Channels are merged, so this holds standard output and standard error together.
    run.output = process.readAll();
    return run;
}

// The game's files; the update's own bookkeeping (a trusted manifest, its time) may change.
QStringList tst_ReleaseSignatures::listing(const QString& folder)
{
    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString entry = it.next();
        const QFileInfo info(entry);
        // Files whose names start with manifest or toc_ are left out. Each other entry records its
        // path, its size and the hex of its first 64 bytes, so any change to the game files shows.
        if (!info.fileName().startsWith("manifest") && !info.fileName().startsWith("toc_"))
            entries.append(entry + ' ' + QString::number(info.size()) + ' ' +
                           TestFiles::readFile(entry).left(64).toHex());
    }
    // Sorted so the listing does not depend on the iteration order.
    entries.sort();
    return entries;
}

int tst_ReleaseSignatures::documentsVerifying(const QString& tree, const QString& name) const
{
    QByteArray key;
    QString error;
    if (!ReleaseSignature::readKeyFile(keyFile(name + ".pub"), ReleaseSignature::PublicKeyBytes, key, error))
        return -1;
    QDirIterator documents(tree, {"*.xml"}, QDir::Files, QDirIterator::Subdirectories);
    int count = 0;
    // count grows only after a document verifies; the first failure logs the error and returns -1.
    for (; documents.hasNext(); ++count) {
        if (!ReleaseSignature::verifyFile(documents.next(), {key}, error)) {
            qWarning() << error;
            return -1;
        }
    }
    return count;
}

QByteArray tst_ReleaseSignatures::secretKey(const QString& name) const
{
    QByteArray key;
    QString error;
    // An empty array when the key file cannot be read.
    return ReleaseSignature::readKeyFile(keyFile(name + ".secret"), ReleaseSignature::SecretKeyBytes, key, error)
               ? key
               : QByteArray();
}

QString tst_ReleaseSignatures::publicKey(const QString& name) const
{
    QByteArray key;
    QString error;
    // A read failure is ignored and gives an empty string.
    ReleaseSignature::readKeyFile(keyFile(name + ".pub"), ReleaseSignature::PublicKeyBytes, key, error);
    return QString::fromLatin1(key.toHex());
}

QString tst_ReleaseSignatures::tocPath(const QString& version) const
{
    // Uses the same platform and kind as the published versions, so the path points into the
    // fixture's tree.
    return Version::fromVersionText(version, "win32", "vardenonline").tocPath();
}

void tst_ReleaseSignatures::initTestCase()
{
    m_v1 = {{"Varden-Online.exe", QByteArray("program ").repeated(3000)},
            {"data/level0.bin", QByteArray("level ").repeated(9000)},
            {"data/notes.txt", "notes"}};
    m_v2 = m_v1;
    m_v2["data/level0.bin"].replace(20000, 5, "LEVEL");
    m_v2["data/notes.txt"] = "notes of 1.1";
    QVERIFY(m_keys.isValid());
    for (const char* name : {"old", "new", "stranger"}) {
        // --make-key writes the pair that keyFile later finds as name.pub and name.secret.
        const Run run = runProgram("varden-publish", {"--make-key", keyFile(name)});
        QVERIFY2(run.exitCode == 0, run.output.constData());
    }
}

void tst_ReleaseSignatures::signedReleaseInstalls_data()
{
    QTest::addColumn<bool>("signedWithNewKey");
    QTest::newRow("the only key") << false;
    // Signed with the new key while both keys are trusted, the release installs just as with the
    // old key alone.
    QTest::newRow("the new key while both are trusted") << true;
}

void tst_ReleaseSignatures::signedReleaseInstalls()
{
    QFETCH(bool, signedWithNewKey);
    UpdateFlowFixture fixture;
    QString error;
    ReleaseFixture::Options options;
    options.signingKeyFile = keyFile(signedWithNewKey ? "new.secret" : "old.secret");
    QVERIFY2(fixture.publish({{"1.0.0.0", m_v1}}, &error, options), qPrintable(error));
    QVERIFY2(fixture.startNginx(&error), qPrintable(error));
    fixture.releaseKeys = QStringList{publicKey("old")};
    if (signedWithNewKey)
        fixture.releaseKeys.append(publicKey("new"));
    fixture.createFlow(fixture.nginxBase());

    const UpdateFlowFixture::Result result = fixture.runPass();
    QVERIFY2(result.outcome == UpdateFlowFixture::Outcome::Finished, qPrintable(result.message));
    QVERIFY2(fixture.gameMatches(m_v1, &error), qPrintable(error));
    QVERIFY(fixture.flow->releaseInstalled());
}

void tst_ReleaseSignatures::tamperingIsRefusedBeforeAnyWrite_data()
{
    QTest::addColumn<QString>("tampering");
    QTest::addColumn<bool>("fromV1");
    QTest::addColumn<bool>("untrusted");
    QTest::newRow("manifest signed by a stranger") << "manifest stranger" << false << true;
    QTest::newRow("manifest changed, not signed again") << "manifest changed" << false << true;
    QTest::newRow("manifest without signature") << "manifest unsigned" << false << true;
    QTest::newRow("table of contents changed, not signed again") << "toc changed" << false << true;
    QTest::newRow("table of contents signed by a stranger") << "toc stranger" << false << true;
    QTest::newRow("patch manifest changed, not signed again") << "patch changed" << true << true;
    QTest::newRow("patch manifest signed by a stranger") << "patch stranger" << true << true;
    QTest::newRow("archive replaced") << "archive" << false << false;
    QTest::newRow("archive replaced, MD5 forged in the table of contents") << "archive forged" << false << true;
}

// The release is 1.0.0.0 and 1.1.0.0 (with a patch between them), signed with the old key.
void tst_ReleaseSignatures::tamper(UpdateFlowFixture& fixture, const QString& tampering)
{
    const QString tree = fixture.treeFolder() + '/';
    const QString manifest = tree + "manifest.xml";
    const QString toc = tree + tocPath("1.1.0.0");
    const QString patch = tree + Version::fromVersionText("1.0.0.0", "win32", "vardenonline")
                                     .patchManifestPath(Version::fromVersionText("1.1.0.0", "win32", "vardenonline"));
    // The tampering text picks the document by its prefix; the patch manifest is the default.
    const QString document = tampering.startsWith("manifest") ? manifest : tampering.startsWith("toc") ? toc : patch;
    if (tampering.endsWith("stranger"))
        QVERIFY(TestFiles::writeFile(document + ".sig",
                                     ReleaseSignature::sign(TestFiles::readFile(document), secretKey("stranger"))));
    if (tampering.endsWith("changed"))
        QVERIFY(TestFiles::writeFile(document, TestFiles::readFile(document).replace("</", " </")));
    if (tampering.endsWith("unsigned"))
        QVERIFY(QFile::remove(document + ".sig"));
    if (!tampering.startsWith("archive"))
        return;
    // Another valid archive under the genuine one's name, from a release of other content.
    QString error;
    const QString other = fixture.path("other/");
    // A separately published release gives an archive that is valid in its own right, with other
    // content.
    QVERIFY2(ReleaseFixture::publish(other, {{"1.1.0.0", {{"data/notes.txt", "NOTES OF 1.1"}}}}, &error),
             qPrintable(error));
    const QString archive = QFileInfo(toc).path() + "/data/notes.txt.zip";
    QVERIFY(QFile::remove(archive));
    QVERIFY(QFile::copy(QFileInfo(other + tocPath("1.1.0.0")).path() + "/data/notes.txt.zip", archive));
    if (tampering == "archive forged") {
        const auto entry = [](const QByteArray& document) {
            const int start = document.indexOf("<file path=\"data/notes.txt.zip\"");
            return document.mid(start, document.indexOf("/>", start) + 2 - start);
        };
        const QByteArray forged = entry(TestFiles::readFile(other + tocPath("1.1.0.0")));
        QVERIFY(!forged.isEmpty());
        // The genuine entry for the archive is swapped for the other release's entry, so the hash
        // matches the archive. The table of contents then no longer matches its signature.
        QVERIFY(TestFiles::writeFile(toc, TestFiles::readFile(toc).replace(entry(TestFiles::readFile(toc)), forged)));
    }
}

void tst_ReleaseSignatures::tamperingIsRefusedBeforeAnyWrite()
{
    QFETCH(QString, tampering);
    QFETCH(bool, fromV1);
    QFETCH(bool, untrusted);
    UpdateFlowFixture fixture;
    QString error;
    ReleaseFixture::Options options;
    options.signingKeyFile = keyFile("old.secret");
    QVERIFY2(fixture.publish({{"1.0.0.0", m_v1}, {"1.1.0.0", m_v2}}, &error, options), qPrintable(error));
    tamper(fixture, tampering);
    // QVERIFY inside tamper returns only from tamper, so the test stops here itself.
    if (QTest::currentTestFailed())
        return;
    ReleaseFixture::Files installed = fromV1 ? m_v1 : ReleaseFixture::Files{{"data/old.txt", "from an older release"}};
    installed.insert("version.txt", fromV1 ? "vardenonline-win32-full-1.0.0.0" : "vardenonline-win32-full-0.9.0.0");
    QVERIFY2(ReleaseFixture::writeFiles(fixture.gameFolder(), installed, &error), qPrintable(error));
    // Taken after the installed files are written and before the pass, to compare against the
    // folder afterwards.
    const QStringList before = listing(fixture.gameFolder());
    QVERIFY2(fixture.startNginx(&error), qPrintable(error));
    fixture.releaseKeys = QStringList{publicKey("old")};
    fixture.createFlow(fixture.nginxBase());

    const UpdateFlowFixture::Result result = fixture.runPass();
    QVERIFY(result.outcome == UpdateFlowFixture::Outcome::Failed);
    if (!untrusted) {
        // The documents were genuine: the forged file is refused by its hash and never replaces anything.
        QCOMPARE(result.failure, UpdateFlow::Failure::ServerData);
        // The refused archive left notes.txt absent, old.txt in place and the version file
        // unchanged.
        QVERIFY(!QFile::exists(fixture.gameFolder() + "/data/notes.txt"));
        QVERIFY(QFile::exists(fixture.gameFolder() + "/data/old.txt"));
        QCOMPARE(TestFiles::readFile(fixture.gameFolder() + "/version.txt"),
                 QByteArray("vardenonline-win32-full-0.9.0.0"));
        return;
    }
    QCOMPARE(result.failure, UpdateFlow::Failure::Untrusted);
    // Nothing in the game folder was written or deleted before the refusal.
    QCOMPARE(listing(fixture.gameFolder()), before);
}

// The studio's whole cycle with the real programs: an unsigned release is refused by a launcher that checks
// signatures; publishing it again with the key signs it; a patch update; an unsigned publish onto the signed
// tree is refused; a new key signs the whole tree again, and launchers trusting both keys accept it.
void tst_ReleaseSignatures::toolsPublishInstallPatchAndRotate()
{
    UpdateFlowFixture fixture;
    QString error;
    QVERIFY2(ReleaseFixture::writeFiles(fixture.path("v1"), m_v1, &error), qPrintable(error));
    QVERIFY2(ReleaseFixture::writeFiles(fixture.path("v2"), m_v2, &error), qPrintable(error));
    const QString tree = fixture.treeFolder();
    const QStringList v1 = {"1.0.0.0=" + fixture.path("v1")};
    const QStringList both = v1 + QStringList{"1.1.0.0=" + fixture.path("v2")};
    const auto publish = [&](const QString& key, const QStringList& versions) {
        // An empty key leaves out --sign-key, which publishes unsigned.
        return runProgram("varden-publish", QStringList{"--out", tree} +
                                                (key.isEmpty() ? QStringList() : QStringList{"--sign-key", key}) +
                                                versions);
    };
    const auto update = [&](const QStringList& keys, const QStringList& extra = {}, const QString& game = {}) {
        QStringList arguments = {"--base",     fixture.nginxBase(),
                                 "--game-dir", game.isEmpty() ? fixture.gameFolder() : game,
                                 "--retries",  "0"};
        for (const QString& key : keys)
            arguments += QStringList{"--trust-key", keyFile(key + ".pub")};
        return runProgram("varden-update", arguments + extra);
    };
    QCOMPARE(publish(QString(), v1).exitCode, 0);
    QVERIFY2(fixture.startNginx(&error), qPrintable(error));
    // The unsigned tree is refused with exit code 11, and no game file is written.
    QCOMPARE(update({"old"}).exitCode, 11);
    QVERIFY(!QFile::exists(fixture.gameFolder() + "/data/level0.bin"));

    Run run = publish(keyFile("old.secret"), v1);
    QVERIFY2(run.exitCode == 0, run.output.constData());
    run = update({"old"});
    QVERIFY2(run.exitCode == 0, run.output.constData());
    QVERIFY2(fixture.gameMatches(m_v1, &error), qPrintable(error));

    run = publish(keyFile("old.secret"), both);
    QVERIFY2(run.exitCode == 0, run.output.constData());
    run = update({"old"});
    QVERIFY2(run.exitCode == 0, run.output.constData());
    QVERIFY2(fixture.gameMatches(m_v2, &error), qPrintable(error));
    // The access log shows a patch archive was fetched, so the second update went by patch, not by
    // full download.
    QVERIFY(!fixture.accessLog().filter(".xdelta.zip").isEmpty());

    const QStringList signedTree = TestFiles::treeSnapshot(tree);
    run = publish(QString(), both);
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.output.contains("--sign-key"), run.output.constData());
    // The refused unsigned publish named --sign-key in its output and left every file of the
    // signed tree as it was.
    QCOMPARE(TestFiles::treeSnapshot(tree), signedTree);

    run = publish(keyFile("new.secret"), {"1.1.0.0=" + fixture.path("v2")});
    QVERIFY2(run.exitCode == 0, run.output.constData());
    // The manifest, two tables of contents and the patch manifest, all signed with the new key.
    QCOMPARE(documentsVerifying(tree, "new"), 4);
    // Launchers trusting only the old key refuse the re-signed tree, with exit code 11.
    QCOMPARE(update({"old"}, {"--verify"}).exitCode, 11);
    run = update({"old", "new"}, {"--verify"});
    QVERIFY2(run.exitCode == 0, run.output.constData());
    run = update({"old", "new"}, {}, fixture.path("fresh"));
    QVERIFY2(run.exitCode == 0, run.output.constData());
    QCOMPARE(TestFiles::readFile(fixture.path("fresh/data/notes.txt")), m_v2.value("data/notes.txt"));
}

QTEST_GUILESS_MAIN(tst_ReleaseSignatures)
#include "tst_ReleaseSignatures.moc"
