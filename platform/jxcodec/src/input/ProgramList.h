// The programs of an opened source as every module numbers them: the
// container's programs that hold audio or video, in their order, or one
// program of all streams when there are none. Per program its video (cover
// pictures left out), audio and subtitle streams as context indexes. Use it
// wherever a caller's program index is turned into streams, so that the
// index means the same to Info_, Converter_ and Player_ calls.
#pragma once

#include <string>
#include <vector>

struct AVFormatContext;
struct AVStream;

namespace jx {

struct ProgramStreams
{
    std::string name; // "service_name" (or "title"); the fallback name for the one implied program
    std::vector<int> video, audio, subtitle;
};

class ProgramList
{
public:
    static std::vector<ProgramStreams> of(const AVFormatContext* ctx, const std::string& fallbackName);
    // Attached pictures and thumbnails are no video.
    static bool isPicture(const AVStream* st);
};

} // namespace jx
