// Extraction of the per-file archives: what lands where, the progress figures and digests, aborting and
// every failure text. Damaged and hostile archives: tst_ZipSafety.

#include "support/TestFiles.h"
#include "support/TestPaths.h"
#include "support/ZipArchives.h"
#include "update/Zip.h"

#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtConcurrent>
#include <QtTest>

#include <atomic>

using TestFiles::writeFile;
using namespace ZipArchives;

// Every private slot runs as a Qt Test function. A slot ending in _data fills the table that the
// slot of the same name without the suffix reads row by row through QFETCH.
class tst_Zip : public QObject
{
    Q_OBJECT
private slots:
    void extractsAllEntries_data();
    void extractsAllEntries();
    void singleFileName_data();
    void singleFileName();
    void targetFolderOccupiedByFile();
    void digestsOfTheWrittenData_data();
    void digestsOfTheWrittenData();
    void emptyArchive();
    void replacesInstalledFile_data();
    void replacesInstalledFile();
    void abortStopsAtNextChunk_data();
    void abortStopsAtNextChunk();
    void failures_data();
    void failures();
    void nonAsciiPaths();
    void parallelExtractions();
};

// Both rows build the same five files, once with the helper writeArchive and once with the
// external zip command, so the extraction is checked against archives from two different writers.
void tst_Zip::extractsAllEntries_data()
{
    QTest::addColumn<bool>("zipCommand");
    QTest::newRow("libzip writer") << false;
    QTest::newRow("zip command") << true;
}

// Folders come from folder entries, every file lands under its own name with its content (the single file
// name only applies to one-entry archives), and the progress figures add up to the archive's total.
void tst_Zip::extractsAllEntries()
{
    QFETCH(bool, zipCommand);
    QTemporaryDir dir;
    // The sizes cover the chunked paths: big.bin is two and a half Chunk long, so its last chunk
    // is partial; empty.txt has no data at all; and the nested files need two levels of folders.
    const QMap<QString, QByteArray> files{
        {"readme.txt", "hello\n"},
        {"data/big.bin", makeData(Chunk * 5 / 2, 1)},
        {"data/text.txt", makeData(300000, 2, true)},
        {"data/sub/empty.txt", QByteArray()},
        {"data/sub/deep.bin", makeData(4096, 3)},
    };
    const QString archive = dir.filePath("archive.zip");
    if (zipCommand) {
        const QString source = dir.filePath("source");
        for (auto it = files.cbegin(); it != files.cend(); ++it) {
            QVERIFY(QDir().mkpath(QFileInfo(source + '/' + it.key()).path()));
            QVERIFY(writeFile(source + '/' + it.key(), it.value()));
        }
        // The command runs inside the source folder and archives "." recursively, so its entry
        // names are relative paths, as in the files map. A missing zip program fails the row at
        // waitForFinished instead of skipping it.
        QProcess zip;
        zip.setWorkingDirectory(source);
        zip.start("zip", {"-q", "-r", archive, "."});
        QVERIFY(zip.waitForFinished());
        QCOMPARE(zip.exitCode(), 0);
    } else {
        // The helper writer gets its folder entries explicitly, marked by the third field; the zip
        // command adds its own entries for the folders it walks.
        QList<ArchiveEntry> entries{{"data/", {}, true}, {"data/sub/", {}, true}};
        for (auto it = files.cbegin(); it != files.cend(); ++it)
            entries.append(ArchiveEntry{it.key(), it.value()});
        QVERIFY(writeArchive(archive, entries));
    }

    const QString target = dir.filePath("target");
    Zip zip(archive);
    QSignalSpy progress(&zip, &Zip::progress);
    QSignalSpy deltas(&zip, &Zip::deltaprogress);
    // Preset so the comparison below shows that a successful extraction leaves the error text
    // alone rather than clearing it.
    QString error = QStringLiteral("untouched");
    QVERIFY(zip.Extract(QDir(target), error, "ignored.bin"));
    QCOMPARE(error, QStringLiteral("untouched"));
    QCOMPARE(zip.failure(), Zip::Failure::None);

    // The tree lists folders as well as files, sorted by relative path, so a stray or missing
    // folder fails the comparison just as a file would.
    QCOMPARE(tree(target), QStringList({"data", "data/big.bin", "data/sub", "data/sub/deep.bin", "data/sub/empty.txt",
                                        "data/text.txt", "readme.txt"}));
    qint64 total = 0;
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        QCOMPARE(readAll(target + '/' + it.key()), it.value());
        total += it.value().size();
    }

    // This is a floor rather than an exact count. No delta may exceed Chunk, so big.bin alone
    // needs three signals, and the empty file sends none because every delta must be positive.
    QVERIFY(progress.count() >= 5);
    QCOMPARE(deltas.count(), progress.count());
    qint64 previous = 0;
    qint64 deltaSum = 0;
    // Each progress signal carries the running count and the total, and a deltaprogress signal
    // matches it with the bytes added since the previous one: if one signal reports 6 and the next
    // 6 + Chunk, the second delta is Chunk. Every signal carries the same total, 6 + 2.5 Chunk +
    // 300000 + 0 + 4096 bytes.
    for (int i = 0; i < progress.count(); ++i) {
        const qint64 current = progress.at(i).at(0).toLongLong();
        const qint64 delta = deltas.at(i).at(0).toLongLong();
        QCOMPARE(progress.at(i).at(1).toLongLong(), total);
        QCOMPARE(current - previous, delta);
        QVERIFY(delta > 0 && delta <= Chunk);
        QVERIFY(deltas.at(i).at(1).toLongLong() >= 0);
        previous = current;
        deltaSum += delta;
    }
    // The last running count and the sum of the deltas must both land exactly on the total, so no
    // bytes are counted twice and none are left out.
    QCOMPARE(previous, total);
    QCOMPARE(deltaSum, total);
}

