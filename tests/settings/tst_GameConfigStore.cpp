/*
 * Tests GameConfigStore, which joins the engine registry key with profile JSON files and a
 * config.json in the Profiles folder under a base folder, and GameProfile, which reads and writes
 * one such file. init gives each test a fresh base folder, a launcher.ini QSettings inside it and
 * an empty registry folder under the config home set once in initTestCase; cleanup drops them.
 * Init takes the profile-files switch, the settings and a dialog, and FakeSettingsDialog records
 * how the store used it to fill a newly seeded profile. In these tests Init returns false where no
 * profile file existed beforehand and true everywhere else.
 */
#include "platform/RegistryKey.h"
#include "settings/GameConfigStore.h"
#include "settings/GameProfile.h"
#include "support/FakeSettingsDialog.h"
#include "update/Version.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using TestFiles::readFile;
using TestFiles::writeFile;

using Platform::RegistryKey;
using Platform::RegistryValue;
using Json = GameProfile::Json;

namespace {

// The same key path the engine store derives from its company and product names.
const std::string EngineKey = "SOFTWARE\\Quillmark\\Varden Online Client";

// Content that does not parse to a JSON object gives an empty QJsonObject, so later lookups see
// missing members instead of failing.
QJsonObject readObject(const QString& path)
{
    return QJsonDocument::fromJson(readFile(path)).object();
}

// Engine values as the game writes them: decorated names, numbers as REG_DWORD.
bool writeEngineValues(const QMap<QString, quint32>& values)
{
    RegistryKey key;
    if (!key.create(EngineKey))
        return false;
    // Each name is written decorated as plain name, "_h" and its decimal NameHash; the first
    // failed write stops the loop.
    for (auto it = values.begin(); it != values.end(); ++it) {
        const QString name = it.key() + "_h" + QString::number(EnginePreferenceStore::NameHash(it.key()));
        if (!key.setDWord(name.toStdString(), it.value()))
            return false;
    }
    return true;
}

bool engineValue(const QString& plainName, quint32& value)
{
    RegistryKey key;
    RegistryValue read;
    // Returns false, leaving value untouched, when the key or the decorated name is missing;
    // otherwise takes the DWORD field whatever the stored type.
    const QString name = plainName + "_h" + QString::number(EnginePreferenceStore::NameHash(plainName));
    if (key.open(EngineKey, RegistryKey::Access::Read) != RegistryKey::OpenResult::Opened ||
        !key.readValue(name.toStdString(), read))
        return false;
    value = read.dword;
    return true;
}

QStringList profileFiles(const QString& folder)
{
    // Only plain files ending in .profile, sorted by name.
    return QDir(folder).entryList({"*.profile"}, QDir::Files, QDir::Name);
}

} // namespace

class tst_GameConfigStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void defaultBaseFolder();
    void usesProfileFiles_data();
    void usesProfileFiles();

    void activeProfileRule_data();
    void activeProfileRule();
    void emptyFolderSeedsDefaults_data();
    void emptyFolderSeedsDefaults();
    void unusableConfigIsReplaced_data();
    void unusableConfigIsReplaced();
    void configWriteTime();
    void initWithoutDialogLoadsOnlyTheEngineStore();

    void readsFallBackToEngineStore_data();
    void readsFallBackToEngineStore();
    void setWritesEngineAndProfile_data();
    void setWritesEngineAndProfile();

    void language_data();
    void language();
    void setLanguage();

    void profileValueTypesAndPaths_data();
    void profileValueTypesAndPaths();
    void profileLoadAndSaveFailures();

private:
    // Built on m_base, so valid only between init and cleanup.
    QString profiles() const { return m_base->path() + "/Profiles"; }
    QString configPath() const { return profiles() + "/config.json"; }
    // A profile folder with the given files and a config.json, then Init with a recording dialog.
    bool initWith(GameConfigStore& store, bool useProfileFiles, FakeSettingsDialog& applier);

    QTemporaryDir m_config;
    QScopedPointer<QTemporaryDir> m_base;
    QScopedPointer<QSettings> m_settings;
};

