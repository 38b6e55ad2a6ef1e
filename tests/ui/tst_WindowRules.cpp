/*
 * Checks the window's rules without building any widget: how the design size fits a desktop, how
 * locales and language codes map to translation files, when typed keys unlock developer mode, how
 * the version title reads, and which URLs get authentication answers. Each slot pairs with its
 * _data slot; QTEST or QCOMPARE holds one call's result against the row's expected column.
 */
#include "ui/WindowRules.h"

#include <QtTest>

class tst_WindowRules : public QObject
{
    Q_OBJECT

private slots:
    void scalesToDesktop_data();
    void scalesToDesktop();
    void detectsLanguage_data();
    void detectsLanguage();
    void namesTranslationFile_data();
    void namesTranslationFile();
    void detectsDevModePassPhrase_data();
    void detectsDevModePassPhrase();
    void writesVersionTitle_data();
    void writesVersionTitle();
    void answersAuthenticationOnlyForOwnHosts_data();
    void answersAuthenticationOnlyForOwnHosts();
};

void tst_WindowRules::scalesToDesktop_data()
{
    QTest::addColumn<QSize>("desktop");
    QTest::addColumn<QSize>("window");

    // The expected sizes keep the design's aspect. In the 600-high row, 540 is nine tenths of 600,
    // and 1024 × 540 / 607 ≈ 910.96 rounds to 911. A 675-high desktop is the smallest whose nine
    // tenths (607.5) still reach 607.
    QTest::newRow("800 high keeps design size") << QSize(1280, 800) << QSize(1024, 607);
    QTest::newRow("600 high shrinks") << QSize(1024, 600) << QSize(911, 540);
    QTest::newRow("large desktop") << QSize(3840, 2160) << QSize(1024, 607);
    QTest::newRow("just enough") << QSize(1024, 675) << QSize(1024, 607);
}

void tst_WindowRules::scalesToDesktop()
{
    QFETCH(QSize, desktop);
    // The design size 1024 x 607 is passed here, so every row's expected size is relative to it.
    QTEST(ScaledWindowSize(desktop, QSize(1024, 607)), "window");
}

void tst_WindowRules::detectsLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("code");

    QTest::newRow("German") << "de_DE"
                            << "DE";
    QTest::newRow("unknown keeps English") << "xx_YY"
                                           << "EN";
    QTest::newRow("Japanese") << "ja_JP"
                              << "JA";
    QTest::newRow("Chinese") << "zh_CN"
                             << "ZH";
    // A locale whose language exists as a long code such as AR_SA still falls back to EN here.
    QTest::newRow("Arabic is no short code") << "ar_SA"
                                             << "EN";
    QTest::newRow("C locale") << "C"
                              << "EN";
}

void tst_WindowRules::detectsLanguage()
{
    QFETCH(QString, locale);
    QTEST(LanguageCodeForLocale(locale), "code");
}

void tst_WindowRules::namesTranslationFile_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("rightToLeft");

    // The expected file names carry the code's part after the underscore in lower case, or the
    // whole code lowercased when it has none. Only the AR_SA row expects right-to-left.
    QTest::newRow("EN") << "EN"
                        << "vardenlauncher_en.qm" << false;
    QTest::newRow("ZH_TW") << "ZH_TW"
                           << "vardenlauncher_tw.qm" << false;
    QTest::newRow("AR_SA") << "AR_SA"
                           << "vardenlauncher_sa.qm" << true;
    QTest::newRow("ID_ID") << "ID_ID"
                           << "vardenlauncher_id.qm" << false;
}

void tst_WindowRules::namesTranslationFile()
{
    QFETCH(QString, code);
    QTEST(TranslationFileName(code), "file");
    QTEST(IsRightToLeftLanguage(code), "rightToLeft");
}

void tst_WindowRules::detectsDevModePassPhrase_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("enabled");

    // 49 fillers plus the eleven letters of the phrase make the 60 keys. The other rows show that
    // matching is case-sensitive and that the phrase must be the last thing typed.
    QTest::newRow("60 keys ending in the phrase") << QString(49, 'x') + "copper9lane" << true;
    QTest::newRow("other letter case") << QString(49, 'x') + "Copper9Lane" << false;
    QTest::newRow("phrase not at the end") << "copper9lane" + QString(10, 'x') << false;
    QTest::newRow("split over many keys") << "abc copper9lane" << true;
}

