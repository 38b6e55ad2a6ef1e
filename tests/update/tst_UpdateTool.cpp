#include "support/NginxServer.h"
#include "support/ReleaseFixture.h"
#include "support/TestCertificates.h"
#include "support/TestPaths.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

// varden-update as a user runs it: install, patch, verify and repair a published release served by nginx,
// its exit codes, its JSON events, and a run killed at several moments that the next run heals.
class tst_UpdateTool : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void installUpdateVerifyRepair();
    void jsonReportsEveryEvent();
    void exitCodes_data();
    void exitCodes();
    void killedRunHeals_data();
    void killedRunHeals();

private:
    struct Run
    {
        int exitCode = -1;
        QByteArray output;
    };

    // A release tree in www/autoupdate of a fresh temporary folder, served by nginx.
    struct Site
    {
        QTemporaryDir root;
        NginxServer nginx;
        QString tree() const { return root.filePath("www/autoupdate"); }
        QString game() const { return root.filePath("game"); }
        QString base() const { return nginx.httpUrl("/autoupdate/").toString(); }
    };

    bool startSite(Site& site, const ReleaseFixture::Versions& versions, const QString& directives = QString());
    Run runTool(const Site& site, const QStringList& arguments, int timeoutMs = 120000);
    QProcessEnvironment toolEnvironment(const Site& site) const;
    static QByteArray randomBytes(int size, quint32 seed);
    static bool gameMatches(const QString& folder, const ReleaseFixture::Files& files, QString* difference);
    static QList<QJsonObject> events(const QByteArray& output);

    ReleaseFixture::Files m_v1;
    ReleaseFixture::Files m_v2;
};

QByteArray tst_UpdateTool::randomBytes(int size, quint32 seed)
{
    QByteArray data(size, Qt::Uninitialized);
    QRandomGenerator generator(seed);
    for (int i = 0; i < size; ++i)
        data[i] = char(generator.bounded(256));
    return data;
}

void tst_UpdateTool::initTestCase()
{
    QVERIFY(QFile::exists(TestPaths::builtProgram("varden-update")));
    for (int i = 0; i < 12; ++i)
        m_v1.insert(QString("data/pack%1.bin").arg(i), randomBytes(120000, 100 + i));
    m_v1.insert("Varden-Online.exe", randomBytes(50000, 1));
    m_v1.insert("data/old-only.txt", "removed in 1.1");
    m_v2 = m_v1;
    m_v2.remove("data/old-only.txt");
    // Same sizes with large changes: only checksums tell the versions apart, and the patches take a while.
    for (int i = 0; i < 12; i += 2)
        m_v2[QString("data/pack%1.bin").arg(i)].replace(20000, 60000, randomBytes(60000, 200 + i));
    m_v2.insert("data/new.bin", randomBytes(200000, 99));
}

bool tst_UpdateTool::startSite(Site& site, const ReleaseFixture::Versions& versions, const QString& directives)
{
    QString error;
    if (!ReleaseFixture::publish(site.tree(), versions, &error)) {
        qWarning() << error;
        return false;
    }
    site.nginx.setExtraServerDirectives(directives);
    if (!site.nginx.start(site.root.filePath("www"), &error)) {
        qWarning() << error;
        return false;
    }
    return true;
}

QProcessEnvironment tst_UpdateTool::toolEnvironment(const Site& site) const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Temporary folders of killed runs stay below the test's folder.
    QDir(site.root.path()).mkpath("tmp");
    environment.insert("TMPDIR", site.root.filePath("tmp"));
    return environment;
}

tst_UpdateTool::Run tst_UpdateTool::runTool(const Site& site, const QStringList& arguments, int timeoutMs)
{
    QProcess process;
    process.setProcessEnvironment(toolEnvironment(site));
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(TestPaths::builtProgram("varden-update"), arguments);
    Run run;
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.output = process.readAllStandardOutput() + process.readAllStandardError();
    return run;
}

bool tst_UpdateTool::gameMatches(const QString& folder, const ReleaseFixture::Files& files, QString* difference)
{
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        QFile file(QDir(folder).filePath(it.key()));
        if (!file.open(QIODevice::ReadOnly) || file.readAll() != it.value()) {
            *difference = it.key() + " differs";
            return false;
        }
    }
    return true;
}

QList<QJsonObject> tst_UpdateTool::events(const QByteArray& output)
{
    QList<QJsonObject> list;
    for (const QByteArray& line : output.split('\n')) {
        if (!line.trimmed().isEmpty())
            list.append(QJsonDocument::fromJson(line).object());
    }
    return list;
}

