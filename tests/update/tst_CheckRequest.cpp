#include "update/CheckRequest.h"
#include "update/UpdateFlowTexts.h"

#include <QtTest>

using namespace UpdateFlowTexts;

// What a repair, a reinstall, a verify run, a version change and a fresh install make of a pass's check.
class tst_CheckRequest : public QObject
{
    Q_OBJECT
private slots:
    void decide_data();
    void decide();
    void repairIsUsedUpByOnePass();
    void freshInstallLastsUntilTheCheckEnds();
    void retryDuringAnUpdateRepairs();
};

void tst_CheckRequest::decide_data()
{
    QTest::addColumn<bool>("repair");
    QTest::addColumn<bool>("reinstall");
    QTest::addColumn<bool>("versionsDiffer");
    QTest::addColumn<bool>("verifyOnly");
    QTest::addColumn<bool>("fullCheck");
    QTest::addColumn<QString>("title");

    QTest::newRow("nothing asked") << false << false << false << false << false << QString();
    QTest::newRow("new version") << false << false << true << false << true << QString();
    QTest::newRow("verify") << false << false << false << true << true << QString();
    QTest::newRow("repair") << true << false << false << false << true << QString(KeyRepairingVersion);
    QTest::newRow("reinstall") << false << true << false << false << true << QString(KeyReinstallVersion);
    QTest::newRow("reinstall wins over repair")
        << true << true << false << false << true << QString(KeyReinstallVersion);
}

void tst_CheckRequest::decide()
{
    QFETCH(bool, repair);
    QFETCH(bool, reinstall);
    QFETCH(bool, versionsDiffer);
    QFETCH(bool, verifyOnly);
    QFETCH(bool, fullCheck);
    QFETCH(QString, title);

    CheckRequest request;
    if (repair)
        request.requestRepair();
    if (reinstall)
        request.requestReinstall();
    request.decide(versionsDiffer, verifyOnly, false);
    QCOMPARE(request.fullCheck(), fullCheck);
    QVERIFY(!request.freshInstall());
    QCOMPARE(request.endCheck(), false);
    QVERIFY(!request.fullCheck());
    QCOMPARE(request.takeUpdateTitle().key, title);
    // A repair's title is given once; a reinstall's until the pass finishes.
    QCOMPARE(request.takeUpdateTitle().key, reinstall ? title : QString());
    request.finish();
    QVERIFY(!request.reinstallRequested());
    QVERIFY(request.takeUpdateTitle().isEmpty());
}

void tst_CheckRequest::repairIsUsedUpByOnePass()
{
    CheckRequest request;
    request.requestRepair();
    request.decide(false, false, false);
    QVERIFY(request.fullCheck());
    // A pass that starts again (a password, an outdated manifest) before the first one finished checks quickly.
    request.decide(false, false, false);
    QVERIFY(!request.fullCheck());
}

void tst_CheckRequest::freshInstallLastsUntilTheCheckEnds()
{
    CheckRequest request;
    request.decide(false, false, true);
    QVERIFY(request.fullCheck());
    QVERIFY(request.freshInstall());
    // A pass that started again before its check ended is still the first check of the fresh install.
    request.decide(false, false, true);
    QVERIFY(request.fullCheck());
    QVERIFY(request.freshInstall());
    QVERIFY(request.endCheck());
    QVERIFY(!request.freshInstall());
    QVERIFY(!request.endCheck());
}

void tst_CheckRequest::retryDuringAnUpdateRepairs()
{
    CheckRequest request;
    request.setRepairRequested(true);
    request.decide(false, false, false);
    QVERIFY(request.fullCheck());
    QCOMPARE(request.takeUpdateTitle().key, QString(KeyRepairingVersion));
    request.requestRepair();
    request.setRepairRequested(false);
    request.decide(false, false, false);
    QVERIFY(!request.fullCheck());
}

QTEST_GUILESS_MAIN(tst_CheckRequest)
#include "tst_CheckRequest.moc"
