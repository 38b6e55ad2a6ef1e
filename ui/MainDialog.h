#pragma once

// The launcher's one window: a frameless dialog with the news page behind a left bar of links, a top
// bar with the window buttons and a bottom bar with the server status rows, the server selector, the
// version title, the status line or progress page and the action button.
//
// It composes the update flow (UpdateFlow) and implements its view (UpdateView): the flow decides, the
// window shows; the flow's window-only signals (versions, news page, tooltip, selector rows) are connected
// here. The news page (NewsPage) and the server status rows (StatusBoard) are parts of their own.
// Construction follows the launcher's start-up order; the window stays hidden until the news page has loaded
// or the start-up timer fires. QuitLauncher is the only way the launcher ends.

#include "ui/WindowRules.h"
#include "update/UpdateView.h"

#include <QDialog>
#include <QPoint>
#include <QPointer>
#include <QSplashScreen>
#include <QUrl>

#include <memory>

class GameConfigStore;
class LauncherPreferences;
class MainDialogUi;
class NetworkManager;
class QScreen;
class QSettings;
class QSplashScreen;
class QTimer;
class QTranslator;
class NewsPage;
class ServerSelection;
class Settings;
class StatusBoard;
class UpdateFlow;
class VardenButton;

class MainDialog : public QDialog, public UpdateView
{
    Q_OBJECT
public:
    enum class ButtonMode
    {
        Cancel,
        Disabled,
        Play,
        Retry,
        Update
    };

    MainDialog(QSettings& preferences, bool steam, const QString& gameServer, bool localTemp, bool noUpdate,
               QWidget* parent = nullptr);
    ~MainDialog() override;

    void setSplashScreen(QSplashScreen* splash) { m_splash = splash; }

    // Process-wide pieces that belong to the window. The single-instance guard runs before the window
    // exists (app/SingleInstance.h).
    [[noreturn]] void QuitLauncher(int exitCode, bool cleanTemp);
    void SelectServer(const QString& key);
    void ChangeLanguage(const QString& languageCode);

    // Message helpers: modal boxes in the window's style, each also logged.
    void ShowInfoMessage(const QString& title, const QString& text);
    void ShowErrorMessage(const QString& title, const QString& text);
    bool ShowQuestionMessage(QWidget* parent, const QString& title, const QString& text);

    ButtonMode buttonMode() const { return m_buttonMode; }
    QString languageCode() const { return m_languageCode; }
    bool devMode() const;
    UpdateFlow* flow() const { return m_flow; }
    ServerSelection* selection() const { return m_selection; }
    MainDialogUi* ui() const { return m_ui.get(); }
    LauncherPreferences* preferences() const { return m_preferences.get(); }
    // The game's settings store; replaced when the selected game moves across the profile-file version.
    GameConfigStore* gameConfig() const { return m_gameConfig.get(); }
    Settings* settingsDialog() const { return m_settingsDialog; }

    // Server status rows (West, East, Europe) of every environment; null until the window has its
    // temporary folder.
    StatusBoard* statusBoard() const { return m_statusBoard.get(); }

    // Game start: the argument list from the profile, the preferences, the screen and the environment.
    QStringList buildGameArguments();

    // UpdateView
    void showStatusPage(const UpdateText& text) override;
    void showStatusPageWithDownloadLink(const UpdateText& text) override;
    void setStatusText(const UpdateText& text) override;
    void setActionMode(ActionMode mode) override;
    void setActionButtonEnabled(bool enabled) override;
    void setServerSelectorEnabled(bool enabled) override;
    void setServerSelectorRow(int row) override;
    void showProgress(const UpdateProgress& progress) override;
    void showMessage(MessageKind kind, const UpdateText& title, const UpdateText& text) override;
    void askPassword(const UpdateText& title, const UpdateText& label, bool modal, PasswordAnswer answer) override;
    void requestQuit(int exitCode, bool cleanTemp) override;

