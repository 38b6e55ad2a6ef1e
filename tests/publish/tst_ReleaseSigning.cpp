#include "support/ReleaseFixture.h"
#include "support/TestFiles.h"
#include "support/TestPaths.h"

#include "publish/ReleaseXml.h"
#include "update/ReleaseSignature.h"
#include "update/Version.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

// varden-publish's release keys and signatures: --make-key writes a key pair that is never overwritten and
// whose secret half only its owner reads; a key that cannot sign is refused before anything is written;
// tables of contents of earlier publishes gain the SHA-256 of their files; a publish cut off while it moved
// its files into place is finished by the next run, so every document matches its signature again.
class tst_ReleaseSigning : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void makeKeyWritesOwnerOnlySecretOnce();
    void unusableKeyChangesNothing_data();
    void unusableKeyChangesNothing();
    void earlierTablesOfContentsGainSha256();
    void cutOffCommitIsFinished();

private:
    struct Run
    {
        int exitCode = -1;
        QByteArray output;
    };

    static Run publish(const QStringList& arguments);
    // Every document of the tree verifies with key, and there are count of them.
    static bool treeVerifies(const QString& tree, const QByteArray& key, int count, QString& error);
    QString keyFile(const QString& name) const { return m_keys.filePath(name); }
    QByteArray publicKey() const;

    QTemporaryDir m_keys;
    ReleaseFixture::Files m_v1;
    ReleaseFixture::Files m_v2;
};

tst_ReleaseSigning::Run tst_ReleaseSigning::publish(const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(TestPaths::builtProgram("varden-publish"), arguments);
    Run run;
    if (process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit)
        run.exitCode = process.exitCode();
    run.output = process.readAll();
    return run;
}

bool tst_ReleaseSigning::treeVerifies(const QString& tree, const QByteArray& key, int count, QString& error)
{
    QDirIterator documents(tree, {"*.xml"}, QDir::Files, QDirIterator::Subdirectories);
    int verified = 0;
    for (; documents.hasNext(); ++verified) {
        if (!ReleaseSignature::verifyFile(documents.next(), {key}, error))
            return false;
    }
    error = QStringLiteral("%1 documents instead of %2").arg(verified).arg(count);
    return verified == count;
}

QByteArray tst_ReleaseSigning::publicKey() const
{
    QByteArray key;
    QString error;
    ReleaseSignature::readKeyFile(keyFile("studio.pub"), ReleaseSignature::PublicKeyBytes, key, error);
    return key;
}

void tst_ReleaseSigning::initTestCase()
{
    QVERIFY(m_keys.isValid());
    m_v1 = {{"Varden-Online.exe", QByteArray("program ").repeated(3000)},
            {"data/level0.bin", QByteArray("level ").repeated(9000)},
            {"data/only-in-1.0.txt", "gone in 1.1"}};
    m_v2 = m_v1;
    m_v2.remove("data/only-in-1.0.txt");
    m_v2["data/level0.bin"].replace(100, 5, "LEVEL");
    const Run run = publish({"--make-key", keyFile("studio")});
    QVERIFY2(run.exitCode == 0, run.output.constData());
}

void tst_ReleaseSigning::makeKeyWritesOwnerOnlySecretOnce()
{
    const QFile::Permissions others =
        QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    QCOMPARE(QFile::permissions(keyFile("studio.secret")) & (others | QFile::ReadOwner | QFile::WriteOwner),
             QFile::ReadOwner | QFile::WriteOwner);
    QVERIFY(QFile::permissions(keyFile("studio.pub")) & QFile::ReadOther);
    QByteArray secret;
    QByteArray derived;
    QString error;
    QVERIFY2(ReleaseSignature::readKeyFile(keyFile("studio.secret"), ReleaseSignature::SecretKeyBytes, secret, error),
             qPrintable(error));
    QVERIFY2(ReleaseSignature::checkSecretKey(secret, derived, error), qPrintable(error));
    QCOMPARE(derived, publicKey());

    // A second pair under the same name, or a pair whose public file alone exists, is refused untouched.
    QVERIFY(TestFiles::writeFile(keyFile("half.pub"), "the studio's own notes"));
    for (const char* prefix : {"studio", "half"}) {
        const QStringList before = TestFiles::treeSnapshot(m_keys.path());
        const Run run = publish({"--make-key", keyFile(prefix)});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.output.contains("exists already"), run.output.constData());
        QCOMPARE(TestFiles::treeSnapshot(m_keys.path()), before);
    }
}

void tst_ReleaseSigning::unusableKeyChangesNothing_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message");
    QByteArray damaged = TestFiles::readFile(keyFile("studio.secret"));
    damaged[damaged.size() - 3] = damaged[damaged.size() - 3] == '0' ? '1' : '0';
    QTest::newRow("missing") << "missing.secret" << QByteArray() << "cannot read the key file";
    QTest::newRow("public key") << "public.secret" << TestFiles::readFile(keyFile("studio.pub")) << "is a public key";
    QTest::newRow("not a key") << "text.secret" << QByteArray("secret = hunter2\n") << "holds no key";
    QTest::newRow("damaged secret key") << "damaged.secret" << damaged << "damaged";
}

