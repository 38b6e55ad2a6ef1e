/*
 * The launcher's main window. The constructor runs its setup in a fixed order: fonts, preferences,
 * server selection, settings dialog and game configuration, widgets, network and update flow, news
 * page, timers, then the first server selection, language and logos. Every visible text is applied
 * through ChangeLanguage() and applyTexts(), which also size the left bar and the action button to
 * their translated labels. While the settings dialog is open, the update-check timer and the
 * page-reload timer are stopped; they are resumed when it finishes. loadGameConfig() replaces
 * m_gameConfig whenever the selected game needs the other kind of configuration store.
 */
#include "ui/MainDialog.h"

#include "log/Logger.h"
#include "net/NetworkManager.h"
#include "settings/GameConfigStore.h"
#include "settings/LauncherPreferences.h"
#include "ui/ClickableLabel.h"
#include "ui/ElidingLabel.h"
#include "ui/FontRegistry.h"
#include "ui/MainDialogStyle.h"
#include "ui/MainDialogUi.h"
#include "ui/Settings.h"
#include "ui/VardenButton.h"
#include "ui/VardenComboBox.h"
#include "ui/VardenWebView.h"
#include "update/ServerSelection.h"
#include "update/UpdateFlow.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFontMetrics>
#include <QGraphicsDropShadowEffect>
#include <QGraphicsOpacityEffect>
#include <QLocale>
#include <QScreen>
#include <QSettings>
#include <QSpacerItem>
#include <QSplashScreen>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTimer>
#include <QTranslator>

namespace {

// Room left and right of a left-bar label, and of the action button's text inside its border.
constexpr int LeftBarTextMargin = 4;
// Subtracted twice from the play button's maximum width to give the room its text may use.
constexpr int ActionButtonTextMargin = 14;
// The action button tries 22, 20, 18, 16 and 14 points in steps of 2, from largest to smallest.
constexpr int ActionButtonLargestPoints = 22;
constexpr int ActionButtonSmallestPoints = 14;

const char* const kWebsiteBase = "https://www.vardenonline.com/";
const char* const kForumUrl = "https://forum.vardenonline.com/";
const char* const kWikiUrl = "https://wiki.vardenonline.com/";
const char* const kParentCompanyUrl = "https://www.brightfen.com/";

} // namespace

