// Comparison keys of relative paths: identity where the file system tells letter case apart, case-folded
// where it does not (Windows), so the out-dated-file scan keeps a file whose name differs only in case.

#include "platform/PathKey.h"

#include <QtTest>

using Platform::PathCase;

// Registers PathCase so that sameFile_data can carry the policy in a column.
Q_DECLARE_METATYPE(PathCase)

class tst_PathKey : public QObject
{
    Q_OBJECT
private slots:
    void sameFile_data();
    void sameFile();
    void keyIsThePathWhereCaseCounts();
    void thisSystemsRule();
};

// Two paths count as the same file when their keys under the row's policy compare equal.
void tst_PathKey::sameFile_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<PathCase>("policy");
    QTest::addColumn<bool>("same");

    // The same pair of paths is tried under both policies: equal keys when case is ignored,
    // different keys when it counts.
    QTest::newRow("case differs, Windows") << "Data/File.bin"
                                           << "data/file.bin" << PathCase::Insensitive << true;
    QTest::newRow("case differs, Linux") << "Data/File.bin"
                                         << "data/file.bin" << PathCase::Sensitive << false;
    QTest::newRow("equal, Linux") << "Data/File.bin"
                                  << "Data/File.bin" << PathCase::Sensitive << true;
    QTest::newRow("other file, Windows") << "Data/File.bin"
                                         << "Data/File.bak" << PathCase::Insensitive << false;
    // Folding reaches beyond ASCII: umlauts and Cyrillic letters fold as well.
    QTest::newRow("umlauts, Windows") << "Ärger/Öl.TXT"
                                      << "ärger/öl.txt" << PathCase::Insensitive << true;
    QTest::newRow("cyrillic, Windows") << "Карта/Мир.dat"
                                       << "КАРТА/мир.DAT" << PathCase::Insensitive << true;
    // NTFS maps letter to letter: "ß" is not "SS" there.
    QTest::newRow("sharp s, Windows") << "Straße.txt"
                                      << "STRASSE.txt" << PathCase::Insensitive << false;
    // Keys do not turn a backslash into a slash, so the same path written with the other separator
    // gives another key.
    QTest::newRow("separators are not made equal") << "Data/File.bin"
                                                   << "Data\\File.bin" << PathCase::Insensitive << false;
}

void tst_PathKey::sameFile()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(PathCase, policy);
    QFETCH(bool, same);
    QCOMPARE(Platform::pathKey(first, policy) == Platform::pathKey(second, policy), same);
}

// Fixes the exact form of the key: the path unchanged when case counts, and QString::toCaseFolded
// of the path when it does not.
void tst_PathKey::keyIsThePathWhereCaseCounts()
{
    const QString path = QStringLiteral("Varden-Online_Data/StreamingAssets/Audio/Windows/English(US)/Bank.BNK");
    QCOMPARE(Platform::pathKey(path, PathCase::Sensitive), path);
    QCOMPARE(Platform::pathKey(path, PathCase::Insensitive), path.toCaseFolded());
}

// The policy is chosen when the program is built: Insensitive on Windows and Sensitive elsewhere.
void tst_PathKey::thisSystemsRule()
{
#ifdef Q_OS_WIN
    QCOMPARE(Platform::pathCase(), PathCase::Insensitive);
#else
    QCOMPARE(Platform::pathCase(), PathCase::Sensitive);
#endif
    const QString path = QStringLiteral("Data/File.bin");
    // The one-argument pathKey must use this system's rule, giving the same key as passing
    // pathCase() explicitly.
    QCOMPARE(Platform::pathKey(path), Platform::pathKey(path, Platform::pathCase()));
}

QTEST_GUILESS_MAIN(tst_PathKey)
#include "tst_PathKey.moc"
