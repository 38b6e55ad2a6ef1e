/*
 * Maps the platform's case rule to a PathCase and builds keys from it; insensitive keys use Qt's
 * full case folding, not plain lower-casing.
 */
#include "platform/PathKey.h"

#include "platform/PathCase.h"

namespace Platform {

PathCase pathCase()
{
    return pathsCaseSensitive() ? PathCase::Sensitive : PathCase::Insensitive;
}

QString pathKey(const QString& path, PathCase policy)
{
    return policy == PathCase::Sensitive ? path : path.toCaseFolded();
}

QString pathKey(const QString& path)
{
    return pathKey(path, pathCase());
}

} // namespace Platform
