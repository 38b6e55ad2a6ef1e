/*
 * Checks the platform helpers against independent sources: total physical memory against
 * `/proc/meminfo`, and a volume's free space against `QStorageInfo`. It also checks how the known
 * data and config folders are resolved from the XDG variables. `EnvironmentOverride` points `HOME`
 * at a temporary folder and sets, empties or clears one XDG variable for a single data row, then
 * restores both when the row's scope ends. Expected folders are written with "~", which is
 * replaced by that temporary home before comparing.
 */
#include "platform/KnownFolders.h"
#include "platform/SystemMemory.h"
#include "platform/VolumeSpace.h"
#include "util/FileHelpers.h"

#include <QDir>
#include <QFile>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Sets or clears an environment variable for the life of the object, then puts the old value back.
class EnvironmentOverride
{
public:
    // The previous state is captured before anything changes, so the destructor can restore it.
    // With set false the variable is removed; with set true and an empty value it is set to empty,
    // which is the distinction between the "unset" and "empty" rows.
    EnvironmentOverride(const char* name, const QByteArray& value, bool set = true)
        : m_name(name), m_hadValue(qEnvironmentVariableIsSet(name)), m_oldValue(qgetenv(name))
    {
        if (set)
            qputenv(name, value);
        else
            qunsetenv(name);
    }
    ~EnvironmentOverride()
    {
        // m_hadValue separates "was unset" from "was set to empty", so a variable that did not
        // exist before is removed again rather than left empty.
        if (m_hadValue)
            qputenv(m_name, m_oldValue);
        else
            qunsetenv(m_name);
    }

private:
    // Only the pointer is kept, so the name's storage must outlive the object; `knownFolders`
    // passes the `constData()` of a fetched local that lives for the whole function.
    const char* m_name;
    bool m_hadValue;
    QByteArray m_oldValue;
};

// MemTotal of /proc/meminfo in bytes; 0 when that file is not there.
quint64 memTotalFromProc()
{
    QFile file(QStringLiteral("/proc/meminfo"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0;
    // `readLine` keeps the newline, so an empty result means end of file rather than a blank line.
    for (QByteArray line = file.readLine(); !line.isEmpty(); line = file.readLine()) {
        if (line.startsWith("MemTotal:"))
            return line.mid(9).trimmed().split(' ').value(0).toULongLong() * 1024;
    }
    return 0;
}

} // namespace

class tst_SystemInfo : public QObject
{
    Q_OBJECT

private slots:
    void physicalMemory();
    void volumeOfTemporaryFolder();
    void volumeOfMissingPath();
    void knownFolders_data();
    void knownFolders();
};

void tst_SystemInfo::physicalMemory()
{
    const quint64 total = TotalPhysicalMemory();
    QCOMPARE(total, quint64(Platform::totalPhysicalMemory()));
    // Both functions must agree, and the value must lie between 64 MiB and 2^50 bytes, which
    // rejects zero or nonsense results.
    QVERIFY2(total > 64ull * 1024 * 1024 && total < (1ull << 50), qPrintable(QString::number(total)));
    // Where the kernel's own figure is readable, both must agree (to the kilobyte /proc rounds to).
    const quint64 fromProc = memTotalFromProc();
    // The check is skipped when `/proc/meminfo` is unreadable. `/proc` reports whole kilobytes, so
    // the two totals may differ by less than 1024 bytes.
    if (fromProc > 0)
        QVERIFY2(qMax(total, fromProc) - qMin(total, fromProc) < 1024,
                 qPrintable(QStringLiteral("%1 against %2").arg(total).arg(fromProc)));
}

void tst_SystemInfo::volumeOfTemporaryFolder()
{
    QTemporaryDir dir;
    const Platform::VolumeStatus status = Platform::volumeStatus(dir.path().toStdString());
    QVERIFY(status.valid);
    QVERIFY(status.ready);
    QVERIFY(status.bytesAvailable > 0);
    const QStorageInfo storage(dir.path());
    // The free space reported for the folder can never exceed the total size of its volume.
    QVERIFY(status.bytesAvailable <= storage.bytesTotal());

    std::int64_t bytes = 0;
    QVERIFY(Platform::freeBytesForCaller(dir.path().toStdString(), bytes));
    // The second reading is taken later, so the two free-space figures only have to agree to
    // within 64 MiB.
    QVERIFY(qAbs(bytes - status.bytesAvailable) < 64 * 1024 * 1024);
}

void tst_SystemInfo::volumeOfMissingPath()
{
    QTemporaryDir dir;
    // The path lies inside an existing folder but does not exist itself; both functions must
    // report failure for it.
    const Platform::VolumeStatus status = Platform::volumeStatus(dir.filePath(QStringLiteral("missing")).toStdString());
    QVERIFY(!status.valid);
    QVERIFY(!status.ready);
    std::int64_t bytes = 0;
    QVERIFY(!Platform::freeBytesForCaller(dir.filePath(QStringLiteral("missing")).toStdString(), bytes));
}

void tst_SystemInfo::knownFolders_data()
{
    QTest::addColumn<QByteArray>("variable");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("set");
    QTest::addColumn<QString>("expected"); // "~" stands for $HOME
    QTest::addColumn<bool>("localLow");

    // The trailing slash of "/srv/data/" is expected to be dropped. The rows for unset, empty and
    // relative values all expect the fallback under the home folder.
    QTest::newRow("data home set") << QByteArray("XDG_DATA_HOME") << QByteArray("/srv/data/") << true << "/srv/data"
                                   << false;
    QTest::newRow("data home unset") << QByteArray("XDG_DATA_HOME") << QByteArray() << false << "~/.local/share"
                                     << false;
    QTest::newRow("data home empty") << QByteArray("XDG_DATA_HOME") << QByteArray() << true << "~/.local/share"
                                     << false;
    QTest::newRow("data home relative") << QByteArray("XDG_DATA_HOME") << QByteArray("rel/data") << true
                                        << "~/.local/share" << false;
    QTest::newRow("config home set") << QByteArray("XDG_CONFIG_HOME") << QByteArray("/srv/config") << true
                                     << "/srv/config" << true;
    QTest::newRow("config home unset") << QByteArray("XDG_CONFIG_HOME") << QByteArray() << false << "~/.config" << true;
}

void tst_SystemInfo::knownFolders()
{
    QFETCH(QByteArray, variable);
    QFETCH(QByteArray, value);
    QFETCH(bool, set);
    QFETCH(QString, expected);
    QFETCH(bool, localLow);

    QTemporaryDir home;
    // Declared before the XDG override, so it is destroyed after it and `HOME` is restored last.
    const EnvironmentOverride homeOverride("HOME", home.path().toUtf8());
    const EnvironmentOverride override(variable.constData(), value, set);
    // For example, a home of "/tmp/abc" turns "~/.local/share" into "/tmp/abc/.local/share".
    expected.replace(QLatin1Char('~'), home.path());
    // The localLow column picks the function under test: the config rows expect `localLowFolder`,
    // the data rows `localAppDataFolder`.
    const std::string folder = localLow ? Platform::localLowFolder() : Platform::localAppDataFolder();
    QCOMPARE(QString::fromStdString(folder), expected);
}

QTEST_GUILESS_MAIN(tst_SystemInfo)
#include "tst_SystemInfo.moc"
