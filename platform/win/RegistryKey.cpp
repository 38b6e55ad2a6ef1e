/*
 * Wraps one key under HKEY_CURRENT_USER. open() or create() sets the handle and its path, reads
 * and writes act on that handle, and close() releases it; open(), create() and the destructor each
 * call close() first. Every failing call stores a message naming the Win32 call, the key or value
 * path, the error code and the system's text, then returns false or a failure result. Reads turn
 * the raw bytes into a RegistryValue for DWORD, text or binary data, and any other type comes back
 * as a default value. Value buffers start at a fixed size and grow to whatever size the registry
 * reports.
 */
#include "platform/RegistryKey.h"

#include "platform/win/WideText.h"

#include <vector>

namespace {

// Longest value name the registry allows, plus the terminating zero.
const DWORD NameBufferLength = 16384;
// First guess for value data; larger values are read with the size the registry reports.
const DWORD DataBufferLength = 16383;

// The system allocates the buffer, which is freed with LocalFree; trailing line breaks and spaces
// are trimmed off the text. The result is empty when the code has no message.
std::string systemMessage(LONG code)
{
    wchar_t* buffer = nullptr;
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, static_cast<DWORD>(code), 0, reinterpret_cast<LPWSTR>(&buffer), 0, nullptr);
    std::wstring text = (length && buffer) ? std::wstring(buffer, length) : std::wstring();
    LocalFree(buffer);
    while (!text.empty() && (text.back() == L'\r' || text.back() == L'\n' || text.back() == L' '))
        text.pop_back();
    return Platform::Win::toUtf8(text);
}

// Builds text like: RegOpenKeyExW failed for "Software\X" with error 2 (the system's text).
std::string callFailed(const char* call, const std::string& what, LONG code)
{
    return std::string(call) + " failed for \"" + what + "\" with error " + std::to_string(code) + " (" +
           systemMessage(code) + ")";
}

// Read maps to KEY_READ and Write to KEY_SET_VALUE alone, so a key opened with Write cannot be
// read. ReadWrite, and any value outside the enum, gets both rights.
REGSAM samFor(Platform::RegistryKey::Access access)
{
    switch (access) {
    case Platform::RegistryKey::Access::Read:
        return KEY_READ;
    case Platform::RegistryKey::Access::Write:
        return KEY_SET_VALUE;
    case Platform::RegistryKey::Access::ReadWrite:
        break;
    }
    return KEY_READ | KEY_SET_VALUE;
}

// The registry's bytes of one value as a typed value.
Platform::RegistryValue toValue(DWORD type, const BYTE* data, DWORD size)
{
    Platform::RegistryValue value;
    // A DWORD is rebuilt from four little-endian bytes. REG_DWORD data shorter than four bytes is
    // left as the default value.
    if (type == REG_DWORD && size >= 4) {
        value.type = Platform::RegistryValueType::DWord;
        value.dword = static_cast<std::uint32_t>(data[0]) | (static_cast<std::uint32_t>(data[1]) << 8) |
                      (static_cast<std::uint32_t>(data[2]) << 16) | (static_cast<std::uint32_t>(data[3]) << 24);
    } else if (type == REG_SZ) {
        value.type = Platform::RegistryValueType::Text;
        // size counts bytes, so an odd trailing byte is dropped; for example, 11 bytes give 5
        // characters.
        std::wstring wide(reinterpret_cast<const wchar_t*>(data), size / sizeof(wchar_t));
        // The stored text usually, but not always, carries its terminating zero.
        while (!wide.empty() && wide.back() == L'\0')
            wide.pop_back();
        value.text = Platform::Win::toUtf8(wide);
    } else if (type == REG_BINARY) {
        value.type = Platform::RegistryValueType::Binary;
        value.bytes.assign(reinterpret_cast<const char*>(data), size);
    }
    return value;
}

// Converts the name to UTF-16 and narrows size to a DWORD.
LONG setValue(HKEY key, const std::string& name, DWORD type, const BYTE* data, std::size_t size)
{
    return RegSetValueExW(key, Platform::Win::toWide(name).c_str(), 0, type, data, static_cast<DWORD>(size));
}

} // namespace

