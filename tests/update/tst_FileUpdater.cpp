/*
 * Tests the per-file updater against releases published into temporary trees and served by a local
 * nginx. It covers both the integrity pass, which decides what each file needs, and the update
 * pass, which downloads, patches and extracts. Each test builds FileInfo records the way the
 * update flow does: fileAt derives local paths, and recordsFor adds URLs, sizes and digests from
 * the published table of contents and patch manifest. The test feeds the records to a FileUpdater,
 * runs the check and then the update, and compares the game folder byte for byte with the release.
 * PoolHold blocks the global thread pool so that downloaded archives pile up and are extracted as
 * one batch. The last tests feed xdelta3 output text to XdeltaProgress and check the byte deltas
 * it reports.
 */
#include "net/NetworkManager.h"
#include "support/NginxServer.h"
#include "support/ReleaseFixture.h"
#include "update/FileUpdater.h"
#include "update/GameFilePaths.h"
#include "update/UpdateFormats.h"
#include "update/Version.h"
#include "update/XdeltaProgress.h"
#include "util/FileHelpers.h"
#include "support/TestFiles.h"
#include "support/UpdaterRun.h"

#include <QCryptographicHash>
#include <QProcess>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

using TestFiles::randomBytes;

namespace {

// A record for one table-of-contents key with every local path derived as the update pass derives them.
FileUpdater::FileInfo fileAt(const QString& gameFolder, const QString& key, const QString& downloadsFolder = QString())
{
    FileUpdater::FileInfo file;
    QString error;
    // With no downloads folder given, the folder defaults to a hidden ".downloads" folder inside
    // the game folder, so tests that only run the check need not create one.
    const QString downloads = downloadsFolder.isEmpty() ? gameFolder + QStringLiteral("/.downloads") : downloadsFolder;
    // A failed derive is only logged; the record is still returned with whatever paths derive
    // left, so the test fails later on its own comparisons rather than here.
    if (!GameFilePaths::derive(gameFolder, downloads, key, file.paths, error))
        qWarning() << error;
    return file;
}

// Keeps every thread of the global pool waiting until the given number of downloaded archives waits for
// extraction, so that they are extracted together.
class PoolHold
{
public:
    // One task per pool thread is queued, so every thread is occupied and no extraction job can
    // start until release() runs.
    PoolHold(const FileUpdater& updater, int archives) : m_threads(QThreadPool::globalInstance()->maxThreadCount())
    {
        for (int i = 0; i < m_threads; ++i)
            QThreadPool::globalInstance()->start([this] { m_released.acquire(); });
        // The timer polls on the thread that owns it, so the condition is seen only while that
        // thread's event loop runs during the update.
        m_poll.setInterval(5);
        QObject::connect(&m_poll, &QTimer::timeout, [this, &updater, archives] {
            // Once the number of downloaded archives waiting for extraction reaches the expected
            // count, the pool is freed and they are extracted together.
            if (updater.archivesWaiting() >= archives)
                release();
        });
        m_poll.start();
    }
    // Releasing in the destructor frees the pool threads even when the expected count is never
    // reached, for example when the update fails first.
    ~PoolHold() { release(); }

private:
    void release()
    {
        m_poll.stop();
        // The exchange lets only the first call hand out permits; the timer callback and the
        // destructor can both call release(), and a second release would leave stray permits
        // behind.
        if (!m_done.exchange(true))
            m_released.release(m_threads);
    }

    const int m_threads;
    QSemaphore m_released;
    // Set once by release() so that the permits are handed out at most once.
    std::atomic<bool> m_done{false};
    QTimer m_poll;
};

} // namespace

// The integrity check and the per-file update against real archives and patches made by the release
// publisher, served by nginx, with the real xdelta3.
class tst_FileUpdater : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void checkDecides_data();
    void checkDecides();
    void emptyListCompletesAtOnce();
    void manyFilesAreAllChecked();
    void stopDuringHashingSuppressesCheckComplete();
    void installsGameFromNginx();
    void patchesChangedFiles_data();
    void patchesChangedFiles();
    void failedPatchFallsBackToFullArchive();
    void corruptArchiveLeavesInstalledFile();
    void downloadFailuresAreErrors_data();
    void downloadFailuresAreErrors();
    void stopTerminatesRunningPatch();
    void readsXdeltaProgress_data();
    void readsXdeltaProgress();

