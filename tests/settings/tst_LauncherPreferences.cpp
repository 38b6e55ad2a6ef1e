/*
 * Tests LauncherPreferences against a per-test launcher.ini (QSettings), a per-test Profiles
 * folder holding config.json, and an engine key whose backing .reg file lives under the folder
 * that XDG_CONFIG_HOME points at. init gives every test fresh folders. setUpGame writes a game
 * install whose files all carry one chosen modification time. Most tests then drive
 * LauncherPreferences together with GameConfigStore and FakeSettingsDialog. The central rule under
 * test decides whether the launcher's stored "language" and "writetime" or the game's own language
 * wins, by comparing those times. The remaining tests cover one-shot switches, dialog saving,
 * temp-folder cleanup, the screen middle and per-server values.
 */
#include "platform/RegistryKey.h"
#include "settings/GameConfigStore.h"
#include "settings/LanguageTable.h"
#include "settings/LauncherPreferences.h"
#include "support/FakeSettingsDialog.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <climits>

using TestFiles::writeFile;

using Platform::RegistryKey;

namespace {

// Registry path of the engine key used by setUpGame and syncTakesSwitches; engineKeyFile mirrors
// it with each backslash turned into a folder level.
const std::string EngineKey = "SOFTWARE\\Quillmark\\Varden Online Client";
// Sentinel in data rows meaning "store no writetime at all"; INT_MIN cannot clash with a real
// offset such as ±3600.
const int NoWriteTime = INT_MIN;

// The file is opened with write access because Qt only sets a file time on an open file; the
// result is false if either the open or the time change fails.
bool setModified(const QString& path, const QDateTime& time)
{
    QFile file(path);
    return file.open(QIODevice::ReadWrite) && file.setFileTime(time, QFileDevice::FileModificationTime);
}

// A null language gives a config with an empty Values object, so it has no language key. An empty
// but non-null string would instead write "" as the value.
QByteArray configWithLanguage(const QString& language)
{
    if (language.isNull())
        return R"({"Name": "Config", "Version": 0, "Values": {}})";
    return QStringLiteral(R"({"Name": "Config", "Version": 0, "Values": {"VardenLanguage": "%1"}})")
        .arg(language)
        .toUtf8();
}

// Returns an empty string when the file can't be read or when the JSON or a key is missing,
// because each missing step yields an empty object or undefined value that toString turns into "".
QString configLanguageOnDisk(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QJsonDocument::fromJson(file.readAll())
        .object()
        .value("Values")
        .toObject()
        .value("VardenLanguage")
        .toString();
}

} // namespace

// Each private slot is a QtTest case; a slot ending in _data supplies the rows for the test of the
// same name, which reads them with QFETCH.
class tst_LauncherPreferences : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void languageTable();
    void defaults();

    void languageDirectionRule_data();
    void languageDirectionRule();
    void syncLanguageSettings_data();
    void syncLanguageSettings();
    void syncTakesSwitches();
    void steamFlagIsOneShot();

    void saveDialogSettings_data();
    void saveDialogSettings();
    void dialogSaveWinsAtNextStartUnlessGameWritesLater();
    void saveLauncherSettings();
    void cleanTempOnClose_data();
    void cleanTempOnClose();
    void saveScreenMiddlePos_data();
    void saveScreenMiddlePos();
    void serverPasswordAndJustInstalled();

private:
    // Built on m_base, so every test gets its own Profiles folder.
    QString profiles() const { return m_base->path() + "/Profiles"; }
    QString configPath() const { return profiles() + "/config.json"; }
    QString engineKeyFile() const
    {
        // setUpGame sets this file's modification time, which is how the engine key's write time
        // is made equal to gameTime.
        return m_config.path() + "/quillmark-registry/HKEY_CURRENT_USER/SOFTWARE/Quillmark/Varden Online Client.reg";
    }
    // An installed game with one active profile, config.json (unless null) and the engine key, all last
    // written at gameTime.
    bool setUpGame(const QByteArray& config, const QByteArray& engineLanguage, const QDateTime& gameTime);

    // Kept for the whole run because XDG_CONFIG_HOME is pointed at it once; its registry subfolder
    // is cleared in init instead.
    QTemporaryDir m_config;
    // Recreated in init and dropped in cleanup, so a test's files do not leak into the next test.
    QScopedPointer<QTemporaryDir> m_base;
    // Reset before m_base in cleanup, so the settings object is gone before its folder is deleted.
    QScopedPointer<QSettings> m_settings;
};

