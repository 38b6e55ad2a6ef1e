// Line composition, the level test of log statements and the serialisation of lines from
// several threads through the process-wide logger.

#include "log/Logger.h"

#include <QDateTime>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <functional>
#include <thread>
#include <vector>

namespace {

using Statement = std::function<void()>;

// The logger keeps its destinations for the life of the process, so the test adds this one once
// and switches what it does with each line: keep it in memory, pass it on to a file destination,
// or drop it. It takes no lock of its own: the logger's mutex is what serialises calls, and the
// switches are changed only while no other thread logs.
class RelayDestination : public Logging::Destination
{
public:
    void write(const QString& message, Logging::Level level) override
    {
        if (m_capturing)
            m_lines.append(message);
        if (m_target)
            m_target->write(message, level);
    }
    bool isValid() override { return true; }

    void capture() { m_capturing = true; }
    void forwardTo(Logging::DestinationPtr target) { m_target = target; }
    void reset()
    {
        m_capturing = false;
        m_lines.clear();
        m_target.reset();
    }
    QStringList lines() const { return m_lines; }

private:
    bool m_capturing = false;
    QStringList m_lines;
    Logging::DestinationPtr m_target;
};

// Level name, blank, timestamp, blank: the fixed 30-character head of every line.
const QString linePrefixPattern = QStringLiteral("^(.{5}) (\\d{4}-\\d{2}-\\d{2}T\\d{2}:\\d{2}:\\d{2}\\.\\d{3}) ");
const QString timestampFormat = QStringLiteral("yyyy-MM-ddThh:mm:ss.zzz");

void logAt(Logging::Level level, const std::function<int()>& item)
{
    switch (level) {
    case Logging::Trace:
        LOG_TRACE() << "item" << item();
        break;
    case Logging::Debug:
        LOG_DEBUG() << "item" << item();
        break;
    case Logging::Info:
        LOG_INFO() << "item" << item();
        break;
    case Logging::Warn:
        LOG_WARN() << "item" << item();
        break;
    case Logging::Error:
        LOG_ERROR() << "item" << item();
        break;
    case Logging::Fatal:
        LOG_FATAL() << "item" << item();
        break;
    case Logging::Off:
        break;
    }
}

QString workerPayload(int worker, int line)
{
    return QStringLiteral("%1.%2;").arg(worker).arg(line).repeated(120);
}

} // namespace

Q_DECLARE_METATYPE(Statement)

class tst_Logger : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void levelName_data();
    void levelName();
    void lineHeadAndTimestamp();
    void messagePart_data();
    void messagePart();
    void levelTest_data();
    void levelTest();
    void lineIsOnDiskWhenStatementReturns();
    void linesFromSeveralThreadsNeverInterleave();

private:
    QSharedPointer<RelayDestination> m_relay = QSharedPointer<RelayDestination>::create();
};

void tst_Logger::initTestCase()
{
    QCOMPARE(Logger::instance().level(), Logging::Info);
    Logger::instance().addDestination(m_relay);
}

void tst_Logger::cleanup()
{
    m_relay->reset();
    Logger::instance().setLevel(Logging::Info);
}

void tst_Logger::levelName_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("name");

    QTest::newRow("trace") << 0 << "TRACE";
    QTest::newRow("debug") << 1 << "DEBUG";
    QTest::newRow("info") << 2 << "INFO ";
    QTest::newRow("warn") << 3 << "WARN ";
    QTest::newRow("error") << 4 << "ERROR";
    QTest::newRow("fatal") << 5 << "FATAL";
    QTest::newRow("off") << 6 << "";
    QTest::newRow("one past off") << 7 << "INFO ";
    QTest::newRow("negative") << -1 << "INFO ";
    QTest::newRow("large") << 1000 << "INFO ";
}

void tst_Logger::levelName()
{
    QFETCH(int, value);
    QFETCH(QString, name);

    QCOMPARE(Logging::levelName(value), name);

    // Composition writes the same name; 7 is the largest value the enumeration can hold.
    if (value < 0 || value > 7)
        return;
    m_relay->capture();
    LogMessage(static_cast<Logging::Level>(value)).stream() << "x";
    QCOMPARE(m_relay->lines().size(), 1);
    const QString line = m_relay->lines().constFirst();
    QVERIFY2(line.startsWith(name + QLatin1Char(' ')), qPrintable(line));
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}T\\d{2}:\\d{2}:\\d{2}\\.\\d{3} x $"))
                 .match(line.mid(name.size() + 1))
                 .hasMatch(),
             qPrintable(line));
}

