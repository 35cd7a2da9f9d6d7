// DVD-Video through libdvdread: titles from the title search table, each
// title's program chain for its cells, chapters and length, and the cells'
// sectors fed in play order as one MPEG program stream.
#include "platform/jxcodec/src/input/DiscSource.h"

#include <dvdread/dvd_reader.h>
#include <dvdread/ifo_read.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <mutex>

namespace jx {

namespace {

// libdvdread's chatter ("No css library …") goes nowhere.
void quietLog(void*, dvd_logger_level_t, const char*, va_list)
{
}
// Passed to DVDOpen2() in place of the library's own logging.
const dvd_logger_cb kQuiet = {&quietLog};

// libdvdread keeps its input layer in globals: whatever opens, reads the
// tables of or closes a disc takes turns, a probe as well as a title opened
// to be played or converted. A title opened beside a probe of the same image
// came back without its file now and then.
std::mutex& dvdreadTurns()
{
    // Built on first use, which C++ guards against racing threads. The mutex is not recursive, so
    // code that holds a turn must not call anything that takes one.
    static std::mutex lock;
    return lock;
}

struct DvdReader
{
    dvd_reader_t* dvd = nullptr;
    explicit DvdReader(const std::string& path) { dvd = DVDOpen2(nullptr, &kQuiet, path.c_str()); }
    ~DvdReader()
    {
        if (dvd)
            DVDClose(dvd);
    }
    DvdReader(const DvdReader&) = delete;
    DvdReader& operator=(const DvdReader&) = delete;
};

// Owns one set of tables and must be destroyed before the DvdReader it came from. A null dvd gives
// a null ifo, so callers test ifo before use.
struct Ifo
{
    ifo_handle_t* ifo = nullptr;
    Ifo(dvd_reader_t* dvd, int n) { ifo = dvd ? ifoOpen(dvd, n) : nullptr; }
    ~Ifo()
    {
        if (ifo)
            ifoClose(ifo);
    }
    Ifo(const Ifo&) = delete;
    Ifo& operator=(const Ifo&) = delete;
};

int bcd(uint8_t v)
{
    return (v >> 4) * 10 + (v & 15);
}

// The top two bits of frame_u pick the frame rate, the low six hold the frame count in BCD. For
// 1:02:03 with frame_u 0xd5 the rate code is 3 and the count 15, so 3723 s plus 15 / 29.97 s gives
// 3723500500 us.
uint64_t timeUs(const dvd_time_t& t)
{
    const int rateCode = (t.frame_u >> 6) & 3;
    const double fps = rateCode == 3 ? 30000.0 / 1001.0 : 25.0;
    const int frames = bcd(t.frame_u & 0x3f);
    const uint64_t seconds = uint64_t(bcd(t.hour)) * 3600 + uint64_t(bcd(t.minute)) * 60 + uint64_t(bcd(t.second));
    return seconds * 1000000 + uint64_t(frames * 1000000.0 / fps + 0.5);
}

// The first letter sits in the high byte: 0x656e is "en" and gives "eng". Anything but two
// lowercase letters gives an empty string; a pair missing from the table goes out unchanged.
std::string language(uint16_t code)
{
    const char a = char(code >> 8), b = char(code & 0xff);
    if (a < 'a' || a > 'z' || b < 'a' || b > 'z')
        return std::string();
    // The disc has ISO 639-1; FFmpeg and the rest of the program use 639-2.
    static const char* const table[][2] = {
        {"en", "eng"}, {"fr", "fre"}, {"de", "ger"}, {"es", "spa"}, {"it", "ita"}, {"ja", "jpn"},
        {"zh", "chi"}, {"ko", "kor"}, {"ru", "rus"}, {"pt", "por"}, {"nl", "dut"}, {"sv", "swe"},
        {"da", "dan"}, {"fi", "fin"}, {"no", "nor"}, {"pl", "pol"}, {"cs", "cze"}, {"hu", "hun"},
        {"el", "gre"}, {"tr", "tur"}, {"he", "heb"}, {"ar", "ara"}, {"hi", "hin"}, {"th", "tha"},
    };
    const char two[3] = {a, b, 0};
    for (const auto& row : table)
        if (std::strcmp(row[0], two) == 0)
            return row[1];
    return two;
}

// The program chain that plays a title, with the title-set tables.
struct TitleChain
{
    int titleSet = 0;
    pgc_t* pgc = nullptr;
    int pgcn = 0;
};

// Goes from the disc's title to the title within its set, then to the program chain of its first
// chapter. Both vts_ttn and pgcn count from 1 and are checked against their tables before they
// index them. out may be partly filled when the result is false.
bool findChain(ifo_handle_t* vmg, ifo_handle_t* vts, int titleIndex, TitleChain& out)
{
    if (!vmg || !vmg->tt_srpt || titleIndex < 0 || titleIndex >= vmg->tt_srpt->nr_of_srpts)
        return false;
    const title_info_t& t = vmg->tt_srpt->title[titleIndex];
    if (!vts || !vts->vts_ptt_srpt || !vts->vts_pgcit)
        return false;
    if (t.vts_ttn < 1 || t.vts_ttn > vts->vts_ptt_srpt->nr_of_srpts)
        return false;
    const ttu_t& ttu = vts->vts_ptt_srpt->title[t.vts_ttn - 1];
    if (ttu.nr_of_ptts < 1)
        return false;
    const int pgcn = ttu.ptt[0].pgcn;
    if (pgcn < 1 || pgcn > vts->vts_pgcit->nr_of_pgci_srp)
        return false;
    out.titleSet = t.title_set_nr;
    out.pgcn = pgcn;
    out.pgc = vts->vts_pgcit->pgci_srp[pgcn - 1].pgc;
    return out.pgc && out.pgc->cell_playback && out.pgc->nr_of_cells > 0;
}

// Cells of the first angle only, in play order.
std::vector<int> playedCells(const pgc_t* pgc)
{
    std::vector<int> cells;
    for (int i = 0; i < pgc->nr_of_cells; ++i) {
        const cell_playback_t& c = pgc->cell_playback[i];
        if (c.block_type == BLOCK_TYPE_ANGLE_BLOCK && c.block_mode != BLOCK_MODE_FIRST_CELL)
            continue;
        // init() takes the length as last - first + 1 in unsigned arithmetic, which a reversed
        // range could wrap to a huge count.
        if (c.last_sector < c.first_sector)
            continue;
        cells.push_back(i);
    }
    return cells;
}

void fillTitle(ifo_handle_t* vmg, ifo_handle_t* vts, int titleIndex, DiscTitle& title)
{
    char name[32];
    std::snprintf(name, sizeof name, "title_%03d", titleIndex + 1);
    title.number = titleIndex + 1;
    title.name = name;
    TitleChain chain;
    // Number and name are already set, so a title whose chain is not found keeps its place in the
    // list, with no length, chapters or streams.
    if (!findChain(vmg, vts, titleIndex, chain))
        return;
    const pgc_t* pgc = chain.pgc;
    title.durationUs = timeUs(pgc->playback_time);

    // Chapters: each part of the title starts at a program; its start is
    // the summed length of the cells before that program's first cell.
    const title_info_t& t = vmg->tt_srpt->title[titleIndex];
    const ttu_t& ttu = vts->vts_ptt_srpt->title[t.vts_ttn - 1];
    std::vector<uint64_t> starts;
    for (int i = 0; i < ttu.nr_of_ptts; ++i) {
        const ptt_info_t& ptt = ttu.ptt[i];
        if (ptt.pgcn != chain.pgcn || ptt.pgn < 1 || ptt.pgn > pgc->nr_of_programs || !pgc->program_map)
            continue;
        const int firstCell = pgc->program_map[ptt.pgn - 1];
        uint64_t start = 0;
        // program_map counts cells from 1. For a program whose first cell is 4 this adds cells 0,
        // 1 and 2: at 10 s each, the chapter starts at 30 s.
        for (int c = 0; c < firstCell - 1 && c < pgc->nr_of_cells; ++c) {
            const cell_playback_t& cell = pgc->cell_playback[c];
            if (cell.block_type == BLOCK_TYPE_ANGLE_BLOCK && cell.block_mode != BLOCK_MODE_FIRST_CELL)
                continue;
            start += timeUs(cell.playback_time);
        }
        starts.push_back(start);
    }
    for (size_t i = 0; i < starts.size(); ++i) {
        DiscChapter ch;
        ch.startUs = starts[i];
        // A chapter ends where the next begins, the last one at the title's end: starts of 0 and
        // 30 s in a 50 s title give 30 s and 20 s. An end before the start gives length 0 instead
        // of wrapping.
        const uint64_t end = i + 1 < starts.size() ? starts[i + 1] : title.durationUs;
        ch.durationUs = end > ch.startUs ? end - ch.startUs : 0;
        title.chapters.push_back(ch);
    }

    // Streams of the title set that this chain enables.
    const vtsi_mat_t* mat = vts->vtsi_mat;
    if (!mat)
        return;
    for (int i = 0; i < 8 && i < mat->nr_of_vts_audio_streams; ++i) {
        // The top bit says the chain has this stream; bits 8 to 10 give its number in the program
        // stream. 0x8100 with AC-3 is stream 1, id 0x81.
        if (!(pgc->audio_control[i] & 0x8000))
            continue;
        const int physical = (pgc->audio_control[i] >> 8) & 7;
        const audio_attr_t& a = mat->vts_audio_attr[i];
        int base = 0x80; // AC-3
        switch (a.audio_format) {
        case 2:
        case 3:
            base = 0xc0;
            break; // MPEG audio
        case 4:
            base = 0xa0;
            break; // LPCM
        case 6:
            base = 0x88;
            break; // DTS
        default:
            break;
        }
        title.streams.push_back({'a', base + physical, language(a.lang_code)});
    }
    for (int i = 0; i < 32 && i < mat->nr_of_vts_subp_streams; ++i) {
        const uint32_t control = pgc->subp_control[i];
        if (!(control & 0x80000000u))
            continue;
        const int physical = (control >> 24) & 0x1f;
        title.streams.push_back({'s', 0x20 + physical, language(mat->vts_subp_attr[i].lang_code)});
    }
}

class DvdTitleStream : public SectorTitleStream
{
public:
    DvdTitleStream()
        : SectorTitleStream(DVD_VIDEO_LB_LEN)
    {
    }

