/*
 * Tests that FileUpdater inflates a large per-file archive while it downloads and installs the
 * result only when it matches. publish() writes a fresh release holding one 3 MiB file. feed()
 * sets the updater up with a 1024-byte streaming threshold and adds a FileInfo built by record()
 * from the release's table of contents. update() runs the check pass, then the update pass. The
 * cases cover streaming deflated, stored and ZIP64-sized archives; refusing damaged archives while
 * leaving the installed file alone; and falling back to extraction after the download when the
 * transfer was cut, restarted, or resumed from a partial archive.
 */
#include "net/FileDownloader.h"
#include "net/NetworkManager.h"
#include "support/FaultServer.h"
#include "support/LogCapture.h"
#include "support/NginxServer.h"
#include "support/ReleaseFixture.h"
#include "support/TestFiles.h"
#include "support/UpdaterRun.h"
#include "update/FileUpdater.h"
#include "update/GameFilePaths.h"
#include "update/UpdateFormats.h"
#include "update/Version.h"

#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

namespace {

// 3 × 1024 × 1024 = 3,145,728 bytes, far above the 1024-byte streaming threshold set in feed().
constexpr int kFileBytes = 3 * 1024 * 1024;

// Random letters of a 16-letter alphabet: deflate halves them. Raw random bytes the publisher stores as they are.
QByteArray gameFile(bool compressible)
{
    // The fixed seed lets tests compare the installed file with a second call to gameFile.
    QByteArray bytes = TestFiles::randomBytes(kFileBytes, 7);
    if (compressible)
        for (char& byte : bytes)
            byte = char('a' + (uchar(byte) & 0x0f));
    return bytes;
}

QByteArray read(const QString& path)
{
    QFile file(path);
    // A missing file yields marker text, so a comparison fails rather than matching empty content.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

bool write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // True only when the whole buffer was written.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Flips one bit of every CRC-32 the archive holds: in its local header and in its central directory.
void spoilCrc(QByteArray& archive)
{
    // In a ZIP local file header, offset 14 holds the CRC-32; the single entry's header starts at
    // offset 0.
    archive[14] = char(archive.at(14) ^ 0x01);
    // The last central directory header is the entry's; its CRC-32 sits 16 bytes in. Both copies
    // are flipped so they still agree with each other but not with the data.
    const int central = archive.lastIndexOf(QByteArray("PK\x01\x02", 4));
    archive[central + 16] = char(archive.at(central + 16) ^ 0x01);
}

// Moves the entry's sizes into a ZIP64 extra field of its local header, as archives of files of 4 GiB and
// more carry them: all ones in the header, the real sizes in the field, the central directory moved along.
QByteArray withZip64LocalSizes(QByteArray archive)
{
    // ZIP64 extended-information header ID 1 with 16 bytes of data.
    QByteArray field("\x01\x00\x10\x00", 4);
    // The 8-byte uncompressed size (from offset 22) comes first, then the 8-byte compressed size
    // (from offset 18); the high halves are zero.
    field += archive.mid(22, 4) + QByteArray(4, '\0') + archive.mid(18, 4) + QByteArray(4, '\0');
    const int extraLength = uchar(archive.at(28)) | uchar(archive.at(29)) << 8;
    // The 32-bit compressed and uncompressed sizes at offsets 18–25 become 0xFFFFFFFF, which tells
    // readers to look in the ZIP64 field.
    archive.replace(18, 8, QByteArray(8, '\xff'));
    archive[28] = char(extraLength + field.size());
    archive[29] = char((extraLength + field.size()) >> 8);
    // Inserted after the 30-byte fixed header, the file name (length at offsets 26–27) and the
    // existing extra data, so it sits just before the file data.
    archive.insert(30 + (uchar(archive.at(26)) | uchar(archive.at(27)) << 8) + extraLength, field);
    // Offset 16 of the end-of-central-directory record holds where the central directory starts;
    // it moves forward by the 20 inserted bytes.
    const int end = archive.lastIndexOf(QByteArray("PK\x05\x06", 4));
    qToLittleEndian(qFromLittleEndian<quint32>(archive.constData() + end + 16) + quint32(field.size()),
                    archive.data() + end + 16);
    return archive;
}

} // namespace

// Large full archives are inflated while they download: the result is installed only when it matches the
// finished archive and the table of contents, and anything unusual falls back to extracting afterwards.
class tst_StreamedExtraction : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void installsWhileDownloading_data();
    void installsWhileDownloading();
    void corruptStreamIsRefused_data();
    void corruptStreamIsRefused();
    void interruptedDownloadFallsBack_data();
    void interruptedDownloadFallsBack();

private:
    // Publishes a release holding data/big.bin into m_tree and returns its archive's path there.
    bool publish(bool compressible, QString* error);
    // Points into the current release tree, so it is only valid after publish().
    QString archivePath() const { return m_tree->path() + '/' + m_version.perFileFolder() + "data/big.bin.zip"; }
    FileUpdater::FileInfo record(const QString& gameFolder, const QString& downloads, const QString& url) const;
    // Sets the updater up to fetch the release's one file from archiveUrl, streaming anything over a kilobyte.
    FileUpdater::FileInfo feed(FileUpdater& updater, const QString& gameFolder, const QString& downloads,
                               const QString& base, const QString& archiveUrl);
    QString archiveUrl(const NginxServer& nginx) const
    {
        return nginx.httpUrl().toString() + QDir::cleanPath(m_version.perFileFolder() + "data/big.bin.zip");
    }
    // Checks all files, then updates them.
    static bool update(FileUpdater& updater, QString* error)
    {
        // check() must succeed first; && skips the update pass when it fails.
        return UpdaterRun::check(updater, true) && UpdaterRun::update(updater, error);
    }
    static bool leftovers(const QString& gameFolder);

