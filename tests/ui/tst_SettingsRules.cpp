/*
 * Tests the settings rules and the graphics options as table-driven Qt Test cases. Each _data
 * method adds named rows of inputs and expected results, and its partner fetches one row and
 * compares the helper's output with QTEST or QCOMPARE. The cases cover turning display modes into
 * a resolution list, splitting camel-case option names, how many languages are offered and how
 * they are named, reading the game's XML settings file, and loading graphics options and quality
 * presets. Both the built-in resource and hand-written XML are loaded, so the expected lists and
 * counts follow that resource's contents.
 */
#include "ui/GraphicsOptions.h"
#include "ui/SettingsRules.h"

#include <QTemporaryDir>
#include <QtTest>

using Modes = std::vector<Platform::DisplayMode>;
// Registers the vector type so it can be a QTest column and be read back with QFETCH.
Q_DECLARE_METATYPE(Modes)

class tst_SettingsRules : public QObject
{
    Q_OBJECT
private slots:
    void resolutionList_data();
    void resolutionList();
    void splitCamelCase_data();
    void splitCamelCase();
    void offeredLanguages_data();
    void offeredLanguages();
    void languageNames_data();
    void languageNames();
    void gameSettingsFile();
    void graphicsOptionsResource();
    void presets_data();
    void presets();
    void brokenGraphicsOptions();
};

void tst_SettingsRules::resolutionList_data()
{
    QTest::addColumn<Modes>("modes");
    QTest::addColumn<QStringList>("list");

    QTest::newRow("ultra-wide 2.39 kept") << Modes{{3440, 1440}} << QStringList{"3440 x 1440"};
    QTest::newRow("double-wide 3.56 dropped") << Modes{{3840, 1080}, {1920, 1080}} << QStringList{"1920 x 1080"};
    // When every mode is filtered out, the list falls back to the single entry "1024x768", written
    // without the spaces that listed entries have.
    QTest::newRow("all dropped") << Modes{{800, 600}, {3840, 1080}, {1024, 600}} << QStringList{"1024x768"};
    QTest::newRow("nothing listed") << Modes{} << QStringList{"1024x768"};
    // 4:3 as a float equals the lower limit; 2.4 is the upper one.
    QTest::newRow("limits") << Modes{{2880, 1200}, {1024, 768}, {2881, 1200}, {1280, 720}, {1024, 720}}
                            << QStringList{"1024 x 720", "1024 x 768", "1280 x 720", "2880 x 1200"};
    // 1024 / 769 is about 1.3316, just under 4:3 (about 1.3333), so the only mode goes and the
    // fallback appears.
    QTest::newRow("below 4:3") << Modes{{1024, 769}} << QStringList{"1024x768"};
    // The limits row keeps 1024 x 720, so 1023 wide or 719 high falls below the minimum size.
    QTest::newRow("too small") << Modes{{1023, 768}, {1280, 719}} << QStringList{"1024x768"};
    // 1280 / 1024 is 1.25, below 4:3, so only the 16:9 mode stays.
    QTest::newRow("5:4 dropped") << Modes{{1280, 1024}, {1600, 900}} << QStringList{"1600 x 900"};
    // Entries are sorted by width and then by height, and equal modes appear once; 1920 x 1080
    // comes before 1920 x 1200.
    QTest::newRow("sorted, repeats once")
        << Modes{{1920, 1080}, {1280, 720}, {1920, 1080}, {1920, 1200}, {1600, 900}, {1280, 720}}
        << QStringList{"1280 x 720", "1600 x 900", "1920 x 1080", "1920 x 1200"};
}

void tst_SettingsRules::resolutionList()
{
    QFETCH(Modes, modes);
    QTEST(ResolutionList(modes), "list");
}

void tst_SettingsRules::splitCamelCase_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("split");
    QTest::newRow("two words") << "ShadowResolution"
                               << "Shadow Resolution";
    QTest::newRow("capitals only") << "SSAO"
                                   << "SSAO";
    QTest::newRow("three words") << "AnisotropicTextureFiltering"
                                 << "Anisotropic Texture Filtering";
    // A lowercase first letter is kept as it is; the only split is before the capital D.
    QTest::newRow("lower start") << "shadowDistance"
                                 << "shadow Distance";
    // A run of capitals stays whole, and the split falls before the last capital, which starts the
    // word "Quality".
    QTest::newRow("capital then word") << "SMAAQuality"
                                       << "SMAA Quality";
    // Trailing capitals with no lowercase after them are not split off.
    QTest::newRow("one letter pieces after a word") << "ShadowAB"
                                                    << "ShadowAB";
    QTest::newRow("empty") << ""
                           << "";
}