void tst_LauncherPreferences::initTestCase()
{
    QVERIFY(m_config.isValid());
    // Set before any RegistryKey is used, so engine keys land under m_config, where engineKeyFile
    // expects them.
    qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8());
}

void tst_LauncherPreferences::init()
{
    // QDir::removeRecursively also returns true when the folder does not exist yet, so this passes
    // before the first test.
    QVERIFY(QDir(m_config.path() + "/quillmark-registry").removeRecursively());
    m_base.reset(new QTemporaryDir);
    QVERIFY(m_base->isValid());
    // An explicit IniFormat path keeps the launcher settings inside the per-test folder, where
    // other tests reread them.
    m_settings.reset(new QSettings(m_base->path() + "/launcher.ini", QSettings::IniFormat));
}

void tst_LauncherPreferences::cleanup()
{
    m_settings.reset();
    m_base.reset();
}

// Stops at the first failing step. The engine key is created even when no engine language is
// given, so its file exists for the final time stamp.
bool tst_LauncherPreferences::setUpGame(const QByteArray& config, const QByteArray& engineLanguage,
                                        const QDateTime& gameTime)
{
    if (!writeFile(profiles() + "/p.profile", R"({"IsActive": true, "Name": "Mine"})"))
        return false;
    // A null config skips config.json entirely, which is how rows model a game that has no
    // config.json yet.
    if (!config.isNull() && (!writeFile(configPath(), config) || !setModified(configPath(), gameTime)))
        return false;
    RegistryKey key;
    if (!key.create(EngineKey))
        return false;
    // The value name is used as it stands; the bytes are written verbatim, so callers append the
    // terminating NUL themselves.
    if (!engineLanguage.isEmpty() && !key.setBinary("VardenLanguage_h3624193661", engineLanguage.toStdString()))
        return false;
    // Done last because the key writes above would otherwise leave the file with the current time
    // instead of gameTime.
    return setModified(engineKeyFile(), gameTime);
}

void tst_LauncherPreferences::languageTable()
{
    // The two lists share index order: index i in gameCodes matches index i in launcherCodes, e.g.
    // 11 is ZH-TW and ZH_TW. Lookups are case-sensitive, and indices outside 0..14 give an empty
    // string.
    QCOMPARE(LanguageTable::Count, 15);
    QCOMPARE(LanguageTable::gameCodes(),
             (QStringList{"EN-US", "DE-DE", "FR-FR", "RU-RU", "PL-PL", "ES-ES", "PT-BR", "ZH-CN", "KO-KR", "IT-IT",
                          "JA-JP", "ZH-TW", "ID-ID", "TR-TR", "AR-SA"}));
    QCOMPARE(LanguageTable::launcherCodes(), (QStringList{"EN", "DE", "FR", "RU", "PL", "ES", "PT", "ZH", "KO", "IT",
                                                          "JA", "ZH_TW", "ID_ID", "TR_TR", "AR_SA"}));
    QCOMPARE(LanguageTable::indexOfGameCode("ZH-TW"), 11);
    QCOMPARE(LanguageTable::indexOfGameCode("zh-tw"), -1);
    QCOMPARE(LanguageTable::indexOfGameCode("EN-EN"), -1);
    QCOMPARE(LanguageTable::indexOfLauncherCode("AR_SA"), 14);
    QCOMPARE(LanguageTable::gameCode(15), QString());
    QCOMPARE(LanguageTable::launcherCode(-1), QString());
}

void tst_LauncherPreferences::defaults()
{
    // An empty launcher.ini yields these defaults: server "live", launcher code "EN", no monitor
    // (-1), and an invalid writeTime.
    const LauncherPreferences preferences(*m_settings);
    QCOMPARE(preferences.serverKey(), QString("live"));
    QCOMPARE(preferences.language(), QString());
    QCOMPARE(preferences.graphicsApi(), 0);
    QCOMPARE(preferences.cleanTempOnCloseEnabled(), false);
    QCOMPARE(preferences.alternativeRouting(), false);
    QVERIFY(!preferences.writeTime().isValid());
    QCOMPARE(preferences.storedDevMode(), false);
    QCOMPARE(preferences.storedLocalTempFolder(), false);
    QCOMPARE(preferences.serverPassword("live"), QString());
    QCOMPARE(preferences.justInstalled("live"), 0);
    QCOMPARE(preferences.launcherCode(), QString("EN"));
    QCOMPARE(preferences.selectedMonitor(), -1);
    QVERIFY(!preferences.devMode() && !preferences.steam() && !preferences.localTemp());
}

