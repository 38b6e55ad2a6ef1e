/*
 * Widget-free helpers behind the settings dialog. They turn a screen's display modes into the
 * resolution list, split camel-case names, decide how many languages are offered and how each is
 * named through QLocale, and locate and read the game's settings.xml into a name-to-value map.
 * None of them keeps state, so they can be called in any order.
 */
#include "ui/SettingsRules.h"

#include "settings/LanguageTable.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QStandardPaths>
#include <QXmlStreamReader>

#include <algorithm>

QStringList ResolutionList(const std::vector<Platform::DisplayMode>& modes)
{
    std::vector<Platform::DisplayMode> kept;
    for (const Platform::DisplayMode& mode : modes) {
        // For example, 1280 x 1024 (ratio 1.25) is dropped, 1920 x 1080 (about 1.78) and 3440 x
        // 1440 (about 2.39) are kept, and 800 x 600 never reaches the ratio test.
        if (mode.width < 1024 || mode.height < 720)
            continue;
        const float ratio = float(mode.width) / float(mode.height);
        if (ratio >= 1.3333334f && ratio <= 2.4f)
            kept.push_back(mode);
    }
    std::stable_sort(kept.begin(), kept.end(), [](const Platform::DisplayMode& a, const Platform::DisplayMode& b) {
        return a.width != b.width ? a.width < b.width : a.height < b.height;
    });
    QStringList list;
    for (const Platform::DisplayMode& mode : kept) {
        const QString text = QStringLiteral("%1 x %2").arg(mode.width).arg(mode.height);
        // Modes sharing width and height sit next to each other after sorting and yield one entry.
        if (!list.contains(text))
            list << text;
    }
    if (list.isEmpty())
        list << QStringLiteral("1024x768");
    return list;
}

QString SplitCamelCaseText(const QString& text)
{
    QStringList pieces;
    QString piece;
    for (const QChar character : text) {
        // Each capital starts a new piece, so "MSAAQuality" becomes M, S, A, A, Quality.
        // One-letter pieces join without a blank, which gives "MSAA Quality".
        if (character.isUpper() && !piece.isEmpty()) {
            pieces << piece;
            piece.clear();
        }
        piece += character;
    }
    if (!piece.isEmpty())
        pieces << piece;
    QString result;
    for (const QString& part : pieces) {
        if (part.size() > 1 && !result.isEmpty())
            result += QLatin1Char(' ');
        result += part;
    }
    return result;
}

int OfferedLanguageCount(bool showNewLanguages, int currentLanguageIndex)
{
    if (showNewLanguages || currentLanguageIndex >= ClassicLanguageCount)
        return LanguageTable::Count;
    return ClassicLanguageCount;
}

QString LanguageDisplayName(const QString& nativeName)
{
    QString name = nativeName;
    if (!name.isEmpty())
        name[0] = name[0].toUpper();
    if (name.startsWith(QLatin1String("American")))
        return QStringLiteral("English");
    if (name.startsWith(QLatin1String("Espa"))) {
        for (int index = 0; index < name.size(); ++index) {
            if (name[index].isSpace())
                return name.left(index);
        }
        return name;
    }
    if (name.startsWith(QLatin1String("Indonesia")))
        return QStringLiteral("Bahasa Indonesia");
    return name;
}

QString LanguageDisplayNameOfGameCode(const QString& gameCode)
{
    // QLocale is given the language_territory form, with '_' in place of '-'.
    const QLocale locale(QString(gameCode).replace(QLatin1Char('-'), QLatin1Char('_')));
    return LanguageDisplayName(locale.nativeLanguageName());
}

QString GameSettingsFilePath()
{
    const QStringList folders = QStandardPaths::standardLocations(QStandardPaths::AppDataLocation);
    const QString base = folders.isEmpty() ? QString() : folders.first();
    return QDir::cleanPath(base + QStringLiteral("/../../Varden/settings.xml"));
}

QVariantMap ReadGameSettingsFile(const QString& path)
{
    QVariantMap settings;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return settings;
    QXmlStreamReader reader(&file);
    while (!reader.atEnd()) {
        // Only start elements named setting are read; a later setting with the same name replaces
        // the earlier one.
        if (reader.readNext() != QXmlStreamReader::StartElement || reader.name() != QLatin1String("setting"))
            continue;
        const QString name = reader.attributes().value(QLatin1String("name")).toString();
        const QString value = reader.attributes().value(QLatin1String("value")).toString();
        // Only the exact strings "True" and "False" become booleans; "true" stays text.
        if (value == QLatin1String("True") || value == QLatin1String("False"))
            settings.insert(name, value != QLatin1String("False"));
        else
            settings.insert(name, value);
    }
    // Any XML error discards everything read so far, so a broken file reads the same as a missing
    // one.
    return reader.hasError() ? QVariantMap() : settings;
}
