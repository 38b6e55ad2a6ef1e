/*
 * Runs the built update tool as a child process against release trees published in fresh temporary
 * folders and served by nginx. The checks cover exit codes, plain and JSON output, the game folder
 * a run leaves and the temporary folders of runs. Each test builds a Site and publishes versions
 * with startSite. runTool then starts runs with toolEnvironment's settings, adds "--retries 0"
 * unless retries are asked for, feeds standard input and gathers the exit code and output. Tests
 * that must act while a run is working start the process themselves and follow its JSON events
 * with readUntil. Folders are compared against m_v1 and m_v2 from initTestCase.
 */
#include "support/NginxServer.h"
#include "support/ReleaseFixture.h"
#include "support/TestCertificates.h"
#include "support/TestFiles.h"
#include "support/TestPaths.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <functional>

using TestFiles::randomBytes;

// varden-update as a user runs it: install, patch, verify and repair a published release served by nginx,
// its exit codes, its JSON events, passwords kept off the command line, a run killed at several moments that
// the next run heals, a run interrupted by a signal that ends in order, and the temporary folders of runs.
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
    void passwordOffCommandLine_data();
    void passwordOffCommandLine();
    void interruptedRunEndsInOrder_data();
    void interruptedRunEndsInOrder();
    void abandonedRunFoldersRemoved();
    void verifyChangesNothing();
    void foreignFolderNotice_data();
    void foreignFolderNotice();

private:
    // The result of one run. exitCode stays -1 when the run timed out or did not exit normally;
    // output is standard output followed by standard error.
    struct Run
    {
        int exitCode = -1;
        QByteArray output;
    };

    // A release tree in www/autoupdate of a fresh temporary folder, served by nginx.
    struct Site
    {
        // Removed with its contents when the Site is destroyed. nginx, declared after it, is
        // destroyed first.
        QTemporaryDir root;
        NginxServer nginx;
        QString tree() const { return root.filePath("www/autoupdate"); }
        QString game() const { return root.filePath("game"); }
        // The http address of the tree as served, ending in a slash.
        QString base() const { return nginx.httpUrl("/autoupdate/").toString(); }
    };

    bool startSite(Site& site, const ReleaseFixture::Versions& versions, const QString& directives = QString());
    // input: standard input of the run; passwordVariable: VARDEN_UPDATE_PASSWORD when not empty.
    Run runTool(const Site& site, const QStringList& arguments, const QByteArray& input = QByteArray(),
                const QString& passwordVariable = QString());
    // The environment every run starts from.
    QProcessEnvironment toolEnvironment(const Site& site) const;
    // Makes the game folder a row of exitCodes asks for; game: the folder to pass.
    bool prepareGame(Site& site, const QString& setup, QString& game);
    // One JSON object per non-empty line; a line that is not JSON yields an empty object.
    static QList<QJsonObject> events(const QByteArray& output);
    // Reads the JSON events of a running process until reached says so; false when it ended or 60 s passed.
    static bool readUntil(QProcess& process, const std::function<bool(const QJsonObject&)>& reached, QByteArray& seen);
    // An event of files arriving: an update's progress past 0.
    static bool filesArriving(const QJsonObject& event)
    {
        return event.value("phase") == "updating" && event.value("done").toDouble() > 0;
    }
    // The last progress line of plain output ("updating: 100% (...)"), empty when there is none.
    static QByteArray lastProgressLine(const QByteArray& output);
    // Every entry below folder with its size and modification time, sorted.

    ReleaseFixture::Files m_v1;
    ReleaseFixture::Files m_v2;
};

void tst_UpdateTool::initTestCase()
{
    QVERIFY(QFile::exists(TestPaths::builtProgram("varden-update")));
    // Twelve packs of 120000 bytes, each from a different second argument to randomBytes, plus the
    // program and old-only.txt.
    for (int i = 0; i < 12; ++i)
        m_v1.insert(QString("data/pack%1.bin").arg(i), randomBytes(120000, 100 + i));
    m_v1.insert("Varden-Online.exe", randomBytes(50000, 1));
    m_v1.insert("data/old-only.txt", "removed in 1.1");
    m_v2 = m_v1;
    m_v2.remove("data/old-only.txt");
    // Same sizes with large changes: only checksums tell the versions apart, and the patches take a while.
    for (int i = 0; i < 12; i += 2)
        m_v2[QString("data/pack%1.bin").arg(i)].replace(20000, 60000, randomBytes(60000, 200 + i));
    // new.bin exists only in 1.1.
    m_v2.insert("data/new.bin", randomBytes(200000, 99));
}

