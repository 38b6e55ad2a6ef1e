/*
 * Tests StatusServerCheck, which shows a server state on a StatusDisplay. Pure helpers for the
 * poll interval, status file name, probe host and local name resolution are called directly. Full
 * cycles run against three things: nginx answering fixed probe bodies and serving status.txt from
 * m_root, a FaultServer that never answers, and the fake_nslookup program. That program is steered
 * by FAKE_NSLOOKUP_MODE and logs its arguments to the file named in FAKE_NSLOOKUP_ARGS.
 * RecordingDisplay keeps every text and icon, so tests can check both the final state and the
 * order in which it was reached.
 */
#include "net/NetworkManager.h"
#include "net/StatusDisplay.h"
#include "net/StatusServerCheck.h"
#include "support/FaultServer.h"
#include "support/NginxServer.h"
#include "support/TestFiles.h"
#include "support/TestPaths.h"

#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

using TestFiles::writeFile;

namespace {

// Marks cycle rows that must leave status.txt absent; it is compared against, never written.
const QString NoFile = QStringLiteral("<no file>");
// Passed as the region prefix. With no translator installed it renders as itself, which keeps the
// expected texts simple.
const QString WestPrefix = QStringLiteral("@LAUNCHER_MAINDIALOG_SERVER_PREFIX_WEST");

class RecordingDisplay : public StatusDisplay
{
public:
    // Appends rather than replaces, so a test can look at both the first and the last thing shown.
    void setStatusText(const QString& text) override { texts.append(text); }
    void setStatusIcon(const QString& resource) override { icons.append(resource); }
    QStringList texts;
    QStringList icons;
};

// Translations of a few keys in the context "MainDialog"; every other text stays as it is.
class DictionaryTranslator : public QTranslator
{
public:
    explicit DictionaryTranslator(QHash<QString, QString> texts) : m_texts(std::move(texts)) {}
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // Returns an empty QString for any other context or key, and the translation lookup then
        // keeps the source text.
        return qstrcmp(context, "MainDialog") == 0 ? m_texts.value(QString::fromUtf8(source)) : QString();
    }

private:
    QHash<QString, QString> m_texts;
};

// Builds expected texts with StatusServerCheck's own renderText and no prefix.
QString plainText(const QString& key, const QString& sub = QString())
{
    return StatusServerCheck::renderText(QString(), key, sub);
}

} // namespace

class tst_StatusServerCheck : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void pollInterval_data();
    void pollInterval();
    void statusFileName_data();
    void statusFileName();
    void probeHost_data();
    void probeHost();

    void cycle_data();
    void cycle();
    void statusFileFailureKeepsPolling();
    void laterCyclesFetchTheFileAnew();
    void stopKeepsTheLastState();

    void regionPrefix_data();
    void regionPrefix();
    void refreshAfterLanguageChange();

    void resolvesWithoutDns_data();
    void resolvesWithoutDns();
    void localProbeHostSkipsDns();

private:
    StatusServerCheck::Settings fastSettings() const;
    QString probeUrl(const QString& probe) const;
    QString statusUrl() const { return m_nginx.httpUrl("/status.txt").toString(); }
    QString dnsCalls() const;

    NginxServer m_nginx;
    // Accepts /probe but never sends headers; used for the probe time-out row.
    FaultServer m_stallServer;
    QTemporaryDir m_root;
    // Recreated in init and dropped in cleanup, so each test starts with an empty directory for
    // the resolver log and the check's files.
    QScopedPointer<QTemporaryDir> m_temp;
    // Parented to the test object, so one manager lives for the whole run and is shared by every
    // check.
    NetworkManager* m_network = nullptr;
};

