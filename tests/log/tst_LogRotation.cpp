// File destinations: truncation at start, immediate flushing, size rotation with numbered
// backups, UTF-8 across rotations, and files that cannot be opened.

#include "log/Logging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QtTest>

namespace {

const char* const absent = "-";

bool writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

// The file's bytes, or "-" when there is no such file.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return absent;
    return file.readAll();
}

QByteArray lineBytes(const QString& line)
{
    return (line + QLatin1Char('\n')).toUtf8();
}

QByteArray backupContent(int number)
{
    return QStringLiteral("backup %1\n").arg(number).toUtf8();
}

// Records toolkit messages while it lives. The launcher forwards them into the logger, so a
// message raised while a destination writes would re-enter the logger under its own mutex.
class MessageRecorder
{
public:
    MessageRecorder() { s_previous = qInstallMessageHandler(&MessageRecorder::record); }
    ~MessageRecorder() { qInstallMessageHandler(s_previous); }
    static QStringList messages() { return s_messages; }

private:
    static void record(QtMsgType, const QMessageLogContext&, const QString& message) { s_messages.append(message); }

    static inline QtMessageHandler s_previous = nullptr;
    static inline QStringList s_messages;
};

} // namespace

Q_DECLARE_METATYPE(LogRotation)

class tst_LogRotation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void disabledRotationTruncatesAndFlushes_data();
    void disabledRotationTruncatesAndFlushes();
    void rotationThreshold_data();
    void rotationThreshold();
    void newTotalStartsAtNewFileSize();
    void backupRenumbering_data();
    void backupRenumbering();
    void repeatedRotationKeepsNewestLines();
    void backupCountIsCapped();
    void utf8AfterRotation();
    void freshStartRotationEmptiesAndBounds();
    void failingOpen_data();
    void failingOpen();
    void failedReopenLosesLinesUntilFolderReturns();

private:
    QString logPath() const { return m_dir->filePath(QStringLiteral("launcher.log")); }
    QString backupPath(int number) const { return logPath() + QLatin1Char('.') + QString::number(number); }

    QScopedPointer<QTemporaryDir> m_dir;
};

void tst_LogRotation::initTestCase()
{
    // A stream that lost its UTF-8 setting would fall back to the locale's encoding; make that
    // one differ from UTF-8 whatever the machine's locale is.
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("ISO-8859-1"));
}

void tst_LogRotation::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
}

void tst_LogRotation::disabledRotationTruncatesAndFlushes_data()
{
    QTest::addColumn<LogRotation>("rotation");
    QTest::addColumn<qint64>("maxSize");
    QTest::addColumn<int>("backupCount");

    QTest::newRow("defaults") << LogRotation::Disabled << qint64(0) << 0;
    QTest::newRow("small size, 3 backups") << LogRotation::Disabled << qint64(10) << 3;
    QTest::newRow("large size, 25 backups") << LogRotation::Disabled << qint64(1 << 20) << 25;
    QTest::newRow("unknown rotation value") << static_cast<LogRotation>(7) << qint64(10) << 3;
}

void tst_LogRotation::disabledRotationTruncatesAndFlushes()
{
    QFETCH(LogRotation, rotation);
    QFETCH(qint64, maxSize);
    QFETCH(int, backupCount);
    QVERIFY(writeFile(logPath(), "INFO  2020-01-01T00:00:00.000 line of the previous run \n"));

    Logging::DestinationPtr destination = makeFileDestination(logPath(), rotation, maxSize, backupCount);
    QVERIFY(destination->isValid());
    QCOMPARE(QFileInfo(logPath()).size(), 0);

    // Each line can be read back while the destination is still open, and none rotates.
    QByteArray expected;
    for (int i = 1; i <= 3; ++i) {
        const QString line = QStringLiteral("INFO  2024-05-06T07:08:09.010 line number %1 ").arg(i);
        destination->write(line, Logging::Info);
        expected += lineBytes(line);
        QCOMPARE(readFile(logPath()), expected);
    }
    QCOMPARE(readFile(backupPath(1)), QByteArray(absent));
}