private:
    // nginx is declared after tree, so it is destroyed first and stops serving before the
    // temporary release tree is deleted.
    struct Release
    {
        QTemporaryDir tree;
        NginxServer nginx;
    };

    // Check or update every file of the version's table of contents for gameFolder, with the patch
    // from `from` when the release has one, as the update flow builds the records.
    // Records of the release's table of contents for gameFolder, downloading into downloadsFolder.
    QList<FileUpdater::FileInfo> recordsFor(const QString& treeFolder, const QUrl& base, const Version& version,
                                            const Version& from, const QString& gameFolder,
                                            const QString& downloadsFolder);
    static QString md5(const QByteArray& data);
    static QByteArray read(const QString& path);

    ReleaseFixture::Files m_v1;
    ReleaseFixture::Files m_v2;
    const Version m_version1 = Version::fromVersionText("1.0.0.0", "win32", "vardenonline");
    const Version m_version2 = Version::fromVersionText("1.1.0.0", "win32", "vardenonline");
    NetworkManager m_network;
};

QString tst_FileUpdater::md5(const QByteArray& data)
{
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex());
}

QByteArray tst_FileUpdater::read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void tst_FileUpdater::initTestCase()
{
    // The NetworkManager is initialised once and shared by every test through Setup().
    m_network.init(4, 2);
    // Seed 1 gives the same 400000 bytes on every run, so the two versions of the level differ
    // only where they are edited below.
    const QByteArray big = randomBytes(400000, 1);
    QByteArray bigChanged = big;
    // Five bytes are changed at offset 1000, so the 1.0 to 1.1 patch for the level is small
    // compared with the full archive.
    bigChanged.replace(1000, 5, "XXXXX");
    m_v1 = {{"Varden-Online.exe", randomBytes(50000, 2)},
            {"data/level0.bin", big},
            {"data/same.txt", "unchanged"},
            {"data/old-only.txt", "removed in 1.1"}};
    // The executable uses seed 2 in both versions, so its content is unchanged. old-only.txt
    // disappears and new.txt appears in 1.1.
    m_v2 = {{"Varden-Online.exe", randomBytes(50000, 2)},
            {"data/level0.bin", bigChanged},
            {"data/same.txt", "unchanged"},
            {"data/new.txt", "added in 1.1"},
            {QStringLiteral("data/%1/deep.txt").arg(QString(180, 'n')), "a long path"}};
}

QList<FileUpdater::FileInfo> tst_FileUpdater::recordsFor(const QString& treeFolder, const QUrl& base,
                                                         const Version& version, const Version& from,
                                                         const QString& gameFolder, const QString& downloadsFolder)
{
    FileMap fileMap;
    // The patch folder is computed even when from is empty; it is used only if a manifest for this
    // pair of versions exists.
    const QString patchFolder = from.patchFolder(version);
    // With no source version, or no manifest published for the pair, no patch fields are filled
    // and every record falls back to a full archive.
    if (!from.isEmpty() && QFile::exists(treeFolder + '/' + from.patchManifestPath(version)))
        ParsePatchManifest(treeFolder + '/' + from.patchManifestPath(version), patchFolder, fileMap);
    // The table of contents goes into the same map the manifest filled; if it cannot be read, the
    // caller gets an empty list.
    if (!ParseToc(treeFolder + '/' + version.tocPath(), fileMap))
        return {};
    QList<FileUpdater::FileInfo> records;
    for (auto it = fileMap.cbegin(); it != fileMap.cend(); ++it) {
        FileUpdater::FileInfo file = fileAt(gameFolder, it.key(), downloadsFolder);
        // cleanPath removes duplicate separators between the per-file folder and the key before
        // the path is appended to the server base.
        file.url = base.toString() + QDir::cleanPath(version.perFileFolder() + it.key());
        file.fileSize = qint64(it->fileSize);
        file.compressedSize = qint64(it->compressedFileSize);
        file.md5 = it->md5;
        // Only entries that have a patch get a patch URL; patchSize and patchMd5 are copied either
        // way and stay empty or zero without one.
        if (!it->patchPath.isEmpty())
            file.patchUrl = base.toString() + '/' + it->patchPath;
        file.patchSize = it->patchFileSize;
        file.patchMd5 = it->patchMd5;
        records.append(file);
    }
    return records;
}