bool tst_UpdateTool::startSite(Site& site, const ReleaseFixture::Versions& versions, const QString& directives)
{
    QString error;
    if (!ReleaseFixture::publish(site.tree(), versions, &error)) {
        qWarning() << error;
        return false;
    }
    // directives are passed to nginx, for example a user-agent check for the password or a rate
    // limit on archives.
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
    // A password in the test's own environment must not reach the runs; rows that need one pass it
    // explicitly.
    environment.remove("VARDEN_UPDATE_PASSWORD");
    return environment;
}

tst_UpdateTool::Run tst_UpdateTool::runTool(const Site& site, const QStringList& arguments, const QByteArray& input,
                                            const QString& passwordVariable)
{
    QProcess process;
    QProcessEnvironment environment = toolEnvironment(site);
    if (!passwordVariable.isEmpty())
        environment.insert("VARDEN_UPDATE_PASSWORD", passwordVariable);
    process.setProcessEnvironment(environment);
    // The channels are kept apart and joined after the run, with standard output first, so the
    // checks use contains rather than position.
    process.setProcessChannelMode(QProcess::SeparateChannels);
    // A failing pass ends at once unless a test asks for the tool's own retries.
    const QStringList withRetries =
        arguments.contains("--retries") ? arguments : arguments + QStringList{"--retries", "0"};
    process.start(TestPaths::builtProgram("varden-update"), withRetries);
    // The whole input is written and the channel closed, so a run reading standard input reaches
    // its end, as the empty-input row needs.
    process.write(input);
    process.closeWriteChannel();
    Run run;
    // The wait is two minutes at most; a run that hangs is killed and reported with exit code -1.
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    // A crash or a kill also gives -1, which no row expects.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.output = process.readAllStandardOutput() + process.readAllStandardError();
    return run;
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

bool tst_UpdateTool::readUntil(QProcess& process, const std::function<bool(const QJsonObject&)>& reached,
                               QByteArray& seen)
{
    // The 60 s deadline together with a 100 ms wait per round lets the loop notice a finished
    // process quickly.
    const QDeadlineTimer deadline(60000);
    while (!deadline.hasExpired() && process.state() != QProcess::NotRunning) {
        process.waitForReadyRead(100);
        // Only complete lines are read; a partial event waits for its newline.
        while (process.canReadLine()) {
            const QByteArray line = process.readLine();
            // seen keeps every line read, matching or not, for failure messages and for parsing
            // later.
            seen += line;
            // Returns at the first matching event; lines after it stay unread in the process.
            if (reached(QJsonDocument::fromJson(line).object()))
                return true;
        }
    }
    return false;
}

QByteArray tst_UpdateTool::lastProgressLine(const QByteArray& output)
{
    QByteArray last;
    for (const QByteArray& line : output.split('\n')) {
        // Only progress lines of the checking and updating phases count, and each one found
        // replaces the one before.
        if (line.startsWith("checking: ") || line.startsWith("updating: "))
            last = line;
    }
    return last;
}

void tst_UpdateTool::installUpdateVerifyRepair()
{
    Site site;
    // The site starts with 1.0 only; where names the site and the game folder for every run below.
    QVERIFY(startSite(site, {{"1.0.0.0", m_v1}}));
    const QStringList where{"--base", site.base(), "--game-dir", site.game()};

    Run run = runTool(site, where);
    QVERIFY2(run.exitCode == 0, run.output.constData());
    QString difference;
    QVERIFY2(ReleaseFixture::folderHolds(site.game(), m_v1, &difference), qPrintable(difference));
    QVERIFY2(run.output.contains("up to date"), run.output.constData());
    // Not a terminal: plain lines, no bar drawn with carriage returns; the last progress line is complete.
    QVERIFY(!run.output.contains('\r'));
    QVERIFY2(lastProgressLine(run.output).startsWith("updating: 100% "), run.output.constData());

    QString error;
    // With 1.1 published beside 1.0, the next run updates, and old-only.txt must go.
    QVERIFY2(ReleaseFixture::publish(site.tree(), {{"1.0.0.0", m_v1}, {"1.1.0.0", m_v2}}, &error), qPrintable(error));
    run = runTool(site, where);
    QVERIFY2(run.exitCode == 0, run.output.constData());
    QVERIFY2(ReleaseFixture::folderHolds(site.game(), m_v2, &difference), qPrintable(difference));
    QVERIFY(!QFile::exists(site.game() + "/data/old-only.txt"));
    QVERIFY2(lastProgressLine(run.output).startsWith("updating: 100% "), run.output.constData());

    // Verifying a complete folder exits with 0.
    run = runTool(site, where + QStringList{"--verify"});
    QVERIFY2(run.exitCode == 0, run.output.constData());

    // A damaged folder: verify reports and changes nothing, repair mends.
    QFile damaged(site.game() + "/data/pack3.bin");
    QVERIFY(damaged.open(QIODevice::ReadWrite));
    // Overwriting four bytes at offset 100 keeps the size, so only the checksum reveals the
    // damage.
    damaged.seek(100);
    damaged.write("XXXX");
    damaged.close();
    QVERIFY(QFile::remove(site.game() + "/data/pack5.bin"));
    run = runTool(site, where + QStringList{"--verify"});
    // 5 means verify found differences. The missing file is reported but not restored.
    QCOMPARE(run.exitCode, 5);
    QVERIFY2(run.output.contains("differs: data/pack3.bin\n"), run.output.constData());
    QVERIFY2(run.output.contains("missing: data/pack5.bin\n"), run.output.constData());
    QVERIFY(!QFile::exists(site.game() + "/data/pack5.bin"));

    // Repair fetches what is damaged or missing and leaves the folder matching 1.1.
    run = runTool(site, where + QStringList{"--repair"});
    QVERIFY2(run.exitCode == 0, run.output.constData());
    QVERIFY2(ReleaseFixture::folderHolds(site.game(), m_v2, &difference), qPrintable(difference));
    run = runTool(site, where + QStringList{"--verify"});
    QVERIFY2(run.exitCode == 0, run.output.constData());
}

void tst_UpdateTool::jsonReportsEveryEvent()
{
    Site site;
    QVERIFY(startSite(site, {{"1.0.0.0", m_v1}}));
    const QStringList arguments{"--base", site.base(), "--game-dir", site.game(), "--json"};
    // The last progress event of an install and of a patch update is complete.
    const auto lastProgress = [](const QList<QJsonObject>& list) {
        QJsonObject last;
        for (const QJsonObject& event : list) {
            if (event.value("event") == "progress")
                last = event;
        }
        return last;
    };
    Run run = runTool(site, arguments);
    QVERIFY2(run.exitCode == 0, run.output.constData());
    QList<QJsonObject> list = events(run.output);
    // There is at least a start, a progress and an exit event.
    QVERIFY(list.size() >= 3);
    QStringList names;
    for (const QJsonObject& event : list) {
        // Every line of output must be a JSON object with an "event" field.
        QVERIFY2(event.contains("event"), run.output.constData());
        names.append(event.value("event").toString());
    }
    QCOMPARE(names.first(), QString("start"));
    // The start event names the game folder as an absolute path.
    QCOMPARE(list.first().value("gameDir").toString(), QDir(site.game()).absolutePath());
    QVERIFY(names.contains("progress"));
    QCOMPARE(names.last(), QString("exit"));
    QCOMPARE(list.last().value("code").toInt(), 0);
    QJsonObject last = lastProgress(list);
    // The final progress event has done equal to a total above zero.
    QVERIFY2(last.value("total").toDouble() > 0 && last.value("done") == last.value("total"), run.output.constData());

    QString error;
    // A patch and a new file.
    ReleaseFixture::Files next = m_v1;
    // Flipping the lowest bit of byte 1000 in pack0.bin gives a changed file of the same size,
    // next to a file that is new.
    next["data/pack0.bin"][1000] = char(next["data/pack0.bin"][1000] ^ 1);
    next.insert("data/added.bin", randomBytes(100000, 7));
    QVERIFY2(ReleaseFixture::publish(site.tree(), {{"1.0.0.0", m_v1}, {"1.1.0.0", next}}, &error), qPrintable(error));
    run = runTool(site, arguments);
    QVERIFY2(run.exitCode == 0, run.output.constData());
    last = lastProgress(events(run.output));
    // The last progress event belongs to the updating phase.
    QCOMPARE(last.value("phase").toString(), QString("updating"));
    QVERIFY2(last.value("total").toDouble() > 0 && last.value("done") == last.value("total"), run.output.constData());
}

void tst_UpdateTool::exitCodes_data()
{
    QTest::addColumn<QString>("directives");
    // "installed": 1.0 installed first; "newer": then 1.1 published; "below a file": a game folder no one can
    // create; "read-only": an empty game folder no one may write into.
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QStringList>("arguments"); // %BASE%, %HTTPS%, %DOWN%, %GAME% are replaced
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("says"); // in the output when not empty
    // nginx answers 403 unless the user agent is exactly the one a run sends with the password pw,
    // so pw passes and anything else is refused.
    const QString denied = "if ($http_user_agent != \"Varden-pw\") { return 403; }";
    const QString noNewToc = "location ~ 1\\.1\\.0+\\.0/toc_ { return 404; }";
    // Argument sets with placeholders that exitCodes fills in: the served site, a port with
    // nothing listening, and the site over https.
    const QStringList run{"--base", "%BASE%", "--game-dir", "%GAME%"};
    const QStringList down{"--base", "%DOWN%", "--game-dir", "%GAME%"};
    const QStringList https{"--base", "%HTTPS%", "--game-dir", "%GAME%"};
    const QByteArray any;
    // 3: the server cannot be reached, whether or not a release was installed before.
    QTest::newRow("server down") << QString() << QString() << down << 3 << any;
    QTest::newRow("server down, installed before") << QString() << "installed" << down << 3 << any;
    // With one retry, the run announces it is starting again and still exits with 3.
    QTest::newRow("server down, retried")
        << QString() << QString() << down + QStringList{"--retries", "1"} << 3 << QByteArray("starting again in");
    // 4: the run refuses the site's https certificate.
    QTest::newRow("certificate rejected") << QString() << QString() << https << 4 << any;
    QTest::newRow("certificate rejected, installed before") << QString() << "installed" << https << 4 << any;
    // 7: the server refuses access, with the password missing or wrong.
    QTest::newRow("password missing") << denied << QString() << run << 7 << any;
    QTest::newRow("password wrong") << denied << QString() << run + QStringList{"--password", "no"} << 7 << any;
    QTest::newRow("password given") << denied << QString() << run + QStringList{"--password", "pw"} << 0 << any;
    // 2: usage errors, such as an unknown environment, two modes at once, an address that is not
    // http, or an unknown option.
    QTest::newRow("unknown environment") << QString() << QString() << QStringList{"--env", "moon"} << 2 << any;
    QTest::newRow("verify and repair") << QString() << QString() << QStringList{"--verify", "--repair"} << 2 << any;
    QTest::newRow("not an http address") << QString() << QString() << QStringList{"--base", "ftp://127.0.0.1/"} << 2
                                         << any;
    QTest::newRow("unknown option") << QString() << QString() << QStringList{"--fast"} << 2 << any;
    // 5: verify on a folder with nothing installed.
    QTest::newRow("nothing installed, verify") << QString() << QString() << run + QStringList{"--verify"} << 5 << any;
    // 1: the game folder can neither be created nor written.
    QTest::newRow("game folder below a file")
        << QString() << "below a file" << run << 1 << QByteArray("cannot create the game folder");
    QTest::newRow("read-only game folder") << QString() << "read-only" << run << 1 << any;
    // 3 again: a newer release without a table of contents, for an update and for verify alike.
    QTest::newRow("newer release without table of contents")
        << noNewToc << "newer" << run << 3 << QByteArray("table of contents");
    QTest::newRow("newer release without table of contents, verify")
        << noNewToc << "newer" << run + QStringList{"--verify"} << 3 << QByteArray("table of contents");
}

bool tst_UpdateTool::prepareGame(Site& site, const QString& setup, QString& game)
{
    // game starts as the site's folder; only the "below a file" setup moves it.
    game = site.game();
    if (setup == "installed" || setup == "newer") {
        // A first install that must succeed before the row can test a later run.
        const Run first = runTool(site, {"--base", site.base(), "--game-dir", game});
        QString error;
        if (first.exitCode != 0 ||
            (setup == "newer" &&
             !ReleaseFixture::publish(site.tree(), {{"1.0.0.0", m_v1}, {"1.1.0.0", m_v2}}, &error))) {
            qWarning() << first.output << error;
            return false;
        }
    } else if (setup == "below a file") {
        // The path lies below afile, a plain file, so the folder can never be created.
        game = site.root.filePath("afile/game");
        return ReleaseFixture::writeFiles(site.root.path(), {{"afile", "not a folder"}});
    } else if (setup == "read-only") {
        // Read and execute for everyone and write for no one, so a run can look inside but cannot
        // write.
        return QDir().mkpath(game) &&
               QFile::setPermissions(game, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                                               QFile::ReadOther | QFile::ExeOther);
    }
    // An empty setup leaves no game folder at all.
    return true;
}

void tst_UpdateTool::exitCodes()
{
    QFETCH(QString, directives);
    QFETCH(QString, setup);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, says);
    Site site;
    QVERIFY(startSite(site, {{"1.0.0.0", m_v1}}, directives));
    QString game;
    QVERIFY(prepareGame(site, setup, game));
    // If this user can still write into the folder, as root can, the run would succeed, so the row
    // is skipped.
    if (setup == "read-only" && QFileInfo(game).isWritable())
        QSKIP("this user may write into read-only folders (root); the row \"game folder below a file\" stands in");
    // Every placeholder is replaced in every argument; nothing listens on port 1 of the local
    // host.
    for (QString& argument : arguments) {
        argument.replace("%BASE%", site.base());
        argument.replace("%HTTPS%", site.nginx.httpsUrl("/autoupdate/").toString());
        argument.replace("%DOWN%", "http://127.0.0.1:1/autoupdate/");
        argument.replace("%GAME%", game);
    }
    const Run run = runTool(site, arguments);
    QVERIFY2(run.exitCode == exitCode,
             qPrintable(QString("exit code %1, output:\n%2").arg(run.exitCode).arg(QString::fromUtf8(run.output))));
    QVERIFY2(run.output.contains(says), run.output.constData());
    // Usage errors print help that lists the exit codes and the two ways of giving a password
    // without putting it on the command line.
    if (exitCode == 2) {
        QVERIFY2(run.output.contains("Exit codes:"), run.output.constData());
        QVERIFY2(run.output.contains("--password-stdin") && run.output.contains("VARDEN_UPDATE_PASSWORD"),
                 run.output.constData());
    }
}

