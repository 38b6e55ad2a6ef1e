/*
 * Checks the file helpers on real files in temporary folders: splitting and joining paths, the MD5
 * of a file, duration text, copying, removing and preparing folders, listing a tree, and free
 * space. Each _data function fills rows through addRow or QTest::newRow, and the function of the
 * same name compares the helper's result with every row. Many checks also make sure that files
 * beside the targeted path keep their content. Checks that rely on permissions begin with
 * RUN_AS_UNPRIVILEGED_USER: under root, runThisTestUnprivileged reruns this executable through
 * setpriv as the user nobody, for just that test function, and the copy sees the environment
 * variable and runs the checks itself.
 */
#include "util/FileHelpers.h"
#include "util/TimeHelpers.h"
#include "support/TestFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QtTest>

using TestFiles::writeFile;

namespace {

// Set in the environment of a copy of this test that runs as an unprivileged user.
const char UnprivilegedChild[] = "VARDEN_TST_UNPRIVILEGED_CHILD";
// ReadOwner is the file owner's bit, and ReadUser is the bit Qt reports for the current user. With
// all four read bits and no write bit, nobody but root may write the file.
const QFile::Permissions ReadOnlyFile = QFile::ReadOwner | QFile::ReadUser | QFile::ReadGroup | QFile::ReadOther;
// The execute bits let a read-only folder be entered and its entries reached, while the missing
// write bits keep entries from being created or deleted in it.
const QFile::Permissions ReadOnlyFolder =
    ReadOnlyFile | QFile::ExeOwner | QFile::ExeUser | QFile::ExeGroup | QFile::ExeOther;

QByteArray readFile(const QString& path)
{
    QFile file(path);
    // A failed read yields a marker instead of empty data, so QCOMPARE shows the failure plainly
    // and it can never match an expected empty content.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

bool runsAsRoot()
{
    // A new file belongs to the process's effective user, so an owner id of 0 shows that the test
    // runs as root.
    QTemporaryFile probe;
    return probe.open() && QFileInfo(probe.fileName()).ownerId() == 0;
}

// The user "nobody" must reach the executable to run it.
bool othersCanRun(const QString& program)
{
    QFileInfo info(program);
    // The file needs the execute bit for others, and every folder above it, up to but not
    // including the root folder, must let others pass through.
    if (!(info.permissions() & QFile::ExeOther))
        return false;
    for (QDir dir = info.absoluteDir(); !dir.isRoot(); dir.cdUp()) {
        if (!(QFileInfo(dir.absolutePath()).permissions() & QFile::ExeOther))
            return false;
    }
    return true;
}

// Runs a process and answers whether it ended normally with exit code 0.
bool runQuietly(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // A run that exceeds 30 seconds, crashes or exits with a nonzero code counts as a failure.
    return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// One row of a _data() table whose columns are all texts.
template <typename... Texts> void addRow(const char* tag, const Texts&... texts)
{
    (QTest::newRow(tag) << ... << QString::fromUtf8(texts));
}

} // namespace

// Permissions do not stop root: the checks of read-only entries run in a copy of this test under the
// user "nobody" when the test itself runs as root, so that they prove something there as well.
#define RUN_AS_UNPRIVILEGED_USER()                                                                                     \
    if (runsAsRoot() && qEnvironmentVariableIsEmpty(UnprivilegedChild)) {                                              \
        runThisTestUnprivileged();                                                                                     \
        return;                                                                                                        \
    }

// The one private function is not a slot, so Qt Test does not run it as a test of its own.
class tst_FileHelpers : public QObject
{
    Q_OBJECT

private slots:
    void splitPath_data();
    void splitPath();
    void joinPath_data();
    void joinPath();

    void fileMd5_data();
    void fileMd5();
    void fileMd5OfMissingFile();

    void durationText_data();
    void durationText();

    void copyFileCreatesFoldersAndReplacesTarget();
    void copyFileKeepsTargetWhenSourceUnusable_data();
    void copyFileKeepsTargetWhenSourceUnusable();
    void copyFileOntoFolderFailsWithEraseMessage();
    void copyFileOntoTargetInReadOnlyFolder();

    void removeFolderWithReadOnlyEntries();
    void removeFolderOfNothing();
    void removeFolderOfLinkKeepsTarget();

    void prepareFolder_data();
    void prepareFolder();
    void prepareFolderCleanWithReadOnlyEntries();
    void prepareFolderCleanWithLockedEntry();
    void prepareFolderRefusesOtherThanOneLevel_data();
    void prepareFolderRefusesOtherThanOneLevel();

    void collectFilesGivesRelativePathsWithFolders();

    void freeDiskSpaceOfExistingFolder();
    void freeDiskSpaceOfMissingPathFallsBackToExistingParent();

private:
    void runThisTestUnprivileged();
};

void tst_FileHelpers::runThisTestUnprivileged()
{
    // Empty when setpriv is not on the PATH. That case, and an executable the unprivileged user
    // cannot reach, skip the test instead of failing it.
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    const QString self = QCoreApplication::applicationFilePath();
    if (setpriv.isEmpty())
        QSKIP("runs as root, which removes read-only entries anyway, and setpriv is missing to drop privileges");
    if (!othersCanRun(self))
        QSKIP("runs as root, which removes read-only entries anyway, and nobody may run this test executable");

    // The copy needs a temporary folder it may write to.
    QTemporaryDir childTemp;
    QVERIFY(childTemp.isValid());
    // The child's temporary folder is made writable for everyone, so the unprivileged copy can
    // create its own QTemporaryDir inside it through TMPDIR.
    QVERIFY(QFile::setPermissions(childTemp.path(), ReadOnlyFolder | QFile::WriteOwner | QFile::WriteUser |
                                                        QFile::WriteGroup | QFile::WriteOther));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The variable makes RUN_AS_UNPRIVILEGED_USER in the copy fall through to the checks instead
    // of relaunching again.
    environment.insert(QLatin1String(UnprivilegedChild), QStringLiteral("1"));
    environment.insert(QStringLiteral("TMPDIR"), childTemp.path());
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    // setpriv sets the real and effective user and group ids and drops the supplementary groups.
    // The test function's name as the last argument makes the copy run only that function.
    child.start(setpriv,
                {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"), QStringLiteral("--clear-groups"),
                 QStringLiteral("--"), self, QString::fromLatin1(QTest::currentTestFunction())});
    // The copy gets two minutes to finish; MergedChannels above puts its standard error into the
    // output shown on failure.
    QVERIFY2(child.waitForFinished(120000), "the unprivileged copy of the test did not end");
    const QByteArray output = child.readAll();
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, output.constData());
    // A clean exit is not enough: the Qt Test summary must report no failures and no skips, so a
    // copy that skipped its checks cannot pass unnoticed.
    QVERIFY2(output.contains(", 0 failed, 0 skipped"), output.constData());
}

void tst_FileHelpers::splitPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("directory");
    QTest::addColumn<QString>("fileName");