// Each row gives the entries, the single file name passed to the extraction, the tree expected
// afterwards and the path whose content must read "content".
void tst_Zip::singleFileName_data()
{
    QTest::addColumn<QList<ArchiveEntry>>("entries");
    QTest::addColumn<QString>("singleFileName");
    QTest::addColumn<QStringList>("expectedTree");
    QTest::addColumn<QString>("contentPath");

    const ArchiveEntry file{"inside.bin", "content"};
    QTest::newRow("one entry, name given")
        << QList<ArchiveEntry>{file} << "game.exe" << QStringList{"game.exe"} << "game.exe";
    QTest::newRow("one entry, no name") << QList<ArchiveEntry>{file} << QString() << QStringList{"inside.bin"}
                                        << "inside.bin";
    // A lone nested entry given a single file name lands straight in the target under that name;
    // no data folder is created for it.
    QTest::newRow("one nested entry without folder entry") << QList<ArchiveEntry>{{"data/level0.bin", "content"}}
                                                           << "level0.bin" << QStringList{"level0.bin"} << "level0.bin";
    // With two entries the single file name game.exe is not applied, and both entries keep their
    // own names.
    QTest::newRow("folder and file entry") << QList<ArchiveEntry>{{"dir/", {}, true}, {"dir/inside.bin", "content"}}
                                           << "game.exe" << QStringList{"dir", "dir/inside.bin"} << "dir/inside.bin";
}

void tst_Zip::singleFileName()
{
    QFETCH(QList<ArchiveEntry>, entries);
    QFETCH(QString, singleFileName);
    QFETCH(QStringList, expectedTree);
    QFETCH(QString, contentPath);
    QTemporaryDir dir;
    const QString archive = dir.filePath("a.zip");
    QVERIFY(writeArchive(archive, entries));
    const QString target = dir.filePath("target");
    // The shared extract helper runs the extraction and reports it as an Outcome, whose ok flag
    // and error text are checked here.
    const Outcome outcome = extract(archive, target, singleFileName);
    QVERIFY2(outcome.ok, qPrintable(outcome.error));
    QCOMPARE(tree(target), expectedTree);
    QCOMPARE(readAll(target + '/' + contentPath), QByteArray("content"));
}

