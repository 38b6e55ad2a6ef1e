#include "log/Logger.h"
#include "net/CdnDebugLookup.h"
#include "support/LogCapture.h"
#include "support/TestPaths.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

class tst_CdnDebugLookup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void normalizeOutput_data();
    void normalizeOutput();
    void lookupIsLogged_data();
    void lookupIsLogged();
    void nothingLoggedAboveError_data();
    void nothingLoggedAboveError();
    void oneLookupAtATime();

private:
    CdnDebugLookup::Settings settings() const;
    QString calls() const;

    QSharedPointer<LogCapture> m_log;
    QScopedPointer<QTemporaryDir> m_temp;
};

void tst_CdnDebugLookup::initTestCase()
{
    m_log = LogCapture::install();
}

void tst_CdnDebugLookup::init()
{
    m_temp.reset(new QTemporaryDir);
    QVERIFY(m_temp->isValid());
    qputenv("FAKE_NSLOOKUP_ARGS", (m_temp->path() + "/calls.txt").toUtf8());
    m_log->clear();
    Logger::instance().setLevel(Logging::Info);
}

void tst_CdnDebugLookup::cleanup()
{
    Logger::instance().setLevel(Logging::Info);
    m_temp.reset();
}

CdnDebugLookup::Settings tst_CdnDebugLookup::settings() const
{
    CdnDebugLookup::Settings settings;
    settings.program = TestPaths::builtProgram("fake_nslookup");
    return settings;
}

QString tst_CdnDebugLookup::calls() const
{
    QFile file(m_temp->path() + "/calls.txt");
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void tst_CdnDebugLookup::normalizeOutput_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("normalized");

    QTest::newRow("Windows answer") << "a\r\n\r\nb\r\nc"
                                    << "a\nb\nc";
    QTest::newRow("plain line ends stay") << "a\n\nb\nc\n"
                                          << "a\n\nb\nc\n";
    QTest::newRow("three line ends") << "a\r\n\r\n\r\nb"
                                     << "a\n\nb";
    QTest::newRow("lone carriage return") << "a\rb"
                                          << "ab";
    QTest::newRow("empty") << ""
                           << "";
}

void tst_CdnDebugLookup::normalizeOutput()
{
    QFETCH(QString, output);
    QFETCH(QString, normalized);
    QCOMPARE(CdnDebugLookup::normalizeOutput(output), normalized);
}

void tst_CdnDebugLookup::lookupIsLogged_data()
{
    QTest::addColumn<QByteArray>("mode");
    QTest::addColumn<QString>("program"); // empty: the stand-in
    QTest::addColumn<QString>("logged");

    QTest::newRow("answer with Windows line ends") << QByteArray("crlf") << QString() << "NSLOOKUP:\na\nb\nc";
    QTest::newRow("cut at the time limit") << QByteArray("hang") << QString() << "NSLOOKUP:\npartial\n";
    QTest::newRow("program missing") << QByteArray("answer") << "/nonexistent/nslookup"
                                     << "NSLOOKUP:\n";
}

void tst_CdnDebugLookup::lookupIsLogged()
{
    QFETCH(QByteArray, mode);
    QFETCH(QString, program);
    QFETCH(QString, logged);

    qputenv("FAKE_NSLOOKUP_MODE", mode);
    CdnDebugLookup::Settings lookupSettings = settings();
    lookupSettings.timeoutMs = 1000;
    if (!program.isEmpty())
        lookupSettings.program = program;
    CdnDebugLookup lookup(nullptr, lookupSettings);
    QSignalSpy finished(&lookup, &CdnDebugLookup::finished);

    QVERIFY(lookup.start());
    // The caller goes on at once; the answer comes through the event loop.
    QVERIFY(lookup.isRunning());
    QVERIFY(m_log->messages(Logging::Error).isEmpty());
    QVERIFY(finished.wait(10000));
    QCOMPARE(finished.count(), 1);
    QVERIFY(!lookup.isRunning());
    QCOMPARE(m_log->messages(Logging::Error), QStringList{logged});
    QCOMPARE(finished.first().first().toString(), logged.mid(QString("NSLOOKUP:\n").size()));
    if (program.isEmpty())
        QCOMPARE(calls(), QString("-q=TXT %1\n").arg(CdnDebugLookup::DefaultDebugHost));
}

void tst_CdnDebugLookup::nothingLoggedAboveError_data()
{
    QTest::addColumn<int>("level");
    QTest::newRow("Fatal") << int(Logging::Fatal);
    QTest::newRow("Off") << int(Logging::Off);
}

void tst_CdnDebugLookup::nothingLoggedAboveError()
{
    QFETCH(int, level);
    qputenv("FAKE_NSLOOKUP_MODE", "crlf");
    Logger::instance().setLevel(Logging::Level(level));
    CdnDebugLookup lookup(nullptr, settings());
    QSignalSpy finished(&lookup, &CdnDebugLookup::finished);
    QVERIFY(lookup.start());
    QVERIFY(finished.wait(10000));
    // The query ran, its answer went nowhere.
    QCOMPARE(calls().count('\n'), 1);
    QVERIFY(m_log->messages(Logging::Error).isEmpty());
}

void tst_CdnDebugLookup::oneLookupAtATime()
{
    qputenv("FAKE_NSLOOKUP_MODE", "hang");
    CdnDebugLookup::Settings lookupSettings = settings();
    lookupSettings.timeoutMs = 500;
    CdnDebugLookup lookup(nullptr, lookupSettings);
    QSignalSpy finished(&lookup, &CdnDebugLookup::finished);
    QVERIFY(lookup.start());
    QVERIFY(!lookup.start());
    QVERIFY(finished.wait(10000));
    QCOMPARE(m_log->messages(Logging::Error).size(), 1);
    // Once it ended, the next one runs.
    qputenv("FAKE_NSLOOKUP_MODE", "crlf");
    QVERIFY(lookup.start());
    QVERIFY(finished.wait(10000));
    QCOMPARE(m_log->messages(Logging::Error).size(), 2);
}

QTEST_GUILESS_MAIN(tst_CdnDebugLookup)
#include "tst_CdnDebugLookup.moc"
