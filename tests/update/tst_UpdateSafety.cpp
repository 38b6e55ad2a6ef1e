/*
 * Runs update passes against releases that a fixture publishes and serves through nginx or a fault
 * server, after tampering with the served tree. The checks are that a pass stays inside the game
 * folder, spares files that are not the release's, refuses unusable tables of contents and
 * archives that fail verification, and reports no success it did not reach. Most tests install 1.0
 * with installFirstVersion, then republish with 1.1 and edit 1.1's tree through renameKey,
 * setTocAttribute or writeZip. They then compare the folder using listing or the fixture's own
 * checks. pathDerivation and localFailuresEndTheUpdateAtOnce call GameFilePaths and FileUpdater
 * directly, without a full pass.
 */
#include "support/UpdateFlowFixture.h"

#include "net/NetworkManager.h"
#include "update/FileUpdater.h"
#include "update/GameFilePaths.h"
#include "update/ServerSelection.h"
#include "update/UpdateFlowTexts.h"
#include "update/UpdateFormats.h"
#include "update/Version.h"
#include "util/FileHelpers.h"
#include "support/TestFiles.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QtTest>

#include <zip.h>

#include <sys/stat.h>

using TestFiles::readFile;
using TestFiles::writeFile;

// What an update pass may never do, tried with crafted releases served by nginx: write outside the game
// folder, delete what is not the game's, act on a table of contents that lists no release, install data that
// does not match the table of contents, or call a pass a success when the folder does not hold the release.
class tst_UpdateSafety : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pathDerivation_data();
    void pathDerivation();
    void craftedKeysStayInsideTheGameFolder();
    void localFailuresEndTheUpdateAtOnce_data();
    void localFailuresEndTheUpdateAtOnce();
    void foreignFolderLosesNothing_data();
    void foreignFolderLosesNothing();
    void unusableTocDeletesNothing_data();
    void unusableTocDeletesNothing();
    void fullDownloadsAreVerified_data();
    void fullDownloadsAreVerified();
    void runningGameKeepsOutdatedFiles();
    void folderBecomesFile();
    void cachedTocIsNoSuccess();

private:
    static QString perFileFolder(const UpdateFlowFixture& fixture, const QString& version);
    static QString tocOf(const UpdateFlowFixture& fixture, const QString& version);
    // Moves the archive of oldKey to newKey in the release's tree and its table of contents.
    static bool renameKey(const UpdateFlowFixture& fixture, const QString& version, const QString& oldKey,
                          const QString& newKey);
    // Sets attribute of key's line in the table of contents to value.
    static bool setTocAttribute(const UpdateFlowFixture& fixture, const QString& version, const QString& key,
                                const QString& attribute, const QString& value);
    static bool replaceInFile(const QString& path, const QByteArray& from, const QByteArray& to);
    static QStringList listing(const QString& folder);
    void installFirstVersion(UpdateFlowFixture& fixture);

    // Release 1.0 as filled by initTestCase: keys are paths inside the game folder, values are
    // their contents.
    ReleaseFixture::Files m_v1;
    // Release 1.1, built from m_v1 in initTestCase and published beside 1.0 by
    // installFirstVersion.
    ReleaseFixture::Files m_v2;
};

namespace {

// A zip archive with the given entries; a name ending in "@link" becomes a symbolic link named without it.
bool writeZip(const QString& path, const QList<QPair<QString, QByteArray>>& entries)
{
    // Removing any old file first, together with ZIP_TRUNCATE, means the archive holds only the
    // listed entries.
    QFile::remove(path);
    int code = 0;
    // Callers only need success or failure, so the libzip error code left in code is not read.
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive)
        return false;
    for (const auto& entry : entries) {
        const bool link = entry.first.endsWith(QLatin1String("@link"));
        // chopped(5) drops the five characters of "@link". For a link, the entry's data becomes
        // the link target: "level0.bin@link" with "/etc/passwd" stores an entry level0.bin
        // pointing there.
        const QByteArray name = (link ? entry.first.chopped(5) : entry.first).toUtf8();
        // libzip keeps the buffer until zip_close; the archive data lives in the entries list meanwhile.
        zip_source_t* source = zip_source_buffer(archive, entry.second.constData(), entry.second.size(), 0);
        // Names are stored as UTF-8. A negative index means libzip did not take the source, so it
        // is freed here before the archive is dropped.
        const zip_int64_t index = zip_file_add(archive, name.constData(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(source);
            // zip_discard drops the archive without writing it, so a failed build leaves no
            // archive at path.
            zip_discard(archive);
            return false;
        }
        // The Unix mode sits in the upper 16 bits of the external attributes, and S_IFLNK there
        // marks the entry as a symbolic link.
        if (link)
            zip_file_set_external_attributes(archive, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX,
                                             zip_uint32_t(S_IFLNK | 0777) << 16);
    }
    // Entries are compressed and written only at zip_close, which is why every buffer in entries
    // must still be alive here.
    return zip_close(archive) == 0;
}

QString md5(const QByteArray& data)
{
    // Gives 32 lower-case hexadecimal characters, the form of the md5 attributes in the tables of
    // contents used below.
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex());
}

} // namespace

