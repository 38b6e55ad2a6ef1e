// The launcher window as the update flow's view: status line, action button, progress, messages; and
// the process-wide pieces that belong to the window (server selection, single instance, quitting).

#include "ui/MainDialog.h"

#include "log/Logger.h"
#include "net/FileDownloader.h"
#include "net/NetworkManager.h"
#include "settings/LauncherPreferences.h"
#include "ui/ClickableLabel.h"
#include "ui/MainDialogStyle.h"
#include "ui/ElidingLabel.h"
#include "ui/MainDialogUi.h"
#include "ui/VardenButton.h"
#include "ui/VardenComboBox.h"
#include "ui/VardenWebView.h"
#include "update/GameStart.h"
#include "update/ServerSelection.h"
#include "update/UpdateFlow.h"

#include <QApplication>
#include <QClipboard>
#include <QInputDialog>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QWebEngineHistory>
#include <QWebEngineProfile>

#include <cstdlib>

// The key is looked up in the MainDialog translation context. Each argument then fills the lowest
// remaining %n placeholder in turn: a text of "%1 of %2" with arguments 3 and 5 becomes "3 of 5".
// The suffix is appended untranslated.
QString MainDialog::translate(const UpdateText& text) const
{
    QString result = QCoreApplication::translate("MainDialog", text.key.toUtf8().constData());
    for (const QString& argument : text.args)
        result = result.arg(argument);
    return result + text.suffix;
}

void MainDialog::showStatusPage(const UpdateText& text)
{
    m_ui->stackedWidget->setCurrentWidget(m_ui->page_3);
    m_ui->labelMainLabel->setFullText(translate(text));
}

// The translated text is HTML-escaped inside the link, so characters such as < cannot break the
// markup. disconnect(this) drops every earlier connection from the label to this dialog, so a
// click opens only the download site and repeated calls never stack handlers.
void MainDialog::showStatusPageWithDownloadLink(const UpdateText& text)
{
    showStatusPage(text);
    m_ui->labelMainLabel->setFullText(QStringLiteral("<a href=\"download\" style=\"color:rgb(251,216,159)\">%1</a>")
                                          .arg(translate(text).toHtmlEscaped()));
    m_ui->labelMainLabel->disconnect(this);
    connect(m_ui->labelMainLabel, &ClickableLabel::clicked, this, &MainDialog::onOpenDownloadWebsite);
}

// Unlike showStatusPage, this does not switch pages, so the new text stays hidden while the
// progress page is shown.
void MainDialog::setStatusText(const UpdateText& text)
{
    m_ui->labelMainLabel->setFullText(translate(text));
}

void MainDialog::clearStatusToolTip()
{
    m_ui->labelMainLabel->setToolTipHint(QString());
}

// Disabled leaves m_buttonKey as it was, so the button keeps its last label. Retry and Update
// leave m_playReady unchanged. The names table is indexed by int(mode), so it must list the modes
// in the enum's order.
void MainDialog::setButtonMode(ButtonMode mode)
{
    m_buttonMode = mode;
    switch (mode) {
    case ButtonMode::Cancel:
        m_buttonKey = QStringLiteral("@LAUNCHER_MAINDIALOG_CANCEL");
        m_ui->playButton->setEnabled(true);
        m_ui->comboBoxServer->setEnabled(false);
        m_playReady = false;
        break;
    case ButtonMode::Disabled:
        m_ui->playButton->setEnabled(false);
        m_ui->comboBoxServer->setEnabled(false);
        m_playReady = false;
        break;
    case ButtonMode::Play:
        m_buttonKey = QStringLiteral("@LAUNCHER_MAINDIALOG_PLAY");
        m_ui->playButton->setEnabled(true);
        m_ui->comboBoxServer->setEnabled(true);
        m_playReady = true;
        break;
    case ButtonMode::Retry:
        m_buttonKey = QStringLiteral("@LAUNCHER_MAINDIALOG_RETRY");
        m_ui->playButton->setEnabled(true);
        m_ui->comboBoxServer->setEnabled(true);
        break;
    case ButtonMode::Update:
        m_buttonKey = QStringLiteral("@LAUNCHER_MAINDIALOG_UPDATE");
        m_ui->playButton->setEnabled(true);
        m_ui->comboBoxServer->setEnabled(true);
        break;
    }
    applyActionButtonText();
    static const char* const names[] = {"Cancel", "Disabled", "Play", "Retry", "Update"};
    LOG_INFO() << "Action button mode: " << names[int(mode)];
    update();
    RefreshServerStatusRows();
}

