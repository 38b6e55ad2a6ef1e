// The update engine (FileUpdater) against command-line baselines on the same data:
//   full check of a 1 GiB, 2,000-file game         vs  md5sum over the same files (one process)
//   full update of that game from nginx, 50 at once vs  curl --parallel --parallel-max 50 + unzip, two at once
//   peak resident memory of updating a 1 GiB single-file game (must not grow with the file's size)
// The update tree is made with the release publisher. Run with --memory-only FOLDER to measure one update
// in a fresh process (used by the memory figure).

#include "BenchSupport.h"

#include "log/Logger.h"
#include "net/NetworkManager.h"
#include "support/NginxServer.h"
#include "update/FileUpdater.h"
#include "update/GameFilePaths.h"
#include "update/UpdateFormats.h"
#include "update/Version.h"
#include "util/FileHelpers.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTextStream>

#include <cstdio>

namespace {

const Version kVersion = Version::fromVersionText(QStringLiteral("1.0.0.0"), QStringLiteral("win32"),
                                                  QStringLiteral("vardenonline"));

// Reads VmHWM, the process's peak resident size in KiB, from Linux's /proc/self/status: "VmHWM:
// 51200 kB" is cut after the colon, trimmed and split to give 51200. It returns -1 when the file
// cannot be read or has no such line.
qint64 peakResidentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

// Skips publishing when the tree already holds manifest.xml, so the published tree is reused
// across runs. The publisher runs from the benchmark's own folder with no timeout; failing to
// start or a non-zero exit counts as failure.
bool publish(const QString& gameFolder, const QString& tree)
{
    if (QFile::exists(tree + QStringLiteral("/manifest.xml")))
        return true;
    QProcess publisher;
    publisher.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    publisher.setStandardOutputFile(QProcess::nullDevice());
    publisher.start(QCoreApplication::applicationDirPath() + QStringLiteral("/varden-publish"),
                    {QStringLiteral("--out"), tree, QStringLiteral("1.0.0.0=") + gameFolder});
    return publisher.waitForFinished(-1) && publisher.exitCode() == 0;
}

// Turns each table-of-contents entry of the published tree into a FileUpdater record for
// gameFolder: local path, derived paths, folder, sizes, md5 and the download address.
QList<FileUpdater::FileInfo> records(const QString& tree, const QUrl& base, const QString& gameFolder,
                                     const QString& downloadsFolder)
{
    FileMap fileMap;
    ParseToc(tree + QLatin1Char('/') + kVersion.tocPath(), fileMap);
    QList<FileUpdater::FileInfo> result;
    for (auto it = fileMap.cbegin(); it != fileMap.cend(); ++it) {
        FileUpdater::FileInfo file;
        file.localArchivePath = JoinPath(gameFolder, it.key());
        QString error;
        GameFilePaths::derive(gameFolder, downloadsFolder, it.key(), file.paths, error);
        file.folder = DirectoryOf(it.key());
        // The address is plain concatenation of base, per-file folder and key; no separator is
        // added here.
        file.url = base.toString() + kVersion.perFileFolder() + it.key();
        file.fileSize = qint64(it->fileSize);
        file.compressedSize = qint64(it->compressedFileSize);
        file.md5 = it->md5;
        result.append(file);
    }
    return result;
}

// One check (and, with update, the update after it) of gameFolder; seconds, or -1 on failure.
double runUpdater(NetworkManager& network, const QString& tree, const QUrl& base, const QString& gameFolder,
                  const QString& downloads, bool update)
{
    FileUpdater updater;
    updater.Setup(&network, QByteArray(), downloads, QStringList(), base.toString());
    for (const FileUpdater::FileInfo& file : records(tree, base, gameFolder, downloads))
        updater.AddFile(file);
    // The spies exist before StartCheck, so every signal the check or update emits is recorded.
    QSignalSpy checked(&updater, &FileUpdater::checkComplete);
    QSignalSpy complete(&updater, &FileUpdater::complete);
    QSignalSpy failed(&updater, &FileUpdater::error);
    QElapsedTimer timer;
    timer.start();
    updater.StartCheck(true);
    // Waits up to 600,000 ms (ten minutes) for the check; a timeout counts as failure.
    if (!checked.wait(600000))
        return -1;
    if (update) {
        updater.StartUpdate();
        // Waits in one-second steps and tests both spies each time, so an error emission ends the
        // wait within a second even though only complete is waited on.
        while (complete.isEmpty() && failed.isEmpty())
            complete.wait(1000);
        if (!failed.isEmpty()) {
            // The first argument of the first error emission, printed as text.
            std::fprintf(stderr, "update failed: %s\n", qPrintable(failed.first().first().toString()));
            return -1;
        }
    }
    // Timed from StartCheck on; building the records is not included.
    return timer.nsecsElapsed() / 1e9;
}

void resetFolder(const QString& path)
{
    QDir(path).removeRecursively();
    QDir().mkpath(path);
    Bench::settleDisk();
}

// Sorted so md5sum's arguments and the curl config come out in a fixed order.
QStringList filesBelow(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.sort();
    return files;
}

// Baseline: one curl fetches every .zip of the tree into out/archives, then unzip extracts them
// into out/game, two at a time. The config and archive list sit beside out rather than inside it,
// and the timer starts only after both are written, so only curl and unzip are timed.
double baselineUpdate(const QString& tree, const QUrl& base, const QString& out)
{
    resetFolder(out);
    QFile config(out + QStringLiteral("/../archives.curl"));
    config.open(QIODevice::WriteOnly | QIODevice::Truncate);
    QTextStream stream(&config);
    const QString perFile = tree + QLatin1Char('/') + kVersion.perFileFolder();
    QStringList archives;
    for (const QString& archive : filesBelow(perFile)) {
        if (!archive.endsWith(QLatin1String(".zip")))
            continue;
        // The part after the per-file folder, so each archive keeps its subfolders in both the
        // address and the output path.
        const QString relative = archive.mid(perFile.size());
        stream << "url = \"" << base.toString() << kVersion.perFileFolder() << relative << "\"\noutput = \"" << out
               << "/archives/" << relative << "\"\n";
        archives << out + QStringLiteral("/archives/") + relative;
    }
    stream.flush();
    config.close();
    QFile list(out + QStringLiteral("/../archives.list"));
    list.open(QIODevice::WriteOnly | QIODevice::Truncate);
    list.write(archives.join(QLatin1Char('\n')).toUtf8() + '\n');
    list.close();
    QElapsedTimer timer;
    timer.start();
    // A negative result from timeProgram is taken as failure.
    if (Bench::timeProgram(QStringLiteral("curl"), {QStringLiteral("-s"), QStringLiteral("--no-progress-meter"), QStringLiteral("--create-dirs"),
                                                    QStringLiteral("--parallel"), QStringLiteral("--parallel-max"),
                                                    QStringLiteral("50"), QStringLiteral("-K"), config.fileName()}) < 0)
        return -1;
    // xargs runs one unzip per listed archive, at most two at once; -o overwrites without asking
    // and -d puts everything under out/game.
    if (Bench::timeProgram(QStringLiteral("sh"),
                           {QStringLiteral("-c"),
                            QStringLiteral("xargs -P 2 -n 1 unzip -o -q -d \"%1/game\" < \"%2\"").arg(out, list.fileName())}) < 0)
        return -1;
    return timer.nsecsElapsed() / 1e9;
}

// Run in a fresh child process so VmHWM reflects only this one update; it prints "seconds peakKiB"
// for memoryRun to read.
int measureMemory(const QString& folder)
{
    const QString tree = folder + QStringLiteral("/tree");
    NginxServer nginx;
    QString error;
    if (!nginx.start(tree, &error))
        return 1;
    NetworkManager network;
    network.init(40, 1);
    resetFolder(folder + QStringLiteral("/game"));
    resetFolder(folder + QStringLiteral("/downloads"));
    const double seconds = runUpdater(network, tree, nginx.httpUrl(), folder + QStringLiteral("/game"),
                                      folder + QStringLiteral("/downloads"), true);
    std::printf("%.2f %lld\n", seconds, peakResidentKiB());
    return seconds < 0 ? 1 : 0;
}

// Starts this same program with --memory-only and parses its two numbers: "12.34 51200" gives
// 12.34 s and 51,200 KiB. A missing field becomes 0.
double memoryRun(const QString& folder, qint64* peakKiB)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--memory-only"), folder});
    child.waitForFinished(-1);
    const QList<QByteArray> figures = child.readAllStandardOutput().trimmed().split(' ');
    *peakKiB = figures.value(1).toLongLong();
    return figures.value(0).toDouble();
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    Logger::instance().setLevel(Logging::Error);
    // Child mode needs exactly the flag and a folder.
    if (argc == 3 && QByteArray(argv[1]) == "--memory-only")
        return measureMemory(QString::fromLocal8Bit(argv[2]));