    addRow("slashes", "game/data/level0", "game/data", "level0");
    addRow("backslashes", "C:\\Games\\Varden\\a.txt", "C:\\Games\\Varden", "a.txt");
    // The last separator of either kind splits the path, and the directory keeps its earlier
    // separators as written.
    addRow("backslash after slash", "game/data\\level0", "game/data", "level0");
    addRow("slash after backslash", "game\\data/level0", "game\\data", "level0");
    addRow("bare file name", "version.txt", "", "version.txt");
    // A file at the root gives an empty directory, not "/".
    addRow("file at root", "/version.txt", "", "version.txt");
    addRow("trailing separator", "game/data/", "game/data", "");
    addRow("empty", "", "", "");
}

void tst_FileHelpers::splitPath()
{
    QFETCH(QString, path);
    QFETCH(QString, directory);
    QFETCH(QString, fileName);

    QCOMPARE(DirectoryOf(path), directory);
    QCOMPARE(FileNameOf(path), fileName);
}

void tst_FileHelpers::joinPath_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("joined");

    addRow("plain", "/tmp/launcher", "downloads", "/tmp/launcher/downloads");
    // The result is normalized: doubled and trailing separators collapse, and a leading separator
    // on b does not make it absolute.
    addRow("doubled separators", "/tmp/launcher/", "/downloads/", "/tmp/launcher/downloads");
    addRow("dot segments", "/tmp/./launcher", "./downloads/../installer", "/tmp/launcher/installer");
    // ../../other climbs two levels out of game/data, which leaves just other.
    addRow("up out of a", "game/data", "../../other", "other");
    addRow("relative", "game", "data/level0", "game/data/level0");
    // An empty a gives b alone, with no leading separator.
    addRow("empty a stays relative", "", "data/level0", "data/level0");
    addRow("empty b", "/tmp/launcher", "", "/tmp/launcher");
}