// Maps each action mode to the button mode of the same name; Disabled can be reached only through
// setButtonMode.
void MainDialog::setActionMode(ActionMode mode)
{
    switch (mode) {
    case ActionMode::Retry:
        setButtonMode(ButtonMode::Retry);
        break;
    case ActionMode::Update:
        setButtonMode(ButtonMode::Update);
        break;
    case ActionMode::Cancel:
        setButtonMode(ButtonMode::Cancel);
        break;
    case ActionMode::Play:
        setButtonMode(ButtonMode::Play);
        break;
    }
}

// m_buttonMode is left alone here, so a later click still dispatches by the last mode set.
void MainDialog::setActionButtonEnabled(bool enabled)
{
    m_ui->playButton->setEnabled(enabled);
}

void MainDialog::setServerSelectorEnabled(bool enabled)
{
    m_ui->comboBoxServer->setEnabled(enabled);
}

void MainDialog::setServerSelectorRow(int row)
{
    // The blocker keeps a row set in code from emitting index-change signals to the selector's
    // listeners. Signals come back when the blocker goes out of scope.
    const QSignalBlocker blocker(m_ui->comboBoxServer);
    m_ui->comboBoxServer->setCurrentIndex(row);
}

void MainDialog::refreshServerSelector()
{
    fillServerSelector();
}

void MainDialog::showProgress(const UpdateProgress& progress)
{
    // In the Idle phase the bar is reset but the current page stays as it is.
    if (progress.phase == UpdateProgress::Phase::Idle) {
        m_ui->progressBar->reset();
        return;
    }
    m_ui->stackedWidget->setCurrentWidget(m_ui->page_4);
    // The bar counts in KiB so that totals beyond 2 GiB still fit its integer range.
    m_ui->progressBar->setMaximum(progress.total > 0 ? int(progress.total / 1024) : 0);
    m_ui->progressBar->setValue(progress.total > 0 ? int(progress.done / 1024) : 0);
    QStringList parts;
    // Empty title or text parts are skipped, and the rest are joined with two spaces.
    for (const UpdateText* text : {&progress.title, &progress.text}) {
        if (!text->isEmpty())
            parts << translate(*text);
    }
    // The remaining time stays whole at the end; the rest gives way when the line is short.
    m_ui->progressText->setFullText(parts.join(QStringLiteral("  ")),
                                    progress.remaining.isEmpty() ? QString() : translate(progress.remaining));
}

void MainDialog::ShowInfoMessage(const QString& title, const QString& text)
{
    LOG_DEBUG() << title + QStringLiteral(": ") + text;
    // exec() blocks until the player closes the box. The message was logged before the box was
    // shown.
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, this);
    box.setStyleSheet(MainDialogStyle::messageBox());
    box.button(QMessageBox::Ok)->setText(QStringLiteral("Ok"));
    box.exec();
}

void MainDialog::ShowErrorMessage(const QString& title, const QString& text)
{
    LOG_ERROR() << title + QStringLiteral(": ") + text;
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, this);
    box.setStyleSheet(MainDialogStyle::messageBox());
    box.button(QMessageBox::Ok)->setText(QStringLiteral("Ok"));
    box.exec();
}

bool MainDialog::ShowQuestionMessage(QWidget* parent, const QString& title, const QString& text)
{
    LOG_DEBUG() << QStringLiteral("Question: ") + title + QStringLiteral(": ") + text;
    // With no parent given, the box is centred on this dialog.
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent ? parent : this);
    box.setStyleSheet(MainDialogStyle::messageBox());
    box.button(QMessageBox::Yes)->setText(QStringLiteral("Yes"));
    box.button(QMessageBox::No)->setText(QStringLiteral("No"));
    return box.exec() == QMessageBox::Yes;
}