void tst_GameConfigStore::initTestCase()
{
    QVERIFY(m_config.isValid());
    // Set before any store runs, so both the registry files and the default base folder lie under
    // m_config.
    qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8());
}

void tst_GameConfigStore::init()
{
    // Removes the registry folder so every test starts without the engine key.
    QVERIFY(QDir(m_config.path() + "/quillmark-registry").removeRecursively());
    m_base.reset(new QTemporaryDir);
    QVERIFY(m_base->isValid());
    // launcher.ini sits in the fresh base folder, so each test starts with empty launcher
    // settings.
    m_settings.reset(new QSettings(m_base->path() + "/launcher.ini", QSettings::IniFormat));
}

void tst_GameConfigStore::cleanup()
{
    // The settings object holding launcher.ini goes before the folder that contains that file.
    m_settings.reset();
    m_base.reset();
}

bool tst_GameConfigStore::initWith(GameConfigStore& store, bool useProfileFiles, FakeSettingsDialog& applier)
{
    // Passes the per-test settings and the dialog to Init and returns Init's result.
    return store.Init(useProfileFiles, m_settings.data(), &applier);
}

void tst_GameConfigStore::defaultBaseFolder()
{
    // The default base folder lies under the config home set in initTestCase; a store built
    // without a folder uses it, and one given a folder puts Profiles under that one.
    const QString expected = m_config.path() + "/unity3d/Quillmark/Varden Online Client";
    QCOMPARE(GameConfigStore::DefaultBaseFolder(), expected);
    QCOMPARE(GameConfigStore().baseFolder(), expected);
    QCOMPARE(GameConfigStore().profileFolder(), expected + "/Profiles");
    QCOMPARE(GameConfigStore(m_base->path()).profileFolder(), profiles());
}

void tst_GameConfigStore::usesProfileFiles_data()
{
    QTest::addColumn<int>("minor");
    QTest::addColumn<bool>("profileFiles");
    // Profile files start at minor version 27; only the minor number varies between rows.
    QTest::newRow("minor 0") << 0 << false;
    QTest::newRow("minor 26") << 26 << false;
    QTest::newRow("minor 27") << 27 << true;
    QTest::newRow("minor 40") << 40 << true;
}

void tst_GameConfigStore::usesProfileFiles()
{
    QFETCH(int, minor);
    QFETCH(bool, profileFiles);
    QCOMPARE(GameConfigStore::UsesProfileFiles(Version("win32", "vardenonline", 1, minor, 0, 0)), profileFiles);
}

void tst_GameConfigStore::activeProfileRule_data()
{
    QTest::addColumn<QStringList>("files"); // name, content, name, content, ...
    QTest::addColumn<QString>("active");
    QTest::addColumn<int>("loaded");

    const QString on = R"({"IsActive": true, "Name": "x"})";
    const QString off = R"({"IsActive": false, "Name": "x"})";
    // Rows fix the rule: the last active file in name order wins, and with none active the first
    // loaded one does; files that do not parse or are not JSON objects are dropped and uncounted,
    // "{}" still counts, and only .profile files are read.
    QTest::newRow("two active: the later one") << QStringList{"a.profile", on, "b.profile", on} << "b.profile" << 2;
    QTest::newRow("none active: the first one") << QStringList{"a.profile", off, "b.profile", "{}"} << "a.profile" << 2;
    QTest::newRow("one active in the middle")
        << QStringList{"a.profile", off, "b.profile", on, "c.profile", off} << "b.profile" << 3;
    QTest::newRow("active before inactive ones") << QStringList{"a.profile", on, "b.profile", off} << "a.profile" << 2;
    QTest::newRow("unparseable dropped") << QStringList{"a.profile", "{broken", "b.profile", off} << "b.profile" << 1;
    QTest::newRow("not an object dropped") << QStringList{"a.profile", "[true]", "b.profile", off} << "b.profile" << 1;
    QTest::newRow("other files ignored") << QStringList{"a.json", on, "b.profile", off} << "b.profile" << 1;
}