void tst_FileHelpers::joinPath()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, joined);

    QCOMPARE(JoinPath(a, b), joined);
}

void tst_FileHelpers::fileMd5_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("md5");

    QTest::newRow("empty") << QByteArray() << "d41d8cd98f00b204e9800998ecf8427e";
    QTest::newRow("abc") << QByteArray("abc") << "900150983cd24fb0d6963f7d28e17f72";
    QTest::newRow("fox") << QByteArray("The quick brown fox jumps over the lazy dog")
                         << "9e107d9d372bb6826bd81d3542a419d6";
    // Many read blocks, the last one partial.
    QTest::newRow("million a") << QByteArray(1000000, 'a') << "7707d6ae4e027c70eea2a935c2296f21";
}

void tst_FileHelpers::fileMd5()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, md5);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("file.bin"));
    QVERIFY(writeFile(path, content));
    QCOMPARE(FileMd5(path), md5);
}

void tst_FileHelpers::fileMd5OfMissingFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("missing.bin"));
    // A missing file yields this error text in place of a checksum, so every result is either a
    // digest or a text starting with "error ".
    QCOMPARE(FileMd5(path), QStringLiteral("error opening file ") + path);
    // A folder opens but cannot be read; its "checksum" must not look like one either.
    QVERIFY(FileMd5(dir.path()).startsWith(QStringLiteral("error ")));
}

void tst_FileHelpers::durationText_data()
{
    QTest::addColumn<qint64>("milliseconds");
    QTest::addColumn<QString>("text");

    // Durations are truncated, not rounded: 999 ms gives 0 sec and 59999 ms gives 59 sec. From one
    // minute on, every lower unit is shown even when it is zero.
    const qint64 second = 1000, minute = 60 * second, hour = 60 * minute, day = 24 * hour;
    QTest::newRow("zero") << qint64(0) << "0 sec";
    QTest::newRow("under a second") << qint64(999) << "0 sec";
    QTest::newRow("just under a minute") << qint64(59999) << "59 sec";
    QTest::newRow("one minute") << minute << "1 min 0 sec";
    QTest::newRow("just under an hour") << hour - 1 << "59 min 59 sec";
    QTest::newRow("one hour") << hour << "1 h 0 min 0 sec";
    QTest::newRow("hour minute second") << hour + 2 * minute + 3 * second << "1 h 2 min 3 sec";
    QTest::newRow("just under a day") << day - 1 << "23 h 59 min 59 sec";
    QTest::newRow("one day") << day << "1d d 0 h 0 min 0 sec";
    QTest::newRow("day hour minute second") << day + 2 * hour + 3 * minute + 4 * second << "1d d 2 h 3 min 4 sec";
    QTest::newRow("forty days") << 40 * day + 5 * hour << "40d d 5 h 0 min 0 sec";
}

void tst_FileHelpers::durationText()
{
    QFETCH(qint64, milliseconds);
    QFETCH(QString, text);

    QCOMPARE(DurationText(milliseconds), text);
}

