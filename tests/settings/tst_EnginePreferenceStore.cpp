/*
 * Checks EnginePreferenceStore against a registry key kept as a .reg file under a temporary config
 * home. initTestCase points XDG_CONFIG_HOME at m_config once, and init deletes the registry folder
 * inside it before every test, so each test starts without the key. The helpers write values
 * straight through RegistryKey with hash-suffixed names and read back every value by its full
 * name, so each test compares what the store reports or saves with what the key really holds.
 */
#include "platform/RegistryKey.h"
#include "settings/EnginePreferenceStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

using Platform::RegistryKey;
using Platform::RegistryValue;
using Platform::RegistryValueType;

namespace {

// Backslash-separated, the same path keyPath() gives for the company and product names every test
// passes to the store.
const std::string KeyPath = "SOFTWARE\\Quillmark\\Varden Online Client";
const QString Width = QStringLiteral("Screenmanager Resolution Width");

// The key as the game left it.
bool writeGameValues()
{
    RegistryKey key;
    // Each write runs only if the ones before it succeeded. The binary value keeps all 13 bytes,
    // its zero and the bytes after it included; Title and Unsigned carry suffixes the store strips
    // when loading, NoSuffix has none, and 0xFFFFFFFE lies above the signed 32-bit range.
    return key.create(KeyPath) && key.setDWord("Screenmanager Resolution Width_h182942802", 1920) &&
           key.setBinary("VardenLanguage_h3624193661", std::string("FR-FR\0garbage", 13)) &&
           key.setText("Title_h42", "Varden") && key.setDWord("NoSuffix", 5) &&
           key.setDWord("Unsigned_h1", 0xFFFFFFFEu);
}

// Every value of the key by its full registry name.
QMap<QString, RegistryValue> registryValues()
{
    // A key that cannot be opened for reading gives an empty map, the same as an empty key; QMap
    // keeps names sorted, which the key-list comparison in saveWritesOnlyChangedNames relies on.
    QMap<QString, RegistryValue> values;
    RegistryKey key;
    if (key.open(KeyPath, RegistryKey::Access::Read) != RegistryKey::OpenResult::Opened)
        return values;
    std::size_t count = 0;
    std::int64_t written = 0;
    // queryInfo fills the value count that bounds the loop; the write time it also returns is not
    // used here, and any value enumValue fails on is skipped.
    key.queryInfo(count, written);
    for (std::size_t index = 0; index < count; ++index) {
        std::string name;
        RegistryValue value;
        if (key.enumValue(index, name, value))
            values.insert(QString::fromStdString(name), value);
    }
    return values;
}

} // namespace

class tst_EnginePreferenceStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void nameHash_data();
    void nameHash();
    void keyPathOfCompanyAndProduct();

    void missingKeyIsCreated();
    void loadKeepsTypesAndSuffixes();
    void saveWritesOnlyChangedNames();
    void negativeValuesRoundTrip();
    void writeTimeIsTheKeysWriteTime();
    void unreadableKeyFailsToLoadAndSave();
    void saveToDeletedKeyFails();

private:
    QString keyFile() const;

    QTemporaryDir m_config;
};

void tst_EnginePreferenceStore::initTestCase()
{
    QVERIFY(m_config.isValid());
    // Set before any store or key is opened, so key files are placed under m_config, where
    // keyFile() looks for them.
    qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8());
}

void tst_EnginePreferenceStore::init()
{
    // removeRecursively also succeeds when the folder does not exist yet, as before the first
    // test.
    QVERIFY(QDir(m_config.path() + "/quillmark-registry").removeRecursively());
}

QString tst_EnginePreferenceStore::keyFile() const
{
    return m_config.path() + "/quillmark-registry/HKEY_CURRENT_USER/SOFTWARE/Quillmark/Varden Online Client.reg";
}