void tst_GameConfigStore::activeProfileRule()
{
    QFETCH(QStringList, files);
    QFETCH(QString, active);
    QFETCH(int, loaded);

    QMap<QString, QByteArray> before;
    // Walks the flat list in pairs; i + 1 < size ignores a trailing name without content.
    for (int i = 0; i + 1 < files.size(); i += 2) {
        QVERIFY(writeFile(profiles() + "/" + files[i], files[i + 1].toUtf8()));
        before.insert(files[i], files[i + 1].toUtf8());
    }
    // A usable config.json is supplied so Init has nothing to replace.
    const QByteArray config = R"({"Name": "Config", "Values": {"VardenLanguage": "IT-IT"}})";
    QVERIFY(writeFile(configPath(), config));

    GameConfigStore store(m_base->path());
    FakeSettingsDialog applier;
    QVERIFY(initWith(store, true, applier));
    QCOMPARE(int(store.profiles().size()), loaded);
    // activeProfile is checked non-null before its path is read.
    QVERIFY(store.activeProfile());
    QCOMPARE(store.activeProfile()->path(), profiles() + "/" + active);
    // With profiles present the dialog is never asked to fill one.
    QCOMPARE(applier.setStoresCalls, 0);

    // Loading changes no file and adds none.
    for (auto it = before.begin(); it != before.end(); ++it)
        QCOMPARE(readFile(profiles() + "/" + it.key()), it.value());
    // Plus one for config.json: no profile was written.
    QCOMPARE(QDir(profiles()).entryList(QDir::Files).size(), before.size() + 1);
    QCOMPARE(readFile(configPath()), config);
}

void tst_GameConfigStore::emptyFolderSeedsDefaults_data()
{
    QTest::addColumn<bool>("makeFolder");
    QTest::addColumn<QString>("otherFile");
    // A missing folder, an empty one and one holding only another file all count as having no
    // profile.
    QTest::newRow("missing folder") << false << "";
    QTest::newRow("empty folder") << true << "";
    QTest::newRow("folder without profiles") << true << "notes.txt";
}

void tst_GameConfigStore::emptyFolderSeedsDefaults()
{
    QFETCH(bool, makeFolder);
    QFETCH(QString, otherFile);
    if (makeFolder)
        QVERIFY(QDir().mkpath(profiles()));
    if (!otherFile.isEmpty())
        QVERIFY(writeFile(profiles() + "/" + otherFile, "x"));
    // DisplayMode 1 in the engine key must reach the seeded profile through the dialog.
    QVERIFY(writeEngineValues({{"DisplayMode", 1}}));

    GameConfigStore store(m_base->path());
    FakeSettingsDialog applier;
    QVERIFY(!initWith(store, true, applier));

    // One profile under a brace-less UUID name, active, with the default name key.
    const QStringList files = profileFiles(profiles());
    QCOMPARE(files.size(), 1);
    // The name must be a lowercase UUID without braces, followed by .profile.
    QVERIFY2(QRegularExpression("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\.profile$")
                 .match(files.front())
                 .hasMatch(),
             qPrintable(files.front()));
    QCOMPARE(store.activeProfile()->path(), profiles() + "/" + files.front());
    const QJsonObject profile = readObject(profiles() + "/" + files.front());
    // The name is stored as the @-prefixed key text itself.
    QCOMPARE(profile.value("Name").toString(), QString("@PROFILESETTINGSGUI_DEFAULT_PROFILE_NAME"));
    QCOMPARE(profile.value("IsActive").toBool(), true);
    QCOMPARE(profile.value("Version").toInt(-1), 0);

    // config.json from the default text.
    const QJsonObject config = readObject(configPath());
    QCOMPARE(config.value("Name").toString(), QString("Config"));
    QCOMPARE(config.value("Version").toInt(-1), 0);
    // The seeded config.json carries DE-DE, which GetLanguage then returns.
    QCOMPARE(config.value("Values").toObject().value("VardenLanguage").toString(), QString("DE-DE"));
    QCOMPARE(store.GetLanguage(), QString("DE-DE"));

    // The dialog read the engine store with profile files off, then applied into the new profile.
    QCOMPARE(applier.setStoresCalls, 1);
    QCOMPARE(applier.applyCalls, 1);
    // The dialog received the same QSettings the test passed to Init.
    QCOMPARE(applier.settings, m_settings.data());
    QVERIFY(!applier.profileFilesWhileLoading);
    QVERIFY(applier.profileFilesWhileApplying);
    QVERIFY(store.useProfileFiles());
    // DisplayMode came from the engine key while loading; Quality, absent from the key, still
    // reached the profile through the apply step.
    QCOMPARE(applier.displayMode, 1);
    QCOMPARE(profile.value("Values").toObject().value("DisplayMode").toInt(), 1);
    QCOMPARE(profile.value("Values").toObject().value("Quality").toInt(), 3);
}

