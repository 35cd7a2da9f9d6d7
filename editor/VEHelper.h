#pragma once

#include <QString>

#include <string>

// Text helpers of the editor.
class VEHelper
{
public:
    static QString charToQString(std::string& text);
    // UTF-32 copy of a UTF-8 text, null for null or invalid input; the
    // buffer stays valid for the next 31 calls on this thread.
    static const char32_t* ConvertCharToUtft32(char* utf8);
};