void tst_EnginePreferenceStore::nameHash_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<quint32>("hash");
    // The empty name gives 5381, and the width row's hash is the suffix writeGameValues uses, so
    // those two must change together.
    QTest::newRow("empty") << "" << 5381u;
    QTest::newRow("a") << "a" << 177604u;
    QTest::newRow("fullscreen") << "Screenmanager Is Fullscreen mode" << 3981298716u;
    QTest::newRow("monitor") << "UnitySelectMonitor" << 17969598u;
    QTest::newRow("width") << "Screenmanager Resolution Width" << 182942802u;
    // Bytes from 0x80 up are sign-extended: "é" is C3 A9.
    QTest::newRow("non-ASCII") << QString::fromUtf8("\xc3\xa9") << 5859471u;
}

void tst_EnginePreferenceStore::nameHash()
{
    QFETCH(QString, name);
    QFETCH(quint32, hash);
    QCOMPARE(EnginePreferenceStore::NameHash(name), hash);
}

void tst_EnginePreferenceStore::keyPathOfCompanyAndProduct()
{
    // keyPath joins SOFTWARE, company and product with backslashes; valueName appends "_h" and the
    // decimal NameHash, 177604 for "a" as in the nameHash rows.
    const EnginePreferenceStore store("Quillmark", "Varden Online Client");
    QCOMPARE(store.keyPath(), QString("SOFTWARE\\Quillmark\\Varden Online Client"));
    QCOMPARE(store.valueName("a"), QString("a_h177604"));
}

void tst_EnginePreferenceStore::missingKeyIsCreated()
{
    EnginePreferenceStore store("Quillmark", "Varden Online Client");
    QVERIFY(!store.isLoaded());
    // Load on a missing key creates the key file with no values and still succeeds.
    QVERIFY(store.Load());
    QVERIFY(store.isLoaded());
    QVERIFY(QFileInfo(keyFile()).isFile());
    QVERIFY(registryValues().isEmpty());
    QVERIFY(!store.Contains(Width));
    // An absent name reads as 0 and as a null string, not merely an empty one.
    QCOMPARE(store.GetInt(Width), 0);
    QVERIFY(store.GetString(Width).isNull());
}

void tst_EnginePreferenceStore::loadKeepsTypesAndSuffixes()
{
    QVERIFY(writeGameValues());
    EnginePreferenceStore store("Quillmark", "Varden Online Client");
    QVERIFY(store.Load());

    QVERIFY(store.Contains(Width));
    // A DWORD loads as an unsigned QVariant that GetString renders in decimal; valueName gives the
    // decorated name the key holds.
    QCOMPARE(store.GetValue(Width).type(), QVariant::UInt);
    QCOMPARE(store.GetInt(Width), 1920);
    QCOMPARE(store.GetString(Width), QString("1920"));
    QCOMPARE(store.valueName(Width), QString("Screenmanager Resolution Width_h182942802"));

    // A binary value ends at its first zero byte and reads as UTF-8 text.
    QCOMPARE(store.GetValue("VardenLanguage").type(), QVariant::ByteArray);
    QCOMPARE(store.GetValue("VardenLanguage").toByteArray(), QByteArray("FR-FR"));
    QCOMPARE(store.GetString("VardenLanguage"), QString("FR-FR"));

    QCOMPARE(store.GetValue("Title").type(), QVariant::String);
    QCOMPARE(store.GetString("Title"), QString("Varden"));
    QCOMPARE(store.GetInt("Title"), 0);

    // A name without "_" is its own plain name.
    QCOMPARE(store.GetInt("NoSuffix"), 5);
    // The decorated name is no entry of its own: loaded names are keyed by the part before the
    // suffix.
    QVERIFY(!store.Contains("Screenmanager Resolution Width_h182942802"));
    // 0xFFFFFFFE taken as signed 32 bits is -2.
    QCOMPARE(store.GetInt("Unsigned"), -2);
}

