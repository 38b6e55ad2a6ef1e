#include "support/UpdateFlowFixture.h"

#include "update/ReleaseSignature.h"
#include "update/Version.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QtTest>

// Releases signed with the studio's key: the launcher installs them, and refuses every document that is not
// signed by a key it trusts, before anything in the game folder is deleted or written.
class tst_ReleaseSignatures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void signedReleaseInstalls_data();
    void signedReleaseInstalls();
    void tamperingIsRefusedBeforeAnyWrite_data();
    void tamperingIsRefusedBeforeAnyWrite();

private:
    // Adds the SHA-256 of every file to the table of contents and signs every document of the tree with key.
    bool signTree(const QString& tree, const QByteArray& secretKey) const;
    static bool write(const QString& path, const QByteArray& content);
    static QByteArray read(const QString& path);
    static QStringList listing(const QString& folder);

    ReleaseFixture::Files m_files;
    QByteArray m_oldSecret, m_oldPublic, m_newSecret, m_newPublic, m_strangerSecret, m_strangerPublic;
};

bool tst_ReleaseSignatures::write(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

QByteArray tst_ReleaseSignatures::read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList tst_ReleaseSignatures::listing(const QString& folder)
{
    QStringList entries;
    // The game's files; the update's own bookkeeping (a trusted manifest, its time) may change.
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString entry = it.next();
        if (!QFileInfo(entry).fileName().startsWith("manifest") && !QFileInfo(entry).fileName().startsWith("toc_"))
            entries.append(entry);
    }
    entries.sort();
    return entries;
}

void tst_ReleaseSignatures::initTestCase()
{
    m_files = {{"Varden-Online.exe", QByteArray("program ").repeated(3000)},
               {"data/level0.bin", QByteArray("level ").repeated(9000)},
               {"data/notes.txt", "notes"}};
    QString error;
    QVERIFY(ReleaseSignature::makeKeyPair(m_oldSecret, m_oldPublic, error));
    QVERIFY(ReleaseSignature::makeKeyPair(m_newSecret, m_newPublic, error));
    QVERIFY(ReleaseSignature::makeKeyPair(m_strangerSecret, m_strangerPublic, error));
}

bool tst_ReleaseSignatures::signTree(const QString& tree, const QByteArray& secretKey) const
{
    const QString toc = tree + '/' + Version::fromVersionText("1.0.0.0", "win32", "vardenonline").tocPath();
    QByteArray content = read(toc);
    ReleaseFixture::Files files = m_files;
    files.insert("version.txt", read(tree + "/../../game-version.txt"));
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        const QByteArray marker = "path=\"" + it.key().toUtf8() + ".zip\"";
        const QByteArray sha = QCryptographicHash::hash(it.value(), QCryptographicHash::Sha256).toHex();
        if (!it.value().isEmpty() && content.contains(marker))
            content.replace(marker, marker + " sha256=\"" + sha + '"');
    }
    if (!write(toc, content))
        return false;
    QDirIterator it(tree, {"*.xml"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString document = it.next();
        if (!write(document + ".sig", ReleaseSignature::sign(read(document), secretKey)))
            return false;
    }
    return true;
}

void tst_ReleaseSignatures::signedReleaseInstalls_data()
{
    QTest::addColumn<bool>("signedWithNewKey");
    QTest::newRow("the only key") << false;
    QTest::newRow("the new key while both are trusted") << true;
}

void tst_ReleaseSignatures::signedReleaseInstalls()
{
    QFETCH(bool, signedWithNewKey);
    UpdateFlowFixture fixture;
    QString error;
    ReleaseFixture::Files files = m_files;
    files.insert("version.txt", "vardenonline-win32-full-1.0.0.0");
    QVERIFY2(fixture.publish({{"1.0.0.0", files}}, &error), qPrintable(error));
    QVERIFY(write(fixture.path("game-version.txt"), files.value("version.txt")));
    QVERIFY(signTree(fixture.treeFolder(), signedWithNewKey ? m_newSecret : m_oldSecret));
    QVERIFY2(fixture.startNginx(&error), qPrintable(error));
    fixture.releaseKeys = QStringList{QString::fromLatin1(m_oldPublic.toHex())};
    if (signedWithNewKey)
        fixture.releaseKeys.append(QString::fromLatin1(m_newPublic.toHex()));
    fixture.createFlow(fixture.nginxBase());

    const UpdateFlowFixture::Result result = fixture.runPass();
    QVERIFY2(result.outcome == UpdateFlowFixture::Outcome::Finished, qPrintable(result.message));
    QVERIFY2(fixture.gameMatches(m_files, &error), qPrintable(error));
    QVERIFY(fixture.flow->releaseInstalled());
}