void tst_LogRotation::rotationThreshold_data()
{
    QTest::addColumn<QByteArray>("existing");
    QTest::addColumn<QString>("line");
    QTest::addColumn<qint64>("maxSize");
    QTest::addColumn<bool>("rotates");

    QTest::newRow("total equal to maximum") << QByteArray(80, 'x') << QString(20, 'y') << qint64(100) << false;
    QTest::newRow("total below maximum") << QByteArray(10, 'x') << QString(20, 'y') << qint64(100) << false;
    QTest::newRow("90 counted, 20-byte line") << QByteArray(90, 'x') << QString(20, 'y') << qint64(100) << true;
    QTest::newRow("one byte over") << QByteArray(81, 'x') << QString(20, 'y') << qint64(100) << true;
    QTest::newRow("empty file, line over maximum") << QByteArray() << QString(120, 'y') << qint64(100) << true;
    // 30 characters but 60 bytes in UTF-8.
    QTest::newRow("line counted in UTF-8 bytes") << QByteArray() << QString(30, QChar(0xFC)) << qint64(50) << true;
    QTest::newRow("UTF-8 bytes equal to maximum") << QByteArray() << QString(25, QChar(0xFC)) << qint64(50) << false;
}

void tst_LogRotation::rotationThreshold()
{
    QFETCH(QByteArray, existing);
    QFETCH(QString, line);
    QFETCH(qint64, maxSize);
    QFETCH(bool, rotates);
    QVERIFY(writeFile(logPath(), existing));

    auto strategy = QSharedPointer<Logging::SizeRotationStrategy>::create();
    strategy->setMaximumSizeInBytes(maxSize);
    strategy->setBackupCount(3);
    Logging::FileDestination destination(logPath(), strategy);
    QVERIFY(destination.isValid());
    QCOMPARE(strategy->currentSize(), existing.size());

    destination.write(line, Logging::Info);

    if (rotates) {
        // The old file became the newest backup and the line opens the new file, uncounted.
        QCOMPARE(readFile(backupPath(1)), existing);
        QCOMPARE(readFile(logPath()), lineBytes(line));
        QCOMPARE(strategy->currentSize(), 0);
    } else {
        QCOMPARE(readFile(backupPath(1)), QByteArray(absent));
        QCOMPARE(readFile(logPath()), existing + lineBytes(line));
        QCOMPARE(strategy->currentSize(), existing.size() + line.toUtf8().size());
    }
}

// After a rotation the running total is the new file's size before the rotating line, so the
// next rotation comes only once later lines alone pass the maximum.
void tst_LogRotation::newTotalStartsAtNewFileSize()
{
    const QByteArray existing(90, 'x');
    QVERIFY(writeFile(logPath(), existing));
    Logging::DestinationPtr destination = makeFileDestination(logPath(), LogRotation::Enabled, 100, 3);

    const QString first(20, 'a');
    const QString second(80, 'b');
    const QString third(21, 'c');
    destination->write(first, Logging::Info);
    destination->write(second, Logging::Info); // file now holds 102 bytes, 100 counted
    QCOMPARE(readFile(logPath()), lineBytes(first) + lineBytes(second));
    QCOMPARE(readFile(backupPath(1)), existing);

    destination->write(third, Logging::Info);
    QCOMPARE(readFile(logPath()), lineBytes(third));
    QCOMPARE(readFile(backupPath(1)), lineBytes(first) + lineBytes(second));
    QCOMPARE(readFile(backupPath(2)), existing);
}

