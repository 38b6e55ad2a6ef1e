#include "support/FakeNslookup.h"
#include "support/NginxServer.h"
#include "support/ReleaseFixture.h"
#include "support/TestPaths.h"
#include "update/UpdateFormats.h"
#include "update/Version.h"
#include "util/FileHelpers.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

// The real VardenLauncher binary on a real X server (Xvfb) against a release served by nginx on the
// local environment's address: it patches an installed 1.0.0.0 to 1.1.0.0 and reaches PLAY, and the
// installed folder then matches the table of contents. A screenshot of that moment is kept in
// <build>/test-artifacts.
class tst_LauncherEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void installsAndReachesPlay();

private:
    bool waitForLog(const QString& text, int timeoutMs);
    QString launcherLog() const;

    QTemporaryDir m_work;
    QProcess m_xvfb;
    QString m_display;
};

void tst_LauncherEndToEnd::initTestCase()
{
    if (geteuid() != 0)
        QSKIP("the local environment is served on port 80, which needs root");
    QVERIFY(m_work.isValid());
    QFile displayFile(m_work.filePath("display"));
    m_xvfb.setStandardOutputFile(displayFile.fileName());
    m_xvfb.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1280x800x24", "-nolisten", "tcp"});
    QVERIFY2(m_xvfb.waitForStarted(5000), "Xvfb is not installed");
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(displayFile.fileName()).size() > 0, 10000);
    QVERIFY(displayFile.open(QIODevice::ReadOnly));
    m_display = ':' + QString::fromLatin1(displayFile.readAll()).trimmed();
}

void tst_LauncherEndToEnd::cleanupTestCase()
{
    m_xvfb.kill();
    m_xvfb.waitForFinished();
}

QString tst_LauncherEndToEnd::launcherLog() const
{
    QFile log(m_work.filePath("home/data/Quillmark/Varden Online Launcher/launcher.log"));
    return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
}

bool tst_LauncherEndToEnd::waitForLog(const QString& text, int timeoutMs)
{
    return QTest::qWaitFor([&] { return launcherLog().contains(text); }, timeoutMs);
}

void tst_LauncherEndToEnd::installsAndReachesPlay()
{
    // A launcher installation of its own: the game folder is the "local" folder beside it.
    const QString launcherFolder = m_work.filePath("launcher");
    QVERIFY(QDir().mkpath(launcherFolder));
    QStringList files = QDir(VARDEN_TEST_BIN_DIR).entryList({"vardenlauncher_*.qm"});
    files << "VardenLauncher" << "version.txt";
    for (const QString& name : files)
        QVERIFY2(QFile::copy(QStringLiteral(VARDEN_TEST_BIN_DIR "/") + name, launcherFolder + '/' + name),
                 qPrintable(name));
    QVERIFY(QFile::link("/usr/bin/xdelta3", launcherFolder + "/xdelta3"));

    ReleaseFixture::Files v1;
    ReleaseFixture::Files v2;
    for (int i = 0; i < 40; ++i) {
        QByteArray content(20000 + i * 100, Qt::Uninitialized);
        QRandomGenerator generator{quint32(i)};
        for (char& c : content)
            c = char(generator.bounded(256));
        const QString name = QStringLiteral("Varden-Online_Data/file_%1.bin").arg(i);
        v1.insert(name, content);
        if (i % 4 == 0)
            content.replace(100, 4, "1.1!");
        v2.insert(name, content);
    }
    v2.insert("Varden-Online_Data/new.txt", "new in 1.1");
    const QString www = m_work.filePath("www");
    QString error;
    QVERIFY2(ReleaseFixture::publish(www + "/autoupdate", {{"1.0.0.0", v1}, {"1.1.0.0", v2}}, &error),
             qPrintable(error));
    QVERIFY(ReleaseFixture::writeFiles(www + "/launcher_newsbox",
                                       {{"news.html", "<html><body style='background:#223'><h1 style='color:#fc8'>"
                                                      "Varden Online</h1></body></html>"}}));
    v1.insert("version.txt", "vardenonline-win32-full-1.0.0.0");
    QVERIFY(ReleaseFixture::writeFiles(m_work.filePath("local"), v1));

    NginxServer nginx;
    nginx.setFixedPorts(80, 0);
    QVERIFY2(nginx.start(www, &error), qPrintable(error));

    // The status checks look names up: never with a real name server.
    QVERIFY(QDir().mkpath(m_work.filePath("bin")));
    QVERIFY2(FakeNslookup::putFirstOnPath(m_work.filePath("bin"), &error), qPrintable(error));
    QProcess launcher;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("QT_QPA_PLATFORM");
    environment.insert("DISPLAY", m_display);
    environment.insert("XDG_DATA_HOME", m_work.filePath("home/data"));
    environment.insert("XDG_CONFIG_HOME", m_work.filePath("home/config"));
    environment.insert("QTWEBENGINE_DISABLE_SANDBOX", "1");
    launcher.setProcessEnvironment(environment);
    launcher.start(launcherFolder + "/VardenLauncher", {"SERVER_local", "-l", "1"});
    QVERIFY(launcher.waitForStarted());

    const bool reachedPlay = waitForLog("Action button mode:  Play", 120000);
    const QString artifacts = QStringLiteral(VARDEN_TEST_BIN_DIR "/../test-artifacts");
    QDir().mkpath(artifacts);
    QProcess::execute("import", {"-display", m_display, "-window", "root", artifacts + "/launcher-play.png"});
    launcher.kill();
    launcher.waitForFinished();
    QVERIFY2(reachedPlay, qPrintable(launcherLog().right(3000)));

    // The installed folder is exactly the new release.
    FileMap fileMap;
    const Version v11 = Version::fromVersionText("1.1.0.0", "win32", "vardenonline");
    QVERIFY(ParseToc(www + "/autoupdate/" + v11.tocPath(), fileMap));
    for (auto it = fileMap.cbegin(); it != fileMap.cend(); ++it) {
        const QString installed = m_work.filePath("local/") + QString(it.key()).remove(".zip");
        QCOMPARE(FileMd5(installed), it->md5);
    }
    QVERIFY(launcherLog().contains("Update of files needed"));
    QVERIFY(!QFile::exists(m_work.filePath("local/version.txt.temp")));
    QCOMPARE(Version::fromFile(m_work.filePath("local/version.txt")).versionText(false), QString("1.1.0.0"));
}

QTEST_GUILESS_MAIN(tst_LauncherEndToEnd)
#include "tst_LauncherEndToEnd.moc"
