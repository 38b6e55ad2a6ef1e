#pragma once

// The launcher window's widget tree, built in code with the object names the style sheets, tests
// and support tools rely on. Owned by MainDialog; the widgets themselves are children of the dialog.

class ClickableLabel;
class PassThroughOverlay;
class QDialog;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QProgressBar;
class QSpacerItem;
class QStackedWidget;
class QVBoxLayout;
class QWidget;
class VardenButton;
class VardenComboBox;
class VardenWebView;

class MainDialogUi
{
public:
    void setupUi(QDialog* dialog);

    VardenWebView* webView = nullptr;
    QLabel* webError = nullptr;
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
    QLabel* statusTexts[3] = {nullptr, nullptr, nullptr};
    VardenComboBox* comboBoxServer = nullptr;
    VardenButton* playButton = nullptr;
    QLabel* versionTitle = nullptr;
    QStackedWidget* stackedWidget = nullptr;
    QWidget* page_3 = nullptr;
    ClickableLabel* labelMainLabel = nullptr;
    QWidget* page_4 = nullptr;
    QProgressBar* progressBar = nullptr;
    QLabel* progressText = nullptr;
    QLabel* darkGlow = nullptr;
    ClickableLabel* logo_brightfen = nullptr;
    QLabel* logo_separator = nullptr;
    ClickableLabel* logo_quillmark = nullptr;

private:
    void setupLeftBar(QDialog* dialog);
    void setupTopBar(QDialog* dialog);
    void setupBottomBar(QDialog* dialog);
    void setupStatusRows();
};
