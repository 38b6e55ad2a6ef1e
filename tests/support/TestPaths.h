#pragma once

#include <QString>

// Locations the tests need: built executables (helper programs, tools) and source files.
namespace TestPaths {

// Full path of an executable built by this project (helpers, tools, the launcher).
QString builtProgram(const QString& name);

// Full path of a file or folder inside the source tree.
QString sourceFile(const QString& relativePath);

} // namespace TestPaths
