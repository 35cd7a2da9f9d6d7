/*
 * Builds the list of selectable programs from an opened demuxer context. of() sorts the streams of
 * a container program by kind through add(), keeps the program if it has audio or video, and falls
 * back to one program of all streams when none is kept. The stream numbers stored are indexes into
 * ctx->streams.
 */
#include "platform/jxcodec/src/input/ProgramList.h"

#include "platform/jxcodec/src/input/AvHeaders.h"

namespace jx {

namespace {

const char* dictText(const AVDictionary* dict, const char* key)
{
    const AVDictionaryEntry* e = av_dict_get(dict, key, nullptr, 0);
    // An empty value counts as missing, so a blank service_name still lets the title be tried.
    return e && e->value && *e->value ? e->value : nullptr;
}

void add(ProgramStreams& program, const AVStream* st, int index)
{
    switch (st->codecpar->codec_type) {
    case AVMEDIA_TYPE_VIDEO:
        if (!ProgramList::isPicture(st))
            program.video.push_back(index);
        break;
    case AVMEDIA_TYPE_AUDIO:
        program.audio.push_back(index);
        break;
    case AVMEDIA_TYPE_SUBTITLE:
        program.subtitle.push_back(index);
        break;
    default:
        break;
    }
}

} // namespace

bool ProgramList::isPicture(const AVStream* st)
{
    return (st->disposition & (AV_DISPOSITION_ATTACHED_PIC | AV_DISPOSITION_TIMED_THUMBNAILS)) != 0;
}

std::vector<ProgramStreams> ProgramList::of(const AVFormatContext* ctx, const std::string& fallbackName)
{
    std::vector<ProgramStreams> programs;
    if (!ctx)
        return programs;
    for (unsigned p = 0; p < ctx->nb_programs; ++p) {
        const AVProgram* prog = ctx->programs[p];
        ProgramStreams entry;
        for (unsigned i = 0; i < prog->nb_stream_indexes; ++i)
            if (prog->stream_index[i] < ctx->nb_streams)
                add(entry, ctx->streams[prog->stream_index[i]], int(prog->stream_index[i]));
        // Skipping shifts the numbering: if container programs 0 and 2 have media and 1 has none,
        // program 2 becomes entry 1 of the result.
        if (entry.video.empty() && entry.audio.empty())
            continue; // a program table entry without media
        const char* name = dictText(prog->metadata, "service_name");
        if (!name)
            name = dictText(prog->metadata, "title");
        entry.name = name ? name : "";
        programs.push_back(std::move(entry));
    }
    // Also reached when the container has programs but all were skipped. A non-null context
    // therefore gives at least one entry, though its stream lists may be empty.
    if (programs.empty()) {
        ProgramStreams all;
        for (unsigned i = 0; i < ctx->nb_streams; ++i)
            add(all, ctx->streams[i], int(i));
        all.name = fallbackName;
        programs.push_back(std::move(all));
    }
    return programs;
}

} // namespace jx