void tst_UpdateTool::killedRunHeals_data()
{
    QTest::addColumn<bool>("patchUpdate");
    QTest::addColumn<QString>("moment"); // JSON event after which the run is killed
    // A run is killed either right after the "mode" event whose mode is "cancel" or once files are
    // arriving, for both a fresh install and a patch update.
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
    // The release the healed folder must hold: 1.0 after an install, 1.1 after a patch update.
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
    // Started directly instead of through runTool, so the JSON stream can be read while the run
    // works; no "--retries" is added.
    process.start(TestPaths::builtProgram("varden-update"), where + QStringList{"--json"});
    QByteArray seen;
    const auto cancelMode = [](const QJsonObject& event) {
        return event.value("event") == "mode" && event.value("mode") == "cancel";
    };
    // moment selects the condition. Missing it within 60 s, or before the run ends, fails the row.
    QVERIFY2(readUntil(process, moment == "mode" ? cancelMode : filesArriving, seen), seen.constData());
    process.kill(); // SIGKILL
    QVERIFY(process.waitForFinished(10000));
    // CrashExit shows that the kill, not a normal exit, ended the run.
    QCOMPARE(process.exitStatus(), QProcess::CrashExit);
    QString difference;
    // A folder that was already complete would prove nothing about healing, so the row fails in
    // that case.
    QVERIFY2(!ReleaseFixture::folderHolds(site.game(), expected, &difference), "the killed run had already finished");

    // The next plain run must complete whatever the killed run left.
    const Run healed = runTool(site, where);
    QVERIFY2(healed.exitCode == 0, healed.output.constData());
    QVERIFY2(ReleaseFixture::folderHolds(site.game(), expected, &difference), qPrintable(difference));
    const Run verified = runTool(site, where + QStringList{"--verify", "--json"});
    QVERIFY2(verified.exitCode == 0, verified.output.constData());
    bool reported = false;
    // At least one verify event must appear, and each must list nothing differing and nothing
    // outdated.
    for (const QJsonObject& event : events(verified.output)) {
        if (event.value("event") != "verify")
            continue;
        reported = true;
        QVERIFY(event.value("differing").toArray().isEmpty());
        QVERIFY(event.value("outdated").toArray().isEmpty());
    }
    QVERIFY(reported);
}

