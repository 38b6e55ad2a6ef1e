/*
 * Plans the launcher's own update: walk follows patches from the installed version one step at a
 * time and falls back to fullInstall, which offers the whole archive as a single step.
 */
#include "update/LauncherPlan.h"

#include <algorithm>

LauncherPlan LauncherPlan::walk(const UpdateTarget& target, const QList<PatchEntry>& patches)
{
    LauncherPlan plan;
    Version walked = target.installedVersion;
    QList<Version> visited{walked};
    while (!walked.equals(target.availableVersion)) {
        const PatchEntry* chosen = nullptr;
        Version choice;
        for (const PatchEntry& entry : patches) {
            // A later entry replaces the choice only when the current choice is older than its
            // to-version, so of equal targets the first listed one wins.
            if (entry.fromVersion.equals(walked) && choice.isOlderThan(entry.toVersion)) {
                chosen = &entry;
                choice = entry.toVersion;
            }
        }
        // A patch to a version the walk has seen already would go round for ever: the walk ends there.
        const bool repeats = chosen && std::any_of(visited.cbegin(), visited.cend(),
                                                   [&](const Version& seen) { return seen.equals(choice); });
        if (!chosen || repeats)
            break;
        plan.steps.append(*chosen);
        plan.bytes += chosen->size;
        walked = choice;
        visited.append(walked);
    }
    // Example: installed 1.0, patches 1.0 to 1.1 and 1.1 to 1.2, available 1.2, not forced: the
    // two patches are the plan.
    const bool useFullInstall = target.forceExplicitVersion
                                    ? (!walked.equals(target.availableVersion) || plan.bytes > target.fullInstallSize)
                                    : walked.isOlderThan(target.availableVersion);
    return useFullInstall ? fullInstall(target) : plan;
}

LauncherPlan LauncherPlan::fullInstall(const UpdateTarget& target)
{
    LauncherPlan plan;
    if (target.fullInstallFile.isEmpty())
        return plan;
    plan.steps.append(
        PatchEntry{target.installedVersion, target.availableVersion, target.fullInstallFile, target.fullInstallSize});
    plan.bytes = target.fullInstallSize;
    return plan;
}