void tst_FileUpdater::checkDecides_data()
{
    // "<missing>" matches what read() returns for an absent file, so the same marker means "no
    // file installed" here.
    QTest::addColumn<QByteArray>("installed"); // "<missing>" for no file
    QTest::addColumn<QByteArray>("listed");
    QTest::addColumn<bool>("withPatch");
    // When false, the patch digest belongs to other content, so the installed file cannot be
    // patched even though a patch is offered.
    QTest::addColumn<bool>("patchFromInstalled"); // the patch applies to the installed content
    QTest::addColumn<bool>("fullCheck");
    // 0 means the file is not listed for update at all; rows with 1 offer a patch whose source
    // matches the installed file, and 2 covers the rest.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("reason");

    const QByteArray v2 = "version two content";
    // Both strings are 19 bytes long, so a quick check that compares only sizes cannot tell them
    // apart.
    const QByteArray v1 = "version one content"; // same size as v2
    QTest::newRow("missing file") << QByteArray("<missing>") << v2 << false << false << true << 2 << "NewFile";
    // The quick check sees a matching size and no patch, so it keeps the outdated file.
    QTest::newRow("quick, same size, no patch") << v1 << v2 << false << false << false << 0 << "Same";
    // With the right size and a patch on offer, even the quick check plans a patch, with reason
    // Same.
    QTest::newRow("quick, right size, patch available") << v1 << v2 << true << true << false << 1 << "Same";
    QTest::newRow("quick, wrong size") << QByteArray("short") << v2 << true << true << false << 2 << "SizeChanged";
    QTest::newRow("full, up to date") << v2 << v2 << false << false << true << 0 << "Same";
    // Installed v1 hashes to the patch source digest, so a full check plans a patch rather than a
    // full download.
    QTest::newRow("full, digest matches patch source") << v1 << v2 << true << true << true << 1 << "ChecksumChanged";
    QTest::newRow("full, digest matches neither") << v1 << v2 << true << false << true << 2 << "ChecksumChanged";
    QTest::newRow("full, wrong size, no patch")
        << QByteArray("short") << v2 << false << false << true << 2 << "SizeChanged";
    // The size is wrong, yet the installed digest still matches the patch source, so a patch is
    // chosen and the reason reported is ChecksumChanged rather than SizeChanged.
    QTest::newRow("full, wrong size, patch source")
        << QByteArray("short") << v2 << true << true << true << 1 << "ChecksumChanged";
}

void tst_FileUpdater::checkDecides()
{
    QFETCH(QByteArray, installed);
    QFETCH(QByteArray, listed);
    QFETCH(bool, withPatch);
    QFETCH(bool, patchFromInstalled);
    QFETCH(bool, fullCheck);
    QFETCH(int, kind);
    QFETCH(QString, reason);

    QTemporaryDir game;
    if (installed != "<missing>")
        QVERIFY(ReleaseFixture::writeFiles(game.path(), {{"file.bin", installed}}));

    FileUpdater updater;
    // The key carries the ".zip" of its archive, and fileAt derives the installed path "file.bin"
    // from it.
    FileUpdater::FileInfo file = fileAt(game.path(), "file.bin.zip");
    file.fileSize = listed.size();
    // The compressed size does not matter for the decision; the check never downloads anything.
    file.compressedSize = 10;
    file.md5 = md5(listed);
    if (withPatch) {
        // Port 9 on the loopback address is never contacted; the patch URL only has to be
        // non-empty for the patch to count as available.
        file.patchUrl = QStringLiteral("http://127.0.0.1:9/patch.zip");
        file.patchMd5 = md5(patchFromInstalled ? installed : QByteArray("another release"));
        file.patchSize = 4;
    }
    updater.AddFile(file);
    // UpdaterRun::check returns whether the check finished, and the plan is read from
    // FilesToUpdate afterwards.
    QVERIFY(UpdaterRun::check(updater, fullCheck));

    const QList<FileUpdater::FileInfo> toUpdate = updater.FilesToUpdate();
    QCOMPARE(toUpdate.size(), kind == 0 ? 0 : 1);
    if (kind != 0) {
        QCOMPARE(toUpdate.first().updateKind, kind);
        QCOMPARE(FileUpdater::ReasonName(toUpdate.first().reason), reason);
    }
}