void tst_GameConfigStore::unusableConfigIsReplaced_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("replaced");
    // Every row but the last must be rewritten with the default config.json: an empty object or
    // array, null, an empty file, broken JSON and a non-object; a config with Name and Values is
    // kept byte for byte.
    QTest::newRow("empty object") << QByteArray("{}") << true;
    QTest::newRow("empty array") << QByteArray(" [ ] ") << true;
    QTest::newRow("null") << QByteArray("null") << true;
    QTest::newRow("empty file") << QByteArray() << true;
    QTest::newRow("not JSON") << QByteArray("{\"Name\": ") << true;
    QTest::newRow("not an object") << QByteArray("[1, 2]") << true;
    QTest::newRow("game configuration") << QByteArray(R"({"Name": "Config", "Values": {"Other": 1}})") << false;
}

void tst_GameConfigStore::unusableConfigIsReplaced()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, replaced);
    QVERIFY(writeFile(profiles() + "/p.profile", R"({"IsActive": true})"));
    QVERIFY(writeFile(configPath(), content));

    GameConfigStore store(m_base->path());
    FakeSettingsDialog applier;
    QVERIFY(initWith(store, true, applier)); // the file existed
    // Replacing config.json does not involve the dialog.
    QCOMPARE(applier.setStoresCalls, 0);
    if (!replaced) {
        QCOMPARE(readFile(configPath()), content);
        // The kept config has no VardenLanguage, so the language falls back to EN-EN.
        QCOMPARE(store.GetLanguage(), QString("EN-EN"));
        return;
    }
    const QJsonObject config = readObject(configPath());
    QCOMPARE(config.value("Name").toString(), QString("Config"));
    QCOMPARE(config.value("Values").toObject().value("VardenLanguage").toString(), QString("DE-DE"));
    // After replacement the default text's DE-DE is the language.
    QCOMPARE(store.GetLanguage(), QString("DE-DE"));
}

