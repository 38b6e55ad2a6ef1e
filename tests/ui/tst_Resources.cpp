// The launcher's compiled-in resources and its translation files: the two font families, every image
// the window, the status rows and the splash screen load, the graphics options of the settings
// dialog, and a complete, placeholder-true translation of every text key in all fifteen languages.

#include "settings/LanguageTable.h"
#include "ui/FontRegistry.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHash>
#include <QPixmap>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

const QString MainDialogPrefix = QStringLiteral("@LAUNCHER_MAINDIALOG_");
const QString SettingsPrefix = QStringLiteral("@LAUNCHER_SETTINGS_");

// Concatenates the source root that the build passes in as VARDEN_SOURCE_DIR with a "/" and the
// relative path, so "app" becomes "<root>/app".
QString sourcePath(const QString& relative)
{
    return QStringLiteral(VARDEN_SOURCE_DIR "/") + relative;
}

// Any key that does not start with the MainDialog prefix is looked up in the "Settings" context,
// including a key that has neither prefix.
QString contextOfKey(const QString& key)
{
    return key.startsWith(MainDialogPrefix) ? QStringLiteral("MainDialog") : QStringLiteral("Settings");
}

// The translation file of a launcher code, named the way the window loads it: the part after "_"
// when the code has a region (ZH_TW -> tw, AR_SA -> sa), in lower case.
QString translationFileOf(const QString& launcherCode)
{
    // A code with exactly one "_" keeps its second part; a code with no "_" or with more than one
    // is used whole. For example, "DE" gives "vardenlauncher_de.qm".
    const QStringList parts = launcherCode.split(QLatin1Char('_'));
    const QString code = parts.size() == 2 ? parts.at(1) : launcherCode;
    return QStringLiteral("vardenlauncher_%1.qm").arg(code.toLower());
}

QSet<QString> placeholdersOf(const QString& text)
{
    QSet<QString> found;
    // Collects the distinct %N markers, so "%1 of %2, %1" gives {%1, %2}. Only the sets are
    // compared with English, so order and repetition do not matter. A marker such as "%10" is
    // taken whole, not as "%1" plus a digit.
    QRegularExpressionMatchIterator it = QRegularExpression(QStringLiteral("%\\d+")).globalMatch(text);
    while (it.hasNext()) {
        found.insert(it.next().captured());
    }
    return found;
}

// Keys listed in resources/translations/keys.txt: one per line, "#" starts a comment.
QStringList keysFromList()
{
    // Reads the file from the source tree, not from the resources. If the file cannot be opened
    // the result is an empty list, which the size check in initTestCase rejects.
    QFile file(sourcePath(QStringLiteral("resources/translations/keys.txt")));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return {};
    }
    QStringList keys;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        // section keeps the text before the first "#", so "KEY # note" gives "KEY". A whole-line
        // comment or a blank line gives an empty string and is skipped.
        const QString key = line.section(QLatin1Char('#'), 0, 0).trimmed();
        if (!key.isEmpty()) {
            keys << key;
        }
    }
    return keys;
}

// Every "@LAUNCHER_..." string literal in the launcher's sources; the bare prefixes that code
// completes at run time (settings values) are not keys of their own.
QStringList keysFromSources()
{
    // Only a quoted literal made of upper-case letters, digits and underscores matches. A key that
    // code builds by appending to a prefix therefore shows up only as its bare prefix literal.
    const QRegularExpression literal(QStringLiteral("\"(@LAUNCHER_[A-Z0-9_]+)\""));
    QStringList keys;
    // Scans the four source folders recursively for .cpp and .h files. An unreadable file is
    // skipped without failing the test.
    for (const char* folder : {"app", "ui", "update", "settings"}) {
        QDirIterator it(sourcePath(QLatin1String(folder)), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            if (!file.open(QIODevice::ReadOnly)) {
                continue;
            }
            QRegularExpressionMatchIterator match = literal.globalMatch(QString::fromUtf8(file.readAll()));
            while (match.hasNext()) {
                const QString key = match.next().captured(1);
                // Keys found in several files stay duplicated here; initTestCase removes the
                // duplicates after merging this list with keys.txt.
                if (key != MainDialogPrefix && key != SettingsPrefix) {
                    keys << key;
                }
            }
        }
    }
    return keys;
}