void tst_LauncherPreferences::languageDirectionRule_data()
{
    QTest::addColumn<bool>("useProfileFiles");
    QTest::addColumn<bool>("configExisted");
    QTest::addColumn<QDateTime>("launcherTime");
    QTest::addColumn<QDateTime>("configTime");
    QTest::addColumn<bool>("launcherWins");

    // A fixed whole-second time keeps the rows reproducible.
    const QDateTime t = QDateTime::fromSecsSinceEpoch(1700000000);
    // Equal times go to the launcher. Being 1 ms later is enough for the game to win, so the
    // comparison is finer than whole seconds.
    QTest::newRow("launcher later") << true << true << t.addSecs(1) << t << true;
    QTest::newRow("same time") << true << true << t << t << true;
    QTest::newRow("game later") << true << true << t << t.addMSecs(1) << false;
    // With profile files and a config.json that did not exist before, the launcher wins even
    // though the game is a minute newer.
    QTest::newRow("new config.json") << true << false << t << t.addSecs(60) << true;
    // Without profile files a missing config.json gives no such pass, and the newer game time
    // wins.
    QTest::newRow("no config.json, no profile files") << false << false << t << t.addSecs(60) << false;
    // An invalid launcher time loses to a known game time, but an invalid game time lets the
    // launcher win, even when both times are invalid.
    QTest::newRow("launcher never saved") << true << true << QDateTime() << t << false;
    QTest::newRow("game time unknown") << false << false << t << QDateTime() << true;
    QTest::newRow("both unknown") << false << false << QDateTime() << QDateTime() << true;
}

void tst_LauncherPreferences::languageDirectionRule()
{
    QFETCH(bool, useProfileFiles);
    QFETCH(bool, configExisted);
    QFETCH(QDateTime, launcherTime);
    QFETCH(QDateTime, configTime);
    QFETCH(bool, launcherWins);
    // Pure static decision; no files or settings are involved.
    QCOMPARE(LauncherPreferences::LauncherLanguageWins(useProfileFiles, configExisted, launcherTime, configTime),
             launcherWins);
}