    bool init(const std::string& path, int titleIndex)
    {
        const std::lock_guard<std::mutex> turn(dvdreadTurns());
        reader_ = std::make_unique<DvdReader>(path);
        if (!reader_->dvd)
            return false;
        Ifo vmg(reader_->dvd, 0);
        if (!vmg.ifo || !vmg.ifo->tt_srpt || titleIndex < 0 || titleIndex >= vmg.ifo->tt_srpt->nr_of_srpts)
            return false;
        const int titleSet = vmg.ifo->tt_srpt->title[titleIndex].title_set_nr;
        Ifo vts(reader_->dvd, titleSet);
        TitleChain chain;
        if (!findChain(vmg.ifo, vts.ifo, titleIndex, chain))
            return false;
        kind_ = DiscKind::Dvd;
        fillTitle(vmg.ifo, vts.ifo, titleIndex, title_);
        for (int i : playedCells(chain.pgc)) {
            const cell_playback_t& c = chain.pgc->cell_playback[i];
            // Both ends are inclusive: sectors 100 to 109 make a run of 10.
            addRun(c.first_sector, c.last_sector - c.first_sector + 1);
        }
        file_ = DVDOpenFile(reader_->dvd, titleSet, DVD_READ_TITLE_VOBS);
        if (!file_ || size() == 0)
            return false;
        // Comes last because the check reads through the runs and file_ set up above.
        return !scrambled();
    }