void tst_UpdateTool::installUpdateVerifyRepair()
{
    Site site;
    QVERIFY(startSite(site, {{"1.0.0.0", m_v1}}));
    const QStringList where{"--base", site.base(), "--game-dir", site.game()};

    Run run = runTool(site, where);
    QVERIFY2(run.exitCode == 0, run.output.constData());
    QString difference;
    QVERIFY2(gameMatches(site.game(), m_v1, &difference), qPrintable(difference));
    QVERIFY2(run.output.contains("up to date"), run.output.constData());
    // Not a terminal: plain lines, no bar drawn with carriage returns.
    QVERIFY(!run.output.contains('\r'));

    QString error;
    QVERIFY2(ReleaseFixture::publish(site.tree(), {{"1.0.0.0", m_v1}, {"1.1.0.0", m_v2}}, &error), qPrintable(error));
    run = runTool(site, where);
    QVERIFY2(run.exitCode == 0, run.output.constData());
    QVERIFY2(gameMatches(site.game(), m_v2, &difference), qPrintable(difference));
    QVERIFY(!QFile::exists(site.game() + "/data/old-only.txt"));

    run = runTool(site, where + QStringList{"--verify"});
    QVERIFY2(run.exitCode == 0, run.output.constData());

    // A damaged folder: verify reports and changes nothing, repair mends.
    QFile damaged(site.game() + "/data/pack3.bin");
    QVERIFY(damaged.open(QIODevice::ReadWrite));
    damaged.seek(100);
    damaged.write("XXXX");
    damaged.close();
    QVERIFY(QFile::remove(site.game() + "/data/pack5.bin"));
    run = runTool(site, where + QStringList{"--verify"});
    QCOMPARE(run.exitCode, 5);
    QVERIFY2(run.output.contains("differs: data/pack3.bin\n"), run.output.constData());
    QVERIFY2(run.output.contains("missing: data/pack5.bin\n"), run.output.constData());
    QVERIFY(!QFile::exists(site.game() + "/data/pack5.bin"));

    run = runTool(site, where + QStringList{"--repair"});
    QVERIFY2(run.exitCode == 0, run.output.constData());
    QVERIFY2(gameMatches(site.game(), m_v2, &difference), qPrintable(difference));
    run = runTool(site, where + QStringList{"--verify"});
    QVERIFY2(run.exitCode == 0, run.output.constData());
}

void tst_UpdateTool::jsonReportsEveryEvent()
{
    Site site;
    QVERIFY(startSite(site, {{"1.0.0.0", m_v1}}));
    const Run run = runTool(site, {"--base", site.base(), "--game-dir", site.game(), "--json"});
    QVERIFY2(run.exitCode == 0, run.output.constData());
    const QList<QJsonObject> list = events(run.output);
    QVERIFY(list.size() >= 3);
    QStringList names;
    for (const QJsonObject& event : list) {
        QVERIFY2(event.contains("event"), run.output.constData());
        names.append(event.value("event").toString());
    }
    QCOMPARE(names.first(), QString("start"));
    QCOMPARE(list.first().value("gameDir").toString(), QDir(site.game()).absolutePath());
    QVERIFY(names.contains("progress"));
    QCOMPARE(names.last(), QString("exit"));
    QCOMPARE(list.last().value("code").toInt(), 0);
}

void tst_UpdateTool::exitCodes_data()
{
    QTest::addColumn<QString>("directives");
    QTest::addColumn<QStringList>("arguments"); // %BASE%, %HTTPS%, %DOWN%, %GAME% are replaced
    QTest::addColumn<bool>("installedBefore");
    QTest::addColumn<int>("exitCode");
    const QString denied = "if ($http_user_agent != \"Varden-pw\") { return 403; }";
    QTest::newRow("server down") << QString() << QStringList{"--base", "%DOWN%", "--game-dir", "%GAME%"} << false << 3;
    QTest::newRow("server down, installed before")
        << QString() << QStringList{"--base", "%DOWN%", "--game-dir", "%GAME%"} << true << 3;
    QTest::newRow("certificate rejected")
        << QString() << QStringList{"--base", "%HTTPS%", "--game-dir", "%GAME%"} << false << 4;
    QTest::newRow("certificate rejected, installed before")
        << QString() << QStringList{"--base", "%HTTPS%", "--game-dir", "%GAME%"} << true << 4;
    QTest::newRow("password missing") << denied << QStringList{"--base", "%BASE%", "--game-dir", "%GAME%"} << false
                                      << 7;
    QTest::newRow("password wrong") << denied
                                    << QStringList{"--base", "%BASE%", "--game-dir", "%GAME%", "--password", "no"}
                                    << false << 7;
    QTest::newRow("password given") << denied
                                    << QStringList{"--base", "%BASE%", "--game-dir", "%GAME%", "--password", "pw"}
                                    << false << 0;
    QTest::newRow("unknown environment") << QString() << QStringList{"--env", "moon"} << false << 2;
    QTest::newRow("verify and repair") << QString() << QStringList{"--verify", "--repair"} << false << 2;
    QTest::newRow("not an http address") << QString() << QStringList{"--base", "ftp://127.0.0.1/"} << false << 2;
    QTest::newRow("unknown option") << QString() << QStringList{"--fast"} << false << 2;
    QTest::newRow("nothing installed, verify")
        << QString() << QStringList{"--base", "%BASE%", "--game-dir", "%GAME%", "--verify"} << false << 5;
}