void tst_GameConfigStore::configWriteTime()
{
    QVERIFY(writeEngineValues({{"Quality", 1}}));
    // The engine key's file gets a fixed whole-second modification time.
    const QString keyFile =
        m_config.path() + "/quillmark-registry/HKEY_CURRENT_USER/SOFTWARE/Quillmark/Varden Online Client.reg";
    QFile key(keyFile);
    QVERIFY(key.open(QIODevice::ReadWrite));
    QVERIFY(key.setFileTime(QDateTime::fromSecsSinceEpoch(1500000000), QFileDevice::FileModificationTime));
    key.close();

    {
        // This store goes out of scope before config.json's time is set; its Init seeds the
        // profile and writes config.json.
        GameConfigStore store(m_base->path());
        FakeSettingsDialog applier;
        QVERIFY(!initWith(store, true, applier));
        // No config.json before: the engine store's time.
        QCOMPARE(store.GetConfigWriteTime(), QDateTime::fromSecsSinceEpoch(1500000000));
    }

    // A time with a millisecond part, which GetConfigWriteTime must return exactly once
    // config.json exists.
    const QDateTime configTime = QDateTime::fromMSecsSinceEpoch(Q_INT64_C(1700000000123));
    QFile config(configPath());
    QVERIFY(config.open(QIODevice::ReadWrite));
    QVERIFY(config.setFileTime(configTime, QFileDevice::FileModificationTime));
    config.close();
    GameConfigStore store(m_base->path());
    FakeSettingsDialog applier;
    QVERIFY(initWith(store, true, applier));
    QCOMPARE(store.GetConfigWriteTime(), configTime);
}

void tst_GameConfigStore::initWithoutDialogLoadsOnlyTheEngineStore()
{
    QVERIFY(writeEngineValues({{"Quality", 2}}));
    GameConfigStore store(m_base->path());
    // Without a dialog Init loads only the engine store: no profile and no Profiles folder are
    // created, the language stays EN-EN, and SetLanguage is ignored.
    QVERIFY(!store.Init(true, m_settings.data(), nullptr));
    QVERIFY(store.engineStore().isLoaded());
    QCOMPARE(store.GetInt("Quality"), 2);
    QVERIFY(!store.activeProfile());
    QVERIFY(!QFileInfo::exists(profiles()));
    QCOMPARE(store.GetLanguage(), QString("EN-EN"));
    store.SetLanguage("FR-FR");
    QCOMPARE(store.GetLanguage(), QString("EN-EN"));
}

void tst_GameConfigStore::readsFallBackToEngineStore_data()
{
    QTest::addColumn<bool>("useProfileFiles");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("contains");
    QTest::addColumn<int>("intValue");
    QTest::addColumn<bool>("boolValue");
    QTest::addColumn<QString>("text");

    // Engine: Quality 3, Shadow 2, SkipIntroVideo 1, Bloom 2. Profile: Quality 1, SkipIntroVideo false,
    // Name "Mine".
    QTest::newRow("profile value") << true << "Quality" << true << 1 << true << "1";
    // Rows: a profile value wins over the engine, and a name missing from the profile falls back
    // to the engine; GetBool on an engine number is true only for 1, and "Mine" reads as true;
    // with profile files off the profile is ignored, its top-level Name included.
    QTest::newRow("missing in profile: engine") << true << "Shadow" << true << 2 << false << "2";
    QTest::newRow("profile boolean") << true << "SkipIntroVideo" << true << 0 << false << "false";
    QTest::newRow("engine 2 is not true") << true << "Bloom" << true << 2 << false << "2";
    QTest::newRow("profile text") << true << "Name" << true << 0 << true << "Mine";
    QTest::newRow("nowhere") << true << "SSAO" << false << 0 << false << "";
    QTest::newRow("no profile files: engine") << false << "Quality" << true << 3 << false << "3";
    QTest::newRow("engine 1 is true") << false << "SkipIntroVideo" << true << 1 << true << "1";
    QTest::newRow("no profile files: profile ignored") << false << "Name" << false << 0 << false << "";
}

void tst_GameConfigStore::readsFallBackToEngineStore()
{
    QFETCH(bool, useProfileFiles);
    QFETCH(QString, name);
    QFETCH(bool, contains);
    QFETCH(int, intValue);
    QFETCH(bool, boolValue);
    QFETCH(QString, text);

    QVERIFY(writeEngineValues({{"Quality", 3}, {"Shadow", 2}, {"SkipIntroVideo", 1}, {"Bloom", 2}}));
    QVERIFY(writeFile(profiles() + "/p.profile",
                      R"({"IsActive": true, "Name": "Mine", "Values": {"Quality": 1, "SkipIntroVideo": false}})"));
    QVERIFY(writeFile(configPath(), R"({"Name": "Config"})"));
    GameConfigStore store(m_base->path());
    FakeSettingsDialog applier;
    QVERIFY(initWith(store, useProfileFiles, applier));

    QCOMPARE(store.Contains(name), contains);
    QCOMPARE(store.GetInt(name), intValue);
    QCOMPARE(store.GetBool(name), boolValue);
    QCOMPARE(store.GetString(name), text);
}

