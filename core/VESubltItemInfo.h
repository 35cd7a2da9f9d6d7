#ifndef VESUBLTITEMINFO_H
#define VESUBLTITEMINFO_H

#include <string>

// One subtitle entry offered for an item.
struct VESubltItemInfo
{
    std::string name;
    std::string value;
};

#endif
