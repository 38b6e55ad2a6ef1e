// xdelta3 as the file updater runs it: its progress lines become byte deltas that never go negative,
// however absurd the text, and a patch program that cannot start fails with a message that says so.

#include "update/FileUpdater.h"
#include "update/XdeltaProgress.h"

#include <QTemporaryDir>
#include <QtTest>

class tst_XdeltaProgress : public QObject
{
    Q_OBJECT
private slots:
    void deltas_data();
    void deltas();
    void patchProgramThatCannotStart();
};

void tst_XdeltaProgress::deltas_data()
{
    QTest::addColumn<QStringList>("chunks");
    QTest::addColumn<QList<qint64>>("deltas");

    const QString eight = "xdelta3: 0: in 341 KiB: out 8.00 MiB: total in 439 KiB: out 8.00 MiB: 35 ms\n";
    const QString sixteen = "xdelta3: 1: in 341 KiB: out 8.00 MiB: total in 780 KiB: out 16.0 MiB: 35 ms\n";
    QTest::newRow("running total") << QStringList{eight, sixteen} << QList<qint64>{8000000, 8000000};
    QTest::newRow("400 digits") << QStringList{eight, "total in 1 KiB: out " + QString(400, '9') + " GiB\n", sixteen}
                                << QList<qint64>{8000000, 0, 8000000};
    QTest::newRow("beyond single precision")
        << QStringList{"total in 1 KiB: out 1" + QString(39, '0') + " B\n", eight} << QList<qint64>{0, 8000000};
    QTest::newRow("beyond 64 bits") << QStringList{eight, "total in 1 KiB: out 99999999999999999999 GiB\n", sixteen}
                                    << QList<qint64>{8000000, 0, 8000000};
    QTest::newRow("no number") << QStringList{eight, "total in 1 KiB: out  MiB\n", sixteen}
                               << QList<qint64>{8000000, 0, 8000000};
    QTest::newRow("total going backwards")
        << QStringList{sixteen, eight, "total in 1 KiB: out 24.0 MiB\n"} << QList<qint64>{16000000, 0, 8000000};
    QTest::newRow("backwards within one read") << QStringList{sixteen + eight + sixteen} << QList<qint64>{16000000};
}

// processed() always equals the sum of the deltas handed out, so the totals the display adds up stay right.
void tst_XdeltaProgress::deltas()
{
    QFETCH(QStringList, chunks);
    QFETCH(QList<qint64>, deltas);
    XdeltaProgress reader;
    qint64 sum = 0;
    for (int i = 0; i < chunks.size(); ++i) {
        const qint64 delta = reader.consume(chunks.at(i));
        QCOMPARE(delta, deltas.at(i));
        sum += delta;
    }
    QCOMPARE(reader.processed(), sum);
}

void tst_XdeltaProgress::patchProgramThatCannotStart()
{
    QTemporaryDir dir;
    const QString missing = dir.filePath("no-xdelta3");
    FileUpdater updater;
    updater.SetPatchProgram(missing);
    QString error;
    QVERIFY(
        !updater.PatchFile("00000000000000000000000000000000", dir.filePath("patch"), dir.filePath("target"), error));
    QVERIFY2(error.startsWith("could not start the patch program " + QDir::toNativeSeparators(missing) + ": "),
             qPrintable(error));
    QVERIFY2(error.contains("No such file or directory"), qPrintable(error));
}

QTEST_GUILESS_MAIN(tst_XdeltaProgress)
#include "tst_XdeltaProgress.moc"
