/*
 * Answers questions about one source at a time: a file, a memory stream or a title of a disc. Each
 * open starts with close(), reads under an Interrupt::Scope and then fills the program list,
 * through which streams are counted and selected by position. A second demuxer can add one
 * subtitle stream from elsewhere. On a disc the titles stand in for programs, so switching program
 * there reopens the main source. Getters copy text and bytes into members of the handle and return
 * pointers to those copies.
 */
#include "platform/jxcodec/src/input/InfoHandle.h"

#include "platform/jxcodec/src/input/AvHeaders.h"
#include "platform/jxcodec/src/input/EbmlDocType.h"
#include "platform/jxcodec/src/edit/DisplayTurn.h"
#include "platform/jxcodec/src/input/FrameGrabber.h"
#include "platform/jxcodec/src/input/MemoryStream.h"
#include "platform/jxcodec/src/input/PictureEncoder.h"

#include <cctype>
#include <cstring>

namespace jx {

namespace {

constexpr uint32_t kMagic = 0x4A58494E; // "JXIN"
// Upper bound on the pictures decoded when looking for captions; at 30 pictures a second 120 of
// them cover four seconds.
constexpr int kCaptionProbeFrames = 120;

// 180000 ticks of 1/90000 s become 2000000. av_rescale_q keeps the intermediate product from
// overflowing. An unset timestamp is not filtered here.
int64_t toMicroseconds(int64_t value, AVRational timeBase)
{
    return av_rescale_q(value, timeBase, AVRational{1, AV_TIME_BASE});
}

// "/a/b.mkv" gives "b.mkv", but "/a/b/" gives an empty name, so openDisc() strips trailing slashes
// first.
std::string baseName(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// An empty value counts as missing, so that callers go on to their next source. The text belongs
// to the dictionary and goes with it; callers copy it into the handle.
const char* dictText(const AVDictionary* dict, const char* key)
{
    const AVDictionaryEntry* e = av_dict_get(dict, key, nullptr, 0);
    return e && e->value && *e->value ? e->value : nullptr;
}

} // namespace

InfoHandle::InfoHandle()
    : magic_(kMagic)
{
}

InfoHandle::~InfoHandle()
{
    close();
    magic_ = 0;
}

// Null or a wrong magic gives null. The check reads magic_ through the pointer, so the pointer
// must lead to readable memory.
InfoHandle* InfoHandle::fromHandle(void* handle)
{
    auto* h = static_cast<InfoHandle*>(handle);
    return h && h->magic_ == kMagic ? h : nullptr;
}

bool InfoHandle::openFile(const std::string& path, unsigned generation)
{
    close();
    // Has to exist before the open starts: without an active scope the interrupt callback reports
    // nothing, and neither a cancel nor the timeout would end the open.
    Interrupt::Scope scope(interrupt_, generation);
    if (!main_.openFile(path, interrupt_))
        return false;
    buildPrograms();
    return true;
}

bool InfoHandle::openStream(const MemoryStream& stream, unsigned generation)
{
    close();
    Interrupt::Scope scope(interrupt_, generation);
    if (!main_.openStream(stream, interrupt_))
        return false;
    buildPrograms();
    return true;
}

// Fills disc_ but leaves main_ closed, so isDisc() can be true while isOpen() is false. Getters
// that need streams or chapters test isOpen() and give nothing in that state.
bool InfoHandle::checkDisc(const std::string& path)
{
    close();
    return readDiscInfo(path, disc_);
}

bool InfoHandle::openDisc(const std::string& path, unsigned generation)
{
    close();
    Interrupt::Scope scope(interrupt_, generation);
    // A disc without titles is refused as well. disc_ is reset because anything left in it would
    // make isDisc() true for a handle that failed to open.
    if (!readDiscInfo(path, disc_) || disc_.titles.empty()) {
        disc_ = DiscInfo();
        return false;
    }
    discPath_ = path;
    // Items are named after the disc: its volume name, else its folder.
    discName_ = disc_.volumeName;
    // Without a volume name, "/m/Film/VIDEO_TS/" loses its slash, then its last part, then the
    // next slash, and gives "Film". "/m/Film.iso" gives "Film" too.
    if (discName_.empty()) {
        std::string folder = path;
        while (folder.size() > 1 && folder.back() == '/')
            folder.pop_back();
        std::string base = baseName(folder);
        if (base == "VIDEO_TS" || base == "BDMV") {
            folder = folder.substr(0, folder.size() - base.size());
            while (folder.size() > 1 && folder.back() == '/')
                folder.pop_back();
            base = baseName(folder);
        }
        // A dot at position 0 starts a hidden name, not an extension, so ".film" stays whole.
        const size_t dot = base.rfind('.');
        discName_ = dot != std::string::npos && dot > 0 ? base.substr(0, dot) : base;
    }
    // Comes last because it reads discPath_ and discName_. It runs inside the scope opened above.
    if (!openDiscTitle(0)) {
        close();
        return false;
    }
    return true;
}

// Side subtitle and captions belong to the title being left, so they go first. discTitle_ changes
// only after the new title has opened.
bool InfoHandle::openDiscTitle(unsigned index)
{
    side_.close();
    sideStream_ = -1;
    captions_ = false;
    if (!main_.openDiscTitle(discPath_, int(index), interrupt_))
        return false;
    discTitle_ = index;
    programs_ = ProgramList::of(main_.context(), discName_);
    // A title counts as one program even if its demuxer lists several; the first is kept and
    // program_ stays 0.
    if (programs_.size() > 1)
        programs_.resize(1);
    program_ = 0;
    selected_[0] = selected_[1] = selected_[2] = 0;
    return true;
}

// Null for anything but a disc. Duration and chapter getters use this to choose between the disc's
// tables and the demuxer's values.
const DiscTitle* InfoHandle::discTitle() const
{
    return isDisc() && discTitle_ < disc_.titles.size() ? &disc_.titles[discTitle_] : nullptr;
}

// Also runs at the start of each open and in the destructor, so it has to work with nothing open.
void InfoHandle::close()
{
    disc_ = DiscInfo();
    discPath_.clear();
    discName_.clear();
    discTitle_ = 0;
    side_.close();
    sideStream_ = -1;
    captions_ = false;
    main_.close();
    programs_.clear();
    program_ = 0;
    selected_[0] = selected_[1] = selected_[2] = 0;
}

bool InfoHandle::setChapterMode(unsigned mode)
{
    return mode == 0;
}

// Needs an open main_. selected_ is not reset here, since close() has done so at the start of the
// open.
void InfoHandle::buildPrograms()
{
    programs_ = ProgramList::of(main_.context(), baseName(main_.path()));
    program_ = 0;
}

// Null leaves the slot as it was, so text handed out earlier survives. Other text replaces the
// slot and ends the life of the pointer returned before it.
const char* InfoHandle::keep(Slot slot, const char* text)
{
    if (!text)
        return nullptr;
    slots_[slot] = text;
    return slots_[slot].c_str();
}

// The copy frees the caller from the stream's lifetime. It is valid until the next non-empty call
// for the same slot.
const unsigned char* InfoHandle::keepBytes(Bytes slot, const uint8_t* data, int size)
{
    if (!data || size <= 0)
        return nullptr;
    bytes_[slot].assign(data, data + size);
    return bytes_[slot].data();
}

// The disc is tested before isOpen(), because after checkDisc() there is a format name but no open
// source.
const char* InfoHandle::formatName()
{
    if (isDisc())
        return keep(FormatName, disc_.formatName);
    return isOpen() ? keep(FormatName, main_.context()->iformat->name) : nullptr;
}

// The disc's table comes first, then the container, then the streams. With video of 90000 ticks at
// 1/90000 and audio of 144000 at 1/48000, the last step gives 3000000, the audio's three seconds.
uint64_t InfoHandle::duration() const
{
    if (!isOpen())
        return 0;
    if (const DiscTitle* title = discTitle())
        return title->durationUs;
    const AVFormatContext* ctx = main_.context();
    if (ctx->duration != AV_NOPTS_VALUE && ctx->duration > 0)
        return uint64_t(ctx->duration);
    // No container duration: the longest stream of the program.
    int64_t longest = 0;
    const ProgramStreams& program = programs_[program_];
    for (const std::vector<int>* kind : {&program.video, &program.audio, &program.subtitle})
        for (int index : *kind) {
            const AVStream* st = ctx->streams[index];
            if (st->duration != AV_NOPTS_VALUE)
                longest = std::max(longest, toMicroseconds(st->duration, st->time_base));
        }
    return uint64_t(longest);
}

bool InfoHandle::selectProgram(unsigned index)
{
    // Choosing the current title again succeeds without a reopen and keeps the selected streams;
    // another title resets them.
    if (isDisc() && isOpen()) {
        if (index >= disc_.titles.size())
            return false;
        return index == discTitle_ || openDiscTitle(index);
    }
    if (!isOpen() || index >= programs_.size())
        return false;
    program_ = index;
    selected_[0] = selected_[1] = selected_[2] = 0;
    return true;
}

const char* InfoHandle::programName()
{
    if (!isOpen())
        return nullptr;
    if (isDisc())
        return discName_.empty() ? nullptr : keep(ProgrName, discName_);
    const std::string& name = programs_[program_].name;
    return name.empty() ? nullptr : keep(ProgrName, name);
}

// Call only while open: programs_ is indexed without a check. The reference points into programs_
// and ends when that list is rebuilt.
const std::vector<int>& InfoHandle::list(Kind kind) const
{
    const ProgramStreams& program = programs_[program_];
    return kind == Kind::Video ? program.video : kind == Kind::Audio ? program.audio : program.subtitle;
}

// Subtitle positions run through the program's own streams, then the side stream, then captions.
// With two own streams and both extras the count is 4: 0 and 1 are own, 2 is the side stream, 3
// the captions.
unsigned InfoHandle::count(Kind kind) const
{
    if (!isOpen())
        return 0;
    unsigned n = unsigned(list(kind).size());
    if (kind == Kind::Subtitle)
        n += (sideStream_ >= 0 ? 1 : 0) + (captions_ ? 1 : 0);
    return n;
}

bool InfoHandle::select(Kind kind, int index)
{
    if (!isOpen())
        return false;
    // Only subtitles can be switched off; -1 for video or audio fails the range test below.
    if (kind == Kind::Subtitle && index == -1) {
        selected_[int(kind)] = -1;
        return true;
    }
    if (index < 0 || unsigned(index) >= count(kind))
        return false;
    selected_[int(kind)] = index;
    return true;
}

const AVStream* InfoHandle::selected(Kind kind) const
{
    if (!isOpen())
        return nullptr;
    const int index = selected_[int(kind)];
    const std::vector<int>& own = list(kind);
    if (index < 0)
        return nullptr;
    // selected_ holds a position within the kind, not a stream number; list() translates it. A
    // position just past the own subtitles means the side file's stream, which lives in another
    // context.
    if (unsigned(index) < own.size())
        return main_.context()->streams[own[size_t(index)]];
    if (kind == Kind::Subtitle && sideStream_ >= 0 && unsigned(index) == own.size())
        return side_.context()->streams[sideStream_];
    return nullptr;
}

// Captions have no AVStream, so selected() gives null for them and this tells them apart from no
// selection. They are last in the order: with count 4, position 3 matches.
bool InfoHandle::selectedIsCaptions() const
{
    if (!isOpen() || !captions_)
        return false;
    const int index = selected_[int(Kind::Subtitle)];
    return index >= 0 && unsigned(index) + 1 == count(Kind::Subtitle);
}

const char* InfoHandle::streamTag(Kind kind, const char* key, Slot slot)
{
    const AVStream* st = selected(kind);
    return st ? keep(slot, dictText(st->metadata, key)) : nullptr;
}

// Map entries do not move when others are added, so a returned text lasts until the same key is
// asked for again.
const char* InfoHandle::tagText(const std::string& key, const std::string& value)
{
    std::string& stored = meta_[key];
    stored = value;
    return stored.c_str();
}

// Returns text for every key but "cover_image", which gives a JXMetaValue. Special names are
// handled first, then the container's tags, then the fallbacks.
const void* InfoHandle::metaData(const char* key)
{
    if (!isOpen() || !key)
        return nullptr;
    const AVFormatContext* ctx = main_.context();
    const std::string name(key);

    if (name == "cover_image") {
        const uint8_t* data = nullptr;
        int size = 0;
        for (unsigned i = 0; i < ctx->nb_streams && !data; ++i) {
            const AVStream* st = ctx->streams[i];
            // Covers come either as an attached picture or as an attachment with its bytes in
            // extradata. Fonts are attachments too, hence the test of the MIME type. The first
            // match ends the loop.
            if ((st->disposition & AV_DISPOSITION_ATTACHED_PIC) && st->attached_pic.size > 0) {
                data = st->attached_pic.data;
                size = st->attached_pic.size;
            } else if (st->codecpar->codec_type == AVMEDIA_TYPE_ATTACHMENT && st->codecpar->extradata_size > 0) {
                const char* mime = dictText(st->metadata, "mimetype");
                if (mime && std::strncmp(mime, "image/", 6) == 0) {
                    data = st->codecpar->extradata;
                    size = st->codecpar->extradata_size;
                }
            }
        }
        if (!data)
            return nullptr;
        // assign() may move the buffer, so cover_ is pointed at it afresh each time. A later
        // request overwrites the same cover_.
        coverBytes_.assign(data, data + size);
        cover_.data = coverBytes_.data();
        cover_.size = uint32_t(coverBytes_.size());
        return &cover_;
    }
    if (name == "ffmpeg_format")
        return tagText(name, ctx->iformat->name);
    if (isDisc()) {
        // A Blu-ray title: its index and its playlist's number.
        const DiscTitle* title = discTitle();
        // Title 2 with a clip starting "00800" gives "2,800": stoul drops the leading zeros. The
        // clip has to start with a digit, since stoul throws otherwise.
        if (name == "dvd_clip" && disc_.kind == DiscKind::Bluray && title && title->clip.size() >= 5)
            return tagText(name,
                           std::to_string(discTitle_) + "," + std::to_string(std::stoul(title->clip.substr(0, 5))));
        if (name == "title" && !discName_.empty())
            return tagText(name, discName_);
    }
    // Matroska has no brand of its own, so the DocType from the file's head, such as "webm",
    // stands in. A real major_brand tag wins.
    if (name == "major_brand" && !dictText(ctx->metadata, key) &&
        std::strncmp(ctx->iformat->name, "matroska", 8) == 0) {
        const std::string head = main_.head(EbmlDocType::kHeadBytes);
        const std::string docType = EbmlDocType::read(reinterpret_cast<const uint8_t*>(head.data()), head.size());
        return docType.empty() ? nullptr : tagText(name, docType);
    }

    const char* value = dictText(ctx->metadata, key);
    if (!value && list(Kind::Video).empty() && list(Kind::Audio).size() == 1) {
        // Audio files (Ogg, say) keep their tags on the stream.
        value = dictText(ctx->streams[list(Kind::Audio)[0]]->metadata, key);
    }
    // "2009-03-01" gives "2009"; a date that does not start with four digits gives nothing. The
    // nested call uses the same fallbacks and also rewrites the stored "date" text.
    if (!value && name == "year") {
        // Most containers carry the year only inside the date.
        const char* date = static_cast<const char*>(metaData("date"));
        if (date && std::strlen(date) >= 4 && std::isdigit(uint8_t(date[0])) && std::isdigit(uint8_t(date[1])) &&
            std::isdigit(uint8_t(date[2])) && std::isdigit(uint8_t(date[3])))
            return tagText(name, std::string(date, 4));
    }
    return value ? tagText(name, value) : nullptr;
}

unsigned InfoHandle::chapterCount() const
{
    if (const DiscTitle* title = discTitle())
        return isOpen() ? unsigned(title->chapters.size()) : 0;
    return isOpen() ? main_.context()->nb_chapters : 0;
}

uint64_t InfoHandle::chapterStart(unsigned index) const
{
    if (index >= chapterCount())
        return 0;
    if (const DiscTitle* title = discTitle())
        return title->chapters[index].startUs;
    const AVChapter* c = main_.context()->chapters[index];
    const int64_t start = toMicroseconds(c->start, c->time_base);
    return start > 0 ? uint64_t(start) : 0;
}

// The start is clamped as in chapterStart(), so that start plus duration still meets the end:
// -500000 to 2000000 gives 2000000.
uint64_t InfoHandle::chapterDuration(unsigned index) const
{
    if (index >= chapterCount())
        return 0;
    if (const DiscTitle* title = discTitle())
        return title->chapters[index].durationUs;
    const AVChapter* c = main_.context()->chapters[index];
    const int64_t start = std::max<int64_t>(0, toMicroseconds(c->start, c->time_base));
    const int64_t end = toMicroseconds(c->end, c->time_base);
    return end > start ? uint64_t(end - start) : 0;
}

const char* InfoHandle::chapterTitle(unsigned index)
{
    if (index >= chapterCount())
        return nullptr;
    if (const DiscTitle* title = discTitle())
        return title->chapters[index].title.empty() ? nullptr : keep(ChapterTitle, title->chapters[index].title);
    return keep(ChapterTitle, dictText(main_.context()->chapters[index]->metadata, "title"));
}

unsigned char* InfoHandle::videoImage(uint64_t timeUs, unsigned encoded, unsigned width, unsigned height,
                                      unsigned generation)
{
    const AVStream* st = selected(Kind::Video);
    if (!st)
        return nullptr;
    Interrupt::Scope scope(interrupt_, generation);
    const uint64_t total = duration();
    if (total > 0 && timeUs > total)
        timeUs = total;
    // With an unknown duration timeUs is not limited above; capping it at INT64_MAX keeps the cast
    // from turning negative.
    AVFrame* picture = FrameGrabber::grab(main_.context(), st->index, int64_t(std::min<uint64_t>(timeUs, INT64_MAX)));
    if (!picture)
        return nullptr;
    // The display size: square pixels, the width stretched by the aspect.
    // A pixel aspect beyond 1:4 or 4:1 is a broken header, not a picture
    // to stretch 255 times.
    AVRational sar = av_guess_sample_aspect_ratio(main_.context(), const_cast<AVStream*>(st), picture);
    // The picture came upright: a quarter turn turns its pixels' shape too.
    if (DisplayTurn::of(st).swapsSize() && sar.num > 0 && sar.den > 0)
        sar = av_inv_q(sar);
    if (sar.num > 0 && sar.den > 0) {
        if (av_cmp_q(sar, AVRational{4, 1}) > 0)
            sar = AVRational{4, 1};
        else if (av_cmp_q(sar, AVRational{1, 4}) < 0)
            sar = AVRational{1, 4};
    }
    // 720x576 with pixels of 16:15 becomes 768 wide. The result is rounded down to an even number
    // and is at least 2; an unknown aspect leaves the width alone.
    int displayW = picture->width;
    if (sar.num > 0 && sar.den > 0 && sar.num != sar.den)
        displayW = std::max(2, int(av_rescale(picture->width, sar.num, sar.den)) & ~1);
    constexpr unsigned kLargest = 8192;
    int w = int(std::min(width, kLargest));
    int h = int(std::min(height, kLargest));
    if (w == 0 && h == 0) {
        w = displayW;
        h = picture->height;
    } else if (h == 0) { // one side asked: the other keeps the aspect
        // For a display size of 1024x576 a requested width of 512 gives a height of 288. Two given
        // sides are taken as they are, even if they distort.
        h = std::max(1, int(av_rescale(w, picture->height, displayW)));
    } else if (w == 0) {
        w = std::max(1, int(av_rescale(h, displayW, picture->height)));
    }
    // The derived side can exceed the limit although the asked one did not: width 8192 of a
    // 100x400 picture gives height 32768, cut to 8192.
    w = std::min(w, int(kLargest));
    h = std::min(h, int(kLargest));
    unsigned char* image = encoded == 1 ? PictureEncoder::toJpeg(picture, w, h) : PictureEncoder::toBmp(picture, w, h);
    av_frame_free(&picture);
    return image;
}

// The index counts subtitle streams only: in a file of audio, subtitle, subtitle, index 1 is
// stream 2. If there is no such stream the side source is closed again.
bool InfoHandle::adoptSideSubtitle(unsigned index)
{
    const AVFormatContext* ctx = side_.context();
    unsigned seen = 0;
    for (unsigned i = 0; i < ctx->nb_streams; ++i) {
        if (ctx->streams[i]->codecpar->codec_type != AVMEDIA_TYPE_SUBTITLE)
            continue;
        if (seen++ == index) {
            sideStream_ = int(i);
            return true;
        }
    }
    side_.close();
    return false;
}

// The old side subtitle goes before the new one opens, so a failure leaves none. A null path just
// removes it and succeeds.
bool InfoHandle::setSideSubtitleFile(const char* path, unsigned index, unsigned generation)
{
    if (!isOpen())
        return false;
    side_.close();
    sideStream_ = -1;
    if (!path)
        return true;
    Interrupt::Scope scope(interrupt_, generation);
    return side_.openFile(path, interrupt_) && adoptSideSubtitle(index);
}

bool InfoHandle::setSideSubtitleStream(const MemoryStream* stream, unsigned index, unsigned generation)
{
    if (!isOpen())
        return false;
    side_.close();
    sideStream_ = -1;
    if (!stream)
        return true;
    Interrupt::Scope scope(interrupt_, generation);
    return side_.openStream(*stream, interrupt_) && adoptSideSubtitle(index);
}

bool InfoHandle::enableClosedCaptions(bool on, unsigned generation)
{
    if (!isOpen())
        return false;
    if (!on) {
        captions_ = false;
        return true;
    }
    const AVStream* st = selected(Kind::Video);
    if (!st)
        return false;
    // Once found, captions are not probed for again until they are switched off or the source or
    // title changes. A negative result is not remembered.
    if (!captions_) {
        Interrupt::Scope scope(interrupt_, generation);
        captions_ = FrameGrabber::hasClosedCaptions(main_.context(), st->index, kCaptionProbeFrames);
    }
    return captions_;
}

} // namespace jx