void tst_FileHelpers::copyFileCreatesFoldersAndReplacesTarget()
{
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("first.bin"));
    const QString second = dir.filePath(QStringLiteral("second.bin"));
    const QString target = dir.filePath(QStringLiteral("game/data/deep/target.bin"));
    QVERIFY(writeFile(first, "first content"));
    QVERIFY(writeFile(second, "second"));

    // Preset so the comparison below shows that successful copies leave the error text alone.
    QString error = QStringLiteral("untouched");
    QVERIFY(CopyFileTo(first, target, error));
    QCOMPARE(readFile(target), QByteArray("first content"));
    // The second copy replaces the existing target: the old 13 bytes of "first content" must not
    // outlast the new 6 bytes of "second".
    QVERIFY(CopyFileTo(second, target, error));
    QCOMPARE(readFile(target), QByteArray("second"));
    QCOMPARE(error, QStringLiteral("untouched"));
    QCOMPARE(readFile(first), QByteArray("first content"));
}

void tst_FileHelpers::copyFileKeepsTargetWhenSourceUnusable_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target");

    addRow("missing source", "missing.bin", "target.bin");
    addRow("source is target", "target.bin", "target.bin");
    // sub/../target.bin reaches the target by way of sub, so a plain text comparison of the two
    // paths would not show that they are one file.
    addRow("source is target by another path", "sub/../target.bin", "target.bin");
    addRow("source is a folder", "sub", "target.bin");
}

void tst_FileHelpers::copyFileKeepsTargetWhenSourceUnusable()
{
    QFETCH(QString, source);
    QFETCH(QString, target);

    QTemporaryDir dir;
    // sub must exist for the folder row, and so that sub/.. leads back to the temporary folder.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
    source = dir.filePath(source);
    target = dir.filePath(target);
    QVERIFY(writeFile(target, "precious"));

    QString error;
    QVERIFY(!CopyFileTo(source, target, error));
    // Every row fails with the same message, which names both paths as they were given.
    QCOMPARE(error, QStringLiteral("could not copy %1 to %2").arg(source, target));
    QCOMPARE(readFile(target), QByteArray("precious"));
}

// A folder where a game file should go cannot be erased as a file, not even by root.
void tst_FileHelpers::copyFileOntoFolderFailsWithEraseMessage()
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("source.bin"));
    const QString target = dir.filePath(QStringLiteral("game/level0"));
    QVERIFY(writeFile(source, "new"));
    // Writing inside.txt makes game/level0 a folder with content, at the path where the copy
    // expects a file.
    QVERIFY(writeFile(target + QStringLiteral("/inside.txt"), "kept"));

    QString error;
    QVERIFY(!CopyFileTo(source, target, error));
    // The failure is reported as a failure to erase the target, and the folder keeps its content.
    QCOMPARE(error, QStringLiteral("could not erase file ") + target);
    QVERIFY(QFileInfo(target).isDir());
    QCOMPARE(readFile(target + QStringLiteral("/inside.txt")), QByteArray("kept"));
}

// What stops an erase on Linux is the folder, not the file's own flag (that is Windows).
void tst_FileHelpers::copyFileOntoTargetInReadOnlyFolder()
{
    RUN_AS_UNPRIVILEGED_USER();
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("source.bin"));
    const QString folder = dir.filePath(QStringLiteral("locked"));
    const QString target = folder + QStringLiteral("/target.bin");
    QVERIFY(writeFile(source, "new"));
    // The old file is written before the folder is locked, since a read-only folder accepts no new
    // entries.
    QVERIFY(writeFile(target, "old"));
    QVERIFY(QFile::setPermissions(target, ReadOnlyFile));
    QVERIFY(QFile::setPermissions(folder, ReadOnlyFolder));
    // Declared after dir, the guard runs first and gives the owner write access back, so
    // QTemporaryDir can delete the folder.
    const auto unlock = qScopeGuard([&] { QFile::setPermissions(folder, ReadOnlyFolder | QFile::WriteOwner); });

    QString error;
    QVERIFY(!CopyFileTo(source, target, error));
    // Without write access to the folder the old file cannot be removed, so the copy stops with
    // the erase message and the old content stays.
    QCOMPARE(error, QStringLiteral("could not erase file ") + target);
    QCOMPARE(readFile(target), QByteArray("old"));
}

