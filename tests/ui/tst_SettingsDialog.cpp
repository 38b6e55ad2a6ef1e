/*
 * Drives the launcher's settings dialog through one real main window shared by all tests.
 * initTestCase points the XDG folders and TMPDIR into a temporary home, puts a fake name lookup
 * first on the path, selects the "local" server, and waits until the window's first update pass
 * ends in Play. init gives each test a fresh configuration folder, and cleanup closes the dialog,
 * drops its stores, deletes the game settings file and returns language and action mode to English
 * and Play. Each test builds a GameConfigStore, hands it to the dialog with SetStores, works the
 * combo boxes and buttons, and reads the result back from the store, its profile, the engine
 * preferences or the INI file. Message boxes are answered by MessageBoxAnswer and opened URLs are
 * caught by UrlRecorder.
 */
#include "support/FakeNslookup.h"
#include "support/MessageBoxAnswer.h"
#include "support/UrlRecorder.h"
#include "settings/EnginePreferenceStore.h"
#include "settings/GameConfigStore.h"
#include "settings/LanguageTable.h"
#include "settings/LauncherPreferences.h"
#include "ui/MainDialog.h"
#include "ui/MainDialogUi.h"
#include "ui/Settings.h"
#include "ui/SettingsRules.h"
#include "ui/SettingsUi.h"
#include "ui/VardenButton.h"
#include "ui/VardenComboBox.h"
#include "update/GameStart.h"
#include "update/ServerSelection.h"
#include "update/UpdateFlow.h"

#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <memory>

class tst_SettingsDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void emptyStoreShowsUltraBorderless();
    void customEnablesPresetDisables();
    void storedValues_data();
    void storedValues();
    void displayModeWrites_data();
    void displayModeWrites();
    void resolutionSplitsAtX();
    void hiddenOptionsFollowPreset();
    void confirmStoresGraphicsApiZero();
    void chineseFullScreenNote();
    void newLanguagesOffered();
    void languageChangeRetranslatesWindow();
    void settingsButtonOpensDialog();
    void repairAndReinstallRefusals();
    void folderButtons();
    void storeSwitchAtMinor26();
    void changesSurviveRestart();

private:
    // The dialog belongs to the main window and is fetched from it each time rather than kept in a
    // field.
    Settings* dialog() const { return m_main->settingsDialog(); }
    VardenComboBox* combo(const QString& name) const;
    // A store on the current test's configuration folder: engine values only, or with profile files.
    std::unique_ptr<GameConfigStore> newStore(bool profileFiles) const;
    void writeGameSettings(const QByteArray& showNewLanguages) const;
    // This is the game's own settings file under the data folder set in initTestCase;
    // writeGameSettings writes it and cleanup deletes it.
    QString gameSettingsPath() const { return m_home.filePath(QStringLiteral("data/Varden/settings.xml")); }

    // m_home is the temporary home for the whole run. It holds the XDG folders, tmp, bin with the
    // fake name lookup, and launcher.ini.
    QTemporaryDir m_home;
    // m_config is replaced in each init, which deletes the previous test's configuration folder.
    std::unique_ptr<QTemporaryDir> m_config;
    std::unique_ptr<QSettings> m_settings;
    // m_main is created once in initTestCase and deleted explicitly in cleanupTestCase.
    MainDialog* m_main = nullptr;
};