void tst_Logger::lineHeadAndTimestamp()
{
    m_relay->capture();
    const QDateTime before = QDateTime::currentDateTime();
    LOG_INFO() << "Begin of MainDialog Constructor";
    const QDateTime after = QDateTime::currentDateTime();

    QCOMPARE(m_relay->lines().size(), 1);
    const QString line = m_relay->lines().constFirst();
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^INFO  (\\S+) Begin of MainDialog Constructor $")).match(line);
    QVERIFY2(match.hasMatch(), qPrintable(line));

    const QString stamp = match.captured(1);
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}T\\d{2}:\\d{2}:\\d{2}\\.\\d{3}$"))
                 .match(stamp)
                 .hasMatch(),
             qPrintable(stamp));
    // The stamp is local time taken while the statement ran.
    const QDateTime written = QDateTime::fromString(stamp, timestampFormat);
    QVERIFY(written.isValid());
    QVERIFY2(before <= written && written <= after, qPrintable(stamp));
}

void tst_Logger::messagePart_data()
{
    QTest::addColumn<Statement>("statement");
    QTest::addColumn<QString>("message");

    QTest::newRow("literal") << Statement([] { LOG_INFO() << "Begin of update"; }) << "Begin of update ";
    QTest::newRow("literal ending in a blank") << Statement([] { LOG_INFO() << "Size: "; }) << "Size:  ";
    QTest::newRow("QString quoted") << Statement([] { LOG_INFO() << QStringLiteral("abc"); }) << "\"abc\" ";
    QTest::newRow("empty QString") << Statement([] { LOG_INFO() << QString(); }) << "\"\" ";
    QTest::newRow("QString escaped") << Statement([] { LOG_INFO() << QStringLiteral("say \"hi\" C:\\x"); })
                                     << "\"say \\\"hi\\\" C:\\\\x\" ";
    QTest::newRow("integers decimal") << Statement([] {
        LOG_INFO() << 42 << -7 << qint64(5000000000) << quint64(18446744073709551615ull);
    }) << "42 -7 5000000000 18446744073709551615 ";
    QTest::newRow("mixed items") << Statement([] { LOG_WARN() << "Server selected:" << QStringLiteral("eu") << 3; })
                                 << "Server selected: \"eu\" 3 ";
    QTest::newRow("QUrl") << Statement([] { LOG_INFO() << QUrl(QStringLiteral("http://127.0.0.1/a.xml")); })
                          << "QUrl(\"http://127.0.0.1/a.xml\") ";
    // An update site's password travels in the address; it never reaches a log.
    QTest::newRow("QUrl with password") << Statement([] {
        LOG_ERROR() << QUrl(QStringLiteral("http://varden:s3cr%40t@127.0.0.1:8080/a.xml")).toString() << "timeout";
    }) << "\"http://varden:***@127.0.0.1:8080/a.xml\" timeout ";
    QTest::newRow("address text with password")
        << Statement([] { LOG_INFO() << QStringLiteral("https://varden:pa:ss@cdn.example/x and ftp://u:p@h/"); })
        << "\"https://varden:***@cdn.example/x and ftp://u:***@h/\" ";
    QTest::newRow("user without password stays") << Statement([] {
        LOG_INFO() << QUrl(QStringLiteral("https://varden@cdn.example/x")) << "mail me@example.org";
    }) << "QUrl(\"https://varden@cdn.example/x\") mail me@example.org ";
}

void tst_Logger::messagePart()
{
    QFETCH(Statement, statement);
    QFETCH(QString, message);

    m_relay->capture();
    statement();

    QCOMPARE(m_relay->lines().size(), 1);
    const QString line = m_relay->lines().constFirst();
    QVERIFY2(QRegularExpression(linePrefixPattern).match(line).hasMatch(), qPrintable(line));
    QCOMPARE(line.mid(30), message);
}