void tst_UpdateSafety::initTestCase()
{
    // The repeated blocks give large, repetitive files. maps/level1.dat makes maps a folder in
    // 1.0.
    m_v1 = {{"Varden-Online.exe", QByteArray("game program ").repeated(4000)},
            {"data/level0.bin", QByteArray("level zero ").repeated(20000)},
            {"data/same.txt", "unchanged between the versions\n"},
            {"data/old-only.txt", "removed in 1.1"},
            {"maps/level1.dat", "a folder in 1.0, a file in 1.1"}};
    // In 1.1 the program is byte for byte the same and same.txt is unchanged. level0.bin changes,
    // old-only.txt is dropped and maps turns into a plain file, so the maps folder and its file
    // must give way to it.
    m_v2 = {{"Varden-Online.exe", m_v1.value("Varden-Online.exe")},
            {"data/level0.bin", QByteArray("level zero, changed ").repeated(20000)},
            {"data/same.txt", "unchanged between the versions\n"},
            {"maps", "now a file"}};
}

QString tst_UpdateSafety::perFileFolder(const UpdateFlowFixture& fixture, const QString& version)
{
    // The version text, platform "win32" and product "vardenonline" name the release's per-file
    // folder below the served tree. Callers append keys to the result with no slash between.
    return fixture.treeFolder() + '/' + Version::fromVersionText(version, "win32", "vardenonline").perFileFolder();
}

QString tst_UpdateSafety::tocOf(const UpdateFlowFixture& fixture, const QString& version)
{
    // The table of contents of the same release, inside the served tree, which renameKey and
    // setTocAttribute edit in place.
    return fixture.treeFolder() + '/' + Version::fromVersionText(version, "win32", "vardenonline").tocPath();
}

bool tst_UpdateSafety::replaceInFile(const QString& path, const QByteArray& from, const QByteArray& to)
{
    QByteArray content = readFile(path);
    // Returns false when from is absent, so an edit that would change nothing fails the caller's
    // QVERIFY. Every occurrence is replaced.
    if (!content.contains(from))
        return false;
    return writeFile(path, content.replace(from, to));
}

bool tst_UpdateSafety::renameKey(const UpdateFlowFixture& fixture, const QString& version, const QString& oldKey,
                                 const QString& newKey)
{
    const QString folder = perFileFolder(fixture, version);
    // The new key may lie in folders the tree lacks; for example "...zip/x.zip" needs "...zip", so
    // mkpath creates them first.
    QDir().mkpath(QFileInfo(folder + newKey).absolutePath());
    // && stops after a failed move, leaving the table of contents unedited. The old key is matched
    // as written; the new one is escaped for the XML attribute.
    return QFile::rename(folder + oldKey, folder + newKey) &&
           replaceInFile(tocOf(fixture, version), "path=\"" + oldKey.toUtf8() + '"',
                         "path=\"" + newKey.toHtmlEscaped().toUtf8() + '"');
}