void MainDialog::showMessage(MessageKind kind, const UpdateText& title, const UpdateText& text)
{
    if (kind == MessageKind::Error)
        ShowErrorMessage(translate(title), translate(text));
    else
        ShowInfoMessage(translate(title), translate(text));
}

void MainDialog::askQuestion(const UpdateText& title, const UpdateText& text, QuestionAnswer answer)
{
    // The answer callback runs synchronously, after the box has closed.
    answer(ShowQuestionMessage(this, translate(title), translate(text)));
}

void MainDialog::askPassword(const UpdateText& title, const UpdateText& label, bool modal, PasswordAnswer answer)
{
    // The dialog opens without blocking and deletes itself once closed. Rejecting or closing it
    // passes false and an empty text; the typed text is passed only on acceptance.
    auto* input = new QInputDialog(this);
    input->setStyleSheet(MainDialogStyle::messageBox());
    input->setWindowTitle(translate(title));
    input->setLabelText(translate(label));
    input->setTextEchoMode(QLineEdit::Password);
    input->setAttribute(Qt::WA_DeleteOnClose);
    input->setModal(modal);
    connect(input, &QInputDialog::finished, this, [input, answer](int result) {
        answer(result == QDialog::Accepted, result == QDialog::Accepted ? input->textValue() : QString());
    });
    input->open();
}

bool MainDialog::isGameRunning()
{
    return GameStart::isGameRunning();
}

void MainDialog::requestQuit(int exitCode, bool cleanTemp)
{
    QuitLauncher(exitCode, cleanTemp);
}

void MainDialog::refreshWindowTitle(const QDateTime& manifestTime)
{
    m_manifestTime = manifestTime;
    m_ui->versionTitle->setFullText(VersionTitleText(m_selection->launcher().installedVersion,
                                                     m_selection->launcher().availableVersion,
                                                     m_selection->game().installedVersion, manifestTime));
}

void MainDialog::refreshVersionDependents(const QDateTime& manifestTime)
{
    refreshWindowTitle(manifestTime);
}

void MainDialog::reloadNewsPageIfFailed()
{
    if (m_pageFailed)
        m_ui->webView->load(m_selection->NewsPageUrl(m_languageCode));
}

void MainDialog::setManifestDownloadFailed(bool failed)
{
    m_manifestFailed = failed;
    // The no-connection text appears only when both the manifest and the news page have failed.
    m_ui->webError->setVisible(failed && m_pageFailed);
}

void MainDialog::runDiagnostics()
{
    m_network->requestCDNInfo();
    lookupCdnDebugRecord();
}

void MainDialog::onCDNInfoFinished(QString sText)
{
    // The reload timer is stopped across the abort and then restarted for 60000 ms, which is one
    // minute.
    if (m_reloadTimer)
        m_reloadTimer->stop();
    m_network->abortCDNInfo(true);
    if (m_reloadTimer)
        m_reloadTimer->start(60000);
    if (sText.isEmpty())
        return;
    QString status = m_ui->labelMainLabel->fullText();
    // This check keeps a second result from appending the CDN block again.
    if (status.contains(QLatin1String("CDN Info:")))
        return;
    status += QStringLiteral("CDN Info:");
    m_cdnText = FormatCdnInfo(sText);
    status += m_cdnText;
    m_ui->labelMainLabel->setFullText(status);
    m_ui->labelMainLabel->setToolTipHint(QStringLiteral("Click to copy text to clipboard."));
    // Old click handlers are dropped first, so a click on the label now only copies its text.
    m_ui->labelMainLabel->disconnect(this);
    connect(m_ui->labelMainLabel, &ClickableLabel::clicked, this, &MainDialog::onMainTextLabelClicked);
}

void MainDialog::onMainTextLabelClicked()
{
    // This copies the label's full text, not the shortened text on screen.
    QGuiApplication::clipboard()->setText(m_ui->labelMainLabel->fullText());
}