void tst_GameConfigStore::setWritesEngineAndProfile_data()
{
    QTest::addColumn<bool>("engineOnly");
    QTest::newRow("engine and profile") << false;
    QTest::newRow("engine only") << true;
}

void tst_GameConfigStore::setWritesEngineAndProfile()
{
    QFETCH(bool, engineOnly);
    QVERIFY(writeEngineValues({{"DisplayMode", 2}, {"SkipIntroVideo", 0}}));
    QVERIFY(writeFile(profiles() + "/p.profile", R"({"IsActive": true, "Values": {"DisplayMode": 2}})"));
    QVERIFY(writeFile(configPath(), R"({"Name": "Config"})"));
    GameConfigStore store(m_base->path());
    FakeSettingsDialog applier;
    QVERIFY(initWith(store, true, applier));

    // The engine is written either way; engineOnly true keeps the profile's DisplayMode at 2 and
    // leaves SkipIntroVideo out of it.
    store.SetInt("DisplayMode", 1, engineOnly);
    store.SetBool("SkipIntroVideo", true, engineOnly);
    QVERIFY(store.Save());

    // Starts at 99 so that a read which does not overwrite it shows.
    quint32 value = 99;
    QVERIFY(engineValue("DisplayMode", value));
    QCOMPARE(value, 1u);
    QVERIFY(engineValue("SkipIntroVideo", value));
    // Both engine values end as DWORD 1, the boolean included.
    QCOMPARE(value, 1u);
    const QJsonObject values = readObject(profiles() + "/p.profile").value("Values").toObject();
    QCOMPARE(values.value("DisplayMode").toInt(), engineOnly ? 2 : 1);
    QCOMPARE(values.contains("SkipIntroVideo"), !engineOnly);
    // In the profile the boolean is a JSON boolean, while the engine got the DWORD 1.
    if (!engineOnly)
        QVERIFY(values.value("SkipIntroVideo").isBool() && values.value("SkipIntroVideo").toBool());
}

void tst_GameConfigStore::language_data()
{
    QTest::addColumn<bool>("useProfileFiles");
    QTest::addColumn<QByteArray>("config");
    QTest::addColumn<QByteArray>("engineLanguage"); // REG_BINARY as the engine writes texts; empty: none
    QTest::addColumn<QString>("language");

    const QByteArray french = R"({"Name": "Config", "Values": {"VardenLanguage": "FR-FR"}})";
    // With profile files the language is config.json's Values.VardenLanguage: EN-EN when absent, a
    // number as its text, surrounding quotes removed. Without them it is the engine's binary value
    // up to its zero byte, or an empty string when the key has none.
    QTest::newRow("from config.json") << true << french << QByteArray("RU-RU\0", 6) << "FR-FR";
    QTest::newRow("no VardenLanguage") << true << QByteArray(R"({"Name": "Config", "Values": {}})") << QByteArray()
                                       << "EN-EN";
    QTest::newRow("no Values") << true << QByteArray(R"({"Name": "Config"})") << QByteArray() << "EN-EN";
    QTest::newRow("not a string") << true << QByteArray(R"({"Name": "Config", "Values": {"VardenLanguage": 5}})")
                                  << QByteArray() << "5";
    QTest::newRow("quotes removed") << true
                                    << QByteArray(R"({"Name": "Config", "Values": {"VardenLanguage": "\"PL-PL\""}})")
                                    << QByteArray() << "PL-PL";
    QTest::newRow("from the engine") << false << french << QByteArray("RU-RU\0", 6) << "RU-RU";
    QTest::newRow("engine without language") << false << french << QByteArray() << "";
}

