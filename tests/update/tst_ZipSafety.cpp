// Damaged and hostile archives: neither touches what is installed or writes outside the target folder; the
// single-file rule; a full volume told apart from other write failures.

#include "log/Logger.h"
#include "support/LogCapture.h"
#include "support/TestFiles.h"
#include "support/TestPaths.h"
#include "support/ZipArchives.h"
#include "update/Zip.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using TestFiles::writeFile;
using namespace ZipArchives;

class tst_ZipSafety : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void damagedDataKeepsInstalledFile_data();
    void damagedDataKeepsInstalledFile();
    void unsafeEntryNames_data();
    void unsafeEntryNames();
    void singleFileLimit_data();
    void singleFileLimit();
    void fullVolume();

private:
    QSharedPointer<LogCapture> m_log;
};

void tst_ZipSafety::initTestCase()
{
    m_log = LogCapture::install();
}

void tst_ZipSafety::damagedDataKeepsInstalledFile_data()
{
    QTest::addColumn<bool>("stored");
    QTest::addColumn<bool>("wrongCrc"); // else a bit of the data is flipped
    QTest::addColumn<QString>("logged");
    // Stored data inflates fine, so only the CRC check can catch the flipped bit.
    QTest::newRow("stored entry") << true << false << "CRC error";
    QTest::newRow("deflated entry") << false << false << "could not inflate";
    QTest::newRow("deflated entry, intact data, wrong CRC") << false << true << "CRC error";
}

void tst_ZipSafety::damagedDataKeepsInstalledFile()
{
    QFETCH(bool, stored);
    QFETCH(bool, wrongCrc);
    QFETCH(QString, logged);
    QTemporaryDir dir;
    const QString archive = dir.filePath("archive.zip");
    const QByteArray content = makeData(200000, 11, true);
    QVERIFY(writeArchive(archive, {{"game.dat", content, false, stored}}));
    QVERIFY(wrongCrc ? setDeclaredCrc(archive, 0x12345678) : flipBitInFirstEntry(archive));
    const QString target = dir.filePath("target");
    QVERIFY(QDir().mkpath(target));
    QVERIFY(writeFile(target + "/game.dat", "installed"));

    m_log->clear();
    const Outcome outcome = extract(archive, target, "game.dat");
    QVERIFY(!outcome.ok);
    QCOMPARE(outcome.error, QStringLiteral("failed to unzip file game.dat"));
    QCOMPARE(outcome.failure, Zip::Failure::ServerData);
    const QString log = (m_log->messages(Logging::Error) + m_log->messages(Logging::Warn)).join('\n');
    QVERIFY2(log.contains(logged), qPrintable(log));
    QCOMPARE(tree(target), QStringList{"game.dat"});
    QCOMPARE(readAll(target + "/game.dat"), QByteArray("installed"));
}

void tst_ZipSafety::unsafeEntryNames_data()
{
    QTest::addColumn<QString>("name"); // {outside} stands for an absolute path beside the target folder
    QTest::addColumn<bool>("folder");
    QTest::addColumn<bool>("alone");

    QTest::newRow("parent") << "../evil" << false << false;
    QTest::newRow("parent after a folder") << "a/../../evil" << false << false;
    QTest::newRow("parent, backslash") << "..\\evil" << false << false;
    QTest::newRow("parent after a folder, backslashes") << "a\\..\\..\\evil" << false << false;
    QTest::newRow("absolute") << "{outside}/evil" << false << false;
    QTest::newRow("absolute, backslash") << "\\evil" << false << false;
    QTest::newRow("drive relative") << "C:evil" << false << false;
    QTest::newRow("drive absolute") << "C:/evil" << false << false;
    QTest::newRow("parent folder entry") << "../evildir/" << true << false;
    QTest::newRow("absolute folder entry") << "{outside}/evildir/" << true << false;
    QTest::newRow("one entry with a single file name") << "../evil" << false << true;
}

// A hostile name fails the whole archive before anything is written, inside or outside the target.
void tst_ZipSafety::unsafeEntryNames()
{
    QFETCH(QString, name);
    QFETCH(bool, folder);
    QFETCH(bool, alone);
    QTemporaryDir dir;
    const QString outside = dir.filePath("outside");
    QVERIFY(QDir().mkpath(outside));
    name.replace("{outside}", outside);
    QList<ArchiveEntry> entries;
    if (!alone)
        entries = {{"safe/", {}, true}, {"safe/good.txt", "good"}};
    entries.append(ArchiveEntry{name, folder ? QByteArray() : QByteArray("evil"), folder});
    const QString archive = dir.filePath("archive.zip");
    QVERIFY(writeArchive(archive, entries));

    const QString target = dir.filePath("target");
    const Outcome outcome = extract(archive, target, alone ? "game.dat" : QString());
    QVERIFY(!outcome.ok);
    QCOMPARE(outcome.error, QStringLiteral("failed to unzip file ") + name);
    QCOMPARE(outcome.failure, Zip::Failure::ServerData);
    QCOMPARE(tree(dir.path()), QStringList({"archive.zip", "outside", "target"}));
}

