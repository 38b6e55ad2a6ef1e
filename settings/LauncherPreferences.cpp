/*
 * Reads and writes the launcher's QSettings store and holds the process-wide switches taken from
 * it. SyncLanguageSettings() initialises the GameConfigStore and picks the winning language with
 * LauncherLanguageWins(). It maps that language onto LanguageTable through adoptLanguage().
 * SaveDialogSettings() later stores the dialog's choice with a "writetime" slightly ahead of the
 * game's configuration. The writing methods other than setJustInstalled() end in syncStore(),
 * which applies protectStoreFile() again after each sync.
 */
#include "settings/LauncherPreferences.h"

#include "log/Logger.h"
#include "settings/GameConfigStore.h"
#include "settings/LanguageTable.h"
#include "util/FileHelpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSysInfo>

namespace {

QString key(const char* name)
{
    return QLatin1String(name);
}

// Engine setting of the start monitor, read through the game store, so the active profile answers
// before the engine store.
const char* const SelectMonitorSetting = "UnitySelectMonitor";

} // namespace

LauncherPreferences::LauncherPreferences(QSettings& settings)
    : m_settings(settings), m_now([] { return QDateTime::currentDateTime(); }),
      m_launcherCode(QLatin1String(LanguageTable::DefaultLauncherCode))
{
    // A file an earlier launcher left readable by others loses those rights now.
    protectStoreFile(false);
}

void LauncherPreferences::protectStoreFile(bool createMissing)
{
    // On Windows the native store is the registry, whose user key only its owner reads.
    if (m_settings.format() == QSettings::NativeFormat && QSysInfo::kernelType() == QLatin1String("winnt"))
        return;
    const QString path = m_settings.fileName();
    if (path.isEmpty())
        return;
    // Created empty first, so the store writes into a file that is already private: rewriting the file
    // keeps the permissions it finds.
    if (!QFileInfo::exists(path)) {
        if (!createMissing)
            return;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        // Opening creates the empty file, which is closed when the object leaves this block.
        // Permissions are then narrowed below.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
            LOG_WARN() << "Could not create the preferences file " << path;
            return;
        }
    }
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                                            QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    // Acts only when a group or other bit is set, and then leaves exactly owner read and write
    // (0600), so an owner execute bit is dropped too.
    if ((QFile::permissions(path) & others) != 0 &&
        !QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        LOG_WARN() << "Could not make the preferences file private: " << path;
    }
}

// sync() may create or rewrite the file, so the permissions are checked again afterwards.
void LauncherPreferences::syncStore()
{
    m_settings.sync();
    protectStoreFile(false);
}

QString LauncherPreferences::serverKey() const
{
    return m_settings.value(key(ServerKey), key(DefaultServer)).toString();
}

QString LauncherPreferences::language() const
{
    return m_settings.value(key(LanguageKey)).toString();
}

int LauncherPreferences::graphicsApi() const
{
    return m_settings.value(key(GraphicsApiKey), 0).toInt();
}

bool LauncherPreferences::cleanTempOnCloseEnabled() const
{
    return m_settings.value(key(CleanTempOnCloseKey), false).toBool();
}

bool LauncherPreferences::alternativeRouting() const
{
    return m_settings.value(key(AlternativeRoutingKey), false).toBool();
}

QDateTime LauncherPreferences::writeTime() const
{
    // A missing or unparsable text gives an invalid QDateTime, which LauncherLanguageWins() treats
    // as the earliest time.
    return QDateTime::fromString(m_settings.value(key(WriteTimeKey)).toString(), Qt::ISODate);
}

bool LauncherPreferences::storedDevMode() const
{
    return m_settings.value(key(DevModeKey), false).toBool();
}

bool LauncherPreferences::storedLocalTempFolder() const
{
    return m_settings.value(key(LocalTempFolderKey), false).toBool();
}

QString LauncherPreferences::serverPassword(const QString& environmentKey) const
{
    // For environment "test" the key is "test_serverpassword".
    return m_settings.value(environmentKey + key(ServerPasswordSuffix)).toString();
}

int LauncherPreferences::justInstalled(const QString& environmentKey) const
{
    return m_settings.value(key(JustInstalledPrefix) + environmentKey, 0).toInt();
}

void LauncherPreferences::setJustInstalled(const QString& environmentKey, int value)
{
    m_settings.setValue(key(JustInstalledPrefix) + environmentKey, value);
}

bool LauncherPreferences::LauncherLanguageWins(bool useProfileFiles, bool configExisted,
                                               const QDateTime& launcherWriteTime, const QDateTime& configWriteTime)
{
    // With times instead: launcher 10:00:03 against config 10:00:01 keeps the launcher's language.
    // A config written at 10:05 keeps the game's. Both times invalid keep the launcher's, and only
    // a valid config time keeps the game's.
    if (useProfileFiles && !configExisted)
        return true;
    if (!launcherWriteTime.isValid())
        return !configWriteTime.isValid();
    return !configWriteTime.isValid() || launcherWriteTime >= configWriteTime;
}

