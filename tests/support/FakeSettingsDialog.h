#pragma once

#include "settings/SettingsApplier.h"

#include <functional>

// The settings dialog as the game configuration store sees it. SetStores() records its arguments and
// reads "DisplayMode" (default 2) and "Quality" (default 3) the way the dialog loads its controls;
// ApplySettings() writes both back through the store, runs onApply (the real dialog saves the
// launcher's dialog settings there) and answers the display mode.
class FakeSettingsDialog : public SettingsApplier
{
public:
    void SetStores(QSettings* launcherSettings, GameConfigStore* store) override;
    int ApplySettings() override;

    std::function<void(GameConfigStore&)> onApply;

    int setStoresCalls = 0;
    int applyCalls = 0;
    QSettings* settings = nullptr;
    GameConfigStore* store = nullptr;
    bool profileFilesWhileLoading = true;
    bool profileFilesWhileApplying = false;
    int displayMode = -1;
    int quality = -1;
};
