// Download throughput of NetworkManager + FileDownloader against curl, on the same files from nginx on
// loopback: one 1 GiB file, and 2,000 files of 256 KiB fetched 50 at a time.

#include "BenchSupport.h"

#include "log/Logger.h"
#include "net/FileDownloader.h"
#include "net/NetworkManager.h"
#include "support/NginxServer.h"
#include "support/TestCertificates.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// 1 << 30 is 1,073,741,824 bytes, the single large file that both curl and FileDownloader fetch.
constexpr qint64 kBigSize = qint64(1) << 30;
constexpr int kSmallCount = 2000;
// 262,144 bytes per small file; 2,000 of them make 500 MiB served in all.
constexpr qint64 kSmallSize = 256 * 1024;
constexpr int kParallel = 50;
// Every figure is measured this many times and the median is reported, so with five rounds the
// third-smallest time wins.
constexpr int kRounds = 5;

// One download: the address nginx serves the file at and the local path it is written to, shared
// by the curl and FileDownloader runs.
struct Job
{
    QUrl url;
    QString target;
};

// Runs every job through FileDownloader, at most `parallel` at a time; returns seconds or -1 on failure.
double downloadOurs(NetworkManager& network, const QList<Job>& jobs, int parallel)
{
    QEventLoop loop;
    int next = 0;
    int running = 0;
    bool failed = false;
    // Refills free slots up to `parallel`: it is called once to start and again from each finished
    // download's handler, so about `parallel` downloads stay in flight until the job list runs
    // out. The captured locals outlive it because it only runs before or inside loop.exec().
    std::function<void()> startMore = [&] {
        while (running < parallel && next < jobs.size() && !failed) {
            const Job& job = jobs.at(next++);
            auto* downloader = new FileDownloader(&network, QByteArray(), job.url, job.target, 15);
            // Each completion frees a slot; with 2,000 jobs and 50 in parallel, the first call
            // starts 50 and every completion starts one more until next reaches 2,000.
            QObject::connect(downloader, &FileDownloader::downloaded, [&, downloader] {
                downloader->deleteLater();
                --running;
                // The loop ends only when no job is left to start and none is still running; a
                // completion while others run just calls startMore, which then starts nothing.
                if (next == jobs.size() && running == 0)
                    loop.quit();
                else
                    startMore();
            });
            // The first error sets failed, which stops startMore from starting more jobs, and
            // quits the loop at once.
            QObject::connect(downloader, &FileDownloader::error, [&] {
                failed = true;
                loop.quit();
            });
            // The job is counted before Download() is called, so its handler already finds it
            // included in running.
            ++running;
            downloader->Download();
        }
    };
    QElapsedTimer timer;
    timer.start();
    startMore();
    loop.exec();
    // Nanoseconds become seconds; -1 marks a run in which a download reported an error.
    return failed ? -1 : timer.nsecsElapsed() / 1e9;
}

// Takes a copy so sorting leaves the caller's vector alone; index size/2 is the middle for an odd
// count (2 of 5) and the upper middle for an even one.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

void resetFolder(const QString& path)
{
    QDir(path).removeRecursively();
    QDir().mkpath(path);
    Bench::settleDisk();
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    // Warn hides info and debug lines so logging does not cost time during measurement.
    Logger::instance().setLevel(Logging::Warn);
    const QString data = Bench::dataFolder() + QStringLiteral("/download");
    const QString served = data + QStringLiteral("/served");
    const QString out = data + QStringLiteral("/out");

    std::printf("preparing 1 GiB + %d x 256 KiB in %s\n", kSmallCount, qPrintable(served));
    if (!Bench::writeRandomFile(served + QStringLiteral("/big.bin"), kBigSize))
        return 1;
    QList<Job> smallJobs;
    // A curl config holding a url/output pair per file, so one curl process fetches all small
    // files with -K.
    QFile curlConfig(data + QStringLiteral("/small.curl"));
    NginxServer nginx;
    QString error;
    if (!nginx.start(served, &error)) {
        std::fprintf(stderr, "nginx: %s\n", qPrintable(error));
        return 1;
    }
    if (!curlConfig.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 1;
    QTextStream config(&curlConfig);
    for (int i = 0; i < kSmallCount; ++i) {
        // The index is padded to four digits: i = 7 gives small/f0007.bin.
        const QString name = QStringLiteral("small/f%1.bin").arg(i, 4, 10, QLatin1Char('0'));
        if (!Bench::writeRandomFile(served + QLatin1Char('/') + name, kSmallSize))
            return 1;
        // Both tools get the same address and the same output path under out.
        smallJobs.append({nginx.httpUrl(QLatin1Char('/') + name), out + QLatin1Char('/') + name});
        config << "url = \"" << nginx.httpUrl(QLatin1Char('/') + name).toString() << "\"\noutput = \"" << out
               << QLatin1Char('/') << name << "\"\n";
    }
    // Flushed and closed before any curl run reads it.
    config.flush();
    curlConfig.close();

    NetworkManager network;
    network.init(40, 1);
    const QList<Job> bigJob{{nginx.httpUrl(QStringLiteral("/big.bin")), out + QStringLiteral("/big.bin")}};

    std::vector<double> oursBig, curlBig, oursSmall, curlSmall;
    // Each round runs curl and then FileDownloader on each workload, emptying out before every run
    // so none finds the previous run's files.
    for (int round = 0; round < kRounds; ++round) {
        resetFolder(out);
        curlBig.push_back(
            Bench::timeProgram(QStringLiteral("curl"), {QStringLiteral("-s"), QStringLiteral("-o"),
                                                        bigJob.first().target, bigJob.first().url.toString()}));
        resetFolder(out);
        oursBig.push_back(downloadOurs(network, bigJob, 1));
        resetFolder(out);
        // curl gets no --create-dirs here, so the small folder must exist before it runs.
        QDir().mkpath(out + QStringLiteral("/small"));
        Bench::settleDisk();
        curlSmall.push_back(Bench::timeProgram(
            QStringLiteral("curl"), {QStringLiteral("-s"), QStringLiteral("--no-progress-meter"),
                                     QStringLiteral("--parallel"), QStringLiteral("--parallel-max"),
                                     QString::number(kParallel), QStringLiteral("-K"), curlConfig.fileName()}));
        resetFolder(out);
        oursSmall.push_back(downloadOurs(network, smallJobs, kParallel));
    }
    resetFolder(out);

    std::printf("median of %d rounds\n", kRounds);
    Bench::report(QStringLiteral("1 GiB file vs curl"), median(oursBig), median(curlBig), 1.3);
    Bench::report(QStringLiteral("2000 x 256 KiB, 50 parallel vs curl"), median(oursSmall), median(curlSmall), 1.3);
    return 0;
}
