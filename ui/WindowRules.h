#pragma once

// Small rules of the launcher window, kept apart from the widgets so they can be tested on their own:
// the window size for a desktop, the language and translation file for a locale, the developer-mode
// pass phrase, the version title and which hosts may receive the stored site credentials.

#include "update/ServerEnvironment.h"
#include "update/Version.h"

#include <QDateTime>
#include <QSize>
#include <QString>
#include <QUrl>

// The window keeps its design size while 90 % of the desktop's height is at least the design height;
// otherwise it takes that height and the width of the design aspect ratio.
QSize ScaledWindowSize(const QSize& availableDesktop, const QSize& design);

// The short language code ("DE") for a locale name ("de_DE"), or "EN" when the language is not one of
// the fifteen.
QString LanguageCodeForLocale(const QString& localeName);

// "vardenlauncher_<code>.qm": the region part of a two-part code ("ZH_TW" -> "tw"), lower case.
QString TranslationFileName(const QString& languageCode);

bool IsRightToLeftLanguage(const QString& languageCode);

// Watches typed text for the developer-mode pass phrase; remembers the last 50 characters.
class DevModeDetector
{
public:
    // True when the text typed so far now ends with the pass phrase (letter case counts).
    bool type(const QString& text);

private:
    QString m_buffer;
};

// "Launcher <installed>[(<available>)] Game <installed>[ - <manifest time>]": the launcher's available
// version is shown only when it is known and older than the installed one, the manifest time only when
// there is one.
QString VersionTitleText(const Version& launcherInstalled, const Version& launcherAvailable,
                         const Version& gameInstalled, const QDateTime& manifestTime);

// Whether the page's authentication challenge may be answered with the stored credentials: only for a
// host (exactly, letter case aside) of one of the environments' own addresses.
bool IsOwnEnvironmentHost(const QUrl& url, const QVector<ServerEnvironment>& environments);
