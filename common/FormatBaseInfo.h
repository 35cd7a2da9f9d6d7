#pragma once

#include <string>

// One profile tile of a category: what the format dialog shows before a
// profile is chosen. Texts are UTF-8.
struct FormatBaseInfo
{
    std::string title;
    std::string formatId;
    std::string fileExtend;
    std::string category;
    std::string icon;
};