bool tst_UpdateSafety::setTocAttribute(const UpdateFlowFixture& fixture, const QString& version, const QString& key,
                                       const QString& attribute, const QString& value)
{
    const QString toc = tocOf(fixture, version);
    QByteArray content = readFile(toc);
    // The exact text path="key" finds the entry. start is the '<' that opens its element and end
    // is the next '>', so only that element is edited.
    const int line = content.indexOf("path=\"" + key.toUtf8() + '"');
    const int start = line < 0 ? -1 : content.lastIndexOf('<', line);
    const int end = content.indexOf('>', line);
    if (start < 0 || end < 0)
        return false;
    QString element = QString::fromUtf8(content.mid(start, end - start));
    // Only this attribute inside the element is rewritten; for example filesize="400000" becomes
    // filesize="200000". An element without the attribute stays as it was.
    element.replace(QRegularExpression(' ' + attribute + "=\"[^\"]*\""), ' ' + attribute + "=\"" + value + '"');
    // The element keeps its position and its other attributes, because the '>' that closes it lies
    // outside the replaced span.
    return writeFile(toc, content.replace(start, end - start, element.toUtf8()));
}

QStringList tst_UpdateSafety::listing(const QString& folder)
{
    QStringList entries;
    // Hidden and system entries are listed too, so a stray dot file counts as a difference.
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        entries.append(QDir(folder).relativeFilePath(it.next()));
    entries.sort();
    return entries;
}

void tst_UpdateSafety::installFirstVersion(UpdateFlowFixture& fixture)
{
    QString error;
    // A failing QVERIFY returns only from this helper, so callers check QTest::currentTestFailed()
    // right after calling it.
    QVERIFY2(fixture.publish({{"1.0.0.0", m_v1}}, &error), qPrintable(error));
    QVERIFY2(fixture.startNginx(&error), qPrintable(error));
    fixture.createFlow(fixture.nginxBase());
    const UpdateFlowFixture::Result result = fixture.runPass();
    QVERIFY2(result.outcome == UpdateFlowFixture::Outcome::Finished, qPrintable(result.message));
    QVERIFY2(fixture.gameMatches(m_v1, &error), qPrintable(error));
    // With both versions published, 1.1 is the newest, so the caller's next pass on the same
    // fixture and flow is an update.
    QVERIFY2(fixture.publish({{"1.0.0.0", m_v1}, {"1.1.0.0", m_v2}}, &error), qPrintable(error));
}

void tst_UpdateSafety::pathDerivation_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("relative"); // empty: refused

    // Keys with ".zip" in odd places: only the final suffix is cut, so "x.zip.zip" installs
    // "x.zip" and "a.zip/b.zip" installs "a.zip/b".
    QTest::newRow("dots before zip") << "...zip/x.zip"
                                     << "...zip/x";
    QTest::newRow("dots inside a name") << "a...zip/x.zip"
                                        << "a...zip/x";
    QTest::newRow("zip inside a folder name") << "Data.zipped/x.bin.zip"
                                              << "Data.zipped/x.bin";
    QTest::newRow("zip folder") << "a.zip/b.zip"
                                << "a.zip/b";
    QTest::newRow("double zip") << "x.zip.zip"
                                << "x.zip";
    // version.txt is an accepted key, and its paths are marked as the version file.
    QTest::newRow("version file") << "version.txt.zip"
                                  << "version.txt";
    // Keys that leave the game folder are refused, whether through "..", an absolute path or a
    // name of dots and a space.
    QTest::newRow("parent folder") << "../x.zip"
                                   << "";
    QTest::newRow("climbs back out") << "a/../../x.zip"
                                     << "";
    QTest::newRow("absolute") << "/etc/x.zip"
                              << "";
    QTest::newRow("windows parent") << "... /x.zip"
                                    << "";
    // Without a ".zip" suffix, or with nothing before it, there is no installed name, so the key
    // is refused.
    QTest::newRow("no archive suffix") << "data/x.bin"
                                       << "";
    QTest::newRow("nothing before zip") << "data/.zip"
                                        << "";
    // Names of the updater's own bookkeeping files are refused whatever their case, as
    // "Toc_Latest.xml.zip" shows.
    QTest::newRow("bookkeeping file") << "manifest.xml.zip"
                                      << "";
    QTest::newRow("bookkeeping file, other case") << "Toc_Latest.xml.zip"
                                                  << "";
}