    const Version m_version = Version::fromVersionText("1.1.0.0", "win32", "vardenonline");
    // Replaced by each publish(), which deletes the previous test's tree.
    std::unique_ptr<QTemporaryDir> m_tree;
    NetworkManager m_network;
    QSharedPointer<LogCapture> m_log;
};

void tst_StreamedExtraction::initTestCase()
{
    m_network.init(4, 2);
    m_log = LogCapture::install();
    TransferPolicy policy;
    // Retry delays of 1–4 ms keep the interrupted-download cases fast, and budgetMs caps the
    // retries at 10000 ms.
    policy.baseDelayMs = 1;
    policy.maxDelayMs = 4;
    policy.budgetMs = 10000;
    FileDownloader::setDefaultPolicy(policy);
}

bool tst_StreamedExtraction::publish(bool compressible, QString* error)
{
    m_tree = std::make_unique<QTemporaryDir>();
    return ReleaseFixture::publish(m_tree->path(), {{"1.1.0.0", {{"data/big.bin", gameFile(compressible)}}}}, error);
}

FileUpdater::FileInfo tst_StreamedExtraction::record(const QString& gameFolder, const QString& downloads,
                                                     const QString& url) const
{
    FileMap toc;
    ParseToc(m_tree->path() + '/' + m_version.tocPath(), toc);
    FileUpdater::FileInfo file;
    // Takes the entry whose key ends with big.bin.zip. With none, a default FileInfo is returned;
    // with several, the last one wins.
    for (auto it = toc.cbegin(); it != toc.cend(); ++it) {
        if (!it.key().endsWith("big.bin.zip"))
            continue;
        QString error;
        // A failed derivation only warns, so the test goes on with whatever paths were filled.
        if (!GameFilePaths::derive(gameFolder, downloads, it.key(), file.paths, error))
            qWarning() << error;
        file.url = url;
        file.fileSize = qint64(it->fileSize);
        file.compressedSize = qint64(it->compressedFileSize);
        file.md5 = it->md5;
    }
    return file;
}

