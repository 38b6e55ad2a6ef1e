/*
 * Emulates a registry on disk below the user configuration folder: each key is a folder for its
 * sub-keys plus a sibling ".reg" JSON file holding its values as an ordered array of entries with
 * name, type and data. Impl::locate maps a backslash-separated path to these two paths, matching
 * existing names without regard to letter case. open and create fill a local Impl and copy it into
 * the handle only on success. Each query rereads the file, and each write takes one lock file
 * shared by all keys, rereads the values, changes one entry and replaces the whole file through
 * QSaveFile.
 */
#include "platform/RegistryKey.h"

#include "platform/KnownFolders.h"

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

// The registry emulation described in RegistryKey.h: one JSON file per key.

namespace {

using Json = nlohmann::ordered_json;

// Written into each key file and checked on every read; a file with another format name or version
// cannot be read.
const char* const FormatName = "quillmark-registry-key";
const int FormatVersion = 1;
const QString KeyFileSuffix = QStringLiteral(".reg");
// How long a writer waits for the shared lock file before it gives up, in milliseconds.
const int LockTimeoutMs = 5000;

// Type names stored in each entry's "type" field; entries with any other type are listed but their
// data is not interpreted.
const char* const DWordType = "REG_DWORD";
const char* const TextType = "REG_SZ";
const char* const BinaryType = "REG_BINARY";

std::string str(const QString& text)
{
    return text.toStdString();
}

QString emulationFolder()
{
    const std::string config = Platform::userConfigFolder();
    // Empty when no configuration folder is known, which makes locate fail.
    return config.empty() ? QString() : QString::fromStdString(config) + QStringLiteral("/quillmark-registry");
}

bool validKeyName(const QString& name)
{
    // A key name must not escape or break the folder layout. A name ending in the suffix is
    // refused because it collides with a values file: the folder of key "a.reg" would have the
    // same path as the values file of key "a".
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QChar(0)) &&
           !name.endsWith(KeyFileSuffix, Qt::CaseInsensitive);
}

