/*
 * Creates the one settings object on first use and deletes it on release, without locking.
 */
#include "toolkit_b/frame/QProjectConfig.h"

namespace {
QProjectConfig* s_instance = nullptr;
}

QProjectConfig* QProjectConfig::getProjectConfig()
{
    if (!s_instance)
        s_instance = new QProjectConfig;
    return s_instance;
}

void QProjectConfig::releaseProjectConfig()
{
    delete s_instance;
    // Cleared so that the next getProjectConfig() builds a fresh object with the default values.
    s_instance = nullptr;
}