void tst_UpdateSafety::pathDerivation()
{
    QFETCH(QString, key);
    QFETCH(QString, relative);
    // The game path contains a space, so derived paths must keep it intact.
    const QString game = QStringLiteral("/games/Varden Online/local");
    GameFilePaths paths;
    QString error;
    // derive reports success through its return value and fills either paths or error.
    const bool derived = GameFilePaths::derive(game, "/tmp/downloads", key, paths, error);
    QCOMPARE(derived, !relative.isEmpty());
    if (!derived) {
        // A refusal message must name the offending key.
        QVERIFY2(error.contains(key), qPrintable(error));
        return;
    }
    QCOMPARE(paths.relativePath(), relative);
    QCOMPARE(paths.installedPath(), game + '/' + relative);
    // The installed path is the game folder, a slash and the relative path, and isInside agrees
    // that it stays inside.
    QVERIFY(GameFilePaths::isInside(game, paths.installedPath()));
    QCOMPARE(paths.isVersionFile, relative == "version.txt");
    // Downloads go below the downloads folder, and a file's full archive and its patch get
    // separate names.
    QVERIFY(paths.archiveDownload().startsWith("/tmp/downloads/"));
    QVERIFY(paths.archiveDownload() != paths.patchDownload());
}

void tst_UpdateSafety::craftedKeysStayInsideTheGameFolder()
{
    // Keys that a text replacement of ".zip" mangles.
    const QMap<QString, QString> crafted{
        {"k1", "...zip/x.zip"}, {"k2", "Data.zipped/x.bin.zip"}, {"k3", "a.zip/b.zip"}, {"k4", "c.zip.zip"}};
    // Files are published under the plain names d/k1 to d/k4 and renamed only afterwards, so
    // publishing never deals with the crafted keys.
    ReleaseFixture::Files files{{"Varden-Online.exe", "program"}};
    for (auto it = crafted.cbegin(); it != crafted.cend(); ++it)
        files.insert("d/" + it.key(), "content of " + it.value().toUtf8());
    UpdateFlowFixture fixture;
    QString error;
    QVERIFY2(fixture.publish({{"1.0.0.0", files}}, &error), qPrintable(error));
    for (auto it = crafted.cbegin(); it != crafted.cend(); ++it)
        QVERIFY(renameKey(fixture, "1.0.0.0", "d/" + it.key() + ".zip", it.value()));
    QVERIFY2(fixture.startNginx(&error), qPrintable(error));
    // The whole fixture folder is listed before any pass, so anything a pass creates outside the
    // excluded areas shows up.
    const QStringList outside = listing(fixture.path("."));
    fixture.createFlow(fixture.nginxBase());

    UpdateFlowFixture::Result result = fixture.runPass();
    QVERIFY2(result.outcome == UpdateFlowFixture::Outcome::Finished, qPrintable(result.message));
    for (auto it = crafted.cbegin(); it != crafted.cend(); ++it) {
        // chopped(4) drops ".zip" once, so "c.zip.zip" is read back as "c.zip", the same as in
        // pathDerivation.
        const QString installed = it.value().chopped(4);
        QCOMPARE(fixture.readGameFile(installed), "content of " + it.value().toUtf8());
    }
    // Nothing appeared beside the game folder.
    QStringList after = listing(fixture.path("."));
    // Entries below local/, temp/ and www/, and those starting with nginx, are left out; only what
    // lies beside them counts.
    after.erase(std::remove_if(after.begin(), after.end(),
                               [](const QString& entry) {
                                   return entry.startsWith("local/") || entry.startsWith("temp/") ||
                                          entry.startsWith("www/") || entry.startsWith("nginx");
                               }),
                after.end());
    QStringList before = outside;
    before.erase(std::remove_if(before.begin(), before.end(),
                                [](const QString& entry) {
                                    return entry.startsWith("local/") || entry.startsWith("temp/") ||
                                           entry.startsWith("www/") || entry.startsWith("nginx");
                                }),
                 before.end());
    // The pass may create the folder local itself. Adding it and dropping duplicates makes the
    // comparison hold whether or not it existed before.
    before.append("local");
    before.removeDuplicates();
    before.sort();
    after.sort();
    QCOMPARE(after, before);

    // The same paths are checked: nothing is fetched again.
    QSignalSpy report(fixture.flow.get(), &UpdateFlow::verifyReport);
    // The lambda asks the flow to verify rather than update.
    result = fixture.runPass([&] { fixture.flow->RequestVerify(); });
    QVERIFY2(result.outcome == UpdateFlowFixture::Outcome::Finished, qPrintable(result.message));
    // There is exactly one report and both of its lists are empty: the files at the crafted paths
    // check out, and nothing is fetched.
    QCOMPARE(report.size(), 1);
    QCOMPARE(report.first().at(0).toStringList(), QStringList());
    QCOMPARE(report.first().at(1).toStringList(), QStringList());
}

