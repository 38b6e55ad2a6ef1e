// The release publisher: what it writes must be exactly what the launcher reads (its parsers, libzip,
// the xdelta3 command line the launcher uses), the same bytes for the same input, reused rather than
// rewritten when a tree already has it, and nothing at all when the input is bad or a step fails.

#include "publish/Publisher.h"
#include "support/ReleaseFixture.h"
#include "support/TestPaths.h"
#include "update/UpdateFormats.h"
#include "update/Version.h"
#include "update/Zip.h"
#include "util/FileHelpers.h"
#include "support/TestFiles.h"

#include <QDateTime>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <zip.h>

#include <filesystem>

using TestFiles::randomBytes;

namespace {

// Version texts of the two releases. V1 comes before V2 because the publisher takes versions
// oldest first.
const QString V1 = QStringLiteral("1.0.0.0");
const QString V2 = QStringLiteral("1.1.0.0");

QByteArray textBytes(int lines)
{
    QByteArray text;
    for (int i = 0; i < lines; ++i)
        text += "line " + QByteArray::number(i) + " of the level description\n";
    return text;
}

// Files of the first release, keyed by path below the game folder. They include a nested folder
// with blanks, a non-ASCII name, an empty file and a file that version2 removes.
ReleaseFixture::Files version1()
{
    return {{"Varden-Online.exe", randomBytes(64 * 1024, 1)},
            {"data/level0.bin", textBytes(4000)},
            {"data/same.txt", "unchanged between the versions\n"},
            {"data/replaced.bin", randomBytes(30000, 2)},
            {"data/old-only.txt", "removed in the next version"},
            {"data/sub dir/name with spaces.txt", "blanks are fine"},
            {QString::fromUtf8("data/\xc3\xbcn\xc3\xaf"
                               "code.txt"),
             "non-ASCII names are fine"},
            {"empty.dat", ""}};
}

// Derived from version1: one file is removed and one added, the executable is changed in place,
// level0.bin grows, and replaced.bin gets new bytes. same.txt and the rest are left as they are.
ReleaseFixture::Files version2()
{
    ReleaseFixture::Files files = version1();
    files.remove("data/old-only.txt");
    // Overwrites five bytes at offset 1000 of the 64 KiB executable, so its size stays the same.
    files["Varden-Online.exe"].replace(1000, 5, "PATCH");
    files["data/level0.bin"].insert(20000, "a new paragraph in the middle\n");
    // Same size with new content; the patch test expects no patch for this file.
    files["data/replaced.bin"] = randomBytes(30000, 3);
    files["data/new.txt"] = "only in the new version";
    return files;
}

// Uses the platform and product names that the manifest is parsed with below, so the paths
// computed here match the published ones.
Version versionOf(const QString& text)
{
    return Version::fromVersionText(text, "win32", "vardenonline");
}

// Returns a marker rather than empty bytes when the file can't be read, so comparing with expected
// content fails instead of matching an empty file.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Hard links of every file of the tree in snapshot, with their times: after another publish a tree file
// that is still the same file (equivalent to its snapshot link) with the same time was not rewritten.
QMap<QString, QDateTime> snapshot(const QString& tree, const QString& snapshotFolder)
{
    QMap<QString, QDateTime> times;
    for (const QString& path : TestFiles::contentsOf(tree).keys()) {
        const QString link = QDir(snapshotFolder).filePath(path);
        // Creates the link's parent folders so the snapshot mirrors the tree's layout.
        QDir().mkpath(QFileInfo(link).absolutePath());
        // u8path over the UTF-8 text keeps non-ASCII names intact. The hard link shares the file,
        // so a tree file later replaced by a new file no longer matches its link.
        std::filesystem::create_hard_link(std::filesystem::u8path(QDir(tree).filePath(path).toStdString()),
                                          std::filesystem::u8path(link.toStdString()));
        // Records the tree file's current modification time, to compare after the next publish.
        times.insert(path, QFileInfo(QDir(tree).filePath(path)).lastModified());
    }
    return times;
}

// The only entry of a zip archive, read with libzip; entries receives the archive's entry count.
QByteArray onlyEntry(const QString& zipPath, qint64& entries)
{
    int code = 0;
    // encodeName gives the local 8-bit file name libzip opens. On failure archive is null and code
    // receives libzip's error.
    zip_t* archive = zip_open(QFile::encodeName(zipPath).constData(), ZIP_RDONLY, &code);
    // -1 when the archive can't be opened; otherwise the count of its entries.
    entries = archive ? zip_get_num_entries(archive, 0) : -1;
    QByteArray content;
    // The entry is opened only when there is exactly one, so content stays empty for zero or
    // several entries.
    zip_file_t* entry = archive && entries == 1 ? zip_fopen_index(archive, 0, 0) : nullptr;
    char block[65536];
    // Reads in 64 KiB blocks until zip_fread returns 0 at the end or a negative value on error.
    for (zip_int64_t read = 0; entry && (read = zip_fread(entry, block, sizeof block)) > 0;)
        content.append(block, static_cast<int>(read));
    if (entry)
        zip_fclose(entry);
    // zip_discard closes the read-only archive without writing anything back.
    if (archive)
        zip_discard(archive);
    return content;
}

// Hex MD5 as text, the form the table of contents and patch manifest entries are compared against.
QString md5Of(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

} // namespace

// Checks the publisher against the launcher's own parsers, libzip and xdelta3. The first three
// tests read the shared tree from initTestCase; the others publish into trees of their own.
class tst_Publisher : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void tocsListEveryFileAndArchivesExtract();
    void manifestOffersTheNewestVersionAndItsPatch();
    void patchesRebuildTheNewFiles();
    void publishingIsDeterministic();
    void executableFilesStayExecutable();
    void incrementalPublishReusesTheTree();
    void reuseNeverTrustsTheTree();
    void publishedContentIsNeverReplaced();
    void failedRunLeavesTheTreeUntouched();
    void installerIsPublishedAndCarriedOver();
    void badInput_data();
    void badInput();
    void tool_data();
    void tool();

private:
    QString treePath(const QString& relative) const { return QDir(m_tree.path()).filePath(relative); }

