// The Global_ calls of the C interface.
#include "platform/jxcodec/libJXCodec.h"

#include "platform/jxcodec/src/api/GlobalSettings.h"
#include "platform/jxcodec/src/input/Interrupt.h"

#include "platform/jxcodec/src/input/AvHeaders.h"

JX_API int Global_Init(unsigned quiet, unsigned /*reserved*/)
{
    // The level belongs to FFmpeg's process-wide log, so it also governs messages from FFmpeg
    // itself.
    av_log_set_level(quiet ? AV_LOG_ERROR : AV_LOG_INFO);
    return 1;
}

JX_API int Global_SetPath(const char* tempFolder)
{
    // Null or an empty string clears the setting; a path that is not an existing folder gives 0.
    return jx::GlobalSettings::setTempFolder(tempFolder) ? 1 : 0;
}

JX_API int Global_SetIntPair(const int* values, unsigned count)
{
    if (!values)
        return 0;
    jx::GlobalSettings::setIntPair(values, count);
    // Also 1 when setIntPair skipped a negative or absent value.
    return 1;
}

JX_API int Global_SetBreak(unsigned on)
{
    jx::setGlobalBreak(on != 0);
    return 1;
}
