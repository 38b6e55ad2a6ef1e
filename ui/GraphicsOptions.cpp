/*
 * Holds the fixed option table, built once on first use, and two per-instance lists read from XML:
 * the graphics options to show and the four quality presets. parse() resets both lists and walks
 * the root's children. It hands GraphicsOptionVisible and GraphicsOptionPreset elements to their
 * readers and skips any other element. On an XML error it empties both lists again and leaves
 * "line N: message" in m_error. load() opens the file, delegates to parse() and puts the path in
 * front of the error. Name lookups use option() for any row, or graphicsOption() for the first
 * GraphicsOptionCount rows only.
 */
#include "ui/GraphicsOptions.h"

#include "log/Logger.h"

#include <QFile>
#include <QXmlStreamReader>

namespace {

// Splits on single spaces: "Off Self All" gives {"Off", "Self", "All"}.
QStringList words(const char* text)
{
    return QString::fromLatin1(text).split(QLatin1Char(' '));
}

// Row order matters. The first 17 rows, WindowAnimations through SMAA, are the ones
// graphicsOption() searches (GraphicsOptionCount). The five rows after them can only be found
// through option(). Inside each row a value's position is the integer stored for it.
QVector<SettingsOption> buildTable()
{
    const QStringList offOn = words("Off On");
    const QStringList lowToUltra = words("Low Medium High Ultra");
    const QStringList offSelfAll = words("Off Self All");
    // Example: the Shadow row stores 0 for Off, 1 for Medium and 2 for High.
    auto row = [](const char* name, const char* key, const QStringList& values) {
        return SettingsOption{QLatin1String(name), QLatin1String(key), values};
    };
    return {
        row("WindowAnimations", "@LAUNCHER_SETTINGS_WINDOW_ANIMATIONS", offOn),
        row("HighlightObscured", "@LAUNCHER_SETTINGS_HIGHLIGHT_OBSCURED", offOn),
        row("CameraShake", "@LAUNCHER_SETTINGS_CAMERA_SHAKE", offOn),
        row("PrefabQuality", "@LAUNCHER_SETTINGS_PREFAB_QUALITY", lowToUltra),
        row("Shadow", "@LAUNCHER_SETTINGS_SHADOW", words("Off Medium High")),
        row("ShadowResolution", "@LAUNCHER_SETTINGS_SHADOW_RESOLUTION", words("Medium High Ultra")),
        row("ShadowCascades", "@LAUNCHER_SETTINGS_SHADOW_CASCADES", words("Low Medium High")),
        row("ShadowDistance", "@LAUNCHER_SETTINGS_SHADOW_DISTANCE", lowToUltra),
        row("ShaderQuality", "@LAUNCHER_SETTINGS_SHADER_QUALITY", words("Medium Ultra")),
        row("FootStepQuality", "@LAUNCHER_SETTINGS_FOOT_STEP_QUALITY", offSelfAll),
        row("ShowEffects", "@LAUNCHER_SETTINGS_SHOW_EFFECTS", offSelfAll),
        row("SoftParticles", "@LAUNCHER_SETTINGS_SOFT_PARTICLES", offOn),
        row("AnisotropicTextureFiltering", "@LAUNCHER_SETTINGS_ANISOTROPIC_TEXTURE_FILTERING", offOn),
        row("AnimationBlendWeights", "@LAUNCHER_SETTINGS_ANIMATION_BLEND_WEIGHTS", words("Medium High")),
        row("SSAO", "@LAUNCHER_SETTINGS_SSAO", words("Off Low Medium High Ultra")),
        row("Bloom", "@LAUNCHER_SETTINGS_BLOOM", offOn),
        row("SMAA", "@LAUNCHER_SETTINGS_SMAA", words("Off Low Medium High")),
        row("GraphicsAPI", "@LAUNCHER_SETTINGS_GRAPHICS_API", {}),
        row("DisplayMode", "@LAUNCHER_SETTINGS_DISPLAY_MODE", GraphicsOptions::displayModeKeys()),
        row("Resolution", "@LAUNCHER_SETTINGS_RESOLUTION", {}),
        row("Quality", "@LAUNCHER_SETTINGS_QUALITY", words("Low Normal High Ultra Custom")),
        row("SkipIntroVideo", "@LAUNCHER_SETTINGS_SKIP_INTRO_VIDEO",
            {QStringLiteral("@LAUNCHER_SETTINGS_NO"), QStringLiteral("@LAUNCHER_SETTINGS_YES")}),
    };
}

// A graphics option of the table (one of the first GraphicsOptionCount rows); null for any other name.
const SettingsOption* graphicsOption(const QString& name)
{
    // Stopping at GraphicsOptionCount rejects names such as Quality or DisplayMode in the XML
    // lists, even though option() would find them.
    const QVector<SettingsOption>& table = GraphicsOptions::optionTable();
    for (int index = 0; index < GraphicsOptions::GraphicsOptionCount; ++index) {
        if (table[index].name == name)
            return &table[index];
    }
    return nullptr;
}

} // namespace

const QVector<SettingsOption>& GraphicsOptions::optionTable()
{
    // A function-local static: built on the first call, with initialisation the language makes
    // thread-safe. Pointers into it returned by option() stay valid for the rest of the program.
    static const QVector<SettingsOption> table = buildTable();
    return table;
}

const SettingsOption* GraphicsOptions::option(const QString& name)
{
    // Linear search over every row of the static table; the returned pointer never dangles.
    for (const SettingsOption& row : optionTable()) {
        if (row.name == name)
            return &row;
    }
    return nullptr;
}

