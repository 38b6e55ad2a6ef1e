// The three update-file readers: manifest, table of contents and patch manifest, and the rule that keeps
// server-supplied paths inside the game folder.

#include "log/Logger.h"
#include "update/UpdateFormats.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

class CaptureDestination : public Logging::Destination
{
public:
    void write(const QString& message, Logging::Level) override { m_lines.append(message); }
    bool isValid() override { return true; }
    QStringList takeLines()
    {
        QStringList lines;
        lines.swap(m_lines);
        return lines;
    }

private:
    QStringList m_lines;
};

bool anyLineContains(const QStringList& lines, const QString& level, const QString& text)
{
    for (const QString& line : lines) {
        if (line.startsWith(level) && line.contains(text))
            return true;
    }
    return false;
}

} // namespace

class tst_UpdateFormats : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void safeRelativePath_data();
    void safeRelativePath();
    void leadingInt32_data();
    void leadingInt32();
    void manifest_data();
    void manifest();
    void manifestUpdates();
    void manifestKeepsEntriesBeforeFailure();
    void toc_data();
    void toc();
    void tocKeepsRecordsBeforeFailure();
    void patchManifest_data();
    void patchManifest();
    void patchManifestMissingFile();
    void patchAndTocMeetInOneRecord();
    void unsafePathsFailTheParse_data();
    void unsafePathsFailTheParse();

private:
    QString write(const QString& name, const QByteArray& content);

    QTemporaryDir m_dir;
    QSharedPointer<CaptureDestination> m_log;
};

void tst_UpdateFormats::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_log.reset(new CaptureDestination);
    Logger::instance().addDestination(m_log);
    Logger::instance().setLevel(Logging::Debug);
}

void tst_UpdateFormats::init()
{
    m_log->takeLines();
}

QString tst_UpdateFormats::write(const QString& name, const QByteArray& content)
{
    const QString path = m_dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
        return QString();
    return path;
}

void tst_UpdateFormats::safeRelativePath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("safe");

    QTest::newRow("parent") << "../a" << false;
    QTest::newRow("climbs after a level") << "a/../../b" << false;
    QTest::newRow("absolute") << "/etc/passwd" << false;
    QTest::newRow("drive backslash") << "C:\\x" << false;
    QTest::newRow("drive slash lower case") << "c:/x" << false;
    QTest::newRow("backslash parents") << "a\\..\\..\\b" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("leading backslash") << "\\server\\share" << false;
    QTest::newRow("stream name") << "a/b.zip:stream" << false;
    QTest::newRow("parent with trailing blank") << "a/.. /b" << false;
    QTest::newRow("three dots") << "a/.../b" << false;
    QTest::newRow("plain") << "a/b.zip" << true;
    QTest::newRow("dots inside a name") << "a..b.zip" << true;
    QTest::newRow("hidden") << ".hidden" << true;
    QTest::newRow("current folder segment") << "a/./b.zip" << true;
    QTest::newRow("folder entry") << "a/b/" << true;
}

void tst_UpdateFormats::safeRelativePath()
{
    QFETCH(QString, path);
    QFETCH(bool, safe);
    QCOMPARE(IsSafeRelativePath(path), safe);
}

void tst_UpdateFormats::leadingInt32_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");

    QTest::newRow("number") << "1234" << 1234;
    QTest::newRow("trailing letters") << "12abc" << 12;
    QTest::newRow("plus sign") << "+7" << 7;
    QTest::newRow("minus sign") << "-7x" << -7;
    QTest::newRow("no digits") << "abc" << 0;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("leading blank") << " 5" << 0;
    QTest::newRow("clamped") << "99999999999" << 2147483647;
    QTest::newRow("clamped negative") << "-99999999999" << int(-2147483647 - 1);
}

void tst_UpdateFormats::leadingInt32()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    QCOMPARE(LeadingInt32(text), value);
}