void tst_StatusServerCheck::initTestCase()
{
    QVERIFY(m_root.isValid());
    auto answer = [](const QString& path, const QString& body) {
        // Each probe path gets a fixed body: the JSON bodies differ in the status value and its
        // case, and /probe/garbage is not JSON.
        return QStringLiteral("location = %1 { default_type application/json; return 200 '%2'; }\n").arg(path, body);
    };
    m_nginx.setExtraServerDirectives(
        answer("/probe/online", "{\"status\":\"online\"}") + answer("/probe/starting", "{\"status\":\"starting\"}") +
        answer("/probe/Online", "{\"status\":\"Online\"}") + answer("/probe/offline", "{\"status\":\"offline\"}") +
        answer("/probe/garbage", "status: online"));
    QString error;
    QVERIFY2(m_nginx.start(m_root.path(), &error), qPrintable(error));
    QVERIFY2(m_stallServer.start(&error), qPrintable(error));
    m_stallServer.setFile("/probe", "{\"status\":\"online\"}");
    m_stallServer.addBehaviour("/probe", FaultServer::Behaviour::stallBeforeHeaders());
    m_network = new NetworkManager(this);
    m_network->init(2, 1);
}

void tst_StatusServerCheck::init()
{
    m_temp.reset(new QTemporaryDir);
    QVERIFY(m_temp->isValid());
    // m_root lives for the whole run, so rows without a status file depend on this removal.
    QFile::remove(m_root.path() + "/status.txt");
    // The resolver program writes its arguments to this file, and dnsCalls reads them back.
    qputenv("FAKE_NSLOOKUP_ARGS", (m_temp->path() + "/nslookup-calls.txt").toUtf8());
    qputenv("FAKE_NSLOOKUP_MODE", "answer");
}

void tst_StatusServerCheck::cleanup()
{
    m_temp.reset();
}

StatusServerCheck::Settings tst_StatusServerCheck::fastSettings() const
{
    StatusServerCheck::Settings settings;
    settings.nslookupProgram = TestPaths::builtProgram("fake_nslookup");
    settings.mergedDnsOutput = true;
    // One cycle per test unless a test shortens this.
    settings.baseIntervalMs = 600000;
    // No spread is added to the interval.
    settings.randomSpreadMs = 0;
    // Short, so the stalled probe row ends quickly.
    settings.probeTimeoutMs = 300;
    // The probes go to 127.0.0.1, which needs no name server; the resolver stand-in is asked anyway so that
    // its answers can steer the cycle.
    settings.dnsCheckForLocalHosts = true;
    return settings;
}

QString tst_StatusServerCheck::probeUrl(const QString& probe) const
{
    // "stall" picks the silent FaultServer, a leading slash picks an nginx path, and anything
    // else, such as "nightly", is used as the probe address unchanged.
    if (probe == "stall")
        return m_stallServer.url("/probe").toString();
    if (probe.startsWith('/'))
        return m_nginx.httpUrl(probe).toString();
    return probe;
}

QString tst_StatusServerCheck::dnsCalls() const
{
    QFile file(m_temp->path() + "/nslookup-calls.txt");
    // No file means the resolver program never ran.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void tst_StatusServerCheck::pollInterval_data()
{
    QTest::addColumn<int>("random");
    QTest::addColumn<float>("extra");
    QTest::addColumn<int>("interval");

    // The expected values fit 11499 plus 1000 scaled by random over 32767, plus extra, truncated.
    // For example, 16384 gives 11499 + 500 = 11999, and 32767 with extra 1000 gives 11499 + 1000 +
    // 1000 = 13499.
    QTest::newRow("lowest") << 0 << 0.0f << 11499;
    QTest::newRow("highest") << 32767 << 0.0f << 12499;
    QTest::newRow("half, truncated") << 16384 << 0.0f << 11999;
    QTest::newRow("second region") << 0 << 500.0f << 11999;
    QTest::newRow("third region, highest") << 32767 << 1000.0f << 13499;
}

void tst_StatusServerCheck::pollInterval()
{
    QFETCH(int, random);
    QFETCH(float, extra);
    QFETCH(int, interval);
    QCOMPARE(StatusServerCheck::pollInterval(11499, 1000, random, extra), interval);
}

void tst_StatusServerCheck::statusFileName_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("name");

    // Host and path with dots and slashes turned into underscores, plus .json.
    QTest::newRow("host and file") << "https://a.b/c.txt"
                                   << "a_b_c_txt.json";
    QTest::newRow("local") << "http://127.0.0.1/status.txt"
                           << "127_0_0_1_status_txt.json";
    QTest::newRow("deeper path") << "https://status.example.com/live/status_live_sgp.txt"
                                 << "status_example_com_live_status_live_sgp_txt.json";
}