void tst_FileHelpers::removeFolderWithReadOnlyEntries()
{
    RUN_AS_UNPRIVILEGED_USER();
    QTemporaryDir dir;
    const QString outside = dir.filePath(QStringLiteral("outside.txt"));
    const QString root = dir.filePath(QStringLiteral("temp"));
    QVERIFY(writeFile(outside, "not ours"));
    QVERIFY(QFile::setPermissions(outside, ReadOnlyFile));
    QVERIFY(writeFile(root + QStringLiteral("/plain.txt"), "a"));
    QVERIFY(writeFile(root + QStringLiteral("/.hidden"), "b"));
    QVERIFY(writeFile(root + QStringLiteral("/locked/file.txt"), "c"));
    QVERIFY(writeFile(root + QStringLiteral("/sub/locked/deeper/file.txt"), "d"));
    QVERIFY(writeFile(dir.filePath(QStringLiteral("outside-folder/file.txt")), "not ours either"));
    // These links inside the removed tree point at a file and a folder outside it; removing the
    // tree must delete the links, not what they lead to.
    QVERIFY(QFile::link(outside, root + QStringLiteral("/locked/link-to-outside")));
    QVERIFY(
        QFile::link(dir.filePath(QStringLiteral("outside-folder")), root + QStringLiteral("/locked/link-to-folder")));
    for (const char* file : {"/plain.txt", "/.hidden", "/locked/file.txt", "/sub/locked/deeper/file.txt"})
        QVERIFY(QFile::setPermissions(root + QLatin1String(file), ReadOnlyFile));
    // Folders read-only from the inside out, the removed folder itself last.
    for (const char* folder : {"/sub/locked/deeper", "/sub/locked", "/locked", ""})
        QVERIFY(QFile::setPermissions(root + QLatin1String(folder), ReadOnlyFolder));

    QVERIFY(RemoveFolder(root));
    QVERIFY(!QFileInfo::exists(root));
    QCOMPARE(readFile(outside), QByteArray("not ours"));
    // Apart from read and execute bits the outside file has no permissions, so the removal did not
    // grant it write access through the link.
    QCOMPARE(QFileInfo(outside).permissions() & ~ReadOnlyFolder, QFile::Permissions());
    QCOMPARE(readFile(dir.filePath(QStringLiteral("outside-folder/file.txt"))), QByteArray("not ours either"));
}

void tst_FileHelpers::removeFolderOfNothing()
{
    QTemporaryDir dir;
    // A folder that does not exist counts as removed.
    QVERIFY(RemoveFolder(dir.filePath(QStringLiteral("missing"))));

    // An empty path must not be read as the working folder.
    QVERIFY(writeFile(dir.filePath(QStringLiteral("marker.txt")), "kept"));
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    const bool removed = RemoveFolder(QString());
    // The working folder is restored before the result is checked, because a failing QVERIFY
    // returns at once.
    QDir::setCurrent(previous);
    QVERIFY(removed);
    QCOMPARE(readFile(dir.filePath(QStringLiteral("marker.txt"))), QByteArray("kept"));
}

// A link planted where our temporary folder is looked for must not let us empty its target.
void tst_FileHelpers::removeFolderOfLinkKeepsTarget()
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("home"));
    const QString link = dir.filePath(QStringLiteral("Varden Online Launcher-link"));
    QVERIFY(writeFile(target + QStringLiteral("/notes.txt"), "kept"));
    QVERIFY(QFile::link(target, link));

    QVERIFY(RemoveFolder(link));
    // QFileInfo::exists follows links and is false for a dangling one, so isSymLink is checked as
    // well, to prove the link itself is gone.
    QVERIFY(!QFileInfo(link).isSymLink());
    QVERIFY(!QFileInfo::exists(link));
    QCOMPARE(readFile(target + QStringLiteral("/notes.txt")), QByteArray("kept"));
}