FileUpdater::FileInfo tst_StreamedExtraction::feed(FileUpdater& updater, const QString& gameFolder,
                                                   const QString& downloads, const QString& base,
                                                   const QString& archiveUrl)
{
    // No key and no extra entries; base is the server root URL.
    updater.Setup(&m_network, QByteArray(), downloads, QStringList(), base);
    updater.SetStreamingThreshold(1024);
    FileUpdater::FileInfo file = record(gameFolder, downloads, archiveUrl);
    // Uses the archive's size on disk rather than the table of contents, so archives grown by the
    // ZIP64 rewrite or altered by the corruption tests still match what the server sends.
    file.compressedSize = QFileInfo(archivePath()).size();
    updater.AddFile(file);
    return file;
}

bool tst_StreamedExtraction::leftovers(const QString& gameFolder)
{
    // Suffixes of the staged files; Hidden also catches dot-prefixed ones.
    const QStringList staged{"*.newstream", "*.newextracted"};
    return !QDir(gameFolder + "/data").entryList(staged, QDir::Files | QDir::Hidden).isEmpty();
}

void tst_StreamedExtraction::installsWhileDownloading_data()
{
    QTest::addColumn<bool>("compressible");
    QTest::addColumn<bool>("zip64");
    QTest::newRow("deflated") << true << false;
    QTest::newRow("stored") << false << false;
    QTest::newRow("deflated, ZIP64 sizes") << true << true;
}

void tst_StreamedExtraction::installsWhileDownloading()
{
    QFETCH(bool, compressible);
    QFETCH(bool, zip64);
    QString error;
    QVERIFY2(publish(compressible, &error), qPrintable(error));
    // The archive is rewritten before the server starts, so only the ZIP64 form is ever served.
    if (zip64)
        QVERIFY(write(archivePath(), withZip64LocalSizes(read(archivePath()))));
    NginxServer nginx;
    QVERIFY2(nginx.start(m_tree->path(), &error), qPrintable(error));

    QTemporaryDir game;
    QTemporaryDir downloads;
    FileUpdater updater;
    feed(updater, game.path(), downloads.path(), nginx.httpUrl().toString(), archiveUrl(nginx));
    QSignalSpy extracted(&updater, &FileUpdater::extractProgress);
    QVERIFY2(update(updater, &error), qPrintable(error));

    // Exactly one file was installed from the copy made during the download.
    QCOMPARE(updater.streamedExtractions(), 1);
    QVERIFY(read(game.filePath("data/big.bin")) == gameFile(compressible));
    // QTRY because the progress signal may arrive after update() returns; it must carry the full
    // 3,145,728 bytes.
    QTRY_COMPARE(extracted.size(), 1);
    QCOMPARE(extracted.first().first().toLongLong(), qint64(kFileBytes));
    QVERIFY(!leftovers(game.path()));
    // The downloaded archive must not remain in the downloads folder.
    QVERIFY(QDir(downloads.path()).entryList(QStringList{"*.zip"}, QDir::Files).isEmpty());
}

void tst_StreamedExtraction::corruptStreamIsRefused_data()
{
    QTest::addColumn<bool>("spoilCrcOnly");
    QTest::newRow("damaged deflate data") << false;
    QTest::newRow("wrong CRC") << true;
}