    const QString data = Bench::dataFolder() + QStringLiteral("/update");
    const QString many = data + QStringLiteral("/many");
    const QString single = data + QStringLiteral("/single");
    std::printf("preparing 2000 x 512 KiB and 1 x 1 GiB games, publishing them\n");
    // Flushed so the message appears before the long preparation.
    std::fflush(stdout);
    for (int i = 0; i < 2000; ++i) {
        // 100 files per folder: i = 1234 gives many/source/Data/part12/file1234.bin, in 20 folders
        // part0 to part19.
        const QString name = QStringLiteral("%1/source/Data/part%2/file%3.bin").arg(many).arg(i / 100).arg(i, 4, 10, QLatin1Char('0'));
        if (!Bench::writeRandomFile(name, 512 * 1024))
            return 1;
    }
    if (!Bench::writeRandomFile(single + QStringLiteral("/source/Data/huge.bin"), qint64(1) << 30))
        return 1;
    if (!publish(many + QStringLiteral("/source"), many + QStringLiteral("/tree")) ||
        !publish(single + QStringLiteral("/source"), single + QStringLiteral("/tree")))
        return 1;

    // This server serves only the many tree; each memory run starts its own server on its folder's
    // tree.
    NginxServer nginx;
    QString error;
    if (!nginx.start(many + QStringLiteral("/tree"), &error)) {
        std::fprintf(stderr, "nginx: %s\n", qPrintable(error));
        return 1;
    }
    NetworkManager network;
    network.init(40, 1);
    const QString game = many + QStringLiteral("/game");
    const QString downloads = many + QStringLiteral("/downloads");

