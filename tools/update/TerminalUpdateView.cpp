/*
 * Turns what the update flow reports into terminal output in one of three forms chosen at
 * construction: a bar redrawn in place, plain lines, or one compact JSON object per event. Every
 * plain text goes through line(), which first closes an open bar, and every JSON object goes
 * through event(). Progress takes the path showProgress, then present, then drawBar,
 * printProgressLine or a JSON event. Along that path m_lastPhase, m_lastProgress and
 * m_shownComplete are kept, so that reportComplete can later add one 100% report for the last
 * phase. Keys handed over by the flow become English through english() before they are shown.
 */
#include "TerminalUpdateView.h"

#include "log/Logger.h"
#include "net/TransferTexts.h"
#include "update/GameStart.h"
#include "update/UpdateFlowTexts.h"
#include "util/FileHelpers.h"
#include "util/TimeHelpers.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>

#include <cstdio>

using namespace UpdateFlowTexts;

namespace {

// The bar is always this many characters of '#' and '-' between its brackets.
constexpr int kBarWidth = 30;
constexpr qint64 kLineIntervalMs = 1000;

// Maps flow keys to English templates; english() falls back to the key itself for any key not
// listed here.
const QHash<QString, QString>& englishTexts()
{
    static const QHash<QString, QString> texts{
        {KeyError, "Error"},
        {KeyCouldNotCreateTempFolder, "Could not create the folder %1 in %2"},
        {KeyFailedToCreateTempFolder, "Failed to create the temporary folder %1"},
        {KeyNotEnoughDiskSpace, "There is not enough disk space: %1 MB are needed on %2 (%3)"},
        {KeyCouldNotVerifyIdentity, "Could not verify the identity of the update server"},
        {KeyOutdatedManifest, "The update server keeps delivering an outdated manifest"},
        {KeyCannotDownload, "Cannot download %1: %2"},
        {KeyCannotDownloadLatest, "Cannot download the latest %1 (%2)"},
        {KeyRequiredLauncherVersion, "The launcher must be updated to version %1 first"},
        {KeyCouldNotReadPatchManifest, "Could not read the patch manifest"},
        {KeyCheckingIntegrity, "Checking the game data"},
        {KeyReinstallVersion, "Reinstalling"},
        {KeyRepairingVersion, "Repairing"},
        {KeyGameRunning, "Varden Online is running; close it and try again"},
        {KeyNotEnoughFreeSpace, "Not enough free space on the disc"},
        {KeyDownloadingMb, "Downloading %1 of %2 MB"},
        {KeyErrorDownloadingLauncher, "Error downloading the new launcher"},
        {KeyWrongPatchList, "Wrong patch list"},
        {KeyCannotSwitchServers, "Cannot switch servers right now"},
        {KeyDownloadingRemaining, "%1 remaining"},
        {KeyPatchingRemaining, "%1 remaining"},
    };
    return texts;
}

// Idle, and any value not listed, is named "idle".
QString phaseName(UpdateProgress::Phase phase)
{
    switch (phase) {
    case UpdateProgress::Phase::Checking:
        return QStringLiteral("checking");
    case UpdateProgress::Phase::Updating:
        return QStringLiteral("updating");
    case UpdateProgress::Phase::Installer:
        return QStringLiteral("installer");
    case UpdateProgress::Phase::Idle:
        break;
    }
    return QStringLiteral("idle");
}

// An unlisted mode gives an empty name.
QString modeName(UpdateView::ActionMode mode)
{
    switch (mode) {
    case UpdateView::ActionMode::Retry:
        return QStringLiteral("retry");
    case UpdateView::ActionMode::Update:
        return QStringLiteral("update");
    case UpdateView::ActionMode::Cancel:
        return QStringLiteral("cancel");
    case UpdateView::ActionMode::Play:
        return QStringLiteral("play");
    }
    return QString();
}


// Rounds up to whole seconds and does not wrap into hours: 61001 ms gives 62 s, shown as "1:02",
// and 3600000 ms gives "60:00". A negative value means unknown and shows "--:--".
QString remainingText(qint64 milliseconds)
{
    if (milliseconds < 0)
        return QStringLiteral("--:--");
    const qint64 seconds = (milliseconds + 999) / 1000;
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

TerminalUpdateView::TerminalUpdateView(Form form, const QString& passwordSource, const QString& password)
    : m_form(form), m_passwordSource(passwordSource), m_password(password), m_out(stdout)
{
    // Started here so that m_lastLine.elapsed() is valid from the first progress line on.
    m_lastLine.start();
}

// Only the key is swapped for its English template; the arguments stay and are filled in by
// untranslated(). A text whose key is not in the table is rendered with its key as the template.
QString TerminalUpdateView::english(const UpdateText& text)
{
    UpdateText shown = text;
    shown.key = englishTexts().value(text.key, text.key);
    return shown.untranslated();
}

// The bar is drawn after a carriage return and without a newline; this newline ends it, so the
// next output begins on a fresh line and the bar's last state stays visible.
void TerminalUpdateView::endBar()
{
    if (m_barShown)
        m_out << "\n";
    m_barShown = false;
}

void TerminalUpdateView::line(const QString& text)
{
    endBar();
    m_out << text << "\n";
    // Flushed at once so that each line reaches a pipe or log while the run is still going.
    m_out.flush();
}

// fields is taken by value, so adding "event" leaves the caller's object alone; an "event" key
// already in fields is overwritten by name.
void TerminalUpdateView::event(const QString& name, QJsonObject fields)
{
    fields.insert(QStringLiteral("event"), name);
    m_out << QJsonDocument(fields).toJson(QJsonDocument::Compact) << "\n";
    m_out.flush();
}

void TerminalUpdateView::reportStart(const QString& environment, const QString& base, const QString& gameDir,
                                     const QString& action)
{
    if (m_form == Form::Json) {
        event(QStringLiteral("start"),
              {{"environment", environment}, {"base", base}, {"gameDir", gameDir}, {"action", action}});
        return;
    }
    line(QStringLiteral("%1 %2 from %3").arg(action, gameDir, base));
}

void TerminalUpdateView::reportVerify(const QStringList& missing, const QStringList& differing,
                                      const QStringList& outdated)
{
    if (m_form == Form::Json) {
        event(QStringLiteral("verify"), {{"missing", QJsonArray::fromStringList(missing)},
                                         {"differing", QJsonArray::fromStringList(differing)},
                                         {"outdated", QJsonArray::fromStringList(outdated)}});
        return;
    }
    for (const QString& file : missing)
        line(QStringLiteral("missing: ") + file);
    for (const QString& file : differing)
        line(QStringLiteral("differs: ") + file);
    for (const QString& file : outdated)
        line(QStringLiteral("out-dated: ") + file);
    // After the per-file lines comes a count line, which is printed even when all three lists are
    // empty.
    line(QStringLiteral("%1 files missing, %2 differ, %3 out-dated")
             .arg(missing.size())
             .arg(differing.size())
             .arg(outdated.size()));
}

void TerminalUpdateView::reportRetry(int attempt, int retries, int delayMs, const QString& message)
{
    if (m_form == Form::Json) {
        event(QStringLiteral("retry"), {{"attempt", attempt}, {"retries", retries}, {"delayMs", delayMs},
                                        {"message", message}});
        return;
    }
    // The delay is shown in seconds with one decimal, e.g. 2500 ms prints "2.5 s".
    line(QStringLiteral("network failure (%1); starting again in %2 s (%3 of %4)")
             .arg(message)
             .arg(delayMs / 1000.0, 0, 'f', 1)
             .arg(attempt)
             .arg(retries));
}

void TerminalUpdateView::reportFailure(const QString& failure, const QString& message)
{
    if (m_form == Form::Json)
        event(QStringLiteral("failed"), {{"failure", failure}, {"message", message}});
    else
        line(QStringLiteral("failed (%1): %2").arg(failure, message));
}

void TerminalUpdateView::reportNotice(const QString& message)
{
    if (m_form == Form::Json)
        event(QStringLiteral("notice"), {{"text", message}});
    else
        line(QStringLiteral("note: ") + message);
}

void TerminalUpdateView::reportInterrupted(const QString& signal)
{
    if (m_form == Form::Json)
        event(QStringLiteral("interrupted"), {{"signal", signal}});
    else
        line(QStringLiteral("interrupted (%1): stopping; the next run completes the game folder").arg(signal));
}

void TerminalUpdateView::reportComplete()
{
    // Nothing is added when no real phase was seen, when its total was unknown (0 or less), or
    // when the last report shown was already complete.
    if (m_lastProgress.phase == UpdateProgress::Phase::Idle || m_lastProgress.total <= 0 || m_shownComplete)
        return;
    // A copy of the last report, pushed to done == total with nothing remaining. It is passed with
    // always set, so the Lines form prints it even inside the one-second interval.
    UpdateProgress complete = m_lastProgress;
    complete.done = complete.total;
    complete.remainingMs = 0;
    complete.text = UpdateText(QStringLiteral("Done"));
    present(complete, true);
}

void TerminalUpdateView::reportDone(int exitCode, const QString& summary)
{
    if (m_form == Form::Json)
        event(QStringLiteral("exit"), {{"code", exitCode}, {"summary", summary}});
    else
        line(summary);
}

void TerminalUpdateView::showStatusPage(const UpdateText& text)
{
    setStatusText(text);
}

void TerminalUpdateView::showStatusPageWithDownloadLink(const UpdateText& text)
{
    setStatusText(text);
}

void TerminalUpdateView::setStatusText(const UpdateText& text)
{
    // Empty texts and a repeat of the previous status are dropped, so one status set again and
    // again is printed once.
    const QString shown = english(text).trimmed();
    if (shown.isEmpty() || shown == m_lastStatus)
        return;
    m_lastStatus = shown;
    // The JSON form carries the raw key next to the English text, so a script can match on the
    // key.
    if (m_form == Form::Json)
        event(QStringLiteral("status"), {{"key", text.key}, {"text", shown}});
    else
        line(shown);
}

void TerminalUpdateView::setActionMode(ActionMode mode)
{
    // Only the JSON form reports the mode; the bar and line forms print nothing for it.
    if (m_form == Form::Json)
        event(QStringLiteral("mode"), {{"mode", modeName(mode)}});
}

void TerminalUpdateView::showProgress(const UpdateProgress& progress)
{
    // An Idle report closes an open bar and records the phase, but it is not stored in
    // m_lastProgress, so reportComplete still sees the last real phase.
    if (progress.phase == UpdateProgress::Phase::Idle) {
        if (m_form != Form::Json)
            endBar();
        m_lastPhase = progress.phase;
        return;
    }
    m_lastProgress = progress;
    present(progress, false);
}

// Shows a progress report; always: also a line that the once-a-second limit of plain lines would skip.
void TerminalUpdateView::present(const UpdateProgress& progress, bool always)
{
    // Complete means a known total that done has reached or passed. The Lines form sets
    // m_shownComplete itself, and only for lines it actually prints, because a skipped line was
    // never shown.
    const bool complete = progress.total > 0 && progress.done >= progress.total;
    switch (m_form) {
    case Form::Json:
        event(QStringLiteral("progress"), {{"phase", phaseName(progress.phase)},
                                           {"done", progress.done},
                                           {"total", progress.total},
                                           {"bytesPerSecond", progress.bytesPerSecond},
                                           {"remainingMs", progress.remainingMs},
                                           {"text", english(progress.text)}});
        m_shownComplete = complete;
        break;
    case Form::Bar:
        drawBar(progress);
        m_shownComplete = complete;
        break;
    case Form::Lines:
        printProgressLine(progress, always);
        break;
    }
    // Recorded after drawing, so drawBar and printProgressLine compare each report against the
    // phase of the previous one.
    m_lastPhase = progress.phase;
}

void TerminalUpdateView::drawBar(const UpdateProgress& progress)
{
    // A new phase starts its bar on a new line and leaves the previous bar's final state above it.
    if (progress.phase != m_lastPhase)
        endBar();
    // Worked example: 50 of 200 bytes gives a fraction of 0.25 and int(7.5) = 7 filled cells,
    // followed by 23 dashes.
    const double fraction = progress.total > 0 ? double(progress.done) / double(progress.total) : 0.0;
    const int filled = int(fraction * kBarWidth);
    QString bar = QString(filled, QLatin1Char('#')) + QString(kBarWidth - filled, QLatin1Char('-'));
    // The percentage is right-aligned in three characters, e.g. " 25", so the text after it does
    // not shift while the bar redraws.
    QString text = QStringLiteral("\r[%1] %2% %3/%4 MiB")
                       .arg(bar)
                       .arg(int(fraction * 100), 3)
                       .arg(MebibytesText(progress.done), MebibytesText(progress.total));
    // The Checking phase shows no speed or remaining time, in the bar here and in plain lines
    // alike.
    if (progress.phase != UpdateProgress::Phase::Checking)
        text +=
            QStringLiteral(" %1 ETA %2").arg(FormatSpeed(progress.bytesPerSecond), remainingText(progress.remainingMs));
    // "\x1b[K" erases the rest of the terminal line, which clears characters left over from a
    // longer earlier draw.
    m_out << text << " " << phaseName(progress.phase) << "\x1b[K";
    m_out.flush();
    m_barShown = true;
}

void TerminalUpdateView::printProgressLine(const UpdateProgress& progress, bool always)
{
    // Reports in the same phase within a second of the last printed line are dropped, unless
    // always is set. The first report of a new phase always prints.
    if (!always && progress.phase == m_lastPhase && m_lastLine.elapsed() < kLineIntervalMs)
        return;
    m_lastLine.start();
    m_shownComplete = progress.total > 0 && progress.done >= progress.total;
    // An integer percentage rounded down: 199 of 200 prints 99, and an unknown total prints 0.
    const qint64 percent = progress.total > 0 ? progress.done * 100 / progress.total : 0;
    QString text = QStringLiteral("%1: %2% (%3 of %4 MiB)")
                       .arg(phaseName(progress.phase))
                       .arg(percent)
                       .arg(MebibytesText(progress.done), MebibytesText(progress.total));
    // Here the speed text is trimmed for use inside the sentence, while the bar uses FormatSpeed's
    // text as it is.
    if (progress.phase != UpdateProgress::Phase::Checking)
        text += QStringLiteral(", %1, %2 left")
                    .arg(FormatSpeed(progress.bytesPerSecond).trimmed(), remainingText(progress.remainingMs));
    line(text);
}

void TerminalUpdateView::showMessage(MessageKind kind, const UpdateText& title, const UpdateText& text)
{
    const QString titleText = english(title);
    const QString body = english(text);
    // Errors are logged at error level and every other kind at debug level, before the message is
    // shown in either form.
    if (kind == MessageKind::Error)
        LOG_ERROR() << titleText << ": " << body;
    else
        LOG_DEBUG() << titleText << ": " << body;
    if (m_form == Form::Json)
        event(QStringLiteral("message"), {{"kind", kind == MessageKind::Error ? "error" : "information"},
                                          {"title", titleText},
                                          {"text", body},
                                          {"key", text.key}});
    else
        line(QStringLiteral("%1: %2").arg(titleText, body));
}

// The flow's question callback is answered "no" at once, without anything shown.
void TerminalUpdateView::askQuestion(const UpdateText&, const UpdateText&, QuestionAnswer answer)
{
    // Nobody to ask: the careful answer.
    answer(false);
}

void TerminalUpdateView::askPassword(const UpdateText&, const UpdateText& label, bool, PasswordAnswer answer)
{
    // The password is offered only on the first prompt, and only when one was given. Every later
    // prompt answers false with an empty password, so a wrong password cannot be retried again and
    // again.
    const bool answering = !m_passwordSource.isEmpty() && !m_passwordUsed;
    m_passwordUsed = true;
    if (m_form == Form::Json)
        event(QStringLiteral("password"), {{"answered", answering}});
    else
        line(english(label) +
             (answering ? QStringLiteral(" using ") + m_passwordSource : QStringLiteral(" none given")));
    answer(answering, answering ? m_password : QString());
}

bool TerminalUpdateView::isGameRunning()
{
    // The same check GameStart makes for the launcher; the terminal adds nothing to it.
    return GameStart::isGameRunning();
}

void TerminalUpdateView::requestQuit(int exitCode, bool)
{
    // cleanTemp is ignored here. Nothing happens unless onQuit was set, and it receives only the
    // exit code.
    if (onQuit)
        onQuit(exitCode);
}
