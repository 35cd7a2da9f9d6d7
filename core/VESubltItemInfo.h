#pragma once

#include <string>

// One subtitle entry offered for an item.
struct VESubltItemInfo
{
    std::string name;
    std::string value;
};