void tst_GameConfigStore::language()
{
    QFETCH(bool, useProfileFiles);
    QFETCH(QByteArray, config);
    QFETCH(QByteArray, engineLanguage);
    QFETCH(QString, language);

    RegistryKey key;
    // The key is created even without a language, so the store finds the key but no value.
    QVERIFY(key.create(EngineKey));
    if (!engineLanguage.isEmpty())
        QVERIFY(key.setBinary("VardenLanguage_h3624193661", engineLanguage.toStdString()));
    QVERIFY(writeFile(profiles() + "/p.profile", R"({"IsActive": true})"));
    QVERIFY(writeFile(configPath(), config));
    GameConfigStore store(m_base->path());
    FakeSettingsDialog applier;
    QVERIFY(initWith(store, useProfileFiles, applier));
    QCOMPARE(store.GetLanguage(), language);
}

void tst_GameConfigStore::setLanguage()
{
    QVERIFY(writeFile(profiles() + "/p.profile", R"({"IsActive": true})"));
    QVERIFY(writeFile(configPath(), R"({"Name": "Config", "Version": 0})"));
    {
        GameConfigStore store(m_base->path());
        FakeSettingsDialog applier;
        QVERIFY(initWith(store, false, applier));
        store.SetLanguage("KO-KR"); // without profile files: nothing
        // Save still succeeds, and config.json gains no Values.
        QVERIFY(store.Save());
        QVERIFY(!readObject(configPath()).contains("Values"));
    }
    GameConfigStore store(m_base->path());
    FakeSettingsDialog applier;
    QVERIFY(initWith(store, true, applier));
    // The change is readable at once but written only by Save, which keeps Name and indents by two
    // spaces.
    store.SetLanguage("KO-KR");
    QCOMPARE(store.GetLanguage(), QString("KO-KR"));
    QVERIFY(!readObject(configPath()).contains("Values")); // not before Save
    QVERIFY(store.Save());
    const QJsonObject config = readObject(configPath());
    QCOMPARE(config.value("Values").toObject().value("VardenLanguage").toString(), QString("KO-KR"));
    QCOMPARE(config.value("Name").toString(), QString("Config"));
    // Written with 2-space indentation.
    QVERIFY(readFile(configPath()).contains("\n  \"Name\": \"Config\""));
}

void tst_GameConfigStore::profileValueTypesAndPaths_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("pointer");
    QTest::addColumn<int>("jsonType"); // Json::value_t
    QTest::addColumn<QString>("text");

    // QTest columns hold the enum as int, so expected types are compared as ints.
    const auto type = [](Json::value_t t) { return static_cast<int>(t); };
    // Rows show where names land: value settings under /Values, graphics options one level deeper
    // under GraphicsOptions, other names at the top, and a "/" escaped as ~1 as JSON Pointer
    // requires. The JSON type follows the QVariant: int, bool, unsigned, double and qint64.
    QTest::newRow("value setting") << "Quality" << QVariant(2) << "/Values/Quality"
                                   << type(Json::value_t::number_integer) << "2";
    QTest::newRow("graphics option") << "Shadow" << QVariant(-1) << "/Values/GraphicsOptions/Shadow"
                                     << type(Json::value_t::number_integer) << "-1";
    QTest::newRow("last graphics option")
        << "AnimatedVegetation" << QVariant(1) << "/Values/GraphicsOptions/AnimatedVegetation"
        << type(Json::value_t::number_integer) << "1";
    QTest::newRow("boolean") << "SkipIntroVideo" << QVariant(true) << "/Values/SkipIntroVideo"
                             << type(Json::value_t::boolean) << "true";
    QTest::newRow("unsigned") << "FrameRateLimit" << QVariant(60u) << "/Values/FrameRateLimit"
                              << type(Json::value_t::number_unsigned) << "60";
    // 2.0 keeps its decimal point, so it stays a float when read back.
    QTest::newRow("floating") << "GammaSetting" << QVariant(2.0) << "/Values/GammaSetting"
                              << type(Json::value_t::number_float) << "2.0";
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so the exact text shows the value
    // never passed through a double.
    QTest::newRow("64-bit exact") << "Big" << QVariant(Q_INT64_C(9007199254740993)) << "/Big"
                                  << type(Json::value_t::number_integer) << "9007199254740993";
    QTest::newRow("text at the top") << "Screenmanager Resolution Width" << QVariant("wide")
                                     << "/Screenmanager Resolution Width" << type(Json::value_t::string) << "\"wide\"";
    QTest::newRow("slash in a name") << "a/b" << QVariant(1) << "/a~1b" << type(Json::value_t::number_integer) << "1";
}

