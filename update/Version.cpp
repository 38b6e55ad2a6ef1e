/*
 * Parses releases from dotted version text and from full names (the form a version.txt holds),
 * compares them, and builds every remote path of a release. fromFile reads the bytes and passes
 * them to fromFullName, which splits on hyphens and hands the fourth part to fromVersionText,
 * taking the second part as platform and the first as product. The path builders all go through
 * fullName or patchName with padding on, under the perfileupdate folder.
 */
#include "update/Version.h"

#include <tuple>

#include <QFile>
#include <QStringList>

namespace {

const char PerFileUpdateFolder[] = "perfileupdate";

// A decimal number, or 0 for anything else. Surrounding white space is not accepted, so a version.txt
// ending in a line break yields a build of 0 as the update servers expect.
int decimalOrZero(const QString& text)
{
    if (text.trimmed() != text)
        return 0;
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? value : 0;
}

} // namespace

Version::Version(const QString& platform, const QString& product, int major, int minor, int patch, int build)
    : m_platform(platform), m_product(product), m_major(major), m_minor(minor), m_patch(patch), m_build(build)
{
}

Version Version::fromVersionText(const QString& text, const QString& platform, const QString& product)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return Version();
    return Version(platform, product, decimalOrZero(parts[0]), decimalOrZero(parts[1]), decimalOrZero(parts[2]),
                   decimalOrZero(parts[3]));
}

Version Version::fromFullName(const QString& fullName)
{
    const QStringList parts = fullName.split(QLatin1Char('-'));
    // A product or platform that itself holds a hyphen yields more than four parts and so the
    // empty version.
    if (parts.size() != 4 || parts[2] != QLatin1String("full"))
        return Version();
    if (parts[3].split(QLatin1Char('.')).size() != 4)
        return Version();
    return fromVersionText(parts[3], parts[1], parts[0]);
}

Version Version::fromFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Version();
    return fromFullName(QString::fromLocal8Bit(file.readAll()));
}

bool Version::isEmpty() const
{
    return m_platform.isEmpty() && m_product.isEmpty() && m_major == 0 && m_minor == 0 && m_patch == 0 && m_build == 0;
}

bool Version::equals(const Version& other) const
{
    return m_platform == other.m_platform && m_major == other.m_major && m_minor == other.m_minor &&
           m_patch == other.m_patch && m_build == other.m_build;
}

bool Version::isOlderThan(const Version& other) const
{
    return std::tie(m_major, m_minor, m_patch, m_build) <
           std::tie(other.m_major, other.m_minor, other.m_patch, other.m_build);
}

QString Version::versionText(bool padded) const
{
    // The field width is a minimum: patch 12 gives "012", patch 1234 stays "1234".
    const QString patch =
        padded ? QStringLiteral("%1").arg(m_patch, 3, 10, QLatin1Char('0')) : QString::number(m_patch);
    return QStringLiteral("%1.%2.%3.%4")
        .arg(QString::number(m_major), QString::number(m_minor), patch, QString::number(m_build));
}

QString Version::fullName(bool padded) const
{
    return QStringLiteral("%1-%2-full-%3").arg(m_product, m_platform, versionText(padded));
}

QString Version::patchName(const Version& to, bool padded) const
{
    return QStringLiteral("%1-%2-patch-%3-to-%4")
        .arg(m_product, m_platform, versionText(padded), to.versionText(padded));
}

QString Version::tocPath() const
{
    // The multi-argument arg fills markers in ascending number order, so %5 receives the fourth
    // argument, the platform again.
    return QStringLiteral("%1/%2_%3/toc_%5.xml")
        .arg(QLatin1String(PerFileUpdateFolder), m_platform, fullName(true), m_platform);
}

QString Version::perFileFolder() const
{
    return QStringLiteral("%1/%2_%3/").arg(QLatin1String(PerFileUpdateFolder), m_platform, fullName(true));
}

QString Version::patchManifestPath(const Version& to) const
{
    // Both sides of the patch name are padded, matching the folder that patchFolder builds.
    return QStringLiteral("%1/%2/%3")
        .arg(QLatin1String(PerFileUpdateFolder), patchName(to, true), QStringLiteral("manifest.xml"));
}

QString Version::patchFolder(const Version& to) const
{
    return QStringLiteral("%1/%2/").arg(QLatin1String(PerFileUpdateFolder), patchName(to, true));
}