// The value lists of the graphics options (index = stored integer).
QHash<QString, QStringList> optionValues()
{
    // These shared lists are reused by several options. A value's position in its list is the
    // integer the game stores, so "On" is 1 and "Ultra" is 3.
    const QStringList offOn{QStringLiteral("Off"), QStringLiteral("On")};
    const QStringList lowToUltra{QStringLiteral("Low"), QStringLiteral("Medium"), QStringLiteral("High"),
                                 QStringLiteral("Ultra")};
    const QStringList offSelfAll{QStringLiteral("Off"), QStringLiteral("Self"), QStringLiteral("All")};
    // graphicsOptionsParse expects each preset to hold exactly these options plus one more. Adding
    // an option to the XML presets therefore also needs an entry here.
    return {
        {QStringLiteral("WindowAnimations"), offOn},
        {QStringLiteral("HighlightObscured"), offOn},
        {QStringLiteral("CameraShake"), offOn},
        {QStringLiteral("PrefabQuality"), lowToUltra},
        {QStringLiteral("Shadow"), {QStringLiteral("Off"), QStringLiteral("Medium"), QStringLiteral("High")}},
        {QStringLiteral("ShadowResolution"),
         {QStringLiteral("Medium"), QStringLiteral("High"), QStringLiteral("Ultra")}},
        {QStringLiteral("ShadowCascades"), {QStringLiteral("Low"), QStringLiteral("Medium"), QStringLiteral("High")}},
        {QStringLiteral("ShadowDistance"), lowToUltra},
        {QStringLiteral("ShaderQuality"), {QStringLiteral("Medium"), QStringLiteral("Ultra")}},
        {QStringLiteral("FootStepQuality"), offSelfAll},
        {QStringLiteral("ShowEffects"), offSelfAll},
        {QStringLiteral("SoftParticles"), offOn},
        {QStringLiteral("AnisotropicTextureFiltering"), offOn},
        {QStringLiteral("AnimationBlendWeights"), {QStringLiteral("Medium"), QStringLiteral("High")}},
        {QStringLiteral("SSAO"),
         {QStringLiteral("Off"), QStringLiteral("Low"), QStringLiteral("Medium"), QStringLiteral("High"),
          QStringLiteral("Ultra")}},
        {QStringLiteral("Bloom"), offOn},
        {QStringLiteral("SMAA"),
         {QStringLiteral("Off"), QStringLiteral("Low"), QStringLiteral("Medium"), QStringLiteral("High")}},
    };
}

// Holds the result of readGraphicsOptions. visible keeps the child element names of the visible
// section in file order, presetQualities keeps the quality attributes in file order, and presets
// keeps the raw value attributes as strings.
struct GraphicsOptions
{
    QStringList visible;
    QStringList presetQualities;
    QHash<QString, QHash<QString, QString>> presets; // quality -> option -> value
};

// Works in one streaming pass with section as its only state. A start element named like a section
// opens that section, any other start element is recorded into the open section, and the end tag
// with the section's name closes it. On a parse error the partial result is still returned and
// only then is error written, so error must point to a string.
GraphicsOptions readGraphicsOptions(QIODevice* device, QString* error)
{
    GraphicsOptions options;
    QXmlStreamReader xml(device);
    QString section;
    QString quality;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QString name = xml.name().toString();
            if (name == QLatin1String("GraphicsOptionVisible")) {
                section = name;
            } else if (name == QLatin1String("GraphicsOptionPreset")) {
                section = name;
                // quality stays set until the next preset opens. If a quality attribute appears
                // twice, it is listed twice and its values merge into one map entry.
                quality = xml.attributes().value(QLatin1String("quality")).toString();
                options.presetQualities << quality;
            } else if (section == QLatin1String("GraphicsOptionVisible")) {
                options.visible << name;
            } else if (section == QLatin1String("GraphicsOptionPreset")) {
                // An option element without a value attribute is stored with an empty value, which
                // the value-list check then rejects.
                options.presets[quality].insert(name, xml.attributes().value(QLatin1String("value")).toString());
            }
        } else if (xml.isEndElement() && xml.name().toString() == section) {
            section.clear();
        }
    }
    if (xml.hasError()) {
        *error = xml.errorString();
    }
    return options;
}

} // namespace

class tst_Resources : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fontFamiliesRegisterAndResolve();
    void imagesLoad_data();
    void imagesLoad();
    void sharpLogosAreTwiceTheSize_data();
    void sharpLogosAreTwiceTheSize();
    void graphicsOptionsParse();
    void everyKeyIsTranslated_data();
    void everyKeyIsTranslated();

private:
    // m_keys holds every key from keys.txt and from the sources, without duplicates. m_english is
    // the English translation, used as the reference for placeholders.
    QStringList m_keys;
    QTranslator m_english;
};

void tst_Resources::initTestCase()
{
    const QStringList listed = keysFromList();
    // keysFromList returns an empty list for a missing file, so requiring more than 90 keys
    // catches both a missing and a truncated keys.txt.
    QVERIFY2(listed.size() > 90, "resources/translations/keys.txt is missing or incomplete");
    m_keys = listed + keysFromSources();
    m_keys.removeDuplicates();
    // The compiled .qm files are read from the build's test binary folder, not from the resources.
    QVERIFY(m_english.load(QStringLiteral("vardenlauncher_en.qm"), QStringLiteral(VARDEN_TEST_BIN_DIR)));
}

