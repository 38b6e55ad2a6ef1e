/*
 * Unit tests for Version, a release identifier made of a platform, a product and four numbers
 * (major, minor, patch, build). Each test uses Qt's data-driven pattern: a *_data slot declares
 * columns and adds named rows, and the slot of the same name runs once per row, pulling values
 * with QFETCH. The tests cover parsing from version text, from a full name and from a file,
 * formatting with and without a padded patch, equality, ordering, and the remote paths built from
 * one or two versions.
 */
#include "update/Version.h"

#include <QTemporaryDir>
#include <QtTest>

// Registers Version with the meta-type system so it can be a column type in
// QTest::addColumn<Version> and read back with QFETCH; the equals, isOlderThan and names data
// tables depend on this.
Q_DECLARE_METATYPE(Version)

class tst_Version : public QObject
{
    Q_OBJECT
private slots:
    void fromVersionText_data();
    void fromVersionText();
    void fromFullName_data();
    void fromFullName();
    void fromFile_data();
    void fromFile();
    void fromMissingFile();
    void names_data();
    void names();
    void equals_data();
    void equals();
    void isOlderThan_data();
    void isOlderThan();
    void remotePaths();
};

void tst_Version::fromVersionText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("empty");
    QTest::addColumn<QList<int>>("numbers");

    QTest::newRow("four parts") << "1.2.3.4" << false << QList<int>{1, 2, 3, 4};
    QTest::newRow("padded patch") << "1.2.003.4" << false << QList<int>{1, 2, 3, 4};
    QTest::newRow("no number gives 0") << "1.x.3.4" << false << QList<int>{1, 0, 3, 4};
    QTest::newRow("trailing line break gives 0") << "1.2.3.4\n" << false << QList<int>{1, 2, 3, 0};
    QTest::newRow("three parts") << "1.2.3" << true << QList<int>{0, 0, 0, 0};
    QTest::newRow("five parts") << "1.2.3.4.5" << true << QList<int>{0, 0, 0, 0};
    QTest::newRow("empty text") << "" << true << QList<int>{0, 0, 0, 0};
}

void tst_Version::fromVersionText()
{
    QFETCH(QString, text);
    QFETCH(bool, empty);
    QFETCH(QList<int>, numbers);

    // The platform and product passed in survive only when the text parses; an empty result also
    // has empty platform and product, as the next two checks expect.
    const Version v = Version::fromVersionText(text, "win32", "vardenonline");
    QCOMPARE(v.isEmpty(), empty);
    QCOMPARE(v.platform(), empty ? QString() : QString("win32"));
    QCOMPARE(v.product(), empty ? QString() : QString("vardenonline"));
    QCOMPARE((QList<int>{v.major(), v.minor(), v.patch(), v.build()}), numbers);
}

// Rows follow the form product-platform-full-numbers. A hyphen inside the product, a middle word
// other than "full", or only three numbers each reject the whole name and give an empty Version.
void tst_Version::fromFullName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("product");
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QList<int>>("numbers");

    QTest::newRow("game") << "vardenonline-win32-full-1.2.3.4"
                          << "vardenonline"
                          << "win32" << QList<int>{1, 2, 3, 4};
    QTest::newRow("launcher padded") << "installer-win32-full-3.0.012.7"
                                     << "installer"
                                     << "win32" << QList<int>{3, 0, 12, 7};
    QTest::newRow("hyphen in product") << "varden-online-win32-full-1.2.3.4"
                                       << ""
                                       << "" << QList<int>{0, 0, 0, 0};
    QTest::newRow("not full") << "vardenonline-win32-patch-1.2.3.4"
                              << ""
                              << "" << QList<int>{0, 0, 0, 0};
    QTest::newRow("three numbers") << "vardenonline-win32-full-1.2.3"
                                   << ""
                                   << "" << QList<int>{0, 0, 0, 0};
    QTest::newRow("empty") << ""
                           << ""
                           << "" << QList<int>{0, 0, 0, 0};
}

void tst_Version::fromFullName()
{
    QFETCH(QString, name);
    QFETCH(QString, product);
    QFETCH(QString, platform);
    QFETCH(QList<int>, numbers);

    const Version v = Version::fromFullName(name);
    QCOMPARE(v.product(), product);
    QCOMPARE(v.platform(), platform);
    QCOMPARE((QList<int>{v.major(), v.minor(), v.patch(), v.build()}), numbers);
    // Every rejected row expects an empty product, so the product column also serves as the
    // expected emptiness.
    QCOMPARE(v.isEmpty(), product.isEmpty());
}

