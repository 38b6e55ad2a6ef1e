// The settings dialog's controls and the stores: loading them, applying them, and the reactions to the
// language and quality lists.

#include "ui/Settings.h"

#include "log/Logger.h"
#include "settings/GameConfigStore.h"
#include "settings/LanguageTable.h"
#include "settings/LauncherPreferences.h"
#include "ui/MainDialog.h"
#include "ui/SettingsRules.h"
#include "ui/SettingsUi.h"
#include "ui/VardenComboBox.h"
#include "update/ServerSelection.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSettings>

namespace {

const char* const kQuality = "Quality";
const char* const kDisplayMode = "DisplayMode";
const char* const kResolution = "Resolution";
const char* const kSkipIntroVideo = "SkipIntroVideo";
const char* const kWidth = "Screenmanager Resolution Width";
const char* const kHeight = "Screenmanager Resolution Height";
const char* const kFullscreen = "Screenmanager Is Fullscreen mode";
const int kDefaultDisplayMode = 2; // borderless full-screen window

QString name(const char* text)
{
    return QLatin1String(text);
}

} // namespace

// Returns the combo's current index when it lies in 0..count-1, and fallback otherwise. A null
// combo or one with no selection (-1) also gives fallback. With count 3 and fallback 0, an index
// of 5 gives 0 and an index of 2 gives 2.
int Settings::selectedIndex(const VardenComboBox* combo, int count, int fallback)
{
    const int index = combo ? combo->currentIndex() : -1;
    return index >= 0 && index < count ? index : fallback;
}

// Fills the controls from m_store, and the launcher-side controls only when m_launcherSettings
// exists; without a store nothing is touched. m_loading stays true throughout, which keeps
// onLanguageChanged from passing a language change on to the main window.
void Settings::LoadControls()
{
    if (!m_store)
        return;
    m_loading = true;
    // Quality goes first because it applies the preset to the option combos. loadGraphicsOptions
    // below then overwrites each option that has its own stored value, so a stored value wins over
    // the preset.
    loadQuality();
    const int displayMode =
        m_store->Contains(name(kDisplayMode)) ? m_store->GetInt(name(kDisplayMode)) : kDefaultDisplayMode;
    if (VardenComboBox* combo = optionCombo(name(kDisplayMode)))
        combo->setCurrentIndex(displayMode >= 0 && displayMode < combo->count() ? displayMode : kDefaultDisplayMode);
    // The quality passed on is the one the combo now shows (indices 0..4), or Ultra when it shows
    // none.
    loadGraphicsOptions(selectedIndex(optionCombo(name(kQuality)), 5, GraphicsOptions::QualityUltra));
    loadResolution();
    // Skip-intro is false unless it is both stored and true; combo index 1 stands for skipping.
    const bool skipIntro = m_store->Contains(name(kSkipIntroVideo)) && m_store->GetBool(name(kSkipIntroVideo));
    if (VardenComboBox* combo = optionCombo(name(kSkipIntroVideo)))
        combo->setCurrentIndex(skipIntro ? 1 : 0);
    loadLanguages();
    if (m_launcherSettings) {
        m_ui->cleanTemporaryFolderCheckbox->setChecked(
            m_launcherSettings->value(name(LauncherPreferences::CleanTempOnCloseKey), false).toBool());
        m_ui->alternativeRouting->setChecked(
            m_launcherSettings->value(name(LauncherPreferences::AlternativeRoutingKey), false).toBool());
        // The server password is stored per server selection, under that selection's key followed
        // by the password suffix.
        const QString environment = m_main->selection()->key();
        m_ui->passwordfield->setText(
            m_launcherSettings->value(environment + name(LauncherPreferences::ServerPasswordSuffix)).toString());
    }
    m_loading = false;
}