// The spelling of the entry of folder whose name, without suffix, equals name case-insensitively;
// name itself when there is none. Keys are found in any letter case, as in the registry.
QString existingSpelling(const QString& folder, const QString& name, QDir::Filters kind, const QString& suffix)
{
    // Hidden entries are included so that a key whose name starts with a dot is still found.
    const QStringList entries = QDir(folder).entryList(kind | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    // An exact match wins over a case-insensitive one: with both "Foo" and "foo" on disk, "foo"
    // finds "foo".
    if (entries.contains(name + suffix))
        return name;
    // Among several case-insensitive matches, the first one in entryList's order is used.
    for (const QString& entry : entries) {
        if (entry.endsWith(suffix) && entry.left(entry.size() - suffix.size()).compare(name, Qt::CaseInsensitive) == 0)
            return entry.left(entry.size() - suffix.size());
    }
    return name;
}

std::string hexOf(const std::string& bytes)
{
    return QByteArray::fromStdString(bytes).toHex().toStdString();
}

bool bytesOfHex(const std::string& hex, std::string& bytes)
{
    // fromHex does not report bad input, so an odd length or any character that is not a hex digit
    // is refused before it is called.
    if (hex.size() % 2 != 0 || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        return false;
    bytes = QByteArray::fromHex(QByteArray::fromStdString(hex)).toStdString();
    return true;
}

bool decodeDWord(const Json& data, Platform::RegistryValue& value)
{
    // Only non-negative integers up to 0xFFFFFFFF decode; 4294967296, -1 and 1.5 are all treated
    // as malformed.
    if (!data.is_number_unsigned())
        return false;
    const std::uint64_t number = data.get<std::uint64_t>();
    if (number > 0xFFFFFFFFULL)
        return false;
    value.type = Platform::RegistryValueType::DWord;
    value.dword = static_cast<std::uint32_t>(number);
    return true;
}

// One entry of the "values" array as a name and typed value; false for a malformed entry.
bool decodeEntry(const Json& entry, std::string& name, Platform::RegistryValue& value)
{
    if (!entry.is_object())
        return false;
    const auto nameField = entry.find("name");
    const auto typeField = entry.find("type");
    const auto dataField = entry.find("data");
    if (nameField == entry.end() || !nameField->is_string() || typeField == entry.end() || !typeField->is_string())
        return false;
    name = nameField->get<std::string>();
    // Reset first, so an entry of an unknown type comes back with its name and a
    // default-constructed value.
    value = Platform::RegistryValue();
    const std::string type = typeField->get<std::string>();
    if (type != DWordType && type != TextType && type != BinaryType)
        return true; // another registry type: listed, not interpreted
    if (dataField == entry.end())
        return false;
    if (type == DWordType)
        return decodeDWord(*dataField, value);
    if (!dataField->is_string())
        return false;
    if (type == TextType) {
        value.type = Platform::RegistryValueType::Text;
        value.text = dataField->get<std::string>();
        return true;
    }
    value.type = Platform::RegistryValueType::Binary;
    // Binary data is stored as a hex string: the bytes 0x01 0xAB are stored as "01ab".
    return bytesOfHex(dataField->get<std::string>(), value.bytes);
}

std::string entryName(const Json& entry)
{
    if (!entry.is_object())
        return std::string();
    const auto field = entry.find("name");
    return (field != entry.end() && field->is_string()) ? field->get<std::string>() : std::string();
}

// Index of the entry named name (any letter case) in values, or -1.
long indexOfName(const Json& values, const std::string& name)
{
    const QString wanted = QString::fromStdString(name);
    for (std::size_t index = 0; index < values.size(); ++index) {
        // Entries without a string name compare as "", so they match only an empty name.
        if (QString::fromStdString(entryName(values[index])).compare(wanted, Qt::CaseInsensitive) == 0)
            return static_cast<long>(index);
    }
    return -1;
}

// Replaces the entry of the same name (keeping its place and spelling) or appends a new one.
void putEntry(Json& values, const std::string& name, const char* type, const Json& data)
{
    const long index = indexOfName(values, name);
    Json entry = Json::object();
    // Keeps the stored spelling: setting "volume" over an existing "Volume" leaves the name as
    // "Volume" but replaces its type and data.
    entry["name"] = index < 0 ? name : entryName(values[static_cast<std::size_t>(index)]);
    entry["type"] = type;
    entry["data"] = data;
    if (index < 0)
        values.push_back(entry);
    else
        values[static_cast<std::size_t>(index)] = entry;
}

} // namespace

namespace Platform {

struct RegistryKey::Impl
{
    // A default Impl is closed; close installs one to reset the handle.
    bool open = false;
    Access access = Access::Read;
    std::string path;
    QString file;   // ".../Varden Online Client.reg": the values
    QString folder; // ".../Varden Online Client": the sub-keys

    // A key exists if either its values file or its sub-key folder is present.
    bool exists() const { return QFileInfo(file).isFile() || QFileInfo(folder).isDir(); }
    bool locate(const std::string& keyPath, std::string& error);
    bool readValues(Json& values, std::string& error) const;
    bool readForQuery(Json& values, std::string& error) const;
    bool writeValues(const Json& values, std::string& error) const;
    bool putValue(const std::string& name, const char* type, const Json& data, std::string& error) const;
};

bool RegistryKey::Impl::locate(const std::string& keyPath, std::string& error)
{
    const QString base = emulationFolder();
    if (base.isEmpty()) {
        error = "no user configuration folder for the emulated registry";
        return false;
    }
    // For example, "Software\\A" maps to <base>/HKEY_CURRENT_USER/Software/A and
    // .../Software/A.reg, each using the spelling already on disk.
    const QStringList names = QString::fromStdString(keyPath).split(QLatin1Char('\\'));
    for (const QString& name : names) {
        if (!validKeyName(name)) {
            error = "registry key path \"" + keyPath + "\" has a key name the emulated registry does not support";
            return false;
        }
    }
    QString parent = base + QStringLiteral("/HKEY_CURRENT_USER");
    // Intermediate names resolve only against folders. The last name resolves separately as a
    // folder and as a file, so the two may differ in letter case.
    for (int i = 0; i + 1 < names.size(); ++i)
        parent += QLatin1Char('/') + existingSpelling(parent, names[i], QDir::Dirs, QString());
    const QString last = names.back();
    folder = parent + QLatin1Char('/') + existingSpelling(parent, last, QDir::Dirs, QString());
    file = parent + QLatin1Char('/') + existingSpelling(parent, last, QDir::Files, KeyFileSuffix) + KeyFileSuffix;
    path = keyPath;
    return true;
}

bool RegistryKey::Impl::readValues(Json& values, std::string& error) const
{
    // Values start empty, so a key that has no values file reads as having none.
    values = Json::array();
    if (!QFileInfo(file).isFile())
        return true; // a key that only holds sub-keys
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly)) {
        error = "cannot read registry key file " + str(file) + ": " + str(input.errorString());
        return false;
    }
    const QByteArray content = input.readAll();
    try {
        const Json document = Json::parse(content.constBegin(), content.constEnd());
        // A missing or mismatched format, version or values field makes the whole file unreadable
        // rather than partly read.
        if (document.is_object() && document.value("format", std::string()) == FormatName &&
            document.value("version", 0) == FormatVersion && document.contains("values") &&
            document["values"].is_array()) {
            values = document["values"];
            return true;
        }
        error = "registry key file " + str(file) + " is not in the format " + FormatName + " version 1";
    } catch (const Json::exception& e) {
        error = "registry key file " + str(file) + " is not valid JSON: " + e.what();
    }
    return false;
}

