/*
 * Tests a registry key that is kept as one JSON file per key below XDG_CONFIG_HOME and that
 * follows the rules of the Windows registry. Keys and value names match in any letter case,
 * creating a key also makes its parents, values keep their first place, and handles read or write
 * only as their access allows. initTestCase points XDG_CONFIG_HOME at a temporary folder once, and
 * init empties the tree of keys before each test, so every test starts with no keys. keyFile gives
 * the file where KeyPath is stored, so that tests can set its time, write it by hand or delete it
 * behind an open handle.
 */
#include "platform/RegistryKey.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

using Platform::RegistryKey;
using Platform::RegistryValue;
using Platform::RegistryValueType;

Q_DECLARE_METATYPE(RegistryValueType)

namespace {

// Levels are separated by backslashes; keyFile shows each level becoming a folder and the last
// level a .reg file.
const std::string KeyPath = "SOFTWARE\\Quillmark\\Varden Online Client";

// QByteArray::toStdString copies by size, so embedded zero bytes in test data survive.
std::string bytes(const QByteArray& data)
{
    return data.toStdString();
}

// Sets a file's modification time; the file must exist.
bool setModified(const QString& path, const QDateTime& time)
{
    // ReadWrite opens an existing file without truncating it; setFileTime needs the file to be
    // open.
    QFile file(path);
    return file.open(QIODevice::ReadWrite) && file.setFileTime(time, QFileDevice::FileModificationTime);
}

} // namespace

class tst_RegistryKey : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void missingKeyIsNotFound();
    void createMakesKeyAndParents();
    void keysAreFoundInAnyLetterCase();
    void unsupportedKeyNamesAreRefused_data();
    void unsupportedKeyNamesAreRefused();

    void valuesRoundTrip_data();
    void valuesRoundTrip();
    void enumerationKeepsOrderAndReplacesInPlace();
    void otherHandlesSeeChanges();
    void accessIsEnforced();
    void lastWriteTimeIsTheFileTime();
    void handWrittenFileIsRead();
    void malformedEntriesAreSkipped();
    void corruptFileFailsToOpen();
    void writeToDeletedKeyFails();
    void invalidUtf8IsRefused();

    void fileTimeConversion_data();
    void fileTimeConversion();

private:
    QString keyFile() const;

    // The root folder for the whole run; every key file lives below it.
    QTemporaryDir m_config;
};

void tst_RegistryKey::initTestCase()
{
    QVERIFY(m_config.isValid());
    // Set before any key is opened, so every RegistryKey in this process resolves its files below
    // the temporary folder.
    qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8());
}

void tst_RegistryKey::init()
{
    // removeRecursively also returns true when the folder does not exist yet, so the first test
    // passes this check.
    QVERIFY(QDir(m_config.path() + "/quillmark-registry").removeRecursively());
}

QString tst_RegistryKey::keyFile() const
{
    return m_config.path() + "/quillmark-registry/HKEY_CURRENT_USER/SOFTWARE/Quillmark/Varden Online Client.reg";
}

void tst_RegistryKey::missingKeyIsNotFound()
{
    RegistryKey key;
    QCOMPARE(key.open(KeyPath, RegistryKey::Access::Read), RegistryKey::OpenResult::NotFound);
    QVERIFY(!key.isOpen());
    QVERIFY(QString::fromStdString(key.errorText()).contains("does not exist"));
    // A failed open must leave no folders behind.
    QVERIFY(!QFileInfo::exists(m_config.path() + "/quillmark-registry/HKEY_CURRENT_USER/SOFTWARE"));
}

void tst_RegistryKey::createMakesKeyAndParents()
{
    RegistryKey key;
    QVERIFY2(key.create(KeyPath), key.errorText().c_str());
    QVERIFY(key.isOpen());
    QVERIFY(QFileInfo(keyFile()).isFile());

    // Starts at 99 so the comparison below proves that queryInfo actually writes the count.
    std::size_t count = 99;
    std::int64_t written = 0;
    QVERIFY(key.queryInfo(count, written));
    QCOMPARE(count, std::size_t(0));

    // The keys above exist as well, as after RegCreateKeyEx.
    RegistryKey parent;
    // The parent opens, and it holds no values of its own.
    QCOMPARE(parent.open("SOFTWARE\\Quillmark", RegistryKey::Access::Read), RegistryKey::OpenResult::Opened);
    QVERIFY(parent.queryInfo(count, written));
    QCOMPARE(count, std::size_t(0));

    // Creating an existing key opens it and keeps its values.
    QVERIFY(key.setDWord("kept", 7));
    RegistryKey again;
    QVERIFY(again.create(KeyPath));
    RegistryValue value;
    QVERIFY(again.readValue("kept", value));
    QCOMPARE(value.dword, 7u);
}

