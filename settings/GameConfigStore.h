#pragma once

// The game's graphics settings and language, wherever the installed game keeps them.
//
// Older game versions keep everything in the engine preference store (the registry); newer ones (game
// minor version above 26, UsesProfileFiles()) keep it in JSON files below the game's data folder:
//     <base>/Profiles/*.profile     one graphics profile each (GameProfile), one of them active
//     <base>/Profiles/config.json   {"Name": "Config", "Version": 0, "Values": {"VardenLanguage": "DE-DE"}}
// where <base> is DefaultBaseFolder() unless the constructor is given another folder.
//
// Values are always written to the engine store and, when there is an active profile, to that profile
// too; they are read from the active profile when profile files are in use and it holds the setting,
// else from the engine store. Nothing reaches disk before Save().
//
// Init() seeds a missing profile folder with a default profile and config.json; to carry the player's
// registry values into that new profile it has the settings dialog (SettingsApplier) load its controls
// from the engine store and apply them.

#include "settings/EnginePreferenceStore.h"
#include "settings/GameProfile.h"

#include <QDateTime>
#include <QString>

#include <vector>

class QSettings;
class SettingsApplier;
class Version;

class GameConfigStore
{
public:
    static constexpr const char* CompanyName = "Quillmark";
    static constexpr const char* ProductName = "Varden Online Client";
    // Name stored in the launcher's default profile: a translation key of the game.
    static constexpr const char* DefaultProfileName = "@PROFILESETTINGSGUI_DEFAULT_PROFILE_NAME";
    // GetLanguage() when no language can be read; no game code, mapped on by the launcher preferences.
    static constexpr const char* UnknownLanguage = "EN-EN";

    // baseFolder: the game's data folder; empty means DefaultBaseFolder().
    explicit GameConfigStore(const QString& baseFolder = QString());

    // Windows: LocalLow (or, failing that, LocalAppData) + "/Quillmark/Varden Online Client".
    // Linux: $XDG_CONFIG_HOME/unity3d/Quillmark/Varden Online Client (~/.config when unset).
    static QString DefaultBaseFolder();
    // Whether an installed game of this version keeps its settings in profile files: minor above 26.
    static bool UsesProfileFiles(const Version& installedGame);
    // The text config.json is made from when it is missing or empty.
    static QByteArray DefaultConfigText();

    // Loads the engine store and takes its write time as the configuration's. Without a dialog it
    // stops there and answers false. Otherwise it loads the profile folder (LoadProfiles); when
    // config.json did not exist, the dialog loads its controls with profile files switched off (so
    // from the engine store) and applies them into the new profile. Answers whether config.json existed.
    bool Init(bool useProfileFiles, QSettings* launcherSettings, SettingsApplier* dialog);

    // Loads every "*.profile" of folder (by name; unreadable ones are skipped): the last one marked
    // "IsActive" becomes active, the first one when none is marked. Reads folder/config.json and takes
    // its modification time. Creates the folder and a default profile when there is no profile, and
    // writes config.json from DefaultConfigText() when it is missing, empty or not a JSON object.
    // Answers whether config.json existed.
    bool LoadProfiles(const QString& folder);

    int GetInt(const QString& name) const;
    // From the engine store, a value counts as true when it equals 1.
    bool GetBool(const QString& name) const;
    QString GetString(const QString& name) const;
    bool Contains(const QString& name) const;
    // engineOnly: leave the active profile alone (values only the engine reads).
    void SetInt(const QString& name, int value, bool engineOnly = false);
    void SetBool(const QString& name, bool value, bool engineOnly = false);

    // Without profile files the engine store's "VardenLanguage"; with them and an active profile
    // config.json's Values/VardenLanguage (double quotes removed); otherwise UnknownLanguage.
    QString GetLanguage() const;
    // Sets config.json's Values/VardenLanguage, only with profile files in use and an active profile.
    void SetLanguage(const QString& code);

    // Modification time of config.json when it existed at loading, else the engine store's write time.
    QDateTime GetConfigWriteTime() const { return m_configWriteTime; }

    // Saves the engine store, then, when there is an active profile, that profile and config.json.
    // False when any of them could not be written.
    bool Save();
    bool SaveConfig();

    const QString& baseFolder() const { return m_baseFolder; }
    QString profileFolder() const;
    const QString& configPath() const { return m_configPath; }
    bool useProfileFiles() const { return m_useProfileFiles; }
    const std::vector<GameProfile>& profiles() const { return m_profiles; }
    // Null when there is none.
    GameProfile* activeProfile();
    const GameProfile* activeProfile() const;
    EnginePreferenceStore& engineStore() { return m_engineStore; }
    const EnginePreferenceStore& engineStore() const { return m_engineStore; }

private:
    void loadProfileFiles(const QString& folder);
    bool loadConfig(const QString& folder);
    void createDefaultProfile(const QString& folder);
    bool configNeedsDefault() const;
    // Whether reads go to the active profile for this setting.
    bool readsProfile(const QString& name) const;

    QString m_baseFolder;
    bool m_useProfileFiles = false;
    std::vector<GameProfile> m_profiles;
    int m_activeIndex = -1;
    EnginePreferenceStore m_engineStore;
    GameProfile::Json m_config;
    QString m_configPath;
    QDateTime m_configWriteTime;
};
