/*
 * Runs the settings dialog's life cycle: the constructor builds the graphics table, wires the
 * buttons, opens the first tab and sets the texts, and SetStores() later supplies the stores and
 * fills the controls. Confirming writes everything back through ApplySettings() and then stores
 * the server password, while cancelling restores the language the controls were loaded with.
 * Repair and reinstall go through one busy check, close the dialog and only then announce the
 * request by signal, so the window acts on a closed dialog.
 */
#include "ui/Settings.h"

#include "log/Logger.h"
#include "net/UserAgent.h"
#include "settings/GameConfigStore.h"
#include "settings/LanguageTable.h"
#include "settings/LauncherPreferences.h"
#include "ui/MainDialog.h"
#include "ui/SettingsRules.h"
#include "ui/SettingsUi.h"
#include "ui/VardenButton.h"
#include "ui/VardenComboBox.h"
#include "update/GameStart.h"
#include "update/ServerSelection.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>

namespace {

QString translated(const char* key)
{
    return QCoreApplication::translate("Settings", key);
}

} // namespace

// Modal and frameless over the launcher window; m_ui is owned here and deleted in the destructor.
Settings::Settings(MainDialog* mainDialog)
    : QDialog(mainDialog, Qt::Dialog | Qt::FramelessWindowHint), m_main(mainDialog), m_ui(new SettingsUi)
{
    setModal(true);
    m_ui->setupUi(this);
    m_options.load();
    buildGraphicsTable();
    connectButtons();
    onTabGroupUpdate(0);
    retranslateUi();
}

Settings::~Settings()
{
    delete m_ui;
}

void Settings::connectButtons()
{
    // The clicked button's id doubles as the page index of the stacked widget.
    connect(m_ui->tabGroup, &QButtonGroup::idClicked, this, &Settings::onTabGroupUpdate);
    connect(m_ui->applyButton, &QPushButton::clicked, this, &Settings::accept);
    connect(m_ui->cancelButton, &QPushButton::clicked, this, &Settings::reject);
    connect(m_ui->repairButton, &QPushButton::clicked, this, &Settings::onRepair);
    connect(m_ui->reinstallButton, &QPushButton::clicked, this, &Settings::onReinstall);
    // The window's folder slots are private to it; the meta-object reaches them by name.
    connect(m_ui->gameFolder, SIGNAL(clicked()), m_main, SLOT(onMenuItemOpenGameFolder()));
    connect(m_ui->gameLogsButton, SIGNAL(clicked()), m_main, SLOT(onMenuItemGameLogsFolder()));
    connect(m_ui->launcherLogsButton, SIGNAL(clicked()), m_main, SLOT(onMenuItemLauncherLogsFolder()));
}

// The stores must be set before LoadControls(), which reads through them; the table is built again
// only if it is still empty.
void Settings::SetStores(QSettings* launcherSettings, GameConfigStore* store)
{
    m_launcherSettings = launcherSettings;
    m_store = store;
    showProfileName();
    m_showNewLanguages =
        ReadGameSettingsFile(GameSettingsFilePath()).value(QStringLiteral("ShowNewLanguages")).toBool();
    if (m_rows.isEmpty())
        buildGraphicsTable();
    if (VardenComboBox* quality = optionCombo(QStringLiteral("Quality"))) {
        // Disconnecting first keeps repeated SetStores() calls from stacking connections, which
        // would run onQualityChanged once per call on every change.
        disconnect(quality, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &Settings::onQualityChanged);
        connect(quality, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &Settings::onQualityChanged);
    }
    LoadControls();
}

// Afterwards showProfileName() shows an empty name, because it treats a null store as having none.
void Settings::clearStores()
{
    m_launcherSettings = nullptr;
    m_store = nullptr;
}

void Settings::showProfileName()
{
    const QString name = m_store ? m_store->GetString(QStringLiteral("Name")) : QString();
    // A name beginning with '@' is taken as a translation key and shows the translated default
    // name: "@Default" shows that text, "Ranger" stays "Ranger".
    m_ui->profileName->setText(name.startsWith(QLatin1Char('@')) ? translated(GameConfigStore::DefaultProfileName)
                                                                 : name);
}