void tst_UpdateSafety::localFailuresEndTheUpdateAtOnce_data()
{
    QTest::addColumn<QString>("scenario");
    // The downloads folder would lie below the plain file afile, so it can never be created.
    QTest::newRow("downloads folder below a file") << "downloads below a file";
    QTest::newRow("installed path too long") << "long path";
}

void tst_UpdateSafety::localFailuresEndTheUpdateAtOnce()
{
    QFETCH(QString, scenario);
    UpdateFlowFixture fixture;
    QString error;
    QVERIFY2(fixture.publish({{"1.0.0.0", m_v1}}, &error), qPrintable(error));
    QVERIFY2(fixture.startNginx(&error), qPrintable(error));
    // afile is a plain file; the first row places the downloads folder below it.
    QVERIFY(writeFile(fixture.path("afile"), "a plain file"));

    FileMap toc;
    // Reads the served 1.0 table of contents into a FileMap keyed by archive key.
    QVERIFY(ParseToc(tocOf(fixture, "1.0.0.0"), toc));
    const bool longPath = scenario == "long path";
    const QString downloads = longPath ? fixture.path("downloads") : fixture.path("afile/downloads");
    NetworkManager network;
    network.init(2, 1);
    FileUpdater updater;
    // downloads is the folder that each scenario makes unusable.
    updater.Setup(&network, QByteArray(), downloads, QStringList(), fixture.nginxBase());
    for (auto it = toc.cbegin(); it != toc.cend(); ++it) {
        FileUpdater::FileInfo file;
        // A key whose installed file no file system can hold: 25 folders of 200 characters.
        const QString key = longPath ? QString(QString(200, 'n') + '/').repeated(25) + it.key() : it.key();
        // derive accepts even the long keys, so the failure can only arise when the updater writes
        // the file, which is what the row tests.
        QVERIFY2(GameFilePaths::derive(fixture.gameFolder(), downloads, key, file.paths, error), qPrintable(error));
        // The URL is the server base, plus the per-file folder relative to the served tree, plus
        // the table's own key. The long key exists only in the installed path, so real archives
        // are still downloaded.
        file.url =
            fixture.nginxBase() + perFileFolder(fixture, "1.0.0.0").mid(fixture.treeFolder().size() + 1) + it.key();
        // Sizes and checksum are copied straight from the table of contents.
        file.fileSize = qint64(it->fileSize);
        file.compressedSize = qint64(it->compressedFileSize);
        file.md5 = it->md5;
        updater.AddFile(file);
    }
    QSignalSpy checked(&updater, &FileUpdater::checkComplete);
    QSignalSpy failed(&updater, &FileUpdater::error);
    QSignalSpy complete(&updater, &FileUpdater::complete);
    // The check runs first, and its checkComplete is awaited for up to 10 s before the update
    // starts.
    updater.StartCheck(false);
    QVERIFY(checked.wait(10000));
    QElapsedTimer clock;
    clock.start();
    // The clock starts just before the update, so the one-second bound measures only the time
    // until the error.
    updater.StartUpdate();
    QTRY_VERIFY_WITH_TIMEOUT(!failed.isEmpty(), 5000);
    // A local write failure has to end the update within a second instead of letting it go on.
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(complete.isEmpty());
    // The third argument of error carries the cause, which must be LocalWrite.
    QCOMPARE(failed.first().at(2).value<FileUpdater::Cause>(), FileUpdater::Cause::LocalWrite);
    // Nothing reached the game folder.
    QVERIFY(!QFileInfo::exists(fixture.gameFolder() + "/Varden-Online.exe"));
}