void Settings::loadQuality()
{
    VardenComboBox* combo = optionCombo(name(kQuality));
    if (!combo)
        return;
    int quality = m_store->Contains(name(kQuality)) ? m_store->GetInt(name(kQuality)) : GraphicsOptions::QualityUltra;
    // A quality the list does not have would leave the list without a selection.
    if (quality < 0 || quality >= combo->count())
        quality = GraphicsOptions::QualityUltra;
    {
        // The blocker keeps this index change from reaching the combo's listeners; the preset is
        // applied once by the direct call below.
        const QSignalBlocker blocker(combo);
        combo->setCurrentIndex(quality);
    }
    // Always, also when the index stays: the option combos take the preset's values and state.
    onQualityChanged();
}

// Handles each graphics option that has a combo. A stored value that indexes the option's list is
// selected. Without a stored value, the preset value for quality is selected, unless quality is
// Custom or the preset gives a negative value; then the combo keeps what it shows.
void Settings::loadGraphicsOptions(int quality)
{
    for (int index = 0; index < GraphicsOptions::GraphicsOptionCount; ++index) {
        const SettingsOption& option = GraphicsOptions::optionTable()[index];
        VardenComboBox* combo = optionCombo(option.name);
        if (!combo)
            continue;
        if (m_store->Contains(option.name)) {
            const int value = m_store->GetInt(option.name);
            // A stored value that is no index of the option's list leaves the combo as it is.
            if (value >= 0 && value < option.values.size())
                combo->setCurrentIndex(value);
        } else if (quality != GraphicsOptions::QualityCustom) {
            const int value = m_options.presetValue(quality, option.name);
            if (value >= 0)
                combo->setCurrentIndex(value);
        }
    }
}

// fillResolutions runs first so the list matches the current screen before the stored size is
// looked up.
void Settings::loadResolution()
{
    fillResolutions();
    VardenComboBox* combo = optionCombo(name(kResolution));
    if (!combo)
        return;
    int index = -1;
    if (m_store->Contains(name(kWidth)) && m_store->Contains(name(kHeight))) {
        // The stored size is formatted like the list entries: width 1920 and height 1080 give
        // "1920 x 1080". A size the screen does not list, or no stored size, selects entry 0, the
        // smallest, since ResolutionList sorts ascending.
        const QString text =
            QStringLiteral("%1 x %2").arg(m_store->GetInt(name(kWidth))).arg(m_store->GetInt(name(kHeight)));
        index = combo->findText(text);
    }
    combo->setCurrentIndex(index >= 0 ? index : 0);
}

void Settings::loadLanguages()
{
    const QString stored =
        m_launcherSettings ? m_launcherSettings->value(name(LauncherPreferences::LanguageKey)).toString() : QString();
    int current = LanguageTable::indexOfGameCode(stored);
    // Without a stored language the list shows the one the window speaks.
    if (current < 0)
        current = qMax(0, LanguageTable::indexOfLauncherCode(m_main->languageCode()));
    // With new languages hidden and current 3, eleven languages are listed; a current index of 12
    // lists the whole table so the current one stays selectable.
    const int count = OfferedLanguageCount(m_showNewLanguages, current);
    VardenComboBox* combo = m_ui->language;
    // The slot is disconnected while the list is rebuilt, because clear, addItem and
    // setCurrentIndex can each change the current index and would otherwise run onLanguageChanged
    // for every intermediate index.
    disconnect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &Settings::onLanguageChanged);
    combo->clear();
    for (int index = 0; index < count; ++index)
        combo->addItem(LanguageDisplayNameOfGameCode(LanguageTable::gameCode(index)));
    combo->setCurrentIndex(current);
    m_loadedLanguageIndex = current;
    applyLayoutDirection(current);
    connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &Settings::onLanguageChanged);
}

