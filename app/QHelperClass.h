#pragma once

#include <string>

// Conversions between narrow and wide strings that nothing uses: each
// answers an empty string.
class QHelperClass
{
public:
    QHelperClass() = default;

    static std::wstring ANSIToUnicode(const std::string& text);
    static std::wstring UTF8ToUnicode(const std::string& text);
    static std::string UnicodeToANSI(const std::wstring& text);
    static std::string UnicodeToUTF8(const std::wstring& text);
};