    // Published once by initTestCase with both versions; tests that use treePath only read it.
    QTemporaryDir m_tree;
};

void tst_Publisher::initTestCase()
{
    QVERIFY(m_tree.isValid());
    QString error;
    // Publishes both versions together, so the tree holds two tables of contents, the V1-to-V2
    // patch and the manifest.
    QVERIFY2(ReleaseFixture::publish(m_tree.path(), {{V1, version1()}, {V2, version2()}}, &error), qPrintable(error));
}

void tst_Publisher::tocsListEveryFileAndArchivesExtract()
{
    const QList<QPair<QString, ReleaseFixture::Files>> versions{{V1, version1()}, {V2, version2()}};
    for (const auto& version : versions) {
        const Version v = versionOf(version.first);
        ReleaseFixture::Files expected = version.second;
        // The publisher adds version.txt to every version, holding the full name, so the table of
        // contents must list it too.
        expected.insert("version.txt", v.fullName(false).toLatin1());
        FileMap map;
        QVERIFY(ParseToc(treePath(v.tocPath()), map));
        QStringList archives;
        // Each file gets its own archive, named after its path plus ".zip".
        for (const QString& path : expected.keys())
            archives.append(path + ".zip");
        QCOMPARE(map.keys(), archives);
        for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
            // Archive paths in the table of contents are relative to the version's per-file
            // folder.
            const QString archive = treePath(v.perFileFolder() + it.key());
            qint64 entries = 0;
            const QByteArray content = onlyEntry(archive, entries);
            QCOMPARE(entries, qint64(1));
            QCOMPARE(md5Of(content), it->md5);
            // chopped(4) strips ".zip" to find the input file; for example "data/same.txt.zip"
            // gives "data/same.txt".
            QCOMPARE(content, expected.value(it.key().chopped(4)));
            // fileSize is the uncompressed size, while compressedFileSize is the size of the
            // archive file on disk.
            QCOMPARE(it->fileSize, quint64(content.size()));
            QCOMPARE(it->compressedFileSize, quint64(QFileInfo(archive).size()));
        }
    }
}

