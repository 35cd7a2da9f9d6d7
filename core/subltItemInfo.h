#pragma once

#include <string>

// One subtitle choice offered for an item (UTF-8 texts).
struct subltItemInfo
{
    std::string text;
    std::string path; // external subtitle file, "" for the other entries
};
