#pragma once

// A small test runner for the Win32 platform layer, built with the mingw-w64 cross compiler and run under
// wine (scripts/test-win32.sh): no Qt and no QtTest exist for that target. A test is a function registered
// with WIN_TEST; CHECK and CHECK_EQ report a failed condition with its file and line and let the test go on,
// so one run lists every failure. The program's exit code is the number of failed tests (capped at 100).

#include <cstdint>
#include <string>
#include <vector>

namespace WinTest {

struct Case
{
    const char* name;
    void (*run)();
};

std::vector<Case>& cases();
void fail(const char* file, int line, const std::string& text);

struct Registration
{
    Registration(const char* name, void (*run)()) { cases().push_back({name, run}); }
};

inline std::string show(const std::string& value)
{
    return "\"" + value + "\"";
}
inline std::string show(const char* value)
{
    return show(std::string(value));
}
inline std::string show(bool value)
{
    return value ? "true" : "false";
}
template <typename Number> std::string show(Number value)
{
    return std::to_string(value);
}

} // namespace WinTest

#define WIN_TEST(name)                                                                                                 \
    static void name();                                                                                                \
    static const WinTest::Registration name##Registration(#name, name);                                                \
    static void name()

#define CHECK(condition)                                                                                               \
    do {                                                                                                               \
        if (!(condition))                                                                                              \
            WinTest::fail(__FILE__, __LINE__, #condition);                                                             \
    } while (0)

#define CHECK_EQ(actual, expected)                                                                                     \
    do {                                                                                                               \
        const auto& actualValue = (actual);                                                                            \
        const auto& expectedValue = (expected);                                                                        \
        if (!(actualValue == expectedValue))                                                                           \
            WinTest::fail(__FILE__, __LINE__,                                                                          \
                          std::string(#actual " == " #expected ": got ") + WinTest::show(actualValue) +                \
                              ", expected " + WinTest::show(expectedValue));                                           \
    } while (0)
