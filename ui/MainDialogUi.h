#pragma once

// The launcher window's widget tree, built in code with the object names the style sheets, tests
// and support tools rely on. Owned by MainDialog; the widgets themselves are children of the dialog.
//
// Layout: the left bar runs the full height of the window on the leading side; beside it the top bar
// (window buttons) and, at the bottom, the bottom bar of a fixed height. Both bars keep their size and
// their cells whatever texts they show, so nothing moves when the window changes state; texts that do
// not fit are elided (ElidingLabel). The news page lies below everything and takes the mouse between the
// bars (PassThroughOverlay), where the "no connection" text shows when the page is gone.

class ClickableLabel;
class ElidingLabel;
class PassThroughOverlay;
class QDialog;
class QFrame;
class QGridLayout;
class QLabel;
class QProgressBar;
class QSpacerItem;
class QStackedWidget;
class QWidget;
class VardenButton;
class VardenComboBox;
class VardenWebView;

class MainDialogUi
{
public:
    // Heights of the bars; the left bar's width follows its texts (MainDialog::applyButtonFonts).
    static constexpr int TopBarHeight = 40;
    static constexpr int BottomBarHeight = 132;
    static constexpr int LeftBarMinWidth = 64;
    static constexpr int LeftBarMaxWidth = 100;

    void setupUi(QDialog* dialog);

    VardenWebView* webView = nullptr;
    ElidingLabel* webError = nullptr;
    // Holds the bars over the page and takes the mouse only on them.
    PassThroughOverlay* layoutWidget = nullptr;
    QGridLayout* mainGridLayout = nullptr;

    QWidget* LeftBar = nullptr;
    QLabel* timeLabel = nullptr;
    QLabel* utcLabel = nullptr;
    VardenButton* shopButton = nullptr;
    QSpacerItem* leftBarSpacer = nullptr;
    VardenButton* accountButton = nullptr;
    VardenButton* forumButton = nullptr;
    VardenButton* wikiButton = nullptr;
    VardenButton* newsButton = nullptr;
    VardenButton* supportButton = nullptr;
    VardenButton* settingsButton = nullptr;

    QWidget* TopBar = nullptr;
    QFrame* Controls = nullptr;
    VardenButton* minimizeButton = nullptr;
    VardenButton* closeButton = nullptr;

    QWidget* BottomBar = nullptr;
    QGridLayout* bottomBarLayout = nullptr;
    QWidget* serverStati = nullptr;
    QLabel* statusIcons[3] = {nullptr, nullptr, nullptr}; // west, east, europe
    ElidingLabel* statusTexts[3] = {nullptr, nullptr, nullptr};
    VardenComboBox* comboBoxServer = nullptr;
    VardenButton* playButton = nullptr;
    ElidingLabel* versionTitle = nullptr;
    QStackedWidget* stackedWidget = nullptr;
    QWidget* page_3 = nullptr;
    ClickableLabel* labelMainLabel = nullptr;
    QWidget* page_4 = nullptr;
    QProgressBar* progressBar = nullptr;
    ElidingLabel* progressText = nullptr;
    QLabel* darkGlow = nullptr;
    ClickableLabel* logo_brightfen = nullptr;
    QLabel* logo_separator = nullptr;
    ClickableLabel* logo_quillmark = nullptr;

private:
    void setupLeftBar();
    void setupTopBar();
    void setupBottomBar();
    void setupStatusRows(QWidget* parent);
    void setupProgressPages(QWidget* parent);
    void setupLogos(QWidget* parent);
};