void tst_UpdateTool::passwordOffCommandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("variable"); // VARDEN_UPDATE_PASSWORD
    QTest::addColumn<int>("exitCode");
    // Rows cover the password on standard input, with and without a carriage return, and through
    // the variable; the right password is pw.
    QTest::newRow("standard input") << QStringList{"--password-stdin"} << QByteArray("pw\n") << QString() << 0;
    QTest::newRow("standard input, CRLF") << QStringList{"--password-stdin"} << QByteArray("pw\r\n") << QString() << 0;
    QTest::newRow("standard input, wrong") << QStringList{"--password-stdin"} << QByteArray("no\n") << QString() << 7;
    // Standard input takes precedence over the variable, and the option takes precedence over the
    // variable. Empty standard input, or standard input together with the option, is a usage
    // error, 2.
    QTest::newRow("standard input before variable")
        << QStringList{"--password-stdin"} << QByteArray("pw\n") << "no" << 0;
    QTest::newRow("standard input empty") << QStringList{"--password-stdin"} << QByteArray() << QString() << 2;
    QTest::newRow("variable") << QStringList() << QByteArray() << "pw" << 0;
    QTest::newRow("option before variable") << QStringList{"--password", "no"} << QByteArray() << "pw" << 7;
    QTest::newRow("standard input and option")
        << QStringList{"--password-stdin", "--password", "pw"} << QByteArray("pw\n") << QString() << 2;
}

