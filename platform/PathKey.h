#pragma once

// Keys for comparing relative paths of one folder the way its file system does, so that a scan that matches
// the files it found against a list (the out-dated-file scan of an update) treats "data/file.bin" on disk and
// "Data/File.bin" in the list as the same file where the file system does.

#include <QString>

namespace Platform {

enum class PathCase
{
    Sensitive,  // names that differ in letter case are different files
    Insensitive // they are the same file
};

// This system's rule (see PathCase.h).
PathCase pathCase();

// The comparison key of path: the path itself under Sensitive, its case-folded form under Insensitive.
// Two paths name the same file exactly when their keys are equal. Separators are left as they are.
QString pathKey(const QString& path, PathCase policy);
QString pathKey(const QString& path);

} // namespace Platform