void tst_ReleaseSigning::unusableKeyChangesNothing()
{
    QFETCH(QString, key);
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    QTemporaryDir root;
    const QString tree = root.filePath("tree");
    ReleaseFixture::Options options;
    options.signingKeyFile = keyFile("studio.secret");
    QString error;
    QVERIFY2(ReleaseFixture::publish(tree, {{"1.0.0.0", m_v1}}, options, &error), qPrintable(error));
    QVERIFY2(ReleaseFixture::writeFiles(root.filePath("v2"), m_v2, &error), qPrintable(error));
    if (!content.isEmpty())
        QVERIFY(TestFiles::writeFile(root.filePath(key), content));
    const QStringList before = TestFiles::treeSnapshot(tree);

    const Run run = publish({"--out", tree, "--sign-key", root.filePath(key), "1.1.0.0=" + root.filePath("v2")});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.output.contains(message.toUtf8()), run.output.constData());
    QCOMPARE(TestFiles::treeSnapshot(tree), before);
}

// 1.0 was published before signing; publishing 1.1 with the key signs 1.0's table of contents too, after
// giving each of its entries the SHA-256 of the file it holds (the file only 1.0 has from its archive).
void tst_ReleaseSigning::earlierTablesOfContentsGainSha256()
{
    QTemporaryDir root;
    const QString tree = root.filePath("tree");
    QString error;
    QVERIFY2(ReleaseFixture::publish(tree, {{"1.0.0.0", m_v1}}, &error), qPrintable(error));
    const QString toc = tree + '/' + Version::fromVersionText("1.0.0.0", "win32", "vardenonline").tocPath();
    const QByteArray unsignedToc = TestFiles::readFile(toc);
    ReleaseFixture::Options options;
    options.signingKeyFile = keyFile("studio.secret");
    QVERIFY2(ReleaseFixture::publish(tree, {{"1.1.0.0", m_v2}}, options, &error), qPrintable(error));

    QList<TocLine> lines;
    QVERIFY2(ReleaseXml::readToc(toc, lines, error), qPrintable(error));
    ReleaseFixture::Files expected = m_v1;
    expected.insert("version.txt", "vardenonline-win32-full-1.0.0.0");
    QCOMPARE(lines.size(), expected.size());
    for (const TocLine& line : lines) {
        const QByteArray content = expected.value(line.path.chopped(4));
        QCOMPARE(line.sha256, QString(QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex()));
    }
    // Nothing but the SHA-256 was added.
    QCOMPARE(QString(TestFiles::readFile(toc)).remove(QRegularExpression(" sha256=\"[0-9a-f]{64}\"")),
             QString(unsignedToc));
    QVERIFY2(treeVerifies(tree, publicKey(), 3, error), qPrintable(error));
}

// A publish cut off between moving manifest.xml.sig and manifest.xml leaves its staging folder with the new
// manifest and the mark of its commit: the next run, even one that is then refused, moves it into place.
void tst_ReleaseSigning::cutOffCommitIsFinished()
{
    QTemporaryDir root;
    const QString tree = root.filePath("tree");
    ReleaseFixture::Options options;
    options.signingKeyFile = keyFile("studio.secret");
    QString error;
    QVERIFY2(ReleaseFixture::publish(tree, {{"1.0.0.0", m_v1}}, options, &error), qPrintable(error));
    const QString manifest = tree + "/manifest.xml";
    const QByteArray newManifest = TestFiles::readFile(manifest).replace("</", " </");
    QByteArray secret;
    QVERIFY(ReleaseSignature::readKeyFile(keyFile("studio.secret"), ReleaseSignature::SecretKeyBytes, secret, error));
    const QString staging = tree + "/.varden-publish-staging-cutoff";
    QVERIFY(QDir().mkpath(staging));
    QVERIFY(TestFiles::writeFile(staging + "/.commit", QByteArray()));
    QVERIFY(TestFiles::writeFile(staging + "/manifest.xml", newManifest));
    QVERIFY(TestFiles::writeFile(manifest + ".sig", ReleaseSignature::sign(newManifest, secret)));
    QVERIFY(!ReleaseSignature::verifyFile(manifest, {publicKey()}, error));

    QVERIFY2(ReleaseFixture::writeFiles(root.filePath("v1"), m_v1, &error), qPrintable(error));
    const Run run = publish({"--out", tree, "1.0.0.0=" + root.filePath("v1")});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.output.contains("--sign-key"), run.output.constData());
    QCOMPARE(TestFiles::readFile(manifest), newManifest);
    QVERIFY(!QFileInfo::exists(staging));
    QVERIFY2(treeVerifies(tree, publicKey(), 2, error), qPrintable(error));
}

QTEST_GUILESS_MAIN(tst_ReleaseSigning)
#include "tst_ReleaseSigning.moc"