MainDialog::MainDialog(QSettings& preferences, bool steam, const QString& gameServer, bool localTemp, bool noUpdate,
                       QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint),
      m_preferenceStore(preferences), m_steam(steam), m_gameServer(gameServer), m_localTemp(localTemp),
      m_noUpdate(noUpdate)
{
    // The dialog's own locale is fixed to US English, and child widgets inherit it. The system
    // locale is read separately, only to pick the language.
    setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    LOG_INFO() << "Begin of MainDialog Constructor";

    LOG_INFO() << "Checking system language";
    // Only a first guess: after loadGameConfig() the code the preferences hold replaces it.
    m_languageCode = LanguageCodeForLocale(QLocale::system().name());

    LOG_INFO() << "Adding Fonts";
    QString fontError;
    // A font failure is only logged; the window is built with whatever fonts resolve.
    if (!FontRegistry::registerFonts(&fontError)) {
        LOG_ERROR() << "Could not register the launcher fonts: " << fontError;
    }

    // Owned through a plain pointer and deleted in the destructor. It works on the QSettings store
    // passed in by reference.
    m_preferences = new LauncherPreferences(m_preferenceStore);
    m_preferences->setSteam(m_steam);
    m_preferences->setLocalTemp(m_localTemp);
    m_preferences->setLauncherCode(m_languageCode);
    m_preferences->setDevMode(m_preferences->storedDevMode());
    m_selection = new ServerSelection(this);
    // The installed game's version is unknown until an environment is selected: the engine store first;
    // the first selection switches to profile files when that game keeps them.
    m_settingsDialog = new Settings(this);
    // The settings dialog must exist before loadGameConfig(), which clears its stores and passes
    // it to SyncLanguageSettings.
    connect(m_settingsDialog, &QDialog::finished, this, &MainDialog::onSettingsFinished);
    loadGameConfig(false);
    // Takes whatever launcher code the preferences hold after syncing with the game configuration.
    m_languageCode = m_preferences->launcherCode();
    m_selection->setDevMode(m_preferences->devMode());
    m_selection->setLoginServerOverride(m_gameServer);

    // buildWindow() creates m_ui, which everything below uses. m_designSize records the form's
    // size before the window is moved.
    buildWindow();
    m_designSize = size();
    moveToStartMonitor();

    m_network = new NetworkManager(this);
    m_network->init(40, 1);
    connect(m_network, &NetworkManager::onCDNInfoFinished, this, &MainDialog::onCDNInfoFinished);
    connect(m_network, &NetworkManager::tlsErrorsReported, this, [this](const QString& descriptions) {
        ShowErrorMessage(QStringLiteral("Error"), QStringLiteral("SSL errors: ") + descriptions);
    });

    UpdateFlow::Settings flowSettings;
    flowSettings.noUpdate = m_noUpdate;
    // The flow keeps references to the selection, preferences, network and this window, so it is
    // created only after all of them exist.
    m_flow = new UpdateFlow(*m_selection, *m_preferences, *m_network, *this, flowSettings, this);
    connect(m_selection, &ServerSelection::serverSelected, this, &MainDialog::onEnvironmentSelected);
    // Without a temporary folder the launcher quits with exit code 1.
    if (!m_flow->CreateTempFolder())
        QuitLauncher(1, true);

    setupWebPage();

    m_startupTimer = new QTimer(this);
    // Not single-shot: onStartupTimeout runs every 3000 ms while this timer is active.
    m_startupTimer->setInterval(3000);
    connect(m_startupTimer, &QTimer::timeout, this, &MainDialog::onStartupTimeout);
    m_startupTimer->start();

    wireButtons();
    connect(this, &MainDialog::playRequested, this, &MainDialog::startGame);
    // Status checks are created before SelectServer(), and ChangeLanguage() comes after it, so the
    // first texts and statuses belong to the selected server.
    CreateServerStatusChecks();
    SelectServer(m_preferences->serverKey());
    ChangeLanguage(m_languageCode);
    // Uses the primary screen's pixel ratio, or 1.0 when there is no screen.
    applyLogos(QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->devicePixelRatio() : 1.0);
    setButtonMode(ButtonMode::Cancel);

    m_screenTimer = new QTimer(this);
    connect(m_screenTimer, &QTimer::timeout, this, &MainDialog::onCheckScreen);
    // onCheckScreen is polled every 100 ms for the window's whole life.
    m_screenTimer->start(100);
}

MainDialog::~MainDialog()
{
    // m_ui, m_preferences and m_gameConfig are plain pointers owned here; QObject children such as
    // m_flow are destroyed with the dialog afterwards.
    deleteServerStatus();
    delete m_ui;
    delete m_preferences;
    delete m_gameConfig;
}

bool MainDialog::devMode() const
{
    // Dev mode lives in the server selection, which the constructor set from the preferences.
    return m_selection->devMode();
}

void MainDialog::buildWindow()
{
    m_ui = new MainDialogUi;
    m_ui->setupUi(this);
    applyStyleSheets();
    applyFonts();

    // These labels get a hard-edged black shadow (blur 0, offset 1,1) so the text stays readable
    // over the background.
    const QList<QLabel*> shadowed = {m_ui->versionTitle,   m_ui->labelMainLabel, m_ui->progressText,  m_ui->webError,
                                     m_ui->statusTexts[0], m_ui->statusTexts[1], m_ui->statusTexts[2]};
    for (QLabel* label : shadowed) {
        auto* shadow = new QGraphicsDropShadowEffect(label);
        shadow->setBlurRadius(0);
        shadow->setOffset(1, 1);
        shadow->setColor(Qt::black);
        label->setGraphicsEffect(shadow);
    }
    m_ui->stackedWidget->setCurrentWidget(m_ui->page_3);
    // An empty setFullText() still marks the label as managed by ElidingLabel, so later texts and
    // resizes are refitted.
    m_ui->labelMainLabel->setFullText(QString());
}