void tst_SettingsRules::splitCamelCase()
{
    QFETCH(QString, text);
    QTEST(SplitCamelCaseText(text), "split");
}

void tst_SettingsRules::offeredLanguages_data()
{
    QTest::addColumn<bool>("showNew");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("count");
    // Without ShowNewLanguages, 11 languages are offered; with it, 15.
    QTest::newRow("classic") << false << 1 << 11;
    QTest::newRow("no current language") << false << -1 << 11;
    QTest::newRow("ShowNewLanguages") << true << 0 << 15;
    // Index 13 lies past the first 11, so all 15 are offered and the current choice stays in the
    // list.
    QTest::newRow("current is a new one") << false << 13 << 15;
    // Index 10 is the last of the first 11, so the count stays at 11.
    QTest::newRow("last classic") << false << 10 << 11;
}

void tst_SettingsRules::offeredLanguages()
{
    QFETCH(bool, showNew);
    QFETCH(int, current);
    QTEST(OfferedLanguageCount(showNew, current), "count");
}

void tst_SettingsRules::languageNames_data()
{
    QTest::addColumn<QString>("native");
    QTest::addColumn<QString>("shown");
    QTest::newRow("American") << "American English"
                              << "English";
    // The first letter is capitalised and the text after the first word is dropped.
    QTest::newRow("Spanish cut") << "español de España"
                                 << "Español";
    QTest::newRow("Indonesian") << "Indonesia"
                                << "Bahasa Indonesia";
    QTest::newRow("first letter") << "français"
                                  << "Français";
    QTest::newRow("others stay") << "Deutsch"
                                 << "Deutsch";
    QTest::newRow("empty") << ""
                           << "";
}

void tst_SettingsRules::languageNames()
{
    QFETCH(QString, native);
    QTEST(LanguageDisplayName(native), "shown");
    // Game codes map to the same shown names as the native names do.
    QCOMPARE(LanguageDisplayNameOfGameCode(QStringLiteral("EN-US")), QStringLiteral("English"));
    QCOMPARE(LanguageDisplayNameOfGameCode(QStringLiteral("DE-DE")), QStringLiteral("Deutsch"));
    QCOMPARE(LanguageDisplayNameOfGameCode(QStringLiteral("ID-ID")), QStringLiteral("Bahasa Indonesia"));
}

void tst_SettingsRules::gameSettingsFile()
{
    // The temporary folder and its contents are removed when the test returns.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("settings.xml"));
    // A file that does not exist yet gives an empty map.
    QVERIFY(ReadGameSettingsFile(path).isEmpty());

    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<?xml version=\"1.0\"?>\n<settings>\n"
               "  <setting name=\"ShowNewLanguages\" value=\"True\"/>\n"
               "  <setting name=\"Windowed\" value=\"False\"/>\n"
               "  <setting name=\"Other\" value=\"true\"/>\n"
               "</settings>\n");
    file.close();
    const QVariantMap settings = ReadGameSettingsFile(path);
    QCOMPARE(settings.value(QStringLiteral("ShowNewLanguages")), QVariant(true));
    QCOMPARE(settings.value(QStringLiteral("Windowed")), QVariant(false));
    // Only "True" and "False" are booleans.
    QCOMPARE(settings.value(QStringLiteral("Other")), QVariant(QStringLiteral("true")));

    // Truncate makes the broken text replace the earlier content entirely.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("<settings><setting name=\"ShowNewLanguages\" value=\"True\"/><broken");
    file.close();
    // Malformed XML gives an empty map, even though a valid setting comes before the break.
    QVERIFY(ReadGameSettingsFile(path).isEmpty());
}

void tst_SettingsRules::graphicsOptionsResource()
{
    GraphicsOptions options;
    // With no argument, load() reads the built-in options, and errorText becomes the failure
    // message.
    QVERIFY2(options.load(), qPrintable(options.errorText()));
    const QStringList visible{"PrefabQuality",
                              "Shadow",
                              "ShadowResolution",
                              "ShadowCascades",
                              "ShadowDistance",
                              "ShowEffects",
                              "AnimationBlendWeights",
                              "ShaderQuality",
                              "SSAO",
                              "SMAA",
                              "AnisotropicTextureFiltering",
                              "WindowAnimations",
                              "HighlightObscured",
                              "CameraShake",
                              "Bloom"};
    // The comparison also checks that the visible options keep this order.
    QCOMPARE(options.visibleOptions(), visible);
    // PixelLightCount has no value list, so every preset holds the other seventeen options.
    for (int quality = 0; quality < GraphicsOptions::PresetCount; ++quality)
        QCOMPARE(options.preset(quality).size(), 17);
    // The custom quality holds no preset values.
    QVERIFY(options.preset(GraphicsOptions::QualityCustom).isEmpty());
    // An option without a value list has no preset value, so the lookup gives -1.
    QCOMPARE(options.presetValue(0, QStringLiteral("PixelLightCount")), -1);

    // A plain value name becomes an upper-case key with the prefix; a name that already carries
    // the prefix passes through unchanged.
    QCOMPARE(GraphicsOptions::valueKey(QStringLiteral("Off")), QStringLiteral("@LAUNCHER_SETTINGS_OFF"));
    QCOMPARE(GraphicsOptions::valueKey(QStringLiteral("@LAUNCHER_SETTINGS_YES")),
             QStringLiteral("@LAUNCHER_SETTINGS_YES"));
    // Display mode 2 maps to a command-line switch, while mode 3 has none.
    QCOMPARE(GraphicsOptions::displayModeSwitch(2), QStringLiteral("+borderlessfullscreenwindow"));
    QVERIFY(GraphicsOptions::displayModeSwitch(3).isEmpty());
}

