/*
 * Forwards both text conversions to the native interface, which does the work and owns the buffer.
 */
#include "editor/VEHelper.h"

#include "core/native/BqCommonInterface.h"

QString VEHelper::charToQString(std::string& text)
{
    return BqCommonInterface::charToQString(text);
}

const char32_t* VEHelper::ConvertCharToUtft32(char* utf8)
{
    return BqCommonInterface::ConvertCharToUtft32(utf8);
}