void tst_Logger::levelTest_data()
{
    QTest::addColumn<int>("loggerLevel");
    QTest::addColumn<int>("statementLevel");

    for (int logger = Logging::Trace; logger <= Logging::Off; ++logger) {
        for (int statement = Logging::Trace; statement <= Logging::Fatal; ++statement) {
            const QString name = QStringLiteral("logger %1, statement %2")
                                     .arg(logger == Logging::Off ? QStringLiteral("OFF") : Logging::levelName(logger))
                                     .arg(Logging::levelName(statement));
            QTest::newRow(qPrintable(name)) << logger << statement;
        }
    }
}

// A statement below the logger's level writes nothing and evaluates none of its items; with the
// level Off nothing at all is written, Fatal included.
void tst_Logger::levelTest()
{
    QFETCH(int, loggerLevel);
    QFETCH(int, statementLevel);
    const bool written = loggerLevel <= statementLevel;

    Logger::instance().setLevel(static_cast<Logging::Level>(loggerLevel));
    QCOMPARE(int(Logger::instance().level()), loggerLevel);
    m_relay->capture();
    int evaluations = 0;
    logAt(static_cast<Logging::Level>(statementLevel), [&evaluations] { return ++evaluations; });

    QCOMPARE(evaluations, written ? 1 : 0);
    QCOMPARE(m_relay->lines().size(), written ? 1 : 0);
    if (written) {
        const QString line = m_relay->lines().constFirst();
        QVERIFY2(line.startsWith(Logging::levelName(statementLevel) + QLatin1Char(' ')), qPrintable(line));
        QVERIFY2(line.endsWith(QStringLiteral(" item 1 ")), qPrintable(line));
    }
}

void tst_Logger::lineIsOnDiskWhenStatementReturns()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("launcher.log"));
    Logging::DestinationPtr file = makeFileDestination(path, LogRotation::Disabled);
    QVERIFY(file->isValid());
    m_relay->forwardTo(file);

    for (int i = 1; i <= 3; ++i) {
        LOG_INFO() << "Line" << i;
        QFile reader(path);
        QVERIFY(reader.open(QIODevice::ReadOnly));
        const QByteArray content = reader.readAll();
        const QList<QByteArray> lines = content.split('\n');
        QCOMPARE(lines.size(), i + 1);
        QVERIFY(lines.constLast().isEmpty());
        QVERIFY2(lines.at(i - 1).endsWith(QStringLiteral(" Line %1 ").arg(i).toUtf8()), content.constData());
    }
}

void tst_Logger::linesFromSeveralThreadsNeverInterleave()
{
    constexpr int workers = 4;
    constexpr int linesPerWorker = 500;
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("launcher.log"));
    m_relay->forwardTo(makeFileDestination(path, LogRotation::Disabled));

    std::vector<std::thread> threads;
    for (int worker = 0; worker < workers; ++worker) {
        threads.emplace_back([worker] {
            for (int line = 0; line < linesPerWorker; ++line)
                LOG_INFO() << "worker" << worker << "line" << line << workerPayload(worker, line);
        });
    }
    for (std::thread& thread : threads)
        thread.join();

    QFile reader(path);
    QVERIFY(reader.open(QIODevice::ReadOnly));
    QList<QByteArray> lines = reader.readAll().split('\n');
    QVERIFY(lines.takeLast().isEmpty());
    QCOMPARE(lines.size(), workers * linesPerWorker);

    const QRegularExpression shape(linePrefixPattern + QStringLiteral("worker (\\d) line (\\d+) \"([^\"]*)\" $"));
    QVector<int> nextLine(workers, 0);
    for (const QByteArray& bytes : qAsConst(lines)) {
        const QString line = QString::fromUtf8(bytes);
        const QRegularExpressionMatch match = shape.match(line);
        QVERIFY2(match.hasMatch(), qPrintable(line.left(200)));
        QCOMPARE(match.captured(1), QStringLiteral("INFO "));
        const int worker = match.captured(3).toInt();
        const int number = match.captured(4).toInt();
        QVERIFY(worker < workers);
        // Each worker's lines arrive complete and in the order it wrote them.
        QCOMPARE(number, nextLine[worker]);
        QCOMPARE(match.captured(5), workerPayload(worker, number));
        ++nextLine[worker];
    }
    QCOMPARE(nextLine, QVector<int>(workers, linesPerWorker));
}

QTEST_GUILESS_MAIN(tst_Logger)
#include "tst_Logger.moc"