    ~DvdTitleStream() override
    {
        // The file must close before its reader, and both within the turn. Left to the member's
        // own destructor, the reader would close after the turn was released.
        const std::lock_guard<std::mutex> turn(dvdreadTurns());
        if (file_)
            DVDCloseFile(file_);
        reader_.reset();
    }

protected:
    int readSectors(uint64_t first, uint32_t count, uint8_t* out) override
    {
        // Takes no turn: scrambled() gets here while init() holds the lock, and taking it again
        // would deadlock. Cell sectors count from the start of the title's VOBs, as do the blocks
        // of this file.
        return int(DVDReadBlocks(file_, int(first), count, out));
    }

private:
    // A CSS-protected title cannot be decoded here: its PES packets carry
    // a scrambling mark.
    bool scrambled()
    {
        uint8_t pack[DVD_VIDEO_LB_LEN];
        for (int i = 0; i < 16; ++i) {
            if (seek(int64_t(i) * DVD_VIDEO_LB_LEN) < 0 || read(pack, sizeof pack) != int(sizeof pack))
                break;
            if (pack[0] != 0 || pack[1] != 0 || pack[2] != 1 || pack[3] != 0xba)
                continue;
            // The pack header is 14 bytes plus the stuffing counted in the low three bits of byte
            // 13; the first packet starts right after it.
            const int stuffing = pack[13] & 7;
            const int pes = 14 + stuffing;
            // System header (0xbb), padding (0xbe) and private stream 2 (0xbf) have no flags byte
            // here, so they are passed over. In other packets the top bits 10 mark an MPEG-2
            // header and bits 4 and 5 the scrambling: 0x90 counts as scrambled, 0x80 does not.
            if (pes + 7 < int(sizeof pack) && pack[pes] == 0 && pack[pes + 1] == 0 && pack[pes + 2] == 1 &&
                pack[pes + 3] != 0xbb && pack[pes + 3] != 0xbe && pack[pes + 3] != 0xbf &&
                (pack[pes + 6] & 0xc0) == 0x80 && (pack[pes + 6] & 0x30) != 0)
                return true;
        }
        // Callers start reading at byte 0; seek() also clears an error left by a failed read.
        seek(0);
        return false;
    }