void tst_StatusServerCheck::statusFileName()
{
    QFETCH(QString, url);
    QFETCH(QString, name);
    QCOMPARE(StatusServerCheck::statusFileName(url), name);
}

void tst_StatusServerCheck::probeHost_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("host");

    // Scheme and port are dropped; a string that is no URL with a host gives an empty host.
    QTest::newRow("http with port") << "http://127.0.0.1:80/"
                                    << "127.0.0.1";
    QTest::newRow("named host") << "http://west.status.example:80"
                                << "west.status.example";
    QTest::newRow("not an address") << "nightly"
                                    << "";
    QTest::newRow("empty") << ""
                           << "";
}

void tst_StatusServerCheck::probeHost()
{
    QFETCH(QString, url);
    QFETCH(QString, host);
    RecordingDisplay display;
    StatusServerCheck check(nullptr, url, QString(), &display, m_network, m_temp->path(), WestPrefix, false);
    QCOMPARE(check.probeHost(), host);
}

void tst_StatusServerCheck::cycle_data()
{
    QTest::addColumn<QString>("nslookup"); // empty: the stand-in
    QTest::addColumn<QByteArray>("dnsMode");
    QTest::addColumn<bool>("merged");
    QTest::addColumn<QString>("probe");
    QTest::addColumn<QString>("statusFile");
    QTest::addColumn<bool>("trust");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("sub");
    // Whether the resolver program ran; cycle checks its fixed arguments.
    QTest::addColumn<bool>("dnsAsked");

    const QString online = StatusServerCheck::OnlineKey;
    const QString starting = StatusServerCheck::StartingKey;
    const QString offline = StatusServerCheck::OfflineKey;
    const QString checking = StatusServerCheck::CheckingKey;
    const QString green = StatusServerCheck::OnlineIcon;
    const QString yellow = StatusServerCheck::StartingIcon;
    const QString red = StatusServerCheck::OfflineIcon;
    const QString grey = StatusServerCheck::CheckingIcon;
    const QString fileOnline = "{\"status\":\"online\"}";
    const QString fileOffline = "{\"status\":\"offline\"}";

    // A not-found answer from the resolver ends the cycle offline without probing. A probe
    // answering online or starting decides alone. Otherwise the status file decides only when
    // trust is set, and the result is offline when it is not. A probe that is no address skips the
    // resolver.
    QTest::newRow("DNS failure skips the probe") << "" << QByteArray("nxdomain") << true << "/probe/online"
                                                 << fileOffline << false << red << offline << "" << true;
    QTest::newRow("probe online is final")
        << "" << QByteArray("answer") << true << "/probe/online" << NoFile << false << green << online << "" << true;
    QTest::newRow("probe starting is final") << "" << QByteArray("answer") << true << "/probe/starting" << NoFile
                                             << false << yellow << starting << "" << true;
    QTest::newRow("probe Online with a capital O is not online")
        << "" << QByteArray("answer") << true << "/probe/Online" << fileOffline << true << red << offline << "" << true;
    QTest::newRow("probe offline defers to a trusted file") << "" << QByteArray("answer") << true << "/probe/offline"
                                                            << fileOnline << true << green << online << "" << true;
    QTest::newRow("probe time-out, file online, not trusted")
        << "" << QByteArray("answer") << true << "stall" << fileOnline << false << red << offline << "" << true;
    // An upper-case maintenance message in a trusted file gives the maintenance sub-key.
    QTest::newRow("probe error, maintenance in capitals")
        << "" << QByteArray("answer") << true << "/probe/missing"
        << "{\"status\":\"offline\",\"message\":\"DAILY MAINTENANCE until 10:00\"}" << true << red << offline
        << QString(StatusServerCheck::MaintenanceKey) << true;
    QTest::newRow("probe body not JSON") << "" << QByteArray("answer") << true << "/probe/garbage" << fileOffline
                                         << true << red << offline << "" << true;
    QTest::newRow("file without a status") << "" << QByteArray("answer") << true << "/probe/missing"
                                           << "{\"message\":\"hello\"}" << true << red << offline << "" << true;
    QTest::newRow("file not JSON") << "" << QByteArray("answer") << true << "/probe/missing"
                                   << "online" << true << red << offline << "" << true;
    QTest::newRow("probe not an address: file only, trusted")
        << "" << QByteArray("answer") << true << "nightly" << fileOnline << true << green << online << "" << false;
    QTest::newRow("status file failure") << "" << QByteArray("answer") << true << "/probe/missing" << NoFile << true
                                         << grey << checking << QString(StatusServerCheck::StatusFileFailure) << true;
    // With merged false only the error channel is read, so the nxdomain mode's standard output
    // goes unseen and the probe decides; nxdomain-stderr is seen with either setting.
    QTest::newRow("error channel only: not-found text on standard output is not seen")
        << "" << QByteArray("nxdomain") << false << "/probe/online" << fileOffline << false << green << online << ""
        << true;
    QTest::newRow("error channel only: Non-existent domain")
        << "" << QByteArray("nxdomain-stderr") << false << "/probe/online" << fileOffline << false << red << offline
        << "" << true;
    QTest::newRow("merged output sees the error channel too")
        << "" << QByteArray("nxdomain-stderr") << true << "/probe/online" << fileOffline << false << red << offline
        << "" << true;
    // A resolver program that cannot start is skipped, leaves no log, and the probe decides.
    QTest::newRow("nslookup missing: probe")
        << "/nonexistent/nslookup" << QByteArray("answer") << true << "/probe/online" << fileOffline << false << green
        << online << "" << false;
    QTest::newRow("nslookup crashes: status file")
        << "" << QByteArray("crash") << true << "/probe/online" << fileOffline << false << red << offline << "" << true;
}

