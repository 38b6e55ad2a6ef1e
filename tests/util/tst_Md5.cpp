/*
 * Checks the incremental Md5 hasher against the MD5 digest Qt computes for the same bytes. Data
 * goes in through three entry points: one stream fed in pieces, two streams fed side by side
 * through the two-stream addData, and an array of streams fed through the pointer-array addData
 * under each vector-lane choice. Each test splits its input into pieces, calls addData once per
 * piece, then compares hex() with the reference. The lane choice is set through static
 * setVectorLanes, which the third test restores to Best before comparing digests.
 */
#include "util/Md5.h"

#include "support/TestFiles.h"

#include <QCryptographicHash>
#include <QtTest>

class tst_Md5 : public QObject
{
    Q_OBJECT

private slots:
    void matchesQtForAnySplit_data();
    void matchesQtForAnySplit();
    void twoStreamsSideBySide_data();
    void twoStreamsSideBySide();
    void manyStreamsTogether_data();
    void manyStreamsTogether();
};

// Lets the lanes enum be stored in a QTest data column and read back with QFETCH.
Q_DECLARE_METATYPE(Md5::VectorLanes)

namespace {

QString reference(const QByteArray& data)
{
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex());
}

} // namespace

void tst_Md5::matchesQtForAnySplit_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("piece"); // bytes per addData call; 0: all at once
    // Sizes 55 and 56 sit on the MD5 padding edge, where the 0x80 byte and the 8-byte length stop
    // fitting in one 64-byte block; 119 and 120 are the same edge one block later.
    for (int size : {0, 1, 55, 56, 63, 64, 65, 119, 120, 128, 1000, 300007})
        for (int piece : {0, 1, 63, 64, 100})
            QTest::addRow("%d bytes in pieces of %d", size, piece) << size << piece;
}

void tst_Md5::matchesQtForAnySplit()
{
    QFETCH(int, size);
    QFETCH(int, piece);
    // The second argument, size + piece, differs between most rows: for example 65 + 64 gives 129.
    const QByteArray data = TestFiles::randomBytes(size, quint32(size + piece));
    Md5 md5;
    // The step is never zero. With size 65 and piece 64, the calls cover bytes 0 to 63 and then
    // the single byte at 64.
    const int step = piece > 0 ? piece : qMax(size, 1);
    for (int at = 0; at < size; at += step)
        md5.addData(data.constData() + at, qMin(step, size - at));
    QCOMPARE(md5.hex(), reference(data));
    // The digest leaves the stream open for more.
    md5.addData("x", 1);
    QCOMPARE(md5.hex(), reference(data + 'x'));
}

void tst_Md5::twoStreamsSideBySide_data()
{
    QTest::addColumn<int>("firstSize");
    QTest::addColumn<int>("secondSize");
    QTest::addColumn<int>("piece");
    QTest::newRow("same sizes, whole blocks") << 65536 << 65536 << 32768;
    QTest::newRow("different sizes") << 100000 << 40000 << 32768;
    QTest::newRow("pieces that split blocks") << 5000 << 7000 << 1000;
    QTest::newRow("one stream empty") << 0 << 4096 << 512;
}

// Each stream's digest is its own, whatever was hashed beside it and however the pieces fall.
void tst_Md5::twoStreamsSideBySide()
{
    QFETCH(int, firstSize);
    QFETCH(int, secondSize);
    QFETCH(int, piece);
    const QByteArray first = TestFiles::randomBytes(firstSize, 1);
    const QByteArray second = TestFiles::randomBytes(secondSize, 2);
    Md5 a;
    Md5 b;
    for (int at = 0; at < qMax(firstSize, secondSize); at += piece) {
        // A stream that is already used up gets length 0. For example, with sizes 100000 and 40000
        // and piece 32768, at offset 32768 the second stream gets 7232 bytes, and at 65536 it gets
        // 0.
        const int firstLength = qBound(0, firstSize - at, piece);
        const int secondLength = qBound(0, secondSize - at, piece);
        // qMin keeps the pointer of a finished stream at its own end rather than past it.
        Md5::addData(a, first.constData() + qMin(at, firstSize), firstLength, b,
                     second.constData() + qMin(at, secondSize), secondLength);
    }
    QCOMPARE(a.hex(), reference(first));
    QCOMPARE(b.hex(), reference(second));
}