void tst_Publisher::manifestOffersTheNewestVersionAndItsPatch()
{
    UpdateTarget game;
    QList<PatchEntry> patches;
    PatchIndex index;
    QVERIFY(ParseManifest("vardenonline", "win32", treePath("manifest.xml"), game, patches, index));
    // The manifest offers the newer of the two versions, V2.
    QCOMPARE(game.availableVersion.fullName(false), QString("vardenonline-win32-full-1.1.0.0"));
    QCOMPARE(game.fullInstallFile, versionOf(V2).tocPath());
    // fullInstallSize is the size of V2's table of contents file.
    QCOMPARE(game.fullInstallSize, int(QFileInfo(treePath(versionOf(V2).tocPath())).size()));
    QCOMPARE(patches.size(), 1);
    QCOMPARE(index.folder(versionOf(V2), versionOf(V1)),
             QString("perfileupdate/vardenonline-win32-patch-1.0.000.0-to-1.1.000.0"));

    // No installer was given: the launcher still finds its product and plans no update of itself.
    UpdateTarget launcher;
    QVERIFY(ParseManifest("installer", "win32", treePath("manifest.xml"), launcher, patches, index));
    QVERIFY(launcher.fullInstallFile.isEmpty());
}

void tst_Publisher::patchesRebuildTheNewFiles()
{
    const Version from = versionOf(V1);
    const Version to = versionOf(V2);
    FileMap map;
    QString folder = from.patchFolder(to);
    // Reads the manifest of the patch from V1 to V2.
    QVERIFY(ParsePatchManifest(treePath(from.patchManifestPath(to)), folder, map));
    // Unchanged, new and version files get none; nor does a file whose patch would not be smaller.
    QCOMPARE(map.keys(), (QStringList{"Varden-Online.exe.zip", "data/level0.bin.zip"}));

    QTemporaryDir work;
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        // Strips ".zip" to get the game file's path.
        const QString path = it.key().chopped(4);
        // patchMd5 is the MD5 of the V1 file, the source the patch is applied to.
        QCOMPARE(it->patchMd5, md5Of(version1().value(path)));
        // patchFileSize is the size on disk of the patch archive at patchPath, relative to the
        // tree.
        QCOMPARE(it->patchFileSize, QFileInfo(treePath(it->patchPath)).size());
        qint64 entries = 0;
        // The old file and the patch taken from its one-entry archive go side by side into the
        // scratch folder.
        ReleaseFixture::writeFiles(
            work.path(), {{"old", version1().value(path)}, {"patch", onlyEntry(treePath(it->patchPath), entries)}});
        QCOMPARE(entries, qint64(1));
        // The launcher's own command line.
        QProcess xdelta;
        // Merged channels let a failed run show xdelta3's own messages in the check below.
        xdelta.setProcessChannelMode(QProcess::MergedChannels);
        // -d decodes, -s names the old file as source, and -f allows overwriting, so "new" can be
        // rebuilt on each pass over the same scratch files.
        xdelta.start("xdelta3", {"-v", "-d", "-f", "-B", "536870912", "-s", work.filePath("old"),
                                 work.filePath("patch"), work.filePath("new")});
        QVERIFY(xdelta.waitForFinished());
        QVERIFY2(xdelta.exitCode() == 0, xdelta.readAll().constData());
        // The rebuilt file must have the same MD5 as version2's file.
        QCOMPARE(FileMd5(work.filePath("new")), md5Of(version2().value(path)));
    }
}

// The same content gives the same bytes even from files with other times and permissions.
void tst_Publisher::publishingIsDeterministic()
{
    QTemporaryDir work;
    ReleaseFixture::writeFiles(work.filePath("v1"), version1());
    ReleaseFixture::writeFiles(work.filePath("v2"), version2());
    PublishRequest request;
    request.versions = {{V1, work.filePath("v1")}, {V2, work.filePath("v2")}};
    request.outputFolder = work.filePath("first");
    PublishSummary summary;
    QString error;
    QVERIFY2(Publisher(request).publish(summary, error), qPrintable(error));

    // Walks every file under work, both the inputs and the first output. Each gets the same fixed
    // time and owner-only read-write permissions, so the second run reads inputs whose metadata
    // differ from the first run's.
    QDirIterator it(work.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime(QDate(2011, 3, 4), QTime(5, 6, 7)), QFileDevice::FileModificationTime));
        QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
    }
    // Same request with another output folder.
    request.outputFolder = work.filePath("second");
    QVERIFY2(Publisher(request).publish(summary, error), qPrintable(error));

    const QMap<QString, QByteArray> first = TestFiles::contentsOf(work.filePath("first"));
    const QMap<QString, QByteArray> second = TestFiles::contentsOf(work.filePath("second"));
    // First the same file list, then the same bytes for each file, naming the first path that
    // differs.
    QCOMPARE(second.keys(), first.keys());
    for (const QString& path : first.keys())
        QVERIFY2(second.value(path) == first.value(path), qPrintable(path));
    // The shared tree, published through ReleaseFixture, must equal this direct Publisher run over
    // the same two versions.
    QCOMPARE(TestFiles::contentsOf(m_tree.path()), first);
}

