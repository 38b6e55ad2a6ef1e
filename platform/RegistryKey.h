#pragma once

// One key of the per-user registry (HKEY_CURRENT_USER) with typed values.
//
// Standard library only (see ProcessList.h). Texts are UTF-8; key paths use "\" between levels,
// e.g. "SOFTWARE\Quillmark\Varden Online Client". Key and value names compare case-insensitively.
//
// Windows: the Win32 registry. Linux: an emulation with one file per key below the user's
// configuration folder:
//     $XDG_CONFIG_HOME/quillmark-registry/HKEY_CURRENT_USER/SOFTWARE/Quillmark/Varden Online Client.reg
// (~/.config when XDG_CONFIG_HOME is unset). A key exists when its ".reg" file or its folder of
// sub-keys exists; creating a key makes the missing folders and an empty ".reg" file. The file is JSON:
//     { "format": "quillmark-registry-key", "version": 1,
//       "values": [ { "name": "Width_h182942802", "type": "REG_DWORD",  "data": 1920 },
//                   { "name": "Title",            "type": "REG_SZ",     "data": "text" },
//                   { "name": "Blob",             "type": "REG_BINARY", "data": "46522d465200" } ] }
// in enumeration order; binary data is lower-case hexadecimal. Every change rewrites the file
// atomically (temporary file, then rename) under a lock file, so other handles and processes see
// either the old or the new key. The last write time is the modification time of the file (of the
// folder for a key without a file). Key names in the emulation must not be empty, ".", "..", end in
// ".reg" or contain "/"; value names and texts must be valid UTF-8.
//
// A handle is used from one thread at a time. Failures answer false (or OpenResult::Failed) and leave
// a message in errorText().

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Platform {

enum class RegistryValueType
{
    DWord,  // REG_DWORD: 32-bit unsigned number
    Text,   // REG_SZ: text
    Binary, // REG_BINARY: bytes
    Other   // any other registry type; its data is not interpreted
};

struct RegistryValue
{
    RegistryValueType type = RegistryValueType::Other;
    std::uint32_t dword = 0; // DWord
    std::string text;        // Text, UTF-8 without the terminating zero
    std::string bytes;       // Binary, every byte (zero bytes included)
};

// A Windows FILETIME (100-nanosecond intervals since 1601-01-01 UTC) as whole seconds since
// 1970-01-01 UTC.
constexpr std::int64_t fileTimeToUnixSeconds(std::uint64_t fileTime)
{
    return static_cast<std::int64_t>(fileTime / 10000000ULL) - 11644473600LL;
}

class RegistryKey
{
public:
    enum class Access
    {
        Read,     // query and enumerate values
        Write,    // set values
        ReadWrite // both
    };

    enum class OpenResult
    {
        Opened,
        NotFound, // the key (or one above it) does not exist
        Failed    // anything else, e.g. no permission; see errorText()
    };

    RegistryKey();
    ~RegistryKey();
    RegistryKey(const RegistryKey&) = delete;
    RegistryKey& operator=(const RegistryKey&) = delete;

    // Opens an existing key below HKEY_CURRENT_USER; an open handle is closed first.
    OpenResult open(const std::string& path, Access access);
    // Opens the key for reading and writing, creating it and every missing key above it first.
    bool create(const std::string& path);
    void close();
    bool isOpen() const;

    // Number of values and the key's last write time in seconds since 1970-01-01 UTC.
    bool queryInfo(std::size_t& valueCount, std::int64_t& lastWriteTime);
    // The value at index (0 .. valueCount - 1); false past the end or when the value cannot be read.
    bool enumValue(std::size_t index, std::string& name, RegistryValue& value);
    // Every value name in enumeration order.
    bool valueNames(std::vector<std::string>& names);
    bool readValue(const std::string& name, RegistryValue& value);

    // Creates or replaces a value (its type changes to the written one).
    bool setDWord(const std::string& name, std::uint32_t value);
    bool setText(const std::string& name, const std::string& text);
    bool setBinary(const std::string& name, const std::string& bytes);
    // Makes the written values durable before returning.
    bool flush();

    const std::string& errorText() const { return m_error; }

private:
    struct Impl;
    bool fail(const std::string& message);

    std::unique_ptr<Impl> m_impl;
    std::string m_error;
};

} // namespace Platform