void tst_StatusServerCheck::cycle()
{
    QFETCH(QString, nslookup);
    QFETCH(QByteArray, dnsMode);
    QFETCH(bool, merged);
    QFETCH(QString, probe);
    QFETCH(QString, statusFile);
    QFETCH(bool, trust);
    QFETCH(QString, icon);
    QFETCH(QString, key);
    QFETCH(QString, sub);
    QFETCH(bool, dnsAsked);

    // The resolver program reads this when the check starts it, so it must be set before
    // StartServerCheck.
    qputenv("FAKE_NSLOOKUP_MODE", dnsMode);
    if (statusFile != NoFile)
        QVERIFY(writeFile(m_root.path() + "/status.txt", statusFile.toUtf8()));
    StatusServerCheck::Settings settings = fastSettings();
    settings.mergedDnsOutput = merged;
    if (!nslookup.isEmpty())
        settings.nslookupProgram = nslookup;
    RecordingDisplay display;
    StatusServerCheck check(nullptr, probeUrl(probe), statusUrl(), &display, m_network, m_temp->path(), WestPrefix,
                            trust, settings);

    check.StartServerCheck(0, true);
    // The cycle has run when the next one is armed.
    QTRY_VERIFY_WITH_TIMEOUT(!display.icons.isEmpty() && check.isPolling(), 15000);
    // Checked both on the check's own state and on what the display last received.
    QCOMPARE(check.iconResource(), icon);
    QCOMPARE(check.messageKey(), key);
    QCOMPARE(check.subMessageKey(), sub);
    QCOMPARE(display.icons.last(), icon);
    QCOMPARE(display.texts.last(), plainText(key, sub));
    // Every cycle begins by showing "checking".
    QCOMPARE(display.icons.first(), QString(StatusServerCheck::CheckingIcon));
    // The resolver program is asked once, for a TXT record of the probe host.
    QCOMPARE(dnsCalls(), dnsAsked ? QString("-q=TXT 127.0.0.1\n") : QString());
}

void tst_StatusServerCheck::statusFileFailureKeepsPolling()
{
    StatusServerCheck::Settings settings = fastSettings();
    // A 20 ms interval lets several cycles run within the wait.
    settings.baseIntervalMs = 20;
    RecordingDisplay display;
    StatusServerCheck check(nullptr, "nightly", statusUrl(), &display, m_network, m_temp->path(), WestPrefix, true,
                            settings);
    check.StartServerCheck(0, true);
    const QString failure = plainText(StatusServerCheck::CheckingKey, StatusServerCheck::StatusFileFailure);
    // Three failure texts in a row show that the failure does not stop polling, while the icon
    // stays on checking.
    QTRY_VERIFY_WITH_TIMEOUT(display.texts.count(failure) >= 3, 15000);
    QCOMPARE(check.iconResource(), QString(StatusServerCheck::CheckingIcon));
}

