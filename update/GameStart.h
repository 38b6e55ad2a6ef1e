#pragma once

// The game's command line and its start.
//
// buildGameArguments() turns the game profile, the launcher preferences, the Steam flag, the screen and
// the selected environment into the argument list the game reads, in the game's fixed order:
//     "-screen-fullscreen  1" [+fullscreen] | 0"     display mode 0 / 1 / other (default 2); the
//                                                   quote characters belong to the elements
//     -screen-width W -screen-height H              the profile's resolution when the screen offers it,
//                                                   else the first entry of the screen's resolution list
//     +steam                                        Steam run
//     -force-d3d11 | -force-glcore                  "graphicsapi" 1 / 2
//     +lang CODE                                    unless the game configuration carries the language
//     +server ADDRESS +serverenvironment KEY
// It also repairs a "PixelLightCount" of 0 to 12 (and saves the store), and saves the store when the
// game configuration carries the language.
//
// startGame() starts the chosen executable detached in the installation folder with an argument list
// (never through a shell) and logs the attempt; ending the launcher afterwards is the caller's part.
// Main thread; nothing here shows a window.

#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class GameConfigStore;
struct UpdateTarget;

class GameStart
{
public:
    // The image name of a running game.
    static constexpr const char* GameImageName = "Varden-Online.exe";

    struct Inputs
    {
        bool steam = false;
        // Launcher preference "graphicsapi": 1 Direct3D 11, 2 OpenGL core, anything else the engine's choice.
        int graphicsApi = 0;
        // Launcher preference "language".
        QString language = QStringLiteral("EN-US");
        // The installed game keeps its language in its own configuration (game minor version above 26).
        bool configCarriesLanguage = false;
        // The selected environment's own login server ("host:port") and key ("live", ...).
        QString loginServer;
        QString environmentKey;
        // Developer mode and the game server given on the launcher's command line ("ipaddress"): together
        // they replace the login server.
        bool devMode = false;
        QString gameServerOverride;
        // Every display mode the game's screen offers, in the system's enumeration order.
        QVector<QSize> offeredModes;
        // The screen's resolution list as the settings dialog shows it ("1920 x 1080", ..., or "1024x768").
        QStringList resolutionList;
    };

    static QStringList buildGameArguments(GameConfigStore& store, const Inputs& inputs);

    // The address after "+server": the game server override in developer mode when given, else the
    // environment's login server.
    static QString serverAddress(const Inputs& inputs);

    // The installation folder's absolute path joined with the game executable, or with the second or
    // the third executable of the target when that file exists there (the second one first).
    static QString chooseExecutable(const UpdateTarget& game);

    // Starts program detached in workingFolder; true when it started.
    using Starter =
        std::function<bool(const QString& program, const QStringList& arguments, const QString& workingFolder)>;
    static Starter detachedStarter();

    // Logs the command line, makes workingFolder the process's current folder, starts program through
    // starter (detachedStarter() when empty) and logs "Start Game successfull? " with the outcome.
    static bool startGame(const QString& program, const QStringList& arguments, const QString& workingFolder,
                          const Starter& starter = Starter());

    // Whether a process named "Varden-Online.exe" runs (exact name, letter case counts). Every check
    // before game files change uses this one function.
    static bool isGameRunning();

private:
    static void appendDisplayMode(GameConfigStore& store, QStringList& arguments);
    static void repairPixelLightCount(GameConfigStore& store);
    static void appendResolution(const GameConfigStore& store, const Inputs& inputs, QStringList& arguments);
};