void tst_Publisher::executableFilesStayExecutable()
{
    QTemporaryDir work;
    // A script and a data file; only the script is given the owner-execute bit below.
    QVERIFY(ReleaseFixture::writeFiles(work.filePath("v1"), {{"run.sh", "#!/bin/sh\n"}, {"data.txt", "data"}}));
    QVERIFY(QFile::setPermissions(work.filePath("v1/run.sh"),
                                  QFile::permissions(work.filePath("v1/run.sh")) | QFile::ExeOwner));
    PublishRequest request;
    request.versions = {{V1, work.filePath("v1")}};
    request.outputFolder = work.filePath("tree");
    PublishSummary summary;
    QString error;
    QVERIFY2(Publisher(request).publish(summary, error), qPrintable(error));

    const QString folder =
        work.filePath("tree/") + Version::fromVersionText(V1, "win32", "vardenonline").perFileFolder();
    for (const char* name : {"run.sh", "data.txt"}) {
        Zip zip(folder + name + ".zip");
        // Extracts with the launcher's Zip class, which must leave the script executable and the
        // data file not.
        QVERIFY2(zip.Extract(QDir(work.filePath("installed")), error, name), qPrintable(error));
    }
    QVERIFY(QFileInfo(work.filePath("installed/run.sh")).isExecutable());
    QVERIFY(!QFileInfo(work.filePath("installed/data.txt")).isExecutable());
}

void tst_Publisher::incrementalPublishReusesTheTree()
{
    QTemporaryDir tree;
    QTemporaryDir links;
    QString error;
    QVERIFY2(ReleaseFixture::publish(tree.path(), {{V1, version1()}}, &error), qPrintable(error));
    // Hard links and times of every file of the V1-only tree, taken before V2 is added.
    const QMap<QString, QDateTime> before = snapshot(tree.path(), links.path());

    PublishSummary summary;
    QVERIFY2(ReleaseFixture::publish(tree.path(), {{V1, version1()}, {V2, version2()}}, &error, &summary),
             qPrintable(error));
    for (auto it = before.constBegin(); it != before.constEnd(); ++it) {
        const QString path = QDir(tree.path()).filePath(it.key());
        // Only manifest.xml may be a new file. Every other earlier file must still be the linked
        // file, with its old time.
        const bool replaced = it.key() == "manifest.xml";
        QVERIFY2(TestFiles::sameFile(path, QDir(links.path()).filePath(it.key())) != replaced, qPrintable(it.key()));
        if (!replaced)
            QCOMPARE(QFileInfo(path).lastModified(), it.value());
    }
    // Unchanged files of the new version are the archives the old version already had.
    const QString same = "data/same.txt.zip";
    // V2's archive of an unchanged file is the very file V1 has, not a copy.
    QVERIFY(TestFiles::sameFile(QDir(tree.path()).filePath(versionOf(V1).perFileFolder() + same),
                                QDir(tree.path()).filePath(versionOf(V2).perFileFolder() + same)));
    QCOMPARE(summary.archivesWritten, 5); // the two changed, the replaced and the new file, version.txt
    // The 9 are V1's archives (8 files plus version.txt), kept as they were. The 4 are V2's
    // unchanged files: same.txt, the name with blanks, the non-ASCII name and empty.dat.
    QCOMPARE(summary.archivesReused, 9 + 4);

    // A third version whose level0.bin is the second's: the first-to-third patch of it is the one already
    // published from the first to the second.
    ReleaseFixture::Files v3 = version2();
    v3["data/new.txt"] = "changed again";
    QVERIFY2(ReleaseFixture::publish(tree.path(), {{V1, version1()}, {"1.2.0.0", v3}}, &error, &summary),
             qPrintable(error));
    // Against V1 the third version's executable and level0.bin equal V2's, so both patches are the
    // V1-to-V2 ones. replaced.bin again gets none, and new.txt is new in both.
    QCOMPARE(summary.patchesReused, 2);
    QCOMPARE(summary.patchesWritten, 0);
    // A patch archive is named after the file's path plus ".xdelta.zip".
    const QString patch = "data/level0.bin.xdelta.zip";
    QVERIFY(TestFiles::sameFile(QDir(tree.path()).filePath(versionOf(V1).patchFolder(versionOf(V2)) + patch),
                                QDir(tree.path()).filePath(versionOf(V1).patchFolder(versionOf("1.2.0.0")) + patch)));

    // Publishing the same again changes nothing at all, the manifest included.
    QTemporaryDir links2;
    // Links are taken again, since the earlier snapshot predates the third version.
    const QMap<QString, QDateTime> current = snapshot(tree.path(), links2.path());
    // Repeats the third publish request exactly.
    QVERIFY2(ReleaseFixture::publish(tree.path(), {{V1, version1()}, {"1.2.0.0", v3}}, &error), qPrintable(error));
    for (const QString& path : current.keys())
        QVERIFY2(TestFiles::sameFile(QDir(tree.path()).filePath(path), QDir(links2.path()).filePath(path)),
                 qPrintable(path));
}