void tst_FileHelpers::prepareFolder_data()
{
    QTest::addColumn<bool>("existsBefore");
    QTest::addColumn<bool>("clean");
    // contentKept is true only for an existing folder prepared without cleaning; a missing folder
    // is created in either case.
    QTest::addColumn<bool>("contentKept");

    QTest::newRow("missing, keep") << false << false << false;
    QTest::newRow("missing, clean") << false << true << false;
    QTest::newRow("existing, keep") << true << false << true;
    QTest::newRow("existing, clean") << true << true << false;
}

void tst_FileHelpers::prepareFolder()
{
    QFETCH(bool, existsBefore);
    QFETCH(bool, clean);
    QFETCH(bool, contentKept);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("downloads"));
    if (existsBefore) {
        QVERIFY(writeFile(path + QStringLiteral("/a.zip"), "a"));
        QVERIFY(writeFile(path + QStringLiteral("/sub/b.zip"), "b"));
    }
    QVERIFY(writeFile(dir.filePath(QStringLiteral("sibling.txt")), "sibling"));

    QDir folder;
    // PrepareFolder hands back the prepared folder through its third argument; clean decides
    // whether existing content is removed.
    QVERIFY(PrepareFolder(QDir(dir.path()), QStringLiteral("downloads"), folder, clean));
    QCOMPARE(folder.absolutePath(), path);
    QVERIFY(QFileInfo(path).isDir());
    QCOMPARE(QFileInfo::exists(path + QStringLiteral("/a.zip")), contentKept);
    QCOMPARE(QFileInfo::exists(path + QStringLiteral("/sub/b.zip")), contentKept);
    if (!contentKept)
        QVERIFY(folder.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System));
    // The sibling beside the prepared folder is left alone, whether the folder was cleaned or not.
    QCOMPARE(readFile(dir.filePath(QStringLiteral("sibling.txt"))), QByteArray("sibling"));
}

void tst_FileHelpers::prepareFolderCleanWithReadOnlyEntries()
{
    RUN_AS_UNPRIVILEGED_USER();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("downloads"));
    QVERIFY(writeFile(path + QStringLiteral("/sub/a.zip"), "a"));
    QVERIFY(QFile::setPermissions(path + QStringLiteral("/sub/a.zip"), ReadOnlyFile));
    QVERIFY(QFile::setPermissions(path + QStringLiteral("/sub"), ReadOnlyFolder));
    // Cleaning must remove the locked file and subfolder while downloads itself stays a folder,
    // now empty.
    QVERIFY(QFile::setPermissions(path, ReadOnlyFolder));

    QDir folder;
    QVERIFY(PrepareFolder(QDir(dir.path()), QStringLiteral("downloads"), folder, true));
    QVERIFY(QFileInfo(path).isDir());
    QVERIFY(folder.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System));
}

// An entry that nobody may delete (on Windows a file in use, here an immutable one) keeps the folder.
void tst_FileHelpers::prepareFolderCleanWithLockedEntry()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("downloads"));
    const QString locked = path + QStringLiteral("/sub/in-use.zip");
    QVERIFY(writeFile(locked, "in use"));
    QVERIFY(writeFile(path + QStringLiteral("/other.zip"), "other"));
    const QString chattr = QStandardPaths::findExecutable(QStringLiteral("chattr"));
    if (chattr.isEmpty() || !runQuietly(chattr, {QStringLiteral("+i"), locked}))
        QSKIP("no way to make a file undeletable here (needs chattr +i as root on a file system that has it)");
    // The guard clears the immutable flag again so QTemporaryDir can remove the file at the end.
    const auto unlock = qScopeGuard([&] { runQuietly(chattr, {QStringLiteral("-i"), locked}); });

    QDir folder;
    // The clean fails because of a single entry, yet folder is still set to the prepared path.
    QVERIFY(!PrepareFolder(QDir(dir.path()), QStringLiteral("downloads"), folder, true));
    QCOMPARE(folder.absolutePath(), path);
    QCOMPARE(readFile(locked), QByteArray("in use"));
}

void tst_FileHelpers::prepareFolderRefusesOtherThanOneLevel_data()
{
    QTest::addColumn<QString>("name");

    addRow("empty", "");
    addRow("dot", ".");
    addRow("parent", "..");
    addRow("two levels", "sub/downloads");
    addRow("backslash", "sub\\downloads");
}

