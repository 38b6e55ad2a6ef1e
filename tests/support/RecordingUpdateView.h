#pragma once

#include "update/UpdateView.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QStringList>

// An UpdateView for tests: records every call, answers password prompts and questions from a script, and
// says whether the game runs as the test sets it. Texts are kept as the flow handed them (key, arguments,
// suffix). Signals mirror the calls a test waits for.
class RecordingUpdateView : public QObject, public UpdateView
{
    Q_OBJECT
public:
    struct Message
    {
        MessageKind kind;
        UpdateText title;
        UpdateText text;
    };

    struct PasswordPrompt
    {
        UpdateText title;
        UpdateText label;
        bool modal = false;
    };

    explicit RecordingUpdateView(QObject* parent = nullptr);

    // Script: answers for the next password prompts, in order (an empty script cancels). Answers are given
    // from inside askPassword unless answerLater is set, then on a later turn of the event loop.
    QList<QPair<bool, QString>> passwordAnswers;
    bool answerLater = false;
    bool questionAnswer = true;
    bool gameRunning = false;
    QString cdnText;

    // What was shown, in call order.
    QList<ActionMode> modes;
    QList<UpdateText> statusPages;
    QList<UpdateText> statusTexts;
    QList<Message> messages;
    QList<PasswordPrompt> prompts;
    QList<UpdateProgress> progress;
    QList<QPair<int, bool>> quits;
    QList<int> selectorRows;
    int diagnostics = 0;
    int gameRunningQueries = 0;
    bool actionButtonEnabled = true;
    bool serverSelectorEnabled = true;

    ActionMode lastMode() const { return modes.isEmpty() ? ActionMode::Cancel : modes.last(); }
    // Every key shown anywhere (status pages, status texts, messages), in call order.
    QStringList shownKeys() const;
    void clear();

    void showStatusPage(const UpdateText& text) override;
    void showStatusPageWithDownloadLink(const UpdateText& text) override;
    void setStatusText(const UpdateText& text) override;
    void clearStatusToolTip() override {}
    void setActionMode(ActionMode mode) override;
    void setActionButtonEnabled(bool enabled) override { actionButtonEnabled = enabled; }
    void setServerSelectorEnabled(bool enabled) override { serverSelectorEnabled = enabled; }
    void setServerSelectorRow(int row) override { selectorRows.append(row); }
    void refreshServerSelector() override {}
    void showProgress(const UpdateProgress& update) override { progress.append(update); }
    void showMessage(MessageKind kind, const UpdateText& title, const UpdateText& text) override;
    void askQuestion(const UpdateText& title, const UpdateText& text, QuestionAnswer answer) override;
    void askPassword(const UpdateText& title, const UpdateText& label, bool modal, PasswordAnswer answer) override;
    bool isGameRunning() override;
    void requestQuit(int exitCode, bool cleanTemp) override;
    void refreshWindowTitle(const QDateTime&) override {}
    void refreshVersionDependents(const QDateTime&) override {}
    void reloadNewsPageIfFailed() override {}
    void setManifestDownloadFailed(bool) override {}
    QString cdnInfoText() const override { return cdnText; }
    void runDiagnostics() override { ++diagnostics; }

signals:
    void modeSet(int mode);
    void quitRequested(int exitCode, bool cleanTemp);
    void passwordAsked();
};