void MainDialog::applyStyleSheets()
{
    setStyleSheet(MainDialogStyle::dialog() + MainDialogStyle::labels());
    m_ui->LeftBar->setStyleSheet(MainDialogStyle::leftBar());
    const QPair<VardenButton*, const char*> barButtons[] = {
        {m_ui->accountButton, ":/icon_account.png"}, {m_ui->forumButton, ":/icon_forums.png"},
        {m_ui->wikiButton, ":/icon_wiki.png"},       {m_ui->newsButton, ":/icon_news.png"},
        {m_ui->supportButton, ":/icon_support.png"}, {m_ui->settingsButton, ":/icon_settings.png"}};
    // Each bar button gets its own sheet built around its icon path.
    for (const auto& button : barButtons)
        button.first->setStyleSheet(MainDialogStyle::leftBarButton(QLatin1String(button.second)));
    m_ui->shopButton->setStyleSheet(MainDialogStyle::shopButton(QStringLiteral(":/icon_shop.png")));
    m_ui->minimizeButton->setStyleSheet(MainDialogStyle::windowButton());
    m_ui->closeButton->setStyleSheet(MainDialogStyle::windowButton());
    m_ui->comboBoxServer->setStyleSheet(MainDialogStyle::serverSelector());
    // The list was made with the selector, before any of this: it needs its own sheet.
    m_ui->comboBoxServer->view()->window()->setStyleSheet(MainDialogStyle::serverSelectorList());
    m_ui->comboBoxServer->view()->setStyleSheet(MainDialogStyle::serverSelectorList());
    m_ui->playButton->setStyleSheet(MainDialogStyle::actionButton());
    m_ui->stackedWidget->setStyleSheet(MainDialogStyle::progressArea());
    m_ui->minimizeButton->setIcon(QIcon(QStringLiteral(":/icon_minimize.png")));
    m_ui->closeButton->setIcon(QIcon(QStringLiteral(":/icon_x.png")));
    // Every status icon starts with the same circle image.
    for (QLabel* statusIcon : m_ui->statusIcons)
        statusIcon->setPixmap(QPixmap(QStringLiteral(":/icon_circle.png")));
}

void MainDialog::applyFonts()
{
    // The same family strings as FontRegistry's TextFamily and HeadlineFamily; if registration
    // failed, Qt falls back to another font.
    const QFont text9(QStringLiteral("Varden Text"), 9);
    QFont text13(QStringLiteral("Varden Text"), 13);
    text13.setBold(true);
    m_ui->timeLabel->setFont(text13);
    m_ui->utcLabel->setFont(text9);
    m_ui->labelMainLabel->setFont(text9);
    m_ui->progressText->setFont(text9);
    m_ui->versionTitle->setFont(QFont(QStringLiteral("Varden Headline"), 11));
    m_ui->comboBoxServer->setFont(text9);
    for (QLabel* label : m_ui->statusTexts)
        label->setFont(text9);
    m_ui->webError->setFont(QFont(QStringLiteral("Varden Headline"), 13));
}