void tst_GameConfigStore::profileValueTypesAndPaths()
{
    QFETCH(QString, name);
    QFETCH(QVariant, value);
    QFETCH(QString, pointer);
    QFETCH(int, jsonType);
    QFETCH(QString, text);

    GameProfile profile;
    // A path is set without Load, so Save creates the file.
    profile.setPath(m_base->path() + "/t.profile");
    QVERIFY(profile.SetValue(name, value));
    QVERIFY(profile.Contains(name));
    QVERIFY(profile.Save());

    const Json::json_pointer at(pointer.toStdString());
    QVERIFY(profile.document().contains(at));
    QCOMPARE(static_cast<int>(profile.document().at(at).type()), jsonType);
    // The file holds the value's exact text (a parser reads non-negative integers as unsigned).
    GameProfile loaded;
    // Reloaded from disk to check the file's text, not only the in-memory document.
    QVERIFY(loaded.Load(profile.path()));
    QVERIFY(loaded.document().contains(at));
    QCOMPARE(QString::fromStdString(loaded.document().at(at).dump()), text);
    QCOMPARE(loaded.GetValue(name).toString(), value.toString());
}

void tst_GameConfigStore::profileLoadAndSaveFailures()
{
    GameProfile profile;
    profile.SetName("kept");
    QVERIFY(!profile.Save()); // no path yet
    // Failed Loads leave the profile as it was: the name set in memory survives, the path stays
    // empty, and the error names the file.
    QVERIFY(!profile.Load(m_base->path() + "/missing.profile"));
    QVERIFY(writeFile(m_base->path() + "/bad.profile", "{\"Name\": "));
    QVERIFY(!profile.Load(m_base->path() + "/bad.profile"));
    QVERIFY(profile.errorString().contains("bad.profile"));
    QCOMPARE(profile.GetValue("Name").toString(), QString("kept"));
    QVERIFY(profile.path().isEmpty());

    // A member on the way that is no object cannot take the value.
    QVERIFY(profile.SetValue("Values", 3));
    // With Values holding the number 3, Quality cannot be placed under it: SetValue fails, and
    // reads report absence and 0.
    QVERIFY(!profile.SetValue("Quality", 1));
    QVERIFY(!profile.Contains("Quality"));
    QCOMPARE(profile.GetInt("Quality"), 0);
    // Types without a JSON form are refused.
    QVERIFY(!profile.SetValue("Name", QVariant(QStringList{"a"})));
    // Integers are read from the text form: a boolean is none.
    QVERIFY(profile.SetValue("Flag", true));
    QCOMPARE(profile.GetInt("Flag"), 0);
    QVERIFY(profile.GetBool("Flag"));

    // A folder named like a profile file cannot be written as one.
    QVERIFY(QDir().mkpath(m_base->path() + "/folder.profile"));
    profile.setPath(m_base->path() + "/folder.profile");
    QVERIFY(!profile.Save());
}

QTEST_GUILESS_MAIN(tst_GameConfigStore)
#include "tst_GameConfigStore.moc"