void tst_FileUpdater::emptyListCompletesAtOnce()
{
    FileUpdater updater;
    QSignalSpy complete(&updater, &FileUpdater::checkComplete);
    // With no files added, StartCheck must still emit checkComplete, with zero for both of its
    // counts, and leave the updater idle.
    updater.StartCheck(true);
    QVERIFY(complete.wait(5000));
    QCOMPARE(complete.first().at(0).toLongLong(), 0);
    QCOMPARE(complete.first().at(1).toLongLong(), 0);
    QVERIFY(!updater.IsBusy());
}

void tst_FileUpdater::manyFilesAreAllChecked()
{
    QTemporaryDir game;
    FileUpdater updater;
    qint64 expected = 0;
    // Every third file, i = 0, 3, ..., 36, is left missing, which gives 13 files to update; the
    // other 24 match their digests and are skipped.
    for (int i = 0; i < 37; ++i) {
        // File i is the decimal text of i repeated i + 1 times; for i = 12 that is "12" written 13
        // times, 26 bytes.
        const QByteArray content = QByteArray::number(i).repeated(i + 1);
        const QString name = QStringLiteral("f%1.bin").arg(i);
        if (i % 3 != 0)
            QVERIFY(ReleaseFixture::writeFiles(game.path(), {{name, content}}));
        else
            expected += 100 + content.size(); // missing: compressed size + file size
        FileUpdater::FileInfo file = fileAt(game.path(), name + ".zip");
        file.fileSize = content.size();
        file.compressedSize = 100;
        file.md5 = md5(content);
        updater.AddFile(file);
    }
    qint64 bytesToUpdate = -1;
    QVERIFY(UpdaterRun::check(updater, true, &bytesToUpdate));
    QCOMPARE(updater.FilesToUpdate().size(), 13);
    QCOMPARE(bytesToUpdate, expected);
}

void tst_FileUpdater::stopDuringHashingSuppressesCheckComplete()
{
    QTemporaryDir game;
    QFile big(game.filePath("huge.bin"));
    QVERIFY(big.open(QIODevice::WriteOnly));
    // 2 GiB, i.e. 2 shifted left by 30. The digest set on the record never matches, so the file
    // must be hashed right to the end, and that gives Stop() time to arrive mid-hash.
    QVERIFY(big.resize(qint64(2) << 30)); // sparse: hashing it takes seconds, storing it nothing
    big.close();

    FileUpdater updater;
    FileUpdater::FileInfo file = fileAt(game.path(), "huge.bin.zip");
    file.fileSize = big.size();
    file.md5 = QStringLiteral("0123456789abcdef0123456789abcdef");
    updater.AddFile(file);
    QSignalSpy hashing(&updater, &FileUpdater::checkProgress);
    QSignalSpy complete(&updater, &FileUpdater::checkComplete);
    updater.StartCheck(true);
    // The first checkProgress signal proves hashing has begun before Stop() is called.
    QVERIFY(hashing.wait(5000));
    updater.Stop();
    // After Stop(), no checkComplete may arrive within 300 ms, and the updater must already be
    // idle.
    QVERIFY(!complete.wait(300));
    QVERIFY(!updater.IsBusy());
}