void tst_UpdateSafety::foreignFolderLosesNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    // Each row adds a file named like the updater's bookkeeping that does not belong to this
    // product and platform.
    QTest::newRow("a manifest of its own") << "manifest.xml" << QByteArray("<my project manifest/>");
    QTest::newRow("a table of contents") << "toc_latest.xml" << QByteArray("<toc/>");
    QTest::newRow("version.txt of another product") << "version.txt" << QByteArray("otherproduct-win32-full-1.0.0.0");
    QTest::newRow("version.txt of another platform") << "version.txt" << QByteArray("vardenonline-linux-full-1.0.0.0");
    QTest::newRow("version.txt with a note") << "version.txt" << QByteArray("v1.0 of my notes");
}

void tst_UpdateSafety::foreignFolderLosesNothing()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    UpdateFlowFixture fixture;
    // The foreign file and the player's files exist before the first pass, so the folder does not
    // start as an installation of the release.
    QVERIFY(writeFile(fixture.gameFolder() + '/' + name, content));
    QVERIFY(writeFile(fixture.gameFolder() + "/important.doc", "my thesis"));
    QVERIFY(writeFile(fixture.gameFolder() + "/src/main.c", "int main() {}"));
    QString error;
    QVERIFY2(fixture.publish({{"1.0.0.0", m_v1}}, &error), qPrintable(error));
    QVERIFY2(fixture.startNginx(&error), qPrintable(error));
    fixture.createFlow(fixture.nginxBase());
    QSignalSpy notices(fixture.flow.get(), &UpdateFlow::notice);

    UpdateFlowFixture::Result result = fixture.runPass();
    QVERIFY2(result.outcome == UpdateFlowFixture::Outcome::Finished, qPrintable(result.message));
    QVERIFY2(fixture.gameMatches(m_v1, &error), qPrintable(error));
    QCOMPARE(fixture.readGameFile("important.doc"), QByteArray("my thesis"));
    QCOMPARE(fixture.readGameFile("src/main.c"), QByteArray("int main() {}"));
    // The pass emitted at least one notice.
    QVERIFY(!notices.isEmpty());

    // Once the release is in, the folder stays foreign: a later update deletes nothing of it either.
    ReleaseFixture::Files next = m_v1;
    // next drops old-only.txt and changes level0.bin, so an update of an installation of its own
    // would delete old-only.txt.
    next.remove("data/old-only.txt");
    next.insert("data/level0.bin", m_v2.value("data/level0.bin"));
    QVERIFY2(fixture.publish({{"1.0.0.0", m_v1}, {"1.1.0.0", next}}, &error), qPrintable(error));
    result = fixture.runPass();
    QVERIFY2(result.outcome == UpdateFlowFixture::Outcome::Finished, qPrintable(result.message));
    QVERIFY2(fixture.gameMatches(next, &error), qPrintable(error));
    QCOMPARE(fixture.readGameFile("important.doc"), QByteArray("my thesis"));
    QCOMPARE(fixture.readGameFile("src/main.c"), QByteArray("int main() {}"));
    // old-only.txt stays, because the folder held foreign files before the release arrived.
    QVERIFY(QFile::exists(fixture.gameFolder() + "/data/old-only.txt"));
}

void tst_UpdateSafety::unusableTocDeletesNothing_data()
{
    QTest::addColumn<QByteArray>("toc");
    // Rows: a table listing no files; an error document in place of a table; a table listing only
    // version.txt; a table where data.zip makes data a file while data/same.txt needs it as a
    // folder; and a table whose key climbs out of the game folder.
    QTest::newRow("empty") << QByteArray("<toc></toc>");
    QTest::newRow("object store error document")
        << QByteArray("<?xml version=\"1.0\"?><Error><Code>AccessDenied</Code><Message>Access Denied</Message>"
                      "</Error>");
    QTest::newRow("version.txt only") << QByteArray(
        "<toc><file path=\"version.txt.zip\" md5=\"0123456789abcdef0123456789abcdef\" "
        "filesize=\"31\" compressedfilesize=\"100\"/></toc>");
    QTest::newRow("a file inside a listed file")
        << QByteArray("<toc><file path=\"version.txt.zip\" md5=\"0123456789abcdef0123456789abcdef\" filesize=\"31\"/>"
                      "<file path=\"data.zip\" md5=\"0123456789abcdef0123456789abcdef\" filesize=\"3\"/>"
                      "<file path=\"data/same.txt.zip\" md5=\"0123456789abcdef0123456789abcdef\" filesize=\"3\"/>"
                      "</toc>");
    QTest::newRow("a key outside the game folder")
        << QByteArray("<toc><file path=\"version.txt.zip\" md5=\"0123456789abcdef0123456789abcdef\" filesize=\"31\"/>"
                      "<file path=\"...zip/../../x.zip\" md5=\"0123456789abcdef0123456789abcdef\" filesize=\"3\"/>"
                      "</toc>");
}