void tst_LogRotation::backupRenumbering_data()
{
    QTest::addColumn<int>("backupCount");
    QTest::addColumn<QList<int>>("present");
    // Per backup number 1, 2, ...: "log" (the rotated log), "bN" (what was backup N) or "-".
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("3 backups, .1 .2 present") << 3 << QList<int>{1, 2} << QStringList{"log", "b1", "b2", "-"};
    QTest::newRow("3 backups, .1 .2 .3 present") << 3 << QList<int>{1, 2, 3} << QStringList{"log", "b1", "b2", "-"};
    QTest::newRow("3 backups, .1 missing, .2 present") << 3 << QList<int>{2} << QStringList{"log", "b2", "-", "-"};
    QTest::newRow("3 backups, .1 .3 present") << 3 << QList<int>{1, 3} << QStringList{"log", "b1", "b3", "-"};
    QTest::newRow("3 backups, none present") << 3 << QList<int>{} << QStringList{"log", "-"};
    QTest::newRow("1 backup, .1 present") << 1 << QList<int>{1} << QStringList{"log", "-"};
    QTest::newRow("25 backups kept as 10, .1 to .10 present")
        << 25 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}
        << QStringList{"log", "b1", "b2", "b3", "b4", "b5", "b6", "b7", "b8", "b9", "-"};
    QTest::newRow("0 backups, .1 present") << 0 << QList<int>{1} << QStringList{"b1", "-"};
}

void tst_LogRotation::backupRenumbering()
{
    QFETCH(int, backupCount);
    QFETCH(QList<int>, present);
    QFETCH(QStringList, expected);
    const QByteArray oldLog = "old log\n";
    QVERIFY(writeFile(logPath(), oldLog));
    for (int number : qAsConst(present))
        QVERIFY(writeFile(backupPath(number), backupContent(number)));

    Logging::DestinationPtr destination = makeFileDestination(logPath(), LogRotation::Enabled, 10, backupCount);
    const QString line = QStringLiteral("line that rotates");
    destination->write(line, Logging::Info);

    QCOMPARE(readFile(logPath()), lineBytes(line));
    for (int number = 1; number <= 12; ++number) {
        const QString token = expected.value(number - 1, QString::fromLatin1(absent));
        QByteArray want = absent;
        if (token == QLatin1String("log"))
            want = oldLog;
        else if (token.startsWith(QLatin1Char('b')))
            want = backupContent(token.mid(1).toInt());
        QVERIFY2(readFile(backupPath(number)) == want, qPrintable(QStringLiteral("backup .%1").arg(number)));
    }
}

void tst_LogRotation::repeatedRotationKeepsNewestLines()
{
    // A maximum of 0 rotates before every line.
    Logging::DestinationPtr destination = makeFileDestination(logPath(), LogRotation::Enabled, 0, 2);
    for (int i = 1; i <= 5; ++i)
        destination->write(QStringLiteral("line %1").arg(i), Logging::Info);

    QVERIFY(destination->isValid());
    QCOMPARE(readFile(logPath()), QByteArray("line 5\n"));
    QCOMPARE(readFile(backupPath(1)), QByteArray("line 4\n"));
    QCOMPARE(readFile(backupPath(2)), QByteArray("line 3\n"));
    QCOMPARE(readFile(backupPath(3)), QByteArray(absent));
}

void tst_LogRotation::backupCountIsCapped()
{
    Logging::SizeRotationStrategy strategy;
    QCOMPARE(strategy.backupCount(), 0);
    QCOMPARE(strategy.currentSize(), 0);
    strategy.setBackupCount(25);
    QCOMPARE(strategy.backupCount(), 10);
    strategy.setBackupCount(10);
    QCOMPARE(strategy.backupCount(), 10);
    strategy.setBackupCount(3);
    QCOMPARE(strategy.backupCount(), 3);
}

void tst_LogRotation::utf8AfterRotation()
{
    const QString first = QStringLiteral("Grüße ✓ 日本 eins"); // 23 bytes in UTF-8
    const QString second = QStringLiteral("Grüße ✓ 日本 zwei");
    const QString third = QStringLiteral("Grüße ✓ 日本 drei");
    Logging::DestinationPtr destination = makeFileDestination(logPath(), LogRotation::Enabled, 30, 2);
    destination->write(first, Logging::Info);
    destination->write(second, Logging::Info); // 46 counted: rotates
    destination->write(third, Logging::Info);

    QCOMPARE(readFile(backupPath(1)), lineBytes(first));
    QCOMPARE(readFile(logPath()), lineBytes(second) + lineBytes(third));
}

