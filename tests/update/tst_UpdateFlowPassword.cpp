#include "support/TestCertificates.h"
#include "support/UpdateFlowFixture.h"

#include "net/UserAgent.h"
#include "settings/LauncherPreferences.h"

#include <QFile>
#include <QProcess>
#include <QtTest>

// Protected update sites: a site that denies the download (403/405) until the user agent carries the
// password, for the manifest and for the per-file archives, and a site behind HTTP authentication (401),
// whose password goes into the autoupdate address.
class tst_UpdateFlowPassword : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void deniedSiteAsksForPassword_data();
    void deniedSiteAsksForPassword();
    void authenticatedSiteTakesCredentials_data();
    void authenticatedSiteTakesCredentials();

private:
    ReleaseFixture::Files m_v1;
};

void tst_UpdateFlowPassword::initTestCase()
{
    m_v1 = {{"Varden-Online.exe", QByteArray(20000, 'v')}, {"data/a.txt", "alpha"}};
    QString error;
    const TestCertificates* certificates = TestCertificates::shared(&error);
    QVERIFY2(certificates, qPrintable(error));
    QVERIFY2(trustCertificateAuthority(certificates->caCertPath(), &error), qPrintable(error));
}

void tst_UpdateFlowPassword::deniedSiteAsksForPassword_data()
{
    QTest::addColumn<QString>("directives");
    QTest::addColumn<bool>("modal");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<bool>("answerLater");
    const QString manifest403 = "if ($http_user_agent != \"Varden-secret\") { return 403; }";
    const QString manifest405 = "if ($http_user_agent != \"Varden-secret\") { return 405; }";
    const QString archives403 = "location ~ \\.zip$ { if ($http_user_agent != \"Varden-secret\") { return 403; } }";
    QTest::newRow("manifest 403 (201)") << manifest403 << false << true << false;
    QTest::newRow("manifest 405 (202), answered later") << manifest405 << false << true << true;
    QTest::newRow("manifest 403, cancelled") << manifest403 << false << false << false;
    QTest::newRow("archives 403 (201)") << archives403 << true << true << false;
    QTest::newRow("archives 403, answered later") << archives403 << true << true << true;
    QTest::newRow("archives 403, cancelled") << archives403 << true << false << false;
}

void tst_UpdateFlowPassword::deniedSiteAsksForPassword()
{
    QFETCH(QString, directives);
    QFETCH(bool, modal);
    QFETCH(bool, answer);
    QFETCH(bool, answerLater);
    UpdateFlowFixture fixture;
    QString error;
    QVERIFY2(fixture.publish({{"1.0.0.0", m_v1}}, &error), qPrintable(error));
    QVERIFY2(fixture.startNginx(&error, directives), qPrintable(error));
    fixture.createFlow(fixture.nginxBase());
    if (answer)
        fixture.view.passwordAnswers = {qMakePair(true, QStringLiteral("secret"))};
    fixture.view.answerLater = answerLater;

    const UpdateFlowFixture::Result result = fixture.runPass();
    QCOMPARE(fixture.view.prompts.size(), 1);
    QCOMPARE(fixture.view.prompts.first().title.key, QString("Password"));
    QCOMPARE(fixture.view.prompts.first().label.key, QString("Update site requires a password:"));
    QCOMPARE(fixture.view.prompts.first().modal, modal);
    if (!answer) {
        QVERIFY(result.outcome == UpdateFlowFixture::Outcome::Failed);
        QCOMPARE(result.failure, UpdateFlow::Failure::Password);
        QCOMPARE(fixture.view.lastMode(), UpdateView::ActionMode::Retry);
        QCOMPARE(fixture.flow->errorText(), QString("Password required"));
        QVERIFY(!QFile::exists(fixture.gameFolder() + "/version.txt"));
        return;
    }
    QVERIFY2(result.outcome == UpdateFlowFixture::Outcome::Finished, qPrintable(result.message));
    QCOMPARE(fixture.preferences->serverPassword("local"), QString("secret"));
    QCOMPARE(UserAgent::text(), QString("Varden-secret"));
    QVERIFY2(fixture.gameMatches(m_v1, &error), qPrintable(error));
}

void tst_UpdateFlowPassword::authenticatedSiteTakesCredentials_data()
{
    QTest::addColumn<bool>("answer");
    QTest::newRow("password given") << true;
    QTest::newRow("cancelled") << false;
}

void tst_UpdateFlowPassword::authenticatedSiteTakesCredentials()
{
    QFETCH(bool, answer);
    UpdateFlowFixture fixture;
    QString error;
    QVERIFY2(fixture.publish({{"1.0.0.0", m_v1}}, &error), qPrintable(error));
    QProcess openssl;
    openssl.start("openssl", {"passwd", "-apr1", "s3cret/pw"});
    QVERIFY(openssl.waitForFinished(10000));
    QFile users(fixture.path("users"));
    QVERIFY(users.open(QIODevice::WriteOnly));
    users.write("varden:" + openssl.readAllStandardOutput());
    users.close();
    QVERIFY2(
        fixture.startNginx(&error, QString("auth_basic \"Varden\"; auth_basic_user_file %1;").arg(users.fileName())),
        qPrintable(error));
    fixture.createFlow(fixture.nginxBase(true));
    if (answer)
        fixture.view.passwordAnswers = {qMakePair(true, QStringLiteral("s3cret/pw"))};

    const UpdateFlowFixture::Result result = fixture.runPass();
    QCOMPARE(fixture.view.prompts.size(), 1);
    QVERIFY(fixture.view.prompts.first().modal);
    if (!answer) {
        QVERIFY(result.outcome == UpdateFlowFixture::Outcome::Failed);
        QCOMPARE(result.failure, UpdateFlow::Failure::Password);
        QCOMPARE(fixture.flow->errorText(), QString("Password required"));
        return;
    }
    QVERIFY2(result.outcome == UpdateFlowFixture::Outcome::Finished, qPrintable(result.message));
    QCOMPARE(fixture.flow->autoupdateBase(),
             QString("https://varden:s3cret%2Fpw@127.0.0.1:%1/autoupdate/").arg(fixture.nginx.httpsPort()));
    QVERIFY2(fixture.gameMatches(m_v1, &error), qPrintable(error));
}

QTEST_GUILESS_MAIN(tst_UpdateFlowPassword)
#include "tst_UpdateFlowPassword.moc"
