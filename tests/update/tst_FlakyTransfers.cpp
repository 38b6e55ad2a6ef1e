#include "support/FaultServer.h"
#include "support/ReleaseFixture.h"
#include "support/TestPaths.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

// varden-update against a server that behaves like a poor link: bodies cut mid-way, answers that stall, a
// server that goes away for a while. The install must end exactly as the release, and a cut must cost a
// resume, not the file.
class tst_FlakyTransfers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void installsThroughCutsAndStalls();
    void survivesAShortOutage();

private:
    static QByteArray gameData(int size, quint32 seed);
    // Publishes m_files below root and registers every file of the tree with server; the archives' bytes.
    qint64 serveRelease(const QTemporaryDir& root, FaultServer& server, QStringList& archives);
    // Runs varden-update into root/game against server (the event loop runs meanwhile); its output.
    QByteArray install(const QTemporaryDir& root, const FaultServer& server, int& exitCode);
    bool gameMatches(const QTemporaryDir& root) const;

    ReleaseFixture::Files m_files;
};

// Compressible like game data: repeated records with a few varying bytes.
QByteArray tst_FlakyTransfers::gameData(int size, quint32 seed)
{
    QRandomGenerator generator(seed);
    QByteArray data;
    data.reserve(size);
    while (data.size() < size)
        data += "record " + QByteArray::number(generator.bounded(100000)) + " of the level ";
    data.truncate(size);
    return data;
}

void tst_FlakyTransfers::initTestCase()
{
    QVERIFY(QFile::exists(TestPaths::builtProgram("varden-update")));
    for (int i = 0; i < 300; ++i)
        m_files.insert(QStringLiteral("data/part%1.bin").arg(i, 3, 10, QLatin1Char('0')), gameData(40000 + i * 97, i));
    m_files.insert("Varden-Online.exe", gameData(100000, 1000));
}

qint64 tst_FlakyTransfers::serveRelease(const QTemporaryDir& root, FaultServer& server, QStringList& archives)
{
    const QString tree = root.filePath("www/autoupdate");
    QString error;
    if (!ReleaseFixture::publish(tree, {{"1.0.0.0", m_files}}, &error)) {
        qWarning() << error;
        return -1;
    }
    qint64 archiveBytes = 0;
    QDirIterator it(tree, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        QFile content(file);
        if (!content.open(QIODevice::ReadOnly))
            return -1;
        const QByteArray body = content.readAll();
        const QString path = "/autoupdate/" + QDir(tree).relativeFilePath(file);
        server.setFile(path, body);
        if (path.endsWith(".zip")) {
            archives.append(path);
            archiveBytes += body.size();
        }
    }
    archives.sort();
    return archiveBytes;
}

QByteArray tst_FlakyTransfers::install(const QTemporaryDir& root, const FaultServer& server, int& exitCode)
{
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QDir(root.path()).mkpath("tmp");
    environment.insert("TMPDIR", root.filePath("tmp"));
    tool.setProcessEnvironment(environment);
    tool.setProcessChannelMode(QProcess::MergedChannels);
    tool.start(TestPaths::builtProgram("varden-update"), {"--base", server.url("/autoupdate/").toString(), "--game-dir",
                                                          root.filePath("game"), "--retries", "0"});
    // The server answers from this thread: the event loop must run while the tool does.
    if (!QTest::qWaitFor([&] { return tool.state() == QProcess::NotRunning; }, 240000))
        tool.kill();
    exitCode = tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
    return tool.readAll();
}

bool tst_FlakyTransfers::gameMatches(const QTemporaryDir& root) const
{
    for (auto file = m_files.cbegin(); file != m_files.cend(); ++file) {
        QFile installed(root.filePath("game/" + file.key()));
        if (!installed.open(QIODevice::ReadOnly) || installed.readAll() != file.value()) {
            qWarning() << "differs:" << file.key();
            return false;
        }
    }
    return true;
}

void tst_FlakyTransfers::installsThroughCutsAndStalls()
{
    QTemporaryDir root;
    FaultServer server;
    QStringList archives;
    const qint64 archiveBytes = serveRelease(root, server, archives);
    QVERIFY(archiveBytes > 0);
    // 30% of the archives are cut half-way on their first request, 5% stall after the headers.
    for (int index = 0; index < archives.size(); ++index) {
        if (index % 10 < 3)
            server.addBehaviour(archives.at(index), FaultServer::Behaviour::drop(1000 + index * 50), 1);
        else if (index % 20 == 7)
            server.addBehaviour(archives.at(index), FaultServer::Behaviour::stallAfterHeaders(), 1);
    }
    QString error;
    QVERIFY2(server.start(&error), qPrintable(error));

    QElapsedTimer clock;
    clock.start();
    int exitCode = -1;
    const QByteArray output = install(root, server, exitCode);
    QVERIFY2(exitCode == 0, output.constData());
    QVERIFY(gameMatches(root));
    // Cut bodies were resumed, not fetched again from the start.
    const double ratio = double(server.bodyBytesSent()) / double(archiveBytes);
    qInfo("archives %lld bytes, sent %lld bytes (%.2fx), %lld ms", archiveBytes, server.bodyBytesSent(), ratio,
          clock.elapsed());
    QVERIFY2(ratio <= 1.3, qPrintable(QString::number(ratio)));
}

void tst_FlakyTransfers::survivesAShortOutage()
{
    QTemporaryDir root;
    FaultServer server;
    QStringList archives;
    QVERIFY(serveRelease(root, server, archives) > 0);
    // Slow enough that the install is still running when the server goes away for ten seconds.
    for (const QString& archive : qAsConst(archives))
        server.addBehaviour(archive, FaultServer::Behaviour::slow(4000, 20));
    QString error;
    QVERIFY2(server.start(&error), qPrintable(error));
    QElapsedTimer outage;
    connect(&server, &FaultServer::requestReceived, this, [&](int index) {
        if (index != 60)
            return;
        server.stop();
        outage.start();
        QTimer::singleShot(10000, this, [&] {
            QString resumeError;
            QVERIFY2(server.resume(&resumeError), qPrintable(resumeError));
            qInfo("server back after %lld ms", outage.elapsed());
        });
    });

    QElapsedTimer clock;
    clock.start();
    int exitCode = -1;
    const QByteArray output = install(root, server, exitCode);
    // One pass (--retries 0) got through: the outage cost waiting, not the update.
    QVERIFY2(exitCode == 0, output.constData());
    QVERIFY(outage.isValid());
    QVERIFY(gameMatches(root));
    qInfo("install with a 10 s outage took %lld ms", clock.elapsed());
}

QTEST_GUILESS_MAIN(tst_FlakyTransfers)
#include "tst_FlakyTransfers.moc"