QStringList GraphicsOptions::displayModeKeys()
{
    return {QStringLiteral("@LAUNCHER_SETTINGS_FULLSCREEN"), QStringLiteral("@LAUNCHER_SETTINGS_WINDOWED"),
            QStringLiteral("@LAUNCHER_SETTINGS_BORDERLESS_FULLSCREEN_WINDOW")};
}

QString GraphicsOptions::displayModeSwitch(int mode)
{
    // Same index order as displayModeKeys(): 0 full screen, 1 windowed, 2 borderless full-screen
    // window.
    static const char* const switches[] = {"+fullscreen", "+windowed", "+borderlessfullscreenwindow"};
    return mode >= 0 && mode < 3 ? QLatin1String(switches[mode]) : QString();
}

QString GraphicsOptions::valueKey(const QString& value)
{
    // Example: "High" becomes "@LAUNCHER_SETTINGS_HIGH", while "@LAUNCHER_SETTINGS_NO" passes
    // through as it is, as SkipIntroVideo's values do.
    if (value.startsWith(QLatin1Char('@')))
        return value;
    return QStringLiteral("@LAUNCHER_SETTINGS_") + value.toUpper();
}

bool GraphicsOptions::load(const QString& path)
{
    QFile file(path);
    // The lists are reset here because parse(), which would otherwise reset them, never runs when
    // the file cannot be opened.
    if (!file.open(QIODevice::ReadOnly)) {
        m_visible.clear();
        m_presets = QVector<QVector<QPair<QString, int>>>(PresetCount);
        m_error = QStringLiteral("Cannot open %1: %2").arg(path, file.errorString());
        LOG_ERROR() << m_error;
        return false;
    }
    // parse() has already emptied the lists and written its own "line N: ..." text; only the path
    // is put in front of it.
    if (!parse(file.readAll())) {
        m_error = path + QStringLiteral(": ") + m_error;
        LOG_ERROR() << m_error;
        return false;
    }
    return true;
}

bool GraphicsOptions::parse(const QByteArray& xml)
{
    m_visible.clear();
    m_presets = QVector<QVector<QPair<QString, int>>>(PresetCount);
    m_error.clear();
    QXmlStreamReader reader(xml);
    // raiseError makes hasError() true, so the shared failure path below reports this message with
    // the reader's line number.
    if (!reader.readNextStartElement() || reader.name() != QLatin1String("GraphicsOptions")) {
        reader.raiseError(QStringLiteral("the root element is not GraphicsOptions"));
    } else {
        while (reader.readNextStartElement()) {
            if (reader.name() == QLatin1String("GraphicsOptionVisible")) {
                readVisible(reader);
                continue;
            }
            if (reader.name() == QLatin1String("GraphicsOptionPreset")) {
                // The preset's quality attribute is matched against the Quality row's values, so
                // "Normal" gives 1, "Custom" gives 4 and an unknown name gives -1. readPreset()
                // still consumes the element for 4 or -1 but stores nothing.
                const QStringList qualities = option(QStringLiteral("Quality"))->values;
                const int quality = qualities.indexOf(reader.attributes().value(QLatin1String("quality")).toString());
                readPreset(reader, quality);
                continue;
            }
            // An unknown element is skipped with all its children, so they are never mistaken for
            // top-level elements.
            reader.skipCurrentElement();
        }
    }
    if (!reader.hasError())
        return true;
    // Both lists are emptied on error, so a partly read file never leaves half the options or
    // presets in place.
    m_error = QStringLiteral("line %1: %2").arg(reader.lineNumber()).arg(reader.errorString());
    m_visible.clear();
    m_presets = QVector<QVector<QPair<QString, int>>>(PresetCount);
    return false;
}

void GraphicsOptions::readVisible(QXmlStreamReader& reader)
{
    while (reader.readNextStartElement()) {
        const QString name = reader.name().toString();
        const SettingsOption* row = graphicsOption(name);
        // Only the first occurrence of a graphics option is kept, at its position in the file;
        // repeats and names outside the graphics rows are logged and dropped.
        if (row && !m_visible.contains(name))
            m_visible << name;
        else
            LOG_WARN() << "graphicsoptions.xml: no graphics option" << name << "to show";
        reader.skipCurrentElement();
    }
}

void GraphicsOptions::readPreset(QXmlStreamReader& reader, int quality)
{
    while (reader.readNextStartElement()) {
        const SettingsOption* row = graphicsOption(reader.name().toString());
        // A name with no graphics row, or a value outside the row's list, gives -1. For example,
        // Shadow value="Low" is not in {"Off", "Medium", "High"}, so it is ignored.
        const int value = row ? row->values.indexOf(reader.attributes().value(QLatin1String("value")).toString()) : -1;
        // Entries are appended without a duplicate check; presetValue() returns the first one for
        // an option.
        if (quality >= 0 && quality < PresetCount && value >= 0)
            m_presets[quality].append({row->name, value});
        // Consumes the option element and anything inside it before moving on to the next sibling.
        reader.skipCurrentElement();
    }
}

QVector<QPair<QString, int>> GraphicsOptions::preset(int quality) const
{
    // Returns a copy; quality 4 (Custom) or any other out-of-range value gives an empty list.
    return quality >= 0 && quality < PresetCount ? m_presets[quality] : QVector<QPair<QString, int>>();
}

int GraphicsOptions::presetValue(int quality, const QString& option) const
{
    // Linear search in file order, where the first entry for the option wins. An out-of-range
    // quality yields an empty list and so -1.
    for (const QPair<QString, int>& entry : preset(quality)) {
        if (entry.first == option)
            return entry.second;
    }
    return -1;
}