bool LauncherPreferences::SyncLanguageSettings(GameConfigStore& store, bool useProfileFiles, SettingsApplier* dialog)
{
    // Runs first, so the config write time and the active profile exist before the languages are
    // compared.
    const bool configExisted = store.Init(useProfileFiles, &m_settings, dialog);

    m_devMode = storedDevMode();
    // The stored flag is read with the current switch as default and ORed with it, so either
    // source turns Steam on.
    m_steam = m_settings.value(key(SteamKey), m_steam).toBool() || m_steam;
    // Removing the flag makes it one-shot; the removal reaches disk at the syncStore() below.
    m_settings.remove(key(SteamKey));

    const QDateTime launcherWriteTime = writeTime();
    const QDateTime configWriteTime = store.GetConfigWriteTime();
    // Without the setting, selectedMonitor() keeps its earlier value, -1 on the first call.
    if (store.Contains(QLatin1String(SelectMonitorSetting)))
        m_selectedMonitor = store.GetInt(QLatin1String(SelectMonitorSetting));

    const bool launcherWins = LauncherLanguageWins(useProfileFiles, configExisted, launcherWriteTime, configWriteTime);
    const QString language = launcherWins ? this->language() : store.GetLanguage();
    const QString gameCode = adoptLanguage(language);
    // The game gets a code of the table, never an empty or unknown text.
    if (launcherWins && !gameCode.isEmpty())
        store.SetLanguage(gameCode);
    LOG_INFO() << "Language" << language << "from the" << (launcherWins ? "launcher" : "game") << "->" << gameCode
               << m_launcherCode;
    syncStore();

    // The stored value can only turn the switch on, never off.
    if (!m_localTemp)
        m_localTemp = storedLocalTempFolder();
    return configExisted;
}

QString LauncherPreferences::adoptLanguage(const QString& language)
{
    // "DE-DE" gives index 1: "language" becomes "DE-DE" and the launcher code "DE". An unknown
    // "de-de" or an empty text falls back to the current launcher code "EN" and stores "EN-US",
    // leaving the launcher code as it was.
    const int index = LanguageTable::indexOfGameCode(language);
    if (index >= 0) {
        m_settings.setValue(key(LanguageKey), LanguageTable::gameCode(index));
        m_launcherCode = LanguageTable::launcherCode(index);
        return LanguageTable::gameCode(index);
    }
    const int current = LanguageTable::indexOfLauncherCode(m_launcherCode);
    if (current < 0)
        return QString();
    m_settings.setValue(key(LanguageKey), LanguageTable::gameCode(current));
    return LanguageTable::gameCode(current);
}

void LauncherPreferences::SaveLauncherSettings(const QString& serverKey)
{
    m_settings.setValue(key(DevModeKey), m_devMode);
    m_settings.setValue(key(ServerKey), serverKey);
    m_settings.setValue(key(LocalTempFolderKey), m_localTemp);
    syncStore();
}

bool LauncherPreferences::CleanTempOnClose(bool cleanTemp, const QString& tempFolder)
{
    if (!cleanTemp || !cleanTempOnCloseEnabled())
        return false;
    const QString folder = QDir::cleanPath(tempFolder);
    // cleanPath turns "/tmp/x/.." into "/tmp" and "./" into ".", so such paths are judged after
    // normalising. An empty path, the working folder and any root are refused.
    if (folder.isEmpty() || folder == QLatin1String(".") || QDir(folder).isRoot()) {
        LOG_WARN() << "Temporary folder not removed:" << tempFolder;
        return false;
    }
    const bool removed = RemoveFolder(folder);
    LOG_INFO() << "Temporary folder" << folder << (removed ? "removed" : "could not be removed");
    return removed;
}

void LauncherPreferences::SaveScreenMiddlePos(const QRect& screen)
{
    // A screen at x 1920 with width 1920 gives xPos 2880.
    m_settings.setValue(key(XPosKey), screen.x() + screen.width() / 2);
    m_settings.setValue(key(YPosKey), screen.y() + screen.height() / 2);
    syncStore();
}

void LauncherPreferences::SaveDialogSettings(GameConfigStore& store, int languageIndex, bool cleanTempOnClose,
                                             int graphicsApi, bool alternativeRouting)
{
    // An index outside the table, such as -1, changes no language.
    if (languageIndex >= 0 && languageIndex < LanguageTable::Count) {
        const QString gameCode = LanguageTable::gameCode(languageIndex);
        m_settings.setValue(key(LanguageKey), gameCode);
        store.SetLanguage(gameCode);
        m_launcherCode = LanguageTable::launcherCode(languageIndex);
    }
    // A failure is only logged. The launcher's own values below are still written, and "writetime"
    // still advances.
    if (!store.Save()) {
        LOG_WARN() << "The game settings could not all be saved";
    }
    m_settings.setValue(key(GraphicsApiKey), graphicsApi);
    m_settings.setValue(key(CleanTempOnCloseKey), cleanTempOnClose);
    m_settings.setValue(key(AlternativeRoutingKey), alternativeRouting);
    // Later than the modification time of the config.json just written, so the next start keeps this
    // language unless the game writes its configuration afterwards.
    m_settings.setValue(key(WriteTimeKey), m_now().addSecs(WriteTimeLeadSeconds).toString(Qt::ISODate));
    syncStore();
}

void LauncherPreferences::StoreServerPassword(const QString& environmentKey, const QString& password)
{
    // The file exists and is private before the password goes into it.
    protectStoreFile(true);
    m_settings.setValue(environmentKey + key(ServerPasswordSuffix), password);
    syncStore();
}

void LauncherPreferences::StoreSteamFlag()
{
    // Writes the current switch, whether true or false.
    m_settings.setValue(key(SteamKey), m_steam);
    syncStore();
}

void LauncherPreferences::RemoveSteamFlag()
{
    m_settings.remove(key(SteamKey));
    syncStore();
}