void tst_StreamedExtraction::corruptStreamIsRefused()
{
    QFETCH(bool, spoilCrcOnly);
    QString error;
    QVERIFY2(publish(true, &error), qPrintable(error));
    QByteArray archive = read(archivePath());
    // Either both CRC copies are flipped, or bit 0x10 of the middle byte, inside the deflate data.
    if (spoilCrcOnly)
        spoilCrc(archive);
    else
        archive[archive.size() / 2] = char(archive.at(archive.size() / 2) ^ 0x10);
    QVERIFY(write(archivePath(), archive));
    NginxServer nginx;
    QVERIFY2(nginx.start(m_tree->path(), &error), qPrintable(error));

    QTemporaryDir game;
    // An existing installed file that a refused update must leave untouched.
    QVERIFY(ReleaseFixture::writeFiles(game.path(), {{"data/big.bin", "installed before"}}));
    QTemporaryDir downloads;
    FileUpdater updater;
    feed(updater, game.path(), downloads.path(), nginx.httpUrl().toString(), archiveUrl(nginx));
    QSignalSpy failed(&updater, &FileUpdater::error);
    m_log->clear();
    QVERIFY(!update(updater, &error));

    QVERIFY2(error.contains("from the update server is damaged: failed to unzip file big.bin"), qPrintable(error));
    // The error signal's third argument classifies the failure as bad server data.
    QCOMPARE(failed.first().at(2).value<FileUpdater::Cause>(), FileUpdater::Cause::ServerData);
    QCOMPARE(updater.streamedExtractions(), 0);
    // The stream noticed first; the second download of a mismatching archive is not streamed.
    QCOMPARE(m_log->messages(Logging::Warn).filter("instead of the copy made while it downloaded").size(), 1);
    QCOMPARE(read(game.filePath("data/big.bin")), QByteArray("installed before"));
    QVERIFY(!leftovers(game.path()));
}

void tst_StreamedExtraction::interruptedDownloadFallsBack_data()
{
    QTest::addColumn<QString>("interruption");
    QTest::newRow("cut, then resumed") << "resumed";
    QTest::newRow("cut, then restarted from zero") << "restarted";
    QTest::newRow("partial archive of an earlier run") << "partial";
}

void tst_StreamedExtraction::interruptedDownloadFallsBack()
{
    QFETCH(QString, interruption);
    QString error;
    QVERIFY2(publish(true, &error), qPrintable(error));
    const QByteArray archive = read(archivePath());
    FaultServer server;
    QVERIFY2(server.start(&error), qPrintable(error));
    server.setFile("/big.bin.zip", archive);
    // For the resumed and restarted cases, the first request is cut after half the archive.
    if (interruption != "partial")
        server.addBehaviour("/big.bin.zip", FaultServer::Behaviour::drop(archive.size() / 2), 1);
    // The second request ignores Range and resends from byte 0.
    if (interruption == "restarted")
        server.addBehaviour("/big.bin.zip", FaultServer::Behaviour::withRange(FaultServer::Range::Ignore), 2);

    QTemporaryDir game;
    QTemporaryDir downloads;
    FileUpdater updater;
    const FileUpdater::FileInfo file =
        feed(updater, game.path(), downloads.path(), server.url("/").toString(), server.url("/big.bin.zip").toString());
    if (interruption == "partial") {
        // Half an archive is placed where the download would go before the update starts, so the
        // updater finds a partial file.
        QVERIFY(QDir().mkpath(QFileInfo(file.paths.archiveDownload()).path()));
        QVERIFY(write(file.paths.archiveDownload(), archive.left(archive.size() / 2)));
    }
    m_log->clear();
    QVERIFY2(update(updater, &error), qPrintable(error));

    QVERIFY(read(game.filePath("data/big.bin")) == gameFile(true));
    QCOMPARE(updater.streamedExtractions(), 0);
    // A cut transfer ends the stream at once; a partial archive is never streamed.
    const QStringList warnings = m_log->messages(Logging::Warn).filter("instead of the copy made while it downloaded");
    QCOMPARE(warnings.size(), interruption == "partial" ? 0 : 1);
    // Cut transfers, whether resumed or restarted, report "the download was restarted".
    QVERIFY(interruption == "partial" || warnings.first().contains("the download was restarted"));
    QVERIFY(!leftovers(game.path()));
    // A cut transfer needs at least a second request; the partial case may need only one.
    QVERIFY(server.requests().size() >= 2 || interruption == "partial");
    // The final request resumes with a Range header, except in the restarted case, where it is
    // sent without one.
    QVERIFY(server.requests().last().hasHeader("Range") == (interruption != "restarted"));
}

QTEST_GUILESS_MAIN(tst_StreamedExtraction)
#include "tst_StreamedExtraction.moc"