void tst_FileUpdater::installsGameFromNginx()
{
    Release release;
    QString error;
    QVERIFY2(ReleaseFixture::publish(release.tree.path(), {{"1.1.0.0", m_v2}}, &error), qPrintable(error));
    QVERIFY2(release.nginx.start(release.tree.path(), &error), qPrintable(error));

    QTemporaryDir game;
    QTemporaryDir downloads;
    FileUpdater updater;
    // The downloads go to a separate temporary folder so that the final check can confirm that no
    // archive is left behind there.
    updater.Setup(&m_network, QByteArray(), downloads.path(), QStringList(), release.nginx.httpUrl().toString());
    const auto records =
        recordsFor(release.tree.path(), release.nginx.httpUrl(), m_version2, Version(), game.path(), downloads.path());
    // The table of contents lists version.txt as well as the five game files, so there is one
    // record more than m_v2 holds.
    QCOMPARE(records.size(), m_v2.size() + 1); // and version.txt
    for (const auto& record : records)
        updater.AddFile(record);
    QVERIFY(UpdaterRun::check(updater, true));
    // The game folder starts empty, so the full check plans every record.
    QCOMPARE(updater.FilesToUpdate().size(), records.size());
    QSignalSpy downloaded(&updater, &FileUpdater::downloadProgress);
    // The hold is released only once all five game archives wait for extraction; version.txt is
    // not counted.
    const PoolHold hold(updater, records.size() - 1); // all but version.txt
    QVERIFY2(UpdaterRun::update(updater, &error), qPrintable(error));
    // With the pool held, the five game archives wait together and are extracted as a single
    // batch.
    QCOMPARE(updater.batchedExtractions(), 1); // all but version.txt, extracted together
    QCOMPARE(updater.archivesInMemory(), records.size() - 1);

    for (auto it = m_v2.cbegin(); it != m_v2.cend(); ++it)
        QCOMPARE(read(game.filePath(it.key())), it.value());
    // version.txt is extracted beside its final name; the update flow promotes it last.
    QVERIFY(!QFile::exists(game.filePath("version.txt")));
    // The content is the text written by the release publisher for this version and target.
    QCOMPARE(read(game.filePath("version.txt.temp")), QByteArray("vardenonline-win32-full-1.1.0.0"));
    qint64 total = 0;
    // Each downloadProgress signal carries the bytes added since the last one, so their sum must
    // equal the sum of all archive sizes, with no byte counted twice.
    for (const QList<QVariant>& signal : downloaded)
        total += signal.first().toLongLong();
    qint64 archives = 0;
    for (const auto& record : records)
        archives += record.compressedSize;
    QCOMPARE(total, archives);
    // Downloaded archives are removed once extracted.
    QVERIFY(QDir(downloads.path()).entryList(QStringList{"*.zip"}, QDir::Files).isEmpty());
}

void tst_FileUpdater::patchesChangedFiles_data()
{
    QTest::addColumn<bool>("duringCheck");
    QTest::newRow("after the check") << false;
    QTest::newRow("during the check") << true;
}

// With updates during the check, the patched file is hashed first and its patch is fetched before the check
// has finished; the update still ends only after StartUpdate, with every file right.
void tst_FileUpdater::patchesChangedFiles()
{
    QFETCH(bool, duringCheck);
    Release release;
    QString error;
    QVERIFY2(ReleaseFixture::publish(release.tree.path(), {{"1.0.0.0", m_v1}, {"1.1.0.0", m_v2}}, &error),
             qPrintable(error));
    QVERIFY2(release.nginx.start(release.tree.path(), &error), qPrintable(error));

    QTemporaryDir game;
    QVERIFY(ReleaseFixture::writeFiles(game.path(), m_v1));
    QTemporaryDir downloads;
    FileUpdater updater;
    updater.Setup(&m_network, QByteArray(), downloads.path(), QStringList(), release.nginx.httpUrl().toString());
    // When enabled, files found outdated can start updating before the check has finished, which
    // the event order below shows.
    updater.SetUpdateDuringCheck(duringCheck);
    for (const auto& record : recordsFor(release.tree.path(), release.nginx.httpUrl(), m_version2, m_version1,
                                         game.path(), downloads.path()))
        updater.AddFile(record);
    QStringList events;
    // fileUpdateStarted and checkComplete both append to one list, so their relative order can be
    // checked afterwards.
    connect(&updater, &FileUpdater::fileUpdateStarted, this, [&events](const QString& key) { events << key; });
    connect(&updater, &FileUpdater::checkComplete, this, [&events] { events << "check complete"; });
    QSignalSpy complete(&updater, &FileUpdater::complete);
    QVERIFY(UpdaterRun::check(updater, true));
    // Even when updates run during the check, complete must not fire until the update is started.
    QVERIFY(complete.isEmpty());
    const QList<FileUpdater::FileInfo> planned = updater.FilesToUpdate();
    const auto level0 = std::find_if(planned.cbegin(), planned.cend(), [](const FileUpdater::FileInfo& f) {
        return f.paths.key.endsWith("data/level0.bin.zip");
    });
    QVERIFY(level0 != planned.cend());
    // The installed level matches the patch source, so it is planned as a patch update.
    QCOMPARE(level0->updateKind, int(FileUpdater::PatchUpdate));
    const int started = events.indexOf("data/level0.bin.zip");
    // During the check, the level must start before "check complete"; after the check, it must not
    // start during the check at all.
    QVERIFY2(duringCheck ? started >= 0 && started < events.indexOf("check complete") : started < 0,
             qPrintable(events.join(", ")));

    QSignalSpy patched(&updater, &FileUpdater::patchProgress);
    QSignalSpy fallbacks(&updater, &FileUpdater::patchFileFailed);
    QVERIFY2(UpdaterRun::update(updater, &error), qPrintable(error));
    QCOMPARE(complete.size(), 1);
    // After the check, the patch must be applied during the update and report progress; during the
    // check it may already have been applied.
    QVERIFY(duringCheck || !patched.isEmpty());
    QVERIFY(fallbacks.isEmpty());
    // The level is started exactly once, even when its update began during the check.
    QCOMPARE(events.count("data/level0.bin.zip"), 1);
    for (auto it = m_v2.cbegin(); it != m_v2.cend(); ++it)
        QCOMPARE(read(game.filePath(it.key())), it.value());
    // The intermediate file from patching must not be left behind.
    QVERIFY(!QFile::exists(game.filePath("data/level0.bin.newpatched")));
}

