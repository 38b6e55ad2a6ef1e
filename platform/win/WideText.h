#pragma once

// Conversions between the UTF-8 texts of the platform interfaces and the UTF-16 texts of the Win32 API.

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <string>

namespace Platform {
namespace Win {

// Bytes in the given code page (CP_UTF8, CP_OEMCP, CP_ACP or a number such as 866) as UTF-16.
inline std::wstring codePageToWide(const std::string& text, UINT codePage)
{
    if (text.empty())
        return std::wstring();
    const int length = MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    if (length <= 0)
        return std::wstring();
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), &wide[0], length);
    return wide;
}

inline std::wstring toWide(const std::string& text)
{
    return codePageToWide(text, CP_UTF8);
}

inline std::string toUtf8(const std::wstring& text)
{
    if (text.empty())
        return std::string();
    const int length =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    if (length <= 0)
        return std::string();
    std::string utf8(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), &utf8[0], length, nullptr, nullptr);
    return utf8;
}

// The Win32 API accepts "/" in most places, but not in all (e.g. volume and UNC paths).
inline std::wstring toNativePath(const std::string& path)
{
    std::wstring wide = toWide(path);
    for (wchar_t& c : wide) {
        if (c == L'/')
            c = L'\\';
    }
    return wide;
}

} // namespace Win
} // namespace Platform
