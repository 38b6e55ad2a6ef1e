#pragma once

// A release of one product on one platform: "vardenonline-win32-full-1.2.003.4".
//
// Versions come from the manifest ("1.2.3.4" plus the environment's platform and the product) and from a
// version.txt holding a full name. Every remote name of a release (table of contents, per-file folder, patch
// manifest, patch folder) is built here and nowhere else; those remote paths always use the padded form.
//
// Comparisons: equals() looks at the platform and all four numbers (the product is not compared);
// isOlderThan() orders by major, minor, patch and build, in that order, so a hotfix 1.5.1.0 is newer than
// 1.5.0.0 and 2.0.0.0 newer than 1.9.0.0.

#include <QString>

class Version
{
public:
    Version() = default;
    Version(const QString& platform, const QString& product, int major, int minor, int patch, int build);

    // "1.2.3.4" plus platform and product. Exactly four dotted parts give the numbers (a part that is no
    // decimal number gives 0); any other count gives the empty version.
    static Version fromVersionText(const QString& text, const QString& platform, const QString& product);
    // "product-platform-full-1.2.3.4": exactly four hyphen parts, the third "full", the fourth four dotted
    // parts; anything else gives the empty version.
    static Version fromFullName(const QString& fullName);
    // The file's bytes as local 8-bit text parsed as a full name, nothing trimmed (a trailing line break
    // makes the build 0). A file that cannot be opened gives the empty version.
    static Version fromFile(const QString& path);

    const QString& platform() const { return m_platform; }
    const QString& product() const { return m_product; }
    int major() const { return m_major; }
    int minor() const { return m_minor; }
    int patch() const { return m_patch; }
    int build() const { return m_build; }

    bool isEmpty() const;
    bool equals(const Version& other) const;
    bool isOlderThan(const Version& other) const;

    // "1.2.3.4"; padded writes the patch with at least three digits: "1.2.003.4".
    QString versionText(bool padded) const;
    // "vardenonline-win32-full-1.2.003.4"
    QString fullName(bool padded) const;
    // "vardenonline-win32-patch-1.2.003.4-to-1.2.004.0": product and platform of this version.
    QString patchName(const Version& to, bool padded) const;

    // Remote paths relative to the autoupdate base, always padded.
    // "perfileupdate/win32_vardenonline-win32-full-1.2.003.4/toc_win32.xml"
    QString tocPath() const;
    // "perfileupdate/win32_vardenonline-win32-full-1.2.003.4/"
    QString perFileFolder() const;
    // "perfileupdate/vardenonline-win32-patch-1.2.003.4-to-1.2.004.0/manifest.xml"
    QString patchManifestPath(const Version& to) const;
    // "perfileupdate/vardenonline-win32-patch-1.2.003.4-to-1.2.004.0/"
    QString patchFolder(const Version& to) const;

private:
    QString m_platform;
    QString m_product;
    int m_major = 0;
    int m_minor = 0;
    int m_patch = 0;
    int m_build = 0;
};