void tst_Md5::manyStreamsTogether_data()
{
    QTest::addColumn<QVector<int>>("sizes");
    QTest::addColumn<int>("piece"); // bytes per call for each stream; 0: all at once
    QTest::addColumn<Md5::VectorLanes>("lanes");
    // Each path below adds the same four rows, so every lane choice is checked on identical
    // shapes.
    const QVector<QPair<Md5::VectorLanes, const char*>> paths = {{Md5::VectorLanes::Best, "best lanes"},
                                                                 {Md5::VectorLanes::Avx2, "AVX2 lanes"},
                                                                 {Md5::VectorLanes::None, "two by two"}};
    for (const auto& [lanes, path] : paths) {
        QTest::addRow("%s: eight equal streams", path) << QVector<int>(8, 65536) << 0 << lanes;
        QTest::addRow("%s: three streams", path) << QVector<int>{1000, 64, 200000} << 0 << lanes;
        QTest::addRow("%s: more streams than lanes, mixed sizes", path)
            << QVector<int>{300007, 0, 5, 64, 4096, 99999, 128, 65, 1, 250000, 70000, 63} << 0 << lanes;
        QTest::addRow("%s: pieces that split blocks", path)
            << QVector<int>{9000, 13000, 7001, 20000, 500, 11000, 3000, 8000, 16000} << 1000 << lanes;
    }
}

// Each stream's digest is its own, whatever was hashed beside it, however many streams share the lanes and
// however the pieces fall.
void tst_Md5::manyStreamsTogether()
{
    QFETCH(QVector<int>, sizes);
    QFETCH(int, piece);
    QFETCH(Md5::VectorLanes, lanes);
    // A false return is only logged, and the digests are still checked.
    if (!Md5::setVectorLanes(lanes))
        qInfo("this processor lacks these lanes: the streams go through the best it has");

    const int count = sizes.size();
    QVector<QByteArray> inputs;
    for (int i = 0; i < count; ++i)
        inputs.append(TestFiles::randomBytes(sizes[i], quint32(100 + i)));
    QVector<Md5> streams(count);
    // Every row has at least one size, so dereferencing the max_element result is valid.
    const int longest = *std::max_element(sizes.cbegin(), sizes.cend());
    const int step = piece > 0 ? piece : qMax(longest, 1);
    for (int at = 0; at < longest; at += step) {
        QVector<Md5*> pointers;
        QVector<const char*> data;
        QVector<qint64> lengths;
        for (int i = 0; i < count; ++i) {
            // The streams vector is never resized after construction, so these element addresses
            // stay valid across all calls.
            pointers.append(&streams[i]);
            data.append(inputs[i].constData() + qMin(at, sizes[i]));
            // In the split-block row, the 7001-byte stream gets 1 byte at offset 7000 and 0 bytes
            // from offset 8000 on, while the longer streams go on.
            lengths.append(qBound(0, sizes[i] - at, step));
        }
        Md5::addData(pointers.constData(), data.constData(), lengths.constData(), count);
    }
    // setVectorLanes is static, so this keeps the lanes chosen for this row from carrying into
    // later rows and tests.
    Md5::setVectorLanes(Md5::VectorLanes::Best);
    for (int i = 0; i < count; ++i)
        QVERIFY2(streams[i].hex() == reference(inputs[i]), qPrintable(QString::number(i)));
}

QTEST_GUILESS_MAIN(tst_Md5)
#include "tst_Md5.moc"