void tst_UpdateSafety::unusableTocDeletesNothing()
{
    QFETCH(QByteArray, toc);
    UpdateFlowFixture fixture;
    installFirstVersion(fixture);
    // Failures in installFirstVersion only return from it, and a failed install leaves nothing to
    // test.
    if (QTest::currentTestFailed())
        return;
    // Only 1.1's served table of contents is overwritten; 1.0's is left intact.
    QVERIFY(writeFile(tocOf(fixture, "1.1.0.0"), toc));
    // The copy cached in the game folder, which a refused table must not replace.
    const QByteArray cachedToc = fixture.readGameFile("toc_latest.xml");
    const QStringList before = listing(fixture.gameFolder());

    const UpdateFlowFixture::Result result = fixture.runPass();
    QVERIFY(result.outcome == UpdateFlowFixture::Outcome::Failed);
    // Every row ends with BadManifest and leaves the folder's listing unchanged.
    QCOMPARE(result.failure, UpdateFlow::Failure::BadManifest);
    QString error;
    QVERIFY2(fixture.gameMatches(m_v1, &error), qPrintable(error));
    QCOMPARE(listing(fixture.gameFolder()), before);
    QCOMPARE(fixture.readGameFile("toc_latest.xml"), cachedToc);
}

void tst_UpdateSafety::fullDownloadsAreVerified_data()
{
    QTest::addColumn<QString>("scenario");
    // Rows: an md5 the archive cannot match; a listed size half the real one; an archive holding a
    // symbolic link to /etc/passwd; and an archive with a second entry beside the file.
    QTest::newRow("wrong md5") << "md5";
    QTest::newRow("inflates past the listed size") << "size";
    QTest::newRow("symbolic link entry") << "link";
    QTest::newRow("two entries") << "two";
}

void tst_UpdateSafety::fullDownloadsAreVerified()
{
    QFETCH(QString, scenario);
    UpdateFlowFixture fixture;
    installFirstVersion(fixture);
    if (QTest::currentTestFailed())
        return;
    // The one changed file of 1.1 that the pass must fetch.
    const QString key = "data/level0.bin.zip";
    const QString archive = perFileFolder(fixture, "1.1.0.0") + key;
    const QByteArray content = m_v2.value("data/level0.bin");
    if (scenario == "md5")
        QVERIFY(setTocAttribute(fixture, "1.1.0.0", key, "md5", md5("something else")));
    if (scenario == "size")
        QVERIFY(setTocAttribute(fixture, "1.1.0.0", key, "filesize", QString::number(content.size() / 2)));
    if (scenario == "link")
        QVERIFY(writeZip(archive, {{"level0.bin@link", "/etc/passwd"}}));
    if (scenario == "two")
        QVERIFY(writeZip(archive, {{"level0.bin", content}, {"other.bin", "a second file"}}));
    // The rewritten archives differ in size from the published one. Setting compressedfilesize to
    // their real size means only their contents are wrong.
    if (scenario == "link" || scenario == "two")
        QVERIFY(
            setTocAttribute(fixture, "1.1.0.0", key, "compressedfilesize", QString::number(QFileInfo(archive).size())));
    // Without patches every changed file comes as a full archive.
    QVERIFY(QDir(fixture.treeFolder() + "/perfileupdate/vardenonline-win32-patch-1.0.000.0-to-1.1.000.0")
                .removeRecursively());

    const UpdateFlowFixture::Result result = fixture.runPass();
    QVERIFY(result.outcome == UpdateFlowFixture::Outcome::Failed);
    // ServerData: what the server sent does not match the table of contents.
    QCOMPARE(result.failure, UpdateFlow::Failure::ServerData);
    // Fetched once more before giving up, and the installed file is untouched.
    QCOMPARE(fixture.accessLog().filter("1.1.000.0/" + key).size(), 2);
    QCOMPARE(fixture.readGameFile("data/level0.bin"), m_v1.value("data/level0.bin"));
    // The version file still names 1.0, so the pass did not record the new release.
    QCOMPARE(Version::fromFile(fixture.gameFolder() + "/version.txt").versionText(false), QString("1.0.0.0"));
    QVERIFY(!QFileInfo(fixture.gameFolder() + "/data/level0.bin").isSymLink());
    QVERIFY(!QFile::exists(fixture.gameFolder() + "/data/other.bin"));
}