void tst_UpdateFormats::manifest_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<bool>("forceBefore");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("version");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("forceAfter");

    const QByteArray full = "<fullinstall file=\"g.zip\" version=\"1.2.3.4\" filesize=\"100\"/>";
    QTest::newRow("platform holds product")
        << QByteArray("<m><win32><vardenonline>" + full + "</vardenonline></win32></m>") << true << true << "g.zip"
        << "1.2.3.4" << 100 << true;
    QTest::newRow("product holds platform, any root, unknown elements")
        << QByteArray("<anything><x/><vardenonline><win32><extra a=\"1\"/>" + full +
                      "</win32></vardenonline></anything>")
        << true << true << "g.zip"
        << "1.2.3.4" << 100 << true;
    QTest::newRow("fullinstall outside the platform is ignored")
        << QByteArray("<m><vardenonline>" + full + "</vardenonline><win32/></m>") << true << true << ""
        << "" << 0 << true;
    QTest::newRow("another platform is ignored")
        << QByteArray("<m><linux><vardenonline>" + full + "</vardenonline></linux></m>") << true << true << ""
        << "" << 0 << true;
    QTest::newRow("only another product")
        << QByteArray("<m><win32><installer>" + full + "</installer></win32></m>") << true << false << ""
        << "" << 0 << true;
    QTest::newRow("force True") << QByteArray(
                                       "<m><win32><vardenonline><fullinstall file=\"g\" version=\"1.0.0.0\" "
                                       "filesize=\"1\" forceexplicitversion=\"True\"/></vardenonline></win32></m>")
                                << false << true << "g"
                                << "1.0.0.0" << 1 << true;
    QTest::newRow("force lower-case true") << QByteArray("<m><win32><vardenonline><fullinstall file=\"g\" "
                                                         "version=\"1.0.0.0\" filesize=\"1\" "
                                                         "forceexplicitversion=\"true\"/></vardenonline></win32></m>")
                                           << true << true << "g"
                                           << "1.0.0.0" << 1 << false;
    QTest::newRow("force absent keeps the default")
        << QByteArray("<m><win32><vardenonline>" + full + "</vardenonline></win32></m>") << false << true << "g.zip"
        << "1.2.3.4" << 100 << false;
    QTest::newRow("size with letters") << QByteArray(
                                              "<m><win32><vardenonline><fullinstall file=\"g\" "
                                              "version=\"1.0.0.0\" filesize=\"12abc\"/></vardenonline></win32></m>")
                                       << true << true << "g"
                                       << "1.0.0.0" << 12 << true;
    QTest::newRow("fullinstall without filesize")
        << QByteArray(
               "<m><win32><vardenonline><fullinstall file=\"g\" version=\"1.0.0.0\"/></vardenonline></win32></m>")
        << true << false << ""
        << "" << 0 << true;
    QTest::newRow("broken xml after the entry")
        << QByteArray("<m><win32><vardenonline>" + full + "</win32></m>") << true << false << "g.zip"
        << "1.2.3.4" << 100 << true;
}

void tst_UpdateFormats::manifest()
{
    QFETCH(QByteArray, xml);
    QFETCH(bool, forceBefore);
    QFETCH(bool, result);
    QFETCH(QString, file);
    QFETCH(QString, version);
    QFETCH(int, size);
    QFETCH(bool, forceAfter);

    UpdateTarget target;
    target.forceExplicitVersion = forceBefore;
    QList<PatchEntry> patches;
    PatchIndex index;
    QCOMPARE(ParseManifest("vardenonline", "win32", write("manifest.xml", xml), target, patches, index), result);
    QCOMPARE(target.fullInstallFile, file);
    QCOMPARE(target.availableVersion.isEmpty() ? QString() : target.availableVersion.versionText(false), version);
    if (!version.isEmpty()) {
        QCOMPARE(target.availableVersion.platform(), QString("win32"));
        QCOMPARE(target.availableVersion.product(), QString("vardenonline"));
    }
    QCOMPARE(target.fullInstallSize, size);
    QCOMPARE(target.forceExplicitVersion, forceAfter);
}

