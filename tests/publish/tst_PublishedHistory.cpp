// What a tree offers players stays offered: a publish keeps the manifest's patches whose patch manifests
// are still in the tree, and never takes the offered game version back unless asked to.

#include "support/ReleaseFixture.h"
#include "support/TestPaths.h"
#include "update/UpdateFormats.h"
#include "update/Version.h"
#include "util/FileHelpers.h"

#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString V1 = QStringLiteral("1.0.0.0");
const QString V2 = QStringLiteral("1.1.0.0");
const QString V3 = QStringLiteral("1.2.0.0");

Version versionOf(const QString& text)
{
    return Version::fromVersionText(text, "win32", "vardenonline");
}

// Builds 3000 numbered lines in which only every 50th line carries the release number, so releases
// differ in 60 lines. The executable is identical in every release.
ReleaseFixture::Files release(int number)
{
    QByteArray level;
    for (int i = 0; i < 3000; ++i)
        level += "line " + QByteArray::number(i) + " of the level, edited in release " +
                 QByteArray::number(i % 50 == 0 ? number : 0) + "\n";
    return {{"Varden-Online.exe", "the game"}, {"data/level0.bin", level}};
}

struct Offer
{
    QString version;
    // "from>to" of every patch, in manifest order.
    QStringList patches;
};

// Returns an empty `Offer` when the manifest cannot be parsed, so comparisons against it fail
// rather than crash. Patch pairs keep the manifest's order.
Offer offerOf(const QString& tree)
{
    UpdateTarget game;
    QList<PatchEntry> patches;
    PatchIndex index;
    Offer offer;
    if (!ParseManifest("vardenonline", "win32", QDir(tree).filePath("manifest.xml"), game, patches, index))
        return offer;
    offer.version = game.availableVersion.versionText(false);
    for (const PatchEntry& patch : patches)
        offer.patches.append(patch.fromVersion.versionText(false) + '>' + patch.toVersion.versionText(false));
    return offer;
}

// Keys are full paths and hidden files are included; an unreadable file maps to empty bytes.
// Comparing two snapshots proves that a refused publish changed nothing in the tree.
QMap<QString, QByteArray> contentsOf(const QString& folder)
{
    QMap<QString, QByteArray> contents;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        contents.insert(file.fileName(), file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    }
    return contents;
}

} // namespace

class tst_PublishedHistory : public QObject
{
    Q_OBJECT
private slots:
    void patchesOfEarlierPublishesStay();
    void rollbackOnlyWhenAsked();
    void unreadableManifestIsNotOverwritten();
};

void tst_PublishedHistory::patchesOfEarlierPublishesStay()
{
    QTemporaryDir tree;
    QString error;
    PublishSummary summary;
    // Publishing V1 and V2 together creates the patch from V1 to V2 that the later steps expect to
    // be kept.
    QVERIFY2(ReleaseFixture::publish(tree.path(), {{V1, release(1)}, {V2, release(2)}}, &error), qPrintable(error));

    // The newest version again, alone: players on the first keep their patch.
    QVERIFY2(ReleaseFixture::publish(tree.path(), {{V2, release(2)}}, &error, &summary), qPrintable(error));
    QCOMPARE(offerOf(tree.path()).version, V2);
    QCOMPARE(offerOf(tree.path()).patches, QStringList{V1 + '>' + V2});
    QCOMPARE(summary.patchSetsKept, 1);

    // Adding V3 next to V2 appends a new patch after the kept one, so both are listed in manifest
    // order.
    QVERIFY2(ReleaseFixture::publish(tree.path(), {{V2, release(2)}, {V3, release(3)}}, &error), qPrintable(error));
    QCOMPARE(offerOf(tree.path()).version, V3);
    QCOMPARE(offerOf(tree.path()).patches, (QStringList{V1 + '>' + V2, V2 + '>' + V3}));

    // A patch whose folder left the tree is no longer offered, with a word about it.
    QVERIFY(RemoveFolder(QDir(tree.path()).filePath(versionOf(V1).patchFolder(versionOf(V2)))));
    // Only the patch whose folder is still in the tree remains listed, and exactly one warning
    // names the dropped patch.
    QVERIFY2(ReleaseFixture::publish(tree.path(), {{V3, release(3)}}, &error, &summary), qPrintable(error));
    QCOMPARE(offerOf(tree.path()).patches, QStringList{V2 + '>' + V3});
    QCOMPARE(summary.warnings.filter("no longer offers the patch from 1.0.0.0 to 1.1.0.0").size(), 1);
}

void tst_PublishedHistory::rollbackOnlyWhenAsked()
{
    QTemporaryDir work;
    const QString tree = work.filePath("tree");
    QString error;
    QVERIFY2(ReleaseFixture::publish(tree, {{V1, release(1)}, {V2, release(2)}}, &error), qPrintable(error));
    QVERIFY(ReleaseFixture::writeFiles(work.filePath("v1"), release(1)));
    const QMap<QString, QByteArray> before = contentsOf(tree);

    PublishSummary summary;
    // Publishing only the older V1 over a tree offering V2 must fail and mention the flag that
    // allows it.
    QVERIFY(!ReleaseFixture::publish(tree, {{V1, release(1)}}, &error));
    QVERIFY2(error.contains("the tree offers version 1.1.0.0, newer than 1.0.0.0") &&
                 error.contains("--allow-rollback"),
             qPrintable(error));
    // The refused publish must leave every file of the tree byte for byte as it was.
    QCOMPARE(contentsOf(tree), before);

    // Runs without the flag first, so the command-line tool is tried on a tree that still offers
    // V2. The run with the flag then takes the offer back to V1.
    for (const bool allow : {false, true}) {
        QStringList arguments{"--out", tree, "1.0.0.0=" + work.filePath("v1")};
        if (allow)
            arguments.prepend("--allow-rollback");
        QProcess tool;
        tool.start(TestPaths::builtProgram("varden-publish"), arguments);
        // Waits up to 60 seconds for the tool; an exit code of 1 and the error on stderr mark the
        // refusal.
        QVERIFY(tool.waitForFinished(60000));
        const QString output = QString::fromLocal8Bit(tool.readAllStandardError());
        QCOMPARE(tool.exitCode(), allow ? 0 : 1);
        QCOMPARE(output.contains("error: the tree offers version 1.1.0.0"), !allow);
        QCOMPARE(offerOf(tree).version, allow ? V1 : V2);
    }
    // The patch to the version taken back stays published and listed.
    QCOMPARE(offerOf(tree).patches, QStringList{V1 + '>' + V2});
}

void tst_PublishedHistory::unreadableManifestIsNotOverwritten()
{
    QTemporaryDir tree;
    QString error;
    QVERIFY2(ReleaseFixture::publish(tree.path(), {{V1, release(1)}}, &error), qPrintable(error));
    // Replaces the valid manifest with a truncated document that cannot be parsed.
    QVERIFY(ReleaseFixture::writeFiles(tree.path(), {{"manifest.xml", "<win32><vardenonline><fullinstall"}}));
    const QMap<QString, QByteArray> before = contentsOf(tree.path());

    QVERIFY(!ReleaseFixture::publish(tree.path(), {{V2, release(2)}}, &error));
    QVERIFY2(error.contains("the launcher cannot read the tree's") && error.contains("manifest.xml"),
             qPrintable(error));
    // The publish is refused, and the unreadable manifest and everything else are left untouched.
    QCOMPARE(contentsOf(tree.path()), before);
}

QTEST_GUILESS_MAIN(tst_PublishedHistory)
#include "tst_PublishedHistory.moc"
