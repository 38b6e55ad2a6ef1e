#pragma once

// The launcher's own update as a list of downloads: the patches from the installed to the available version,
// or the full install when no chain of patches gets there (or, for a target that must match its version
// exactly, when the chain costs more than the full install).
//
// Pure: computed from the target and the manifest's patches alone, nothing is downloaded or read.

#include "update/PatchEntry.h"
#include "update/UpdateTarget.h"

#include <QList>

struct LauncherPlan
{
    // In download order; empty when the launcher is up to date or nothing can update it.
    QList<PatchEntry> steps;
    // The bytes of the steps.
    qint64 bytes = 0;

    // From the installed version, each step takes the patch to the newest version reachable from where the
    // walk stands; a walk that would come back to a version it has seen ends there. When the walk does not
    // reach the available version (a forced target also: when it costs more than the full install), the plan
    // is the full install instead.
    static LauncherPlan walk(const UpdateTarget& target, const QList<PatchEntry>& patches);
    // The full-install archive as the one step; empty when the manifest names none.
    static LauncherPlan fullInstall(const UpdateTarget& target);
};