namespace Platform {

// Holds the open handle, which is null while closed, and the path it was opened with. The path is
// used only in error messages.
struct RegistryKey::Impl
{
    HKEY key = nullptr;
    std::string path;
};

RegistryKey::RegistryKey() : m_impl(new Impl) {}

RegistryKey::~RegistryKey()
{
    close();
}

// Stores the message and returns false, so callers can write "return fail(...)".
bool RegistryKey::fail(const std::string& message)
{
    m_error = message;
    return false;
}

// Because any current key is closed first, a failed open leaves the object closed. A missing key
// is reported as NotFound, apart from other failures; both cases store a message.
RegistryKey::OpenResult RegistryKey::open(const std::string& path, Access access)
{
    close();
    HKEY key = nullptr;
    const LONG result = RegOpenKeyExW(HKEY_CURRENT_USER, Win::toWide(path).c_str(), 0, samFor(access), &key);
    if (result == ERROR_FILE_NOT_FOUND || result == ERROR_PATH_NOT_FOUND) {
        fail(callFailed("RegOpenKeyExW", path, result));
        return OpenResult::NotFound;
    }
    if (result != ERROR_SUCCESS) {
        fail(callFailed("RegOpenKeyExW", path, result));
        return OpenResult::Failed;
    }
    m_impl->key = key;
    m_impl->path = path;
    return OpenResult::Opened;
}

// Opens the key with full access, creating it when it is missing. The key is non-volatile, so it
// is kept across restarts.
bool RegistryKey::create(const std::string& path)
{
    close();
    HKEY key = nullptr;
    const LONG result = RegCreateKeyExW(HKEY_CURRENT_USER, Win::toWide(path).c_str(), 0, nullptr,
                                        REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &key, nullptr);
    if (result != ERROR_SUCCESS)
        return fail(callFailed("RegCreateKeyExW", path, result));
    m_impl->key = key;
    m_impl->path = path;
    return true;
}

void RegistryKey::close()
{
    if (m_impl->key)
        RegCloseKey(m_impl->key);
    m_impl->key = nullptr;
    m_impl->path.clear();
}

bool RegistryKey::isOpen() const
{
    return m_impl->key != nullptr;
}

// Reports how many values the key holds and when it was last written. The two FILETIME halves are
// joined into one 64-bit count, which fileTimeToUnixSeconds turns into Unix seconds.
bool RegistryKey::queryInfo(std::size_t& valueCount, std::int64_t& lastWriteTime)
{
    if (!isOpen())
        return fail("registry key not open");
    DWORD values = 0;
    FILETIME written = {};
    const LONG result = RegQueryInfoKeyW(m_impl->key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &values,
                                         nullptr, nullptr, nullptr, &written);
    if (result != ERROR_SUCCESS)
        return fail(callFailed("RegQueryInfoKeyW", m_impl->path, result));
    valueCount = values;
    const std::uint64_t fileTime =
        (static_cast<std::uint64_t>(written.dwHighDateTime) << 32) | static_cast<std::uint64_t>(written.dwLowDateTime);
    lastWriteTime = fileTimeToUnixSeconds(fileTime);
    return true;
}

// Reads the value at the given index, in the registry's own order. Both the name and the value's
// data are returned.
bool RegistryKey::enumValue(std::size_t index, std::string& name, RegistryValue& value)
{
    if (!isOpen())
        return fail("registry key not open");
    std::vector<wchar_t> nameBuffer(NameBufferLength);
    std::vector<BYTE> data(DataBufferLength);
    LONG result = ERROR_MORE_DATA;
    DWORD type = REG_NONE;
    DWORD dataSize = 0;
    // A value larger than the buffer is read again with the size the registry reports; it may grow
    // between the calls, hence the loop.
    for (int attempt = 0; attempt < 4 && result == ERROR_MORE_DATA; ++attempt) {
        // Reset on every pass, because RegEnumValueW overwrites it with the length of the name it
        // found.
        DWORD nameLength = NameBufferLength;
        dataSize = static_cast<DWORD>(data.size());
        result = RegEnumValueW(m_impl->key, static_cast<DWORD>(index), nameBuffer.data(), &nameLength, nullptr, &type,
                               data.data(), &dataSize);
        // On ERROR_MORE_DATA, dataSize holds the size needed. The buffer then grows to that size
        // plus one byte and the call repeats, for at most four attempts.
        if (result == ERROR_SUCCESS)
            name = Win::toUtf8(std::wstring(nameBuffer.data(), nameLength));
        else if (result == ERROR_MORE_DATA)
            data.resize(static_cast<std::size_t>(dataSize) + 1);
    }
    // A value that is still too large after four attempts fails here, with ERROR_MORE_DATA in the
    // message.
    if (result != ERROR_SUCCESS)
        return fail(callFailed("RegEnumValueW", m_impl->path, result));
    // dataSize is now the number of bytes the registry actually wrote.
    value = toValue(type, data.data(), dataSize);
    return true;
}

// Enumerates indices 0 to count-1, using the count taken at the start. An index that cannot be
// read, such as a value deleted in the meantime, is skipped, and true is still returned. That
// index's failure message stays in the stored error.
bool RegistryKey::valueNames(std::vector<std::string>& names)
{
    names.clear();
    std::size_t count = 0;
    std::int64_t written = 0;
    if (!queryInfo(count, written))
        return false;
    for (std::size_t index = 0; index < count; ++index) {
        std::string name;
        RegistryValue value;
        if (enumValue(index, name, value))
            names.push_back(name);
    }
    return true;
}

// Uses the same growing-buffer loop as enumValue, but reads one value by its name.
bool RegistryKey::readValue(const std::string& name, RegistryValue& value)
{
    if (!isOpen())
        return fail("registry key not open");
    const std::wstring wideName = Win::toWide(name);
    std::vector<BYTE> data(DataBufferLength);
    LONG result = ERROR_MORE_DATA;
    DWORD type = REG_NONE;
    DWORD dataSize = 0;
    for (int attempt = 0; attempt < 4 && result == ERROR_MORE_DATA; ++attempt) {
        dataSize = static_cast<DWORD>(data.size());
        result = RegQueryValueExW(m_impl->key, wideName.c_str(), nullptr, &type, data.data(), &dataSize);
        if (result == ERROR_MORE_DATA)
            data.resize(static_cast<std::size_t>(dataSize) + 1);
    }
    if (result != ERROR_SUCCESS)
        return fail(callFailed("RegQueryValueExW", m_impl->path + "\\" + name, result));
    value = toValue(type, data.data(), dataSize);
    return true;
}

bool RegistryKey::setDWord(const std::string& name, std::uint32_t value)
{
    if (!isOpen())
        return fail("registry key not open");
    const DWORD data = value;
    const LONG result = setValue(m_impl->key, name, REG_DWORD, reinterpret_cast<const BYTE*>(&data), sizeof(data));
    // Returns true on success; otherwise it returns the false from fail(), after the message is
    // stored.
    return result == ERROR_SUCCESS || fail(callFailed("RegSetValueExW", m_impl->path + "\\" + name, result));
}

bool RegistryKey::setText(const std::string& name, const std::string& text)
{
    if (!isOpen())
        return fail("registry key not open");
    const std::wstring wide = Win::toWide(text);
    // REG_SZ data includes the terminating zero.
    const std::size_t size = (wide.size() + 1) * sizeof(wchar_t);
    const LONG result = setValue(m_impl->key, name, REG_SZ, reinterpret_cast<const BYTE*>(wide.c_str()), size);
    return result == ERROR_SUCCESS || fail(callFailed("RegSetValueExW", m_impl->path + "\\" + name, result));
}

bool RegistryKey::setBinary(const std::string& name, const std::string& bytes)
{
    if (!isOpen())
        return fail("registry key not open");
    // The bytes are stored as they are, with their count narrowed to a DWORD.
    const LONG result =
        setValue(m_impl->key, name, REG_BINARY, reinterpret_cast<const BYTE*>(bytes.data()), bytes.size());
    return result == ERROR_SUCCESS || fail(callFailed("RegSetValueExW", m_impl->path + "\\" + name, result));
}

// Asks the registry to write the key's changes to disk before it returns.
bool RegistryKey::flush()
{
    if (!isOpen())
        return fail("registry key not open");
    const LONG result = RegFlushKey(m_impl->key);
    return result == ERROR_SUCCESS || fail(callFailed("RegFlushKey", m_impl->path, result));
}

} // namespace Platform
