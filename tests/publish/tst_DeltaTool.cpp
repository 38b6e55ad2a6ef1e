// The xdelta3 command lines of the publisher: patches are encoded with a source window that just holds
// the old file (xdelta3 prepares its index for the whole window, so its 64 MiB default makes every small
// patch cost tens of megabytes of cleared memory), and such a window gives the very bytes xdelta3's
// default window gives.

#include "publish/DeltaTool.h"
#include "support/ReleaseFixture.h"
#include "support/TestPaths.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QByteArray randomBytes(quint32 seed, int size)
{
    QRandomGenerator generator(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& c : bytes)
        c = static_cast<char>(generator.bounded(256));
    return bytes;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class tst_DeltaTool : public QObject
{
    Q_OBJECT
private slots:
    void encodeWindowHoldsTheOldFile_data();
    void encodeWindowHoldsTheOldFile();
    void patchIsTheOneOfTheDefaultWindow();
};

void tst_DeltaTool::encodeWindowHoldsTheOldFile_data()
{
    QTest::addColumn<int>("oldSize");
    QTest::addColumn<QString>("window");

    QTest::newRow("empty: xdelta3's minimum") << 0 << "524288";
    QTest::newRow("small: xdelta3's minimum") << 1000 << "524288";
    QTest::newRow("exactly the minimum") << 524288 << "524288";
    QTest::newRow("one byte more") << 524289 << "1048576";
    QTest::newRow("3 MB") << 3000000 << "4194304";
}

// The recording helper stands for xdelta3 and writes the arguments it was given.
void tst_DeltaTool::encodeWindowHoldsTheOldFile()
{
    QFETCH(int, oldSize);
    QFETCH(QString, window);

    QTemporaryDir work;
    QVERIFY(ReleaseFixture::writeFiles(work.path(), {{"old", QByteArray(oldSize, 'o')}, {"new", "new"}}));
    qputenv("VARDEN_RECORD_ARGS", work.filePath("args").toLocal8Bit());
    QString error;
    const bool ok = DeltaTool(TestPaths::builtProgram("record_args"))
                        .encode(work.filePath("old"), work.filePath("new"), work.filePath("patch"), error);
    qunsetenv("VARDEN_RECORD_ARGS");
    QVERIFY2(ok, qPrintable(error));
    QStringList arguments = QString::fromUtf8(readFile(work.filePath("args"))).split('\n', Qt::SkipEmptyParts);
    arguments.removeFirst(); // the working folder
    QCOMPARE(arguments, (QStringList{"-e", "-f", "-A", "-D", "-S", "none", "-B", window, "-s", work.filePath("old"),
                                     work.filePath("new"), work.filePath("patch")}));
}

// An old file that needs a window of 4 MiB, changed in several places and with a block moved to the front.
void tst_DeltaTool::patchIsTheOneOfTheDefaultWindow()
{
    const QByteArray oldContent = randomBytes(1, 3000000);
    QByteArray newContent = oldContent;
    for (int i = 1; i <= 5; ++i)
        newContent.replace(i * 450000, 300, randomBytes(100 + i, 300));
    newContent = newContent.mid(2000000) + newContent.left(2000000) + randomBytes(7, 500);
    QTemporaryDir work;
    QVERIFY(ReleaseFixture::writeFiles(work.path(), {{"old", oldContent}, {"new", newContent}}));

    QString error;
    QVERIFY2(DeltaTool().encode(work.filePath("old"), work.filePath("new"), work.filePath("patch"), error),
             qPrintable(error));
    QProcess xdelta;
    xdelta.setProcessChannelMode(QProcess::MergedChannels);
    xdelta.start("xdelta3", {"-e", "-f", "-A", "-D", "-S", "none", "-s", work.filePath("old"), work.filePath("new"),
                             work.filePath("default")});
    QVERIFY(xdelta.waitForFinished());
    QVERIFY2(xdelta.exitCode() == 0, xdelta.readAll().constData());
    const QByteArray patch = readFile(work.filePath("patch"));
    QVERIFY(!patch.isEmpty());
    QVERIFY(patch == readFile(work.filePath("default")));

    QVERIFY2(DeltaTool().decode(work.filePath("old"), work.filePath("patch"), work.filePath("out"), error),
             qPrintable(error));
    QVERIFY(readFile(work.filePath("out")) == newContent);
}

QTEST_GUILESS_MAIN(tst_DeltaTool)
#include "tst_DeltaTool.moc"
