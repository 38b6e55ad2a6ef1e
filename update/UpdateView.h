#pragma once

// What an update pass (UpdateFlow) does to the screen, as an abstract interface.
//
// The launcher window implements it on its widgets, varden-update on a terminal, the tests with a recorder.
// The flow never includes a widget; it calls these functions on the main thread, from its own slots, and
// never expects them to return anything but what is documented. Every function may be called in any
// state and in any order. What only the window shows (news page, window title, the status line's tooltip,
// the server selector's rows) are signals of UpdateFlow, not part of this interface.
//
// Texts: user-visible texts are handed over as UpdateText, a translation key (or a plain English text,
// which translates to itself) plus the values for its %1, %2, ... markers. The view translates the key in
// the context "MainDialog", fills the markers in order (QString::arg, one argument at a time) and appends the
// suffix unchanged. A text without arguments is shown exactly as translated, even when it contains a "%".

#include <QString>
#include <QStringList>

#include <functional>

struct UpdateText
{
    QString key;
    QStringList args;
    // Appended after translation and filling, never translated (a path, a duration).
    QString suffix;

    UpdateText() = default;
    UpdateText(const QString& textKey, const QStringList& arguments = QStringList(), // NOLINT: implicit by design
               const QString& textSuffix = QString())
        : key(textKey), args(arguments), suffix(textSuffix)
    {
    }
    bool isEmpty() const { return key.isEmpty() && suffix.isEmpty(); }
    bool operator==(const UpdateText& other) const
    {
        return key == other.key && args == other.args && suffix == other.suffix;
    }
    // The text for a view without translations: the key itself, filled and suffixed.
    QString untranslated() const
    {
        QString text = key;
        for (const QString& arg : args)
            text = text.arg(arg);
        return text + suffix;
    }
};

// One refresh of the progress display (the window's progress page: bar, text, remaining time, title).
struct UpdateProgress
{
    enum class Phase
    {
        Idle,     // no transfer or check runs: nothing to show on the progress page
        Checking, // the integrity check of the game files
        Updating, // downloading, extracting and patching game files
        Installer // downloading the launcher's installer
    };

    Phase phase = Phase::Idle;
    // Bytes done and bytes in total of this phase (total 0: unknown); done never exceeds total when known.
    qint64 done = 0;
    qint64 total = 0;
    // Current speed of the transfer, 0 when unknown or not a transfer.
    qint64 bytesPerSecond = 0;
    // Estimated time still needed in milliseconds, -1 when unknown.
    qint64 remainingMs = -1;
    // "@LAUNCHER_MAINDIALOG_REPAIRING_VERSION", "@LAUNCHER_MAINDIALOG_REINSTALL_VERSION" or empty.
    UpdateText title;
    // "Processing %1 MB of %2 MB at %3", a check message ("<file> up to date"),
    // "@LAUNCHER_MAINDIALOG_DOWNLOADING__MB__".
    UpdateText text;
    // "@LAUNCHER_MAINDIALOG_DOWNLOADING_REMAINING___" or "@LAUNCHER_MAINDIALOG_PATCHING_REMAINING___" with the
    // duration text, or empty.
    UpdateText remaining;
};

class UpdateView
{
public:
    // The action button's modes as the flow sets them. Each mode sets the button's text from its key and the
    // usual enabled state of the button and of the server selector:
    //   Retry  "@LAUNCHER_MAINDIALOG_RETRY"   button enabled, selector enabled; a click runs CheckForUpdates again
    //   Update "@LAUNCHER_MAINDIALOG_UPDATE"  button enabled, selector enabled; a click downloads the installer
    //   Cancel "@LAUNCHER_MAINDIALOG_CANCEL"  button enabled, selector disabled; a click cancels the update
    //   Play   "@LAUNCHER_MAINDIALOG_PLAY"    button enabled, selector enabled; the game may be started
    // What a click does is the view's business (UpdateFlow offers the operations); the flow keeps its own
    // "switching allowed" state (Play, Retry and Update allow it, Cancel forbids it).
    enum class ActionMode
    {
        Retry,
        Update,
        Cancel,
        Play
    };

    enum class MessageKind
    {
        Information,
        Error
    };

    // Called with the player's answer: confirmed is false when the prompt was cancelled (text then empty).
    using PasswordAnswer = std::function<void(bool confirmed, const QString& text)>;

    virtual ~UpdateView() = default;

    // --- Status line -------------------------------------------------------------------------------------
    // Shows the status page (instead of the progress page) with this text; an empty text empties the line.
    virtual void showStatusPage(const UpdateText& text) = 0;
    // The same, and the status line links to the download website (certificate failure of the installer).
    virtual void showStatusPageWithDownloadLink(const UpdateText& text) = 0;
    // Sets the status line's text without changing the page shown.
    virtual void setStatusText(const UpdateText& text) = 0;

    // --- Action button and server selector ---------------------------------------------------------------
    virtual void setActionMode(ActionMode mode) = 0;
    // Overrides the enabled state the mode gave (a just-installed game's first check runs with both off). A
    // view without a button or a selector ignores these.
    virtual void setActionButtonEnabled(bool) {}
    virtual void setServerSelectorEnabled(bool) {}
    // Puts the selector on this row without reporting a change back (a refused server switch).
    virtual void setServerSelectorRow(int) {}

    // --- Progress ----------------------------------------------------------------------------------------
    // One refresh of the progress display; called every 500 or 1000 ms while a phase runs and at its changes.
    virtual void showProgress(const UpdateProgress& progress) = 0;

    // --- Messages ----------------------------------------------------------------------------------------
    // An information or error box with one "Ok" button (also logged by the view: Debug for information, Error
    // for errors, as title ": " text). A window shows it modally and returns when it is closed; a terminal
    // prints it and returns at once. The flow does not depend on either.
    virtual void showMessage(MessageKind kind, const UpdateText& title, const UpdateText& text) = 0;
    // A text input for the update-site password (title "Password", label "Update site requires a
    // password:"). modal only tells whether the window should block its other controls meanwhile. answer is
    // called exactly once, at once (from inside this call) or later, unless the view is destroyed first; the
    // flow handles the answer on a later turn of the event loop in either case.
    virtual void askPassword(const UpdateText& title, const UpdateText& label, bool modal, PasswordAnswer answer) = 0;

    // --- Quitting ----------------------------------------------------------------------------------------
    // Ends the launcher (QuitLauncher): the window tears itself down and ends the process; a terminal stops its
    // event loop with this exit code. The flow does nothing more after calling it. cleanTemp: remove the
    // temporary folder when the preference "cleantemponclose" says so.
    virtual void requestQuit(int exitCode, bool cleanTemp) = 0;
};
