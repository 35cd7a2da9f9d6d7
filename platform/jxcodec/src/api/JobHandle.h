// Converter and merger handles are MediaJobs; settings handles are
// ConvertSettings.
#pragma once

#include "platform/jxcodec/src/convert/ConvertSettings.h"
#include "platform/jxcodec/src/convert/MediaJob.h"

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