    std::unique_ptr<DvdReader> reader_;
    dvd_file_t* file_ = nullptr;
};

} // namespace

bool readDvdInfo(const std::string& path, DiscInfo& info)
{
    const std::lock_guard<std::mutex> turn(dvdreadTurns());
    DvdReader reader(path);
    if (!reader.dvd)
        return false;
    Ifo vmg(reader.dvd, 0);
    if (!vmg.ifo || !vmg.ifo->tt_srpt)
        return false;
    info.kind = DiscKind::Dvd;
    info.formatName = "DVD";
    char volume[33] = {};
    unsigned char setId[128];
    // Both calls return 0 on success, so the ISO 9660 name is tried only when the UDF one fails.
    if (DVDUDFVolumeInfo(reader.dvd, volume, sizeof volume, setId, sizeof setId) != 0 &&
        DVDISOVolumeInfo(reader.dvd, volume, sizeof volume, setId, sizeof setId) != 0)
        volume[0] = 0;
    info.volumeName = volume;
    const int count = vmg.ifo->tt_srpt->nr_of_srpts;
    for (int i = 0; i < count; ++i) {
        // Opened for each title and closed at the end of the pass. A title is listed even when
        // this fails, so its place in the list stays the index openDvdTitle() expects.
        Ifo vts(reader.dvd, vmg.ifo->tt_srpt->title[i].title_set_nr);
        DiscTitle title;
        fillTitle(vmg.ifo, vts.ifo, i, title);
        info.titles.push_back(title);
    }
    return true;
}

std::unique_ptr<DiscTitleStream> openDvdTitle(const std::string& path, int titleIndex)
{
    auto stream = std::make_unique<DvdTitleStream>();
    // When init() fails the stream is destroyed on return; init() has released its turn by then,
    // so the destructor can take it.
    if (!stream->init(path, titleIndex))
        return nullptr;
    return stream;
}

} // namespace jx
