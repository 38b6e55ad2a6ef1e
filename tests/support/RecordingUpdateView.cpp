/*
 * Test double for the update view: each call's arguments are appended to public lists that tests
 * inspect afterwards. Signals fire for the calls a test waits on: mode changes, quit requests and
 * password prompts. Password prompts are answered from the front of the scripted answer list,
 * either inside the call or from a zero-delay timer.
 */
#include "support/RecordingUpdateView.h"

#include <QTimer>

RecordingUpdateView::RecordingUpdateView(QObject* parent) : QObject(parent) {}

QStringList RecordingUpdateView::shownKeys() const
{
    // Keys are grouped by list rather than by call: all status page keys come first, then status
    // texts, then message texts. Message titles are not included.
    QStringList keys;
    for (const UpdateText& text : statusPages)
        keys.append(text.key);
    for (const UpdateText& text : statusTexts)
        keys.append(text.key);
    for (const Message& message : messages)
        keys.append(message.text.key);
    return keys;
}

void RecordingUpdateView::clear()
{
    modes.clear();
    statusPages.clear();
    statusTexts.clear();
    messages.clear();
    prompts.clear();
    progress.clear();
    quits.clear();
    selectorRows.clear();
}

void RecordingUpdateView::showStatusPage(const UpdateText& text)
{
    statusPages.append(text);
}

// Goes into the same list as a plain status page, so the record does not show which of the two was
// called.
void RecordingUpdateView::showStatusPageWithDownloadLink(const UpdateText& text)
{
    statusPages.append(text);
}

void RecordingUpdateView::setStatusText(const UpdateText& text)
{
    statusTexts.append(text);
}

void RecordingUpdateView::setActionMode(ActionMode mode)
{
    modes.append(mode);
    emit modeSet(int(mode));
}

void RecordingUpdateView::showMessage(MessageKind kind, const UpdateText& title, const UpdateText& text)
{
    messages.append(Message{kind, title, text});
}

void RecordingUpdateView::askPassword(const UpdateText& title, const UpdateText& label, bool modal,
                                      PasswordAnswer answer)
{
    prompts.append(PasswordPrompt{title, label, modal});
    // Each prompt consumes one scripted answer. Once the script is used up, the reply is (false,
    // empty): with two answers and three prompts, the third is cancelled.
    const QPair<bool, QString> reply =
        passwordAnswers.isEmpty() ? qMakePair(false, QString()) : passwordAnswers.takeFirst();
    // Emitted before the answer is delivered, so in the synchronous case listeners see the prompt
    // before the flow reacts to the reply.
    emit passwordAsked();
    // The lambda copies answer and reply, so the deferred call does not depend on this frame. With
    // this as its context, the timer call is dropped if the view is destroyed first.
    if (answerLater)
        QTimer::singleShot(0, this, [answer, reply] { answer(reply.first, reply.second); });
    else
        answer(reply.first, reply.second);
}

void RecordingUpdateView::requestQuit(int exitCode, bool cleanTemp)
{
    quits.append(qMakePair(exitCode, cleanTemp));
    emit quitRequested(exitCode, cleanTemp);
}