void MainDialog::wireButtons()
{
    // Each of these widgets starts at 60 % opacity. Hovering or pressing raises it to full through
    // onButtonPressed(), and a release or the pointer leaving drops it back.
    const QList<QWidget*> faded = {m_ui->shopButton,     m_ui->accountButton,  m_ui->forumButton,
                                   m_ui->wikiButton,     m_ui->newsButton,     m_ui->supportButton,
                                   m_ui->settingsButton, m_ui->logo_brightfen, m_ui->logo_quillmark,
                                   m_ui->minimizeButton, m_ui->closeButton};
    for (QWidget* widget : faded) {
        auto* opacity = new QGraphicsOpacityEffect(widget);
        opacity->setOpacity(0.6);
        widget->setGraphicsEffect(opacity);
        // A VardenButton also fades back on release, even while the pointer is still over it. A
        // ClickableLabel fades back only when the pointer leaves, through its released() signal.
        if (auto* button = qobject_cast<VardenButton*>(widget)) {
            connect(button, &VardenButton::hovered, this, &MainDialog::onButtonPressed);
            connect(button, &QPushButton::pressed, this, &MainDialog::onButtonPressed);
            connect(button, &QPushButton::released, this, &MainDialog::onButtonReleased);
        } else if (auto* label = qobject_cast<ClickableLabel*>(widget)) {
            connect(label, &ClickableLabel::hovered, this, &MainDialog::onButtonPressed);
            connect(label, &ClickableLabel::released, this, &MainDialog::onButtonReleased);
        }
    }
    connect(m_ui->closeButton, &QPushButton::clicked, this, &MainDialog::onExitButton);
    connect(m_ui->minimizeButton, &QPushButton::clicked, this, &MainDialog::onMinimizeButton);
    connect(m_ui->shopButton, &QPushButton::clicked, this, &MainDialog::onMenuItemShop);
    connect(m_ui->newsButton, &QPushButton::clicked, this, &MainDialog::onMenuItemWebsite);
    connect(m_ui->forumButton, &QPushButton::clicked, this, &MainDialog::onMenuItemForum);
    connect(m_ui->wikiButton, &QPushButton::clicked, this, &MainDialog::onMenuItemWiki);
    connect(m_ui->accountButton, &QPushButton::clicked, this, &MainDialog::onAccountButton);
    connect(m_ui->supportButton, &QPushButton::clicked, this, &MainDialog::onSupportButton);
    connect(m_ui->settingsButton, &QPushButton::clicked, this, &MainDialog::onSettingsButton);
    connect(m_ui->logo_brightfen, &ClickableLabel::clicked, this, &MainDialog::onlogo_brightfen);
    connect(m_ui->logo_quillmark, &ClickableLabel::clicked, this, &MainDialog::onlogo_quillmark);
    connect(m_ui->playButton, &QPushButton::clicked, this, &MainDialog::on_playButton_clicked);
    connect(m_ui->comboBoxServer, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MainDialog::onServerSelected);

    // With m_steam set, the shop, news, support and account buttons are hidden and the spacer
    // keeps its size. Otherwise the spacer collapses to zero.
    if (m_steam) {
        for (QWidget* hidden : {static_cast<QWidget*>(m_ui->shopButton), static_cast<QWidget*>(m_ui->newsButton),
                                static_cast<QWidget*>(m_ui->supportButton), static_cast<QWidget*>(m_ui->accountButton)})
            hidden->hide();
    } else {
        m_ui->leftBarSpacer->changeSize(0, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    }

    m_clockTimer = new QTimer(this);
    m_clockTimer->setSingleShot(true);
    connect(m_clockTimer, &QTimer::timeout, this, &MainDialog::onClockTimeout);
    // Called once so the time shows at once. onClockTimeout() restarts the single-shot timer for
    // 1000 ms each time.
    onClockTimeout();
    fillServerSelector();
}

void MainDialog::fillServerSelector()
{
    // Signals are blocked so clearing and refilling does not call onServerSelected() for
    // intermediate indices.
    const QSignalBlocker blocker(m_ui->comboBoxServer);
    m_ui->comboBoxServer->clear();
    for (const ServerEnvironment& environment : m_selection->environments()) {
        // Developer-only environments are listed only in dev mode.
        if (!environment.developerOnly || devMode())
            m_ui->comboBoxServer->addItem(environment.displayName);
    }
    // The selection's current row is used directly as the combo index, and only when it lies
    // within the list.
    if (m_selection->currentRow() >= 0 && m_selection->currentRow() < m_ui->comboBoxServer->count())
        m_ui->comboBoxServer->setCurrentIndex(m_selection->currentRow());
}

void MainDialog::ChangeLanguage(const QString& languageCode)
{
    m_languageCode = languageCode;
    // On later calls the same translator is removed and reloaded. The first call creates it as a
    // child of the dialog.
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator);
    else
        m_translator = new QTranslator(this);
    const QString folder = QCoreApplication::applicationDirPath();
    const QString file = TranslationFileName(languageCode);
    // On failure the translator stays removed, so the "@LAUNCHER_..." keys show as they are unless
    // another installed translator has them.
    if (m_translator->load(file, folder))
        QCoreApplication::installTranslator(m_translator);
    else
        LOG_ERROR() << "can't load translation file " << folder + QLatin1Char('/') + file;

    const Qt::LayoutDirection direction = IsRightToLeftLanguage(languageCode) ? Qt::RightToLeft : Qt::LeftToRight;
    // The direction is set on the dialog and on its three bars.
    for (QWidget* widget : {static_cast<QWidget*>(this), m_ui->LeftBar, m_ui->BottomBar, m_ui->TopBar})
        widget->setLayoutDirection(direction);
    m_ui->versionTitle->setAlignment((direction == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft) |
                                     Qt::AlignVCenter);
    // RefreshServerStatusTexts() comes after applyTexts(), which resets every status line to the
    // checking text.
    applyTexts();
    RefreshServerStatusTexts();
}

