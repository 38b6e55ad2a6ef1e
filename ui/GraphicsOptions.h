#pragma once

// The options of the settings dialog and the graphics presets.
//
// The option table is fixed: each option has the setting name it is stored under (also the object name
// of its combo box), the translation key of its row label and its values, where a value's position is
// the integer stored for it. The first GraphicsOptionCount rows are the graphics options proper; then
// come GraphicsAPI (no values, no row), DisplayMode, Resolution (values from the screen), Quality and
// SkipIntroVideo.
//
// Which graphics options the dialog shows, and the value each quality preset (Low, Normal, High, Ultra)
// gives them, come from graphicsoptions.xml, compiled in as ":graphicsoptions.xml":
//     <GraphicsOptions>
//       <GraphicsOptionVisible> <PrefabQuality/> <Shadow/> ... </GraphicsOptionVisible>
//       <GraphicsOptionPreset quality="Low"> <PrefabQuality value="Low"/> ... </GraphicsOptionPreset>
//       ...
//     </GraphicsOptions>
// Names the table has no values for (PixelLightCount) and values not in an option's list are ignored.
// Quality 4, Custom, has no preset.

#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

class QXmlStreamReader;

struct SettingsOption
{
    QString name;       // stored setting name and object name of the option's combo box
    QString key;        // translation key (context "Settings") of the row label
    QStringList values; // index = stored integer; empty when the values are not fixed or there are none
};

class GraphicsOptions
{
public:
    static constexpr int GraphicsOptionCount = 17;
    static constexpr int PresetCount = 4; // Low, Normal, High, Ultra
    static constexpr int QualityCustom = 4;
    static constexpr int QualityUltra = 3;
    static constexpr const char* ResourcePath = ":graphicsoptions.xml";

    static const QVector<SettingsOption>& optionTable();
    // The row of the table named name; null when there is none.
    static const SettingsOption* option(const QString& name);
    // Translation keys of the display modes 0 (full screen), 1 (windowed), 2 (borderless full-screen window).
    static QStringList displayModeKeys();
    // The game's switch for a display mode ("+fullscreen", "+windowed", "+borderlessfullscreenwindow");
    // empty outside 0 .. 2.
    static QString displayModeSwitch(int mode);
    // The translation key that shows a value: "@LAUNCHER_SETTINGS_" + the value in upper case, or the value
    // itself when it begins with "@".
    static QString valueKey(const QString& value);

    // Reads the file (a resource path by default). On failure the lists are empty and errorText() says why.
    bool load(const QString& path = QLatin1String(ResourcePath));
    bool parse(const QByteArray& xml);
    const QString& errorText() const { return m_error; }

    // Graphics options to show, in the file's order; only options the table has values for.
    const QStringList& visibleOptions() const { return m_visible; }
    // (option, value index) pairs of preset quality 0 .. 3 in the file's order; empty for any other quality.
    QVector<QPair<QString, int>> preset(int quality) const;
    // The value index preset quality gives option; -1 when it gives none.
    int presetValue(int quality, const QString& option) const;

private:
    void readVisible(QXmlStreamReader& reader);
    void readPreset(QXmlStreamReader& reader, int quality);

    QStringList m_visible;
    QVector<QVector<QPair<QString, int>>> m_presets = QVector<QVector<QPair<QString, int>>>(PresetCount);
    QString m_error;
};