// A file found by content elsewhere in the tree is used only when its content is checked: here the
// first version's archive of same.txt no longer holds it, so the second version gets a fresh one.
void tst_Publisher::reuseNeverTrustsTheTree()
{
    QTemporaryDir tree;
    QString error;
    QVERIFY2(ReleaseFixture::publish(tree.path(), {{V1, version1()}}, &error), qPrintable(error));
    // V1's archive of same.txt, the archive V2 could otherwise reuse.
    const QString oldArchive = QDir(tree.path()).filePath(versionOf(V1).perFileFolder() + "data/same.txt.zip");
    QString zipError;
    // Removed first, so the damaged content becomes a new file at the same path.
    QFile::remove(oldArchive);
    // Bytes that are not a zip archive, stored under the archive's name.
    ReleaseFixture::writeFiles(tree.path(), {{versionOf(V1).perFileFolder() + "data/same.txt.zip", "not a zip"}});

    QVERIFY2(ReleaseFixture::publish(tree.path(), {{V2, version2()}}, &error), qPrintable(error));
    const QString newArchive = QDir(tree.path()).filePath(versionOf(V2).perFileFolder() + "data/same.txt.zip");
    // V2 must not share the damaged file.
    QVERIFY(!TestFiles::sameFile(oldArchive, newArchive));
    qint64 entries = 0;
    // The fresh archive holds V2's content of same.txt.
    QCOMPARE(onlyEntry(newArchive, entries), version2().value("data/same.txt"));
}

void tst_Publisher::publishedContentIsNeverReplaced()
{
    QTemporaryDir tree;
    QString error;
    QVERIFY2(ReleaseFixture::publish(tree.path(), {{V1, version1()}}, &error), qPrintable(error));
    // Every path and its content before the refused run.
    const QMap<QString, QByteArray> before = TestFiles::contentsOf(tree.path());

    ReleaseFixture::Files changed = version1();
    // Same version and same path, but other bytes.
    changed["data/same.txt"] = "other content under a published version";
    QVERIFY(!ReleaseFixture::publish(tree.path(), {{V1, changed}}, &error));
    QVERIFY2(error.contains(versionOf(V1).perFileFolder() + "data/same.txt.zip") &&
                 error.contains("already published with other content"),
             qPrintable(error));
    // The refused run must leave every file's content as it was.
    QCOMPARE(TestFiles::contentsOf(tree.path()), before);
}