void tst_UpdateTool::passwordOffCommandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(QString, variable);
    QFETCH(int, exitCode);
    Site site;
    // The same user-agent check as in exitCodes: only the password pw gets through.
    QVERIFY(startSite(site, {{"1.0.0.0", m_v1}}, "if ($http_user_agent != \"Varden-pw\") { return 403; }"));
    const Run run =
        runTool(site, QStringList{"--base", site.base(), "--game-dir", site.game()} + arguments, input, variable);
    QVERIFY2(run.exitCode == exitCode,
             qPrintable(QString("exit code %1, output:\n%2").arg(run.exitCode).arg(QString::fromUtf8(run.output))));
    QString difference;
    // A successful run must also have installed 1.0 completely.
    if (exitCode == 0)
        QVERIFY2(ReleaseFixture::folderHolds(site.game(), m_v1, &difference), qPrintable(difference));
}

void tst_UpdateTool::interruptedRunEndsInOrder_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<QString>("name");
    // Each signal is sent in its own row, and the interrupted event must name it.
    QTest::newRow("SIGTERM") << int(SIGTERM) << "SIGTERM";
    QTest::newRow("SIGINT") << int(SIGINT) << "SIGINT";
}

void tst_UpdateTool::interruptedRunEndsInOrder()
{
    QFETCH(int, signal);
    QFETCH(QString, name);
    Site site;
    // A protected site with slow archives: the run stores the password and is still busy when interrupted.
    QVERIFY(startSite(site, {{"1.0.0.0", m_v1}},
                      "if ($http_user_agent != \"Varden-pw\") { return 403; } location ~ \\.zip$ { limit_rate 40k; }"));
    QProcess process;
    QProcessEnvironment environment = toolEnvironment(site);
    // The password comes through the variable, so the run has one to store.
    environment.insert("VARDEN_UPDATE_PASSWORD", "pw");
    process.setProcessEnvironment(environment);
    process.start(TestPaths::builtProgram("varden-update"),
                  {"--base", site.base(), "--game-dir", site.game(), "--json"});
    QByteArray seen;
    // The signal is sent only once files are arriving, so the run is busy when interrupted.
    QVERIFY2(readUntil(process, filesArriving, seen), seen.constData());

    // The run's own folder: its owner's id, and preferences (with the password) for the owner's eyes only.
    const QDir temp(environment.value("TMPDIR"));
    // Exactly one run folder with the tool's prefix exists in the test's TMPDIR.
    const QStringList folders = temp.entryList({"varden-update-*"}, QDir::Dirs);
    QCOMPARE(folders.size(), 1);
    const QDir folder(temp.filePath(folders.first()));
    QFile owner(folder.filePath("owner.pid"));
    // owner.pid holds the run's process id.
    QVERIFY(owner.open(QIODevice::ReadOnly) && owner.readAll().trimmed().toLongLong() == process.processId());
    const QFileInfo preferences(folder.filePath("preferences.ini"));
    QVERIFY(preferences.size() > 0);
    // With the user bits masked out, only owner read and write remain: group and others get
    // nothing.
    QCOMPARE(preferences.permissions() & ~(QFile::ReadUser | QFile::WriteUser), QFile::ReadOwner | QFile::WriteOwner);

    // Sends the row's signal to the run; 0 means the signal was sent.
    QCOMPARE(::kill(pid_t(process.processId()), signal), 0);
    QVERIFY(process.waitForFinished(20000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    const QByteArray output = seen + process.readAllStandardOutput();
    // 10 is the exit code of an interrupted run, both from the process and in the final event.
    QVERIFY2(process.exitCode() == 10, output.constData());
    const QList<QJsonObject> list = events(output);
    // The event before the last must be exactly {"event":"interrupted","signal":name}, with no
    // other fields.
    QCOMPARE(list.value(list.size() - 2).toVariantMap(), QVariantMap({{"event", "interrupted"}, {"signal", name}}));
    QCOMPARE(list.last().value("event").toString(), QString("exit"));
    QCOMPARE(list.last().value("code").toInt(), 10);
    // The run removed its own folder on the way out; hidden entries are included in the check.
    QVERIFY2(temp.entryList({"varden-update-*"}, QDir::Dirs | QDir::Hidden).isEmpty(),
             qPrintable(temp.entryList().join(", ")));
}

void tst_UpdateTool::abandonedRunFoldersRemoved()
{
    Site site; // no server: the run ends at once, after tidying up
    const QDir temp(toolEnvironment(site).value("TMPDIR"));
    QProcess ended;
    // sleeper with 0 ends at once and supplies the id of a process that has ended.
    ended.start(TestPaths::builtProgram("sleeper"), {"0"});
    QVERIFY(ended.waitForStarted());
    const qint64 endedId = ended.processId();
    QVERIFY(ended.waitForFinished());
    // Folder name -> owner.pid content (empty: no owner file).
    const QMap<QString, QByteArray> folders{{"varden-update-ended1", QByteArray::number(endedId)},
                                            {"varden-update-alive1", QByteArray::number(qApp->applicationPid())},
                                            {"varden-update-nopid1", QByteArray()},
                                            {"varden-update-notours", QByteArray::number(endedId)},
                                            {"other-ended1", QByteArray::number(endedId)}};
    for (auto it = folders.cbegin(); it != folders.cend(); ++it) {
        ReleaseFixture::Files files{{"data.bin", "left behind"}};
        // An empty value writes no owner.pid; the other folders get the id followed by a newline.
        if (!it.value().isEmpty())
            files.insert("owner.pid", it.value() + "\n");
        QVERIFY(ReleaseFixture::writeFiles(temp.filePath(it.key()), files));
    }
    // Nothing listens on port 1, so the run exits with 3.
    const Run run = runTool(site, {"--base", "http://127.0.0.1:1/autoupdate/", "--game-dir", site.game()});
    QVERIFY2(run.exitCode == 3, run.output.constData());
    // The ended run's folder and the run's own are gone; a living owner's, one without owner and others stay.
    QCOMPARE(temp.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList({"other-ended1", "varden-update-alive1", "varden-update-nopid1", "varden-update-notours"}));
    // Each folder that was kept still has its data.bin.
    for (const QString& kept : temp.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        QVERIFY2(QFile::exists(temp.filePath(kept + "/data.bin")), qPrintable(kept));
}

void tst_UpdateTool::verifyChangesNothing()
{
    Site site;
    QVERIFY(startSite(site, {{"1.0.0.0", m_v1}}));
    // A folder that does not exist: everything is missing, and the folder is not made.
    Run run = runTool(site, {"--base", site.base(), "--game-dir", site.root.filePath("absent/game"), "--verify"});
    QVERIFY2(run.exitCode == 5, run.output.constData());
    // Every file of 1.0 is reported missing.
    for (const QString& file : m_v1.keys())
        QVERIFY2(run.output.contains("missing: " + file.toUtf8() + "\n"), run.output.constData());
    // Not even the parent folder "absent" was created.
    QVERIFY(!QFileInfo::exists(site.root.filePath("absent")));

    // An installed folder: not one entry is added, removed or written.
    const QStringList where{"--base", site.base(), "--game-dir", site.game()};
    run = runTool(site, where);
    QVERIFY2(run.exitCode == 0, run.output.constData());
    const QStringList before = TestFiles::entriesWithTimes(site.game());
    // Each bookkeeping file appears exactly once; the trailing space anchors the name before its
    // size and time.
    for (const char* bookkeeping : {"manifest.xml ", "manifest_time ", "toc_latest.xml ", "version.txt "})
        QVERIFY2(before.filter(QRegularExpression(QString("^") + bookkeeping)).size() == 1, bookkeeping);
    run = runTool(site, where + QStringList{"--verify"});
    QVERIFY2(run.exitCode == 0, run.output.constData());
    // Names, sizes and modification times are all unchanged after verify.
    QCOMPARE(TestFiles::entriesWithTimes(site.game()), before);
}

void tst_UpdateTool::foreignFolderNotice_data()
{
    QTest::addColumn<bool>("json");
    QTest::newRow("lines") << false;
    QTest::newRow("json") << true;
}

void tst_UpdateTool::foreignFolderNotice()
{
    QFETCH(bool, json);
    Site site;
    QVERIFY(startSite(site, {{"1.0.0.0", m_v1}}));
    // A player's own file is already in the game folder before the first install.
    QVERIFY(ReleaseFixture::writeFiles(site.game(), {{"important.doc", "the player's own"}}));
    QStringList arguments{"--base", site.base(), "--game-dir", site.game()};
    if (json)
        arguments.append("--json");
    const Run run = runTool(site, arguments);
    QVERIFY2(run.exitCode == 0, run.output.constData());
    // A plain line "note: ..." or a "notice" event.
    QVERIFY2(
        run.output.contains(json ? "{\"event\":\"notice\",\"text\":\"The game folder " : "\nnote: The game folder "),
        run.output.constData());
    QVERIFY2(run.output.contains("they are kept"), run.output.constData());
    QFile kept(site.game() + "/important.doc");
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("the player's own"));
    QString difference;
    // The release is installed in full next to the kept file.
    QVERIFY2(ReleaseFixture::folderHolds(site.game(), m_v1, &difference), qPrintable(difference));
}

QTEST_GUILESS_MAIN(tst_UpdateTool)
#include "tst_UpdateTool.moc"
