#include "support/FakeSettingsDialog.h"

#include "settings/GameConfigStore.h"

void FakeSettingsDialog::SetStores(QSettings* launcherSettings, GameConfigStore* gameStore)
{
    ++setStoresCalls;
    settings = launcherSettings;
    store = gameStore;
    profileFilesWhileLoading = gameStore->useProfileFiles();
    displayMode =
        gameStore->Contains(QStringLiteral("DisplayMode")) ? gameStore->GetInt(QStringLiteral("DisplayMode")) : 2;
    quality = gameStore->Contains(QStringLiteral("Quality")) ? gameStore->GetInt(QStringLiteral("Quality")) : 3;
}

int FakeSettingsDialog::ApplySettings()
{
    ++applyCalls;
    profileFilesWhileApplying = store->useProfileFiles();
    store->SetInt(QStringLiteral("DisplayMode"), displayMode);
    store->SetInt(QStringLiteral("Quality"), quality);
    if (onApply)
        onApply(*store);
    else
        store->Save();
    return displayMode;
}