void tst_Publisher::failedRunLeavesTheTreeUntouched()
{
    QTemporaryDir tree;
    QTemporaryDir links;
    QString error;
    QVERIFY2(ReleaseFixture::publish(tree.path(), {{V1, version1()}}, &error), qPrintable(error));
    const QMap<QString, QByteArray> before = TestFiles::contentsOf(tree.path());
    // Links reveal whether any file was replaced, even by one with equal content.
    const QMap<QString, QDateTime> times = snapshot(tree.path(), links.path());

    // The archives of the second version are made, then every patch fails.
    QTemporaryDir inputs;
    ReleaseFixture::writeFiles(inputs.filePath("v1"), version1());
    ReleaseFixture::writeFiles(inputs.filePath("v2"), version2());
    PublishRequest request;
    request.outputFolder = tree.path();
    request.versions = {{V1, inputs.filePath("v1")}, {V2, inputs.filePath("v2")}};
    // The publisher runs the program built as xdelta3_standin in place of xdelta3. The environment
    // variable set below makes it fail with the message checked after the run.
    request.xdeltaProgram = TestPaths::builtProgram("xdelta3_standin");
    qputenv("XDELTA3_STANDIN", "fail");
    PublishSummary summary;
    QVERIFY(!Publisher(request).publish(summary, error));
    QVERIFY2(error.contains("simulated failure"), qPrintable(error));

    // Contents are unchanged, and below, each file is still the linked one.
    QCOMPARE(TestFiles::contentsOf(tree.path()), before);
    for (const QString& path : times.keys())
        QVERIFY(TestFiles::sameFile(QDir(tree.path()).filePath(path), QDir(links.path()).filePath(path)));
    // Nothing is left behind by the failed run, hidden entries included.
    QCOMPARE(QDir(tree.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             (QStringList{"manifest.xml", "perfileupdate"}));
}

void tst_Publisher::installerIsPublishedAndCarriedOver()
{
    QTemporaryDir tree;
    QString error;
    ReleaseFixture::Options options;
    // Installer file name, 5000 bytes of content, and a version of its own, separate from the
    // game's.
    options.installerName = "VardenSetup.exe";
    options.installerContent = randomBytes(5000, 4);
    options.installerVersion = "2.0.1.0";
    QVERIFY2(ReleaseFixture::publish(tree.path(), {{V1, version1()}}, options, &error), qPrintable(error));

    const QString manifest = QDir(tree.path()).filePath("manifest.xml");
    // Path of the installer in the tree: product "installer", the platform, its version with the
    // third number in three digits, then the file name.
    const QString file = "installer/installer-win32-full-2.0.001.0/VardenSetup.exe";
    // The first pass checks the tree as published with the installer. The second republishes with
    // V2 and no installer options.
    for (const auto& versions :
         {ReleaseFixture::Versions{{V1, version1()}}, ReleaseFixture::Versions{{V1, version1()}, {V2, version2()}}}) {
        if (versions.size() > 1) // the game alone, later: the launcher's entry stays
            QVERIFY2(ReleaseFixture::publish(tree.path(), versions, &error), qPrintable(error));
        UpdateTarget launcher;
        // Preset to false, so the check below shows the manifest does not turn it on.
        launcher.forceExplicitVersion = false;
        QList<PatchEntry> patches;
        PatchIndex index;
        QVERIFY(ParseManifest("installer", "win32", manifest, launcher, patches, index));
        QCOMPARE(launcher.fullInstallFile, file);
        QCOMPARE(launcher.availableVersion.versionText(false), QString("2.0.1.0"));
        // The size of the installer content given above.
        QCOMPARE(launcher.fullInstallSize, 5000);
        QVERIFY(!launcher.forceExplicitVersion);
        // The installer is stored under its own name with its bytes unchanged.
        QCOMPARE(readFile(QDir(tree.path()).filePath(file)), options.installerContent);
    }
}

// Each row names an input kind that badInput sets up, and a part of the error message expected for
// it.
void tst_Publisher::badInput_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");

    QTest::newRow("version of three numbers") << "three numbers"
                                              << "\"1.0.0\" is not four dot-separated numbers";
    QTest::newRow("version with a letter") << "letter"
                                           << "\"1.0.0.x\" is not four dot-separated numbers";
    QTest::newRow("versions not oldest first") << "order"
                                               << "versions must be given oldest first";
    QTest::newRow("no version") << "none"
                                << "no game version";
    QTest::newRow("missing folder") << "missing folder"
                                    << "no such folder";
    QTest::newRow("dangling link") << "dangling"
                                   << "\"broken\" is a link to nothing";
    QTest::newRow("no regular file") << "fifo"
                                     << "\"pipe\" is not a regular file";
    QTest::newRow("link out of the folder") << "link out"
                                            << "\"passwd\" is a link pointing outside the folder";
    QTest::newRow("link to a folder") << "folder link"
                                      << "\"alias\" is a link to a folder";
    QTest::newRow("backslash") << "backslash"
                               << "holds a backslash";
    QTest::newRow("control character") << "control"
                                       << "holds a control character";
    QTest::newRow("C1 control character") << "c1 control"
                                          << "holds a control character";
    QTest::newRow("path too long") << "long"
                                   << "is too long (201 characters): a game file's path may have at most 200";
    QTest::newRow("no files") << "empty"
                              << "holds no game files";
    QTest::newRow("only version.txt") << "only version"
                                      << "holds no game files";
    QTest::newRow("windows character") << "question mark"
                                       << "does not allow in file names (?)";
    QTest::newRow(".zip inside a name") << "zip"
                                        << "\"data/x.zip.bak\" contains \".zip\"";
    QTest::newRow("differ in case") << "case"
                                    << "Data and data differ only in case";
    QTest::newRow("launcher's own file") << "launcher file"
                                         << "\"manifest.xml\" is a file the launcher keeps";
    QTest::newRow("version.txt in a folder") << "nested version"
                                             << "version.txt below the top level";
    QTest::newRow("version.txt with a line break") << "version line break"
                                                   << "needs exactly";
    QTest::newRow("reserved device name") << "device"
                                          << "device name Windows reserves (aux.txt)";
    QTest::newRow("trailing dot") << "trailing dot"
                                  << "ending in a dot or blank";
    // The output path leads through a plain file, so the folder cannot be made.
    QTest::newRow("output below a file") << "output not writable"
                                         << "cannot be created";
    QTest::newRow("output inside the game") << "output inside"
                                            << "lies inside the game folder";
    QTest::newRow("installer without version") << "installer version missing"
                                               << "needs both its file and its version";
    QTest::newRow("installer missing") << "installer missing"
                                       << "cannot be read";
    QTest::newRow("bad platform") << "platform"
                                  << "\"win-32\" cannot be a platform or product name";
}