void tst_Zip::digestsOfTheWrittenData_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("keep");       // the caller asks for the data of entries inflated in memory
    QTest::addColumn<bool>("expectKept"); // the data is kept for the caller rather than hashed
    QTest::newRow("small: hashed while writing") << 300000 << false << false;
    QTest::newRow("large: hashed on a second thread") << 21 * 1024 * 1024 + 17 << false << false;
    QTest::newRow("small, kept for the caller") << 300000 << true << true;
    QTest::newRow("empty, kept for the caller") << 0 << true << true;
    // A large entry is not kept even when the caller asks for it: the row expects keptInflated to
    // be false and md5Hex to be filled, as in the rows that never asked.
    QTest::newRow("large: streamed, so hashed although keeping was asked") << 21 * 1024 * 1024 + 17 << true << false;
}

// The digests the caller checks instead of reading the file back are those of the file's bytes; so is the
// data kept for a caller that hashes it itself.
void tst_Zip::digestsOfTheWrittenData()
{
    QFETCH(int, size);
    QFETCH(bool, keep);
    QFETCH(bool, expectKept);
    QTemporaryDir dir;
    const QString archive = dir.filePath("a.zip");
    const QByteArray content = makeData(size, 5, true);
    QVERIFY(writeArchive(archive, {{"game.dat", content}}));
    Zip zip(archive);
    // Both digests are requested, so md5Hex and sha256Hex can be compared with the digests of the
    // bytes read back from disk.
    zip.SetDigests(true, true);
    zip.SetKeepInflated(keep);
    QString error;
    QVERIFY2(zip.Extract(QDir(dir.filePath("target")), error), qPrintable(error));
    const QByteArray written = readAll(dir.filePath("target/game.dat"));
    // The sizes are compared first, so truncated or padded output fails with a short message
    // before the digests are compared.
    QCOMPARE(written.size(), content.size());
    const QString md5 = QString(QCryptographicHash::hash(written, QCryptographicHash::Md5).toHex());
    QCOMPARE(zip.keptInflated(), expectKept);
    // When the data is kept, the MD5 is left to the caller and md5Hex stays empty; the SHA-256
    // below is filled in every row.
    if (expectKept) {
        QCOMPARE(zip.inflatedData(), written);
        QVERIFY(zip.md5Hex().isEmpty());
    } else {
        QCOMPARE(zip.md5Hex(), md5);
    }
    QCOMPARE(zip.sha256Hex(), QString(QCryptographicHash::hash(written, QCryptographicHash::Sha256).toHex()));
}

void tst_Zip::targetFolderOccupiedByFile()
{
    QTemporaryDir dir;
    const QString archive = dir.filePath("a.zip");
    QVERIFY(writeArchive(archive, {{"x.txt", "x"}}));
    const QString target = dir.filePath("target");
    // A plain file sits where the target folder belongs; the extraction still succeeds, and a
    // folder takes its place.
    QVERIFY(writeFile(target, "a plain file where the folder belongs"));
    const Outcome outcome = extract(archive, target);
    QVERIFY2(outcome.ok, qPrintable(outcome.error));
    QVERIFY(QFileInfo(target).isDir());
    QCOMPARE(readAll(target + "/x.txt"), QByteArray("x"));
}

