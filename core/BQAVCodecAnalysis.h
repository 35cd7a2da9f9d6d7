#pragma once

#include <string>

// The names of the format profiles and the codec library turned into codec
// ids, container names and frame-rate pairs.
class BQAVCodecAnalysis
{
public:
    BQAVCodecAnalysis() { }

    // Exact, case-sensitive; an unknown name gives 0.
    static unsigned codecIDOfFourcc(std::string name);
    // Container name of an extension; an unknown extension is its own name.
    static std::string formatOfFourCC(std::string ext);
    static void GetVideoFrameRate(double fps, unsigned& rate, unsigned& scale);
    // Container and extension of an audio-only output.
    static std::string formatOfCodecID(unsigned id, std::string& ext);
    // Short container name of a probed source from its format name and brand.
    static std::string formatForFormatName(std::string name, std::string brand);
};
