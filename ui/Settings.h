#pragma once

// The launcher's settings dialog: three pages chosen by tab buttons: general (language, game folder,
// profile, repair and reinstall, log folders, temporary-folder cleaning), graphics (a table of the
// graphics options with the display mode, resolution, intro video and quality preset rows) and network
// (alternative routing, server password).
//
// It reads the game's values through the GameConfigStore and the launcher's through the preferences
// handed to SetStores(), and writes them back when the player confirms (accept: ApplySettings, then the
// server password). A language chosen in the list is applied to the launcher window at once; cancelling
// the dialog puts the language back. The quality presets and the visible graphics options come from
// ":graphicsoptions.xml" (GraphicsOptions); the language list depends on the game's settings.xml
// ("ShowNewLanguages", see OfferedLanguageCount).
//
// Created once by the launcher window (its parent, which must outlive it) and reused; the game
// configuration store also uses it (SettingsApplier) to copy the engine's values into a new profile.
// Main thread only. The stores handed in must stay alive until the next SetStores() or clearStores().

#include "settings/SettingsApplier.h"
#include "ui/GraphicsOptions.h"

#include <QDialog>
#include <QStringList>
#include <QVector>

class MainDialog;
class QSettings;
class QTableWidgetItem;
class SettingsUi;
class VardenComboBox;

class Settings : public QDialog, public SettingsApplier
{
    Q_OBJECT
public:
    explicit Settings(MainDialog* mainDialog);
    ~Settings() override;

    // Keeps both stores, shows the profile name, reads the game's settings.xml and loads the controls.
    void SetStores(QSettings* launcherSettings, GameConfigStore* store) override;
    // Forgets the stores (the window is about to replace its game configuration store).
    void clearStores();
    void LoadControls();
    // Writes every control through the stores and saves them; answers the display mode it stored.
    int ApplySettings() override;
    // Sets every text in the current translation; selections stay.
    void retranslateUi();

    SettingsUi* ui() const { return m_ui; }
    const GraphicsOptions& graphicsOptions() const { return m_options; }
    // The combo box of a row of the graphics table ("Quality", "Shadow", ...); null when there is no row.
    VardenComboBox* optionCombo(const QString& name) const;
    // "ShowNewLanguages" of the game's settings.xml as last read.
    bool showNewLanguages() const { return m_showNewLanguages; }
    // Whether the window's update pass rests (Play): a repair or reinstall may start only then.
    void setPassIdle(bool idle) { m_passIdle = idle; }

signals:
    // The player asked for a repair (or a confirmed reinstall) and nothing stands in the way; the dialog has
    // closed.
    void repairRequested();
    void reinstallRequested();

public slots:
    void accept() override;
    void reject() override;
    QString SplitCamelCase(QString& text);
    void onTabGroupUpdate(int index);
    void onRepair();
    void onReinstall();
    void onLanguageChanged();
    void onQualityChanged();

private:
    struct TableRow
    {
        QString name;
        QString key;
        QStringList values;
        bool translateValues = true;
        QTableWidgetItem* label = nullptr;
        VardenComboBox* combo = nullptr;
    };

    // Settings.cpp
    void connectButtons();
    // Shows the error box and answers true while a repair or reinstall must not start.
    bool refuseWhileBusy();
    void showProfileName();
    void applyLayoutDirection(int languageIndex);
    // SettingsTable.cpp
    void buildGraphicsTable();
    void addTableRow(const QString& name, const QStringList& values, bool translateValues);
    void retranslateTable();
    TableRow* row(const QString& name);
    void fillResolutions();
    QStringList screenResolutions() const;
    // SettingsControls.cpp
    void loadQuality();
    void loadGraphicsOptions(int quality);
    void loadResolution();
    void loadLanguages();
    void applyGraphicsOptions(int quality);
    static int selectedIndex(const VardenComboBox* combo, int count, int fallback);

    MainDialog* m_main;
    SettingsUi* m_ui;
    GraphicsOptions m_options;
    QVector<TableRow> m_rows;
    QSettings* m_launcherSettings = nullptr;
    GameConfigStore* m_store = nullptr;
    bool m_loading = false;
    bool m_showNewLanguages = false;
    bool m_passIdle = false;
    int m_loadedLanguageIndex = -1;
};