// Writes the controls back to m_store and the launcher preferences, and returns the chosen display
// mode (0..2, with 0 as fallback). Without a store or preferences nothing is written, but the mode
// is still returned.
int Settings::ApplySettings()
{
    const int displayMode = selectedIndex(optionCombo(name(kDisplayMode)), 3, 0);
    if (!m_store || !m_main->preferences())
        return displayMode;
    m_store->SetInt(name(kDisplayMode), displayMode);
    // The full-screen flag is 1 only for display mode 0.
    m_store->SetInt(name(kFullscreen), displayMode == 0 ? 1 : 0, true);

    const VardenComboBox* resolution = optionCombo(name(kResolution));
    // Splitting on 'x' and trimming reads both "1920 x 1080" and the "1024x768" fallback entry as
    // two numbers. With fewer than two pieces, the stored size is left as it was.
    const QStringList size = resolution ? resolution->currentText().split(QLatin1Char('x')) : QStringList();
    if (size.size() >= 2) {
        m_store->SetInt(name(kWidth), size[0].trimmed().toInt(), true);
        m_store->SetInt(name(kHeight), size[1].trimmed().toInt(), true);
    }

    // Unlike loading, which falls back to Ultra, an unselected quality is stored as 0.
    const int quality = selectedIndex(optionCombo(name(kQuality)), 5, 0);
    m_store->SetInt(name(kQuality), quality);
    m_store->SetBool(name(kSkipIntroVideo), selectedIndex(optionCombo(name(kSkipIntroVideo)), 2, 0) == 1);
    applyGraphicsOptions(quality);

    m_main->preferences()->SaveDialogSettings(*m_store, m_ui->language->currentIndex(),
                                              m_ui->cleanTemporaryFolderCheckbox->isChecked(), 0,
                                              m_ui->alternativeRouting->isChecked());
    LOG_INFO() << "Settings applied: display mode" << displayMode << "quality" << quality;
    return displayMode;
}

void Settings::applyGraphicsOptions(int quality)
{
    for (int index = 0; index < GraphicsOptions::GraphicsOptionCount; ++index) {
        const SettingsOption& option = GraphicsOptions::optionTable()[index];
        // An option with a combo is stored as the combo's index, or 0 when the combo shows none or
        // an index beyond the option's list.
        if (const VardenComboBox* combo = optionCombo(option.name)) {
            m_store->SetInt(option.name, selectedIndex(combo, option.values.size(), 0));
            continue;
        }
        // An option the dialog does not show follows the chosen preset; with Custom it keeps its value.
        const int preset = m_options.presetValue(quality, option.name);
        // For example, a hidden option whose preset value is 2 is stored as 2. When the preset
        // gives no value, a stored value stays and a missing one is set to 0.
        if (preset >= 0)
            m_store->SetInt(option.name, preset);
        else if (!m_store->Contains(option.name))
            m_store->SetInt(option.name, 0);
    }
}

// Ignores indices outside the language table, such as the -1 of an empty list.
void Settings::onLanguageChanged()
{
    const int index = m_ui->language->currentIndex();
    if (index < 0 || index >= LanguageTable::Count)
        return;
    // While m_loading is set, only the dialog's own texts and layout direction follow the list;
    // the main window is told only of changes made afterwards.
    if (!m_loading)
        m_main->ChangeLanguage(LanguageTable::launcherCode(index));
    retranslateUi();
    applyLayoutDirection(index);
    VardenComboBox* combo = m_ui->language;
    // Re-selects the index with the slot disconnected, so setting it does not run this slot again.
    disconnect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &Settings::onLanguageChanged);
    combo->setCurrentIndex(index);
    connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &Settings::onLanguageChanged);
}

// Applies the quality combo's choice to the option combos; with no quality selected nothing
// changes.
void Settings::onQualityChanged()
{
    const int quality = selectedIndex(optionCombo(name(kQuality)), 5, -1);
    if (quality < 0)
        return;
    // Custom unlocks every option combo and leaves its value as it is.
    if (quality == GraphicsOptions::QualityCustom) {
        for (int index = 0; index < GraphicsOptions::GraphicsOptionCount; ++index) {
            if (VardenComboBox* combo = optionCombo(GraphicsOptions::optionTable()[index].name))
                combo->setEnabled(true);
        }
        return;
    }
    // A preset selects its value in each option it lists and locks that combo; options the preset
    // does not list keep their value and enabled state.
    for (const QPair<QString, int>& entry : m_options.preset(quality)) {
        VardenComboBox* combo = optionCombo(entry.first);
        if (!combo)
            continue;
        combo->setCurrentIndex(entry.second);
        combo->setEnabled(false);
    }
}
