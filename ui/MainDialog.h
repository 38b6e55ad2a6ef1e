#pragma once

// The launcher's one window: a frameless dialog with the news page behind a left bar of links, a top
// bar with the window buttons and a bottom bar with the server status rows, the server selector, the
// version title, the status line or progress page and the action button.
//
// It composes the update flow (UpdateFlow) and implements its view (UpdateView): the flow decides, the
// window shows. Construction follows the launcher's start-up order; the window stays hidden until the
// news page has loaded or the start-up timer fires. QuitLauncher is the only way the launcher ends.

#include "ui/WindowRules.h"
#include "update/UpdateView.h"

#include <QDialog>
#include <QPoint>
#include <QPointer>
#include <QSplashScreen>
#include <QUrl>

class CdnDebugLookup;
class GameConfigStore;
class LauncherPreferences;
class MainDialogUi;
class NetworkManager;
class QAuthenticator;
class QScreen;
class QSettings;
class QSplashScreen;
class QTimer;
class QTranslator;
class QWebEnginePage;
class ServerSelection;
class Settings;
class StatusRowLabels;
class StatusServerCheck;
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
    MainDialogUi* ui() const { return m_ui; }
    LauncherPreferences* preferences() const { return m_preferences; }
    // The game's settings store; replaced when the selected game moves across the profile-file version.
    GameConfigStore* gameConfig() const { return m_gameConfig; }
    Settings* settingsDialog() const { return m_settingsDialog; }

    // Server status rows (West, East, Europe): one check per region of every environment, created once.
    static constexpr int StatusSlots = 3;
    void CreateServerStatusChecks();
    // Shows the current environment's rows that have a check, hides the others, prefixes the region.
    void RefreshServerStatusRows();
    // Renders the current rows again in the current language.
    void RefreshServerStatusTexts();
    // The check of a region (slot) of an environment (row); null when that region has none.
    StatusServerCheck* statusCheck(int row, int slot) const;
    int statusRow() const { return m_statusRow; }

    // Game start: the argument list from the profile, the preferences, the screen and the environment.
    QStringList buildGameArguments();
    // The DNS TXT query for support, logged when it ends; never blocks the window.
    void lookupCdnDebugRecord();
    CdnDebugLookup* cdnDebugLookup() const { return m_cdnLookup; }

    // UpdateView
    void showStatusPage(const UpdateText& text) override;
    void showStatusPageWithDownloadLink(const UpdateText& text) override;
    void setStatusText(const UpdateText& text) override;
    void clearStatusToolTip() override;
    void setActionMode(ActionMode mode) override;
    void setActionButtonEnabled(bool enabled) override;
    void setServerSelectorEnabled(bool enabled) override;
    void setServerSelectorRow(int row) override;
    void refreshServerSelector() override;
    void showProgress(const UpdateProgress& progress) override;
    void showMessage(MessageKind kind, const UpdateText& title, const UpdateText& text) override;
    void askQuestion(const UpdateText& title, const UpdateText& text, QuestionAnswer answer) override;
    void askPassword(const UpdateText& title, const UpdateText& label, bool modal, PasswordAnswer answer) override;
    bool isGameRunning() override;
    void requestQuit(int exitCode, bool cleanTemp) override;
    void refreshWindowTitle(const QDateTime& manifestTime) override;
    void refreshVersionDependents(const QDateTime& manifestTime) override;
    void reloadNewsPageIfFailed() override;
    void setManifestDownloadFailed(bool failed) override;
    QString cdnInfoText() const override { return m_cdnText; }
    void runDiagnostics() override;

signals:
    // The game start hook: a click in Play mode asks for the game to be started.
    void playRequested();

public slots:
    void onCDNInfoFinished(QString sText);
    void CheckServerStatus(int iServerIndex, bool bForceNow);
    void StopCheckServerStatus();
    void DiscardCheckServerStatus();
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
    void onWebpageLoaded(bool success);
    void onLinkHovered(const QString& link);
    void onLinkClicked(const QUrl& url);
    void onAuthenticationRequired(const QUrl& requestUrl, QAuthenticator* auth);
    void onReloadWebsite();
    void onClockTimeout();
    void onStartupTimeout();
    void onCheckScreen();
    void onMainTextLabelClicked();
    void onEnvironmentSelected(int row, bool gameMinorCrossed);
    void onSettingsFinished();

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
    void setupWebPage();
    void fillServerSelector();
    void setButtonMode(ButtonMode mode);
    QString translate(const UpdateText& text) const;
    void openWebsiteLink(const QString& path);
    void openUrl(const QUrl& url);
    void MoveToMiddleOfCurrentScreen();
    void SaveScreenMiddlePos();
    QRect GetCurrentScreenRect() const;
    QStringList ownNewsBases() const;
    bool anyDragBlockingButtonDown() const;
    // (Re)creates the game's settings store and agrees the launcher's and the game's language through it.
    void loadGameConfig(bool useProfileFiles);
    // After an environment selection: a new store when the game keeps its settings elsewhere now.
    void reloadGameSettings();
    void moveToStartMonitor();
    // Every status check of every environment, then the row displays they show on.
    void deleteServerStatus();

    MainDialogUi* m_ui = nullptr;
    QSettings& m_preferenceStore;
    LauncherPreferences* m_preferences = nullptr;
    ServerSelection* m_selection = nullptr;
    NetworkManager* m_network = nullptr;
    UpdateFlow* m_flow = nullptr;
    QWebEnginePage* m_page = nullptr;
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
    QString m_hoveredLink;
    QString m_cdnText;
    QSize m_designSize;
    int m_screenIndex = -1;
    qreal m_logoPixelRatio = 0;
    bool m_startupPhase = true;
    bool m_pageFailed = false;
    bool m_manifestFailed = false;
    bool m_dragging = false;
    QPoint m_dragPosition;
    QDateTime m_manifestTime;

    QTimer* m_startupTimer = nullptr;
    QTimer* m_clockTimer = nullptr;
    QTimer* m_reloadTimer = nullptr;
    QTimer* m_screenTimer = nullptr;

    GameConfigStore* m_gameConfig = nullptr;
    StatusRowLabels* m_statusRows[StatusSlots] = {nullptr, nullptr, nullptr};
    int m_statusRow = -1;
    CdnDebugLookup* m_cdnLookup = nullptr;
    Settings* m_settingsDialog = nullptr;
    // Remaining time of the update check that opening the settings paused; -1 when none was pending.
    int m_resumeUpdateCheckMs = -1;
};