void Settings::retranslateUi()
{
    m_ui->title->setText(translated("@LAUNCHER_SETTINGS_SETTINGS"));
    m_ui->generalTab->setText(translated("@LAUNCHER_SETTINGS_GENERAL"));
    m_ui->graphicsTab->setText(translated("@LAUNCHER_SETTINGS_GRAPHICS"));
    m_ui->networkTab->setText(translated("@LAUNCHER_SETTINGS_NETWORK"));
    m_ui->languageLabel->setText(translated("@LAUNCHER_SETTINGS_LANGUAGE"));
    m_ui->gameFolder->setText(translated("@LAUNCHER_SETTINGS_GAME_FOLDER"));
    m_ui->profileLabel->setText(translated("@LAUNCHER_SETTINGS_PROFILE"));
    m_ui->repairButton->setText(translated("@LAUNCHER_SETTINGS_REPAIR"));
    m_ui->reinstallButton->setText(translated("@LAUNCHER_SETTINGS_REINSTALL"));
    m_ui->gameLogsButton->setText(translated("@LAUNCHER_SETTINGS_GAME_LOGS"));
    m_ui->launcherLogsButton->setText(translated("@LAUNCHER_SETTINGS_LAUNCHER_LOGS"));
    m_ui->cleanTemporaryFolderCheckbox->setText(translated("@LAUNCHER_SETTINGS_CLEAN_TEMPORARY_FOLDER_ON_CLOSE"));
    m_ui->alternativeRouting->setText(translated("@LAUNCHER_SETTINGS_ALTERNATIVE_ROUTING"));
    m_ui->passwordLabel->setText(translated("@LAUNCHER_SETTINGS_SERVER_PASSWORD"));
    m_ui->applyButton->setText(translated("@LAUNCHER_SETTINGS_APPLY"));
    m_ui->cancelButton->setText(translated("@LAUNCHER_SETTINGS_CANCEL"));
    // The profile name is refreshed too, since a default name depends on the translation.
    retranslateTable();
    showProfileName();
}

void Settings::applyLayoutDirection(int languageIndex)
{
    // Only the game code "AR-SA" flips the dialog to right-to-left; every other language lays out
    // left-to-right.
    const bool rightToLeft = LanguageTable::gameCode(languageIndex) == QLatin1String("AR-SA");
    setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
}

void Settings::accept()
{
    // Settings are written first; the password is stored, keyed by the selected environment, only
    // when the window has preferences, and the user agent text is then derived from that same
    // password.
    const int displayMode = ApplySettings();
    if (m_main->preferences()) {
        const QString environment = m_main->selection()->key();
        const QString password = m_ui->passwordfield->text();
        m_main->preferences()->StoreServerPassword(environment, password);
        UserAgent::setText(UserAgent::fromPassword(password));
    }
    // Full screen keeps the game's own keyboard handling, which some Chinese input methods need a note on.
    if (displayMode == 0 && LanguageTable::gameCode(m_ui->language->currentIndex()) == QLatin1String("ZH-CN"))
        m_main->ShowInfoMessage(QStringLiteral("Info"), translated("@LAUNCHER_SETTINGS_NOTE_NONSTANDARD_KEYBOARD_IN"));
    QDialog::accept();
}

void Settings::reject()
{
    // A language tried in the list is undone when the player does not confirm it.
    if (m_loadedLanguageIndex >= 0 && m_ui->language->currentIndex() != m_loadedLanguageIndex)
        m_ui->language->setCurrentIndex(m_loadedLanguageIndex);
    QDialog::reject();
}

QString Settings::SplitCamelCase(QString& text)
{
    return SplitCamelCaseText(text);
}

void Settings::onTabGroupUpdate(int index)
{
    // An id outside the stack's pages, such as the -1 of a button without an id, changes nothing.
    if (index < 0 || index >= m_ui->stackedWidget->count())
        return;
    m_ui->stackedWidget->setCurrentIndex(index);
    const QList<QAbstractButton*> tabs = m_ui->tabGroup->buttons();
    // Every tab is set explicitly so only the one whose id matches stays checked.
    for (QAbstractButton* tab : tabs)
        tab->setChecked(m_ui->tabGroup->id(tab) == index);
}

bool Settings::refuseWhileBusy()
{
    // A running update pass is checked before a running game; only the first reason found is
    // shown.
    if (!m_passIdle) {
        m_main->ShowErrorMessage(QStringLiteral("Error"),
                                 translated("@LAUNCHER_SETTINGS_CANNOT_DO_THIS_RIGHT_NOW_PLEA"));
        return true;
    }
    if (GameStart::isGameRunning()) {
        m_main->ShowErrorMessage(QStringLiteral("Error"),
                                 translated("@LAUNCHER_SETTINGS_VARDEN_ONLINE_IS_CURRENTLY_RUN"));
        return true;
    }
    return false;
}

void Settings::onRepair()
{
    if (refuseWhileBusy())
        return;
    LOG_INFO() << "Repair requested";
    // Closing by reject() first also undoes a tried language before the repair begins.
    reject();
    emit repairRequested();
}

void Settings::onReinstall()
{
    if (refuseWhileBusy())
        return;
    // Declining the question leaves the dialog open and nothing is emitted.
    if (!m_main->ShowQuestionMessage(this, QStringLiteral("Reinstall game"),
                                     translated("@LAUNCHER_SETTINGS_REINSTALLING_THE_GAME_IS_ONLY_")))
        return;
    LOG_INFO() << "Reinstall requested";
    reject();
    emit reinstallRequested();
}