// The current values of the open key, as another handle or process may have changed them.
bool RegistryKey::Impl::readForQuery(Json& values, std::string& error) const
{
    if (!open) {
        error = "registry key not open";
        return false;
    }
    // A write-only handle can change values but cannot read them.
    if (access == Access::Write) {
        error = "registry key " + path + " not opened for reading";
        return false;
    }
    return readValues(values, error);
}

bool RegistryKey::Impl::writeValues(const Json& values, std::string& error) const
{
    Json document = Json::object();
    document["format"] = FormatName;
    document["version"] = FormatVersion;
    document["values"] = values;
    std::string text;
    try {
        // dump throws on names or texts that are not valid UTF-8; this is reported and nothing is
        // written.
        text = document.dump(2) + "\n";
    } catch (const Json::exception& e) {
        error = "registry values of " + path + " cannot be stored (names and texts must be UTF-8): " + e.what();
        return false;
    }
    // QSaveFile writes a temporary file and renames it over the key file on commit, so readers see
    // either the old content or the new, never a partial file.
    QSaveFile output(file);
    if (!output.open(QIODevice::WriteOnly) || output.write(text.data(), static_cast<qint64>(text.size())) < 0 ||
        !output.commit()) {
        error = "cannot write registry key file " + str(file) + ": " + str(output.errorString());
        return false;
    }
    return true;
}

RegistryKey::RegistryKey() : m_impl(new Impl) {}

RegistryKey::~RegistryKey() = default;

bool RegistryKey::fail(const std::string& message)
{
    m_error = message;
    return false;
}

RegistryKey::OpenResult RegistryKey::open(const std::string& path, Access access)
{
    // The handle is closed first, so a failed open leaves it closed rather than still holding the
    // previous key.
    close();
    Impl key;
    if (!key.locate(path, m_error))
        return OpenResult::Failed;
    if (!key.exists()) {
        m_error = "registry key " + path + " does not exist (" + str(key.file) + ")";
        return OpenResult::NotFound;
    }
    Json values;
    // Reading the values once up front refuses a key whose file is malformed.
    if (!key.readValues(values, m_error))
        return OpenResult::Failed;
    key.open = true;
    key.access = access;
    *m_impl = key;
    return OpenResult::Opened;
}

bool RegistryKey::create(const std::string& path)
{
    close();
    Impl key;
    if (!key.locate(path, m_error))
        return false;
    if (!key.exists()) {
        const QString parent = QFileInfo(key.file).absolutePath();
        // The folders are created before locking because the lock file lives in the base folder,
        // which mkpath creates along the way.
        if (!QDir().mkpath(parent))
            return fail("cannot create the folder " + str(parent) + " of registry key " + path);
        QLockFile lock(emulationFolder() + QStringLiteral("/registry.lock"));
        if (!lock.tryLock(LockTimeoutMs))
            return fail("cannot lock the emulated registry to create " + path);
        // Checked again under the lock because another process may have created the key in the
        // meantime, and its values must not be overwritten; a key that exists only as a folder
        // gets no file.
        if (!key.exists() && !key.writeValues(Json::array(), m_error))
            return false;
    }
    Json values;
    if (!key.readValues(values, m_error))
        return false;
    key.open = true;
    // create always grants read and write access, whatever the key held before.
    key.access = Access::ReadWrite;
    *m_impl = key;
    return true;
}