void tst_UpdateSafety::runningGameKeepsOutdatedFiles()
{
    UpdateFlowFixture fixture;
    installFirstVersion(fixture);
    if (QTest::currentTestFailed())
        return;
    // The fixture reports the game as running, and the pass must then leave 1.0 in place.
    fixture.gameRunning = true;
    const UpdateFlowFixture::Result result = fixture.runPass();
    QVERIFY(result.outcome == UpdateFlowFixture::Outcome::Failed);
    QCOMPARE(result.failure, UpdateFlow::Failure::GameRunning);
    QString error;
    QVERIFY2(fixture.gameMatches(m_v1, &error), qPrintable(error));
}

void tst_UpdateSafety::folderBecomesFile()
{
    UpdateFlowFixture fixture;
    installFirstVersion(fixture);
    if (QTest::currentTestFailed())
        return;
    // Hidden entries of an installation are out-dated like any other.
    QVERIFY(writeFile(fixture.gameFolder() + "/data/.old-cache", "left by 1.0"));
    const UpdateFlowFixture::Result result = fixture.runPass();
    QVERIFY2(result.outcome == UpdateFlowFixture::Outcome::Finished, qPrintable(result.message));
    QString error;
    QVERIFY2(fixture.gameMatches(m_v2, &error), qPrintable(error));
    // releaseInstalled agrees with what is on disk.
    QVERIFY(fixture.flow->releaseInstalled());
    // The hidden file inside a folder of the release is removed as outdated.
    QVERIFY(!QFile::exists(fixture.gameFolder() + "/data/.old-cache"));
}

void tst_UpdateSafety::cachedTocIsNoSuccess()
{
    UpdateFlowFixture fixture;
    QString error;
    QVERIFY2(fixture.publish({{"1.0.0.0", m_v1}}, &error), qPrintable(error));
    // A fault server serves the tree in place of nginx, so single requests can be made to fail.
    QVERIFY2(fixture.startFaultServer(&error), qPrintable(error));
    fixture.createFlow(fixture.faultBase());
    UpdateFlowFixture::Result result = fixture.runPass();
    QVERIFY2(result.outcome == UpdateFlowFixture::Outcome::Finished, qPrintable(result.message));
    QVERIFY(fixture.flow->releaseInstalled());

    // 1.1 is announced, but its table of contents is missing: the cached one of 1.0 is all there is.
    QVERIFY2(fixture.publish({{"1.0.0.0", m_v1}, {"1.1.0.0", m_v2}}, &error), qPrintable(error));
    QVERIFY2(fixture.startFaultServer(&error), qPrintable(error));
    // Only 1.1's table of contents answers 404; everything else is served normally.
    fixture.faults.addBehaviour("/autoupdate/" + Version::fromVersionText("1.1.0.0", "win32", "vardenonline").tocPath(),
                                FaultServer::Behaviour::withStatus(404));
    result = fixture.runPass();
    // Cancelled is not the expected cause, so the comparison below shows that releaseInstalled
    // wrote cause.
    UpdateFlow::Failure cause = UpdateFlow::Failure::Cancelled;
    QString reason;
    QVERIFY(!fixture.flow->releaseInstalled(&cause, &reason));
    // The missing table is reported as a Network failure whose reason names the table of contents.
    QCOMPARE(cause, UpdateFlow::Failure::Network);
    QVERIFY2(reason.contains("table of contents"), qPrintable(reason));
    QCOMPARE(Version::fromFile(fixture.gameFolder() + "/version.txt").versionText(false), QString("1.0.0.0"));
    // The selection also still sees 1.0 as installed.
    QCOMPARE(fixture.selection->game().installedVersion.versionText(false), QString("1.0.0.0"));
}

QTEST_GUILESS_MAIN(tst_UpdateSafety)
#include "tst_UpdateSafety.moc"