void tst_Publisher::badInput()
{
    QFETCH(QString, kind);
    QFETCH(QString, message);

    // Each row starts from a game folder with one valid file and an output folder named tree,
    // which must not exist afterwards.
    QTemporaryDir work;
    const QString game = work.filePath("game");
    ReleaseFixture::Files files{{"data/a.bin", "a"}};
    PublishRequest request;
    request.outputFolder = work.filePath("tree");
    request.versions = {{V1, game}};
    // Makes a symbolic link named name inside the game folder, pointing at target.
    const auto link = [&game](const QString& target, const QString& name) {
        QVERIFY(QFile::link(target, QDir(game).filePath(name)));
    };
    // Problem file names, each added next to the valid data/a.bin. For example, "long" is "data/"
    // plus 196 characters, 201 in all, one over the limit. "case" puts Data/ beside the existing
    // data/.
    const QMap<QString, QString> names{{"backslash", "data/a\\b"},
                                       {"control", "a\x01z"},
                                       {"c1 control", QString::fromUtf8("a\xc2\x85z")},
                                       {"long", "data/" + QString(196, 'x')},
                                       {"question mark", "why?.txt"},
                                       {"zip", "data/x.zip.bak"},
                                       {"case", "Data/b.txt"},
                                       {"launcher file", "manifest.xml"},
                                       {"nested version", "data/version.txt"},
                                       {"device", "data/aux.txt"},
                                       {"trailing dot", "data/end."}};
    if (names.contains(kind))
        files.insert(names.value(kind), "x");
    // A version.txt whose content ends in a line break.
    if (kind == "version line break")
        files.insert("version.txt", "vardenonline-win32-full-1.0.0.0\n");
    // "empty" leaves no files at all, and "only version" then adds just version.txt.
    if (kind == "empty" || kind == "only version")
        files.clear();
    if (kind == "only version")
        files.insert("version.txt", "vardenonline-win32-full-1.0.0.0");
    QVERIFY(ReleaseFixture::writeFiles(game, files));
    // A plain file named game-file beside the game folder, so a path through it can't become a
    // folder.
    QVERIFY(ReleaseFixture::writeFiles(work.path(), {{"game-file", "a file where a folder would be"}}));

    if (kind == "three numbers")
        request.versions[0].version = "1.0.0";
    else if (kind == "letter")
        request.versions[0].version = "1.0.0.x";
    else if (kind == "order")
        request.versions = {{V2, game}, {V1, game}};
    else if (kind == "none")
        request.versions.clear();
    else if (kind == "missing folder")
        request.versions[0].folder = work.filePath("nowhere");
    else if (kind == "dangling")
        link(work.filePath("nothing"), "broken");
    else if (kind == "fifo")
        QCOMPARE(QProcess::execute("mkfifo", {QDir(game).filePath("pipe")}), 0);
    else if (kind == "link out")
        link("/etc/passwd", "passwd");
    else if (kind == "folder link")
        link(QDir(game).filePath("data"), "alias");
    else if (kind == "output not writable")
        request.outputFolder = QDir(game).filePath("../game-file/tree");
    else if (kind == "output inside")
        request.outputFolder = QDir(game).filePath("tree");
    else if (kind == "installer version missing")
        request.installerFile = QDir(game).filePath("data/a.bin");
    else if (kind == "installer missing")
        request = PublishRequest{request.outputFolder,       "win32",  "vardenonline", false, request.versions, {},
                                 work.filePath("setup.exe"), "1.0.0.0"};
    else if (kind == "platform")
        request.platform = "win-32";

    PublishSummary summary;
    QString error;
    // Every row must fail with its message and create no output folder, neither the requested one
    // nor one inside the game.
    QVERIFY(!Publisher(request).publish(summary, error));
    QVERIFY2(error.contains(message), qPrintable(error));
    QVERIFY(!QFileInfo::exists(work.filePath("tree")));
    QVERIFY(!QFileInfo::exists(QDir(game).filePath("tree")));
}

