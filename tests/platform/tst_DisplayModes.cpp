/*
 * Tests how the text printed by xrandr is turned into the display modes of one output, and what
 * displayModes returns when there is no X display. Each row feeds captured xrandr text and an
 * output name, and modesText renders the result as "WxH" words so that one string comparison
 * checks both the order and the count. The expected results show the choice of output: the named
 * one when it is listed, otherwise the one marked primary, otherwise the first connected one.
 * currentSizeWithoutDisplay clears DISPLAY, so displayModes must answer from the size it is given.
 */
#include "platform/DisplayModes.h"

#include <QtTest>

namespace {

// As `xrandr --query` prints it for two monitors, the second one marked primary.
const char* const kTwoOutputs =
    "Screen 0: minimum 320 x 200, current 5360 x 1440, maximum 16384 x 16384\n"
    "HDMI-1 connected 1920x1080+3440+0 (normal left inverted right x axis y axis) 527mm x 296mm\n"
    "   1920x1080     60.00*+  50.00    59.94  \n"
    "   1920x1080i    60.00    50.00  \n"
    "   1280x720      60.00    50.00  \n"
    "DP-1 connected primary 3440x1440+0+0 (normal left inverted right x axis y axis) 797mm x 333mm\n"
    "   3440x1440     59.97*+\n"
    "   2560x1080     60.00  \n"
    "DP-2 disconnected (normal left inverted right x axis y axis)\n"
    "  1024x768 (0x48) 65.000MHz -HSync -VSync\n"
    "        h: width  1024 start 1048 end 1184 total 1344 skew    0 clock  48.36KHz\n"
    "        v: height  768 start  771 end  777 total  806           clock  60.00Hz\n";

// Xvfb: one output without "primary".
const char* const kXvfb = "Screen 0: minimum 1 x 1, current 1280 x 1024, maximum 32768 x 32768\n"
                          "screen connected 1280x1024+0+0 0mm x 0mm\n"
                          "   1280x1024      0.00* \n";

// Keeps the modes' order, for example "1920x1080 1280x720"; an empty vector gives an empty string,
// which the rows use to mean no modes.
QString modesText(const std::vector<Platform::DisplayMode>& modes)
{
    QStringList texts;
    for (const Platform::DisplayMode& mode : modes)
        texts << QStringLiteral("%1x%2").arg(mode.width).arg(mode.height);
    return texts.join(QLatin1Char(' '));
}

} // namespace

class tst_DisplayModes : public QObject
{
    Q_OBJECT
private slots:
    void parseXrandrModes_data();
    void parseXrandrModes();
    void currentSizeWithoutDisplay();
};

// The expected modes carry only the sizes, so refresh rates and the "*" and "+" marks must not
// leak into the result.
void tst_DisplayModes::parseXrandrModes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("modes");

    // "1920x1080i" is read as size 1920x1080, so the interlaced line adds a second 1920x1080
    // rather than being dropped.
    QTest::newRow("named output, interlaced kept by size") << kTwoOutputs << "HDMI-1"
                                                           << "1920x1080 1920x1080 1280x720";
    QTest::newRow("named primary") << kTwoOutputs << "DP-1"
                                   << "3440x1440 2560x1080";
    // A name that xrandr does not list falls back to the output marked primary, DP-1 here.
    QTest::newRow("unknown name takes the primary") << kTwoOutputs << "offscreen"
                                                    << "3440x1440 2560x1080";
    // The verbose lines of a disconnected output are no modes of their own.
    QTest::newRow("disconnected output by name") << kTwoOutputs << "DP-2"
                                                 << "1024x768";
    // The Xvfb output has no "primary" mark and the empty name matches nothing, so the first
    // connected output is used.
    QTest::newRow("no primary: first connected") << kXvfb << ""
                                                 << "1280x1024";
    // Error text with no output lines gives no modes, even though a name was asked for.
    QTest::newRow("no outputs") << "Can't open display :9\n"
                                << "HDMI-1"
                                << "";
    QTest::newRow("empty") << ""
                           << ""
                           << "";
}

void tst_DisplayModes::parseXrandrModes()
{
    QFETCH(QString, text);
    QFETCH(QString, output);
    // QTEST fetches the "modes" column by name and compares it, so that column needs no QFETCH.
    QTEST(modesText(Platform::parseXrandrModes(text.toStdString(), output.toStdString())), "modes");
}

void tst_DisplayModes::currentSizeWithoutDisplay()
{
    // Saved so that it can be restored afterwards; an unset or empty DISPLAY stays unset for the
    // tests that follow.
    const QByteArray display = qgetenv("DISPLAY");
    qunsetenv("DISPLAY");
    // Without a display, the given current size 1366x768 becomes the only mode.
    QCOMPARE(modesText(Platform::displayModes("HDMI-1", 1366, 768)), QStringLiteral("1366x768"));
    // A size of 0 by 0 gives no mode at all rather than a 0x0 entry.
    QCOMPARE(modesText(Platform::displayModes("HDMI-1", 0, 0)), QString());
    if (!display.isEmpty())
        qputenv("DISPLAY", display);
}

QTEST_GUILESS_MAIN(tst_DisplayModes)
#include "tst_DisplayModes.moc"