void MainDialog::on_playButton_clicked()
{
    LOG_INFO() << QCoreApplication::translate("MainDialog", m_buttonKey.toUtf8().constData()) +
                      QStringLiteral(" Button Pressed");
    // The tooltip and click handlers are cleared before dispatch, so no copy or download link
    // survives into the next state.
    m_ui->labelMainLabel->setToolTipHint(QString());
    m_ui->labelMainLabel->disconnect(this);
    switch (m_buttonMode) {
    case ButtonMode::Cancel:
    case ButtonMode::Disabled:
        m_flow->onCancelUpdate();
        // The flow empties the status line; the player sees what the click did.
        showStatusPage(UpdateText(QStringLiteral("@LAUNCHER_MAINDIALOG_UPDATE_CANCELLED")));
        return;
    case ButtonMode::Play:
        // Switching to Cancel before playRequested means the next click cancels the launch instead
        // of starting another one.
        setButtonMode(ButtonMode::Cancel);
        m_flow->updateCheckTimer().stop();
        emit playRequested();
        return;
    case ButtonMode::Update:
        // Update and Retry pass through Disabled and end in Cancel, so a click during the download
        // or check cancels it.
        setButtonMode(ButtonMode::Disabled);
        setButtonMode(ButtonMode::Cancel);
        m_flow->DownloadInstaller();
        return;
    case ButtonMode::Retry:
        setButtonMode(ButtonMode::Disabled);
        setButtonMode(ButtonMode::Cancel);
        m_ui->webView->load(m_selection->NewsPageUrl(m_languageCode));
        m_flow->CheckForUpdates();
        return;
    }
}

void MainDialog::onServerSelected(int iIndex)
{
    m_flow->onServerSelected(iIndex);
}

void MainDialog::SelectServer(const QString& key)
{
    StopCheckServerStatus();
    // The reload timer restarts for 180000 ms, which is three minutes, counted from this
    // selection.
    if (m_reloadTimer) {
        m_reloadTimer->stop();
        m_reloadTimer->start(180000);
    }
    m_flow->SelectServer(key);
    RefreshServerStatusRows();
}

void MainDialog::onEnvironmentSelected(int row, bool gameMinorCrossed)
{
    setServerSelectorRow(row);
    // The time of the environment left behind is not this one's: it comes with this one's manifest.
    refreshWindowTitle(QDateTime());
    if (gameMinorCrossed)
        reloadGameSettings();
    m_ui->webView->load(m_selection->NewsPageUrl(m_languageCode));
    m_network->abortCDNInfo(false);
    CheckServerStatus(row, true);
    RefreshServerStatusRows();
}

void MainDialog::QuitLauncher(int exitCode, bool cleanTemp)
{
    // The order matters here. The flow shuts down before its temporary folder is cleaned, and
    // settings are saved before the network and the UI are torn down.
    DiscardCheckServerStatus();
    QWebEngineProfile::defaultProfile()->clearHttpCache();
    QWebEngineProfile::defaultProfile()->clearAllVisitedLinks();
    // The flow aborts its download, cancels the Patcher and stops the FileUpdater, in this order.
    if (m_flow)
        m_flow->Shutdown();
    LOG_INFO() << "Launcher Quit Before CleanupTempFolder!";
    if (m_flow)
        m_preferences->CleanTempOnClose(cleanTemp, m_flow->temporaryFolder());
    m_preferences->setDevMode(devMode());
    m_preferences->SaveLauncherSettings(m_selection->key());
    LOG_INFO() << "Launcher Quit Before Cleanup NetworkManager!";
    m_network->disconnect();
    m_network->shutdown();
    m_network->deleteLater();
    disconnect();
    // Deleting m_ui frees only the pointer holder; the widgets still belong to the dialog.
    delete m_ui;
    m_ui = nullptr;
    LOG_INFO() << "Launcher Closed!";
    // std::exit ends the process here and never returns to the event loop; objects on the stack
    // are not destroyed.
    std::exit(exitCode);
}