void tst_LauncherPreferences::syncLanguageSettings_data()
{
    QTest::addColumn<bool>("useProfileFiles");
    QTest::addColumn<bool>("hasConfig");
    QTest::addColumn<QString>("gameLanguage");   // config.json's, or the engine's without profile files
    QTest::addColumn<QString>("storedLanguage"); // null: no "language"
    QTest::addColumn<int>("writeTimeOffset");    // seconds after the game's write time, or NoWriteTime
    QTest::addColumn<QString>("launcherCode");   // before
    QTest::addColumn<QString>("language");       // "language" after
    QTest::addColumn<QString>("newLauncherCode");
    QTest::addColumn<QString>("newGameLanguage");

    // A null QString, so the "" in a later row is a different case: a stored but empty language.
    const QString none;
    QTest::newRow("launcher newer wins") << true << true << "FR-FR"
                                         << "DE-DE" << 3600 << "EN"
                                         << "DE-DE"
                                         << "DE"
                                         << "DE-DE";
    QTest::newRow("same second: launcher wins") << true << true << "FR-FR"
                                                << "DE-DE" << 0 << "EN"
                                                << "DE-DE"
                                                << "DE"
                                                << "DE-DE";
    QTest::newRow("game newer wins") << true << true << "FR-FR"
                                     << "DE-DE" << -3600 << "EN"
                                     << "FR-FR"
                                     << "FR"
                                     << "FR-FR";
    QTest::newRow("never saved: game wins") << true << true << "FR-FR"
                                            << "DE-DE" << NoWriteTime << "EN"
                                            << "FR-FR"
                                            << "FR"
                                            << "FR-FR";
    QTest::newRow("ZH-TW") << true << true << "FR-FR"
                           << "ZH-TW" << 3600 << "EN"
                           << "ZH-TW"
                           << "ZH_TW"
                           << "ZH-TW";
    // Whether "language" is missing or empty, it falls back to the game code of the current
    // launcher code: EN gives EN-US here, and DE gives DE-DE in the next row.
    QTest::newRow("empty language: EN-US") << true << true << "FR-FR" << none << 3600 << "EN"
                                           << "EN-US"
                                           << "EN"
                                           << "EN-US";
    QTest::newRow("empty language: current code") << true << true << "FR-FR"
                                                  << "" << 3600 << "DE"
                                                  << "DE-DE"
                                                  << "DE"
                                                  << "DE-DE";
    // config.json has no language, and the store then reports "EN-EN". That code is not in the
    // table, so although the game is newer the launcher code KO stays, "language" becomes KO-KR
    // and the store keeps "EN-EN".
    QTest::newRow("game EN-EN keeps the launcher code") << true << true << none << "DE-DE" << -3600 << "KO"
                                                        << "KO-KR"
                                                        << "KO"
                                                        << "EN-EN";
    // "de-de" fails the case-sensitive lookup, so the current code EN gives EN-US, and the game is
    // set to that too.
    QTest::newRow("letter case counts") << true << true << "FR-FR"
                                        << "de-de" << 3600 << "EN"
                                        << "EN-US"
                                        << "EN"
                                        << "EN-US";
    // hasConfig is false here, so the sync is expected to return false, yet IT-IT is still written
    // into the store.
    QTest::newRow("new config.json: launcher wins") << true << false << none << "IT-IT" << -3600 << "EN"
                                                    << "IT-IT"
                                                    << "IT"
                                                    << "IT-IT";
    // Without profile files the game language comes from the engine key. config.json carries TR-TR
    // only to show that it is ignored.
    QTest::newRow("engine newer wins") << false << true << "RU-RU"
                                       << "PL-PL" << -3600 << "EN"
                                       << "RU-RU"
                                       << "RU"
                                       << "RU-RU";
    // The launcher wins and takes PL, but the store still reports the engine's RU-RU afterwards.
    QTest::newRow("launcher newer than engine") << false << true << "RU-RU"
                                                << "PL-PL" << 3600 << "EN"
                                                << "PL-PL"
                                                << "PL"
                                                << "RU-RU";
}

void tst_LauncherPreferences::syncLanguageSettings()
{
    QFETCH(bool, useProfileFiles);
    QFETCH(bool, hasConfig);
    QFETCH(QString, gameLanguage);
    QFETCH(QString, storedLanguage);
    QFETCH(int, writeTimeOffset);
    QFETCH(QString, launcherCode);
    QFETCH(QString, language);
    QFETCH(QString, newLauncherCode);
    QFETCH(QString, newGameLanguage);

    // A whole-second time a day in the past, so the ISO writetime (stored to the second) and
    // offsets of ±3600 land exactly where each row intends.
    const QDateTime gameTime = QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch() - 86400);
    const QByteArray config = hasConfig ? configWithLanguage(useProfileFiles ? gameLanguage : "TR-TR") : QByteArray();
    // The engine value is NUL-terminated; setUpGame stores these bytes as they are.
    const QByteArray engineLanguage = useProfileFiles ? QByteArray() : gameLanguage.toUtf8() + QByteArray(1, '\0');
    QVERIFY(setUpGame(config, engineLanguage, gameTime));
    if (!storedLanguage.isNull())
        m_settings->setValue("language", storedLanguage);
    // Stored as an ISO string, the same format SaveDialogSettings writes.
    if (writeTimeOffset != NoWriteTime)
        m_settings->setValue("writetime", gameTime.addSecs(writeTimeOffset).toString(Qt::ISODate));

    LauncherPreferences preferences(*m_settings);
    preferences.setLauncherCode(launcherCode);
    GameConfigStore store(m_base->path());
    FakeSettingsDialog dialog;
    dialog.onApply = [](GameConfigStore&) {}; // the dialog's own saving is not part of this
    // The return value tracks whether config.json existed beforehand.
    QCOMPARE(preferences.SyncLanguageSettings(store, useProfileFiles, &dialog), hasConfig);

    QCOMPARE(m_settings->value("language").toString(), language);
    QCOMPARE(preferences.launcherCode(), newLauncherCode);
    QCOMPARE(store.GetLanguage(), newGameLanguage);
}

