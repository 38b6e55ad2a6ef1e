// What a tree already holds is reused without reading it again when the tree's own documents vouch for it:
// an archive its table of contents lists with the content asked for, a patch its patch manifest lists
// between the same files, either still of the listed size. Anything else is checked before it is used.

#include "publish/PublishedTree.h"
#include "support/ReleaseFixture.h"
#include "update/Version.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString V1 = QStringLiteral("1.0.0.0");
const QString V2 = QStringLiteral("1.1.0.0");

QByteArray randomBytes(quint32 seed, int size)
{
    QRandomGenerator generator(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& c : bytes)
        c = static_cast<char>(generator.bounded(256));
    return bytes;
}

ReleaseFixture::Files version1()
{
    return {{"game.exe", randomBytes(1, 40000)}, {"data/same.txt", "the same in both versions\n"}};
}

ReleaseFixture::Files version2()
{
    ReleaseFixture::Files files = version1();
    files["game.exe"].replace(20000, 8, "CHANGED!");
    return files;
}

Version versionOf(const QString& text)
{
    return Version::fromVersionText(text, "win32", "vardenonline");
}

QString md5Of(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

// Replaces the file with as many bytes that are no zip archive at all.
bool spoil(const QString& path)
{
    QFile file(path);
    const qint64 size = file.size();
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(QByteArray(size, 'x')) == size;
}

} // namespace

class tst_PublishedTree : public QObject
{
    Q_OBJECT
private slots:
    void listedFiles_data();
    void listedFiles();
    void listedArchiveIsNotReadAgain();
    void archiveOfAnotherSizeIsChecked();
};

void tst_PublishedTree::listedFiles_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("archiveListed");
    QTest::addColumn<bool>("patchListed");

    QTest::newRow("as published") << "" << true << true;
    QTest::newRow("archive grown") << "grow archive" << false << true;
    QTest::newRow("patch grown") << "grow patch" << true << false;
    QTest::newRow("archive gone") << "remove archive" << false << true;
}

void tst_PublishedTree::listedFiles()
{
    QFETCH(QString, change);
    QFETCH(bool, archiveListed);
    QFETCH(bool, patchListed);

    QTemporaryDir tree;
    QString error;
    QVERIFY2(ReleaseFixture::publish(tree.path(), {{V1, version1()}, {V2, version2()}}, &error), qPrintable(error));
    const QString archive = versionOf(V2).perFileFolder() + "game.exe.zip";
    const QString patch = versionOf(V1).patchFolder(versionOf(V2)) + "game.exe.xdelta.zip";
    if (change.startsWith("grow")) {
        QFile file(QDir(tree.path()).filePath(change.endsWith("archive") ? archive : patch));
        QVERIFY(file.open(QIODevice::Append) && file.write("!") == 1);
    } else if (change == "remove archive") {
        QVERIFY(QFile::remove(QDir(tree.path()).filePath(archive)));
    }

    PublishedTree published(tree.path());
    published.scan();
    const QByteArray oldExe = version1().value("game.exe");
    const QByteArray newExe = version2().value("game.exe");
    QCOMPARE(published.listsArchive(archive, md5Of(newExe), newExe.size()), archiveListed);
    QCOMPARE(published.listsPatch(patch, md5Of(oldExe), md5Of(newExe)), patchListed);
    // Other content than the documents list is never taken as it is.
    QVERIFY(!published.listsArchive(archive, md5Of(oldExe), newExe.size()));
    QVERIFY(!published.listsArchive(archive, md5Of(newExe), newExe.size() + 1));
    QVERIFY(!published.listsPatch(patch, md5Of(newExe), md5Of(oldExe)));
    QVERIFY(!published.listsArchive(patch, md5Of(newExe), newExe.size()));
}

// The first version's archive of same.txt is replaced by as many bytes that are no archive: its table of
// contents still vouches for it, so publishing over it does not read it, and the second version's same.txt,
// the same content under the same name, is taken from it as well.
void tst_PublishedTree::listedArchiveIsNotReadAgain()
{
    QTemporaryDir tree;
    QString error;
    QVERIFY2(ReleaseFixture::publish(tree.path(), {{V1, version1()}}, &error), qPrintable(error));
    QVERIFY(spoil(QDir(tree.path()).filePath(versionOf(V1).perFileFolder() + "data/same.txt.zip")));

    PublishSummary summary;
    QVERIFY2(ReleaseFixture::publish(tree.path(), {{V1, version1()}, {V2, version2()}}, &error, &summary),
             qPrintable(error));
    // Written: the second version's game.exe and version.txt.
    QCOMPARE(summary.archivesWritten, 2);
    QCOMPARE(summary.archivesReused, 3 + 1);
}

// The same spoilt archive, with one byte more than its table of contents lists: it is read, and a
// published name never gets other content.
void tst_PublishedTree::archiveOfAnotherSizeIsChecked()
{
    QTemporaryDir tree;
    QString error;
    QVERIFY2(ReleaseFixture::publish(tree.path(), {{V1, version1()}}, &error), qPrintable(error));
    const QString archive = versionOf(V1).perFileFolder() + "data/same.txt.zip";
    QVERIFY(spoil(QDir(tree.path()).filePath(archive)));
    QFile file(QDir(tree.path()).filePath(archive));
    QVERIFY(file.open(QIODevice::Append) && file.write("x") == 1);
    file.close();

    QVERIFY(!ReleaseFixture::publish(tree.path(), {{V1, version1()}, {V2, version2()}}, &error));
    QVERIFY2(error.contains(archive) && error.contains("already published with other content"), qPrintable(error));
}

QTEST_GUILESS_MAIN(tst_PublishedTree)
#include "tst_PublishedTree.moc"
