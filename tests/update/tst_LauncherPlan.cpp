/*
 * Tests LauncherPlan::walk, which chooses the update steps from an installed launcher version to
 * an available one out of a list of patch entries, or falls back to the full install file. Each
 * row builds versions from text and patch entries from strings of the form "from>to file size".
 * The full install size is fixed at 500 bytes, so the rows can weigh chains against it. The test
 * compares the chosen file names in order and the byte total. When the first step is the full
 * install, it also checks that this step spans from the installed version to the available one.
 */
#include "update/LauncherPlan.h"

#include <QtTest>

// The launcher's update plan from a target and the manifest's patches.
class tst_LauncherPlan : public QObject
{
    Q_OBJECT
private slots:
    void walk_data();
    void walk();
};

namespace {

Version launcherVersion(const QString& text)
{
    // Platform and kind are fixed, so versions in a row differ only by their number text.
    return Version::fromVersionText(text, QStringLiteral("win32"), QStringLiteral("installer"));
}

// "1.0.0.0>1.1.0.0 a.zip 100"
PatchEntry patch(const QString& text)
{
    // Precondition: three blank-separated parts, with a '>' in the first; the size part becomes an
    // int.
    const QStringList parts = text.split(QLatin1Char(' '));
    const QStringList versions = parts.at(0).split(QLatin1Char('>'));
    return PatchEntry{launcherVersion(versions.at(0)), launcherVersion(versions.at(1)), parts.at(1),
                      parts.at(2).toInt()};
}

} // namespace

void tst_LauncherPlan::walk_data()
{
    QTest::addColumn<QString>("installed");
    QTest::addColumn<QString>("available");
    QTest::addColumn<bool>("forced");
    QTest::addColumn<QString>("fullFile");
    QTest::addColumn<QStringList>("patches");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<qint64>("bytes");

    const QString full = QStringLiteral("full.zip");
    QTest::newRow("up to date") << "1.0.0.0"
                                << "1.0.0.0" << true << full << QStringList{"1.0.0.0>1.1.0.0 a.zip 100"}
                                << QStringList{} << qint64(0);
    QTest::newRow("one patch") << "1.0.0.0"
                               << "1.1.0.0" << true << full << QStringList{"1.0.0.0>1.1.0.0 a.zip 100"}
                               << QStringList{"a.zip"} << qint64(100);
    QTest::newRow("newest step from where the walk stands")
        << "1.0.0.0"
        << "1.2.0.0" << true << full
        << QStringList{"1.0.0.0>1.1.0.0 a.zip 100", "1.0.0.0>1.2.0.0 b.zip 150", "1.1.0.0>1.2.0.0 c.zip 10"}
        << QStringList{"b.zip"} << qint64(150);
    // The entry order in the list does not matter: a.zip then b.zip, 100 + 200 = 300.
    QTest::newRow("chain") << "1.0.0.0"
                           << "1.2.0.0" << true << full
                           << QStringList{"1.1.0.0>1.2.0.0 b.zip 200", "1.0.0.0>1.1.0.0 a.zip 100"}
                           << QStringList{"a.zip", "b.zip"} << qint64(300);
    // The chain costs 600, more than the full install's 500, so a forced target takes the full
    // file.
    QTest::newRow("forced: chain dearer than the full install")
        << "1.0.0.0"
        << "1.2.0.0" << true << full << QStringList{"1.0.0.0>1.1.0.0 a.zip 300", "1.1.0.0>1.2.0.0 b.zip 300"}
        << QStringList{full} << qint64(500);
    QTest::newRow("not forced: the dear chain stays")
        << "1.0.0.0"
        << "1.2.0.0" << false << full << QStringList{"1.0.0.0>1.1.0.0 a.zip 300", "1.1.0.0>1.2.0.0 b.zip 300"}
        << QStringList{"a.zip", "b.zip"} << qint64(600);
    QTest::newRow("no chain: full install")
        << "1.0.0.0"
        << "1.2.0.0" << true << full << QStringList{"1.0.0.0>1.1.0.0 a.zip 100"} << QStringList{full} << qint64(500);
    QTest::newRow("no chain and no full install")
        << "1.0.0.0"
        << "1.2.0.0" << true << QString() << QStringList{"1.0.0.0>1.1.0.0 a.zip 100"} << QStringList{} << qint64(0);
    QTest::newRow("a cycle ends the walk")
        << "1.0.0.0"
        << "1.2.0.0" << true << full << QStringList{"1.0.0.0>1.1.0.0 a.zip 100", "1.1.0.0>1.0.0.0 b.zip 100"}
        << QStringList{full} << qint64(500);
    QTest::newRow("not forced: newer installed stays")
        << "1.3.0.0"
        << "1.2.0.0" << false << full << QStringList{} << QStringList{} << qint64(0);
    // Forced with a newer installed version, the full install goes back to 1.2.0.0.
    QTest::newRow("forced: newer installed goes back")
        << "1.3.0.0"
        << "1.2.0.0" << true << full << QStringList{} << QStringList{full} << qint64(500);
}

void tst_LauncherPlan::walk()
{
    QFETCH(QString, installed);
    QFETCH(QString, available);
    QFETCH(bool, forced);
    QFETCH(QString, fullFile);
    QFETCH(QStringList, patches);
    QFETCH(QStringList, steps);
    QFETCH(qint64, bytes);

    UpdateTarget target;
    target.installedVersion = launcherVersion(installed);
    target.availableVersion = launcherVersion(available);
    target.forceExplicitVersion = forced;
    target.fullInstallFile = fullFile;
    // Every full-install fallback in the rows counts these 500 bytes.
    target.fullInstallSize = 500;
    QList<PatchEntry> entries;
    for (const QString& text : patches)
        entries.append(patch(text));

    const LauncherPlan plan = LauncherPlan::walk(target, entries);
    QStringList files;
    for (const PatchEntry& step : plan.steps)
        files.append(step.file);
    QCOMPARE(files, steps);
    QCOMPARE(plan.bytes, bytes);
    // Only a full-install step is checked for its span, because patch steps carry the span from
    // their own entry.
    if (!plan.steps.isEmpty() && plan.steps.first().file == fullFile) {
        QVERIFY(plan.steps.first().fromVersion.equals(target.installedVersion));
        QVERIFY(plan.steps.first().toVersion.equals(target.availableVersion));
    }
}

QTEST_GUILESS_MAIN(tst_LauncherPlan)
#include "tst_LauncherPlan.moc"
