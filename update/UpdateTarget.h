#pragma once

// One updatable product: the game ("vardenonline") or the launcher itself ("installer").
//
// The current environment keeps exactly one target per product, keyed by product name. The installed
// version comes from the target's version.txt, the available version, full-install archive and the
// force-explicit-version flag from the manifest.

#include "update/Version.h"

#include <QString>

struct UpdateTarget
{
    static constexpr const char* GameProduct = "vardenonline";
    static constexpr const char* LauncherProduct = "installer";

    Version installedVersion;
    Version availableVersion;
    QString fullInstallFile;
    qint32 fullInstallSize = 0;
    // Where the target is installed (forward slashes, cleaned).
    QString folder;
    QString firstExecutable;
    QString secondExecutable;
    QString thirdExecutable;
    // True: any difference between installed and available version updates the target; false: only an
    // installed version that is older does.
    bool forceExplicitVersion = true;
};
