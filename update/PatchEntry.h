#pragma once

// One published way from a release to another: a patch from the manifest's "update" element, or a whole
// install expressed the same way (installed version -> available version with the full-install archive).
// The four fields mirror the first four of UpdateTarget.

#include "update/Version.h"

#include <QString>

struct PatchEntry
{
    Version fromVersion;
    Version toVersion;
    // Archive relative to the autoupdate base.
    QString file;
    qint32 size = 0;
};
