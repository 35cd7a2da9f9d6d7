/*
 * Keeps one settings object and hands every caller its address.
 */
#include "common/AttributeSetting.h"

namespace {
AttributeSetting g_attributeSetting;
}

AttributeSetting* getAttributeSetting()
{
    return &g_attributeSetting;
}
