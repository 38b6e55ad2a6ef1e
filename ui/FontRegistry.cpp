/*
 * Adds the embedded font files only when either family fails to resolve, then checks both families
 * again. Every problem goes into one "; "-joined error text. Success means no problem was
 * collected at all.
 */
#include "ui/FontRegistry.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>

QStringList FontRegistry::fontResources()
{
    return {QStringLiteral(":/VardenText.otf"), QStringLiteral(":/VardenText-Bold.otf"),
            QStringLiteral(":/VardenHeadline.otf")};
}

bool FontRegistry::familyResolves(const QString& family)
{
    // A family the font database does not list cannot resolve, so no QFont is built for it.
    if (!QFontDatabase().families().contains(family)) {
        return false;
    }
    // QFontInfo tells which family the font engine really picked, so a silent fallback shows.
    return QFontInfo(QFont(family)).family() == family;
}

bool FontRegistry::registerFonts(QString* errorText)
{
    QStringList problems;
    // When both families already resolve, from an earlier call or installed fonts, nothing is
    // added again. This is what lets repeated calls avoid registering the same files twice.
    const bool known = familyResolves(QLatin1String(TextFamily)) && familyResolves(QLatin1String(HeadlineFamily));
    if (!known) {
        for (const QString& resource : fontResources()) {
            if (QFontDatabase::addApplicationFont(resource) < 0) {
                problems << QStringLiteral("could not add font %1").arg(resource);
            }
        }
    }
    // This runs whether or not files were added. A file that was added but whose family name
    // differs still produces a "does not resolve" problem.
    for (const char* family : {TextFamily, HeadlineFamily}) {
        if (!familyResolves(QLatin1String(family))) {
            problems << QStringLiteral("font family \"%1\" does not resolve").arg(QLatin1String(family));
        }
    }
    // errorText is optional; when given it is always overwritten, and it becomes empty on success.
    if (errorText) {
        *errorText = problems.join(QStringLiteral("; "));
    }
    return problems.isEmpty();
}