void tst_SettingsRules::presets_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QStringList>("values"); // Low, Normal, High, Ultra
    // Each row is named after its option, and the value string is split on spaces into the four
    // preset values.
    auto row = [](const char* option, const char* values) {
        QTest::newRow(option) << QString::fromLatin1(option) << QString::fromLatin1(values).split(QLatin1Char(' '));
    };
    row("HighlightObscured", "Off On On On");
    row("WindowAnimations", "Off On On On");
    row("CameraShake", "Off On On On");
    row("PrefabQuality", "Low Medium High Ultra");
    row("Shadow", "Off Medium Medium High");
    row("ShadowResolution", "Medium Medium High Ultra");
    row("ShadowCascades", "Low Medium High High");
    row("ShadowDistance", "Low Medium High Ultra");
    row("ShaderQuality", "Medium Medium Medium Ultra");
    // FootStepQuality and SoftParticles are not in the visible list, yet the presets still give
    // them values.
    row("FootStepQuality", "Off Self All All");
    row("ShowEffects", "All All All All");
    row("SoftParticles", "Off On On On");
    row("AnisotropicTextureFiltering", "Off On On On");
    row("AnimationBlendWeights", "Medium Medium High High");
    row("SSAO", "Off Off Off Ultra");
    row("Bloom", "Off Off Off On");
    row("SMAA", "Off Off Off High");
}

void tst_SettingsRules::presets()
{
    QFETCH(QString, option);
    QFETCH(QStringList, values);
    GraphicsOptions options;
    QVERIFY(options.load());
    const SettingsOption* row = GraphicsOptions::option(option);
    QVERIFY(row);
    for (int quality = 0; quality < GraphicsOptions::PresetCount; ++quality)
        QCOMPARE(options.presetValue(quality, option), row->values.indexOf(values[quality]));
}

void tst_SettingsRules::brokenGraphicsOptions()
{
    GraphicsOptions options;
    // The text is cut off mid-element, so parsing fails, leaves no visible options and sets an
    // error text.
    QVERIFY(!options.parse("<GraphicsOptions><GraphicsOptionVisible><Shadow/></GraphicsOptionVisible><Graph"));
    QVERIFY(options.visibleOptions().isEmpty());
    QVERIFY(!options.errorText().isEmpty());
    // A file that cannot be read names its own path in the error text.
    QVERIFY(!options.load(QStringLiteral("/nonexistent/graphicsoptions.xml")));
    QVERIFY(options.errorText().contains(QLatin1String("/nonexistent/graphicsoptions.xml")));

    // Unknown options, values outside an option's list and unknown qualities are left out.
    QVERIFY(options.parse("<GraphicsOptions><GraphicsOptionVisible><Shadow/><Fog/><Quality/></GraphicsOptionVisible>"
                          "<GraphicsOptionPreset quality=\"Low\"><Shadow value=\"Ultra\"/><Bloom value=\"On\"/>"
                          "</GraphicsOptionPreset><GraphicsOptionPreset quality=\"Epic\"><Bloom value=\"On\"/>"
                          "</GraphicsOptionPreset></GraphicsOptions>"));
    // Fog and Quality are not known options, so only Shadow is kept.
    QCOMPARE(options.visibleOptions(), QStringList{QStringLiteral("Shadow")});
    // "Ultra" is not in Shadow's value list, so Low has no Shadow value.
    QCOMPARE(options.presetValue(0, QStringLiteral("Shadow")), -1);
    // "On" is at index 1 in Bloom's value list.
    QCOMPARE(options.presetValue(0, QStringLiteral("Bloom")), 1);
    // The "Epic" quality is not recognised, so preset 1 stays empty.
    QCOMPARE(options.preset(1).size(), 0);
}

// These cases need no windows, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(tst_SettingsRules)
#include "tst_SettingsRules.moc"
