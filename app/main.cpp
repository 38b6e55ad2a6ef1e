#include "app/LauncherOptions.h"
#include "app/MessageHandler.h"
#include "app/SingleInstance.h"
#include "log/Logger.h"
#include "net/TlsRuntime.h"
#include "log/RepeatFilter.h"
#include "ui/AlreadyRunningMessage.h"
#include "ui/MainDialog.h"

#include <QApplication>
#include <QDir>
#include <QLoggingCategory>
#include <QPixmap>
#include <QSettings>
#include <QSplashScreen>
#include <QSslSocket>
#include <QStandardPaths>
#include <QWebEngineProfile>

#include <cstdio>

namespace {

void setApplicationIdentity()
{
    QCoreApplication::setApplicationName(QStringLiteral("Varden Online Launcher"));
    QCoreApplication::setOrganizationName(QStringLiteral("Quillmark"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("com.quillmark"));
}

// launcher.log in the per-user data folder: emptied at every start, moved to launcher.log.1 when it grows
// past 10 MiB, runs of identical lines written once with their count.
void openLogFile()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    QDir().mkpath(folder);
    const Logging::DestinationPtr file = makeFileDestination(folder + QStringLiteral("/launcher.log"),
                                                             LogRotation::EnabledFreshStart, 10 * 1024 * 1024, 1);
    Logger::instance().addDestination(Logging::DestinationPtr(new Logging::RepeatFilter(file)));
}

void logSslSupport()
{
    LOG_INFO() << "SSL Support: " << QSslSocket::supportsSsl();
    LOG_INFO() << "SSL lib Compile Time: " << QSslSocket::sslLibraryBuildVersionString();
    LOG_INFO() << "SSL lib Run Time: " << QSslSocket::sslLibraryVersionString();
}

} // namespace

int main(int argc, char* argv[])
{
    KeepTlsLibraryStateAtExit();
    setApplicationIdentity();
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    QCoreApplication::setAttribute(Qt::AA_UseSoftwareOpenGL, true);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts, true);
    QApplication app(argc, argv);
    const LauncherOptions options = ParseLauncherOptions(QCoreApplication::arguments());
    QSettings preferences;

    // Before anything a running launcher also uses (its log, its temporary folder, the game folder, the
    // network) is touched: a second launcher only says so and ends.
    if (MustGiveWayToRunningLauncher(options.steam, preferences, OtherLauncherProcessRuns)) {
        std::fputs("There is already an Varden Online Launcher running.\n", stderr);
        std::fflush(stderr);
        ShowAlreadyRunningMessage(StartLanguageCode(preferences));
        return 0;
    }

    openLogFile();
    qInstallMessageHandler(messageHandler);
    Logger::instance().setLevel(options.logLevel);
    QLoggingCategory::setFilterRules(QStringLiteral("qt.network.ssl.warning=false"));

    QSplashScreen splash(QPixmap(QStringLiteral(":/logo_varden.png")));
    splash.show();
    QCoreApplication::processEvents();

    // Creating the default profile brings up the web engine before any web view exists.
    QWebEngineProfile::defaultProfile();
    logSslSupport();

    MainDialog dialog(preferences, options.steam, options.gameServer, options.localTemp, options.noUpdate);
    dialog.setSplashScreen(&splash);
    // Shown and hidden at once: the window becomes visible after the first page load or the start-up timer.
    dialog.show();
    dialog.hide();
    return app.exec();
}