void tst_RegistryKey::keysAreFoundInAnyLetterCase()
{
    RegistryKey key;
    // Created with "Software"; the opens below use other spellings.
    QVERIFY(key.create("Software\\Quillmark\\Varden Online Client"));
    QVERIFY(key.setText("t", "x"));

    RegistryKey other;
    QCOMPARE(other.open("SOFTWARE\\quillmark\\VARDEN ONLINE CLIENT", RegistryKey::Access::Read),
             RegistryKey::OpenResult::Opened);
    RegistryValue value;
    // Value names match in any case as well: "T" finds "t".
    QVERIFY(other.readValue("T", value));
    QCOMPARE(value.text, std::string("x"));
    // No second spelling was made on disk.
    QCOMPARE(QDir(m_config.path() + "/quillmark-registry/HKEY_CURRENT_USER")
                 .entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             QStringList{"Software"});
}

// Each name here cannot map cleanly to one folder or file level: an empty path or level, "..", a
// slash inside a level, or a name ending in the key files' own .reg suffix.
void tst_RegistryKey::unsupportedKeyNamesAreRefused_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("empty path") << "";
    QTest::newRow("empty level") << "SOFTWARE\\\\Quillmark";
    QTest::newRow("dot dot") << "SOFTWARE\\..\\Quillmark";
    QTest::newRow("slash") << "SOFTWARE\\a/b";
    QTest::newRow("file suffix") << "SOFTWARE\\x.reg";
}

void tst_RegistryKey::unsupportedKeyNamesAreRefused()
{
    QFETCH(QString, path);
    RegistryKey key;
    QVERIFY(!key.create(path.toStdString()));
    QVERIFY(QString::fromStdString(key.errorText()).contains("not support"));
    // Open answers Failed rather than NotFound, telling a refused name apart from a missing key.
    QCOMPARE(key.open(path.toStdString(), RegistryKey::Access::Read), RegistryKey::OpenResult::Failed);
}

// The dword column is used only by DWord rows, and the data column only by the other rows.
void tst_RegistryKey::valuesRoundTrip_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<RegistryValueType>("type");
    QTest::addColumn<quint32>("dword");
    QTest::addColumn<QByteArray>("data"); // UTF-8 text or raw bytes

    QTest::newRow("dword zero") << "Zero_h1" << RegistryValueType::DWord << 0u << QByteArray();
    // 0xFFFFFFFF checks that the full unsigned 32-bit range survives the file.
    QTest::newRow("dword max") << "Screenmanager Resolution Width_h182942802" << RegistryValueType::DWord << 0xFFFFFFFFu
                               << QByteArray();
    QTest::newRow("text") << "Title" << RegistryValueType::Text << 0u
                          << QByteArray("line \"one\"\nzwei \xc3\xa4\xe2\x82\xac\t\\end");
    QTest::newRow("empty text") << "Empty" << RegistryValueType::Text << 0u << QByteArray();
    // The explicit length of 8 keeps the zero byte and the bytes that follow it.
    QTest::newRow("binary with zeros") << "VardenLanguage_h2249908232" << RegistryValueType::Binary << 0u
                                       << QByteArray("FR-FR\0\xff\x01", 8);
    QTest::newRow("empty binary") << "Nothing" << RegistryValueType::Binary << 0u << QByteArray();
    // The empty name is the key's default value, and it round-trips like any other value.
    QTest::newRow("default value") << "" << RegistryValueType::DWord << 5u << QByteArray();
}