void tst_Publisher::tool_data()
{
    // Arguments of the publish tool, the expected exit code, and a text its output must contain.
    // "@" stands for the work folder.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output");

    QTest::newRow("help") << QStringList{"--help"} << 0 << "VERSION=FOLDER [VERSION=FOLDER ...]";
    // Two files: the game's a.txt plus the version.txt the publisher adds.
    QTest::newRow("publish") << QStringList{"--out", "@tree", "1.0.0.0=@game"} << 0 << "Published 2 files";
    // Command-line errors exit with 2, while inputs refused during publishing exit with 1.
    QTest::newRow("no output folder") << QStringList{"1.0.0.0=@game"} << 2 << "--out TREE is missing";
    QTest::newRow("no version") << QStringList{"--out", "@tree"} << 2 << "no VERSION=FOLDER given";
    QTest::newRow("not VERSION=FOLDER") << QStringList{"--out", "@tree", "@game"} << 2 << "is not VERSION=FOLDER";
    QTest::newRow("unknown option") << QStringList{"--outt", "@tree"} << 2 << "Unknown option 'outt'";
    QTest::newRow("bad version") << QStringList{"--out", "@tree", "1.0=@game"} << 1
                                 << "error: version \"1.0\" is not four dot-separated numbers";
    QTest::newRow("missing folder") << QStringList{"--out", "@tree", "1.0.0.0=@nowhere"} << 1 << "no such folder";
    // The "empty" folder holds only the empty folder sub, so it has no game files.
    QTest::newRow("empty folder") << QStringList{"--out", "@tree", "1.0.0.0=@empty"} << 1
                                  << "error: @empty: the folder holds no game files";
}

void tst_Publisher::tool()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, output);

    QTemporaryDir work;
    QVERIFY(ReleaseFixture::writeFiles(work.filePath("game"), {{"a.txt", "a"}}));
    QVERIFY(QDir().mkpath(work.filePath("empty/sub")));
    // Each "@" becomes the work folder's path plus a slash, in the arguments and in the expected
    // text.
    for (QString& argument : arguments)
        argument.replace("@", work.path() + "/");
    output.replace("@", work.path() + "/");
    QProcess tool;
    tool.start(TestPaths::builtProgram("varden-publish"), arguments);
    QVERIFY(tool.waitForFinished(60000));
    // Both channels are read, so a message on either one counts.
    const QString text = QString::fromLocal8Bit(tool.readAllStandardOutput() + tool.readAllStandardError());
    QCOMPARE(tool.exitCode(), exitCode);
    QVERIFY2(text.contains(output), qPrintable(text));
    // manifest.xml exists only when the run succeeded with more than one argument, which of these
    // rows only "publish" does.
    QCOMPARE(QFileInfo::exists(work.filePath("tree/manifest.xml")), exitCode == 0 && arguments.size() > 1);
}

QTEST_GUILESS_MAIN(tst_Publisher)
#include "tst_Publisher.moc"
