// Patches are checked with the launcher's own xdelta3 command line, which has no -D: xdelta3 then runs an
// old file that starts like gzip, xz or bzip2 data through a decompressor before applying the patch. Such
// a patch is left out with a warning naming the file (it updates by its full archive) and the release
// goes on. A new file that starts like compressed data patches fine: patches carry no application
// header, so the decoder never recompresses what it writes.

#include "support/ReleaseFixture.h"
#include "update/UpdateFormats.h"
#include "update/Version.h"
#include "util/FileHelpers.h"
#include "support/TestFiles.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <zip.h>

using TestFiles::randomBytes;

namespace {

const QString V1 = QStringLiteral("1.0.0.0");
const QString V2 = QStringLiteral("1.1.0.0");

// The content changed in the middle, as a game update changes a file.
QByteArray changed(QByteArray bytes, quint32 seed)
{
    return bytes.replace(bytes.size() / 2, 200, randomBytes(200, seed));
}

Version versionOf(const QString& text)
{
    return Version::fromVersionText(text, "win32", "vardenonline");
}

QByteArray onlyEntry(const QString& zipPath)
{
    int code = 0;
    zip_t* archive = zip_open(QFile::encodeName(zipPath).constData(), ZIP_RDONLY, &code);
    zip_file_t* entry = archive && zip_get_num_entries(archive, 0) == 1 ? zip_fopen_index(archive, 0, 0) : nullptr;
    QByteArray content;
    char block[65536];
    for (zip_int64_t read = 0; entry && (read = zip_fread(entry, block, sizeof block)) > 0;)
        content.append(block, static_cast<int>(read));
    if (entry)
        zip_fclose(entry);
    if (archive)
        zip_discard(archive);
    return content;
}

} // namespace

class tst_PatchVerification : public QObject
{
    Q_OBJECT
private slots:
    void compressedLookingFiles_data();
    void compressedLookingFiles();
};

void tst_PatchVerification::compressedLookingFiles_data()
{
    QTest::addColumn<QByteArray>("magic");
    QTest::addColumn<bool>("oldStartsWithIt");
    QTest::addColumn<bool>("patched");

    const QByteArray gzip("\x1f\x8b", 2);
    const QByteArray xz("\xfd\x37\x7a\x58\x5a\x00", 6);
    const QByteArray lzma("\x5d\x00\x00", 3);
    const QByteArray bzip2("BZh");
    QTest::newRow("old gzip") << gzip << true << false;
    QTest::newRow("old xz") << xz << true << false;
    // xdelta3 3.0.11 does not take lzma's first bytes for compressed data: its patch works.
    QTest::newRow("old lzma") << lzma << true << true;
    QTest::newRow("old bzip2") << bzip2 << true << false;
    QTest::newRow("new gzip") << gzip << false << true;
    QTest::newRow("new xz") << xz << false << true;
    QTest::newRow("new lzma") << lzma << false << true;
    QTest::newRow("new bzip2") << bzip2 << false << true;
}

void tst_PatchVerification::compressedLookingFiles()
{
    QFETCH(QByteArray, magic);
    QFETCH(bool, oldStartsWithIt);
    QFETCH(bool, patched);

    const QByteArray body = randomBytes(60000, 1);
    const QByteArray oldContent = (oldStartsWithIt ? magic : QByteArray("plain:")) + body;
    const QByteArray newContent = magic + changed(body, 2);
    const QByteArray plain = randomBytes(60000, 3);
    const ReleaseFixture::Files v1{{"data/packed.bin", oldContent}, {"data/plain.bin", plain}};
    const ReleaseFixture::Files v2{{"data/packed.bin", newContent}, {"data/plain.bin", changed(plain, 4)}};
    QTemporaryDir tree;
    QString error;
    PublishSummary summary;
    QVERIFY2(ReleaseFixture::publish(tree.path(), {{V1, v1}, {V2, v2}}, &error, &summary), qPrintable(error));

    const QString folder = versionOf(V1).patchFolder(versionOf(V2));
    FileMap map;
    QVERIFY(
        ParsePatchManifest(QDir(tree.path()).filePath(versionOf(V1).patchManifestPath(versionOf(V2))), folder, map));
    QVERIFY(map.contains("data/plain.bin.zip"));
    QCOMPARE(map.contains("data/packed.bin.zip"), patched);
    const QStringList warnings = summary.warnings.filter("data/packed.bin");
    QCOMPARE(warnings.size(), patched ? 0 : 1);
    if (!patched) {
        QVERIFY2(warnings.first().contains("players get the file's full archive"), qPrintable(warnings.first()));
        QVERIFY(!QFileInfo::exists(QDir(tree.path()).filePath(folder + "data/packed.bin.xdelta.zip")));
        return;
    }

    // The launcher's command line, with either source window it picks.
    QTemporaryDir work;
    QVERIFY(ReleaseFixture::writeFiles(
        work.path(),
        {{"old", oldContent}, {"patch", onlyEntry(QDir(tree.path()).filePath(map["data/packed.bin.zip"].patchPath))}}));
    for (const char* window : {"268435456", "536870912"}) {
        QProcess xdelta;
        xdelta.setProcessChannelMode(QProcess::MergedChannels);
        xdelta.start("xdelta3", {"-v", "-d", "-f", "-B", window, "-s", work.filePath("old"), work.filePath("patch"),
                                 work.filePath("new")});
        QVERIFY(xdelta.waitForFinished());
        QVERIFY2(xdelta.exitCode() == 0, xdelta.readAll().constData());
        QFile output(work.filePath("new"));
        QVERIFY(output.open(QIODevice::ReadOnly));
        QVERIFY(output.readAll() == newContent);
    }
}

QTEST_GUILESS_MAIN(tst_PatchVerification)
#include "tst_PatchVerification.moc"