void tst_Zip::emptyArchive()
{
    QTemporaryDir dir;
    const QString archive = dir.filePath("empty.zip");
    // End-of-central-directory record only: libzip writes no file for an archive without entries.
    QVERIFY(writeFile(archive, QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0')));
    Zip zip(archive);
    QSignalSpy progress(&zip, &Zip::progress);
    QSignalSpy deltas(&zip, &Zip::deltaprogress);
    QString error;
    // A single file name is given, yet an archive without entries still succeeds, writes nothing
    // and sends no signals.
    QVERIFY(zip.Extract(QDir(dir.filePath("target")), error, "name.bin"));
    QVERIFY(error.isEmpty());
    QCOMPARE(progress.count(), 0);
    QCOMPARE(deltas.count(), 0);
    QCOMPARE(tree(dir.filePath("target")), QStringList());
}

void tst_Zip::replacesInstalledFile_data()
{
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("writable") << false;
    QTest::newRow("read-only") << true;
}

// The installed file is replaced whole, also when it is marked read-only (run as root the read-only row
// passes either way, since root may write any file; as another user it needs the write bit restored).
void tst_Zip::replacesInstalledFile()
{
    QFETCH(bool, readOnly);
    QTemporaryDir dir;
    const QString archive = dir.filePath("a.zip");
    // Chunk plus 100 bytes, so the new content fills one whole chunk and part of a second.
    const QByteArray content = makeData(Chunk + 100, 7);
    QVERIFY(writeArchive(archive, {{"game.dat", content}}));
    const QString target = dir.filePath("target");
    QVERIFY(QDir().mkpath(target));
    QVERIFY(writeFile(target + "/game.dat", "old installed content"));
    if (readOnly)
        QVERIFY(QFile::setPermissions(target + "/game.dat", QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    const Outcome outcome = extract(archive, target, "game.dat");
    QVERIFY2(outcome.ok, qPrintable(outcome.error));
    // Only game.dat is in the folder afterwards, so no temporary or backup file is left beside the
    // replaced one.
    QCOMPARE(tree(target), QStringList{"game.dat"});
    QCOMPARE(readAll(target + "/game.dat"), content);
}

void tst_Zip::abortStopsAtNextChunk_data()
{
    // A value of 0 sets the flag before Extract starts; a value of n sets it while the n-th
    // progress signal is being handled.
    QTest::addColumn<int>("chunksBeforeAbort");
    QTest::newRow("set before extracting") << 0;
    QTest::newRow("set after the first chunk") << 1;
    QTest::newRow("set after the third chunk") << 3;
}

// An abort ends the extraction with the entry's failure text; the installed file stays as it was.
void tst_Zip::abortStopsAtNextChunk()
{
    QFETCH(int, chunksBeforeAbort);
    QTemporaryDir dir;
    const QString archive = dir.filePath("big.zip");
    // The entry is five chunks long, so even an abort after the third chunk comes before the end
    // of the data.
    QVERIFY(writeArchive(archive, {{"big.bin", makeData(Chunk * 5, 9)}}));
    const QString target = dir.filePath("target");
    QVERIFY(QDir().mkpath(target));
    QVERIFY(writeFile(target + "/big.bin", "installed"));

    // SetAbortFlag takes a pointer to this std::atomic<bool>; in row 0 the flag starts out already
    // set.
    std::atomic<bool> abortFlag{chunksBeforeAbort == 0};
    Zip zip(archive);
    zip.SetAbortFlag(&abortFlag);
    QSignalSpy progress(&zip, &Zip::progress);
    // The spy was connected first, so when this slot runs its count already includes the signal
    // being handled. With a value of 1, the first signal sets the flag and no second signal
    // follows.
    connect(&zip, &Zip::progress, this, [&](qint64, qint64) {
        if (progress.count() >= chunksBeforeAbort)
            abortFlag = true;
    });
    QString error;
    QVERIFY(!zip.Extract(QDir(target), error, "big.bin"));
    QCOMPARE(error, QStringLiteral("failed to unzip file big.bin"));
    QCOMPARE(zip.failure(), Zip::Failure::Aborted);
    // No progress signal comes after the abort, so the count equals the number of chunks let
    // through.
    QCOMPARE(progress.count(), chunksBeforeAbort);
    // Only big.bin is in the folder afterwards, so neither a partial file nor a temporary one is
    // left behind.
    QCOMPARE(tree(target), QStringList{"big.bin"});
    QCOMPARE(readAll(target + "/big.bin"), QByteArray("installed"));
}

// Each value names one way this test breaks the extraction. It is separate from Zip::Failure,
// which is the cause the extraction reports. Q_DECLARE_METATYPE lets it serve as a QTest column.
enum class Failure
{
    MissingArchive,
    NotAZip,
    TruncatedArchive,
    SecondExtract,
    TargetBelowFile,
    FolderEntryBlocked,
    FileWithoutFolderEntry,
    OutputBlockedByFolder,
};
Q_DECLARE_METATYPE(Failure)

void tst_Zip::failures_data()
{
    QTest::addColumn<Failure>("failure");
    QTest::addColumn<QString>("expectedError"); // {archive} and {target} stand for the paths
    QTest::addColumn<QStringList>("expectedTree");
    QTest::addColumn<Zip::Failure>("expectedCause");

    // Faults in the archive itself are put down to the server's data, and faults in the target's
    // file system to the local write.
    const Zip::Failure server = Zip::Failure::ServerData;
    const Zip::Failure local = Zip::Failure::LocalWrite;
    QTest::newRow("missing archive") << Failure::MissingArchive << "could not open zip file {archive}" << QStringList()
                                     << server;
    QTest::newRow("not a zip") << Failure::NotAZip << "could not open zip file {archive}" << QStringList() << server;
    QTest::newRow("truncated archive") << Failure::TruncatedArchive << "could not open zip file {archive}"
                                       << QStringList() << server;
    // The first Extract on the same Zip succeeds and writes a.txt; the second one fails to open
    // the archive, and a.txt stays.
    QTest::newRow("second extract") << Failure::SecondExtract << "could not open zip file {archive}"
                                    << QStringList{"a.txt"} << server;
    QTest::newRow("target below a file") << Failure::TargetBelowFile << "could not create dir {target}" << QStringList()
                                         << local;
    QTest::newRow("folder entry blocked by a file")
        << Failure::FolderEntryBlocked << "could not create dir sub/" << QStringList{"sub"} << local;
    // a.txt is written before dir/b.txt fails, because no folder entry created dir. In
    // singleFileName, by contrast, a lone nested entry succeeds when a single file name is given.
    QTest::newRow("file without its folder entry")
        << Failure::FileWithoutFolderEntry << "failed to unzip file dir/b.txt" << QStringList{"a.txt"} << server;
    // Only this message adds the path and the system's reason in brackets after the entry name.
    QTest::newRow("output blocked by a folder")
        << Failure::OutputBlockedByFolder
        << "failed to unzip file a.txt (could not create {target}/a.txt: Filename refers to a directory)"
        << QStringList{"a.txt"} << local;
}

void tst_Zip::failures()
{
    QFETCH(Failure, failure);
    QFETCH(QString, expectedError);
    QFETCH(QStringList, expectedTree);
    QFETCH(Zip::Failure, expectedCause);
    QTemporaryDir dir;
    const QString archive = dir.filePath("archive.zip");
    QString target = dir.filePath("target");
    QList<ArchiveEntry> entries{{"a.txt", "a"}};
    if (failure == Failure::FolderEntryBlocked)
        entries = {{"sub/", {}, true}, {"sub/x.txt", "x"}};
    if (failure == Failure::FileWithoutFolderEntry)
        entries.append(ArchiveEntry{"dir/b.txt", "b"});
    // Every case except the missing archive starts from a valid archive, which the steps below may
    // then damage.
    if (failure != Failure::MissingArchive)
        QVERIFY(writeArchive(archive, entries));

    if (failure == Failure::NotAZip)
        QVERIFY(writeFile(archive, "this is plain text, long enough to look for a zip directory in it\n"));
    // Cutting 30 bytes removes the whole 22-byte end-of-central-directory record at the end of the
    // archive (4 + 18 bytes, as emptyArchive writes it) and some of what comes before it.
    if (failure == Failure::TruncatedArchive)
        QVERIFY(QFile::resize(archive, QFileInfo(archive).size() - 30));
    if (failure == Failure::TargetBelowFile) {
        QVERIFY(writeFile(dir.filePath("blocker"), "file"));
        // The target path runs through a plain file, so no folder can be created at that path.
        target = dir.filePath("blocker/target");
    }
    if (failure == Failure::FolderEntryBlocked) {
        QVERIFY(QDir().mkpath(target));
        // A file named sub sits where the sub/ folder entry must go.
        QVERIFY(writeFile(target + "/sub", "file"));
    }
    if (failure == Failure::OutputBlockedByFolder)
        QVERIFY(QDir().mkpath(target + "/a.txt"));

    Zip zip(archive);
    QString error;
    if (failure == Failure::SecondExtract)
        QVERIFY(zip.Extract(QDir(target), error));
    QVERIFY(!zip.Extract(QDir(target), error));
    // The placeholders are filled in only now, because TargetBelowFile changes the target path.
    expectedError.replace("{archive}", archive).replace("{target}", target);
    QCOMPARE(error, expectedError);
    QCOMPARE(zip.failure(), expectedCause);
    QCOMPARE(tree(target), expectedTree);
}

void tst_Zip::nonAsciiPaths()
{
    QTemporaryDir dir;
    // Letters beyond ASCII and spaces appear at once in the folder, the archive's name, the entry
    // names and the target.
    const QString folder = dir.filePath(QStringLiteral("Spiel Ordner äöü ł"));
    QVERIFY(QDir().mkpath(folder));
    const QString archive = folder + QStringLiteral("/Archiv ß.zip");
    QVERIFY(writeArchive(archive,
                         {{QStringLiteral("Daten ö/"), {}, true}, {QStringLiteral("Daten ö/Datei ł.bin"), "content"}}));
    const QString target = folder + QStringLiteral("/Ziel ü");
    const Outcome outcome = extract(archive, target);
    QVERIFY2(outcome.ok, qPrintable(outcome.error));
    QCOMPARE(tree(target), QStringList({QStringLiteral("Daten ö"), QStringLiteral("Daten ö/Datei ł.bin")}));
    QCOMPARE(readAll(target + QStringLiteral("/Daten ö/Datei ł.bin")), QByteArray("content"));
}

// One Zip per pool task, as the file updater runs them.
void tst_Zip::parallelExtractions()
{
    QTemporaryDir dir;
    const int count = 6;
    QList<QByteArray> contents;
    for (int i = 0; i < count; ++i) {
        // The archives differ in size and in the value passed to makeData, so a task that wrote
        // another task's data would fail the content check.
        contents.append(makeData(Chunk * 2 + i * 1000, 20 + i));
        QVERIFY(writeArchive(dir.filePath(QString("%1.zip").arg(i)), {{"entry.bin", contents.last()}}));
    }
    QList<QFuture<QString>> tasks;
    for (int i = 0; i < count; ++i) {
        // Each task returns empty text on success, so result() below can be compared with
        // QString(); result() blocks until the task has ended.
        tasks.append(QtConcurrent::run([&dir, i] {
            const Outcome outcome =
                extract(dir.filePath(QString("%1.zip").arg(i)), dir.filePath(QString("target%1").arg(i)), "file.bin");
            return outcome.ok ? QString() : outcome.error;
        }));
    }
    for (int i = 0; i < count; ++i) {
        QCOMPARE(tasks[i].result(), QString());
        QCOMPARE(readAll(dir.filePath(QString("target%1/file.bin").arg(i))), contents.at(i));
    }
}

// Runs the tests with a QCoreApplication and no GUI; the moc include supplies the meta-object code
// for the class declared in this file.
QTEST_GUILESS_MAIN(tst_Zip)
#include "tst_Zip.moc"
