// A run of identical log lines is written once, followed by its count when a different line arrives.

#include "log/RepeatFilter.h"

#include <QtTest>

namespace {

class Recorder : public Logging::Destination
{
public:
    void write(const QString& message, Logging::Level level) override { lines << levelOf(level) + message; }
    bool isValid() override { return true; }
    static QString levelOf(Logging::Level level) { return QString::number(int(level)) + QLatin1Char('|'); }

    QStringList lines;
};

// A composed line: level name, timestamp, message.
QString line(const QString& time, const QString& message)
{
    return QStringLiteral("INFO  2024-05-06T07:08:%1 ").arg(time) + message;
}

} // namespace

class tst_RepeatFilter : public QObject
{
    Q_OBJECT

private slots:
    void collapsesRuns_data();
    void collapsesRuns();
};

void tst_RepeatFilter::collapsesRuns_data()
{
    // Input as "time|level|message"; output as "level|line".
    QTest::addColumn<QStringList>("input");
    QTest::addColumn<QStringList>("output");

    QTest::newRow("different lines pass")
        << QStringList{"01.000|2|a ", "02.000|2|b ", "03.000|2|a "}
        << QStringList{"2|" + line("01.000", "a "), "2|" + line("02.000", "b "), "2|" + line("03.000", "a ")};
    QTest::newRow("run counted when it ends")
        << QStringList{"01.000|4|onReply ", "02.000|4|onReply ", "03.000|4|onReply ", "04.000|4|onReply ",
                       "05.000|2|done "}
        << QStringList{"4|" + line("01.000", "onReply "), "4|" + line("04.000", "onReply (repeated 3 times)"),
                       "2|" + line("05.000", "done ")};
    QTest::newRow("one repeat") << QStringList{"01.000|2|x", "02.000|2|x", "03.000|2|y"}
                                << QStringList{"2|" + line("01.000", "x"), "2|" + line("02.000", "x (repeated 1 time)"),
                                               "2|" + line("03.000", "y")};
    QTest::newRow("same text, other level") << QStringList{"01.000|2|x ", "02.000|4|x "}
                                            << QStringList{"2|" + line("01.000", "x "), "4|" + line("02.000", "x ")};
    QTest::newRow("run still open") << QStringList{"01.000|2|x ", "02.000|2|x "}
                                    << QStringList{"2|" + line("01.000", "x ")};
}

void tst_RepeatFilter::collapsesRuns()
{
    QFETCH(QStringList, input);
    QFETCH(QStringList, output);

    auto recorder = QSharedPointer<Recorder>::create();
    Logging::RepeatFilter filter(recorder);
    for (const QString& entry : input) {
        const QStringList parts = entry.split(QLatin1Char('|'));
        filter.write(line(parts.at(0), parts.at(2)), Logging::Level(parts.at(1).toInt()));
    }
    QCOMPARE(recorder->lines, output);
}

QTEST_GUILESS_MAIN(tst_RepeatFilter)
#include "tst_RepeatFilter.moc"