void tst_EnginePreferenceStore::saveWritesOnlyChangedNames()
{
    QVERIFY(writeGameValues());
    EnginePreferenceStore store("Quillmark", "Varden Online Client");
    QVERIFY(store.Load());
    // One loaded name changes and two new ones are added, all only in memory until Save.
    store.SetInt(Width, 1280);
    store.SetInt("a", 7);
    store.SetInt("Screenmanager Is Fullscreen mode", 1);
    QCOMPARE(store.GetInt(Width), 1280);
    QVERIFY(registryValues().value("Screenmanager Resolution Width_h182942802").dword == 1920u); // not before Save
    QVERIFY2(store.Save(), qPrintable(store.errorString()));

    const QMap<QString, RegistryValue> values = registryValues();
    // Save keeps the five names loaded from the key, Width now with its new value, and adds the
    // two new names with their hash suffixes; sorted, "a_h177604" comes last because lowercase
    // letters follow uppercase ones.
    QCOMPARE(values.keys(), (QStringList{"NoSuffix", "Screenmanager Is Fullscreen mode_h3981298716",
                                         "Screenmanager Resolution Width_h182942802", "Title_h42", "Unsigned_h1",
                                         "VardenLanguage_h3624193661", "a_h177604"}));
    QCOMPARE(values["Screenmanager Resolution Width_h182942802"].type, RegistryValueType::DWord);
    QCOMPARE(values["Screenmanager Resolution Width_h182942802"].dword, 1280u);
    QCOMPARE(values["a_h177604"].type, RegistryValueType::DWord);
    QCOMPARE(values["a_h177604"].dword, 7u);
    QCOMPARE(values["Screenmanager Is Fullscreen mode_h3981298716"].dword, 1u);
    // Loaded values keep their type and bytes, garbage after the zero included.
    QCOMPARE(values["VardenLanguage_h3624193661"].type, RegistryValueType::Binary);
    QCOMPARE(values["VardenLanguage_h3624193661"].bytes, std::string("FR-FR\0garbage", 13));
    QCOMPARE(values["Title_h42"].type, RegistryValueType::Text);
}

void tst_EnginePreferenceStore::negativeValuesRoundTrip()
{
    EnginePreferenceStore store("Quillmark", "Varden Online Client");
    QVERIFY(store.Load());
    // -1 is stored as the DWORD 0xFFFFFFFF, and a second store that loads the key reads it back as
    // -1.
    store.SetInt("DisplayMode", -1);
    QVERIFY(store.Save());
    QCOMPARE(registryValues().value("DisplayMode_h1925482108").dword, 0xFFFFFFFFu);

    EnginePreferenceStore reloaded("Quillmark", "Varden Online Client");
    QVERIFY(reloaded.Load());
    QCOMPARE(reloaded.GetInt("DisplayMode"), -1);
}

void tst_EnginePreferenceStore::writeTimeIsTheKeysWriteTime()
{
    QVERIFY(writeGameValues());
    // Set on the key file after the values are written, so the store must report the file's
    // modification time, whole seconds here; before Load the time is invalid.
    const QDateTime written = QDateTime::fromSecsSinceEpoch(1600000000);
    QFile file(keyFile());
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(written, QFileDevice::FileModificationTime));
    file.close();

    EnginePreferenceStore store("Quillmark", "Varden Online Client");
    QVERIFY(!store.GetWriteTime().isValid());
    QVERIFY(store.Load());
    QCOMPARE(store.GetWriteTime(), written);
}

void tst_EnginePreferenceStore::unreadableKeyFailsToLoadAndSave()
{
    QVERIFY(QDir().mkpath(QFileInfo(keyFile()).path()));
    QFile file(keyFile());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("broken");
    file.close();

    EnginePreferenceStore store("Quillmark", "Varden Online Client");
    // A failed Load leaves the store unloaded with an error naming the file; Save then fails too
    // and leaves the file's bytes as they were.
    QVERIFY(!store.Load());
    QVERIFY(!store.isLoaded());
    QVERIFY(store.errorString().contains(keyFile()));
    store.SetInt("a", 1);
    QVERIFY(!store.Save());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("broken"));
}

void tst_EnginePreferenceStore::saveToDeletedKeyFails()
{
    EnginePreferenceStore store("Quillmark", "Varden Online Client");
    QVERIFY(store.Load());
    // The key is removed after a successful Load; Save must report an error instead of recreating
    // the file.
    QVERIFY(QDir(m_config.path() + "/quillmark-registry").removeRecursively());
    store.SetInt("a", 1);
    QVERIFY(!store.Save());
    QVERIFY(!store.errorString().isEmpty());
    QVERIFY(!QFileInfo::exists(keyFile()));
}

QTEST_GUILESS_MAIN(tst_EnginePreferenceStore)
#include "tst_EnginePreferenceStore.moc"