void tst_FileUpdater::failedPatchFallsBackToFullArchive()
{
    Release release;
    QString error;
    QVERIFY2(ReleaseFixture::publish(release.tree.path(), {{"1.0.0.0", m_v1}, {"1.1.0.0", m_v2}}, &error),
             qPrintable(error));
    // Replace the level patch with a valid patch that produces other content.
    QList<PatchManifestLine> lines;
    // The manifest is read to find the level's patch file and its archive under the patch folder.
    QVERIFY(ReadPatchManifest(release.tree.path() + '/' + m_version1.patchManifestPath(m_version2), lines));
    const auto line = std::find_if(lines.cbegin(), lines.cend(),
                                   [](const PatchManifestLine& l) { return l.file == "data/level0.bin"; });
    QVERIFY(line != lines.cend());
    const QString patchZip =
        JoinPath(release.tree.path() + '/' + m_version1.patchFolder(m_version2), line->patchFile) + ".zip";
    QVERIFY(QFile::exists(patchZip));
    QTemporaryDir work;
    QVERIFY(ReleaseFixture::writeFiles(work.path(),
                                       {{"old", m_v1.value("data/level0.bin")}, {"other", randomBytes(400000, 99)}}));
    // xdelta3 -e encodes a patch from the old level to 400000 unrelated bytes, so the patch
    // applies without error but yields the wrong content.
    QCOMPARE(QProcess::execute("xdelta3", {"-e", "-f", "-s", work.filePath("old"), work.filePath("other"),
                                           work.filePath(FileNameOf(line->patchFile))}),
             0);
    QFile::remove(patchZip);
    // zip -j stores the patch without its folder, and it replaces the archive that nginx then
    // serves.
    QCOMPARE(QProcess::execute("zip", {"-q", "-j", patchZip, work.filePath(FileNameOf(line->patchFile))}), 0);
    QVERIFY2(release.nginx.start(release.tree.path(), &error), qPrintable(error));

    QTemporaryDir game;
    QVERIFY(ReleaseFixture::writeFiles(game.path(), m_v1));
    QTemporaryDir downloads;
    FileUpdater updater;
    updater.Setup(&m_network, QByteArray(), downloads.path(), QStringList(), release.nginx.httpUrl().toString());
    FileUpdater::FileInfo level0;
    for (const auto& record : recordsFor(release.tree.path(), release.nginx.httpUrl(), m_version2, m_version1,
                                         game.path(), downloads.path())) {
        // The patch size in the manifest no longer matches the replaced archive; patches are not size-checked.
        updater.AddFile(record);
        if (record.paths.key.endsWith("data/level0.bin.zip"))
            level0 = record;
    }
    QVERIFY(UpdaterRun::check(updater, true));
    QSignalSpy fallbacks(&updater, &FileUpdater::patchFileFailed);
    QVERIFY2(UpdaterRun::update(updater, &error), qPrintable(error));

    QCOMPARE(fallbacks.size(), 1);
    // The value reported equals the level's full size plus its archive size: the cost of the full
    // download that replaces the patch.
    QCOMPARE(fallbacks.first().first().toLongLong(), level0.fileSize + level0.compressedSize);
    // After the fallback the level holds the 1.1 content, fetched from its full archive.
    QCOMPARE(read(game.filePath("data/level0.bin")), m_v2.value("data/level0.bin"));
    QVERIFY(!QFile::exists(game.filePath("data/level0.bin.newpatched")));
}