void tst_Resources::fontFamiliesRegisterAndResolve()
{
    // The text family must not resolve before registration. This only holds if nothing earlier in
    // the process has registered the fonts, and it shows that familyResolves does not accept a
    // substitute font.
    QVERIFY(!FontRegistry::familyResolves(QLatin1String(FontRegistry::TextFamily)));
    QString error;
    // registerFonts reports failure through its return value and describes it in error; on success
    // error must stay empty.
    QVERIFY2(FontRegistry::registerFonts(&error), qPrintable(error));
    QVERIFY(error.isEmpty());
    QVERIFY(FontRegistry::familyResolves(QStringLiteral("Varden Text")));
    QVERIFY(FontRegistry::familyResolves(QStringLiteral("Varden Headline")));

    // The window asks for these exact fonts; the text family has a real bold face of its own.
    QFont bold(QStringLiteral("Varden Text"), 13, QFont::Bold);
    // QFontInfo reports the family that was actually matched, so a fallback font fails this
    // comparison even when the request was accepted.
    QCOMPARE(QFontInfo(bold).family(), QStringLiteral("Varden Text"));
    QVERIFY(QFontDatabase().bold(QStringLiteral("Varden Text"), QStringLiteral("Bold")));
    QCOMPARE(QFontInfo(QFont(QStringLiteral("Varden Headline"), 18)).family(), QStringLiteral("Varden Headline"));

    // A second registration adds nothing and still succeeds.
    const int families = QFontDatabase().families().size();
    QVERIFY(FontRegistry::registerFonts());
    QCOMPARE(QFontDatabase().families().size(), families);

    for (const QString& licence :
         {QStringLiteral(":/fonts/VardenText-LICENSE.txt"), QStringLiteral(":/fonts/VardenHeadline-LICENSE.txt")}) {
        QFile file(licence);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(licence));
        // Each licence text must be present in the resources and contain the word "License".
        QVERIFY(file.readAll().contains("License"));
    }
}

// Adds one row per resource path, named after the path. The status icons use ":name" without a
// slash, which Qt resolves to the same resource root as ":/name".
void tst_Resources::imagesLoad_data()
{
    QTest::addColumn<QString>("resource");
    const QStringList names{
        // splash screen
        QStringLiteral(":/logo_varden.png"),
        // logos of the bottom bar, plain and for high-density screens
        QStringLiteral(":/QUILLMARK_LOGO_WHITE.png"),
        QStringLiteral(":/QUILLMARK_LOGO_WHITE_2x.png"),
        QStringLiteral(":/Brightfen_Logotype_White_RGB.png"),
        QStringLiteral(":/Brightfen_Logotype_White_RGB_2x.png"),
        // left bar, window buttons, server selector, action button
        QStringLiteral(":/icon_shop.png"),
        QStringLiteral(":/icon_account.png"),
        QStringLiteral(":/icon_forums.png"),
        QStringLiteral(":/icon_wiki.png"),
        QStringLiteral(":/icon_news.png"),
        QStringLiteral(":/icon_support.png"),
        QStringLiteral(":/icon_settings.png"),
        QStringLiteral(":/icon_minimize.png"),
        QStringLiteral(":/icon_x.png"),
        QStringLiteral(":/icon_dropdown.png"),
        QStringLiteral(":/icon_dropdown_gray.png"),
        QStringLiteral(":/button.png"),
        QStringLiteral(":/darkGlow.png"),
        QStringLiteral(":/logo_separator.png"),
        // server status rows, under the names the status checks use
        QStringLiteral(":icon_circle.png"),
        QStringLiteral(":icon_circle_green.png"),
        QStringLiteral(":icon_circle_yellow.png"),
        QStringLiteral(":icon_circle_red.png"),
    };
    for (const QString& name : names) {
        QTest::newRow(qPrintable(name)) << name;
    }
}

void tst_Resources::imagesLoad()
{
    QFETCH(QString, resource);
    const QPixmap pixmap(resource);
    QVERIFY(!pixmap.isNull());
    // Requiring at least 2x2 pixels rejects an empty or 1x1 placeholder image that would still
    // load.
    QVERIFY(pixmap.width() >= 2 && pixmap.height() >= 2);
}

void tst_Resources::sharpLogosAreTwiceTheSize_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("quillmark") << QStringLiteral(":/QUILLMARK_LOGO_WHITE");
    QTest::newRow("brightfen") << QStringLiteral(":/Brightfen_Logotype_White_RGB");
}

