#pragma once

#include <string>
#include <vector>

// One output profile with its value lists and the defaults for one set of
// current choices. Texts are UTF-8.
struct FormatAllInfo
{
    bool bOnlyAudio = false;
    std::vector<std::string> VEncoderList;
    std::vector<std::string> VResolutionList;
    std::vector<std::string> VFrameRateList;
    std::vector<std::string> VBitRateList;
    std::vector<std::string> AEncoderList;
    std::vector<std::string> AChannelList;
    std::vector<std::string> ASampleRateList;
    std::vector<std::string> ABitRateList;
    std::string fileExtend;
    std::string category;
    std::string formatId;
    std::string VEncoder;
    std::string VResolution;
    std::string VBitRateLow;
    std::string VBitRateHigh;
    std::string VBitRate;
    std::string VFrameRate;
    std::string AEncoder;
    std::string AChannel;
    std::string ABitRateLow;
    std::string ABitRateHigh;
    std::string ABitRate;
    std::string ASampleRate;
    bool bAuto = false;
};