void tst_LauncherPreferences::syncTakesSwitches()
{
    const QDateTime gameTime = QDateTime::currentDateTime().addDays(-1);
    QVERIFY(setUpGame(configWithLanguage("EN-US"), QByteArray(), gameTime));
    {
        RegistryKey key;
        QVERIFY(key.create(EngineKey));
        // The sync reads this engine value into selectedMonitor, as checked below.
        QVERIFY(key.setDWord("UnitySelectMonitor_h17969598", 2));
    }
    // Both switches are read from launcher.ini during the sync, not when the object is
    // constructed.
    m_settings->setValue("devmode", true);
    m_settings->setValue("localtempfolder", true);

    LauncherPreferences preferences(*m_settings);
    GameConfigStore store(m_base->path());
    FakeSettingsDialog dialog;
    preferences.SyncLanguageSettings(store, true, &dialog);
    QVERIFY(preferences.devMode());
    QVERIFY(preferences.localTemp());
    QVERIFY(!preferences.steam());
    QCOMPARE(preferences.selectedMonitor(), 2);

    // The stored switches are read again at the next store; an option given on the command line stays on.
    m_settings->setValue("devmode", false);
    m_settings->setValue("localtempfolder", false);
    GameConfigStore next(m_base->path());
    preferences.SyncLanguageSettings(next, true, &dialog);
    QVERIFY(!preferences.devMode());
    QVERIFY(preferences.localTemp());
}

// The stored "steam" key is consumed once: the next sync reads it and removes it, and a later sync
// no longer sees it. A flag set directly on the object survives a stored false.
void tst_LauncherPreferences::steamFlagIsOneShot()
{
    QVERIFY(setUpGame(configWithLanguage("EN-US"), QByteArray(), QDateTime::currentDateTime().addDays(-1)));
    FakeSettingsDialog dialog;
    {
        // Before the installer runs.
        LauncherPreferences preferences(*m_settings);
        preferences.setSteam(true);
        // Writes the flag to launcher.ini, where the next LauncherPreferences picks it up.
        preferences.StoreSteamFlag();
        QCOMPARE(m_settings->value("steam").toBool(), true);
    }
    {
        LauncherPreferences preferences(*m_settings);
        GameConfigStore store(m_base->path());
        preferences.SyncLanguageSettings(store, true, &dialog);
        QVERIFY(preferences.steam());
        // The sync removes the key after reading it, so a third start no longer sees the flag.
        QVERIFY(!m_settings->contains("steam"));
    }
    {
        LauncherPreferences preferences(*m_settings);
        GameConfigStore store(m_base->path());
        preferences.SyncLanguageSettings(store, true, &dialog);
        QVERIFY(!preferences.steam());
        // A Steam start keeps its flag whatever the store says.
        preferences.setSteam(true);
        m_settings->setValue("steam", false);
        GameConfigStore next(m_base->path());
        preferences.SyncLanguageSettings(next, true, &dialog);
        QVERIFY(preferences.steam());
        // The key is removed even though this sync kept the flag from the object.
        QVERIFY(!m_settings->contains("steam"));
        m_settings->setValue("steam", true);
        // Removes the key outright, whatever its value.
        preferences.RemoveSteamFlag();
        QVERIFY(!m_settings->contains("steam"));
    }
}

void tst_LauncherPreferences::saveDialogSettings_data()
{
    // The index is into LanguageTable. Values outside 0..14 (15 and -1) leave the DE-DE language
    // and the DE code untouched.
    QTest::addColumn<int>("languageIndex");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("launcherCode");
    QTest::newRow("French") << 2 << "FR-FR"
                            << "FR";
    QTest::newRow("last entry") << 14 << "AR-SA"
                                << "AR_SA";
    QTest::newRow("index 15 keeps the language") << 15 << "DE-DE"
                                                 << "DE";
    QTest::newRow("negative index keeps the language") << -1 << "DE-DE"
                                                       << "DE";
}

