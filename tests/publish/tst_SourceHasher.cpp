// The sizes and MD5s of the files to publish: an older version's file that holds the newest one's bytes
// is compared with it instead of hashed, and every MD5 must still be exactly that of the file's own bytes,
// whether the files differ in their first block, their last one, or only in size.

#include "publish/SourceHasher.h"
#include "support/ReleaseFixture.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Several of the hasher's blocks, so files are compared over several blocks.
const int LargeSize = 2500000;

// Seeded, so a given seed yields the same bytes on every run; each byte is drawn from 0 to 255.
QByteArray randomBytes(quint32 seed, int size)
{
    QRandomGenerator generator(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& c : bytes)
        c = static_cast<char>(generator.bounded(256));
    return bytes;
}

// Takes its own copy and toggles the lowest bit of one byte, so the result keeps the input's size
// and differs from it in exactly that byte; position must lie inside the array.
QByteArray flipped(QByteArray bytes, int position)
{
    bytes[position] = static_cast<char>(bytes[position] ^ 1);
    return bytes;
}

// QByteArray::toHex yields lowercase hex, so the hasher's md5 strings must match that form
// character for character.
QString md5Of(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

// Sizes are read from disk here, before hashing, so a file removed afterwards still carries the
// size recorded now; md5 is not set here.
VersionRelease releaseOf(const QString& folder, const QStringList& paths)
{
    VersionRelease release;
    release.folder = folder;
    for (const QString& path : paths) {
        ReleaseFile file;
        file.path = path;
        file.sourcePath = QDir(folder).filePath(path);
        file.size = QFileInfo(file.sourcePath).size();
        release.files.append(file);
    }
    return release;
}

} // namespace

class tst_SourceHasher : public QObject
{
    Q_OBJECT
private slots:
    void md5sOfEveryVersion_data();
    void md5sOfEveryVersion();
    void oneFolderForTwoVersions();
    void unreadableFileIsNamed();
};

void tst_SourceHasher::md5sOfEveryVersion_data()
{
    QTest::addColumn<QByteArray>("oldContent");
    QTest::addColumn<QByteArray>("newContent");

    // One buffer feeds every row, so each row's new content is the same 2,500,000 bytes and its
    // old content differs only as the row's name says: flipped at byte 0, 2,499,999 or 1,500,000,
    // one byte longer or one byte shorter.
    const QByteArray large = randomBytes(1, LargeSize);
    QTest::newRow("unchanged") << large << large;
    QTest::newRow("unchanged, small") << QByteArray("same") << QByteArray("same");
    QTest::newRow("unchanged, empty") << QByteArray() << QByteArray();
    QTest::newRow("first byte differs") << flipped(large, 0) << large;
    QTest::newRow("last block differs") << flipped(large, LargeSize - 1) << large;
    QTest::newRow("a middle block differs") << flipped(large, 1500000) << large;
    QTest::newRow("old one longer") << large + "x" << large;
    QTest::newRow("old one shorter") << large.left(LargeSize - 1) << large;
}

// Three versions: the middle one always holds the newest one's bytes, the first one the old content.
void tst_SourceHasher::md5sOfEveryVersion()
{
    QFETCH(QByteArray, oldContent);
    QFETCH(QByteArray, newContent);

    QTemporaryDir work;
    // Besides the shared file, v1 and v3 each hold a file the other versions lack, whose MD5 must
    // come from its own bytes.
    QVERIFY(ReleaseFixture::writeFiles(work.filePath("v1"), {{"data/file.bin", oldContent}, {"old-only.txt", "o"}}));
    QVERIFY(ReleaseFixture::writeFiles(work.filePath("v2"), {{"data/file.bin", newContent}}));
    QVERIFY(ReleaseFixture::writeFiles(work.filePath("v3"), {{"data/file.bin", newContent}, {"new-only.txt", "n"}}));
    QVector<VersionRelease> releases{releaseOf(work.filePath("v1"), {"data/file.bin", "old-only.txt"}),
                                     releaseOf(work.filePath("v2"), {"data/file.bin"}),
                                     releaseOf(work.filePath("v3"), {"data/file.bin", "new-only.txt"})};
    // A file with content and no source path: its MD5 and size must come from that content, not
    // from disk.
    ReleaseFile generated;
    generated.path = "version.txt";
    generated.content = "vardenonline-win32-full-1.0.0.0";
    releases[0].files.append(generated);

    QString error;
    // A default-constructed ProgressCallback is passed; on failure the hasher's error text is
    // printed.
    QVERIFY2(SourceHasher::hash(releases, ProgressCallback(), error), qPrintable(error));
    // In every row but the unchanged ones, v1's copy differs from the newest, yet it must still
    // get the MD5 and size of its own bytes.
    QCOMPARE(releases[0].files[0].md5, md5Of(oldContent));
    QCOMPARE(releases[0].files[0].size, qint64(oldContent.size()));
    QCOMPARE(releases[0].files[1].md5, md5Of("o"));
    QCOMPARE(releases[0].files[2].md5, md5Of(generated.content));
    QCOMPARE(releases[0].files[2].size, qint64(generated.content.size()));
    // r runs over v2 and v3, which both hold the newest bytes.
    for (int r = 1; r < 3; ++r) {
        QCOMPARE(releases[r].files[0].md5, md5Of(newContent));
        QCOMPARE(releases[r].files[0].size, qint64(newContent.size()));
    }
    QCOMPARE(releases[2].files[1].md5, md5Of("n"));
}

void tst_SourceHasher::oneFolderForTwoVersions()
{
    QTemporaryDir work;
    // Both releases name the same folder and file, so one path is listed twice; each entry must
    // still get the MD5 of the content.
    const QByteArray content = randomBytes(2, 3000);
    QVERIFY(ReleaseFixture::writeFiles(work.path(), {{"a.bin", content}}));
    QVector<VersionRelease> releases{releaseOf(work.path(), {"a.bin"}), releaseOf(work.path(), {"a.bin"})};
    QString error;
    QVERIFY2(SourceHasher::hash(releases, ProgressCallback(), error), qPrintable(error));
    QCOMPARE(releases[0].files[0].md5, md5Of(content));
    QCOMPARE(releases[1].files[0].md5, md5Of(content));
}

// Gone after the folder was scanned, in either version.
void tst_SourceHasher::unreadableFileIsNamed()
{
    // Two rounds, each in a fresh folder: first v1's copy is removed, then v2's.
    for (const int missing : {0, 1}) {
        QTemporaryDir work;
        QVERIFY(ReleaseFixture::writeFiles(work.filePath("v1"), {{"a.bin", "same"}}));
        QVERIFY(ReleaseFixture::writeFiles(work.filePath("v2"), {{"a.bin", "same"}}));
        QVector<VersionRelease> releases{releaseOf(work.filePath("v1"), {"a.bin"}),
                                         releaseOf(work.filePath("v2"), {"a.bin"})};
        // The path is taken before removal; the error must begin with this exact path followed by
        // " cannot be read".
        const QString path = releases[missing].files[0].sourcePath;
        QVERIFY(QFile::remove(path));
        QString error;
        QVERIFY(!SourceHasher::hash(releases, ProgressCallback(), error));
        QVERIFY2(error.startsWith(path + " cannot be read"), qPrintable(error));
    }
}

QTEST_GUILESS_MAIN(tst_SourceHasher)
#include "tst_SourceHasher.moc"