void tst_StatusServerCheck::laterCyclesFetchTheFileAnew()
{
    // A short document first, then a longer one: the next cycle must fetch it whole, not as the rest of
    // the copy it fetched before.
    QVERIFY(writeFile(m_root.path() + "/status.txt", "{\"status\":\"offline\"}"));
    RecordingDisplay display;
    StatusServerCheck check(nullptr, "nightly", statusUrl(), &display, m_network, m_temp->path(), WestPrefix, true,
                            fastSettings());
    check.StartServerCheck(0, true);
    QTRY_VERIFY_WITH_TIMEOUT(check.isPolling() && !display.icons.isEmpty(), 15000);
    QCOMPARE(check.iconResource(), QString(StatusServerCheck::OfflineIcon));

    check.StopServerCheck();
    QVERIFY(writeFile(m_root.path() + "/status.txt", "{\"status\":\"online\",\"message\":\"welcome back\"}"));
    // Cleared, so the check below sees only the second cycle: checking first, then online from the
    // longer document.
    display.icons.clear();
    check.StartServerCheck(0, true);
    QTRY_VERIFY_WITH_TIMEOUT(check.isPolling() && !display.icons.isEmpty(), 15000);
    QCOMPARE(display.icons, (QStringList{StatusServerCheck::CheckingIcon, StatusServerCheck::OnlineIcon}));
}

void tst_StatusServerCheck::stopKeepsTheLastState()
{
    QVERIFY(writeFile(m_root.path() + "/status.txt", "{\"status\":\"online\"}"));
    RecordingDisplay display;
    StatusServerCheck check(nullptr, "nightly", statusUrl(), &display, m_network, m_temp->path(), WestPrefix, true,
                            fastSettings());
    check.StartServerCheck(0, true);
    QTRY_VERIFY_WITH_TIMEOUT(check.isPolling() && !display.icons.isEmpty(), 15000);
    // A snapshot taken before stopping, so the test can show that stopping displays nothing new.
    const QStringList texts = display.texts;
    check.StopServerCheck();
    QVERIFY(!check.isPolling());
    QCOMPARE(display.texts, texts);
    QCOMPARE(check.iconResource(), QString(StatusServerCheck::OnlineIcon));
}

void tst_StatusServerCheck::regionPrefix_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<bool>("show");
    QTest::addColumn<QString>("text");

    const QString online = StatusServerCheck::OnlineKey;
    // A blank follows the prefix unless it already ends in one, and show false drops the prefix.
    // The whole line sits inside the font tag.
    QTest::newRow("blank added") << "West:" << true << "<font color=\"#D8D3D3\">West: " + online + "</font>";
    QTest::newRow("no second blank") << "West: " << true << "<font color=\"#D8D3D3\">West: " + online + "</font>";
    QTest::newRow("prefix hidden") << "West:" << false << "<font color=\"#D8D3D3\">" + online + "</font>";
    QTest::newRow("no prefix") << "" << true << "<font color=\"#D8D3D3\">" + online + "</font>";
}

void tst_StatusServerCheck::regionPrefix()
{
    QFETCH(QString, prefix);
    QFETCH(bool, show);
    QFETCH(QString, text);

    RecordingDisplay display;
    StatusServerCheck check(nullptr, "nightly", statusUrl(), &display, m_network, m_temp->path(), prefix, true);
    // SetServerStatusOnline renders at once, without a cycle.
    check.SetShowRegionPrefix(show);
    check.SetServerStatusOnline();
    QCOMPARE(display.texts.last(), text);
}