// File content is parsed as a full name without trimming. A trailing LF or CRLF leaves the last
// field unparsable, so build becomes 0 while the version stays non-empty. This matches the
// trailing line break row in the version-text tests.
void tst_Version::fromFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("empty");
    QTest::addColumn<int>("build");

    QTest::newRow("exact") << QByteArray("vardenonline-win32-full-1.2.3.4") << false << 4;
    QTest::newRow("trailing line break") << QByteArray("vardenonline-win32-full-1.2.3.4\n") << false << 0;
    QTest::newRow("trailing CRLF") << QByteArray("vardenonline-win32-full-1.2.3.4\r\n") << false << 0;
    QTest::newRow("hyphen in product") << QByteArray("varden-online-win32-full-1.2.3.4") << true << 0;
    QTest::newRow("empty file") << QByteArray() << true << 0;
}

void tst_Version::fromFile()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, empty);
    QFETCH(int, build);

    // The temporary directory and its file are removed when dir goes out of scope at the end of
    // each row.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile file(dir.filePath("version.txt"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    // Closing before fromFile flushes the written bytes, so the reader sees the whole content.
    file.close();

    const Version v = Version::fromFile(file.fileName());
    QCOMPARE(v.isEmpty(), empty);
    QCOMPARE(v.build(), build);
    if (!empty) {
        QCOMPARE(v.product(), QString("vardenonline"));
        QCOMPARE(v.platform(), QString("win32"));
        QCOMPARE(v.major(), 1);
        QCOMPARE(v.minor(), 2);
        QCOMPARE(v.patch(), 3);
    }
}

// Reading a path that does not exist yields an empty Version instead of an error.
void tst_Version::fromMissingFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(Version::fromFile(dir.filePath("version.txt")).isEmpty());
    // A folder cannot be read as a file either.
    QVERIFY(Version::fromFile(dir.path()).isEmpty());
}

// The padded form writes the patch with at least three digits: 3 becomes 003 and 45 becomes 045,
// while 1234 keeps four digits. The default Version has zero numbers and empty product and
// platform, so its full name starts with two bare hyphens.
void tst_Version::names_data()
{
    QTest::addColumn<Version>("version");
    QTest::addColumn<QString>("textPadded");
    QTest::addColumn<QString>("textUnpadded");
    QTest::addColumn<QString>("fullPadded");
    QTest::addColumn<QString>("fullUnpadded");

    QTest::newRow("one digit patch") << Version("win32", "vardenonline", 1, 2, 3, 4) << "1.2.003.4"
                                     << "1.2.3.4"
                                     << "vardenonline-win32-full-1.2.003.4"
                                     << "vardenonline-win32-full-1.2.3.4";
    QTest::newRow("two digit patch") << Version("win32", "installer", 3, 10, 45, 0) << "3.10.045.0"
                                     << "3.10.45.0"
                                     << "installer-win32-full-3.10.045.0"
                                     << "installer-win32-full-3.10.45.0";
    QTest::newRow("four digit patch") << Version("win32", "vardenonline", 1, 0, 1234, 9) << "1.0.1234.9"
                                      << "1.0.1234.9"
                                      << "vardenonline-win32-full-1.0.1234.9"
                                      << "vardenonline-win32-full-1.0.1234.9";
    QTest::newRow("empty version") << Version() << "0.0.000.0"
                                   << "0.0.0.0"
                                   << "--full-0.0.000.0"
                                   << "--full-0.0.0.0";
}

void tst_Version::names()
{
    QFETCH(Version, version);
    QFETCH(QString, textPadded);
    QFETCH(QString, textUnpadded);
    QFETCH(QString, fullPadded);
    QFETCH(QString, fullUnpadded);

    QCOMPARE(version.versionText(true), textPadded);
    QCOMPARE(version.versionText(false), textUnpadded);
    QCOMPARE(version.fullName(true), fullPadded);
    QCOMPARE(version.fullName(false), fullUnpadded);
    // The empty version is left out of the round trip because its full name has empty product and
    // platform fields.
    if (!version.isEmpty()) {
        // A full name reads back as the same release.
        const Version back = Version::fromFullName(fullPadded);
        // equals ignores the product, so the product and patch are also compared field by field to
        // prove the round trip keeps them.
        QVERIFY(back.equals(version));
        QCOMPARE(back.product(), version.product());
        QCOMPARE(back.patch(), version.patch());
    }
}

// Equality compares the platform and all four numbers but not the product. "hotfix" in the row
// names refers to the patch number.
void tst_Version::equals_data()
{
    QTest::addColumn<Version>("a");
    QTest::addColumn<Version>("b");
    QTest::addColumn<bool>("equal");

    const Version base("win32", "vardenonline", 1, 2, 3, 4);
    QTest::newRow("identical") << base << base << true;
    QTest::newRow("hotfix differs") << base << Version("win32", "vardenonline", 1, 2, 9, 4) << false;
    QTest::newRow("product ignored") << base << Version("win32", "installer", 1, 2, 3, 4) << true;
    QTest::newRow("platform differs") << base << Version("win64", "vardenonline", 1, 2, 3, 4) << false;
    QTest::newRow("major differs") << base << Version("win32", "vardenonline", 2, 2, 3, 4) << false;
    QTest::newRow("minor differs") << base << Version("win32", "vardenonline", 1, 3, 3, 4) << false;
    QTest::newRow("build differs") << base << Version("win32", "vardenonline", 1, 2, 3, 5) << false;
}

