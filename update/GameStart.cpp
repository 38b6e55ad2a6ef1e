/*
 * Turns the game configuration store and the launcher's Inputs into the game's argument list,
 * picks the executable and starts it. buildGameArguments runs appendDisplayMode,
 * repairPixelLightCount and appendResolution in that order. So the store is read before the start
 * and may be written and saved there: once for the light repair and once more when the
 * configuration carries the language. startGame changes the launcher's own current folder before
 * handing program, arguments and folder to a Starter, which tests can replace.
 */
#include "update/GameStart.h"

#include "log/Logger.h"
#include "platform/GameProcess.h"
#include "settings/GameConfigStore.h"
#include "update/UpdateTarget.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace {

const char DisplayModeKey[] = "DisplayMode";
const char PixelLightCountKey[] = "PixelLightCount";
const char WidthKey[] = "Screenmanager Resolution Width";
const char HeightKey[] = "Screenmanager Resolution Height";
// The engine's default light count; 0 leaves scenes unlit.
const int RepairedPixelLightCount = 12;

void appendSize(QStringList& arguments, int width, int height)
{
    arguments << QStringLiteral("-screen-width") << QString::number(width) << QStringLiteral("-screen-height")
              << QString::number(height);
}

} // namespace

QStringList GameStart::buildGameArguments(GameConfigStore& store, const Inputs& inputs)
{
    QStringList arguments;
    appendDisplayMode(store, arguments);
    repairPixelLightCount(store);
    appendResolution(store, inputs, arguments);
    if (inputs.steam)
        arguments << QStringLiteral("+steam");
    if (inputs.graphicsApi == 1)
        arguments << QStringLiteral("-force-d3d11");
    else if (inputs.graphicsApi == 2)
        arguments << QStringLiteral("-force-glcore");
    if (inputs.configCarriesLanguage) {
        if (!store.Save()) {
            LOG_WARN() << "The game settings could not all be saved before the start";
        }
    } else {
        arguments << QStringLiteral("+lang") << inputs.language;
    }
    arguments << QStringLiteral("+server") << serverAddress(inputs);
    arguments << QStringLiteral("+serverenvironment") << inputs.environmentKey;
    return arguments;
}

void GameStart::appendDisplayMode(GameConfigStore& store, QStringList& arguments)
{
    const QString name = QLatin1String(DisplayModeKey);
    // A missing key counts as 2, which takes the last branch like every value other than 0 and 1;
    // mode 0 gives the elements "\"-screen-fullscreen", "1\"" and "+fullscreen".
    const int mode = store.Contains(name) ? store.GetInt(name) : 2;
    arguments << QStringLiteral("\"-screen-fullscreen");
    if (mode == 0)
        arguments << QStringLiteral("1\"") << QStringLiteral("+fullscreen");
    else if (mode == 1)
        arguments << QStringLiteral("0\"");
    else
        arguments << QStringLiteral("1\"");
}

void GameStart::repairPixelLightCount(GameConfigStore& store)
{
    const QString name = QLatin1String(PixelLightCountKey);
    // Only a stored 0 is rewritten; a missing key or any other value leaves the store unchanged
    // and unsaved. A failed save only logs, and the start goes on.
    if (!store.Contains(name) || store.GetInt(name) != 0)
        return;
    store.SetInt(name, RepairedPixelLightCount);
    if (!store.Save()) {
        LOG_WARN() << "The repaired light count could not be saved";
    }
}

void GameStart::appendResolution(const GameConfigStore& store, const Inputs& inputs, QStringList& arguments)
{
    const QString widthName = QLatin1String(WidthKey);
    const QString heightName = QLatin1String(HeightKey);
    if (store.Contains(widthName) && store.Contains(heightName)) {
        const QSize stored(store.GetInt(widthName), store.GetInt(heightName));
        // The stored size is used only when both keys exist and an offered mode matches it
        // exactly; a stored 1366x768 that the screen does not offer falls through to the list.
        if (inputs.offeredModes.contains(stored)) {
            appendSize(arguments, stored.width(), stored.height());
            return;
        }
    }
    if (inputs.resolutionList.isEmpty())
        return;
    // "1920 x 1080", or the list's fallback "1024x768".
    const QStringList parts = inputs.resolutionList.first().split(QLatin1Char('x'));
    if (parts.size() != 2)
        return;
    bool widthOk = false;
    bool heightOk = false;
    const int width = parts.at(0).trimmed().toInt(&widthOk);
    const int height = parts.at(1).trimmed().toInt(&heightOk);
    // Splitting "1920 x 1080" gives "1920 " and " 1080", trimmed to 1920 and 1080; when either
    // part is not a number, no size arguments are added at all.
    if (widthOk && heightOk)
        appendSize(arguments, width, height);
}

QString GameStart::serverAddress(const Inputs& inputs)
{
    // The override needs both developer mode and a non-empty address; developer mode alone still
    // uses the login server.
    if (inputs.devMode && !inputs.gameServerOverride.isEmpty())
        return inputs.gameServerOverride;
    return inputs.loginServer;
}

QString GameStart::chooseExecutable(const UpdateTarget& game)
{
    const QString folder = QDir(game.folder).absolutePath();
    auto inFolder = [&folder](const QString& name) -> QString { return folder + QLatin1Char('/') + name; };
    // Only the second and third executables are checked for existence; the first, or the image
    // name when the target names none, is returned unchecked.
    if (!game.secondExecutable.isEmpty() && QFileInfo::exists(inFolder(game.secondExecutable)))
        return inFolder(game.secondExecutable);
    if (!game.thirdExecutable.isEmpty() && QFileInfo::exists(inFolder(game.thirdExecutable)))
        return inFolder(game.thirdExecutable);
    return inFolder(game.firstExecutable.isEmpty() ? QLatin1String(GameImageName) : game.firstExecutable);
}

GameStart::Starter GameStart::detachedStarter()
{
    return [](const QString& program, const QStringList& arguments, const QString& workingFolder) {
        return QProcess::startDetached(program, arguments, workingFolder);
    };
}

bool GameStart::startGame(const QString& program, const QStringList& arguments, const QString& workingFolder,
                          const Starter& starter)
{
    LOG_INFO().noquote().nospace() << program + QLatin1Char(' ') + arguments.join(QLatin1Char(' '));
    // A failed folder change only logs; the starter still receives workingFolder and the start is
    // tried.
    if (!QDir::setCurrent(workingFolder)) {
        LOG_WARN().noquote().nospace() << QStringLiteral("Cannot change to the game folder ") + workingFolder;
    }
    const bool started =
        starter ? starter(program, arguments, workingFolder) : detachedStarter()(program, arguments, workingFolder);
    LOG_INFO().noquote().nospace() << QStringLiteral("Start Game successfull? ") +
                                          (started ? QStringLiteral("true") : QStringLiteral("false"));
    return started;
}

bool GameStart::isGameRunning()
{
    return Platform::IsImageRunning(GameImageName);
}