void tst_FileUpdater::corruptArchiveLeavesInstalledFile()
{
    Release release;
    QString error;
    QVERIFY2(ReleaseFixture::publish(release.tree.path(), {{"1.1.0.0", m_v2}}, &error), qPrintable(error));
    const QString archive = release.tree.path() + '/' + m_version2.perFileFolder() + "data/level0.bin.zip";
    QFile file(archive);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    // XOR with 0x10 flips a single bit in the middle byte of the archive, inside the deflated
    // data, so the download still completes and the fault shows only when the file is unzipped.
    bytes[bytes.size() / 2] = char(bytes.at(bytes.size() / 2) ^ 0x10); // one bit inside the deflated data
    file.seek(0);
    file.write(bytes);
    file.close();
    QVERIFY2(release.nginx.start(release.tree.path(), &error), qPrintable(error));

    QTemporaryDir game;
    QVERIFY(ReleaseFixture::writeFiles(game.path(), {{"data/level0.bin", "installed before"}}));
    QTemporaryDir downloads;
    FileUpdater updater;
    updater.Setup(&m_network, QByteArray(), downloads.path(), QStringList(), release.nginx.httpUrl().toString());
    // The whole release, its archives held until all are downloaded: the damaged one is extracted with others.
    const auto records =
        recordsFor(release.tree.path(), release.nginx.httpUrl(), m_version2, Version(), game.path(), downloads.path());
    for (const auto& record : records)
        updater.AddFile(record);
    QVERIFY(UpdaterRun::check(updater, true));
    // Holding the pool makes the damaged level archive be extracted in the same batch as the sound
    // ones.
    const PoolHold hold(updater, records.size() - 1);
    // The update must fail, and the error must name the archive that could not be unzipped.
    QVERIFY(!UpdaterRun::update(updater, &error));
    QVERIFY(updater.batchedExtractions() > 0);
    QVERIFY2(error.contains("from the update server is damaged: failed to unzip file level0.bin"), qPrintable(error));
    // The damaged archive must leave the level file that was installed before untouched.
    QCOMPARE(read(game.filePath("data/level0.bin")), QByteArray("installed before"));
}

void tst_FileUpdater::downloadFailuresAreErrors_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("networkError");

    // A URL with a ".gone" suffix makes nginx answer 404, which the reply reports as
    // ContentNotFoundError.
    QTest::newRow("archive missing") << "missing" << int(QNetworkReply::ContentNotFoundError);
    // A listed size one byte larger than the served archive makes the download fail with
    // UnknownContentError.
    QTest::newRow("archive of the wrong size") << "size" << int(QNetworkReply::UnknownContentError);
}

void tst_FileUpdater::downloadFailuresAreErrors()
{
    QFETCH(QString, fault);
    QFETCH(int, networkError);

    Release release;
    QString error;
    QVERIFY2(ReleaseFixture::publish(release.tree.path(), {{"1.1.0.0", m_v2}}, &error), qPrintable(error));
    QVERIFY2(release.nginx.start(release.tree.path(), &error), qPrintable(error));

    QTemporaryDir game;
    QTemporaryDir downloads;
    FileUpdater updater;
    updater.Setup(&m_network, QByteArray(), downloads.path(), QStringList(), release.nginx.httpUrl().toString());
    for (auto record : recordsFor(release.tree.path(), release.nginx.httpUrl(), m_version2, Version(), game.path(),
                                  downloads.path())) {
        // Only same.txt is added, so the error can come only from this one faulty record.
        if (!record.paths.key.endsWith("data/same.txt.zip"))
            continue;
        if (fault == "missing")
            record.url += ".gone";
        else
            record.compressedSize += 1;
        updater.AddFile(record);
    }
    QVERIFY(UpdaterRun::check(updater, true));
    QSignalSpy failed(&updater, &FileUpdater::error);
    updater.StartUpdate();
    QVERIFY(failed.wait(20000));
    // The error signal carries the message first and the network error code second.
    QCOMPARE(failed.first().at(1).toInt(), networkError);
    QVERIFY(failed.first().at(0).toString().startsWith("Error on download: "));
    QVERIFY(!updater.IsBusy());
    // A failed download must not create the installed file.
    QVERIFY(!QFile::exists(game.filePath("data/same.txt")));
}

