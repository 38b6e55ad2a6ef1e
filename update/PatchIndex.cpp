/*
 * Stores patch folders in a two-level map keyed by the padded full version names and answers
 * lookups by to- and from-version.
 */
#include "update/PatchIndex.h"

QString PatchIndex::keyOf(const Version& version)
{
    return version.fullName(true);
}

void PatchIndex::insert(const Version& to, const Version& from, const QString& folder)
{
    m_folders[keyOf(to)].insert(keyOf(from), folder);
}

bool PatchIndex::contains(const Version& to, const Version& from) const
{
    const auto byTo = m_folders.constFind(keyOf(to));
    return byTo != m_folders.constEnd() && byTo->contains(keyOf(from));
}

QString PatchIndex::folder(const Version& to, const Version& from) const
{
    // value() on a missing key returns an empty map or text without inserting anything.
    return m_folders.value(keyOf(to)).value(keyOf(from));
}

int PatchIndex::size() const
{
    int count = 0;
    for (const auto& byFrom : m_folders)
        count += byFrom.size();
    return count;
}