void tst_UpdateFormats::manifestUpdates()
{
    const QByteArray xml = "<m><win32><vardenonline>"
                           "<update file=\"p1\" fromversion=\"1.0.0.0\" toversion=\"1.1.0.0\" filesize=\"10\"/>"
                           "<update file=\"p2\" fromversion=\"1.0.5.0\" toversion=\"1.1.0.0\" filesize=\"20x\"/>"
                           "<update file=\"p3\" fromversion=\"1.0.0.0\" toversion=\"1.1.0.0\" filesize=\"30\"/>"
                           "</vardenonline></win32></m>";
    UpdateTarget target;
    QList<PatchEntry> patches;
    PatchIndex index;
    QVERIFY(ParseManifest("vardenonline", "win32", write("updates.xml", xml), target, patches, index));

    QCOMPARE(patches.size(), 3);
    QCOMPARE(patches[0].file, QString("p1"));
    QCOMPARE(patches[1].file, QString("p2"));
    QCOMPARE(patches[1].size, 20);
    QCOMPARE(patches[1].fromVersion.fullName(false), QString("vardenonline-win32-full-1.0.5.0"));
    QCOMPARE(patches[2].toVersion.fullName(false), QString("vardenonline-win32-full-1.1.0.0"));

    // The third entry repeats the first pair: one index entry, the folder recorded again.
    const Version to = Version::fromVersionText("1.1.0.0", "win32", "vardenonline");
    const Version from = Version::fromVersionText("1.0.0.0", "win32", "vardenonline");
    QCOMPARE(index.size(), 2);
    QCOMPARE(index.folder(to, from), QString("perfileupdate/vardenonline-win32-patch-1.0.000.0-to-1.1.000.0"));
    QVERIFY(index.contains(to, Version::fromVersionText("1.0.5.0", "win32", "vardenonline")));
    QVERIFY(!index.contains(from, to));

    // A later entry for the same pair replaces the folder.
    index.insert(to, from, "elsewhere");
    QCOMPARE(index.folder(to, from), QString("elsewhere"));
    QCOMPARE(index.size(), 2);
}

void tst_UpdateFormats::manifestKeepsEntriesBeforeFailure()
{
    const QByteArray xml = "<m><win32><vardenonline>"
                           "<update file=\"p1\" fromversion=\"1.0.0.0\" toversion=\"1.1.0.0\" filesize=\"10\"/>"
                           "<update file=\"p2\" fromversion=\"1.0.5.0\" filesize=\"20\"/>"
                           "<update file=\"p3\" fromversion=\"1.0.6.0\" toversion=\"1.1.0.0\" filesize=\"30\"/>"
                           "</vardenonline></win32></m>";
    UpdateTarget target;
    QList<PatchEntry> patches;
    PatchIndex index;
    QVERIFY(!ParseManifest("vardenonline", "win32", write("partial.xml", xml), target, patches, index));
    QCOMPARE(patches.size(), 1);
    QCOMPARE(index.size(), 1);

    QVERIFY(!ParseManifest("vardenonline", "win32", m_dir.filePath("missing.xml"), target, patches, index));
}

void tst_UpdateFormats::toc_data()
{
    QTest::addColumn<QByteArray>("element");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("md5");
    QTest::addColumn<quint64>("size");
    QTest::addColumn<quint64>("compressed");

    QTest::newRow("all attributes") << QByteArray("<file path=\"a.zip\" md5=\"m\" filesize=\"5000000000\" "
                                                  "compressedfilesize=\"42\"/>")
                                    << true << "m" << quint64(5000000000ull) << quint64(42);
    QTest::newRow("without compressed size")
        << QByteArray("<file path=\"a.zip\" md5=\"m\" filesize=\"7\"/>") << true << "m" << quint64(7) << quint64(0);
    QTest::newRow("compressed size no number")
        << QByteArray("<file path=\"a.zip\" md5=\"m\" filesize=\"7\" compressedfilesize=\"x\"/>") << true << "m"
        << quint64(7) << quint64(0);
    QTest::newRow("without md5") << QByteArray("<file path=\"a.zip\" filesize=\"7\"/>") << false << "" << quint64(0)
                                 << quint64(0);
    QTest::newRow("without filesize") << QByteArray("<file path=\"a.zip\" md5=\"m\"/>") << false << "" << quint64(0)
                                      << quint64(0);
}

