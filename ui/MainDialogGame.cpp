// Starting the game from the window.

#include "ui/MainDialog.h"

#include "log/Logger.h"
#include "platform/DisplayModes.h"
#include "settings/GameConfigStore.h"
#include "settings/LauncherPreferences.h"
#include "ui/SettingsRules.h"
#include "ui/StatusBoard.h"
#include "update/GameStart.h"
#include "update/ServerSelection.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>

// Stops the status polling before anything else, then starts the selected game's executable with
// the built arguments and the game folder as an absolute path.
void MainDialog::startGame()
{
    m_statusBoard->stop();
    const UpdateTarget& game = m_selection->game();
    const QString program = GameStart::chooseExecutable(game);
    const QStringList arguments = buildGameArguments();
    GameStart::startGame(program, arguments, QDir(game.folder).absolutePath());
    m_preferences->RemoveSteamFlag();
    // The launcher ends whether or not the game started; the log tells which.
    QuitLauncher(0, true);
}

QStringList MainDialog::buildGameArguments()
{
    GameStart::Inputs inputs;
    inputs.steam = m_steam;
    inputs.graphicsApi = m_preferences->graphicsApi();
    // The language comes from the stored preference and not from m_languageCode; "EN-US" is used
    // only when the key was never stored.
    inputs.language =
        m_preferenceStore.value(QLatin1String(LauncherPreferences::LanguageKey), QStringLiteral("EN-US")).toString();
    // Whether the game's own settings carry the language depends on the installed game version.
    inputs.configCarriesLanguage = GameConfigStore::UsesProfileFiles(m_selection->game().installedVersion);
    const int row = m_selection->currentRow();
    // The login server is set only for a valid selected row; with no selection (row -1) it stays
    // at its default.
    if (row >= 0 && row < m_selection->environments().size())
        inputs.loginServer = m_selection->environments().at(row).loginServer;
    inputs.environmentKey = m_selection->key();
    inputs.devMode = devMode();
    inputs.gameServerOverride = m_gameServer;

    const QList<QScreen*> screens = QGuiApplication::screens();
    // Falls back to the primary screen when no screen index was saved (-1) or the saved one is out
    // of range, for example after a monitor was unplugged.
    QScreen* screen = (m_screenIndex >= 0 && m_screenIndex < screens.size()) ? screens.at(m_screenIndex)
                                                                             : QGuiApplication::primaryScreen();
    std::vector<Platform::DisplayMode> modes;
    // primaryScreen can be null when no screen exists; then no modes are offered and the
    // resolution list is built from an empty set.
    if (screen) {
        // The system lists modes in device pixels; the screen's geometry is in device-independent ones.
        const QSize size = screen->geometry().size() * screen->devicePixelRatio();
        modes = Platform::displayModes(screen->name().toStdString(), size.width(), size.height());
    }
    for (const Platform::DisplayMode& mode : modes)
        inputs.offeredModes.append(QSize(mode.width, mode.height));
    inputs.resolutionList = ResolutionList(modes);

    if (m_gameConfig)
        return GameStart::buildGameArguments(*m_gameConfig, inputs);
    // With no game settings loaded, a temporary store that lives only for this call supplies the
    // arguments.
    GameConfigStore engineOnly;
    engineOnly.Init(false, nullptr, nullptr);
    return GameStart::buildGameArguments(engineOnly, inputs);
}
