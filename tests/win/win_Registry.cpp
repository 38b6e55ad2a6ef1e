// The registry layer (platform/win/RegistryKey.cpp) against wine's registry: typed values, enumeration,
// missing keys, access of read-only handles, values larger than the first read buffer, non-ASCII names.

#include "WinTest.h"
#include "WinTestSupport.h"

#include "platform/RegistryKey.h"

#include <algorithm>
#include <ctime>

using Platform::RegistryKey;
using Platform::RegistryValue;
using Platform::RegistryValueType;

namespace {

const std::string TestRoot = "SOFTWARE\\Quillmark\\Varden Win32 Tests";

// A key of its own for each test and run, removed with everything below it when the test ends.
class TestKey
{
public:
    explicit TestKey(const std::string& name)
        : m_path(TestRoot + "\\" + name + " " + std::to_string(GetCurrentProcessId()))
    {
    }
    ~TestKey() { RegDeleteTreeW(HKEY_CURRENT_USER, Platform::Win::toWide(m_path).c_str()); }
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

RegistryValue read(RegistryKey& key, const std::string& name)
{
    RegistryValue value;
    CHECK(key.readValue(name, value));
    return value;
}

} // namespace

WIN_TEST(registryMissingKeyIsNotFound)
{
    const TestKey parent("missing");
    RegistryKey key;
    CHECK(key.open(parent.path() + "\\no such key", RegistryKey::Access::Read) == RegistryKey::OpenResult::NotFound);
    CHECK(!key.isOpen());
    CHECK(key.errorText().find("RegOpenKeyExW") != std::string::npos);
    RegistryValue value;
    CHECK(!key.readValue("Width", value));
    CHECK_EQ(key.errorText(), std::string("registry key not open"));
}

WIN_TEST(registryTypedValuesRoundTrip)
{
    const TestKey test("typed");
    RegistryKey writer;
    CHECK(writer.create(test.path() + "\\created\\below"));
    const std::string blob("\0\x01\xfe\xff", 4);
    CHECK(writer.setDWord("Width", 0xFFFFFFFFu));
    CHECK(writer.setText("Title", "Varden Online"));
    CHECK(writer.setText("Empty", ""));
    CHECK(writer.setBinary("Blob", blob));
    CHECK(writer.setDWord("Changes type", 7));
    CHECK(writer.setText("Changes type", "now text"));
    const unsigned long long quad = 1;
    HKEY raw = nullptr;
    CHECK(RegOpenKeyExW(HKEY_CURRENT_USER, Platform::Win::toWide(test.path() + "\\created\\below").c_str(), 0,
                        KEY_SET_VALUE, &raw) == ERROR_SUCCESS);
    RegSetValueExW(raw, L"Quad", 0, REG_QWORD, reinterpret_cast<const BYTE*>(&quad), sizeof(quad));
    RegCloseKey(raw);
    CHECK(writer.flush());

    RegistryKey reader;
    CHECK(reader.open(test.path() + "\\created\\below", RegistryKey::Access::Read) == RegistryKey::OpenResult::Opened);
    const RegistryValue width = read(reader, "Width");
    CHECK(width.type == RegistryValueType::DWord);
    CHECK_EQ(width.dword, 0xFFFFFFFFu);
    const RegistryValue title = read(reader, "title"); // value names compare case-insensitively
    CHECK(title.type == RegistryValueType::Text);
    CHECK_EQ(title.text, std::string("Varden Online"));
    CHECK_EQ(read(reader, "Empty").text, std::string());
    const RegistryValue bytes = read(reader, "Blob");
    CHECK(bytes.type == RegistryValueType::Binary);
    CHECK_EQ(bytes.bytes, blob);
    CHECK(read(reader, "Changes type").type == RegistryValueType::Text);
    CHECK(read(reader, "Quad").type == RegistryValueType::Other);
}

WIN_TEST(registryEnumerationListsEveryValue)
{
    const TestKey test("enumeration");
    RegistryKey key;
    CHECK(key.create(test.path()));
    CHECK(key.setDWord("Height_h2627697771", 1080));
    CHECK(key.setDWord("Width_h182942802", 1920));
    CHECK(key.setText("Language", "de"));
    std::size_t count = 0;
    std::int64_t written = 0;
    CHECK(key.queryInfo(count, written));
    CHECK_EQ(count, std::size_t(3));
    const std::int64_t now = static_cast<std::int64_t>(std::time(nullptr));
    CHECK(written > now - 300 && written < now + 300);
    std::vector<std::string> names;
    for (std::size_t index = 0; index < count; ++index) {
        std::string name;
        RegistryValue value;
        CHECK(key.enumValue(index, name, value));
        names.push_back(name);
        if (name == "Width_h182942802")
            CHECK_EQ(value.dword, 1920u);
    }
    std::string name;
    RegistryValue value;
    CHECK(!key.enumValue(count, name, value));
    // wine lists values alphabetically, Windows in the order they were written: compare as sets.
    std::sort(names.begin(), names.end());
    CHECK(names == std::vector<std::string>({"Height_h2627697771", "Language", "Width_h182942802"}));
    std::vector<std::string> listed;
    CHECK(key.valueNames(listed));
    std::sort(listed.begin(), listed.end());
    CHECK(listed == names);
}

WIN_TEST(registryAccessOfHandlesIsEnforced)
{
    const TestKey test("access");
    RegistryKey writer;
    CHECK(writer.create(test.path()));
    CHECK(writer.setDWord("Width", 1));
    writer.close();

    RegistryKey reader;
    CHECK(reader.open(test.path(), RegistryKey::Access::Read) == RegistryKey::OpenResult::Opened);
    CHECK(!reader.setDWord("Width", 2));
    CHECK(reader.errorText().find("RegSetValueExW") != std::string::npos);
    CHECK_EQ(read(reader, "Width").dword, 1u);

    RegistryKey writeOnly;
    CHECK(writeOnly.open(test.path(), RegistryKey::Access::Write) == RegistryKey::OpenResult::Opened);
    CHECK(writeOnly.setDWord("Width", 3));
    RegistryValue value;
    CHECK(!writeOnly.readValue("Width", value));
    CHECK_EQ(read(reader, "Width").dword, 3u);
}

WIN_TEST(registryLongValuesAreReadWhole)
{
    const TestKey test("long");
    std::string text;
    while (text.size() < 60000)
        text += "Värden Online — ";
    std::string blob(100000, '\0');
    for (std::size_t i = 0; i < blob.size(); ++i)
        blob[i] = static_cast<char>(i * 7 + 3);
    RegistryKey key;
    CHECK(key.create(test.path()));
    CHECK(key.setText("Long text", text));
    CHECK(key.setBinary("Long blob", blob));
    CHECK_EQ(read(key, "Long text").text, text);
    CHECK_EQ(read(key, "Long blob").bytes.size(), blob.size());
    CHECK(read(key, "Long blob").bytes == blob);
    for (std::size_t index = 0; index < 2; ++index) {
        std::string name;
        RegistryValue value;
        CHECK(key.enumValue(index, name, value));
        CHECK(name == "Long text" ? value.text == text : value.bytes == blob);
    }
}

WIN_TEST(registryNonAsciiNamesRoundTrip)
{
    const TestKey test("Schlüssel ключ 鍵");
    RegistryKey key;
    CHECK(key.create(test.path()));
    CHECK(key.setText("Größe 大小", "Варден"));
    key.close();
    // Key and value names compare case-insensitively beyond ASCII too.
    std::string upper = test.path();
    upper.replace(upper.find("Schlüssel ключ"), std::string("Schlüssel ключ").size(), "SCHLÜSSEL КЛЮЧ");
    CHECK(key.open(upper, RegistryKey::Access::Read) == RegistryKey::OpenResult::Opened);
    CHECK_EQ(read(key, "GRÖßE 大小").text, std::string("Варден"));
    RegistryValue other;
    CHECK(!key.readValue("GRÖSSE 大小", other)); // "ß" has no one-letter upper case: another name
    std::string name;
    RegistryValue value;
    CHECK(key.enumValue(0, name, value));
    CHECK_EQ(name, std::string("Größe 大小"));
}
