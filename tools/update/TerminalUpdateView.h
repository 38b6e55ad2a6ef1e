#pragma once

// The update pass on a terminal: what UpdateFlow shows, written to stdout.
//
// Three forms: on an interactive terminal a progress bar (bytes, speed, remaining time) redrawn in place
// with status lines above it; into a pipe or file plain lines (progress at most once a second per phase);
// with --json one JSON object per line and event ({"event":"progress",...}). Keys the flow hands over are
// shown in English. The password prompt is answered with the given password once (a second prompt means it
// was wrong) and cancelled otherwise. Main thread only.

#include "update/UpdateView.h"

#include <QElapsedTimer>
#include <QJsonObject>
#include <QTextStream>

#include <functional>

class TerminalUpdateView : public UpdateView
{
public:
    enum class Form
    {
        Bar,
        Lines,
        Json
    };

    // passwordSource: where the password came from ("--password"), empty when none was given.
    TerminalUpdateView(Form form, const QString& passwordSource, const QString& password);

    // Told when the view saw something the exit code depends on.
    std::function<void(int exitCode)> onQuit;

    // Events of the run beyond the flow's.
    void reportStart(const QString& environment, const QString& base, const QString& gameDir, const QString& action);
    // The pass failed for the network and starts again by itself in delayMs.
    void reportRetry(int attempt, int retries, int delayMs, const QString& message);
    void reportVerify(const QStringList& missing, const QStringList& differing, const QStringList& outdated);
    void reportFailure(const QString& failure, const QString& message);
    // Something the user should know that is no failure ("note: ...", a "notice" event).
    void reportNotice(const QString& message);
    // The run was asked to end (signal: "SIGINT", "SIGTERM"...).
    void reportInterrupted(const QString& signal);
    // After a successful pass: the progress of its last phase at 100%, unless that was the last one shown.
    void reportComplete();
    void reportDone(int exitCode, const QString& summary);

    void showStatusPage(const UpdateText& text) override;
    void showStatusPageWithDownloadLink(const UpdateText& text) override;
    void setStatusText(const UpdateText& text) override;
    void clearStatusToolTip() override {}
    void setActionMode(ActionMode mode) override;
    void setActionButtonEnabled(bool) override {}
    void setServerSelectorEnabled(bool) override {}
    void setServerSelectorRow(int) override {}
    void refreshServerSelector() override {}
    void showProgress(const UpdateProgress& progress) override;
    void showMessage(MessageKind kind, const UpdateText& title, const UpdateText& text) override;
    void askQuestion(const UpdateText& title, const UpdateText& text, QuestionAnswer answer) override;
    void askPassword(const UpdateText& title, const UpdateText& label, bool modal, PasswordAnswer answer) override;
    bool isGameRunning() override;
    void requestQuit(int exitCode, bool cleanTemp) override;
    void refreshWindowTitle(const QDateTime&) override {}
    void refreshVersionDependents(const QDateTime&) override {}
    void reloadNewsPageIfFailed() override {}
    void setManifestDownloadFailed(bool) override {}
    QString cdnInfoText() const override { return QString(); }
    void runDiagnostics() override {}

    // English for a key of the flow, filled with its arguments; other texts as they are.
    static QString english(const UpdateText& text);

private:
    void line(const QString& text);
    void event(const QString& name, QJsonObject fields);
    void present(const UpdateProgress& progress, bool always);
    void drawBar(const UpdateProgress& progress);
    void printProgressLine(const UpdateProgress& progress, bool always);
    void endBar();

    Form m_form;
    QString m_passwordSource;
    QString m_password;
    bool m_passwordUsed = false;
    QTextStream m_out;
    bool m_barShown = false;
    UpdateProgress::Phase m_lastPhase = UpdateProgress::Phase::Idle;
    // The last progress of a phase the flow reported, and whether the last one shown was complete.
    UpdateProgress m_lastProgress;
    bool m_shownComplete = false;
    QElapsedTimer m_lastLine;
    QString m_lastStatus;
};
