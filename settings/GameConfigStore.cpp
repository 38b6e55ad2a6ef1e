/*
 * Chooses, per setting, between the active game profile with its config.json and the engine's
 * registry preferences, and keeps both in step. Init() reloads the engine store, then
 * LoadProfiles() reads the profile folder and config.json, creating a default profile and a
 * default config when needed. Reads go to the active profile only when profile files are in use
 * and that profile holds the name; otherwise they go to the engine store. Writes always update the
 * engine store and also the active profile. Save() writes the engine store, then the active
 * profile and config.json. The language lives in the config's "Values" object rather than in a
 * profile.
 */
#include "settings/GameConfigStore.h"

#include "log/Logger.h"
#include "platform/KnownFolders.h"
#include "settings/SettingsApplier.h"
#include "update/Version.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QUuid>

namespace {

using Json = GameProfile::Json;

const char* const LanguageSetting = "VardenLanguage";
const char* const ValuesMember = "Values";

// The JSON value as text, with the quotes of a JSON string (and any other double quote) removed.
QString textWithoutQuotes(const Json& value)
{
    std::string text;
    try {
        text = value.is_string() ? value.get<std::string>() : value.dump();
    } catch (const Json::exception&) {
        return QString();
    }
    return QString::fromStdString(text).remove(QLatin1Char('"'));
}

} // namespace

GameConfigStore::GameConfigStore(const QString& baseFolder)
    : m_baseFolder(baseFolder.isEmpty() ? DefaultBaseFolder() : baseFolder),
      m_engineStore(QLatin1String(CompanyName), QLatin1String(ProductName))
{
}

QString GameConfigStore::DefaultBaseFolder()
{
    // The result is the engine data folder followed by "/<CompanyName>/<ProductName>".
    return QString::fromStdString(Platform::engineDataFolder()) +
           QStringLiteral("/%1/%2").arg(QLatin1String(CompanyName), QLatin1String(ProductName));
}

bool GameConfigStore::UsesProfileFiles(const Version& installedGame)
{
    // Only the minor number is compared: 1.27 gives true, and both 1.26 and 2.5 give false.
    return installedGame.minor() > 26;
}

QByteArray GameConfigStore::DefaultConfigText()
{
    // A JSON object with Name "Config", Version 0 and a Values object holding only VardenLanguage
    // "DE-DE".
    return QByteArrayLiteral(
        "\n\t\t{\n            \"Name\": \"Config\",\n            \"Version\" : 0,\n"
        "            \"Values\" : \n\t\t\t{\n\t\t\t\t\"VardenLanguage\": \"DE-DE\"\n\t\t\t}\n\t\t}");
}

QString GameConfigStore::profileFolder() const
{
    return m_baseFolder + QStringLiteral("/Profiles");
}

GameProfile* GameConfigStore::activeProfile()
{
    // An index of -1 means that no profile is active.
    return m_activeIndex < 0 ? nullptr : &m_profiles[static_cast<std::size_t>(m_activeIndex)];
}

const GameProfile* GameConfigStore::activeProfile() const
{
    return m_activeIndex < 0 ? nullptr : &m_profiles[static_cast<std::size_t>(m_activeIndex)];
}

bool GameConfigStore::Init(bool useProfileFiles, QSettings* launcherSettings, SettingsApplier* dialog)
{
    m_useProfileFiles = useProfileFiles;
    // The store is rebuilt, so values and changed names from an earlier Init() are dropped. The
    // result of Load() is not checked. The write time taken here is replaced by the file's time
    // when config.json exists.
    m_engineStore = EnginePreferenceStore(QLatin1String(CompanyName), QLatin1String(ProductName));
    m_engineStore.Load();
    m_configWriteTime = m_engineStore.GetWriteTime();
    LOG_INFO() << "Game settings kept in" << (useProfileFiles ? "profile files" : "engine preferences");
    if (!dialog)
        return false;

    const bool configExisted = LoadProfiles(profileFolder());
    if (!configExisted) {
        LOG_INFO() << "New game configuration in" << profileFolder() << "- copying the engine preferences into it";
        // The dialog must read every value from the engine store, the new profile holds none yet.
        m_useProfileFiles = false;
        dialog->SetStores(launcherSettings, this);
        // The flag is restored before ApplySettings(), so later reads use the chosen source again.
        m_useProfileFiles = useProfileFiles;
        dialog->ApplySettings();
    }
    // The result is true only when config.json was already there, even if it was not valid JSON.
    return configExisted;
}