void tst_StatusServerCheck::refreshAfterLanguageChange()
{
    RecordingDisplay display;
    StatusServerCheck check(nullptr, "nightly", statusUrl(), &display, m_network, m_temp->path(), WestPrefix, true);
    check.SetShowRegionPrefix(true);
    check.SetServerStatusDailyMaintenance();
    // Maintenance renders as prefix, blank, offline text, then the sub-key in parentheses inside
    // its own font tag, with no outer tag.
    QCOMPARE(display.texts.last(), WestPrefix + " " + StatusServerCheck::OfflineKey + " (<font color=\"#FBD89F\">" +
                                       StatusServerCheck::MaintenanceKey + "</font>)");
    const int icons = display.icons.size();

    // Maps the three keys in the MainDialog context, which is the only context the check's texts
    // can be translated from here.
    DictionaryTranslator spanish({{WestPrefix, "Oeste:"},
                                  {StatusServerCheck::OfflineKey, "Servidor desconectado"},
                                  {StatusServerCheck::MaintenanceKey, "mantenimiento diario"}});
    QCoreApplication::installTranslator(&spanish);
    // Re-renders the stored state with the translator installed, which is removed at once so later
    // tests see untranslated keys.
    check.RefreshStatusText();
    QCoreApplication::removeTranslator(&spanish);
    QCOMPARE(display.texts.last(),
             QString("Oeste: Servidor desconectado (<font color=\"#FBD89F\">mantenimiento diario</font>)"));
    // The same state, rendered again: no new icon, no cycle.
    QCOMPARE(display.icons.size(), icons);
    QVERIFY(!check.isPolling());

    // The failure sub-message is plain text and passes through unchanged.
    check.SetServerStatusChecking(StatusServerCheck::StatusFileFailure);
    QCOMPARE(display.texts.last(), WestPrefix + " " + StatusServerCheck::CheckingKey +
                                       " (<font color=\"#FBD89F\">Status File Failure</font>)");
}

void tst_StatusServerCheck::resolvesWithoutDns_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<bool>("local");

    // IP literals, localhost and names below it count as local without reading the hosts file.
    QTest::newRow("IPv4 literal") << "127.0.0.1" << true;
    QTest::newRow("IPv6 literal") << "::1" << true;
    QTest::newRow("localhost") << "LocalHost" << true;
    QTest::newRow("below localhost") << "status.localhost" << true;
    // Hosts-file names and aliases match regardless of case; a name that appears only after # does
    // not count.
    QTest::newRow("name in the hosts file") << "West.Status.Test" << true;
    QTest::newRow("alias in the hosts file") << "east" << true;
    QTest::newRow("name only in a comment") << "commented.test" << false;
    QTest::newRow("name elsewhere") << "west.status.example" << false;
    QTest::newRow("empty") << "" << false;
}

void tst_StatusServerCheck::resolvesWithoutDns()
{
    QFETCH(QString, host);
    const QString hosts = m_temp->path() + "/hosts";
    // A comment line, a tab-separated entry, and an entry with two names and a trailing comment.
    QVERIFY(writeFile(hosts, "# 10.0.0.9 commented.test\n127.0.0.1\tlocalhost\n"
                             "10.1.2.3  west.status.test   east # west and east\n"));
    QTEST(StatusServerCheck::resolvesWithoutDns(host, hosts), "local");
}

// Asking a name server about 127.0.0.1 tells nothing: the probe goes out at once.
void tst_StatusServerCheck::localProbeHostSkipsDns()
{
    StatusServerCheck::Settings settings = fastSettings();
    // Turns off the DNS step for local hosts, which fastSettings turns on; the nxdomain mode would
    // make the cycle offline if the resolver program were asked.
    settings.dnsCheckForLocalHosts = false;
    qputenv("FAKE_NSLOOKUP_MODE", "nxdomain");
    RecordingDisplay display;
    StatusServerCheck check(nullptr, probeUrl("/probe/online"), statusUrl(), &display, m_network, m_temp->path(),
                            WestPrefix, false, settings);
    check.StartServerCheck(0, true);
    QTRY_VERIFY_WITH_TIMEOUT(!display.icons.isEmpty() && check.isPolling(), 15000);
    QCOMPARE(check.iconResource(), QString(StatusServerCheck::OnlineIcon));
    // No log file, so the resolver program never ran.
    QCOMPARE(dnsCalls(), QString());
}

QTEST_GUILESS_MAIN(tst_StatusServerCheck)
#include "tst_StatusServerCheck.moc"