void MainDialog::applyTexts()
{
    auto tr = [](const char* key) { return QCoreApplication::translate("MainDialog", key); };
    // The title is left empty here; refreshWindowTitle() fills it from m_manifestTime.
    setWindowTitle(QString());
    m_ui->webError->setFullText(tr("@LAUNCHER_MAINDIALOG_NO_INTERNET_CONNECTION"));
    m_ui->timeLabel->setToolTip(tr("@LAUNCHER_MAINDIALOG_SERVER_TIME"));
    m_ui->utcLabel->setToolTip(tr("@LAUNCHER_MAINDIALOG_SERVER_TIME"));
    m_ui->utcLabel->setText(QStringLiteral("UTC"));
    m_ui->shopButton->setText(tr("@LAUNCHER_MAINDIALOG_SHOP"));
    m_ui->accountButton->setText(tr("@LAUNCHER_MAINDIALOG_ACCOUNT"));
    m_ui->forumButton->setText(tr("@LAUNCHER_MAINDIALOG_FORUM"));
    m_ui->wikiButton->setText(tr("@LAUNCHER_MAINDIALOG_WIKI"));
    m_ui->newsButton->setText(tr("@LAUNCHER_MAINDIALOG_NEWS"));
    m_ui->supportButton->setText(tr("@LAUNCHER_MAINDIALOG_SUPPORT"));
    m_ui->settingsButton->setText(tr("@LAUNCHER_MAINDIALOG_SETTINGS"));
    for (ElidingLabel* label : m_ui->statusTexts)
        label->setFullText(tr("@LAUNCHER_MAINDIALOG_CHECKING_SERVER_STATUS"));
    applyActionButtonText();
    refreshWindowTitle(m_manifestTime);
    // Runs after the bar buttons have their new texts, because it measures them.
    applyButtonFonts();
    if (m_settingsDialog)
        m_settingsDialog->retranslateUi();
}

// The left bar is as wide as its longest label needs in the 9-point font, within its limits, so every
// label stays legible; a label longer than the widest bar is elided and shows itself as a tooltip.
void MainDialog::applyButtonFonts()
{
    const QFont font(QStringLiteral("Varden Text"), 9);
    const QFontMetrics metrics(font);
    const QList<VardenButton*> buttons = {m_ui->shopButton, m_ui->accountButton, m_ui->forumButton,   m_ui->wikiButton,
                                          m_ui->newsButton, m_ui->supportButton, m_ui->settingsButton};
    int widest = 0;
    for (const VardenButton* button : buttons) {
        // Hidden buttons (m_steam mode) do not widen the bar.
        if (!button->isHidden())
            widest = qMax(widest, metrics.horizontalAdvance(button->text()));
    }
    // Example: a widest label of 90 px gives 98 px, then clamped to LeftBarMinWidth ..
    // LeftBarMaxWidth.
    const int width =
        qBound(MainDialogUi::LeftBarMinWidth, widest + 2 * LeftBarTextMargin, MainDialogUi::LeftBarMaxWidth);
    m_ui->LeftBar->setFixedWidth(width);
    for (VardenButton* button : buttons) {
        const QString text = button->text();
        // Measured widths and elision round apart by a pixel: a label as wide as the widest is no longer.
        const QString shown = metrics.horizontalAdvance(text) <= width - 2 * LeftBarTextMargin
                                  ? text
                                  : metrics.elidedText(text, Qt::ElideRight, width - 2 * LeftBarTextMargin);
        button->setFont(font);
        button->setText(shown);
        // The full text becomes the tooltip only when the label had to be elided.
        button->setToolTip(shown == text ? QString() : text);
    }
}

// The action button's text in the largest of its fonts that holds it, elided only below the smallest.
void MainDialog::applyActionButtonText()
{
    // m_buttonKey holds a translation key, translated on every call so a language change shows at
    // once.
    const QString text = QCoreApplication::translate("MainDialog", m_buttonKey.toUtf8().constData());
    // Example: a maximum width of 200 leaves 172 px for the text.
    const int room = m_ui->playButton->maximumWidth() - 2 * ActionButtonTextMargin;
    QFont font(QStringLiteral("Varden Headline"));
    // If no size fits, the loop ends with the font still at 14 points, the last size set, and the
    // text is elided below.
    for (int size = ActionButtonLargestPoints; size >= ActionButtonSmallestPoints; size -= 2) {
        font.setPointSize(size);
        if (QFontMetrics(font).horizontalAdvance(text) <= room)
            break;
    }
    // elidedText() returns the text unchanged when it already fits.
    const QString shown = QFontMetrics(font).elidedText(text, Qt::ElideRight, room);
    m_ui->playButton->setFont(font);
    m_ui->playButton->setText(shown);
    m_ui->playButton->setToolTip(shown == text ? QString() : text);
}