void tst_ReleaseSignatures::tamperingIsRefusedBeforeAnyWrite_data()
{
    QTest::addColumn<QString>("tampering");
    QTest::newRow("manifest signed by a stranger") << "manifest stranger";
    QTest::newRow("manifest changed, not signed again") << "manifest changed";
    QTest::newRow("manifest without signature") << "manifest unsigned";
    QTest::newRow("table of contents changed, not signed again") << "toc changed";
    QTest::newRow("archive replaced") << "archive";
}

void tst_ReleaseSignatures::tamperingIsRefusedBeforeAnyWrite()
{
    QFETCH(QString, tampering);
    UpdateFlowFixture fixture;
    QString error;
    ReleaseFixture::Files files = m_files;
    files.insert("version.txt", "vardenonline-win32-full-1.0.0.0");
    QVERIFY2(fixture.publish({{"1.0.0.0", files}}, &error), qPrintable(error));
    QVERIFY(write(fixture.path("game-version.txt"), files.value("version.txt")));
    QVERIFY(signTree(fixture.treeFolder(), m_oldSecret));
    const QString manifest = fixture.treeFolder() + "/manifest.xml";
    const QString toc =
        fixture.treeFolder() + '/' + Version::fromVersionText("1.0.0.0", "win32", "vardenonline").tocPath();
    if (tampering == "manifest stranger")
        QVERIFY(write(manifest + ".sig", ReleaseSignature::sign(read(manifest), m_strangerSecret)));
    if (tampering == "manifest changed")
        QVERIFY(write(manifest, read(manifest).replace("</", " </")));
    if (tampering == "manifest unsigned")
        QVERIFY(QFile::remove(manifest + ".sig"));
    if (tampering == "toc changed")
        QVERIFY(write(toc, read(toc).replace("</", " </")));
    if (tampering == "archive") {
        // Another archive under the genuine one's name: the signed table of contents tells.
        const QString archive = QFileInfo(toc).path() + "/data/notes.txt.zip";
        QVERIFY2(ReleaseFixture::publish(fixture.path("other"), {{"1.0.0.0", {{"data/notes.txt", "NOTES"}}}}, &error),
                 qPrintable(error));
        QVERIFY(QFile::remove(archive));
        QVERIFY(QFile::copy(fixture.path("other/") +
                                Version::fromVersionText("1.0.0.0", "win32", "vardenonline").perFileFolder() +
                                "data/notes.txt.zip",
                            archive));
    }
    QVERIFY(QDir().mkpath(fixture.gameFolder() + "/data"));
    QVERIFY(write(fixture.gameFolder() + "/version.txt", "vardenonline-win32-full-0.9.0.0"));
    QVERIFY(write(fixture.gameFolder() + "/data/old.txt", "from an older release"));
    const QStringList before = listing(fixture.gameFolder());
    QVERIFY2(fixture.startNginx(&error), qPrintable(error));
    fixture.releaseKeys = QStringList{QString::fromLatin1(m_oldPublic.toHex())};
    fixture.createFlow(fixture.nginxBase());

    const UpdateFlowFixture::Result result = fixture.runPass();
    QVERIFY(result.outcome == UpdateFlowFixture::Outcome::Failed);
    if (tampering == "archive") {
        // The document was genuine: the forged file is refused by its hash and never replaces anything.
        QCOMPARE(result.failure, UpdateFlow::Failure::ServerData);
        QVERIFY(!QFile::exists(fixture.gameFolder() + "/data/notes.txt"));
        QVERIFY(QFile::exists(fixture.gameFolder() + "/data/old.txt"));
        QCOMPARE(read(fixture.gameFolder() + "/version.txt"), QByteArray("vardenonline-win32-full-0.9.0.0"));
        return;
    }
    QCOMPARE(result.failure, UpdateFlow::Failure::Untrusted);
    QCOMPARE(listing(fixture.gameFolder()), before);
}

QTEST_GUILESS_MAIN(tst_ReleaseSignatures)
#include "tst_ReleaseSignatures.moc"