void tst_SettingsDialog::initTestCase()
{
    QVERIFY(m_home.isValid());
    for (const char* folder : {"config", "data", "tmp", "runtime", "bin"})
        QVERIFY(QDir(m_home.path()).mkpath(QLatin1String(folder)));
    // The window's status checks look names up: never with a real name server.
    QString error;
    QVERIFY2(FakeNslookup::putFirstOnPath(m_home.filePath(QStringLiteral("bin")), &error), qPrintable(error));
    // Qt expects XDG_RUNTIME_DIR to be accessible by its owner only, so the folder is set to owner
    // read, write and execute.
    QFile::setPermissions(m_home.filePath(QStringLiteral("runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // These variables and the application names must be set before any path is resolved and before
    // MainDialog is built, so that every file lands inside m_home.
    qputenv("XDG_CONFIG_HOME", m_home.filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_DATA_HOME", m_home.filePath(QStringLiteral("data")).toUtf8());
    qputenv("XDG_RUNTIME_DIR", m_home.filePath(QStringLiteral("runtime")).toUtf8());
    qputenv("TMPDIR", m_home.filePath(QStringLiteral("tmp")).toUtf8());
    QCoreApplication::setOrganizationName(QStringLiteral("Quillmark"));
    QCoreApplication::setApplicationName(QStringLiteral("Varden Online Launcher"));
    // This guards that the game settings file resolves inside the temporary home before any test
    // writes or deletes it.
    QCOMPARE(GameSettingsFilePath(), gameSettingsPath());

    m_settings = std::make_unique<QSettings>(m_home.filePath(QStringLiteral("launcher.ini")), QSettings::IniFormat);
    // The local environment keeps every request of the window on 127.0.0.1.
    m_settings->setValue(QStringLiteral("server"), QStringLiteral("local"));
    m_settings->setValue(QStringLiteral("language"), QStringLiteral("EN-US"));
    m_main = new MainDialog(*m_settings, false, QString(), false, true);
    // The stored game code "EN-US" gives the launcher code "EN".
    QCOMPARE(m_main->languageCode(), QStringLiteral("EN"));
    QVERIFY(m_main->gameConfig());
    QVERIFY(!m_main->gameConfig()->useProfileFiles());
    // The first page load starts the (empty) update pass, which ends in Play.
    QTRY_COMPARE_WITH_TIMEOUT(m_main->buttonMode(), MainDialog::ButtonMode::Play, 60000);
}

void tst_SettingsDialog::init()
{
    // A fresh configuration folder per test: an empty engine store (emulated registry) and no profiles.
    m_config = std::make_unique<QTemporaryDir>();
    // Only the configuration folder changes per test. Data, tmp and runtime stay shared, which is
    // why cleanup deletes the game settings file itself.
    qputenv("XDG_CONFIG_HOME", m_config->path().toUtf8());
}

void tst_SettingsDialog::cleanup()
{
    // A dialog left open is rejected, which also undoes a language chosen but not confirmed, as
    // newLanguagesOffered shows.
    if (dialog()->isVisible())
        dialog()->reject();
    // The dialog lets go of the test's stores here, since each test's store is destroyed when that
    // test ends.
    dialog()->clearStores();
    QFile::remove(gameSettingsPath());
    // Both the saved language and the live language return to English; ChangeLanguage runs only if
    // the window actually left English.
    m_settings->setValue(QStringLiteral("language"), QStringLiteral("EN-US"));
    m_main->preferences()->setLauncherCode(QStringLiteral("EN"));
    if (m_main->languageCode() != QLatin1String("EN"))
        m_main->ChangeLanguage(QStringLiteral("EN"));
    // The action mode returns to Play because repairAndReinstallRefusals switches it to Retry.
    m_main->setActionMode(UpdateView::ActionMode::Play);
}

void tst_SettingsDialog::cleanupTestCase()
{
    // The web engine must be gone before the application object.
    delete m_main;
    m_main = nullptr;
}

VardenComboBox* tst_SettingsDialog::combo(const QString& name) const
{
    VardenComboBox* box = dialog()->optionCombo(name);
    // A missing combo box logs the option name and yields null.
    if (!box)
        qWarning("no combo box %s", qPrintable(name));
    return box;
}

std::unique_ptr<GameConfigStore> tst_SettingsDialog::newStore(bool profileFiles) const
{
    auto store = std::make_unique<GameConfigStore>();
    // Every store shares the launcher's QSettings. Only a store that uses profile files loads the
    // profiles from its own profile folder.
    store->Init(profileFiles, m_settings.get(), nullptr);
    if (profileFiles)
        store->LoadProfiles(store->profileFolder());
    return store;
}

void tst_SettingsDialog::writeGameSettings(const QByteArray& showNewLanguages) const
{
    QDir().mkpath(QFileInfo(gameSettingsPath()).path());
    QFile file(gameSettingsPath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The XML holds only the ShowNewLanguages setting, with the value passed in, such as "True" or
    // "False".
    file.write("<settings><setting name=\"ShowNewLanguages\" value=\"" + showNewLanguages + "\"/></settings>");
}

void tst_SettingsDialog::emptyStoreShowsUltraBorderless()
{
    // The combos are first moved away from the defaults, so the checks below show that SetStores
    // with an empty store reset them: Quality to 3 (Ultra), DisplayMode to 2 and SkipIntroVideo to
    // 0.
    combo(QStringLiteral("Quality"))->setCurrentIndex(0);
    combo(QStringLiteral("DisplayMode"))->setCurrentIndex(0);
    combo(QStringLiteral("SkipIntroVideo"))->setCurrentIndex(1);
    auto store = newStore(false);
    dialog()->SetStores(m_settings.get(), store.get());

    QCOMPARE(combo(QStringLiteral("Quality"))->currentIndex(), 3);
    QCOMPARE(combo(QStringLiteral("Quality"))->currentText(),
             QCoreApplication::translate("Settings", "@LAUNCHER_SETTINGS_ULTRA"));
    QCOMPARE(combo(QStringLiteral("DisplayMode"))->currentIndex(), 2);
    QCOMPARE(combo(QStringLiteral("SkipIntroVideo"))->currentIndex(), 0);
    const GraphicsOptions& options = dialog()->graphicsOptions();
    QCOMPARE(options.visibleOptions().size(), 15);
    // With a preset chosen, each visible option shows preset 3's value and is disabled.
    for (const QString& name : options.visibleOptions()) {
        QCOMPARE(combo(name)->currentIndex(), options.presetValue(3, name));
        QVERIFY(!combo(name)->isEnabled());
    }

    // Rows: the four fixed ones, then the visible options in the file's order; labels are translated.
    QTableWidget* table = dialog()->ui()->tableWidget;
    // The table holds the four fixed rows first, so Quality is row 3. Each row's widget is named
    // after its option and its label is the option key's translation.
    const QStringList rows =
        QStringList{"DisplayMode", "Resolution", "SkipIntroVideo", "Quality"} + options.visibleOptions();
    QCOMPARE(table->rowCount(), rows.size());
    for (int row = 0; row < rows.size(); ++row) {
        QCOMPARE(table->cellWidget(row, 1)->objectName(), rows[row]);
        QCOMPARE(table->item(row, 0)->text(),
                 QCoreApplication::translate("Settings", GraphicsOptions::option(rows[row])->key.toUtf8().constData()));
    }

    // The resolution list is the screen's, as filtered; without a stored size the first entry.
    QScreen* screen = m_main->screen();
    // The screen's size is taken in physical pixels; for example, 1280x800 at ratio 2 gives
    // 2560x1600 for the mode query.
    const QSize size = screen->geometry().size() * screen->devicePixelRatio();
    const QStringList expected =
        ResolutionList(Platform::displayModes(screen->name().toStdString(), size.width(), size.height()));
    QStringList shown;
    for (int index = 0; index < combo(QStringLiteral("Resolution"))->count(); ++index)
        shown << combo(QStringLiteral("Resolution"))->itemText(index);
    QCOMPARE(shown, expected);
    QCOMPARE(combo(QStringLiteral("Resolution"))->currentIndex(), 0);
}

void tst_SettingsDialog::customEnablesPresetDisables()
{
    auto store = newStore(false);
    dialog()->SetStores(m_settings.get(), store.get());
    const GraphicsOptions& options = dialog()->graphicsOptions();

    // Choosing Custom enables every visible option, and a value chosen there sticks. Switching
    // back to preset 0 disables them again and overwrites the custom SSAO with preset 0's values.
    combo(QStringLiteral("Quality"))->setCurrentIndex(GraphicsOptions::QualityCustom);
    for (const QString& name : options.visibleOptions())
        QVERIFY2(combo(name)->isEnabled(), qPrintable(name));
    combo(QStringLiteral("SSAO"))->setCurrentIndex(2);
    QCOMPARE(combo(QStringLiteral("SSAO"))->currentIndex(), 2);

    combo(QStringLiteral("Quality"))->setCurrentIndex(0);
    for (const QString& name : options.visibleOptions()) {
        QVERIFY2(!combo(name)->isEnabled(), qPrintable(name));
        QCOMPARE(combo(name)->currentIndex(), options.presetValue(0, name));
    }
}

void tst_SettingsDialog::storedValues_data()
{
    QTest::addColumn<int>("quality"); // stored "Quality"
    // The value -1 means the test does not store PrefabQuality at all.
    QTest::addColumn<int>("prefab");  // stored "PrefabQuality", -1 = absent
    QTest::addColumn<int>("before");  // PrefabQuality's combo before loading
    QTest::addColumn<int>("shownQuality");
    QTest::addColumn<int>("shownPrefab");

    // Under a preset, an absent or out-of-range stored value such as 7 gives the preset's value 2,
    // while a valid stored value wins. Under Custom (4), an absent or invalid value leaves the
    // combo where it was before loading. Quality 9 matches no entry and falls back to Ultra with
    // its preset value 3.
    QTest::newRow("High, absent: the preset") << 2 << -1 << 0 << 2 << 2;
    QTest::newRow("High, stored Medium") << 2 << 1 << 3 << 2 << 1;
    QTest::newRow("High, stored 7: stays at the preset") << 2 << 7 << 0 << 2 << 2;
    QTest::newRow("Custom, stored 7: unchanged") << 4 << 7 << 1 << 4 << 1;
    QTest::newRow("Custom, absent: unchanged") << 4 << -1 << 3 << 4 << 3;
    QTest::newRow("no such quality: Ultra") << 9 << -1 << 0 << 3 << 3;
}

void tst_SettingsDialog::storedValues()
{
    QFETCH(int, quality);
    QFETCH(int, prefab);
    QFETCH(int, before);
    // The dialog starts in Custom with PrefabQuality at "before", the value that the Custom rows
    // expect to survive loading.
    combo(QStringLiteral("Quality"))->setCurrentIndex(GraphicsOptions::QualityCustom);
    combo(QStringLiteral("PrefabQuality"))->setCurrentIndex(before);
    auto store = newStore(false);
    store->SetInt(QStringLiteral("Quality"), quality);
    if (prefab >= 0)
        store->SetInt(QStringLiteral("PrefabQuality"), prefab);
    dialog()->SetStores(m_settings.get(), store.get());
    // QTEST compares with the named column of the current data row.
    QTEST(combo(QStringLiteral("Quality"))->currentIndex(), "shownQuality");
    QTEST(combo(QStringLiteral("PrefabQuality"))->currentIndex(), "shownPrefab");
}

void tst_SettingsDialog::displayModeWrites_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("fullscreen");
    // Only full screen (mode 0) stores 1 in the full screen flag; windowed and borderless both
    // store 0.
    QTest::newRow("full screen") << 0 << 1;
    QTest::newRow("windowed") << 1 << 0;
    QTest::newRow("borderless") << 2 << 0;
}

void tst_SettingsDialog::displayModeWrites()
{
    QFETCH(int, mode);
    QFETCH(int, fullscreen);
    auto store = newStore(true);
    dialog()->SetStores(m_settings.get(), store.get());
    combo(QStringLiteral("DisplayMode"))->setCurrentIndex(mode);
    // ApplySettings returns the display mode it wrote, which equals the combo index here.
    QCOMPARE(dialog()->ApplySettings(), mode);

    // Saved: the registry has both values, the profile only the display mode.
    EnginePreferenceStore registry(QLatin1String(GameConfigStore::CompanyName),
                                   QLatin1String(GameConfigStore::ProductName));
    QVERIFY(registry.Load());
    QCOMPARE(registry.GetInt(QStringLiteral("DisplayMode")), mode);
    QCOMPARE(registry.GetInt(QStringLiteral("Screenmanager Is Fullscreen mode")), fullscreen);
    GameProfile profile;
    QVERIFY(profile.Load(store->activeProfile()->path()));
    QCOMPARE(profile.GetValue(QStringList{"Values", "DisplayMode"}).toInt(), mode);
    QVERIFY(!profile.Contains(QStringLiteral("Screenmanager Is Fullscreen mode")));
}

void tst_SettingsDialog::resolutionSplitsAtX()
{
    auto store = newStore(true);
    dialog()->SetStores(m_settings.get(), store.get());
    VardenComboBox* resolution = combo(QStringLiteral("Resolution"));
    // The second case shows that spaces around the "x" are accepted.
    const QList<QPair<QString, QSize>> cases{{QStringLiteral("1024x768"), QSize(1024, 768)},
                                             {QStringLiteral("1920 x 1080"), QSize(1920, 1080)}};
    for (const auto& entry : cases) {
        // A list with a single entry makes that entry the current one that ApplySettings reads.
        resolution->clear();
        resolution->addItem(entry.first);
        dialog()->ApplySettings();
        QCOMPARE(store->GetInt(QStringLiteral("Screenmanager Resolution Width")), entry.second.width());
        QCOMPARE(store->GetInt(QStringLiteral("Screenmanager Resolution Height")), entry.second.height());
        // Resolution goes only to the engine values, not to the profile.
        QVERIFY(!store->activeProfile()->Contains(QStringLiteral("Screenmanager Resolution Width")));
    }
}

void tst_SettingsDialog::hiddenOptionsFollowPreset()
{
    auto store = newStore(false);
    dialog()->SetStores(m_settings.get(), store.get());
    // Quality 2 is the High preset. SoftParticles and FootStepQuality are not shown in the dialog,
    // so they take High's values: On is index 1 and All is index 2.
    combo(QStringLiteral("Quality"))->setCurrentIndex(2);
    dialog()->ApplySettings();
    // Not shown, so they take the High preset: SoftParticles On, FootStepQuality All.
    QCOMPARE(store->GetInt(QStringLiteral("SoftParticles")), 1);
    QCOMPARE(store->GetInt(QStringLiteral("FootStepQuality")), 2);
    QCOMPARE(store->GetInt(QStringLiteral("Quality")), 2);

    // Custom keeps what the game has.
    store->SetInt(QStringLiteral("SoftParticles"), 0);
    combo(QStringLiteral("Quality"))->setCurrentIndex(GraphicsOptions::QualityCustom);
    dialog()->ApplySettings();
    // Under Custom the hidden options keep what the store holds, so the 0 written just before
    // survives.
    QCOMPARE(store->GetInt(QStringLiteral("SoftParticles")), 0);
    QCOMPARE(store->GetInt(QStringLiteral("FootStepQuality")), 2);
}

void tst_SettingsDialog::confirmStoresGraphicsApiZero()
{
    // A non-zero value is stored first, so reading 0 afterwards shows that confirming the dialog
    // writes it.
    m_settings->setValue(QStringLiteral("graphicsapi"), 2);
    auto store = newStore(false);
    dialog()->SetStores(m_settings.get(), store.get());
    QSignalSpy accepted(dialog(), &QDialog::accepted);
    // Clicking Apply accepts the dialog exactly once.
    dialog()->ui()->applyButton->click();
    QCOMPARE(accepted.count(), 1);
    QCOMPARE(m_settings->value(QStringLiteral("graphicsapi")).toInt(), 0);
}

void tst_SettingsDialog::chineseFullScreenNote()
{
    auto store = newStore(false);
    // Windowed (1) runs first, then full screen (0); the note must appear only for full screen.
    for (int mode : {1, 0}) {
        dialog()->SetStores(m_settings.get(), store.get());
        // Choosing a language in the combo switches the window at once, so ZH-CN already gives the
        // launcher code "ZH" before accept.
        dialog()->ui()->language->setCurrentIndex(LanguageTable::indexOfGameCode(QStringLiteral("ZH-CN")));
        QCOMPARE(m_main->languageCode(), QStringLiteral("ZH"));
        combo(QStringLiteral("DisplayMode"))->setCurrentIndex(mode);
        // MessageBoxAnswer answers the next message box with the given button and records its
        // title and text; answered stays false when no box appears.
        MessageBoxAnswer answer(QMessageBox::Ok);
        dialog()->accept();
        QCOMPARE(answer.answered, mode == 0);
        if (mode == 0) {
            QCOMPARE(answer.title, QStringLiteral("Info"));
            QCOMPARE(answer.text,
                     QCoreApplication::translate("Settings", "@LAUNCHER_SETTINGS_NOTE_NONSTANDARD_KEYBOARD_IN"));
        }
        // Accepting saves the game code of the chosen language to launcher.ini.
        QCOMPARE(m_settings->value(QStringLiteral("language")).toString(), QStringLiteral("ZH-CN"));
    }
}

void tst_SettingsDialog::newLanguagesOffered()
{
    auto store = newStore(false);
    VardenComboBox* language = dialog()->ui()->language;
    dialog()->SetStores(m_settings.get(), store.get());
    // Without the ShowNewLanguages setting, only the classic languages are offered, with English
    // first.
    QCOMPARE(language->count(), ClassicLanguageCount);
    QCOMPARE(language->currentIndex(), 0);
    QCOMPARE(language->currentText(), QStringLiteral("English"));

    writeGameSettings("True");
    dialog()->SetStores(m_settings.get(), store.get());
    QVERIFY(dialog()->showNewLanguages());
    QCOMPARE(language->count(), LanguageTable::Count);
    language->setCurrentIndex(LanguageTable::indexOfGameCode(QStringLiteral("AR-SA")));
    // Arabic turns both the dialog and the window right-to-left. Rejecting restores English and
    // left-to-right.
    QCOMPARE(m_main->languageCode(), QStringLiteral("AR_SA"));
    QCOMPARE(dialog()->layoutDirection(), Qt::RightToLeft);
    QCOMPARE(m_main->layoutDirection(), Qt::RightToLeft);
    dialog()->reject();
    QCOMPARE(m_main->languageCode(), QStringLiteral("EN"));
    QCOMPARE(dialog()->layoutDirection(), Qt::LeftToRight);

    writeGameSettings("False");
    dialog()->SetStores(m_settings.get(), store.get());
    QCOMPARE(language->count(), ClassicLanguageCount);
    // A newer language the player already uses stays selectable.
    m_settings->setValue(QStringLiteral("language"), QStringLiteral("TR-TR"));
    dialog()->SetStores(m_settings.get(), store.get());
    QCOMPARE(language->count(), LanguageTable::Count);
    QCOMPARE(language->currentIndex(), LanguageTable::indexOfGameCode(QStringLiteral("TR-TR")));
}

void tst_SettingsDialog::languageChangeRetranslatesWindow()
{
    QTranslator german;
    // The German file is loaded from beside the test executable. Its text must differ from the
    // English one so that the comparisons below show a real change.
    QVERIFY(german.load(QStringLiteral("vardenlauncher_de.qm"), QCoreApplication::applicationDirPath()));
    const QString germanSettings = german.translate("MainDialog", "@LAUNCHER_MAINDIALOG_SETTINGS");
    QVERIFY(!germanSettings.isEmpty());
    const QString englishSettings = m_main->ui()->settingsButton->text();
    QVERIFY(englishSettings != germanSettings);

    m_main->ui()->settingsButton->click();
    QVERIFY(dialog()->isVisible());
    dialog()->ui()->language->setCurrentIndex(LanguageTable::indexOfGameCode(QStringLiteral("DE-DE")));
    // At once, before the dialog is confirmed: the window, the dialog and its table.
    QCOMPARE(m_main->languageCode(), QStringLiteral("DE"));
    QCOMPARE(m_main->ui()->settingsButton->text(), germanSettings);
    QCOMPARE(dialog()->ui()->applyButton->text(), german.translate("Settings", "@LAUNCHER_SETTINGS_APPLY"));
    QCOMPARE(dialog()->ui()->tableWidget->item(3, 0)->text(),
             german.translate("Settings", "@LAUNCHER_SETTINGS_QUALITY"));
    const int quality = combo(QStringLiteral("Quality"))->currentIndex();
    // The Quality combo shows the translated value key of its current value, so it is checked
    // against the German text for that same index.
    QCOMPARE(combo(QStringLiteral("Quality"))->currentText(),
             german.translate("Settings", GraphicsOptions::valueKey(
                                              GraphicsOptions::option(QStringLiteral("Quality"))->values[quality])
                                              .toUtf8()
                                              .constData()));
    QCOMPARE(dialog()->ui()->language->currentIndex(), 1);

    // Cancelling takes the language back.
    dialog()->ui()->cancelButton->click();
    QVERIFY(!dialog()->isVisible());
    QCOMPARE(m_main->languageCode(), QStringLiteral("EN"));
    QCOMPARE(m_main->ui()->settingsButton->text(), englishSettings);
}

void tst_SettingsDialog::settingsButtonOpensDialog()
{
    QTimer& updateCheck = m_main->flow()->updateCheckTimer();
    // The update timer runs with a 600 second interval before the dialog opens.
    updateCheck.start(600000);
    m_main->ui()->settingsButton->click();
    QVERIFY(dialog()->isVisible());
    QCOMPARE(dialog()->parentWidget(), m_main);
    QVERIFY(dialog()->isModal());
    const QPoint windowCentre = m_main->geometry().topLeft() + QPoint(m_main->width() / 2, m_main->height() / 2);
    const QPoint dialogCentre = dialog()->pos() + QPoint(dialog()->width() / 2, dialog()->height() / 2);
    // The centres may differ by at most 2 pixels in Manhattan distance, which allows for rounding
    // with odd sizes.
    QVERIFY((windowCentre - dialogCentre).manhattanLength() <= 2);
    // The next update pass waits for the dialog, then goes on where it was.
    QVERIFY(!updateCheck.isActive());
    QCOMPARE(dialog()->ui()->profileName->text(), QString());
    dialog()->ui()->cancelButton->click();
    QVERIFY(updateCheck.isActive());
    // Cancelling restarts the timer with more than 500 of its 600 seconds left.
    QVERIFY(updateCheck.remainingTime() > 500000);
    updateCheck.stop();
}

void tst_SettingsDialog::repairAndReinstallRefusals()
{
    m_main->ui()->settingsButton->click();
    VardenButton* repair = dialog()->ui()->repairButton;
    VardenButton* reinstall = dialog()->ui()->reinstallButton;
    // This helper expects one Error box whose text is the given key's translation, answered with
    // Ok, while the dialog stays open.
    auto refused = [&](VardenButton* button, const char* key) {
        MessageBoxAnswer answer(QMessageBox::Ok);
        button->click();
        QVERIFY(answer.answered);
        QCOMPARE(answer.title, QStringLiteral("Error"));
        QCOMPARE(answer.text, QCoreApplication::translate("Settings", key));
        QVERIFY(dialog()->isVisible());
    };

    // In Retry mode both repair and reinstall are refused with the same message.
    m_main->setActionMode(UpdateView::ActionMode::Retry);
    refused(repair, "@LAUNCHER_SETTINGS_CANNOT_DO_THIS_RIGHT_NOW_PLEA");
    refused(reinstall, "@LAUNCHER_SETTINGS_CANNOT_DO_THIS_RIGHT_NOW_PLEA");
    m_main->setActionMode(UpdateView::ActionMode::Play);

    // A running game: any process of the game's executable name.
    const QString game = m_home.filePath(QStringLiteral("tmp/Varden-Online.exe"));
    QFile::remove(game);
    QVERIFY(QFile::copy(QStringLiteral("/bin/sleep"), game));
    QProcess running;
    running.start(game, {QStringLiteral("60")});
    QVERIFY(running.waitForStarted());
    QTRY_VERIFY(GameStart::isGameRunning());
    refused(repair, "@LAUNCHER_SETTINGS_VARDEN_ONLINE_IS_CURRENTLY_RUN");
    refused(reinstall, "@LAUNCHER_SETTINGS_VARDEN_ONLINE_IS_CURRENTLY_RUN");
    running.kill();
    QVERIFY(running.waitForFinished());
    QTRY_VERIFY(!GameStart::isGameRunning());

    // Reinstall asks first; "No" changes nothing.
    const QString justInstalled = QStringLiteral("JustInstalled_local");
    // The JustInstalled flag for the "local" server is set to 1. "No" on reinstall leaves it at 1,
    // while a repair or a confirmed reinstall resets it to 0.
    m_settings->setValue(justInstalled, 1);
    {
        MessageBoxAnswer answer(QMessageBox::No);
        reinstall->click();
        QVERIFY(answer.answered);
        QCOMPARE(answer.title, QStringLiteral("Reinstall game"));
        QCOMPARE(answer.text,
                 QCoreApplication::translate("Settings", "@LAUNCHER_SETTINGS_REINSTALLING_THE_GAME_IS_ONLY_"));
    }
    QVERIFY(dialog()->isVisible());
    QCOMPARE(m_settings->value(justInstalled).toInt(), 1);

    // In Play mode without the game a repair closes the dialog and starts the pass.
    repair->click();
    QVERIFY(!dialog()->isVisible());
    QCOMPARE(m_settings->value(justInstalled).toInt(), 0);

    m_settings->setValue(justInstalled, 1);
    // The dialog is opened again because the repair closed it.
    m_main->ui()->settingsButton->click();
    {
        MessageBoxAnswer answer(QMessageBox::Yes);
        reinstall->click();
        QVERIFY(answer.answered);
    }
    QVERIFY(!dialog()->isVisible());
    QCOMPARE(m_settings->value(justInstalled).toInt(), 0);
}

void tst_SettingsDialog::folderButtons()
{
    UrlRecorder recorder;
    // File URLs go to the recorder's "open" slot instead of a file manager. The handler is removed
    // before the checks so that a failing check cannot leave it installed.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "open");
    m_main->ui()->settingsButton->click();
    dialog()->ui()->gameFolder->click();
    dialog()->ui()->gameLogsButton->click();
    dialog()->ui()->launcherLogsButton->click();
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QCOMPARE(recorder.urls.size(), 3);
    // The three buttons open, in click order, the game folder, a non-empty logs folder and the
    // app-local data folder.
    QCOMPARE(recorder.urls[0].toLocalFile(), m_main->selection()->game().folder);
    QVERIFY(!recorder.urls[1].toLocalFile().isEmpty());
    QCOMPARE(recorder.urls[2].toLocalFile(), QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
}

void tst_SettingsDialog::storeSwitchAtMinor26()
{
    QTemporaryDir games;
    // The contents of version.txt in this temporary folder decide whether the store uses profile
    // files.
    const QString folder = games.filePath(QStringLiteral("game"));
    QVERIFY(QDir().mkpath(folder));
    auto writeVersion = [&](const char* name) {
        QFile file(folder + QStringLiteral("/version.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(name);
    };
    ServerEnvironment* local = nullptr;
    for (ServerEnvironment& environment : m_main->selection()->environments()) {
        if (environment.key == QLatin1String("local"))
            local = &environment;
    }
    QVERIFY(local);
    const QString installFolder = local->installFolder;
    // The local environment's install folder is pointed, relative to the folder above the
    // executable, at the temporary game; the original value is restored at the end.
    local->installFolder =
        QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/..")).relativeFilePath(folder);

    // Version 1.27 selects profile files and version 1.26 selects the engine values only.
    writeVersion("vardenonline-win32-full-1.27.000.0");
    m_main->SelectServer(QStringLiteral("local"));
    QCOMPARE(m_main->selection()->game().folder, QDir::cleanPath(folder));
    GameConfigStore* store = m_main->gameConfig();
    QVERIFY(store->useProfileFiles());
    QVERIFY(QFileInfo::exists(store->configPath()));
    // The new profile took the engine's values (here the defaults) through the dialog.
    QVERIFY(store->activeProfile());
    // The new profile took the engine defaults Quality 3 (Ultra) and DisplayMode 2 (borderless).
    QCOMPARE(store->activeProfile()->GetInt(QStringLiteral("Quality")), 3);
    QCOMPARE(store->activeProfile()->GetInt(QStringLiteral("DisplayMode")), 2);

    writeVersion("vardenonline-win32-full-1.26.000.0");
    m_main->SelectServer(QStringLiteral("local"));
    QVERIFY(!m_main->gameConfig()->useProfileFiles());

    local->installFolder = installFolder;
    // Selecting the server again after the restore puts the window back on its original game
    // folder for later tests.
    m_main->SelectServer(QStringLiteral("local"));
}

void tst_SettingsDialog::changesSurviveRestart()
{
    auto store = std::make_unique<GameConfigStore>();
    // This store is set up through SyncLanguageSettings instead of newStore.
    m_main->preferences()->SyncLanguageSettings(*store, true, dialog());
    dialog()->SetStores(m_settings.get(), store.get());
    combo(QStringLiteral("Quality"))->setCurrentIndex(GraphicsOptions::QualityCustom);
    combo(QStringLiteral("Shadow"))->setCurrentIndex(0);
    combo(QStringLiteral("DisplayMode"))->setCurrentIndex(1);
    combo(QStringLiteral("SkipIntroVideo"))->setCurrentIndex(1);
    dialog()->ui()->language->setCurrentIndex(LanguageTable::indexOfGameCode(QStringLiteral("FR-FR")));
    dialog()->ui()->cleanTemporaryFolderCheckbox->setChecked(true);
    dialog()->ui()->alternativeRouting->setChecked(true);
    dialog()->ui()->passwordfield->setText(QStringLiteral("secret"));
    // Accept writes every value. clearStores and reset then drop both the dialog's and the test's
    // hold on the store before the simulated restart.
    dialog()->accept();
    dialog()->clearStores();
    store.reset();

    // A new start: new preferences object and store on the same files.
    QSettings settings(m_settings->fileName(), QSettings::IniFormat);
    LauncherPreferences preferences(settings);
    GameConfigStore restarted;
    QVERIFY(preferences.SyncLanguageSettings(restarted, true, dialog()));
    QCOMPARE(preferences.launcherCode(), QStringLiteral("FR"));
    QCOMPARE(restarted.GetLanguage(), QStringLiteral("FR-FR"));
    // Quality 4 is Custom, so the Shadow value 0 set under Custom was saved as it was.
    QCOMPARE(restarted.GetInt(QStringLiteral("Quality")), 4);
    QCOMPARE(restarted.GetInt(QStringLiteral("Shadow")), 0);
    QCOMPARE(restarted.GetInt(QStringLiteral("DisplayMode")), 1);
    QVERIFY(restarted.GetBool(QStringLiteral("SkipIntroVideo")));
    QVERIFY(preferences.cleanTempOnCloseEnabled());
    QVERIFY(preferences.alternativeRouting());
    QCOMPARE(preferences.serverPassword(QStringLiteral("local")), QStringLiteral("secret"));

    // The widgets are changed first, so the checks below show that SetStores reloads every value.
    // Shadow is enabled because the reloaded quality is Custom.
    combo(QStringLiteral("Quality"))->setCurrentIndex(0);
    dialog()->ui()->cleanTemporaryFolderCheckbox->setChecked(false);
    dialog()->SetStores(&settings, &restarted);
    QCOMPARE(combo(QStringLiteral("Quality"))->currentIndex(), 4);
    QCOMPARE(combo(QStringLiteral("Shadow"))->currentIndex(), 0);
    QVERIFY(combo(QStringLiteral("Shadow"))->isEnabled());
    QCOMPARE(combo(QStringLiteral("DisplayMode"))->currentIndex(), 1);
    QCOMPARE(combo(QStringLiteral("SkipIntroVideo"))->currentIndex(), 1);
    QCOMPARE(dialog()->ui()->language->currentIndex(), LanguageTable::indexOfGameCode(QStringLiteral("FR-FR")));
    QVERIFY(dialog()->ui()->cleanTemporaryFolderCheckbox->isChecked());
    QVERIFY(dialog()->ui()->alternativeRouting->isChecked());
    QCOMPARE(dialog()->ui()->passwordfield->text(), QStringLiteral("secret"));
    // clearStores runs before settings and restarted, which live only in this function, are
    // destroyed.
    dialog()->clearStores();
}

QTEST_MAIN(tst_SettingsDialog)
#include "tst_SettingsDialog.moc"