void MainDialog::applyLogos(qreal pixelRatio)
{
    // Nothing is reloaded when the ratio equals the one last applied.
    if (qFuzzyCompare(pixelRatio, m_logoPixelRatio))
        return;
    m_logoPixelRatio = pixelRatio;
    LOG_INFO() << "PixelRatio: " << pixelRatio;
    // Ratios above 1 load the double-size images; setScaledContents then scales them into the
    // labels' size.
    const bool sharp = pixelRatio > 1;
    m_ui->logo_quillmark->setPixmap(QPixmap(sharp ? QStringLiteral(":/QUILLMARK_LOGO_WHITE_2x.png")
                                                  : QStringLiteral(":/QUILLMARK_LOGO_WHITE.png")));
    m_ui->logo_brightfen->setPixmap(QPixmap(sharp ? QStringLiteral(":/Brightfen_Logotype_White_RGB_2x.png")
                                                  : QStringLiteral(":/Brightfen_Logotype_White_RGB.png")));
    m_ui->logo_quillmark->setScaledContents(true);
    m_ui->logo_brightfen->setScaledContents(true);
}

void MainDialog::onClockTimeout()
{
    // UTC time without a leading zero on the hour: 9:05, 14:30.
    m_ui->timeLabel->setText(QDateTime::currentDateTimeUtc().toString(QStringLiteral("H:mm")));
    m_clockTimer->start(1000);
}

void MainDialog::onButtonPressed()
{
    // sender() is the widget whose signal fired; its opacity effect comes from wireButtons().
    if (auto* widget = qobject_cast<QWidget*>(sender()))
        if (auto* opacity = qobject_cast<QGraphicsOpacityEffect*>(widget->graphicsEffect()))
            opacity->setOpacity(1.0);
}

void MainDialog::onButtonReleased()
{
    if (auto* widget = qobject_cast<QWidget*>(sender()))
        if (auto* opacity = qobject_cast<QGraphicsOpacityEffect*>(widget->graphicsEffect()))
            opacity->setOpacity(0.6);
}

void MainDialog::openWebsiteLink(const QString& path)
{
    // The website base, then the lower-case language code, then the path: code "DE" with "/news"
    // gives the base followed by "de/news".
    openUrl(QUrl(QLatin1String(kWebsiteBase) + m_languageCode.toLower() + path));
}

void MainDialog::openUrl(const QUrl& url)
{
    // A failure is only logged; the player sees nothing.
    if (!QDesktopServices::openUrl(url)) {
        LOG_ERROR() << "could not open url " << url.toString();
    }
}

void MainDialog::onExitButton()
{
    QuitLauncher(0, true);
}

void MainDialog::onMinimizeButton()
{
    showMinimized();
}

void MainDialog::onMenuItemShop()
{
    openWebsiteLink(QStringLiteral("/shop"));
}
void MainDialog::onMenuItemWebsite()
{
    openWebsiteLink(QStringLiteral("/news"));
}
void MainDialog::onAccountButton()
{
    openWebsiteLink(QStringLiteral("/profile"));
}
void MainDialog::onSupportButton()
{
    openWebsiteLink(QStringLiteral("/profile/support"));
}
void MainDialog::onOpenDownloadWebsite()
{
    openWebsiteLink(QStringLiteral("/download"));
}
void MainDialog::onMenuItemForum()
{
    openUrl(QUrl(QLatin1String(kForumUrl)));
}
void MainDialog::onMenuItemWiki()
{
    openUrl(QUrl(QLatin1String(kWikiUrl)));
}
void MainDialog::onlogo_brightfen()
{
    openUrl(QUrl(QLatin1String(kParentCompanyUrl)));
}
void MainDialog::onlogo_quillmark()
{
    // Uses the website base without a language code.
    openUrl(QUrl(QLatin1String(kWebsiteBase) + QStringLiteral("home/")));
}

