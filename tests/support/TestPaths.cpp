/*
 * Builds paths by prefixing names with folder macros fixed at build time.
 */
#include "support/TestPaths.h"

QString TestPaths::builtProgram(const QString& name)
{
    return QStringLiteral(VARDEN_TEST_BIN_DIR "/") + name;
}

QString TestPaths::sourceFile(const QString& relativePath)
{
    return QStringLiteral(VARDEN_SOURCE_DIR "/") + relativePath;
}