    // The update runs first and fills the game folder, which the later check and md5sum then read.
    resetFolder(game);
    resetFolder(downloads);
    const double update = runUpdater(network, many + QStringLiteral("/tree"), nginx.httpUrl(), game, downloads, true);
    const double updateBaseline = baselineUpdate(many + QStringLiteral("/tree"), nginx.httpUrl(), many + QStringLiteral("/baseline"));
    Bench::report(QStringLiteral("full update vs curl --parallel + unzip"), update, updateBaseline, 1.0);

    // With update false only the check over the freshly updated files is timed.
    const double check = runUpdater(network, many + QStringLiteral("/tree"), nginx.httpUrl(), game, downloads, false);
    QStringList md5Arguments = filesBelow(game);
    // All files are passed to one md5sum process.
    const double md5 = Bench::timeProgram(QStringLiteral("md5sum"), md5Arguments);
    Bench::report(QStringLiteral("full check vs md5sum (goal: 0.9x speed)"), check, md5, 1.0 / 0.9);

    qint64 peakMany = 0;
    qint64 peakSingle = 0;
    const double manySeconds = memoryRun(many, &peakMany);
    const double singleSeconds = memoryRun(single, &peakSingle);
    // Integer division turns KiB into whole MiB.
    std::printf("peak resident memory: 2000 x 512 KiB update %lld MiB (%.1f s), 1 x 1 GiB update %lld MiB (%.1f s)\n",
                peakMany / 1024, manySeconds, peakSingle / 1024, singleSeconds);
    return 0;
}
