// Converter and merger handles are MediaJobs; settings handles are
// ConvertSettings.
#pragma once

#include "ConvertSettings.h"
#include "MediaJob.h"

namespace jx {

inline MediaJob* jobOf(void* handle)
{
    return static_cast<MediaJob*>(handle);
}

inline const ConvertSettings* settingsOf(void* config)
{
    return static_cast<const ConvertSettings*>(config);
}

} // namespace jx