void tst_ZipSafety::singleFileLimit_data()
{
    QTest::addColumn<QList<ArchiveEntry>>("entries");
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<qint64>("declaredSize");   // -1: as written
    QTest::addColumn<QString>("expectedError"); // empty: success; {archive} stands for the archive path

    const QByteArray kilobyte = makeData(1000, 30);
    QTest::newRow("one file within the limit")
        << QList<ArchiveEntry>{{"inside.bin", kilobyte}} << qint64(1000) << qint64(-1) << QString();
    QTest::newRow("one file above the limit")
        << QList<ArchiveEntry>{{"inside.bin", kilobyte + 'x'}} << qint64(1000) << qint64(-1)
        << "failed to unzip file inside.bin (larger than 1000 bytes)";
    QTest::newRow("size declared below the data")
        << QList<ArchiveEntry>{{"inside.bin", QByteArray(Chunk * 3, '\0')}} << qint64(1000) << qint64(100)
        << "failed to unzip file inside.bin (larger than 1000 bytes)";
    QTest::newRow("two entries") << QList<ArchiveEntry>{{"a.bin", "a"}, {"b.bin", "b"}} << qint64(1000) << qint64(-1)
                                 << "failed to unzip file {archive} (2 entries instead of one)";
    QTest::newRow("no entry") << QList<ArchiveEntry>() << qint64(1000) << qint64(-1)
                              << "failed to unzip file {archive} (0 entries instead of one)";
    QTest::newRow("folder entry") << QList<ArchiveEntry>{{"dir/", {}, true}} << qint64(1000) << qint64(-1)
                                  << "failed to unzip file dir/ (not a regular file)";
    QTest::newRow("symbolic link") << QList<ArchiveEntry>{{"inside.bin", "/etc/passwd", false, false, true}}
                                   << qint64(1000) << qint64(-1) << "failed to unzip file inside.bin (a symbolic link)";
    QTest::newRow("symbolic link without a limit")
        << QList<ArchiveEntry>{{"safe.txt", "safe"}, {"link", "../../outside", false, false, true}} << qint64(-1)
        << qint64(-1) << "failed to unzip file link (a symbolic link)";
}

// Whatever is wrong with the archive, it is blamed on the server's data and nothing is written: the
// installed file stays, no temporary file is left and no progress is reported.
void tst_ZipSafety::singleFileLimit()
{
    QFETCH(QList<ArchiveEntry>, entries);
    QFETCH(qint64, limit);
    QFETCH(qint64, declaredSize);
    QFETCH(QString, expectedError);
    QTemporaryDir dir;
    const QString archive = dir.filePath("archive.zip");
    QVERIFY(writeArchive(archive, entries));
    if (declaredSize >= 0)
        QVERIFY(setDeclaredSize(archive, quint32(declaredSize)));
    const QString target = dir.filePath("target");
    QVERIFY(QDir().mkpath(target));
    QVERIFY(writeFile(target + "/game.dat", "installed"));

    const Outcome outcome = extract(archive, target, "game.dat", limit);
    QCOMPARE(tree(target), QStringList{"game.dat"});
    if (expectedError.isEmpty()) {
        QVERIFY2(outcome.ok, qPrintable(outcome.error));
        QCOMPARE(outcome.failure, Zip::Failure::None);
        QCOMPARE(readAll(target + "/game.dat"), entries.first().data);
        return;
    }
    QVERIFY(!outcome.ok);
    QCOMPARE(outcome.error, expectedError.replace("{archive}", archive));
    QCOMPARE(outcome.failure, Zip::Failure::ServerData);
    QCOMPARE(outcome.progressSignals, 0);
    QCOMPARE(readAll(target + "/game.dat"), QByteArray("installed"));
}

// A volume that fills up is told apart from other write failures. The extraction runs in a helper process
// with a 256 KiB file system mounted in a namespace of its own, which vanishes with it.
void tst_ZipSafety::fullVolume()
{
#ifndef Q_OS_LINUX
    QSKIP("needs a Linux mount namespace");
#else
    if (QProcess::execute("unshare", {"--mount", "--map-root-user", "true"}) != 0)
        QSKIP("this machine allows no mount namespace of our own");
    QTemporaryDir dir;
    const QString archive = dir.filePath("big.zip");
    QVERIFY(writeArchive(archive, {{"inside.bin", makeData(Chunk, 31)}}));
    const QString volume = dir.filePath("small volume");
    QVERIFY(QDir().mkpath(volume));
    const QString script = R"(mount -t tmpfs -o size=256k tmpfs "$1" && printf installed > "$1/game.dat" && )"
                           R"(exec "$2" "$3" "$1" game.dat)";
    QProcess run;
    run.start("unshare", {"--mount", "--map-root-user", "sh", "-c", script, "sh", volume,
                          TestPaths::builtProgram("zip_extract"), archive});
    QVERIFY(run.waitForFinished(60000));
    QCOMPARE(QString::fromUtf8(run.readAllStandardOutput()),
             QString("%1\nfailed to unzip file inside.bin (no space left on the volume)\ngame.dat 9\n")
                 .arg(int(Zip::Failure::NoSpace)));
    QCOMPARE(run.exitCode(), 1);
#endif
}

// libzip takes UTF-8 paths on every system; letters beyond ASCII and spaces in the archive's path, the
// target folder and the entry names all survive.
QTEST_GUILESS_MAIN(tst_ZipSafety)
#include "tst_ZipSafety.moc"