void RegistryKey::close()
{
    *m_impl = Impl();
}

bool RegistryKey::isOpen() const
{
    return m_impl->open;
}

bool RegistryKey::queryInfo(std::size_t& valueCount, std::int64_t& lastWriteTime)
{
    Json values;
    if (!m_impl->readForQuery(values, m_error))
        return false;
    const QFileInfo file(m_impl->file);
    const QFileInfo folder(m_impl->folder);
    // The key was present when it was opened, but its file and folder may have been removed since.
    if (!file.isFile() && !folder.isDir())
        return fail("registry key " + m_impl->path + " was deleted");
    valueCount = values.size();
    // The values file's modification time in seconds since the epoch, or the folder's time when
    // the key holds only sub-keys.
    lastWriteTime = (file.isFile() ? file : folder).lastModified().toSecsSinceEpoch();
    return true;
}

bool RegistryKey::enumValue(std::size_t index, std::string& name, RegistryValue& value)
{
    Json values;
    if (!m_impl->readForQuery(values, m_error))
        return false;
    // The index refers to the file as it is reread now, so a write made since an earlier call can
    // shift the entries.
    if (index >= values.size())
        return fail("no value number " + std::to_string(index) + " in registry key " + m_impl->path);
    if (!decodeEntry(values[index], name, value))
        return fail("value number " + std::to_string(index) + " of registry key " + m_impl->path + " is malformed");
    return true;
}

bool RegistryKey::valueNames(std::vector<std::string>& names)
{
    names.clear();
    Json values;
    if (!m_impl->readForQuery(values, m_error))
        return false;
    for (const Json& entry : values) {
        std::string name;
        RegistryValue value;
        // Malformed entries are skipped, so the names can be fewer than the count given by
        // queryInfo.
        if (decodeEntry(entry, name, value))
            names.push_back(name);
    }
    return true;
}

bool RegistryKey::readValue(const std::string& name, RegistryValue& value)
{
    Json values;
    if (!m_impl->readForQuery(values, m_error))
        return false;
    const long index = indexOfName(values, name);
    std::string storedName;
    if (index < 0)
        return fail("no value \"" + name + "\" in registry key " + m_impl->path);
    if (!decodeEntry(values[static_cast<std::size_t>(index)], storedName, value))
        return fail("value \"" + name + "\" of registry key " + m_impl->path + " is malformed");
    return true;
}

bool RegistryKey::Impl::putValue(const std::string& name, const char* type, const Json& data, std::string& error) const
{
    if (!open) {
        error = "registry key not open";
        return false;
    }
    if (access == Access::Read) {
        error = "registry key " + path + " opened for reading only";
        return false;
    }
    // The lock covers the read, the change and the write, so two writers cannot each lose the
    // other's change.
    QLockFile lock(emulationFolder() + QStringLiteral("/registry.lock"));
    if (!lock.tryLock(LockTimeoutMs)) {
        error = "cannot lock the emulated registry to write " + path;
        return false;
    }
    // Checked under the lock, so a key deleted since it was opened is not recreated by a write.
    if (!exists()) {
        error = "registry key " + path + " was deleted";
        return false;
    }
    Json values;
    if (!readValues(values, error))
        return false;
    putEntry(values, name, type, data);
    return writeValues(values, error);
}

bool RegistryKey::setDWord(const std::string& name, std::uint32_t value)
{
    return m_impl->putValue(name, DWordType, Json(value), m_error);
}

bool RegistryKey::setText(const std::string& name, const std::string& text)
{
    return m_impl->putValue(name, TextType, Json(text), m_error);
}

bool RegistryKey::setBinary(const std::string& name, const std::string& bytes)
{
    // Stored as lowercase hex text, which enumValue and readValue decode back into bytes.
    return m_impl->putValue(name, BinaryType, Json(hexOf(bytes)), m_error);
}

// Succeeds for any open key whatever its access, and fails only when no key is open.
bool RegistryKey::flush()
{
    // Every change is already on disk: QSaveFile syncs before it renames.
    return m_impl->open || fail("registry key not open");
}

} // namespace Platform