void tst_RegistryKey::valuesRoundTrip()
{
    QFETCH(QString, name);
    QFETCH(RegistryValueType, type);
    QFETCH(quint32, dword);
    QFETCH(QByteArray, data);

    {
        RegistryKey key;
        QVERIFY(key.create(KeyPath));
        // Written twice with another type first: the type changes with the value.
        QVERIFY(type == RegistryValueType::Text ? key.setDWord(name.toStdString(), 1)
                                                : key.setText(name.toStdString(), "x"));
        bool set = false;
        if (type == RegistryValueType::DWord)
            set = key.setDWord(name.toStdString(), dword);
        else if (type == RegistryValueType::Text)
            set = key.setText(name.toStdString(), bytes(data));
        else
            set = key.setBinary(name.toStdString(), bytes(data));
        QVERIFY2(set, key.errorText().c_str());
        QVERIFY(key.flush());
    }

    RegistryKey key;
    QCOMPARE(key.open(KeyPath, RegistryKey::Access::Read), RegistryKey::OpenResult::Opened);
    std::size_t count = 0;
    std::int64_t written = 0;
    QVERIFY(key.queryInfo(count, written));
    QCOMPARE(count, std::size_t(1));
    std::string readName;
    RegistryValue value;
    QVERIFY(key.enumValue(0, readName, value));
    QCOMPARE(QString::fromStdString(readName), name);
    QCOMPARE(value.type, type);
    if (type == RegistryValueType::DWord)
        QCOMPARE(value.dword, dword);
    else if (type == RegistryValueType::Text)
        QCOMPARE(QByteArray::fromStdString(value.text), data);
    else
        QCOMPARE(QByteArray::fromStdString(value.bytes), data);
    // An index equal to the count is past the end and fails.
    QVERIFY(!key.enumValue(1, readName, value));
}

void tst_RegistryKey::enumerationKeepsOrderAndReplacesInPlace()
{
    RegistryKey key;
    QVERIFY(key.create(KeyPath));
    QVERIFY(key.setDWord("b_h1", 1));
    QVERIFY(key.setDWord("a_h2", 2));
    QVERIFY(key.setText("c", "three"));
    // Value names compare case-insensitively: this replaces "a_h2" and keeps its place and spelling.
    QVERIFY(key.setDWord("A_H2", 20));

    std::vector<std::string> names;
    QVERIFY(key.valueNames(names));
    // Names keep the order in which they were first set and their first spelling.
    QCOMPARE(names, (std::vector<std::string>{"b_h1", "a_h2", "c"}));
    RegistryValue value;
    QVERIFY(key.readValue("a_h2", value));
    QCOMPARE(value.dword, 20u);
    // A missing value fails, and the error text names it.
    QVERIFY(!key.readValue("missing", value));
    QVERIFY(QString::fromStdString(key.errorText()).contains("missing"));
}

void tst_RegistryKey::otherHandlesSeeChanges()
{
    RegistryKey reader;
    RegistryKey writer;
    QVERIFY(writer.create(KeyPath));
    QCOMPARE(reader.open(KeyPath, RegistryKey::Access::Read), RegistryKey::OpenResult::Opened);
    // Written after reader was opened; reader must still see the new value.
    QVERIFY(writer.setDWord("later", 3));
    RegistryValue value;
    QVERIFY(reader.readValue("later", value));
    QCOMPARE(value.dword, 3u);
}

void tst_RegistryKey::accessIsEnforced()
{
    RegistryKey created;
    QVERIFY(created.create(KeyPath));
    QVERIFY(created.setDWord("v", 1));

    // A read-only handle refuses writes, and its error says why.
    RegistryKey readOnly;
    QCOMPARE(readOnly.open(KeyPath, RegistryKey::Access::Read), RegistryKey::OpenResult::Opened);
    QVERIFY(!readOnly.setDWord("v", 2));
    QVERIFY(QString::fromStdString(readOnly.errorText()).contains("reading only"));

    RegistryKey writeOnly;
    QCOMPARE(writeOnly.open(KeyPath, RegistryKey::Access::Write), RegistryKey::OpenResult::Opened);
    RegistryValue value;
    // A write-only handle refuses reads but may write.
    QVERIFY(!writeOnly.readValue("v", value));
    QVERIFY(writeOnly.setDWord("v", 3));

    // The creating handle sees the value written through writeOnly.
    QVERIFY(created.readValue("v", value));
    QCOMPARE(value.dword, 3u);

    // A handle that was never opened can neither write nor flush.
    RegistryKey closed;
    QVERIFY(!closed.setDWord("v", 4));
    QVERIFY(!closed.flush());
}

