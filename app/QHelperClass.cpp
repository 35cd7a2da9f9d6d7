/*
 * Each conversion ignores its unnamed argument and returns an empty string, so a caller gets no
 * text back.
 */
#include "app/QHelperClass.h"

std::wstring QHelperClass::ANSIToUnicode(const std::string&)
{
    return std::wstring();
}

std::wstring QHelperClass::UTF8ToUnicode(const std::string&)
{
    return std::wstring();
}

std::string QHelperClass::UnicodeToANSI(const std::wstring&)
{
    return std::string();
}

std::string QHelperClass::UnicodeToUTF8(const std::wstring&)
{
    return std::string();
}