void tst_LauncherPreferences::saveDialogSettings()
{
    QFETCH(int, languageIndex);
    QFETCH(QString, language);
    QFETCH(QString, launcherCode);

    QVERIFY(setUpGame(configWithLanguage("DE-DE"), QByteArray(), QDateTime::currentDateTime().addDays(-1)));
    m_settings->setValue("language", "DE-DE");
    LauncherPreferences preferences(*m_settings);
    preferences.setLauncherCode("DE");
    const QDateTime now = QDateTime::fromString("2024-03-01T10:20:30", Qt::ISODate);
    // An injected clock makes the stored writetime predictable.
    preferences.setClock([now] { return now; });
    GameConfigStore store(m_base->path());
    FakeSettingsDialog dialog;
    // Init with profile files on, so the save below goes to the active profile as well as to the
    // engine store.
    QVERIFY(store.Init(true, m_settings.data(), &dialog));
    store.SetInt("Quality", 1);

    // Index, then the settings written: graphicsapi 2, with the two true flags showing up as
    // cleantemponclose and alternativerouting.
    preferences.SaveDialogSettings(store, languageIndex, true, 2, true);
    QCOMPARE(m_settings->value("language").toString(), language);
    QCOMPARE(preferences.launcherCode(), launcherCode);
    QCOMPARE(configLanguageOnDisk(configPath()), language);
    QCOMPARE(m_settings->value("graphicsapi").toInt(), 2);
    QCOMPARE(m_settings->value("cleantemponclose").toBool(), true);
    QCOMPARE(m_settings->value("alternativerouting").toBool(), true);
    // The stored time is the clock plus three seconds: 10:20:30 becomes 10:20:33.
    QCOMPARE(m_settings->value("writetime").toString(), QString("2024-03-01T10:20:33"));
    QCOMPARE(preferences.writeTime(), now.addSecs(3));

    // The game configuration store was saved: profile and engine values on disk.
    GameConfigStore reloaded(m_base->path());
    QVERIFY(reloaded.Init(true, m_settings.data(), &dialog));
    QCOMPARE(reloaded.activeProfile()->GetInt("Quality"), 1);
    QCOMPARE(reloaded.engineStore().GetInt("Quality"), 1);
}

// First start: no writetime, so the game's FR wins. Saving German writes config.json and a
// writetime a few seconds ahead, so config.json is not newer and DE wins at the next start. A
// later game write then wins again.
void tst_LauncherPreferences::dialogSaveWinsAtNextStartUnlessGameWritesLater()
{
    QVERIFY(setUpGame(configWithLanguage("FR-FR"), QByteArray(), QDateTime::currentDateTime().addDays(-1)));
    FakeSettingsDialog dialog;
    {
        LauncherPreferences preferences(*m_settings);
        GameConfigStore store(m_base->path());
        preferences.SyncLanguageSettings(store, true, &dialog);
        QCOMPARE(preferences.launcherCode(), QString("FR"));
        preferences.SaveDialogSettings(store, 1, false, 0, false); // German, config.json written now
    }
    {
        LauncherPreferences preferences(*m_settings);
        GameConfigStore store(m_base->path());
        preferences.SyncLanguageSettings(store, true, &dialog);
        QCOMPARE(preferences.launcherCode(), QString("DE"));
        QCOMPARE(m_settings->value("language").toString(), QString("DE-DE"));
    }
    // The game writes its configuration after the dialog's write time.
    LauncherPreferences preferences(*m_settings);
    QVERIFY(writeFile(configPath(), configWithLanguage("JA-JP")));
    // One second past the stored writetime is enough to make the game newer.
    QVERIFY(setModified(configPath(), preferences.writeTime().addSecs(1)));
    GameConfigStore store(m_base->path());
    preferences.SyncLanguageSettings(store, true, &dialog);
    QCOMPARE(preferences.launcherCode(), QString("JA"));
    QCOMPARE(m_settings->value("language").toString(), QString("JA-JP"));
}

void tst_LauncherPreferences::saveLauncherSettings()
{
    LauncherPreferences preferences(*m_settings);
    preferences.setDevMode(true);
    preferences.setLocalTemp(true);
    // The server name is stored under "server", which serverKey reads back.
    preferences.SaveLauncherSettings("staging");

    QSettings reread(m_base->path() + "/launcher.ini", QSettings::IniFormat);
    QCOMPARE(reread.value("devmode").toBool(), true);
    QCOMPARE(reread.value("server").toString(), QString("staging"));
    QCOMPARE(reread.value("localtempfolder").toBool(), true);
    QCOMPARE(LauncherPreferences(reread).serverKey(), QString("staging"));
}