void MainDialog::onMenuItemOpenGameFolder()
{
    // Opens the selected game's folder in the desktop's file manager; the result is not checked.
    QDesktopServices::openUrl(QUrl::fromLocalFile(m_selection->game().folder));
}

void MainDialog::onMenuItemGameLogsFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    // Replaces one fixed path fragment of the launcher's own data folder to reach the game
    // client's LocalLow folder. If the fragment is absent, the launcher's folder opens instead.
    folder.replace(QStringLiteral("Local/Quillmark/Varden Online Launcher"),
                   QStringLiteral("LocalLow/Quillmark/Varden Online Client"));
    QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

void MainDialog::onMenuItemLauncherLogsFolder()
{
    QDesktopServices::openUrl(
        QUrl::fromLocalFile(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)));
}

void MainDialog::onSettingsButton()
{
    // No update pass and no page reload while the player edits the settings.
    QTimer& updateCheck = m_flow->updateCheckTimer();
    // Keeps the remaining time, at least 0, or -1 when the timer was not running, so finishing
    // resumes it only if it had been active.
    m_resumeUpdateCheckMs = updateCheck.isActive() ? qMax(0, updateCheck.remainingTime()) : -1;
    updateCheck.stop();
    if (m_reloadTimer)
        m_reloadTimer->stop();
    // The settings dialog is moved so its centre lies on this window's centre.
    const QPoint centre = geometry().topLeft() + QPoint(width() / 2, height() / 2);
    m_settingsDialog->move(centre -
                           QPoint(qRound(m_settingsDialog->width() / 2.0), qRound(m_settingsDialog->height() / 2.0)));
    // Stores are handed over on every open, since loadGameConfig() may have replaced m_gameConfig.
    m_settingsDialog->SetStores(&m_preferenceStore, m_gameConfig);
    // open() shows the dialog window-modal and returns at once; its finished() signal leads to
    // onSettingsFinished().
    m_settingsDialog->open();
    m_settingsDialog->raise();
    m_settingsDialog->activateWindow();
}

void MainDialog::onSettingsFinished()
{
    // Restarted with its own interval, not with the time left when it was stopped.
    if (m_reloadTimer)
        m_reloadTimer->start();
    QTimer& updateCheck = m_flow->updateCheckTimer();
    // Not restarted if something else started the timer meanwhile. The reset to -1 makes a second
    // finish a no-op.
    if (m_resumeUpdateCheckMs >= 0 && !updateCheck.isActive())
        updateCheck.start(m_resumeUpdateCheckMs);
    m_resumeUpdateCheckMs = -1;
}

void MainDialog::loadGameConfig(bool useProfileFiles)
{
    // The dialog points at the store it shows; the old store goes now.
    m_settingsDialog->clearStores();
    delete m_gameConfig;
    m_gameConfig = new GameConfigStore;
    // m_steam and m_localTemp are read back from the preferences after the sync.
    m_preferences->SyncLanguageSettings(*m_gameConfig, useProfileFiles, m_settingsDialog);
    m_steam = m_preferences->steam();
    m_localTemp = m_preferences->localTemp();
}

void MainDialog::reloadGameSettings()
{
    // The installed version decides the kind of store; when it is unchanged, nothing is reloaded.
    const bool useProfileFiles = GameConfigStore::UsesProfileFiles(m_selection->game().installedVersion);
    if (m_gameConfig && m_gameConfig->useProfileFiles() == useProfileFiles)
        return;
    loadGameConfig(useProfileFiles);
    // The language follows the launcher code the new store brought in.
    if (m_preferences->launcherCode() != m_languageCode)
        ChangeLanguage(m_preferences->launcherCode());
}

void MainDialog::moveToStartMonitor()
{
    // The monitor the game was last started on ("UnitySelectMonitor") is where the launcher opens too.
    const QList<QScreen*> screens = QGuiApplication::screens();
    const int monitor = m_preferences->selectedMonitor();
    // An index outside the current screens, such as 2 with only two screens, leaves the window
    // where it is.
    if (monitor < 0 || monitor >= screens.size())
        return;
    // Centres the window on that screen's available area, which excludes task bars.
    move(screens.at(monitor)->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}
