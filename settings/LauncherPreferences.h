#pragma once

// The launcher's own preferences, kept in a QSettings store (the program entry makes it with the
// default constructor: per user, "Quillmark"/"Varden Online Launcher"; on Windows the registry key
// HKEY_CURRENT_USER\Software\Quillmark\Varden Online Launcher), and the process-wide switches they feed.
//
// Keys (default when absent):
//   "server"                     text, "live": the selected environment
//   "language"                   text, "": a game code of LanguageTable
//   "graphicsapi"                integer, 0: 0 engine default, 1 Direct3D 11, 2 OpenGL core
//   "cleantemponclose"           boolean, false: remove the temporary folder at quit
//   "alternativerouting"         boolean, false
//   "writetime"                  ISO 8601 date-time, none: when the settings dialog last saved
//   "devmode"                    boolean, false: developer mode
//   "localtempfolder"            boolean, false: temporary folder beside the launcher
//   "steam"                      boolean, one-shot: the next run is a Steam run
//   "xPos", "yPos"               integers: centre of the window's screen (written only)
//   <environment>_serverpassword text, "": password of a protected update site
//   JustInstalled_<environment>  integer, absent: 1 right after the installer ran
//
// The store may hold the update sites' passwords: where it is a file, it is made readable by its owner
// only (mode 0600) before a password is written to it, and again whenever the store is opened or synced.
//
// The switches (developer mode, Steam, local temporary folder, launcher language code, start monitor)
// are the window's state; SyncLanguageSettings() updates them from the stores and the window reads
// them back. Lives on the main thread with the QSettings it is given, which must outlive it.

#include <QDateTime>
#include <QRect>
#include <QString>

#include <functional>

class GameConfigStore;
class QSettings;
class SettingsApplier;

class LauncherPreferences
{
public:
    static constexpr const char* ServerKey = "server";
    static constexpr const char* LanguageKey = "language";
    static constexpr const char* GraphicsApiKey = "graphicsapi";
    static constexpr const char* CleanTempOnCloseKey = "cleantemponclose";
    static constexpr const char* AlternativeRoutingKey = "alternativerouting";
    static constexpr const char* WriteTimeKey = "writetime";
    static constexpr const char* DevModeKey = "devmode";
    static constexpr const char* LocalTempFolderKey = "localtempfolder";
    static constexpr const char* SteamKey = "steam";
    static constexpr const char* XPosKey = "xPos";
    static constexpr const char* YPosKey = "yPos";
    static constexpr const char* ServerPasswordSuffix = "_serverpassword";
    static constexpr const char* JustInstalledPrefix = "JustInstalled_";
    static constexpr const char* DefaultServer = "live";
    static constexpr int WriteTimeLeadSeconds = 3;

    explicit LauncherPreferences(QSettings& settings);

    QSettings& settings() { return m_settings; }
    // The clock of "writetime"; the local time by default.
    void setClock(std::function<QDateTime()> now) { m_now = std::move(now); }

    // Stored values, with the defaults above.
    QString serverKey() const;
    QString language() const;
    int graphicsApi() const;
    bool cleanTempOnCloseEnabled() const;
    bool alternativeRouting() const;
    QDateTime writeTime() const;
    bool storedDevMode() const;
    bool storedLocalTempFolder() const;
    QString serverPassword(const QString& environmentKey) const;
    // 0 when absent.
    int justInstalled(const QString& environmentKey) const;
    void setJustInstalled(const QString& environmentKey, int value);

    // Process-wide switches.
    bool devMode() const { return m_devMode; }
    void setDevMode(bool on) { m_devMode = on; }
    bool steam() const { return m_steam; }
    void setSteam(bool on) { m_steam = on; }
    bool localTemp() const { return m_localTemp; }
    void setLocalTemp(bool on) { m_localTemp = on; }
    // The launcher code of LanguageTable the window shows its texts in; "EN" at first.
    const QString& launcherCode() const { return m_launcherCode; }
    void setLauncherCode(const QString& code) { m_launcherCode = code; }
    // The engine's "UnitySelectMonitor" as last read by SyncLanguageSettings(); -1 before.
    int selectedMonitor() const { return m_selectedMonitor; }

    // Initialises store (GameConfigStore::Init), takes developer mode, the one-shot Steam flag and the
    // start monitor, and agrees the launcher's and the game's language: the launcher's "language" wins
    // when profile files are in use and config.json was new, or when "writetime" is not earlier than
    // the configuration's write time; otherwise the game's language wins. The winner, mapped onto the
    // language table (an unknown code keeps the current launcher code), is stored in "language" and
    // sets the launcher code; when the launcher won it is also set as the game's language. Finally
    // takes "localtempfolder" unless the local temporary folder is already on. Answers whether
    // config.json existed.
    bool SyncLanguageSettings(GameConfigStore& store, bool useProfileFiles, SettingsApplier* dialog);
    // The direction rule of SyncLanguageSettings(); an invalid time is earlier than any valid one.
    static bool LauncherLanguageWins(bool useProfileFiles, bool configExisted, const QDateTime& launcherWriteTime,
                                     const QDateTime& configWriteTime);

    // Writes "devmode", "server" and "localtempfolder" and syncs (at quit and before a restart).
    void SaveLauncherSettings(const QString& serverKey);
    // At quit: with cleanTemp and "cleantemponclose" removes tempFolder and everything in it, never
    // ".", an empty path or a root folder. Answers whether the folder was removed.
    bool CleanTempOnClose(bool cleanTemp, const QString& tempFolder);
    // "xPos"/"yPos" = centre of the screen rectangle (integer halves), then syncs.
    void SaveScreenMiddlePos(const QRect& screen);
    // The settings dialog's confirm: a language index below 15 sets "language", the game's language
    // and the launcher code; saves store; writes "graphicsapi", "cleantemponclose",
    // "alternativerouting" and "writetime" = now + 3 s (so the next start keeps this language even
    // though config.json was written a moment ago), then syncs.
    void SaveDialogSettings(GameConfigStore& store, int languageIndex, bool cleanTempOnClose, int graphicsApi,
                            bool alternativeRouting);
    // Stores and syncs at once: the password is on disk only in the private file.
    void StoreServerPassword(const QString& environmentKey, const QString& password);
    // Before the launcher's installer runs: "steam" = the Steam flag, synced.
    void StoreSteamFlag();
    // After the game was started: "steam" removed, synced.
    void RemoveSteamFlag();

private:
    // Takes every right but the owner's from the store's file, creating it empty first when createMissing;
    // nothing where the store is no file (the Windows registry).
    void protectStoreFile(bool createMissing);
    void syncStore();
    // Stores the game code of language (or of the current launcher code when language is none) in
    // "language" and answers it; empty when neither is in the table.
    QString adoptLanguage(const QString& language);

    QSettings& m_settings;
    std::function<QDateTime()> m_now;
    bool m_devMode = false;
    bool m_steam = false;
    bool m_localTemp = false;
    QString m_launcherCode;
    int m_selectedMonitor = -1;
};