    // The title shows both versions and the manifest time (invalid while none is known).
    void refreshWindowTitle(const QDateTime& manifestTime);

signals:
    // The game start hook: a click in Play mode asks for the game to be started.
    void playRequested();

public slots:
    void onCDNInfoFinished(QString sText);
    // Stops the status checks, starts the game detached and ends the launcher.
    void startGame();

private slots:
    void onExitButton();
    void onMinimizeButton();
    void onMenuItemShop();
    void onMenuItemWebsite();
    void onMenuItemForum();
    void onMenuItemWiki();
    void onAccountButton();
    void onSupportButton();
    void onSettingsButton();
    void onOpenDownloadWebsite();
    void onMenuItemOpenGameFolder();
    void onMenuItemGameLogsFolder();
    void onMenuItemLauncherLogsFolder();
    void onlogo_brightfen();
    void onlogo_quillmark();
    void onServerSelected(int iIndex);
    void on_playButton_clicked();
    void onButtonPressed();
    void onButtonReleased();
    void onNewsLoaded(bool success);
    void onClockTimeout();
    void onStartupTimeout();
    void onCheckScreen();
    void onMainTextLabelClicked();
    void onEnvironmentSelected(int row, bool gameMinorCrossed);
    void onSettingsFinished();
    // The update flow's notifications for the window.
    void onStatusToolTipCleared();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildWindow();
    void wireButtons();
    void applyStyleSheets();
    void applyFonts();
    void applyTexts();
    void applyButtonFonts();
    void applyActionButtonText();
    void applyLogos(qreal pixelRatio);
    void fillServerSelector();
    void setButtonMode(ButtonMode mode);
    QString translate(const UpdateText& text) const;
    void openWebsiteLink(const QString& path);
    void openUrl(const QUrl& url);
    void MoveToMiddleOfCurrentScreen();
    void SaveScreenMiddlePos();
    QRect GetCurrentScreenRect() const;
    bool anyDragBlockingButtonDown() const;
    // (Re)creates the game's settings store and agrees the launcher's and the game's language through it.
    void loadGameConfig(bool useProfileFiles);
    // After an environment selection: a new store when the game keeps its settings elsewhere now.
    void reloadGameSettings();
    void moveToStartMonitor();
    void connectFlow();

    std::unique_ptr<MainDialogUi> m_ui;
    QSettings& m_preferenceStore;
    std::unique_ptr<LauncherPreferences> m_preferences;
    ServerSelection* m_selection = nullptr;
    NetworkManager* m_network = nullptr;
    UpdateFlow* m_flow = nullptr;
    NewsPage* m_newsPage = nullptr;
    QTranslator* m_translator = nullptr;
    QPointer<QSplashScreen> m_splash;

    bool m_steam = false;
    QString m_gameServer;
    bool m_localTemp = false;
    bool m_noUpdate = false;

    ButtonMode m_buttonMode = ButtonMode::Cancel;
    QString m_buttonKey = QStringLiteral("@LAUNCHER_MAINDIALOG_PLAY");
    bool m_playReady = false;
    QString m_languageCode = QStringLiteral("EN");
    DevModeDetector m_devModeDetector;
    QSize m_designSize;
    int m_screenIndex = -1;
    qreal m_logoPixelRatio = 0;
    bool m_startupPhase = true;
    bool m_dragging = false;
    QPoint m_dragPosition;
    QDateTime m_manifestTime;

    QTimer* m_startupTimer = nullptr;
    QTimer* m_clockTimer = nullptr;
    QTimer* m_screenTimer = nullptr;

    std::unique_ptr<GameConfigStore> m_gameConfig;
    std::unique_ptr<StatusBoard> m_statusBoard;
    Settings* m_settingsDialog = nullptr;
    // Remaining time of the update check that opening the settings paused; -1 when none was pending.
    int m_resumeUpdateCheckMs = -1;
};
