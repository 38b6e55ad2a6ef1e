#include "app/LauncherOptions.h"
#include "app/MessageHandler.h"
#include "log/Logger.h"
#include "net/TlsRuntime.h"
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

namespace {

void setApplicationIdentity()
{
    QCoreApplication::setApplicationName(QStringLiteral("Varden Online Launcher"));
    QCoreApplication::setOrganizationName(QStringLiteral("Quillmark"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("com.quillmark"));
}

// launcher.log in the per-user data folder, emptied at every start.
void openLogFile()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    QDir().mkpath(folder);
    Logger::instance().addDestination(
        makeFileDestination(folder + QStringLiteral("/launcher.log"), LogRotation::Disabled, 2097152, 1));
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
    openLogFile();
    qInstallMessageHandler(messageHandler);

    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    QCoreApplication::setAttribute(Qt::AA_UseSoftwareOpenGL, true);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts, true);
    QApplication app(argc, argv);

    const LauncherOptions options = ParseLauncherOptions(QCoreApplication::arguments());
    Logger::instance().setLevel(options.logLevel);
    QLoggingCategory::setFilterRules(QStringLiteral("qt.network.ssl.warning=false"));

    QSettings preferences;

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