void tst_RegistryKey::lastWriteTimeIsTheFileTime()
{
    RegistryKey key;
    QVERIFY(key.create(KeyPath));
    // 1500000000 seconds is a fixed past time; queryInfo must report the file's modification time
    // as Unix seconds.
    const QDateTime past = QDateTime::fromSecsSinceEpoch(1500000000);
    QVERIFY(setModified(keyFile(), past));

    std::size_t count = 0;
    std::int64_t written = 0;
    QVERIFY(key.queryInfo(count, written));
    QCOMPARE(written, std::int64_t(1500000000));

    // Taken before the write, so the new write time must be at least this value.
    const std::int64_t before = QDateTime::currentSecsSinceEpoch();
    QVERIFY(key.setDWord("v", 1));
    QVERIFY(key.queryInfo(count, written));
    QVERIFY(written >= before);
}

void tst_RegistryKey::handWrittenFileIsRead()
{
    // Writes the key file by hand after making its folders.
    QVERIFY(QDir().mkpath(QFileInfo(keyFile()).path()));
    QFile file(keyFile());
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Binary data is hex with two digits per byte, so "46522D465200" gives the 6 bytes compared
    // below; REG_QWORD is a type RegistryKey reads only as Other.
    file.write(R"({ "format": "quillmark-registry-key", "version": 1, "values": [
        { "name": "Width_h1", "type": "REG_DWORD", "data": 1920 },
        { "name": "Title", "type": "REG_SZ", "data": "text" },
        { "name": "Blob", "type": "REG_BINARY", "data": "46522D465200" },
        { "name": "Big", "type": "REG_QWORD", "data": 5 } ] })");
    file.close();

    RegistryKey key;
    QCOMPARE(key.open(KeyPath, RegistryKey::Access::Read), RegistryKey::OpenResult::Opened);
    RegistryValue value;
    // Found although the file spells it "Width_h1".
    QVERIFY(key.readValue("width_h1", value));
    QCOMPARE(value.type, RegistryValueType::DWord);
    QCOMPARE(value.dword, 1920u);
    QVERIFY(key.readValue("Title", value));
    QCOMPARE(value.text, std::string("text"));
    QVERIFY(key.readValue("Blob", value));
    QCOMPARE(value.bytes, std::string("FR-FR\0", 6));
    QVERIFY(key.readValue("Big", value));
    QCOMPARE(value.type, RegistryValueType::Other);

    // A change rewrites the file in the same format and keeps the value it does not know.
    RegistryKey writer;
    QCOMPARE(writer.open(KeyPath, RegistryKey::Access::Write), RegistryKey::OpenResult::Opened);
    QVERIFY(writer.setBinary("Blob", std::string("\x01\xab", 2)));
    // Reopens the same QFile, closed above, to read the rewritten file.
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonObject document = QJsonDocument::fromJson(file.readAll()).object();
    QCOMPARE(document.value("format").toString(), QString("quillmark-registry-key"));
    QCOMPARE(document.value("version").toInt(), 1);
    const QJsonArray values = document.value("values").toArray();
    // All four values stay in their order; Blob at index 2 is written as lowercase hex, and the
    // unknown REG_QWORD at index 3 keeps its type.
    QCOMPARE(values.size(), 4);
    QCOMPARE(values.at(2).toObject().value("data").toString(), QString("01ab"));
    QCOMPARE(values.at(3).toObject().value("type").toString(), QString("REG_QWORD"));
}