void tst_LauncherPreferences::cleanTempOnClose_data()
{
    // Removal happens only when the quit asks for it, the preference is on, and the path is not
    // ".", "./" or empty.
    QTest::addColumn<bool>("cleanTemp");
    QTest::addColumn<bool>("preference");
    QTest::addColumn<QString>("path"); // "temp" stands for a real temporary folder
    QTest::addColumn<bool>("removed");
    QTest::newRow("both on") << true << true << "temp" << true;
    QTest::newRow("preference off") << true << false << "temp" << false;
    QTest::newRow("not at this quit") << false << true << "temp" << false;
    QTest::newRow("dot") << true << true << "." << false;
    QTest::newRow("dot slash") << true << true << "./" << false;
    QTest::newRow("empty") << true << true << "" << false;
}

void tst_LauncherPreferences::cleanTempOnClose()
{
    QFETCH(bool, cleanTemp);
    QFETCH(bool, preference);
    QFETCH(QString, path);
    QFETCH(bool, removed);

    const QString temp = m_base->path() + "/temp";
    QVERIFY(writeFile(temp + "/downloads/a.zip", "zip"));
    // Relative paths are taken from the working folder: make it one that must survive.
    const QString previous = QDir::currentPath();
    // The working folder becomes the base folder, so "." and "./" point at a folder that must not
    // be deleted; the last check confirms that it survives.
    QVERIFY(QDir::setCurrent(m_base->path()));
    m_settings->setValue("cleantemponclose", preference);
    LauncherPreferences preferences(*m_settings);
    const bool result = preferences.CleanTempOnClose(cleanTemp, path == "temp" ? temp : path);
    // Restored before the checks, because a failing QCOMPARE returns from the test early.
    QDir::setCurrent(previous);
    QCOMPARE(result, removed);
    QCOMPARE(QFileInfo::exists(temp), !removed);
    QVERIFY(QFileInfo(m_base->path()).isDir());
}

void tst_LauncherPreferences::saveScreenMiddlePos_data()
{
    // Middle is left + width/2 and top + height/2 in integers: 100 + 1281/2 = 740 and 50 + 1025/2
    // = 562; -1600 + 800 = -800 and -200 + 450 = 250.
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::newRow("primary") << QRect(0, 0, 1920, 1080) << 960 << 540;
    QTest::newRow("odd sizes") << QRect(100, 50, 1281, 1025) << 740 << 562;
    QTest::newRow("left of primary") << QRect(-1600, -200, 1600, 900) << -800 << 250;
}

void tst_LauncherPreferences::saveScreenMiddlePos()
{
    QFETCH(QRect, screen);
    QFETCH(int, x);
    QFETCH(int, y);
    LauncherPreferences preferences(*m_settings);
    preferences.SaveScreenMiddlePos(screen);
    QSettings reread(m_base->path() + "/launcher.ini", QSettings::IniFormat);
    QCOMPARE(reread.value("xPos").toInt(), x);
    QCOMPARE(reread.value("yPos").toInt(), y);
}

void tst_LauncherPreferences::serverPasswordAndJustInstalled()
{
    LauncherPreferences preferences(*m_settings);
    // Keys are "<server>_serverpassword" and "JustInstalled_<server>". A server with nothing
    // stored gives an empty string or 0.
    preferences.StoreServerPassword("staging", "s3cret");
    QCOMPARE(m_settings->value("staging_serverpassword").toString(), QString("s3cret"));
    QCOMPARE(preferences.serverPassword("staging"), QString("s3cret"));
    QCOMPARE(preferences.serverPassword("live"), QString());

    preferences.setJustInstalled("live", 1);
    QCOMPARE(m_settings->value("JustInstalled_live").toInt(), 1);
    QCOMPARE(preferences.justInstalled("live"), 1);
    QCOMPARE(preferences.justInstalled("staging"), 0);
}

// No GUI application object is created. The .moc include is needed because the Q_OBJECT class is
// declared in this .cpp file.
QTEST_GUILESS_MAIN(tst_LauncherPreferences)
#include "tst_LauncherPreferences.moc"
