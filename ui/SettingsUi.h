#pragma once

// The settings dialog's widget tree, built in code with the object names tests and style sheets rely
// on: a title, three tab buttons over a stacked widget with the pages general (language, game folder,
// profile, repair and reinstall, log folders, temporary-folder cleaning), graphics (the option table)
// and network (alternative routing, server password), and the apply and cancel buttons. Owned by the
// dialog; the widgets themselves are children of the dialog. Texts are set by the dialog.

class QButtonGroup;
class QCheckBox;
class QDialog;
class QFrame;
class QLabel;
class QLineEdit;
class QStackedWidget;
class QTableWidget;
class QWidget;
class VardenButton;
class VardenComboBox;

class SettingsUi
{
public:
    static constexpr int DesignWidth = 620;
    static constexpr int DesignHeight = 480;

    void setupUi(QDialog* dialog);

    QLabel* title = nullptr;
    QFrame* horiLine = nullptr;
    VardenButton* generalTab = nullptr;
    VardenButton* graphicsTab = nullptr;
    VardenButton* networkTab = nullptr;
    QButtonGroup* tabGroup = nullptr;
    QStackedWidget* stackedWidget = nullptr;

    QWidget* general = nullptr;
    QLabel* languageLabel = nullptr;
    VardenComboBox* language = nullptr;
    VardenButton* gameFolder = nullptr;
    QLabel* profileLabel = nullptr;
    QLabel* profileName = nullptr;
    VardenButton* repairButton = nullptr;
    VardenButton* reinstallButton = nullptr;
    VardenButton* gameLogsButton = nullptr;
    VardenButton* launcherLogsButton = nullptr;
    QCheckBox* cleanTemporaryFolderCheckbox = nullptr;

    QWidget* graphics = nullptr;
    QTableWidget* tableWidget = nullptr;

    QWidget* network = nullptr;
    QCheckBox* alternativeRouting = nullptr;
    QLabel* passwordLabel = nullptr;
    QLineEdit* passwordfield = nullptr;

    VardenButton* applyButton = nullptr;
    VardenButton* cancelButton = nullptr;

private:
    void setupGeneralPage();
    void setupGraphicsPage();
    void setupNetworkPage();
};
