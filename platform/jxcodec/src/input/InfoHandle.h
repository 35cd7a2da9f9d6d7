// The object behind an Info_ handle: one probed source with its programs,
// streams per kind, metadata, chapters and thumbnails.
//
// Locking is the C layer's (InfoApi.cpp): every call takes mutex(); a close
// from another thread first calls interrupt().cancel() so that an open or a
// read holding the lock returns at once. Strings handed out live in slots of
// the handle until the same getter runs again or the handle is deleted
// (a close keeps them, so a reader racing a close never sees freed text).
#pragma once

#include "platform/jxcodec/src/input/DemuxSource.h"
#include "platform/jxcodec/src/input/DiscSource.h"
#include "platform/jxcodec/src/input/Interrupt.h"
#include "platform/jxcodec/src/input/ProgramList.h"
#include "platform/jxcodec/libJXCodec.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

struct AVStream;

namespace jx {

class MemoryStream;

class InfoHandle
{
public:
    enum class Kind
    {
        Video,
        Audio,
        Subtitle
    };
    enum Slot
    {
        FormatName,
        ProgrName,
        VideoCodec,
        VideoLanguage,
        VideoTitle,
        AudioCodec,
        AudioLanguage,
        AudioTitle,
        SubtlCodec,
        SubtlLanguage,
        SubtlTitle,
        ChapterTitle,
        SlotCount
    };
    enum Bytes
    {
        VideoExtra,
        AudioExtra,
        SubtlExtra,
        BytesCount
    };

    InfoHandle();
    ~InfoHandle();
    static InfoHandle* fromHandle(void* handle);

    std::mutex& mutex() { return mutex_; }
    Interrupt& interrupt() { return interrupt_; }

    bool openFile(const std::string& path, unsigned generation);
    bool openStream(const MemoryStream& stream, unsigned generation);
    // Reads a disc's tables; the handle then answers formatName().
    bool checkDisc(const std::string& path);
    // A DVD or Blu-ray: its titles are the programs; title 0 is selected.
    bool openDisc(const std::string& path, unsigned generation);
    void close();
    bool isOpen() const { return main_.isOpen(); }
    bool setChapterMode(unsigned mode);

    const char* formatName();
    uint64_t duration() const;

    unsigned programCount() const { return isDisc() ? unsigned(disc_.titles.size()) : unsigned(programs_.size()); }
    bool selectProgram(unsigned index);
    const char* programName();

    unsigned count(Kind kind) const;
    bool select(Kind kind, int index);
    // The selected stream of a kind (null for none, or for closed captions).
    const AVStream* selected(Kind kind) const;
    bool selectedIsCaptions() const;

    const char* keep(Slot slot, const char* text);
    const char* keep(Slot slot, const std::string& text) { return keep(slot, text.c_str()); }
    const unsigned char* keepBytes(Bytes slot, const uint8_t* data, int size);
    const char* streamTag(Kind kind, const char* key, Slot slot);

    const void* metaData(const char* key);

    unsigned chapterCount() const;
    uint64_t chapterStart(unsigned index) const;
    uint64_t chapterDuration(unsigned index) const;
    const char* chapterTitle(unsigned index);

    unsigned char* videoImage(uint64_t timeUs, unsigned encoded, unsigned width, unsigned height, unsigned generation);

    bool setSideSubtitleFile(const char* path, unsigned index, unsigned generation);
    bool setSideSubtitleStream(const MemoryStream* stream, unsigned index, unsigned generation);
    bool enableClosedCaptions(bool on, unsigned generation);

private:
    void buildPrograms();
    const std::vector<int>& list(Kind kind) const;
    bool adoptSideSubtitle(unsigned index);
    const char* tagText(const std::string& key, const std::string& value);

    bool isDisc() const { return disc_.kind != DiscKind::None; }
    const DiscTitle* discTitle() const;
    bool openDiscTitle(unsigned index);

    uint32_t magic_;
    DiscInfo disc_;
    std::string discPath_;
    std::string discName_;
    unsigned discTitle_ = 0;
    std::mutex mutex_;
    Interrupt interrupt_;
    DemuxSource main_;
    DemuxSource side_;
    int sideStream_ = -1;
    bool captions_ = false;

    std::vector<ProgramStreams> programs_;
    unsigned program_ = 0;
    int selected_[3] = {0, 0, 0};

    std::string slots_[SlotCount];
    std::vector<uint8_t> bytes_[BytesCount];
    std::map<std::string, std::string> meta_;
    std::vector<uint8_t> coverBytes_;
    JXMetaValue cover_{nullptr, 0};
};

} // namespace jx