void tst_FileUpdater::stopTerminatesRunningPatch()
{
    Release release;
    QString error;
    QVERIFY2(ReleaseFixture::publish(release.tree.path(), {{"1.0.0.0", m_v1}, {"1.1.0.0", m_v2}}, &error),
             qPrintable(error));
    QVERIFY2(release.nginx.start(release.tree.path(), &error), qPrintable(error));

    QTemporaryDir game;
    QVERIFY(ReleaseFixture::writeFiles(game.path(), m_v1));
    QTemporaryDir downloads;
    const QString marker = downloads.filePath("xdelta.pid");
    // The environment tells the patch program set below to hang and to write its process id into
    // the marker file.
    qputenv("XDELTA3_STANDIN", "hang");
    qputenv("XDELTA3_STANDIN_MARKER", marker.toLocal8Bit());
    FileUpdater updater;
    updater.SetPatchProgram(QCoreApplication::applicationDirPath() + "/xdelta3_standin");
    updater.Setup(&m_network, QByteArray(), downloads.path(), QStringList(), release.nginx.httpUrl().toString());
    for (const auto& record : recordsFor(release.tree.path(), release.nginx.httpUrl(), m_version2, m_version1,
                                         game.path(), downloads.path()))
        if (record.paths.key.endsWith("data/level0.bin.zip"))
            updater.AddFile(record);
    QVERIFY(UpdaterRun::check(updater, true));
    QSignalSpy complete(&updater, &FileUpdater::complete);
    QSignalSpy patching(&updater, &FileUpdater::patchProgress);
    updater.StartUpdate();
    // Both must hold: the marker exists and progress has been read, so the program is running and
    // its output has been parsed.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker) && !patching.isEmpty(), 20000);
    // The first progress value equals the out total in the "decimal units" row below, i.e. 3.0 MiB
    // counted as 3000000 bytes.
    QCOMPARE(patching.first().first().toLongLong(), 3000000);
    const qint64 pid = read(marker).toLongLong();
    QVERIFY(pid > 0);

    updater.Stop();
    // Signal 0 only tests whether the process exists; kill fails once the process has ended, so
    // Stop() must have waited for it.
    QVERIFY(::kill(pid_t(pid), 0) != 0); // the patch program is gone once Stop() returns
    QVERIFY(complete.isEmpty());
    // Stopping mid-patch leaves the 1.0 level in place.
    QCOMPARE(read(game.filePath("data/level0.bin")), m_v1.value("data/level0.bin"));
    qunsetenv("FAKE_XDELTA_MARKER");
}

void tst_FileUpdater::readsXdeltaProgress_data()
{
    QTest::addColumn<QStringList>("chunks");
    QTest::addColumn<QList<qint64>>("deltas");

    QTest::newRow("decimal units")
        << QStringList{"xdelta3: 0: in 1.5 KiB: out 3.0 MiB: total in 1.5 KiB: out 3.0 MiB: 1 ms"}
        << QList<qint64>{3000000};
    QTest::newRow("running total")
        << QStringList{"xdelta3: 0: in 341 KiB: out 8.00 MiB: total in 439 KiB: out 8.00 MiB: 35 ms\n",
                       "xdelta3: 1: in 341 KiB: out 8.00 MiB: total in 439 KiB: out 16.0 MiB: 35 ms\n"}
        << QList<qint64>{8000000, 8000000};
    QTest::newRow("two lines in one read")
        << QStringList{"total in 1 B: out 500 B\ntotal in 2 B: out 2.00 KiB\n"} << QList<qint64>{2000};
    QTest::newRow("other output") << QStringList{"xdelta3: target window checksum mismatch: XD3_INVALID_INPUT"}
                                  << QList<qint64>{0};
}

void tst_FileUpdater::readsXdeltaProgress()
{
    QFETCH(QStringList, chunks);
    QFETCH(QList<qint64>, deltas);
    XdeltaProgress reader;
    // Each chunk is consumed in order by the same reader, so each delta is measured from the total
    // of the chunk before.
    for (int i = 0; i < chunks.size(); ++i)
        QCOMPARE(reader.consume(chunks.at(i)), deltas.at(i));
}

// The tests run on a QCoreApplication with an event loop and no GUI.
QTEST_GUILESS_MAIN(tst_FileUpdater)
#include "tst_FileUpdater.moc"