bool GameConfigStore::LoadProfiles(const QString& folder)
{
    m_profiles.clear();
    m_activeIndex = -1;
    bool configExisted = false;
    if (QFileInfo(folder).isDir()) {
        loadProfileFiles(folder);
        m_configPath = folder + QStringLiteral("/config.json");
        configExisted = loadConfig(m_configPath);
    }
    if (m_profiles.empty())
        createDefaultProfile(folder);
    // This also applies when the folder did not exist, which is the only case where m_configPath
    // is first set here.
    if (configNeedsDefault()) {
        m_config = Json::parse(DefaultConfigText().toStdString());
        m_configPath = folder + QStringLiteral("/config.json");
        if (!SaveConfig()) {
            LOG_WARN() << "Cannot write the game configuration" << m_configPath;
        }
    }
    const GameProfile* active = activeProfile();
    LOG_INFO() << "Game profiles:" << m_profiles.size() << "active:" << (active ? active->path() : QString());
    return configExisted;
}

void GameConfigStore::loadProfileFiles(const QString& folder)
{
    const QStringList files =
        QDir(folder).entryList({QStringLiteral("*.profile")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString& file : files) {
        GameProfile profile;
        // A profile that fails to load is left out and cannot become active.
        if (!profile.Load(folder + QLatin1Char('/') + file)) {
            LOG_DEBUG() << "Skipping game profile:" << profile.errorString();
            continue;
        }
        m_profiles.push_back(profile);
        // The last profile marked active wins; without any, the first one is used.
        if (profile.IsActive())
            m_activeIndex = static_cast<int>(m_profiles.size()) - 1;
        if (m_activeIndex < 0)
            m_activeIndex = 0;
    }
}

bool GameConfigStore::loadConfig(const QString& path)
{
    QFile file(path);
    if (!file.exists())
        return false;
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray content = file.readAll();
        try {
            // On a parse error m_config keeps its earlier content, and configNeedsDefault()
            // decides whether it is replaced.
            m_config = Json::parse(content.constBegin(), content.constEnd());
        } catch (const Json::exception& e) {
            LOG_DEBUG() << "Game configuration" << path << "is not valid JSON:" << e.what();
        }
    }
    m_configWriteTime = QFileInfo(path).lastModified();
    // The file counts as existing even when it could not be opened or parsed.
    return true;
}

void GameConfigStore::createDefaultProfile(const QString& folder)
{
    GameProfile profile;
    profile.SetActive(true);
    profile.SetName(QLatin1String(DefaultProfileName));
    profile.SetValue(QStringLiteral("Version"), 0);
    QDir().mkpath(folder);
    // The file name is a new UUID, so it cannot clash with an existing profile.
    profile.setPath(folder + QLatin1Char('/') + QUuid::createUuid().toString(QUuid::WithoutBraces) +
                    QStringLiteral(".profile"));
    if (!profile.Save()) {
        LOG_WARN() << "Cannot write the default game profile:" << profile.errorString();
    }
    // The profile is kept and made active even when saving it failed.
    m_profiles.push_back(profile);
    m_activeIndex = static_cast<int>(m_profiles.size()) - 1;
}

bool GameConfigStore::configNeedsDefault() const
{
    // Anything but a JSON object with members cannot hold the game's values.
    return !m_config.is_object() || m_config.empty();
}

