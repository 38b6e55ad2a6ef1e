// Written files are noted as an update writes them and made durable together before version.txt is promoted.

#include "platform/FileSync.h"
#include "support/TestFiles.h"

#include <QTemporaryDir>
#include <QtTest>

class tst_FileSync : public QObject
{
    Q_OBJECT
private slots:
    void notedFilesAreSynced();
    void aFileThatCannotBeNotedFailsTheSync();
};

void tst_FileSync::notedFilesAreSynced()
{
    QTemporaryDir folder;
    Platform::FileSync sync;
    for (const QString& name : {QStringLiteral("a.bin"), QStringLiteral("data/b.bin"), QStringLiteral("c.bin")}) {
        QVERIFY(TestFiles::writeFile(folder.filePath(name), "content"));
        sync.add(folder.filePath(name).toStdString());
    }
    // A noted file may be replaced or removed later in the pass.
    QVERIFY(QFile::remove(folder.filePath("a.bin")));
    std::string error;
    QVERIFY2(sync.syncAll(error), error.c_str());
    QVERIFY2(sync.syncAll(error), "nothing noted since the last sync");
}

void tst_FileSync::aFileThatCannotBeNotedFailsTheSync()
{
    QTemporaryDir folder;
    QVERIFY(TestFiles::writeFile(folder.filePath("kept.bin"), "content"));
    Platform::FileSync sync;
    sync.add(folder.filePath("kept.bin").toStdString());
    sync.add(folder.filePath("gone.bin").toStdString());
    std::string error;
    QVERIFY(!sync.syncAll(error));
    QVERIFY2(QString::fromStdString(error).contains(folder.filePath("gone.bin")), error.c_str());
    // The failure is reported once; what comes next is noted afresh.
    sync.add(folder.filePath("kept.bin").toStdString());
    QVERIFY2(sync.syncAll(error), error.c_str());
}

QTEST_GUILESS_MAIN(tst_FileSync)
#include "tst_FileSync.moc"