void tst_RegistryKey::malformedEntriesAreSkipped()
{
    QVERIFY(QDir().mkpath(QFileInfo(keyFile()).path()));
    QFile file(keyFile());
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The first four entries are each malformed: a DWORD one above 4294967295, a negative DWORD,
    // hex of odd length, and an entry without a name.
    file.write(R"({ "format": "quillmark-registry-key", "version": 1, "values": [
        { "name": "TooBig", "type": "REG_DWORD", "data": 4294967296 },
        { "name": "Negative", "type": "REG_DWORD", "data": -1 },
        { "name": "OddHex", "type": "REG_BINARY", "data": "abc" },
        { "type": "REG_SZ", "data": "no name" },
        { "name": "Good", "type": "REG_SZ", "data": "yes" } ] })");
    file.close();

    RegistryKey key;
    QCOMPARE(key.open(KeyPath, RegistryKey::Access::Read), RegistryKey::OpenResult::Opened);
    std::size_t count = 0;
    std::int64_t written = 0;
    QVERIFY(key.queryInfo(count, written));
    // Malformed entries still count in queryInfo, but enumValue fails on their indexes and
    // valueNames leaves them out, so "Good" stays at index 4.
    QCOMPARE(count, std::size_t(5));
    std::string name;
    RegistryValue value;
    for (std::size_t index = 0; index < 4; ++index)
        QVERIFY2(!key.enumValue(index, name, value), std::to_string(index).c_str());
    QVERIFY(key.enumValue(4, name, value));
    QCOMPARE(name, std::string("Good"));
    std::vector<std::string> names;
    QVERIFY(key.valueNames(names));
    QCOMPARE(names, std::vector<std::string>{"Good"});
}

void tst_RegistryKey::corruptFileFailsToOpen()
{
    QVERIFY(QDir().mkpath(QFileInfo(keyFile()).path()));
    QFile file(keyFile());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("{ not json");
    file.close();

    RegistryKey key;
    QCOMPARE(key.open(KeyPath, RegistryKey::Access::Read), RegistryKey::OpenResult::Failed);
    QVERIFY(QString::fromStdString(key.errorText()).contains(keyFile()));
    // Creating does not overwrite what it cannot read.
    QVERIFY(!key.create(KeyPath));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("{ not json"));
}

void tst_RegistryKey::writeToDeletedKeyFails()
{
    RegistryKey key;
    QVERIFY(key.create(KeyPath));
    QVERIFY(QFile::remove(keyFile()));
    // The folder of the key goes too, so the write below cannot simply recreate the file.
    QVERIFY(QDir(QFileInfo(keyFile()).path()).removeRecursively());
    QVERIFY(!key.setDWord("v", 1));
    QVERIFY(QString::fromStdString(key.errorText()).contains("deleted"));
    // The failed write did not bring the file back.
    QVERIFY(!QFileInfo::exists(keyFile()));
}

void tst_RegistryKey::invalidUtf8IsRefused()
{
    RegistryKey key;
    QVERIFY(key.create(KeyPath));
    QVERIFY(key.setText("good", "kept"));
    // Text that is not valid UTF-8 is refused; a lone lead byte as a value name is refused as
    // well.
    QVERIFY(!key.setText("bad", "\xff\xfe"));
    QVERIFY(QString::fromStdString(key.errorText()).contains("UTF-8"));
    QVERIFY(!key.setDWord("\xc3", 1));
    std::vector<std::string> names;
    QVERIFY(key.valueNames(names));
    // Neither refused write stored anything; only "good" remains.
    QCOMPARE(names, std::vector<std::string>{"good"});
}

// A file time counts 100-nanosecond steps since the Windows epoch, and 116444736000000000 of them
// is the Unix epoch. For example, 131444736000000000 minus that offset is 15000000000000000 steps,
// and dividing by 10000000 gives 1500000000 seconds.
void tst_RegistryKey::fileTimeConversion_data()
{
    QTest::addColumn<quint64>("fileTime");
    QTest::addColumn<qint64>("seconds");
    QTest::newRow("1970") << Q_UINT64_C(116444736000000000) << Q_INT64_C(0);
    // 9999999 steps are 0.9999999 seconds, and that fraction is dropped rather than rounded up.
    QTest::newRow("fraction dropped") << Q_UINT64_C(116444736009999999) << Q_INT64_C(0);
    QTest::newRow("2017-07-14T02:40:00Z") << Q_UINT64_C(131444736000000000) << Q_INT64_C(1500000000);
    // Zero lies before the Unix epoch and gives a negative count of seconds.
    QTest::newRow("1601") << Q_UINT64_C(0) << Q_INT64_C(-11644473600);
}

void tst_RegistryKey::fileTimeConversion()
{
    QFETCH(quint64, fileTime);
    QFETCH(qint64, seconds);
    QCOMPARE(Platform::fileTimeToUnixSeconds(fileTime), seconds);
}

QTEST_GUILESS_MAIN(tst_RegistryKey)
#include "tst_RegistryKey.moc"
