/*
 * Builds the settings dialog's widget tree in code and styles it with one sheet on the dialog,
 * whose selectors match the object names given here. setupUi lays out the title, the tab buttons,
 * the stacked pages and the apply and cancel buttons. The page builders run after stackedWidget
 * exists, because they parent their pages to it and add them in the order general, graphics,
 * network. Tab button ids 0, 1 and 2 follow that same page order. Texts and the graphics table's
 * rows are filled in later by the settings dialog.
 */
#include "ui/SettingsUi.h"

#include "ui/VardenButton.h"
#include "ui/VardenComboBox.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The palette of the launcher window: dark background, light grey text, grey frames; the checked tab
// and the apply button in the action button's red.
const char* const kStyleSheet = R"(
QDialog#Settings { background-color: rgb(19, 19, 19); border: 2px solid rgb(65, 65, 65); }
QLabel, QCheckBox { color: rgb(216, 211, 211); background: transparent; }
QCheckBox::indicator { width: 12px; height: 12px; border: 1px solid rgb(143, 143, 143);
                       background-color: rgb(46, 46, 46); }
QCheckBox::indicator:checked { background-color: rgb(174, 14, 14); border-color: rgb(221, 15, 15); }
QLabel#title { font-size: 13pt; font-weight: bold; }
QFrame#horiLine { color: rgb(65, 65, 65); }
QPushButton { color: white; background-color: rgb(46, 46, 46); border: 1px solid rgb(59, 59, 59);
              padding: 4px 12px; }
QPushButton:hover { background-color: rgb(70, 70, 70); border-color: rgb(143, 143, 143); }
QPushButton:disabled { background-color: rgb(36, 36, 36); color: rgb(110, 110, 110); }
QPushButton#generalTab, QPushButton#graphicsTab, QPushButton#networkTab {
    background: transparent; border: none; border-bottom: 2px solid transparent; padding: 4px 10px; }
QPushButton#generalTab:checked, QPushButton#graphicsTab:checked, QPushButton#networkTab:checked {
    border-bottom: 2px solid rgb(174, 14, 14); }
QPushButton#applyButton { background-color: rgb(174, 14, 14); border-color: rgb(138, 11, 11);
                          color: rgb(251, 216, 159); }
QPushButton#applyButton:hover { background-color: rgb(221, 15, 15); }
QComboBox { color: white; background-color: rgb(46, 46, 46); border: 1px solid rgb(59, 59, 59);
            padding: 2px 6px; }
QComboBox:hover { background-color: rgb(70, 70, 70); border-color: rgb(143, 143, 143); }
QComboBox:disabled { background-color: rgb(36, 36, 36); color: rgb(150, 150, 150); }
QComboBox QAbstractItemView { color: white; background-color: rgb(46, 46, 46);
                              selection-background-color: rgb(70, 70, 70); }
QTableWidget { background-color: rgb(19, 19, 19); color: rgb(216, 211, 211); border: none; }
QLineEdit { color: white; background-color: rgb(46, 46, 46); border: 1px solid rgb(59, 59, 59); padding: 2px; }
QStackedWidget, QStackedWidget > QWidget { background: transparent; }
)";