bool GameConfigStore::SaveConfig()
{
    if (m_configPath.isEmpty())
        return false;
    std::string text;
    try {
        text = m_config.dump(2);
    } catch (const Json::exception& e) {
        LOG_WARN() << "Cannot write the game configuration" << m_configPath << e.what();
        return false;
    }
    // QSaveFile replaces config.json only on commit(), so a failed write leaves the old file in
    // place.
    QSaveFile file(m_configPath);
    return file.open(QIODevice::WriteOnly) && file.write(text.data(), static_cast<qint64>(text.size())) >= 0 &&
           file.commit();
}

bool GameConfigStore::Save()
{
    // The engine store is saved even when there is no active profile; without one, config.json is
    // not written.
    bool saved = m_engineStore.Save();
    if (GameProfile* active = activeProfile()) {
        if (!active->Save()) {
            LOG_WARN() << "Cannot save the game profile:" << active->errorString();
            saved = false;
        }
        // SaveConfig() is called before "saved" is tested, so config.json is written even after
        // the profile failed to save.
        saved = SaveConfig() && saved;
    }
    return saved;
}

bool GameConfigStore::readsProfile(const QString& name) const
{
    const GameProfile* active = activeProfile();
    return m_useProfileFiles && active && active->Contains(name);
}

int GameConfigStore::GetInt(const QString& name) const
{
    return readsProfile(name) ? activeProfile()->GetInt(name) : m_engineStore.GetInt(name);
}

bool GameConfigStore::GetBool(const QString& name) const
{
    // Only an engine value of exactly 1 counts as true.
    return readsProfile(name) ? activeProfile()->GetBool(name) : m_engineStore.GetInt(name) == 1;
}

QString GameConfigStore::GetString(const QString& name) const
{
    return readsProfile(name) ? activeProfile()->GetValue(name).toString() : m_engineStore.GetString(name);
}

bool GameConfigStore::Contains(const QString& name) const
{
    // This is true when either source holds the name, even if GetInt would read the other source.
    return readsProfile(name) || m_engineStore.Contains(name);
}

void GameConfigStore::SetInt(const QString& name, int value, bool engineOnly)
{
    // The engine store is always updated, so it stays a complete copy when profile files are in
    // use; engineOnly only keeps the value out of the profile.
    m_engineStore.SetInt(name, value);
    if (GameProfile* active = activeProfile(); active && !engineOnly)
        active->SetValue(name, value);
}

void GameConfigStore::SetBool(const QString& name, bool value, bool engineOnly)
{
    // The engine store gets 1 or 0, while the profile gets the bool itself.
    m_engineStore.SetInt(name, value ? 1 : 0);
    if (GameProfile* active = activeProfile(); active && !engineOnly)
        active->SetValue(name, value);
}

QString GameConfigStore::GetLanguage() const
{
    if (!m_useProfileFiles)
        return m_engineStore.GetString(QLatin1String(LanguageSetting));
    if (activeProfile() && m_config.is_object()) {
        const auto values = m_config.find(ValuesMember);
        if (values != m_config.end() && values->is_object()) {
            const auto language = values->find(LanguageSetting);
            if (language != values->end())
                return textWithoutQuotes(*language);
        }
    }
    // This is also the answer in profile mode when there is no active profile or the config has no
    // language.
    return QLatin1String(UnknownLanguage);
}

void GameConfigStore::SetLanguage(const QString& code)
{
    if (!m_useProfileFiles || !activeProfile())
        return;
    try {
        // The change stays in memory until SaveConfig() or Save(). When "Values" is not an object,
        // operator[] throws, and that is caught below.
        m_config[ValuesMember][LanguageSetting] = code.toStdString();
    } catch (const Json::exception& e) {
        LOG_WARN() << "Cannot set the game language in" << m_configPath << e.what();
    }
}
