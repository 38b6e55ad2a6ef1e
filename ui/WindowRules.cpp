/*
 * Pure rules of the launcher window, as free functions and one small class. Each result depends
 * only on its arguments, the language table, the default locale used for the manifest time, and,
 * for DevModeDetector, the text buffered so far.
 */
#include "ui/WindowRules.h"

#include "settings/LanguageTable.h"

#include <QLocale>
#include <QSet>

QSize ScaledWindowSize(const QSize& availableDesktop, const QSize& design)
{
    // Example: a 1080-pixel desktop height gives 972. A 1000x800 design fits unchanged, while a
    // 1200x1000 design becomes 1166x972 (972 * 1200 / 1000 = 1166.4, rounded).
    const int height = qRound(availableDesktop.height() * 0.9);
    if (height >= design.height())
        return design;
    return QSize(qRound(double(height) * design.width() / design.height()), height);
}

QString LanguageCodeForLocale(const QString& localeName)
{
    // Only the part before the first underscore counts, compared exactly after upper-casing, so
    // "de_DE" and "de" both give "DE".
    const QString language = localeName.split(QLatin1Char('_')).first().toUpper();
    for (const QString& code : LanguageTable::launcherCodes()) {
        if (code == language)
            return code;
    }
    return QString::fromLatin1(LanguageTable::DefaultLauncherCode);
}

QString TranslationFileName(const QString& languageCode)
{
    QString code = languageCode;
    const QStringList parts = code.split(QLatin1Char('_'));
    // Only a code of exactly two parts uses its region part. A plain "DE" stays whole and gives
    // vardenlauncher_de.qm, and a code with more parts is kept whole too.
    if (parts.size() == 2)
        code = parts.at(1);
    return QStringLiteral("vardenlauncher_") + code.toLower() + QStringLiteral(".qm");
}

bool IsRightToLeftLanguage(const QString& languageCode)
{
    return languageCode == QLatin1String("AR_SA");
}

bool DevModeDetector::type(const QString& text)
{
    m_buffer += text;
    // Keeping only the last 50 characters bounds the buffer while still finding a pass phrase
    // typed across several calls.
    if (m_buffer.size() > 50)
        m_buffer = m_buffer.right(50);
    return m_buffer.endsWith(QLatin1String("copper9lane"), Qt::CaseSensitive);
}

QString VersionTitleText(const Version& launcherInstalled, const Version& launcherAvailable,
                         const Version& gameInstalled, const QDateTime& manifestTime)
{
    // Before a manifest names it, the available version is all zeros.
    const bool availableKnown = launcherAvailable.major() != 0 || launcherAvailable.minor() != 0 ||
                                launcherAvailable.patch() != 0 || launcherAvailable.build() != 0;
    // When the available version is unknown or not older, %2 takes an empty string, and the title
    // runs straight on to " Game".
    const QString available = availableKnown && launcherAvailable.isOlderThan(launcherInstalled)
                                  ? QStringLiteral("(%1)").arg(launcherAvailable.versionText(false))
                                  : QString();
    const QString title = QStringLiteral("Launcher %1%2 Game %3")
                              .arg(launcherInstalled.versionText(false), available, gameInstalled.versionText(false));
    if (!manifestTime.isValid())
        return title;
    return title + QStringLiteral(" - ") + QLocale().toString(manifestTime, QLocale::ShortFormat);
}

bool IsOwnEnvironmentHost(const QUrl& url, const QVector<ServerEnvironment>& environments)
{
    const QString host = url.host().toLower();
    // A URL without a host never matches any environment.
    if (host.isEmpty())
        return false;
    for (const ServerEnvironment& environment : environments) {
        for (const QString& address : {environment.autoupdateBase, environment.launcherBase, environment.newsboxBase}) {
            if (QUrl(address).host().toLower() == host)
                return true;
        }
    }
    return false;
}
