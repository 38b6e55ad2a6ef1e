#pragma once

// What the game configuration store needs of the settings dialog when it seeds a new profile: load
// the dialog's controls from the stores, then apply them, which writes every value through the
// store into the new profile. The settings dialog implements it; tests use a recording fake.

class GameConfigStore;
class QSettings;

class SettingsApplier
{
public:
    virtual ~SettingsApplier() = default;

    // Loads the controls from the launcher preferences and the game configuration store.
    virtual void SetStores(QSettings* launcherSettings, GameConfigStore* store) = 0;
    // Writes the controls' values back through the store; answers the chosen display mode.
    virtual int ApplySettings() = 0;
};
