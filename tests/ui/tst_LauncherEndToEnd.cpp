#include "support/BrowserStandIn.h"
#include "support/FakeNslookup.h"
#include "support/LauncherInstall.h"
#include "support/NginxServer.h"
#include "support/ReleaseFixture.h"
#include "support/XvfbDisplay.h"
#include "update/UpdateFormats.h"
#include "update/Version.h"
#include "util/FileHelpers.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

namespace {

// A news page whose one link, to another site, is a large block left of the page's middle.
const char NewsWithLink[] = "<html><body style='margin:0;background:#223'>"
                            "<a id='link' href='https://www.example.org/varden/patch-notes' style='position:absolute;"
                            "left:200px;top:60px;width:500px;height:250px;display:block;background:#553'>"
                            "Patch notes</a></body></html>";
const char LinkTarget[] = "https://www.example.org/varden/patch-notes";

} // namespace

// The real VardenLauncher binary on a real X server (Xvfb) against a release served by nginx on the
// local environment's address: it patches an installed 1.0.0.0 to 1.1.0.0 and reaches PLAY, and the
// installed folder then matches the table of contents. A screenshot of that moment is kept in
// <build>/test-artifacts. The news page takes the mouse as a player uses it: a click on its link opens
// the browser, dragging the page or its link moves the window and opens nothing.
class tst_LauncherEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void installsAndReachesPlay();
    void newsPageTakesTheMouse();

private:
    // The window of a launcher process: its position and size on the screen.
    QRect windowOf(qint64 pid) const;

    QTemporaryDir m_work;
    XvfbDisplay m_screen;
};

void tst_LauncherEndToEnd::initTestCase()
{
    if (geteuid() != 0)
        QSKIP("the local environment is served on port 80, which needs root");
    QVERIFY(m_work.isValid());
    QString error;
    QVERIFY2(m_screen.start("1280x800x24", &error), qPrintable(error));
    // The status checks look names up: never with a real name server.
    QVERIFY(QDir().mkpath(m_work.filePath("bin")));
    QVERIFY2(FakeNslookup::putFirstOnPath(m_work.filePath("bin"), &error), qPrintable(error));
}

QRect tst_LauncherEndToEnd::windowOf(qint64 pid) const
{
    const QStringList windows = m_screen.visibleWindowsOf(pid);
    QString geometry;
    if (windows.size() != 1 || !m_screen.xdotool({"getwindowgeometry", "--shell", windows.first()}, &geometry))
        return QRect();
    QHash<QString, int> values;
    for (const QString& line : geometry.split('\n'))
        values.insert(line.section('=', 0, 0), line.section('=', 1).toInt());
    return QRect(values.value("X"), values.value("Y"), values.value("WIDTH"), values.value("HEIGHT"));
}

void tst_LauncherEndToEnd::installsAndReachesPlay()
{
    // A launcher installation of its own: the game folder is the "local" folder beside it.
    LauncherInstall install(m_work.filePath("install"), "VardenLauncher");
    QString error;
    QVERIFY2(install.create(&error), qPrintable(error));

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
    QVERIFY2(ReleaseFixture::publish(www + "/autoupdate", {{"1.0.0.0", v1}, {"1.1.0.0", v2}}, &error),
             qPrintable(error));
    QVERIFY(ReleaseFixture::writeFiles(www + "/launcher_newsbox",
                                       {{"news.html", "<html><body style='background:#223'><h1 style='color:#fc8'>"
                                                      "Varden Online</h1></body></html>"}}));
    const QString game = m_work.filePath("install/local");
    v1.insert("version.txt", "vardenonline-win32-full-1.0.0.0");
    QVERIFY(ReleaseFixture::writeFiles(game, v1));

    NginxServer nginx;
    nginx.setFixedPorts(80, 0);
    QVERIFY2(nginx.start(www, &error), qPrintable(error));

    QProcess launcher;
    launcher.setProcessEnvironment(install.environment(m_screen.display()));
    launcher.start(install.executable(), {"SERVER_local", "-l", "1"});
    QVERIFY(launcher.waitForStarted());

    const bool reachedPlay =
        QTest::qWaitFor([&] { return install.log().contains("Action button mode:  Play"); }, 120000);
    const QString artifacts = QStringLiteral(VARDEN_TEST_BIN_DIR "/../test-artifacts");
    QDir().mkpath(artifacts);
    m_screen.screenshot(artifacts + "/launcher-play.png");
    launcher.kill();
    launcher.waitForFinished();
    QVERIFY2(reachedPlay, qPrintable(install.log().right(3000)));

    // The installed folder is exactly the new release.
    FileMap fileMap;
    const Version v11 = Version::fromVersionText("1.1.0.0", "win32", "vardenonline");
    QVERIFY(ParseToc(www + "/autoupdate/" + v11.tocPath(), fileMap));
    for (auto it = fileMap.cbegin(); it != fileMap.cend(); ++it) {
        const QString installed = game + '/' + QString(it.key()).remove(".zip");
        QCOMPARE(FileMd5(installed), it->md5);
    }
    QVERIFY(install.log().contains("Update of files needed"));
    QVERIFY(!QFile::exists(game + "/version.txt.temp"));
    QCOMPARE(Version::fromFile(game + "/version.txt").versionText(false), QString("1.1.0.0"));
}