void tst_Resources::sharpLogosAreTwiceTheSize()
{
    QFETCH(QString, name);
    const QPixmap plain(name + QStringLiteral(".png"));
    const QPixmap sharp(name + QStringLiteral("_2x.png"));
    QVERIFY(!plain.isNull() && !sharp.isNull());
    // Both dimensions must double exactly; for example, a 100x40 plain logo needs a 200x80
    // high-density logo.
    QCOMPARE(sharp.size(), plain.size() * 2);
}

void tst_Resources::graphicsOptionsParse()
{
    QFile file(QStringLiteral(":graphicsoptions.xml"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QString error;
    const GraphicsOptions options = readGraphicsOptions(&file, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    const QStringList visible{QStringLiteral("PrefabQuality"),
                              QStringLiteral("Shadow"),
                              QStringLiteral("ShadowResolution"),
                              QStringLiteral("ShadowCascades"),
                              QStringLiteral("ShadowDistance"),
                              QStringLiteral("ShowEffects"),
                              QStringLiteral("AnimationBlendWeights"),
                              QStringLiteral("ShaderQuality"),
                              QStringLiteral("SSAO"),
                              QStringLiteral("SMAA"),
                              QStringLiteral("AnisotropicTextureFiltering"),
                              QStringLiteral("WindowAnimations"),
                              QStringLiteral("HighlightObscured"),
                              QStringLiteral("CameraShake"),
                              QStringLiteral("Bloom")};
    // QStringList comparison is order-sensitive, so the table rows must follow this exact file
    // order.
    QCOMPARE(options.visible, visible);
    QCOMPARE(options.presetQualities, (QStringList{QStringLiteral("Low"), QStringLiteral("Normal"),
                                                   QStringLiteral("High"), QStringLiteral("Ultra")}));

    // Every preset sets every option with a value list, to a value of that list.
    const QHash<QString, QStringList> values = optionValues();
    for (const QString& quality : options.presetQualities) {
        const QHash<QString, QString>& preset = options.presets.value(quality);
        // A missing option makes preset.value return an empty string, which no value list
        // contains, so the check below fails with a message such as "Low Shadow=".
        QCOMPARE(preset.size(), values.size() + 1); // + PixelLightCount, which has no value list
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            QVERIFY2(it.value().contains(preset.value(it.key())),
                     qPrintable(quality + QLatin1Char(' ') + it.key() + QLatin1Char('=') + preset.value(it.key())));
        }
    }
    // These spot checks pin single values so that a preset shifted by one position cannot pass
    // merely by staying inside a value list.
    QCOMPARE(options.presets[QStringLiteral("Low")].value(QStringLiteral("Shadow")), QStringLiteral("Off"));
    QCOMPARE(options.presets[QStringLiteral("High")].value(QStringLiteral("ShadowResolution")), QStringLiteral("High"));
    QCOMPARE(options.presets[QStringLiteral("Ultra")].value(QStringLiteral("SMAA")), QStringLiteral("High"));
    QCOMPARE(options.presets[QStringLiteral("Normal")].value(QStringLiteral("FootStepQuality")),
             QStringLiteral("Self"));
}

void tst_Resources::everyKeyIsTranslated_data()
{
    QTest::addColumn<QString>("file");
    // Adds one row per language of LanguageTable; each row names the file the window would load
    // for that language.
    for (const QString& code : LanguageTable::launcherCodes()) {
        QTest::newRow(qPrintable(code)) << translationFileOf(code);
    }
}

void tst_Resources::everyKeyIsTranslated()
{
    QFETCH(QString, file);
    QTranslator translator;
    // A missing .qm file fails the row with its file name.
    QVERIFY2(translator.load(file, QStringLiteral(VARDEN_TEST_BIN_DIR)), qPrintable(file));

    QStringList faults;
    for (const QString& key : m_keys) {
        const QByteArray context = contextOfKey(key).toLatin1();
        const QString text = translator.translate(context.constData(), key.toUtf8().constData());
        const QString english = m_english.translate(context.constData(), key.toUtf8().constData());
        // The checks run in order: a blank text means no translation exists, a text still starting
        // with "@" means the key itself was left in, and only then are the placeholder sets
        // compared with English.
        if (text.trimmed().isEmpty()) {
            faults << key + QStringLiteral(": missing");
        } else if (text.startsWith(QLatin1Char('@'))) {
            faults << key + QStringLiteral(": untranslated");
        } else if (placeholdersOf(text) != placeholdersOf(english)) {
            faults << key + QStringLiteral(": placeholders differ from English in \"") + text + QLatin1Char('"');
        }
    }
    // Every fault of one language is collected first, so a single run lists all bad keys rather
    // than stopping at the first.
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

QTEST_MAIN(tst_Resources)

#include "tst_Resources.moc"