void tst_UpdateFormats::toc()
{
    QFETCH(QByteArray, element);
    QFETCH(bool, result);
    QFETCH(QString, md5);
    QFETCH(quint64, size);
    QFETCH(quint64, compressed);

    FileMap map;
    QCOMPARE(ParseToc(write("toc.xml", "<toc><other/>" + element + "</toc>"), map), result);
    QCOMPARE(map.size(), result ? 1 : 0);
    const TocEntry entry = map.value("a.zip");
    QCOMPARE(entry.md5, md5);
    QCOMPARE(entry.fileSize, size);
    QCOMPARE(entry.compressedFileSize, compressed);
}

void tst_UpdateFormats::tocKeepsRecordsBeforeFailure()
{
    FileMap map;
    QVERIFY(!ParseToc(write("partial-toc.xml", "<toc><file path=\"a.zip\" md5=\"m\" filesize=\"1\"/>"
                                               "<file path=\"b.zip\" filesize=\"1\"/>"
                                               "<file path=\"c.zip\" md5=\"m\" filesize=\"1\"/></toc>"),
                      map));
    QCOMPARE(map.keys(), QStringList{"a.zip"});

    QVERIFY(
        !ParseToc(write("broken-toc.xml", "<toc><file path=\"d.zip\" md5=\"m\" filesize=\"1\"/><oops></toc>"), map));
    QCOMPARE(map.keys(), (QStringList{"a.zip", "d.zip"}));

    QVERIFY(!ParseToc(m_dir.filePath("missing-toc.xml"), map));
}

void tst_UpdateFormats::patchManifest_data()
{
    QTest::addColumn<QByteArray>("element");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("errorLine");
    QTest::addColumn<qint64>("patchSize");

    QTest::newRow("all attributes") << QByteArray(
                                           "<patchfile md5=\"old\" file=\"data/a.bin\" "
                                           "patchfile=\"data/a.bin.xdelta\" patchfilesize=\"99\" newmd5=\"new\"/>")
                                    << true << "" << qint64(99);
    QTest::newRow("without patchfilesize") << QByteArray("<patchfile md5=\"old\" file=\"data/a.bin\" "
                                                         "patchfile=\"data/a.bin.xdelta\" newmd5=\"new\"/>")
                                           << true << "" << qint64(0);
    QTest::newRow("without newmd5") << QByteArray("<patchfile md5=\"old\" file=\"data/a.bin\" "
                                                  "patchfile=\"data/a.bin.xdelta\"/>")
                                    << false << "malformed xml (patchfile)" << qint64(0);
    QTest::newRow("reader error") << QByteArray("<patchfile md5=\"old\" file=\"data/a.bin\" ") << false << ""
                                  << qint64(0);
}

void tst_UpdateFormats::patchManifest()
{
    QFETCH(QByteArray, element);
    QFETCH(bool, result);
    QFETCH(QString, errorLine);
    QFETCH(qint64, patchSize);

    const QString path = write("manifest_patch.xml", "<patch>" + element + "</patch>");
    FileMap map;
    QCOMPARE(ParsePatchManifest(path, "perfileupdate/p/", map), result);
    const QStringList lines = m_log->takeLines();
    QVERIFY2(anyLineContains(lines, "DEBUG", "ParsePatchManifest: "), qPrintable(lines.join('\n')));
    QVERIFY(anyLineContains(lines, "DEBUG", path));
    if (!result)
        QVERIFY2(anyLineContains(lines, "ERROR", errorLine), qPrintable(lines.join('\n')));
    QCOMPARE(map.size(), result ? 1 : 0);
    if (result) {
        const TocEntry entry = map.value("data/a.bin.zip");
        QCOMPARE(entry.patchMd5, QString("old"));
        QCOMPARE(entry.patchPath, QString("perfileupdate/p/data/a.bin.xdelta.zip"));
        QCOMPARE(entry.patchFileSize, patchSize);
        QVERIFY(entry.md5.isEmpty());
    }
}

void tst_UpdateFormats::patchManifestMissingFile()
{
    FileMap map;
    const QString path = m_dir.filePath("no-such-patch.xml");
    QVERIFY(!ParsePatchManifest(path, "perfileupdate/p", map));
    QVERIFY(anyLineContains(m_log->takeLines(), "ERROR", "Could not open "));
}

