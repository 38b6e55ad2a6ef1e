#pragma once

// The launcher's own font families, compiled into its resources from open-licence fonts renamed at
// build time: "Varden Text" (":/VardenText.otf", with a bold face ":/VardenText-Bold.otf") and
// "Varden Headline" (":/VardenHeadline.otf").
//
// Needs a QGuiApplication. Registering is idempotent: fonts already known to the font database are
// not added again, so the window may call it on every construction.

#include <QString>
#include <QStringList>

class FontRegistry
{
public:
    static constexpr const char* TextFamily = "Varden Text";
    static constexpr const char* HeadlineFamily = "Varden Headline";

    // The resource paths of every embedded font file, in registration order.
    static QStringList fontResources();

    // Adds every embedded font to the application's font database and answers whether both families
    // resolve afterwards (a font asked for by family name is drawn with that family). On failure the
    // error text names the font files that could not be added or the families that do not resolve.
    static bool registerFonts(QString* errorText = nullptr);

    // Whether a font asked for by this family name is drawn with exactly that family.
    static bool familyResolves(const QString& family);
};