void tst_LauncherEndToEnd::newsPageTakesTheMouse()
{
    LauncherInstall install(m_work.filePath("links"), "VardenLauncher");
    QString error;
    QVERIFY2(install.create(&error), qPrintable(error));
    BrowserStandIn browser(m_work.filePath("links/browser"));
    QVERIFY2(browser.create(&error), qPrintable(error));
    const QString www = m_work.filePath("links/www");
    QVERIFY(ReleaseFixture::writeFiles(www + "/launcher_newsbox", {{"news.html", NewsWithLink}}));
    NginxServer nginx;
    nginx.setFixedPorts(80, 0);
    QVERIFY2(nginx.start(www, &error), qPrintable(error));

    QProcess launcher;
    const auto stop = qScopeGuard([&] {
        launcher.kill();
        launcher.waitForFinished();
    });
    launcher.setProcessEnvironment(install.environment(m_screen.display(), browser.folder()));
    launcher.start(install.executable(), {"SERVER_local", "-n", "-l", "1"});
    QVERIFY(launcher.waitForStarted());
    // The window shows once the news page has loaded; the splash screen has gone by then.
    QRect window;
    QTRY_VERIFY_WITH_TIMEOUT((window = windowOf(launcher.processId())).size() == QSize(1024, 607), 60000);

    // The page lies 10 pixels up and left of the window; the link covers 190..690 x 50..300 of the window.
    const QPoint freePage = window.topLeft() + QPoint(800, 380);
    const QPoint onLink = QPoint(440, 175);
    auto drag = [&](const QPoint& from, const QPoint& by) {
        return m_screen.xdotool({"mousemove", QString::number(from.x()), QString::number(from.y()), "mousedown", "1",
                                 "mousemove", QString::number(from.x() + by.x()), QString::number(from.y() + by.y()),
                                 "mouseup", "1"});
    };

    // Dragging by the page moves the window, also when the drag begins on the link.
    QVERIFY(drag(freePage, QPoint(50, 30)));
    QTRY_COMPARE(windowOf(launcher.processId()).topLeft(), window.topLeft() + QPoint(50, 30));
    window = windowOf(launcher.processId());
    QVERIFY(drag(window.topLeft() + onLink, QPoint(-40, 20)));
    QTRY_COMPARE(windowOf(launcher.processId()).topLeft(), window.topLeft() + QPoint(-40, 20));
    window = windowOf(launcher.processId());

    // A click on the link opens the browser with its address, once.
    const QPoint link = window.topLeft() + onLink;
    QVERIFY(m_screen.xdotool({"mousemove", QString::number(link.x()), QString::number(link.y()), "click", "1"}));
    QTRY_VERIFY_WITH_TIMEOUT(!browser.openedUrls().isEmpty(), 20000);
    QCOMPARE(browser.openedUrls(), QStringList{LinkTarget});
}

QTEST_GUILESS_MAIN(tst_LauncherEndToEnd)
#include "tst_LauncherEndToEnd.moc"