void tst_UpdateFormats::patchAndTocMeetInOneRecord()
{
    FileMap map;
    QVERIFY(ParsePatchManifest(write("pm.xml", "<p><patchfile md5=\"old\" file=\"x\" patchfile=\"x.xdelta\" "
                                               "patchfilesize=\"5\" newmd5=\"new\"/></p>"),
                               "perfileupdate/v1-to-v2", map));
    QVERIFY(ParseToc(write("t.xml", "<t><file path=\"x.zip\" md5=\"new\" filesize=\"10\" compressedfilesize=\"8\"/>"
                                    "<file path=\"y.zip\" md5=\"y\" filesize=\"1\"/></t>"),
                     map));
    QCOMPARE(map.size(), 2);
    const TocEntry x = map.value("x.zip");
    QCOMPARE(x.md5, QString("new"));
    QCOMPARE(x.fileSize, quint64(10));
    QCOMPARE(x.compressedFileSize, quint64(8));
    QCOMPARE(x.patchMd5, QString("old"));
    QCOMPARE(x.patchPath, QString("perfileupdate/v1-to-v2/x.xdelta.zip"));
    QCOMPARE(x.patchFileSize, qint64(5));
    QVERIFY(map.value("y.zip").patchPath.isEmpty());

    // A second table of contents replaces only its own fields.
    QVERIFY(ParseToc(write("t2.xml", "<t><file path=\"x.zip\" md5=\"newer\" filesize=\"11\"/></t>"), map));
    QCOMPARE(map.value("x.zip").md5, QString("newer"));
    QCOMPARE(map.value("x.zip").compressedFileSize, quint64(0));
    QCOMPARE(map.value("x.zip").patchMd5, QString("old"));
}

void tst_UpdateFormats::unsafePathsFailTheParse_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("path");

    const QStringList paths{"../evil.dll.zip", "a/../../evil.zip",    "/etc/passwd.zip",
                            "C:\\evil.zip",    "a\\..\\..\\evil.zip", ""};
    for (const QString& path : paths) {
        QTest::newRow(qPrintable("toc " + path)) << "toc" << path;
        QTest::newRow(qPrintable("file " + path)) << "file" << path;
        QTest::newRow(qPrintable("patchfile " + path)) << "patchfile" << path;
    }
}

void tst_UpdateFormats::unsafePathsFailTheParse()
{
    QFETCH(QString, kind);
    QFETCH(QString, path);

    const QString escaped = path.toHtmlEscaped();
    FileMap map;
    bool result = true;
    if (kind == "toc") {
        result =
            ParseToc(write("unsafe.xml", QString("<t><file path=\"ok.zip\" md5=\"m\" filesize=\"1\"/><file path=\"%1\" "
                                                 "md5=\"m\" filesize=\"1\"/></t>")
                                             .arg(escaped)
                                             .toUtf8()),
                     map);
    } else {
        const QString file = kind == "file" ? escaped : QString("ok");
        const QString patch = kind == "patchfile" ? escaped : QString("ok.xdelta");
        result =
            ParsePatchManifest(write("unsafe.xml", QString("<p><patchfile md5=\"m\" file=\"ok\" patchfile=\"ok.x\" "
                                                           "newmd5=\"n\"/><patchfile md5=\"m\" file=\"%1\" "
                                                           "patchfile=\"%2\" newmd5=\"n\"/></p>")
                                                       .arg(file, patch)
                                                       .toUtf8()),
                               "perfileupdate/p", map);
    }
    QVERIFY(!result);
    QCOMPARE(map.size(), 1); // the safe record before the refused one stays
    const QStringList lines = m_log->takeLines();
    // The line names the path as the log quotes it (backslashes doubled).
    QVERIFY2(anyLineContains(lines, "ERROR", "\"" + QString(path).replace("\\", "\\\\") + "\""),
             qPrintable(lines.join('\n')));
}

QTEST_GUILESS_MAIN(tst_UpdateFormats)
#include "tst_UpdateFormats.moc"
