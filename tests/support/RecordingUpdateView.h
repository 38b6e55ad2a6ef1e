#pragma once

#include "update/UpdateView.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QStringList>

// An UpdateView for tests: records every call and answers password prompts from a script. Texts are kept as
// the flow handed them (key, arguments, suffix). Signals mirror the calls a test waits for.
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

    // What was shown, in call order.
    QList<ActionMode> modes;
    QList<UpdateText> statusPages;
    QList<UpdateText> statusTexts;
    QList<Message> messages;
    QList<PasswordPrompt> prompts;
    QList<UpdateProgress> progress;
    QList<QPair<int, bool>> quits;
    QList<int> selectorRows;
    bool actionButtonEnabled = true;
    bool serverSelectorEnabled = true;

    ActionMode lastMode() const { return modes.isEmpty() ? ActionMode::Cancel : modes.last(); }
    // Every key shown anywhere (status pages, status texts, messages), in call order.
    QStringList shownKeys() const;
    void clear();

    void showStatusPage(const UpdateText& text) override;
    void showStatusPageWithDownloadLink(const UpdateText& text) override;
    void setStatusText(const UpdateText& text) override;
    void setActionMode(ActionMode mode) override;
    void setActionButtonEnabled(bool enabled) override { actionButtonEnabled = enabled; }
    void setServerSelectorEnabled(bool enabled) override { serverSelectorEnabled = enabled; }
    void setServerSelectorRow(int row) override { selectorRows.append(row); }
    void showProgress(const UpdateProgress& update) override { progress.append(update); }
    void showMessage(MessageKind kind, const UpdateText& title, const UpdateText& text) override;
    void askPassword(const UpdateText& title, const UpdateText& label, bool modal, PasswordAnswer answer) override;
    void requestQuit(int exitCode, bool cleanTemp) override;

signals:
    void modeSet(int mode);
    void quitRequested(int exitCode, bool cleanTemp);
    void passwordAsked();
};