// The launcher's own log: empty at every start, and never more than the maximum plus one old copy.
void tst_LogRotation::freshStartRotationEmptiesAndBounds()
{
    QVERIFY(writeFile(logPath(), QByteArray(500, 'x')));
    QVERIFY(writeFile(backupPath(1), "copy of an earlier run\n"));
    Logging::DestinationPtr destination = makeFileDestination(logPath(), LogRotation::EnabledFreshStart, 100, 1);
    QVERIFY(destination->isValid());
    QCOMPARE(QFileInfo(logPath()).size(), 0);

    // Rotation counts the message bytes since the file was opened; the line that rotates starts the new file.
    QByteArray written;
    QByteArray previous;
    qint64 counted = 0;
    for (int i = 0; i < 40; ++i) {
        const QString line = QStringLiteral("line %1 ").arg(i, 2) + QString(20, 'z');
        destination->write(line, Logging::Info);
        counted += line.toUtf8().size();
        if (counted > 100) {
            previous = written;
            written.clear();
            counted = 0;
        }
        written += lineBytes(line);
        QVERIFY(QFileInfo(logPath()).size() <= 200);
    }
    QVERIFY(!previous.isEmpty());
    QCOMPARE(readFile(logPath()), written);
    QCOMPARE(readFile(backupPath(1)), previous);
    QCOMPARE(readFile(backupPath(2)), QByteArray(absent));
}

void tst_LogRotation::failingOpen_data()
{
    QTest::addColumn<LogRotation>("rotation");
    QTest::newRow("rotation disabled") << LogRotation::Disabled;
    QTest::newRow("rotation enabled") << LogRotation::Enabled;
}

// The destination goes on and loses its lines, without raising toolkit messages that the
// launcher would feed back into the logger.
void tst_LogRotation::failingOpen()
{
    QFETCH(LogRotation, rotation);
    const QString folder = m_dir->filePath(QStringLiteral("missing"));
    const QString path = folder + QStringLiteral("/launcher.log");

    MessageRecorder recorder;
    Logging::DestinationPtr destination = makeFileDestination(path, rotation, 10, 3);
    QVERIFY(!destination->isValid());
    for (int i = 0; i < 3; ++i)
        destination->write(QStringLiteral("a line longer than the maximum %1").arg(i), Logging::Error);

    QVERIFY(!destination->isValid());
    QVERIFY(!QFileInfo::exists(folder));
    QCOMPARE(MessageRecorder::messages(), QStringList());
}

void tst_LogRotation::failedReopenLosesLinesUntilFolderReturns()
{
    QDir folder(m_dir->filePath(QStringLiteral("logs")));
    QVERIFY(folder.mkpath(QStringLiteral(".")));
    const QString path = folder.filePath(QStringLiteral("launcher.log"));
    Logging::DestinationPtr destination = makeFileDestination(path, LogRotation::Enabled, 10, 1);
    destination->write(QStringLiteral("first line"), Logging::Info);
    QCOMPARE(readFile(path), QByteArray("first line\n"));

    MessageRecorder recorder;
    QVERIFY(folder.removeRecursively());
    destination->write(QStringLiteral("rotates, reopen fails"), Logging::Info);
    QVERIFY(!destination->isValid());
    destination->write(QStringLiteral("lost"), Logging::Info);
    QCOMPARE(MessageRecorder::messages(), QStringList());

    // The next rotation opens the file again.
    QVERIFY(folder.mkpath(QStringLiteral(".")));
    destination->write(QStringLiteral("back again"), Logging::Info);
    QVERIFY(destination->isValid());
    QCOMPARE(readFile(path), QByteArray("back again\n"));
}

QTEST_GUILESS_MAIN(tst_LogRotation)
#include "tst_LogRotation.moc"
