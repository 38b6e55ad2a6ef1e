/*
 * Loads the game engine's registry preferences into memory, lets the launcher read and change them
 * by plain name, and writes changes back on Save(). Load() splits each registry name into a plain
 * name and a suffix; valueName() uses that suffix again when saving. SetInt() records which names
 * changed, and Save() writes only those. Load() must run before Save() so that names already in
 * the registry keep their exact suffix instead of getting a computed hash suffix.
 */
#include "settings/EnginePreferenceStore.h"

#include "log/Logger.h"
#include "platform/RegistryKey.h"

#include <QStringList>

namespace {

QString text(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

// The registry bytes of a binary value as the engine means them: a zero-terminated string.
QByteArray bytesUpToZero(const std::string& bytes)
{
    // Without a zero byte the whole value is kept; with one at position 0 the result is empty.
    const std::string::size_type end = bytes.find('\0');
    return QByteArray::fromStdString(end == std::string::npos ? bytes : bytes.substr(0, end));
}

} // namespace

EnginePreferenceStore::EnginePreferenceStore(const QString& companyName, const QString& productName)
    : m_companyName(companyName), m_productName(productName)
{
}

QString EnginePreferenceStore::keyPath() const
{
    return QStringLiteral("SOFTWARE\\%1\\%2").arg(m_companyName, m_productName);
}

bool EnginePreferenceStore::fail(const QString& message)
{
    m_error = message;
    LOG_WARN() << m_error;
    return false;
}

bool EnginePreferenceStore::Load()
{
    m_nameSuffixes.clear();
    const std::string path = keyPath().toStdString();
    Platform::RegistryKey key;
    const Platform::RegistryKey::OpenResult opened = key.open(path, Platform::RegistryKey::Access::Read);
    // A missing key is created empty and counts as loaded, so m_writeTime stays invalid.
    if (opened == Platform::RegistryKey::OpenResult::NotFound) {
        if (!key.create(path))
            return fail(QStringLiteral("Cannot create the engine preferences: ") + text(key.errorText()));
        LOG_INFO() << "Engine preferences created:" << keyPath();
        m_loaded = true;
        return true;
    }
    if (opened != Platform::RegistryKey::OpenResult::Opened)
        return fail(QStringLiteral("Cannot open the engine preferences: ") + text(key.errorText()));

    std::size_t count = 0;
    std::int64_t lastWriteTime = 0;
    if (!key.queryInfo(count, lastWriteTime))
        return fail(QStringLiteral("Cannot query the engine preferences: ") + text(key.errorText()));
    // The write time from queryInfo is taken as seconds since the epoch.
    m_writeTime = QDateTime::fromSecsSinceEpoch(lastWriteTime);

    for (std::size_t index = 0; index < count; ++index) {
        std::string registryName;
        Platform::RegistryValue value;
        // A value that cannot be enumerated is skipped, and the load still succeeds.
        if (!key.enumValue(index, registryName, value))
            continue;
        takeValue(text(registryName), value);
    }
    LOG_DEBUG() << "Engine preferences loaded:" << m_values.size() << "values from" << keyPath();
    m_loaded = true;
    return true;
}

void EnginePreferenceStore::takeValue(const QString& registryName, const Platform::RegistryValue& value)
{
    QString name = registryName;
    // The suffix starts at the last underscore and includes it: "Screenmanager Resolution
    // Width_h182942802" becomes the name "Screenmanager Resolution Width" with suffix
    // "_h182942802". A name with no underscore is kept as it is and records no suffix.
    const int underscore = name.lastIndexOf(QLatin1Char('_'));
    if (underscore >= 0) {
        m_nameSuffixes.insert(name.left(underscore), name.mid(underscore));
        name.truncate(underscore);
    }
    switch (value.type) {
    case Platform::RegistryValueType::DWord:
        m_values.insert(name, QVariant::fromValue<uint>(value.dword));
        break;
    case Platform::RegistryValueType::Text:
        m_values.insert(name, text(value.text));
        break;
    case Platform::RegistryValueType::Binary:
        m_values.insert(name, bytesUpToZero(value.bytes));
        break;
    // The suffix of a value of another type is still recorded, but the value itself is not stored.
    case Platform::RegistryValueType::Other:
        break;
    }
}

bool EnginePreferenceStore::Save()
{
    const std::string path = keyPath().toStdString();
    Platform::RegistryKey key;
    if (key.open(path, Platform::RegistryKey::Access::Write) != Platform::RegistryKey::OpenResult::Opened)
        return fail(QStringLiteral("Cannot open the engine preferences for writing: ") + text(key.errorText()));

    // Sorted, so values new to the key are added in the same order on every run.
    QStringList names = m_changedNames.values();
    names.sort();
    bool written = true;
    for (const QString& name : names) {
        // Each changed name is written even after an earlier write fails, so all failures are
        // reported and the key is still flushed; any failure makes the result false.
        if (!m_values.contains(name))
            continue;
        if (!key.setDWord(valueName(name).toStdString(), static_cast<std::uint32_t>(GetInt(name))))
            written = fail(QStringLiteral("Cannot write an engine preference: ") + text(key.errorText()));
    }
    if (!key.flush())
        written = fail(QStringLiteral("Cannot flush the engine preferences: ") + text(key.errorText()));
    return written;
}

qint32 EnginePreferenceStore::GetInt(const QString& name) const
{
    const QVariant value = m_values.value(name);
    switch (static_cast<QMetaType::Type>(value.type())) {
    case QMetaType::UInt:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
    case QMetaType::Int:
    case QMetaType::Long:
    case QMetaType::LongLong:
        // Only the low 32 bits are kept and read as signed, e.g. uint 4294967295 becomes -1.
        return static_cast<qint32>(static_cast<quint32>(value.toULongLong()));
    default:
        // Text and byte values go through QVariant::toInt, which gives 0 when the content is not a
        // number, as does a missing name.
        return value.toInt();
    }
}

QString EnginePreferenceStore::GetString(const QString& name) const
{
    const auto found = m_values.constFind(name);
    if (found == m_values.constEnd())
        return QString();
    if (found->type() == QVariant::ByteArray)
        return QString::fromUtf8(found->toByteArray());
    return found->toString();
}

QVariant EnginePreferenceStore::GetValue(const QString& name) const
{
    return m_values.value(name);
}

bool EnginePreferenceStore::Contains(const QString& name) const
{
    return m_values.contains(name);
}

void EnginePreferenceStore::SetInt(const QString& name, qint32 value)
{
    m_values.insert(name, QVariant(static_cast<int>(value)));
    m_changedNames.insert(name);
}

QString EnginePreferenceStore::valueName(const QString& name) const
{
    const auto suffix = m_nameSuffixes.constFind(name);
    if (suffix != m_nameSuffixes.constEnd())
        return name + *suffix;
    // For example, a name with no recorded suffix becomes name + "_h" + the decimal NameHash.
    return name + QStringLiteral("_h") + QString::number(NameHash(name));
}

quint32 EnginePreferenceStore::NameHash(const QString& name)
{
    quint32 hash = 5381;
    const QByteArray utf8 = name.toUtf8();
    for (const char byte : utf8) {
        // The engine hashes signed chars: bytes from 0x80 up are sign-extended before the XOR.
        const quint32 widened = static_cast<quint32>(static_cast<qint32>(static_cast<signed char>(byte)));
        // Worked example for "A": 5381 * 33 = 177573, XOR 65 = 177636.
        hash = (hash * 33u) ^ widened;
    }
    return hash;
}
