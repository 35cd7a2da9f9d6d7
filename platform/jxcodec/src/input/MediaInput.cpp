#include "platform/jxcodec/src/input/MediaInput.h"

#include "platform/jxcodec/src/input/DemuxSource.h"
#include "platform/jxcodec/src/input/DiscSource.h"
#include "platform/jxcodec/src/api/GlobalSettings.h"
#include "platform/jxcodec/src/input/PipeReader.h"
#include "platform/jxcodec/src/input/ProgramList.h"

namespace jx {

MediaInput::~MediaInput()
{
    close();
}

bool MediaInput::openDisc()
{
    ctx_ = disc_->openFormat();
    if (!ctx_) {
        disc_.reset();
        return false;
    }
    // A title is one program: every stream its demuxer found.
    const std::vector<ProgramStreams> programs = ProgramList::of(ctx_, std::string());
    if (!programs.empty()) {
        video_ = programs[0].video;
        audio_ = programs[0].audio;
        subtitle_ = programs[0].subtitle;
    }
    return !video_.empty() || !audio_.empty();
}

bool MediaInput::open(const std::string& path, unsigned program, AVIOInterruptCB interrupt)
{
    close();
    // The title's own open reads the disc's tables once; only when it fails
    // is the path probed, since a disc whose title cannot be read is no
    // plain file either.
    disc_ = DiscTitleStream::open(path, int(program), interrupt);
    if (disc_ || probeDisc(path) != DiscKind::None) {
        if (disc_ && openDisc())
            return true;
        debugSay("title %u of the disc %s did not open", program, path.c_str());
        close();
        return false;
    }
    // A path is a local file, whatever it looks like ("concat:a|b",
    // "http://x"), opened as the information side opens it.
    ctx_ = DemuxSource::openLocal(path, interrupt, &pipe_);
    if (!ctx_)
        return false;

    // Program numbers as the information side gives them.
    const std::vector<ProgramStreams> programs = ProgramList::of(ctx_, std::string());
    if (programs.empty() || program >= programs.size()) {
        close();
        return false;
    }
    video_ = programs[program].video;
    audio_ = programs[program].audio;
    subtitle_ = programs[program].subtitle;
    return !video_.empty() || !audio_.empty() || !subtitle_.empty();
}

void MediaInput::close()
{
    if (disc_) {
        DiscTitleStream::closeFormat(&ctx_);
        disc_.reset();
    }
    if (ctx_)
        avformat_close_input(&ctx_);
    PipeReader::freeReader(&pipe_);
    video_.clear();
    audio_.clear();
    subtitle_.clear();
}

int MediaInput::defaultAudio() const
{
    for (size_t i = 0; i < audio_.size(); ++i)
        if (ctx_->streams[audio_[i]]->disposition & AV_DISPOSITION_DEFAULT)
            return int(i);
    return audio_.empty() ? -1 : 0;
}

uint64_t MediaInput::durationUs() const
{
    if (!ctx_ || ctx_->duration == AV_NOPTS_VALUE || ctx_->duration <= 0)
        return 0;
    return uint64_t(ctx_->duration);
}

bool MediaInput::seek(uint64_t timeUs)
{
    if (!ctx_ || timeUs == 0)
        return true;
    int64_t ts = int64_t(timeUs);
    if (ctx_->start_time != AV_NOPTS_VALUE)
        ts += ctx_->start_time;
    return avformat_seek_file(ctx_, -1, INT64_MIN, ts, ts, 0) >= 0;
}

int MediaInput::read(AVPacket* pkt)
{
    if (!ctx_)
        return AVERROR_EOF;
    return av_read_frame(ctx_, pkt);
}

} // namespace jx