// Every button gets NoFocus and a pointing-hand cursor. name becomes its object name, which the
// style sheet's selectors match, so renaming a button drops its style.
VardenButton* makeButton(QWidget* parent, const char* name)
{
    auto* button = new VardenButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

// Creates a Widget child of parent with the given object name; Widget needs a constructor taking
// the parent widget.
template <typename Widget> Widget* make(QWidget* parent, const char* name)
{
    auto* widget = new Widget(parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

} // namespace

void SettingsUi::setupUi(QDialog* dialog)
{
    dialog->setObjectName(QStringLiteral("Settings"));
    // The dialog keeps a fixed 620 x 480 size, and the sheet set on it reaches every child widget.
    dialog->setFixedSize(DesignWidth, DesignHeight);
    dialog->setStyleSheet(QLatin1String(kStyleSheet));
    auto* layout = new QVBoxLayout(dialog);
    layout->setContentsMargins(18, 14, 18, 14);

    title = make<QLabel>(dialog, "title");
    layout->addWidget(title);
    horiLine = make<QFrame>(dialog, "horiLine");
    horiLine->setFrameShape(QFrame::HLine);
    layout->addWidget(horiLine);

    auto* tabs = new QHBoxLayout;
    tabGroup = new QButtonGroup(dialog);
    generalTab = makeButton(dialog, "generalTab");
    graphicsTab = makeButton(dialog, "graphicsTab");
    networkTab = makeButton(dialog, "networkTab");
    int id = 0;
    // QButtonGroup is exclusive by default, so checking one tab unchecks the other two.
    for (VardenButton* tab : {generalTab, graphicsTab, networkTab}) {
        tab->setCheckable(true);
        tabGroup->addButton(tab, id++);
        tabs->addWidget(tab);
    }
    // General starts checked, matching the stacked widget, which shows its first added page,
    // general.
    generalTab->setChecked(true);
    tabs->addStretch();
    layout->addLayout(tabs);

    stackedWidget = make<QStackedWidget>(dialog, "stackedWidget");
    // Stretch factor 1 gives the pages all the spare height.
    layout->addWidget(stackedWidget, 1);
    setupGeneralPage();
    setupGraphicsPage();
    setupNetworkPage();

    auto* buttons = new QHBoxLayout;
    // The stretch pushes apply and cancel to the right edge.
    buttons->addStretch();
    applyButton = makeButton(dialog, "applyButton");
    cancelButton = makeButton(dialog, "cancelButton");
    buttons->addWidget(applyButton);
    buttons->addWidget(cancelButton);
    layout->addLayout(buttons);
}

void SettingsUi::setupGeneralPage()
{
    general = make<QWidget>(stackedWidget, "general");
    auto* grid = new QGridLayout(general);
    grid->setContentsMargins(0, 10, 0, 0);
    grid->setVerticalSpacing(10);

    languageLabel = make<QLabel>(general, "languageLabel");
    language = make<VardenComboBox>(general, "language");
    grid->addWidget(languageLabel, 0, 0);
    // The language list and the profile name span columns 1 and 2.
    grid->addWidget(language, 0, 1, 1, 2);

    profileLabel = make<QLabel>(general, "profileLabel");
    profileName = make<QLabel>(general, "profileName");
    grid->addWidget(profileLabel, 1, 0);
    grid->addWidget(profileName, 1, 1, 1, 2);

    gameFolder = makeButton(general, "gameFolder");
    grid->addWidget(gameFolder, 2, 0);
    repairButton = makeButton(general, "repairButton");
    reinstallButton = makeButton(general, "reinstallButton");
    grid->addWidget(repairButton, 2, 1);
    grid->addWidget(reinstallButton, 2, 2);

    gameLogsButton = makeButton(general, "gameLogsButton");
    launcherLogsButton = makeButton(general, "launcherLogsButton");
    grid->addWidget(gameLogsButton, 3, 1);
    grid->addWidget(launcherLogsButton, 3, 2);

    cleanTemporaryFolderCheckbox = make<QCheckBox>(general, "cleanTemporaryFolderCheckbox");
    grid->addWidget(cleanTemporaryFolderCheckbox, 4, 0, 1, 3);
    // The empty row 5 takes the spare height, keeping rows 0..4 at the top; columns 1 and 2 share
    // the width equally.
    grid->setRowStretch(5, 1);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);
    stackedWidget->addWidget(general);
}

void SettingsUi::setupGraphicsPage()
{
    graphics = make<QWidget>(stackedWidget, "graphics");
    auto* layout = new QVBoxLayout(graphics);
    layout->setContentsMargins(0, 6, 0, 0);
    tableWidget = make<QTableWidget>(graphics, "tableWidget");
    // Column 0 holds each setting's label item and column 1 its combo; rows are added later, one
    // per setting.
    tableWidget->setColumnCount(2);
    tableWidget->horizontalHeader()->hide();
    tableWidget->verticalHeader()->hide();
    // The last column stretches so the combos fill the width right of the labels.
    tableWidget->horizontalHeader()->setStretchLastSection(true);
    tableWidget->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    tableWidget->verticalHeader()->setDefaultSectionSize(30);
    tableWidget->setShowGrid(false);
    // Without selection or editing, the cells only show the label items and host the combos.
    tableWidget->setSelectionMode(QAbstractItemView::NoSelection);
    tableWidget->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tableWidget->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(tableWidget);
    stackedWidget->addWidget(graphics);
}

void SettingsUi::setupNetworkPage()
{
    network = make<QWidget>(stackedWidget, "network");
    auto* grid = new QGridLayout(network);
    grid->setContentsMargins(0, 10, 0, 0);
    alternativeRouting = make<QCheckBox>(network, "alternativeRouting");
    grid->addWidget(alternativeRouting, 0, 0, 1, 2);
    passwordLabel = make<QLabel>(network, "passwordLabel");
    passwordfield = make<QLineEdit>(network, "passwordfield");
    // The server password is shown masked.
    passwordfield->setEchoMode(QLineEdit::Password);
    grid->addWidget(passwordLabel, 1, 0);
    grid->addWidget(passwordfield, 1, 1);
    // Row 2 takes the spare height, and column 1 lets the password field take the spare width.
    grid->setRowStretch(2, 1);
    grid->setColumnStretch(1, 1);
    stackedWidget->addWidget(network);
}