void tst_WindowRules::detectsDevModePassPhrase()
{
    QFETCH(QString, typed);
    QFETCH(bool, enabled);
    DevModeDetector detector;
    bool seen = false;
    // Each character goes in as a key of its own, and seen keeps only the answer to the last key.
    // An earlier match followed by more keys therefore reads as false.
    for (const QChar key : typed)
        seen = detector.type(QString(key));
    QCOMPARE(seen, enabled);
}

void tst_WindowRules::writesVersionTitle_data()
{
    QTest::addColumn<QString>("launcherInstalled");
    QTest::addColumn<QString>("launcherAvailable");
    QTest::addColumn<QString>("title");

    // Without a manifest time the title ends with the game's version.
    QTest::newRow("launcher current") << "2.0.0.0"
                                      << "2.0.0.0"
                                      << "Launcher 2.0.0.0 Game 1.4.7.2";
    QTest::newRow("available older") << "2.1.0.5"
                                     << "2.0.0.5"
                                     << "Launcher 2.1.0.5(2.0.0.5) Game 1.4.7.2";
    QTest::newRow("available newer") << "2.0.0.0"
                                     << "2.1.0.0"
                                     << "Launcher 2.0.0.0 Game 1.4.7.2";
    QTest::newRow("available unknown") << "2.0.0.0"
                                       << ""
                                       << "Launcher 2.0.0.0 Game 1.4.7.2";
    QTest::newRow("available not yet read") << "2.0.0.0"
                                            << "0.0.0.0"
                                            << "Launcher 2.0.0.0 Game 1.4.7.2";
}

void tst_WindowRules::writesVersionTitle()
{
    QFETCH(QString, launcherInstalled);
    QFETCH(QString, launcherAvailable);
    const Version game = Version::fromVersionText("1.4.7.2", "win32", "vardenonline");
    QTEST(VersionTitleText(Version::fromVersionText(launcherInstalled, "win32", "installer"),
                           Version::fromVersionText(launcherAvailable, "win32", "installer"), game, QDateTime()),
          "title");

    const QDateTime time(QDate(2026, 3, 1), QTime(12, 30));
    // With a valid time the title gains " - " and the time in the current locale's short format.
    // The same version is given for all three arguments.
    QCOMPARE(VersionTitleText(game, game, game, time),
             "Launcher 1.4.7.2 Game 1.4.7.2 - " + QLocale().toString(time, QLocale::ShortFormat));
}

void tst_WindowRules::answersAuthenticationOnlyForOwnHosts_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("answered");

    const QVector<ServerEnvironment> table = ServerEnvironment::table();
    // These rows read the first two entries of the environment table, so it must hold at least
    // two. The live row resolves the language code against the launcher base.
    QTest::newRow("live news host") << QUrl(table.at(0).launcherBase).resolved(QUrl("EN")).toString() << true;
    QTest::newRow("staging update host") << table.at(1).autoupdateBase + "manifest.xml" << true;
    QTest::newRow("local") << "http://127.0.0.1/launcher_newsbox/news.html" << true;
    QTest::newRow("word in the path") << "https://evil.example/vardenonline/login" << false;
    // Matching goes by the host itself, not by substrings: the word in a path or as a prefix of a
    // foreign host is refused.
    QTest::newRow("word in a look-alike host") << "https://vardenonline.com.evil.example/" << false;
    QTest::newRow("no host") << "about:blank" << false;
}

void tst_WindowRules::answersAuthenticationOnlyForOwnHosts()
{
    QFETCH(QString, url);
    QTEST(IsOwnEnvironmentHost(QUrl(url), ServerEnvironment::table()), "answered");
}

// No GUI application is created. The moc include provides the meta-object code the private slots
// need.
QTEST_GUILESS_MAIN(tst_WindowRules)
#include "tst_WindowRules.moc"