void tst_Version::equals()
{
    QFETCH(Version, a);
    QFETCH(Version, b);
    QFETCH(bool, equal);

    QCOMPARE(a.equals(b), equal);
    // Checking both directions asserts that equals is symmetric for every row.
    QCOMPARE(b.equals(a), equal);
}

void tst_Version::isOlderThan_data()
{
    QTest::addColumn<Version>("a");
    QTest::addColumn<Version>("b");
    QTest::addColumn<bool>("older");

    // The lambda fixes platform and product so that only the four numbers vary between rows.
    auto v = [](int major, int minor, int patch, int build) {
        return Version("win32", "vardenonline", major, minor, patch, build);
    };
    QTest::newRow("lower major") << v(1, 2, 3, 4) << v(2, 2, 3, 4) << true;
    QTest::newRow("lower minor") << v(1, 2, 3, 4) << v(1, 3, 3, 4) << true;
    QTest::newRow("lower build") << v(1, 2, 3, 4) << v(1, 2, 3, 5) << true;
    QTest::newRow("lower hotfix") << v(1, 5, 0, 0) << v(1, 5, 1, 0) << true;
    QTest::newRow("higher hotfix") << v(1, 5, 1, 0) << v(1, 5, 0, 0) << false;
    QTest::newRow("equal") << v(1, 2, 3, 4) << v(1, 2, 3, 4) << false;
    QTest::newRow("newer") << v(1, 3, 0, 0) << v(1, 2, 0, 0) << false;
    // The numbers count in order: a higher major wins whatever follows it.
    QTest::newRow("2.0 newer than 1.9") << v(2, 0, 7, 0) << v(1, 9, 7, 0) << false;
    QTest::newRow("1.9 older than 2.0") << v(1, 9, 7, 0) << v(2, 0, 7, 0) << true;
    QTest::newRow("lower build, higher minor") << v(1, 5, 0, 1) << v(1, 4, 0, 2) << false;
    QTest::newRow("hotfix outweighs build") << v(1, 5, 0, 9) << v(1, 5, 1, 0) << true;
}

void tst_Version::isOlderThan()
{
    QFETCH(Version, a);
    QFETCH(Version, b);
    QFETCH(bool, older);

    QCOMPARE(a.isOlderThan(b), older);
}

// Remote paths sit under "perfileupdate/". The per-file folder is the platform, an underscore and
// the padded full name. The toc file name adds the platform again after "toc_".
void tst_Version::remotePaths()
{
    const Version from("win32", "vardenonline", 1, 2, 3, 4);
    const Version to("win32", "vardenonline", 1, 2, 4, 0);

    QCOMPARE(from.tocPath(), QString("perfileupdate/win32_vardenonline-win32-full-1.2.003.4/toc_win32.xml"));
    QCOMPARE(from.perFileFolder(), QString("perfileupdate/win32_vardenonline-win32-full-1.2.003.4/"));
    // Patch names replace "full" with "patch" and join both number sets with "-to-". Only the name
    // takes the unpadded choice, while the manifest path and the folder below always use the
    // padded form.
    QCOMPARE(from.patchName(to, false), QString("vardenonline-win32-patch-1.2.3.4-to-1.2.4.0"));
    QCOMPARE(from.patchName(to, true), QString("vardenonline-win32-patch-1.2.003.4-to-1.2.004.0"));
    QCOMPARE(from.patchManifestPath(to),
             QString("perfileupdate/vardenonline-win32-patch-1.2.003.4-to-1.2.004.0/manifest.xml"));
    QCOMPARE(from.patchFolder(to), QString("perfileupdate/vardenonline-win32-patch-1.2.003.4-to-1.2.004.0/"));

    // The patch name carries the product and platform of the from-version only.
    const Version other("linux", "installer", 5, 6, 7, 8);
    QCOMPARE(from.patchName(other, true), QString("vardenonline-win32-patch-1.2.003.4-to-5.6.007.8"));
    // A platform text holding a place marker is copied, not expanded.
    const Version marker("%1", "vardenonline", 1, 2, 3, 4);
    QCOMPARE(marker.tocPath(), QString("perfileupdate/%1_vardenonline-%1-full-1.2.003.4/toc_%1.xml"));
}

// Runs every private slot with a QCoreApplication, so no GUI is needed. The moc include is
// required because the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(tst_Version)
#include "tst_Version.moc"
