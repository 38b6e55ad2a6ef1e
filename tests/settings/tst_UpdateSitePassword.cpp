// The password of a protected update site: the address that carries it keeps the site's own scheme and
// port, a refused password is named as such, the password never reaches the log, and the preferences
// file that keeps it is private to its owner.

#include "log/Logger.h"
#include "settings/LauncherPreferences.h"
#include "settings/UpdateSitePassword.h"
#include "support/LogCapture.h"
#include "support/UpdateFlowFixture.h"

#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QFileDevice::Permissions OwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
const QFileDevice::Permissions GroupOrOthers = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                               QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                               QFileDevice::WriteOther | QFileDevice::ExeOther;

bool isPrivate(const QString& path)
{
    const QFileDevice::Permissions permissions = QFile::permissions(path);
    return (permissions & OwnerOnly) == OwnerOnly && (permissions & GroupOrOthers) == 0;
}

} // namespace

class tst_UpdateSitePassword : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void baseWithPassword_data();
    void baseWithPassword();
    void httpSiteTakesPasswordAndNamesARefusedOne();
    void preferencesFileIsPrivate_data();
    void preferencesFileIsPrivate();

private:
    QSharedPointer<LogCapture> m_log;
};

void tst_UpdateSitePassword::initTestCase()
{
    m_log = LogCapture::install();
    Logger::instance().setLevel(Logging::Trace);
}

void tst_UpdateSitePassword::baseWithPassword_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("expected");

    QTest::newRow("http") << "http://cdn.varden.test/autoupdate/"
                          << "pw"
                          << "http://varden:pw@cdn.varden.test/autoupdate/";
    QTest::newRow("http with port") << "http://127.0.0.1:8080/autoupdate/"
                                    << "pw"
                                    << "http://varden:pw@127.0.0.1:8080/autoupdate/";
    QTest::newRow("https") << "https://cdn.varden.test/autoupdate/"
                           << "pw"
                           << "https://varden:pw@cdn.varden.test/autoupdate/";
    QTest::newRow("https with port") << "https://127.0.0.1:8443/staging/autoupdate/"
                                     << "pw"
                                     << "https://varden:pw@127.0.0.1:8443/staging/autoupdate/";
    // A ":" inside the password may stay: only the first one ends the user name.
    QTest::newRow("reserved characters") << "http://cdn.varden.test:81/a/"
                                         << "p@ss:w/rd?#%"
                                         << "http://varden:p%40ss:w%2Frd%3F%23%25@cdn.varden.test:81/a/";
    QTest::newRow("blank and non-ASCII") << "https://cdn.varden.test/a/"
                                         << "grüne Tür"
                                         << "https://varden:gr%C3%BCne%20T%C3%BCr@cdn.varden.test/a/";
    QTest::newRow("no scheme") << "cdn.varden.test/autoupdate/"
                               << "pw"
                               << "";
    QTest::newRow("other scheme") << "ftp://cdn.varden.test/autoupdate/"
                                  << "pw"
                                  << "";
    QTest::newRow("empty") << ""
                           << "pw"
                           << "";
}

void tst_UpdateSitePassword::baseWithPassword()
{
    QFETCH(QString, base);
    QFETCH(QString, password);
    QFETCH(QString, expected);

    const QString result = UpdateBaseWithPassword(base, QStringLiteral("varden"), password);
    QCOMPARE(result, expected);
    if (!expected.isEmpty()) {
        const QUrl parsed(result);
        QCOMPARE(parsed.password(QUrl::FullyDecoded), password);
        QCOMPARE(parsed.scheme(), QUrl(base).scheme());
        QCOMPARE(parsed.port(), QUrl(base).port());
    }
}

// A site behind HTTP authentication served over plain http: the first password is wrong, the window
// says so and asks again, the second one is taken over http to the site's own port.
void tst_UpdateSitePassword::httpSiteTakesPasswordAndNamesARefusedOne()
{
    UpdateFlowFixture fixture;
    QString error;
    const ReleaseFixture::Files v1 = {{"Varden-Online.exe", QByteArray(20000, 'v')}, {"data/a.txt", "alpha"}};
    QVERIFY2(fixture.publish({{"1.0.0.0", v1}}, &error), qPrintable(error));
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
    fixture.createFlow(fixture.nginxBase(false));
    fixture.view.passwordAnswers = {qMakePair(true, QStringLiteral("wr0ng-guess")),
                                    qMakePair(true, QStringLiteral("s3cret/pw"))};
    m_log->clear();

    const UpdateFlowFixture::Result result = fixture.runPass();
    QVERIFY2(result.outcome == UpdateFlowFixture::Outcome::Finished, qPrintable(result.message));
    QCOMPARE(fixture.view.prompts.size(), 2);
    QVERIFY2(fixture.view.shownKeys().contains("The password was not accepted"),
             qPrintable(fixture.view.shownKeys().join('\n')));
    QCOMPARE(fixture.flow->autoupdateBase(),
             QString("http://varden:s3cret%2Fpw@127.0.0.1:%1/autoupdate/").arg(fixture.nginx.httpPort()));
    QVERIFY2(fixture.gameMatches(v1, &error), qPrintable(error));

    for (Logging::Level level : {Logging::Trace, Logging::Debug, Logging::Info, Logging::Warn, Logging::Error}) {
        for (const QString& line : m_log->messages(level)) {
            QVERIFY2(!line.contains("s3cret") && !line.contains("wr0ng-guess"), qPrintable(line));
        }
    }
}

void tst_UpdateSitePassword::preferencesFileIsPrivate_data()
{
    QTest::addColumn<bool>("existedOpen");
    QTest::newRow("new file") << false;
    QTest::newRow("file readable by all before") << true;
}

void tst_UpdateSitePassword::preferencesFileIsPrivate()
{
    QFETCH(bool, existedOpen);
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QString path = home.filePath("config/Quillmark/Varden Online Launcher.conf");
    if (existedOpen) {
        QVERIFY(QDir().mkpath(home.filePath("config/Quillmark")));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[General]\nserver=live\n");
        file.close();
        QVERIFY(QFile::setPermissions(path, OwnerOnly | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    }
    QSettings settings(path, QSettings::IniFormat);
    LauncherPreferences preferences(settings);
    if (existedOpen)
        QVERIFY(isPrivate(path));

    preferences.StoreServerPassword("staging", "s3cret");
    QVERIFY(isPrivate(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("s3cret"));

    // Rewritten by a later save: still private.
    preferences.SaveLauncherSettings("live");
    QVERIFY(isPrivate(path));
}

QTEST_GUILESS_MAIN(tst_UpdateSitePassword)
#include "tst_UpdateSitePassword.moc"