void tst_FileHelpers::prepareFolderRefusesOtherThanOneLevel()
{
    QFETCH(QString, name);

    QTemporaryDir dir;
    const QString base = dir.filePath(QStringLiteral("temp"));
    QVERIFY(writeFile(base + QStringLiteral("/sub/downloads/a.zip"), "a"));
    QVERIFY(writeFile(dir.filePath(QStringLiteral("beside.txt")), "beside"));

    QDir folder;
    // Every such name is refused, and nothing inside or beside base is removed.
    QVERIFY(!PrepareFolder(QDir(base), name, folder, true));
    QCOMPARE(readFile(base + QStringLiteral("/sub/downloads/a.zip")), QByteArray("a"));
    QCOMPARE(readFile(dir.filePath(QStringLiteral("beside.txt"))), QByteArray("beside"));
}

void tst_FileHelpers::collectFilesGivesRelativePathsWithFolders()
{
    QTemporaryDir dir;
    const QString game = dir.filePath(QStringLiteral("game"));
    QVERIFY(writeFile(game + QStringLiteral("/version.txt"), "1"));
    QVERIFY(writeFile(game + QStringLiteral("/Data/level0"), "2"));
    QVERIFY(writeFile(game + QStringLiteral("/Data/game/level0"), "3"));
    QVERIFY(QDir(game).mkpath(QStringLiteral("Data/Empty Folder")));

    // The set is added to, not replaced: the entry put in beforehand must still be there
    // afterwards.
    QSet<QString> paths{QStringLiteral("kept from before")};
    // A relative folder is walked from its absolute path as well.
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    // Paths come back relative to the walked folder, with folders listed alongside files, the
    // empty folder included.
    CollectFiles(QDir(QStringLiteral("game")), paths);
    QDir::setCurrent(previous);

    const QSet<QString> expected{
        QStringLiteral("kept from before"), QStringLiteral("version.txt"), QStringLiteral("Data"),
        QStringLiteral("Data/level0"),      QStringLiteral("Data/game"),   QStringLiteral("Data/game/level0"),
        QStringLiteral("Data/Empty Folder")};
    QCOMPARE(paths, expected);
}

void tst_FileHelpers::freeDiskSpaceOfExistingFolder()
{
    QTemporaryDir dir;
    bool ready = false;
    // FreeDiskSpace reports through ready whether the path itself could be queried; for an
    // existing folder it must be set.
    const qint64 free = FreeDiskSpace(dir.path(), &ready);
    QVERIFY(ready);
    QVERIFY(free > 0);
    // Compared with the toolkit's own query; a few writes of others may fall in between.
    const qint64 expected = QStorageInfo(dir.path()).bytesAvailable();
    QVERIFY2(qAbs(free - expected) < 64 * 1024 * 1024,
             qPrintable(QStringLiteral("%1 against %2 bytes").arg(free).arg(expected)));
    // A null pointer for ready is accepted and gives the same figure.
    QVERIFY(qAbs(FreeDiskSpace(dir.path(), nullptr) - expected) < 64 * 1024 * 1024);
}

void tst_FileHelpers::freeDiskSpaceOfMissingPathFallsBackToExistingParent()
{
    QTemporaryDir dir;
    // Preset to true, so the check below proves that the function sets it to false for a missing
    // path.
    bool ready = true;
    const qint64 free = FreeDiskSpace(dir.filePath(QStringLiteral("not/yet/there")), &ready);
    QVERIFY(!ready);
    const qint64 expected = QStorageInfo(dir.path()).bytesAvailable();
    // The free space reported is that of the nearest existing parent, here the temporary folder.
    QVERIFY2(qAbs(free - expected) < 64 * 1024 * 1024,
             qPrintable(QStringLiteral("%1 against %2 bytes").arg(free).arg(expected)));
}

QTEST_GUILESS_MAIN(tst_FileHelpers)
#include "tst_FileHelpers.moc"