void tst_UpdateTool::exitCodes()
{
    QFETCH(QString, directives);
    QFETCH(QStringList, arguments);
    QFETCH(bool, installedBefore);
    QFETCH(int, exitCode);
    Site site;
    QVERIFY(startSite(site, {{"1.0.0.0", m_v1}}, directives));
    if (installedBefore) {
        const Run first = runTool(site, {"--base", site.base(), "--game-dir", site.game()});
        QVERIFY2(first.exitCode == 0, first.output.constData());
    }
    for (QString& argument : arguments) {
        argument.replace("%BASE%", site.base());
        argument.replace("%HTTPS%", site.nginx.httpsUrl("/autoupdate/").toString());
        argument.replace("%DOWN%", "http://127.0.0.1:1/autoupdate/");
        argument.replace("%GAME%", site.game());
    }
    const Run run = runTool(site, arguments);
    QVERIFY2(run.exitCode == exitCode,
             qPrintable(QString("exit code %1, output:\n%2").arg(run.exitCode).arg(QString::fromUtf8(run.output))));
    if (exitCode == 2)
        QVERIFY2(run.output.contains("Exit codes:"), run.output.constData());
}

void tst_UpdateTool::killedRunHeals_data()
{
    QTest::addColumn<bool>("patchUpdate");
    QTest::addColumn<QString>("moment"); // JSON event after which the run is killed
    QTest::newRow("install, table of contents in place") << false << "mode";
    QTest::newRow("install, files arriving") << false << "updating";
    QTest::newRow("patch update, table of contents in place") << true << "mode";
    QTest::newRow("patch update, files arriving") << true << "updating";
}

void tst_UpdateTool::killedRunHeals()
{
    QFETCH(bool, patchUpdate);
    QFETCH(QString, moment);
    Site site;
    // Slow archives, so the run is still busy when it is killed.
    QVERIFY(startSite(site, {{"1.0.0.0", m_v1}}, "location ~ \\.zip$ { limit_rate 40k; }"));
    const QStringList where{"--base", site.base(), "--game-dir", site.game()};
    ReleaseFixture::Files expected = m_v1;
    if (patchUpdate) {
        const Run first = runTool(site, where);
        QVERIFY2(first.exitCode == 0, first.output.constData());
        QString error;
        QVERIFY2(ReleaseFixture::publish(site.tree(), {{"1.0.0.0", m_v1}, {"1.1.0.0", m_v2}}, &error),
                 qPrintable(error));
        expected = m_v2;
    }

    QProcess process;
    process.setProcessEnvironment(toolEnvironment(site));
    process.start(TestPaths::builtProgram("varden-update"), where + QStringList{"--json"});
    QByteArray seen;
    bool reached = false;
    const QDeadlineTimer deadline(60000);
    while (!reached && !deadline.hasExpired() && process.state() != QProcess::NotRunning) {
        process.waitForReadyRead(100);
        while (process.canReadLine()) {
            const QByteArray line = process.readLine();
            seen += line;
            const QJsonObject event = QJsonDocument::fromJson(line).object();
            if (moment == "mode")
                reached = event.value("event") == "mode" && event.value("mode") == "cancel";
            else
                reached = event.value("phase") == "updating" && event.value("done").toDouble() > 0;
            if (reached)
                break;
        }
    }
    QVERIFY2(reached, seen.constData());
    process.kill(); // SIGKILL
    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(process.exitStatus(), QProcess::CrashExit);
    QString difference;
    QVERIFY2(!gameMatches(site.game(), expected, &difference), "the killed run had already finished");

    const Run healed = runTool(site, where);
    QVERIFY2(healed.exitCode == 0, healed.output.constData());
    QVERIFY2(gameMatches(site.game(), expected, &difference), qPrintable(difference));
    const Run verified = runTool(site, where + QStringList{"--verify", "--json"});
    QVERIFY2(verified.exitCode == 0, verified.output.constData());
    bool reported = false;
    for (const QJsonObject& event : events(verified.output)) {
        if (event.value("event") != "verify")
            continue;
        reported = true;
        QVERIFY(event.value("differing").toArray().isEmpty());
        QVERIFY(event.value("outdated").toArray().isEmpty());
    }
    QVERIFY(reported);
}

QTEST_GUILESS_MAIN(tst_UpdateTool)
#include "tst_UpdateTool.moc"
