// A recording stand-in for the player and media-information calls of the
// codec library: every call appends its name and arguments, and answers what
// the test set (1 for yes/no calls unless told). Generated from the
// declarations of libJXCodec.h, so a changed declaration fails to compile.
#include "tests/player/RecordingPlayer.h"

#include <QHash>
#include <mutex>

#include "platform/jxcodec/libJXCodec.h"

namespace {

// Only the address of this variable matters: it is the non-null handle given out for both info and
// player objects. Its value is never read.
int g_handle = 0;
// Guards the three containers below. std::mutex can't be locked twice by one thread, so a function
// holding it must not call another that takes it.
std::mutex g_lock;
// Calls in the order they took the lock. The list grows until clear() or reset(), so a test that
// skips both also sees the calls of the test before it.
QList<RecordingPlayer::Call> g_calls;
// Numeric answers, keyed by the full C function name. An entry is not used up by a call: it stays
// until replaced or reset.
QHash<QString, double> g_answers;
// Pointer answers live apart from the numbers, and each function looks in one table only. Storing
// "Info_GetFormatName" with setAnswer therefore changes nothing.
QHash<QString, void*> g_pointers;

// Quotes tell a null pointer from text: nullptr gives null, "" gives a pair of quotes, and the
// text null gives "null" in quotes. Quotes inside the text are not escaped.
QString str(const char* s)
{
    return s ? QLatin1Char('"') + QString::fromUtf8(s) + QLatin1Char('"') : QStringLiteral("null");
}

// Ten significant digits without trailing zeros: 0.5 gives 0.5, 100.0 gives 100 and 1.0/3 gives
// 0.3333333333. Expected lines must be written in this form.
QString real(double v)
{
    return QString::number(v, 'g', 10);
}

// Addresses differ from run to run, so only null or not null is recorded and expected lines stay
// stable.
QString ptr(const void* p)
{
    return p ? QStringLiteral("ptr") : QStringLiteral("null");
}

// Arguments arrive already turned into text, so the lock is held just for the append. Nothing of
// the caller's memory is kept beyond the call.
void addCall(const char* name, const QStringList& args)
{
    std::lock_guard<std::mutex> lock(g_lock);
    g_calls.append({QString::fromLatin1(name), args});
}

} // namespace

// Lets a test compare a handle it was given with the one handed out by the create functions.
void* RecordingPlayer::handle()
{
    return &g_handle;
}

// Drops the record but keeps the answers, so a test can set up its object, clear, and then look at
// the calls of a single step.
void RecordingPlayer::clear()
{
    std::lock_guard<std::mutex> lock(g_lock);
    g_calls.clear();
}

// Puts the recorder back to its starting state. Answers set by one test would otherwise carry over
// into the next.
void RecordingPlayer::reset()
{
    std::lock_guard<std::mutex> lock(g_lock);
    g_calls.clear();
    g_answers.clear();
    g_pointers.clear();
}

// A value of 0 makes an action report failure. A later value for the same name replaces the
// earlier one, and a misspelt name is stored without any effect.
void RecordingPlayer::setAnswer(const QString& name, double value)
{
    std::lock_guard<std::mutex> lock(g_lock);
    g_answers.insert(name, value);
}

// Only the pointer is stored. What it points to has to stay alive for as long as the code under
// test may read it.
void RecordingPlayer::setPointerAnswer(const QString& name, void* value)
{
    std::lock_guard<std::mutex> lock(g_lock);
    g_pointers.insert(name, value);
}

// Looks up a stored answer first and falls back on the name: Player_GetDuration gives 0, while
// Player_Play and Player_CanSeek give 1.
double RecordingPlayer::answer(const char* name)
{
    std::lock_guard<std::mutex> lock(g_lock);
    const QString key = QString::fromLatin1(name);
    // Tested with contains() so that a stored 0 counts as an answer; otherwise no action could be
    // made to fail.
    if (g_answers.contains(key))
        return g_answers.value(key);
    // Queries of sizes, times and read-backs answer 0; every action succeeds.
    return key.contains(QLatin1String("_Get")) ? 0.0 : 1.0;
}

// A function with no stored pointer returns null, whatever its name. The create and AddRef
// functions do not come through here.
void* RecordingPlayer::pointerAnswer(const char* name)
{
    std::lock_guard<std::mutex> lock(g_lock);
    return g_pointers.value(QString::fromLatin1(name), nullptr);
}

// Returns a copy made under the lock, so the caller can walk through it while other threads go on
// recording.
QList<RecordingPlayer::Call> RecordingPlayer::calls()
{
    std::lock_guard<std::mutex> lock(g_lock);
    return g_calls;
}

// Writes each call as name(arg,arg), with no spaces after the commas. An empty prefix takes every
// call, and the prefix is matched with case.
QStringList RecordingPlayer::lines(const QString& prefix)
{
    QStringList result;
    // Walks over the copy from calls(); the lock is already released and must not be taken here.
    for (const Call& c : calls()) {
        if (!prefix.isEmpty() && !c.name.startsWith(prefix))
            continue;
        // A call without arguments is the bare name, with no parentheses: Player_Play, but
        // Player_Seek(5000000).
        result << (c.args.isEmpty() ? c.name
                                    : c.name + QLatin1Char('(') + c.args.join(QLatin1Char(',')) + QLatin1Char(')'));
    }
    return result;
}

// Leaves out calls by whole name, not by prefix: excluding Player_SetSubtlFile keeps
// Player_SetSubtlFileEx.
QStringList RecordingPlayer::linesWithout(const QStringList& names)
{
    QStringList result;
    for (const QString& line : lines()) {
        // The name is the text before the first parenthesis. A line without one is returned whole,
        // and a parenthesis inside an argument comes too late to matter.
        const QString name = line.section(QLatin1Char('('), 0, 0);
        if (!names.contains(name))
            result << line;
    }
    return result;
}

extern "C" {

// Returns a pointer but is steered by the numeric table: setAnswer("Info_Create", 0) makes it
// return null. The flags are recorded in decimal, so 0xFFFFFFFF reads 4294967295.
void* Info_Create(unsigned flags)
{
    addCall("Info_Create", {QString::number(flags)});
    return RecordingPlayer::answer("Info_Create") != 0 ? RecordingPlayer::handle() : nullptr;
}

// Frees nothing, and the handle stays usable. A second release is simply recorded again, so a test
// can count the lines to find an unbalanced one.
int Info_Release(void* info)
{
    (void)info;
    addCall("Info_Release", {});
    return (int)RecordingPlayer::answer("Info_Release");
}

// The call is recorded before its answer is looked up, so a close that was told to fail still
// appears in the record.
int Info_Close(void* info)
{
    (void)info;
    addCall("Info_Close", {});
    return (int)RecordingPlayer::answer("Info_Close");
}

// The file is never opened, so the path need not exist. "/a/b.mp4" is recorded as
// Info_Open("/a/b.mp4").
int Info_Open(void* info, const char* path)
{
    (void)info;
    addCall("Info_Open", {str(path)});
    return (int)RecordingPlayer::answer("Info_Open");
}

// The stream is neither read nor kept; the record shows only whether one was passed.
int Info_OpenStream(void* info, void* stream)
{
    (void)info;
    addCall("Info_OpenStream", {ptr(stream)});
    return (int)RecordingPlayer::answer("Info_OpenStream");
}

// The name has no "_Get", so the default answer is 1 and any path passes as a disc. Set 0 to try
// the ordinary-file branch.
int Info_CheckDisc(void* info, const char* path)
{
    (void)info;
    addCall("Info_CheckDisc", {str(path)});
    return (int)RecordingPlayer::answer("Info_CheckDisc");
}

// Has its own answer, apart from Info_Open, so a test can let one way of opening fail and the
// other succeed.
int Info_OpenDVD(void* info, const char* path)
{
    (void)info;
    addCall("Info_OpenDVD", {str(path)});
    return (int)RecordingPlayer::answer("Info_OpenDVD");
}

int Info_SetChapterMode(void* info, unsigned mode)
{
    (void)info;
    addCall("Info_SetChapterMode", {QString::number(mode)});
    return (int)RecordingPlayer::answer("Info_SetChapterMode");
}

// Takes no handle, so its first recorded argument is the data. The bytes are reduced to ptr, as in
// Info_GetCoverImage(ptr,1024,0).
void* Info_GetCoverImage(const void* data, unsigned size, unsigned flags)
{
    addCall("Info_GetCoverImage", {ptr(data), QString::number(size), QString::number(flags)});
    return (void*)RecordingPlayer::pointerAnswer("Info_GetCoverImage");
}

// Only records the call. A cover image supplied through setPointerAnswer still belongs to the
// test, which has to free it if it was allocated.
int Info_FreeCoverImage(void* stream)
{
    addCall("Info_FreeCoverImage", {ptr(stream)});
    return (int)RecordingPlayer::answer("Info_FreeCoverImage");
}

// The stored pointer is cast to const char*, so it has to point to text ending in a zero byte.
const char* Info_GetFormatName(void* info)
{
    (void)info;
    addCall("Info_GetFormatName", {});
    return (const char*)RecordingPlayer::pointerAnswer("Info_GetFormatName");
}

// The answer passes through a double: whole numbers are exact up to 9007199254740992, and a
// fraction is cut off.
uint64_t Info_GetDuration(void* info)
{
    (void)info;
    addCall("Info_GetDuration", {});
    return (uint64_t)RecordingPlayer::answer("Info_GetDuration");
}

// The default of 0 describes media without programs; a test of program selection has to set a
// count first.
unsigned Info_GetProgrCount(void* info)
{
    (void)info;
    addCall("Info_GetProgrCount", {});
    return (unsigned)RecordingPlayer::answer("Info_GetProgrCount");
}

// Choosing an index changes no later answer. The queries go on returning what the test stored for
// their names, whichever program is selected.
int Info_SetProgrIndex(void* info, unsigned index)
{
    (void)info;
    addCall("Info_SetProgrIndex", {QString::number(index)});
    return (int)RecordingPlayer::answer("Info_SetProgrIndex");
}

const char* Info_GetProgrName(void* info)
{
    (void)info;
    addCall("Info_GetProgrName", {});
    return (const char*)RecordingPlayer::pointerAnswer("Info_GetProgrName");
}

// Defaults to 1, while the counts and sizes below default to 0. A test that needs believable media
// should set these answers together.
int Info_HasVideo(void* info)
{
    (void)info;
    addCall("Info_HasVideo", {});
    return (int)RecordingPlayer::answer("Info_HasVideo");
}

// Set to 0 to describe media without sound; the audio count is a separate answer and does not
// follow.
int Info_HasAudio(void* info)
{
    (void)info;
    addCall("Info_HasAudio", {});
    return (int)RecordingPlayer::answer("Info_HasAudio");
}

// Independent of Info_HasVideo: setting a count here does not change what that function says.
unsigned Info_GetVideoCount(void* info)
{
    (void)info;
    addCall("Info_GetVideoCount", {});
    return (unsigned)RecordingPlayer::answer("Info_GetVideoCount");
}

unsigned Info_GetAudioCount(void* info)
{
    (void)info;
    addCall("Info_GetAudioCount", {});
    return (unsigned)RecordingPlayer::answer("Info_GetAudioCount");
}

// With the default of 0, code that loops over the subtitle tracks has nothing to visit.
unsigned Info_GetSubtlCount(void* info)
{
    (void)info;
    addCall("Info_GetSubtlCount", {});
    return (unsigned)RecordingPlayer::answer("Info_GetSubtlCount");
}

// The index is signed, and a negative one is recorded with its sign: -1 gives
// Info_SetVideoIndex(-1).
int Info_SetVideoIndex(void* info, int index)
{
    (void)info;
    addCall("Info_SetVideoIndex", {QString::number(index)});
    return (int)RecordingPlayer::answer("Info_SetVideoIndex");
}

// No range check is made against Info_GetAudioCount; an index past the end is recorded and
// succeeds like any other.
int Info_SetAudioIndex(void* info, int index)
{
    (void)info;
    addCall("Info_SetAudioIndex", {QString::number(index)});
    return (int)RecordingPlayer::answer("Info_SetAudioIndex");
}

int Info_SetSubtlIndex(void* info, int index)
{
    (void)info;
    addCall("Info_SetSubtlIndex", {QString::number(index)});
    return (int)RecordingPlayer::answer("Info_SetSubtlIndex");
}

// Width and height are two separate answers, so a 1920 by 1080 picture takes two setAnswer calls.
unsigned Info_GetVideoWidth(void* info)
{
    (void)info;
    addCall("Info_GetVideoWidth", {});
    return (unsigned)RecordingPlayer::answer("Info_GetVideoWidth");
}

unsigned Info_GetVideoHeight(void* info)
{
    (void)info;
    addCall("Info_GetVideoHeight", {});
    return (unsigned)RecordingPlayer::answer("Info_GetVideoHeight");
}

// Both parts of the ratio are 0 until set, so code that divides one by the other needs answers for
// both.
unsigned Info_GetVideoAspectRatioX(void* info)
{
    (void)info;
    addCall("Info_GetVideoAspectRatioX", {});
    return (unsigned)RecordingPlayer::answer("Info_GetVideoAspectRatioX");
}

unsigned Info_GetVideoAspectRatioY(void* info)
{
    (void)info;
    addCall("Info_GetVideoAspectRatioY", {});
    return (unsigned)RecordingPlayer::answer("Info_GetVideoAspectRatioY");
}

// The double is cut to a whole number on return: an answer of 29.97 arrives as 29.
unsigned Info_GetStreamValueA(void* info)
{
    (void)info;
    addCall("Info_GetStreamValueA", {});
    return (unsigned)RecordingPlayer::answer("Info_GetStreamValueA");
}

unsigned Info_GetStreamValueB(void* info)
{
    (void)info;
    addCall("Info_GetStreamValueB", {});
    return (unsigned)RecordingPlayer::answer("Info_GetStreamValueB");
}

unsigned Info_GetStreamValueC(void* info)
{
    (void)info;
    addCall("Info_GetStreamValueC", {});
    return (unsigned)RecordingPlayer::answer("Info_GetStreamValueC");
}

// Takes its answer from the pointer table, unlike the numeric functions around it, so it is null
// until setPointerAnswer names it.
const char* Info_GetStreamValueD(void* info)
{
    (void)info;
    addCall("Info_GetStreamValueD", {});
    return (const char*)RecordingPlayer::pointerAnswer("Info_GetStreamValueD");
}

unsigned Info_GetStreamValueE(void* info)
{
    (void)info;
    addCall("Info_GetStreamValueE", {});
    return (unsigned)RecordingPlayer::answer("Info_GetStreamValueE");
}

// The same stored pointer comes back on every call; a caller that wrote to it or freed it would
// affect the next one.
const char* Info_GetMediaValueA(void* info)
{
    (void)info;
    addCall("Info_GetMediaValueA", {});
    return (const char*)RecordingPlayer::pointerAnswer("Info_GetMediaValueA");
}

const char* Info_GetMediaValueE(void* info)
{
    (void)info;
    addCall("Info_GetMediaValueE", {});
    return (const char*)RecordingPlayer::pointerAnswer("Info_GetMediaValueE");
}

unsigned Info_GetMediaValueF(void* info)
{
    (void)info;
    addCall("Info_GetMediaValueF", {});
    return (unsigned)RecordingPlayer::answer("Info_GetMediaValueF");
}

unsigned Info_GetMediaValueM(void* info)
{
    (void)info;
    addCall("Info_GetMediaValueM", {});
    return (unsigned)RecordingPlayer::answer("Info_GetMediaValueM");
}

// Returned as 64 bits, so an answer above 4294967295 still fits, which it would not in the
// unsigned functions nearby.
uint64_t Info_GetMediaValueJ(void* info)
{
    (void)info;
    addCall("Info_GetMediaValueJ", {});
    return (uint64_t)RecordingPlayer::answer("Info_GetMediaValueJ");
}

unsigned Info_GetMediaValueH(void* info)
{
    (void)info;
    addCall("Info_GetMediaValueH", {});
    return (unsigned)RecordingPlayer::answer("Info_GetMediaValueH");
}

// Only an address is returned, with no length. Whatever the caller reads from it must lie within
// the buffer the test provided.
const unsigned char* Info_GetMediaValueO(void* info)
{
    (void)info;
    addCall("Info_GetMediaValueO", {});
    return (const unsigned char*)RecordingPlayer::pointerAnswer("Info_GetMediaValueO");
}

// The answer does not depend on the index given to Info_SetAudioIndex. To show two tracks with
// different codecs, a test has to replace the answer between the queries.
const char* Info_GetAudioCodecName(void* info)
{
    (void)info;
    addCall("Info_GetAudioCodecName", {});
    return (const char*)RecordingPlayer::pointerAnswer("Info_GetAudioCodecName");
}

// Null by default, which lets a test try the case of a track without a language by setting
// nothing.
const char* Info_GetAudioLanguage(void* info)
{
    (void)info;
    addCall("Info_GetAudioLanguage", {});
    return (const char*)RecordingPlayer::pointerAnswer("Info_GetAudioLanguage");
}

const char* Info_GetAudioTitle(void* info)
{
    (void)info;
    addCall("Info_GetAudioTitle", {});
    return (const char*)RecordingPlayer::pointerAnswer("Info_GetAudioTitle");
}

unsigned Info_GetTrackValueA(void* info)
{
    (void)info;
    addCall("Info_GetTrackValueA", {});
    return (unsigned)RecordingPlayer::answer("Info_GetTrackValueA");
}

unsigned Info_GetTrackValueB(void* info)
{
    (void)info;
    addCall("Info_GetTrackValueB", {});
    return (unsigned)RecordingPlayer::answer("Info_GetTrackValueB");
}

// A 64-bit answer cut from a double; a negative answer has no defined conversion to an unsigned
// type and should not be set.
uint64_t Info_GetTrackValueC(void* info)
{
    (void)info;
    addCall("Info_GetTrackValueC", {});
    return (uint64_t)RecordingPlayer::answer("Info_GetTrackValueC");
}

unsigned Info_GetTrackValueD(void* info)
{
    (void)info;
    addCall("Info_GetTrackValueD", {});
    return (unsigned)RecordingPlayer::answer("Info_GetTrackValueD");
}

unsigned Info_GetTrackValueE(void* info)
{
    (void)info;
    addCall("Info_GetTrackValueE", {});
    return (unsigned)RecordingPlayer::answer("Info_GetTrackValueE");
}

// Has an answer of its own: names that differ only in the last letter share nothing.
uint64_t Info_GetMediaValueB(void* info)
{
    (void)info;
    addCall("Info_GetMediaValueB", {});
    return (uint64_t)RecordingPlayer::answer("Info_GetMediaValueB");
}

unsigned Info_GetMediaValueK(void* info)
{
    (void)info;
    addCall("Info_GetMediaValueK", {});
    return (unsigned)RecordingPlayer::answer("Info_GetMediaValueK");
}

unsigned Info_GetMediaValueG(void* info)
{
    (void)info;
    addCall("Info_GetMediaValueG", {});
    return (unsigned)RecordingPlayer::answer("Info_GetMediaValueG");
}

// The stored void* is cast without a check, so the test is responsible for storing the address of
// bytes here.
const unsigned char* Info_GetMediaValueD(void* info)
{
    (void)info;
    addCall("Info_GetMediaValueD", {});
    return (const unsigned char*)RecordingPlayer::pointerAnswer("Info_GetMediaValueD");
}

// Subtitle names are looked up apart from audio names; an answer for Info_GetAudioCodecName has no
// effect here.
const char* Info_GetSubtlCodecName(void* info)
{
    (void)info;
    addCall("Info_GetSubtlCodecName", {});
    return (const char*)RecordingPlayer::pointerAnswer("Info_GetSubtlCodecName");
}

const char* Info_GetSubtlLanguage(void* info)
{
    (void)info;
    addCall("Info_GetSubtlLanguage", {});
    return (const char*)RecordingPlayer::pointerAnswer("Info_GetSubtlLanguage");
}

const char* Info_GetSubtlTitle(void* info)
{
    (void)info;
    addCall("Info_GetSubtlTitle", {});
    return (const char*)RecordingPlayer::pointerAnswer("Info_GetSubtlTitle");
}

unsigned Info_GetMediaValueC(void* info)
{
    (void)info;
    addCall("Info_GetMediaValueC", {});
    return (unsigned)RecordingPlayer::answer("Info_GetMediaValueC");
}

// The 0 given by default comes from the "_Get" in the name, not from the return type.
uint64_t Info_GetMediaValueL(void* info)
{
    (void)info;
    addCall("Info_GetMediaValueL", {});
    return (uint64_t)RecordingPlayer::answer("Info_GetMediaValueL");
}

unsigned Info_GetMediaValueI(void* info)
{
    (void)info;
    addCall("Info_GetMediaValueI", {});
    return (unsigned)RecordingPlayer::answer("Info_GetMediaValueI");
}

const unsigned char* Info_GetMediaValueN(void* info)
{
    (void)info;
    addCall("Info_GetMediaValueN", {});
    return (const unsigned char*)RecordingPlayer::pointerAnswer("Info_GetMediaValueN");
}

// lines("Info_SetSubtlFile") also returns the calls of Info_SetSubtlFileEx, since the prefix fits
// both. Add the opening parenthesis to the prefix to tell them apart.
int Info_SetSubtlFile(void* info, const char* path)
{
    (void)info;
    addCall("Info_SetSubtlFile", {str(path)});
    return (int)RecordingPlayer::answer("Info_SetSubtlFile");
}

// All three arguments after the handle are recorded, the reserved one too, so an expected line has
// to include it: Info_SetSubtlFileEx("a.srt",0,0).
int Info_SetSubtlFileEx(void* info, const char* path, unsigned index, unsigned reserved)
{
    (void)info;
    addCall("Info_SetSubtlFileEx", {str(path), QString::number(index), QString::number(reserved)});
    return (int)RecordingPlayer::answer("Info_SetSubtlFileEx");
}

// A null stream is recorded as null and still succeeds by default; clearing and setting a stream
// differ only in the argument.
int Info_SetSubtlStream(void* info, void* stream)
{
    (void)info;
    addCall("Info_SetSubtlStream", {ptr(stream)});
    return (int)RecordingPlayer::answer("Info_SetSubtlStream");
}

int Info_SetSubtlStreamEx(void* info, void* stream, unsigned index, unsigned reserved)
{
    (void)info;
    addCall("Info_SetSubtlStreamEx", {ptr(stream), QString::number(index), QString::number(reserved)});
    return (int)RecordingPlayer::answer("Info_SetSubtlStreamEx");
}

// The flag is recorded as the number passed, not as yes or no: 2 would read 2.
int Info_EnableClosedCaption(void* info, unsigned on)
{
    (void)info;
    addCall("Info_EnableClosedCaption", {QString::number(on)});
    return (int)RecordingPlayer::answer("Info_EnableClosedCaption");
}

// One pointer answers for every key. The key appears in the record, but a test that needs
// different values per key has to change the answer between calls.
const void* Info_GetMetaData(void* info, const char* key)
{
    (void)info;
    addCall("Info_GetMetaData", {str(key)});
    return (const void*)RecordingPlayer::pointerAnswer("Info_GetMetaData");
}

// The count and the per-chapter functions are not linked: setting 3 here leaves the start,
// duration and title of each chapter at 0 or null.
unsigned Info_GetChapterCount(void* info)
{
    (void)info;
    addCall("Info_GetChapterCount", {});
    return (unsigned)RecordingPlayer::answer("Info_GetChapterCount");
}

// Every index gets the same start time; only the record shows which chapter was asked for.
uint64_t Info_GetChapterStartTime(void* info, unsigned index)
{
    (void)info;
    addCall("Info_GetChapterStartTime", {QString::number(index)});
    return (uint64_t)RecordingPlayer::answer("Info_GetChapterStartTime");
}

// Not derived from the start times; a test that needs chapters that follow one another has to
// supply matching numbers itself.
uint64_t Info_GetChapterDuration(void* info, unsigned index)
{
    (void)info;
    addCall("Info_GetChapterDuration", {QString::number(index)});
    return (uint64_t)RecordingPlayer::answer("Info_GetChapterDuration");
}

// The title is shared by all indices, so a loop over three chapters reads the same text three
// times.
const char* Info_GetChapterTitle(void* info, unsigned index)
{
    (void)info;
    addCall("Info_GetChapterTitle", {QString::number(index)});
    return (const char*)RecordingPlayer::pointerAnswer("Info_GetChapterTitle");
}

// The same pointer is returned for any time and size, so its buffer must suit the largest size the
// code under test asks for. A request reads Info_GetVideoImage(1000000,1,320,240,0).
unsigned char* Info_GetVideoImage(void* info, uint64_t time, unsigned encoded, unsigned width, unsigned height,
                                  unsigned reserved)
{
    (void)info;
    addCall("Info_GetVideoImage",
            {QString::number(time), QString::number(encoded), QString::number(width), QString::number(height),
             QString::number(reserved)});
    return (unsigned char*)RecordingPlayer::pointerAnswer("Info_GetVideoImage");
}

// Does not free the image, so one static buffer can serve any number of requests.
int Info_FreeVideoImage(void* info, unsigned char* image)
{
    (void)info;
    addCall("Info_FreeVideoImage", {ptr(image)});
    return (int)RecordingPlayer::answer("Info_FreeVideoImage");
}

// Gives out the same address as Info_Create. The function name in the record, not the handle,
// shows which kind of object was used.
void* Player_Create(unsigned flags)
{
    addCall("Player_Create", {QString::number(flags)});
    return RecordingPlayer::answer("Player_Create") != 0 ? RecordingPlayer::handle() : nullptr;
}

// The one function here that ignores the stored answers: a non-null player gives the shared
// handle, null gives null. No reference count is kept.
void* Player_AddRef(void* player)
{
    (void)player;
    addCall("Player_AddRef", {});
    return player ? RecordingPlayer::handle() : nullptr;
}

// Balance with Player_Create and Player_AddRef can be judged only by counting recorded lines.
int Player_Release(void* player)
{
    (void)player;
    addCall("Player_Release", {});
    return (int)RecordingPlayer::answer("Player_Release");
}

// The handle is left out of the record, so calls on two players can't be told apart. The order is
// path, width, height and the two reserved values.
int Player_OpenEx(void* player, const char* path, unsigned width, unsigned height, unsigned reserved1,
                  unsigned reserved2)
{
    (void)player;
    addCall("Player_OpenEx",
            {str(path), QString::number(width), QString::number(height), QString::number(reserved1),
             QString::number(reserved2)});
    return (int)RecordingPlayer::answer("Player_OpenEx");
}

// Differs from Player_OpenEx in name only, so the record shows which of the two ways of opening
// was chosen.
int Player_OpenDVDEx(void* player, const char* path, unsigned width, unsigned height, unsigned reserved1,
                     unsigned reserved2)
{
    (void)player;
    addCall("Player_OpenDVDEx",
            {str(path), QString::number(width), QString::number(height), QString::number(reserved1),
             QString::number(reserved2)});
    return (int)RecordingPlayer::answer("Player_OpenDVDEx");
}

// Leaves every stored answer as it was; a closed player still reports the duration and size the
// test set.
int Player_Close(void* player)
{
    (void)player;
    addCall("Player_Close", {});
    return (int)RecordingPlayer::answer("Player_Close");
}

// Listed under the "Info_" prefix although it takes a player. The info handle is dropped and the
// player recorded as ptr or null.
int Info_OpenWithPlayer(void* info, void* player)
{
    (void)info;
    addCall("Info_OpenWithPlayer", {ptr(player)});
    return (int)RecordingPlayer::answer("Info_OpenWithPlayer");
}

// With no answers set, this and the three state queries that follow all return 1, so the player
// seems completed, stopped, paused and running at once. A test that depends on the state has to
// set the ones its code reads.
int Player_IsCompleted(void* player)
{
    (void)player;
    addCall("Player_IsCompleted", {});
    return (int)RecordingPlayer::answer("Player_IsCompleted");
}

// Not tied to Player_Stop: the answer stays the same before and after that call.
int Player_IsStop(void* player)
{
    (void)player;
    addCall("Player_IsStop", {});
    return (int)RecordingPlayer::answer("Player_IsStop");
}

// Each query adds a line to the record, so polling code makes it long; linesWithout() can leave
// such names out.
int Player_IsPause(void* player)
{
    (void)player;
    addCall("Player_IsPause", {});
    return (int)RecordingPlayer::answer("Player_IsPause");
}

// Needs an explicit 0 to describe a player that is not running.
int Player_IsRunning(void* player)
{
    (void)player;
    addCall("Player_IsRunning", {});
    return (int)RecordingPlayer::answer("Player_IsRunning");
}

int Player_HasVideo(void* player)
{
    (void)player;
    addCall("Player_HasVideo", {});
    return (int)RecordingPlayer::answer("Player_HasVideo");
}

int Player_HasAudio(void* player)
{
    (void)player;
    addCall("Player_HasAudio", {});
    return (int)RecordingPlayer::answer("Player_HasAudio");
}

// Starts nothing and changes no state answer. A test that wants the player to look as if it were
// running must set Player_IsRunning and the others itself.
int Player_Play(void* player)
{
    (void)player;
    addCall("Player_Play", {});
    return (int)RecordingPlayer::answer("Player_Play");
}

int Player_Pause(void* player)
{
    (void)player;
    addCall("Player_Pause", {});
    return (int)RecordingPlayer::answer("Player_Pause");
}

int Player_Stop(void* player)
{
    (void)player;
    addCall("Player_Stop", {});
    return (int)RecordingPlayer::answer("Player_Stop");
}

// The speed is signed and recorded as passed, without limits.
int Player_ChangeSpeed(void* player, int speed)
{
    (void)player;
    addCall("Player_ChangeSpeed", {QString::number(speed)});
    return (int)RecordingPlayer::answer("Player_ChangeSpeed");
}

// Takes a signed flag, so -1 would be recorded as -1; the functions with an unsigned flag would
// show it as 4294967295.
int Player_EnableLoop(void* player, int on)
{
    (void)player;
    addCall("Player_EnableLoop", {QString::number(on)});
    return (int)RecordingPlayer::answer("Player_EnableLoop");
}

// Succeeds by default, so seeking code runs without any setup; set 0 to try media that can't be
// searched.
int Player_CanSeek(void* player)
{
    (void)player;
    addCall("Player_CanSeek", {});
    return (int)RecordingPlayer::answer("Player_CanSeek");
}

// The target time is recorded but not fed back: Player_GetPlayTime keeps its stored answer after a
// seek.
int Player_Seek(void* player, uint64_t time)
{
    (void)player;
    addCall("Player_Seek", {QString::number(time)});
    return (int)RecordingPlayer::answer("Player_Seek");
}

// Recorded apart from Player_Seek, and lines("Player_Seek") does not pick it up, so a test can
// tell the two kinds of seek apart.
int Player_FastSeek(void* player, uint64_t time, int mode)
{
    (void)player;
    addCall("Player_FastSeek", {QString::number(time), QString::number(mode)});
    return (int)RecordingPlayer::answer("Player_FastSeek");
}

// Begin and end are not matched with each other. Whether each begin has its end shows only in the
// order of the lines.
int Player_BeginAsyncSeek(void* player, uint64_t window)
{
    (void)player;
    addCall("Player_BeginAsyncSeek", {QString::number(window)});
    return (int)RecordingPlayer::answer("Player_BeginAsyncSeek");
}

int Player_EndAsyncSeek(void* player)
{
    (void)player;
    addCall("Player_EndAsyncSeek", {});
    return (int)RecordingPlayer::answer("Player_EndAsyncSeek");
}

// The sign of the direction survives in the record: a step of -1 reads Player_FrameStep(-1).
int Player_FrameStep(void* player, int direction)
{
    (void)player;
    addCall("Player_FrameStep", {QString::number(direction)});
    return (int)RecordingPlayer::answer("Player_FrameStep");
}

int Player_KeyFrameStep(void* player, int direction)
{
    (void)player;
    addCall("Player_KeyFrameStep", {QString::number(direction)});
    return (int)RecordingPlayer::answer("Player_KeyFrameStep");
}

// Zero until set, so code that computes a position as a share of the duration needs an answer here
// first.
uint64_t Player_GetDuration(void* player)
{
    (void)player;
    addCall("Player_GetDuration", {});
    return (uint64_t)RecordingPlayer::answer("Player_GetDuration");
}

// Time stands still: each call returns the same value until the test stores a new one, which lets
// it move playback forward step by step.
uint64_t Player_GetPlayTime(void* player)
{
    (void)player;
    addCall("Player_GetPlayTime", {});
    return (uint64_t)RecordingPlayer::answer("Player_GetPlayTime");
}

// Separate from Player_GetPlayTime, so a test can let the two times differ.
uint64_t Player_GetVideoTime(void* player)
{
    (void)player;
    addCall("Player_GetVideoTime", {});
    return (uint64_t)RecordingPlayer::answer("Player_GetVideoTime");
}

unsigned Player_GetVideoWidth(void* player)
{
    (void)player;
    addCall("Player_GetVideoWidth", {});
    return (unsigned)RecordingPlayer::answer("Player_GetVideoWidth");
}

unsigned Player_GetVideoHeight(void* player)
{
    (void)player;
    addCall("Player_GetVideoHeight", {});
    return (unsigned)RecordingPlayer::answer("Player_GetVideoHeight");
}

// The picture's aspect and the output aspect below are four separate answers; setting this pair
// does not change the other.
unsigned Player_GetVideoAspectX(void* player)
{
    (void)player;
    addCall("Player_GetVideoAspectX", {});
    return (unsigned)RecordingPlayer::answer("Player_GetVideoAspectX");
}

unsigned Player_GetVideoAspectY(void* player)
{
    (void)player;
    addCall("Player_GetVideoAspectY", {});
    return (unsigned)RecordingPlayer::answer("Player_GetVideoAspectY");
}

unsigned Player_GetOutputAspectX(void* player)
{
    (void)player;
    addCall("Player_GetOutputAspectX", {});
    return (unsigned)RecordingPlayer::answer("Player_GetOutputAspectX");
}

unsigned Player_GetOutputAspectY(void* player)
{
    (void)player;
    addCall("Player_GetOutputAspectY", {});
    return (unsigned)RecordingPlayer::answer("Player_GetOutputAspectY");
}

// Setters called after this are recorded one by one as usual; nothing is held back until
// Player_EndSettings. The bracketing can be checked from the order of the lines.
int Player_BeginSettings(void* player)
{
    (void)player;
    addCall("Player_BeginSettings", {});
    return (int)RecordingPlayer::answer("Player_BeginSettings");
}

int Player_EndSettings(void* player)
{
    (void)player;
    addCall("Player_EndSettings", {});
    return (int)RecordingPlayer::answer("Player_EndSettings");
}

// Only the number is kept; it has no influence on how the following setters are recorded.
int Player_EnableShowWhenSetting(void* player, unsigned on)
{
    (void)player;
    addCall("Player_EnableShowWhenSetting", {QString::number(on)});
    return (int)RecordingPlayer::answer("Player_EnableShowWhenSetting");
}

// The callback is recorded as cb and then forgotten. It is never called, so no frame reaches the
// code under test through here.
int Player_SetVideoFrameHandle(void* player, JXFrameCallback callback, void* user)
{
    (void)player;
    addCall("Player_SetVideoFrameHandle", {callback ? QStringLiteral("cb") : QStringLiteral("null"), ptr(user)});
    return (int)RecordingPlayer::answer("Player_SetVideoFrameHandle");
}

// Registering a callback and removing it show as cb and null in the first argument, with the user
// pointer shown as ptr or null after it.
int Player_SetOriginalVideoFrameHandle(void* player, JXFrameCallback callback, void* user)
{
    (void)player;
    addCall("Player_SetOriginalVideoFrameHandle",
            {callback ? QStringLiteral("cb") : QStringLiteral("null"), ptr(user)});
    return (int)RecordingPlayer::answer("Player_SetOriginalVideoFrameHandle");
}

// The view is never touched, so any non-null address will do in place of a real one.
int Player_SetVideoView(void* player, void* view)
{
    (void)player;
    addCall("Player_SetVideoView", {ptr(view)});
    return (int)RecordingPlayer::answer("Player_SetVideoView");
}

int Player_SetOriginalVideoView(void* player, void* view)
{
    (void)player;
    addCall("Player_SetOriginalVideoView", {ptr(view)});
    return (int)RecordingPlayer::answer("Player_SetOriginalVideoView");
}

// Recorded in decimal as 64 bits, in whatever unit the caller passed; no conversion takes place.
int Player_SetTimeInterval(void* player, uint64_t interval)
{
    (void)player;
    addCall("Player_SetTimeInterval", {QString::number(interval)});
    return (int)RecordingPlayer::answer("Player_SetTimeInterval");
}

// Draws nothing. Showing, updating and refreshing a frame are three names in the record, so a test
// can insist on exactly one of them.
int Player_ShowVideoFrame(void* player)
{
    (void)player;
    addCall("Player_ShowVideoFrame", {});
    return (int)RecordingPlayer::answer("Player_ShowVideoFrame");
}

int Player_UpdateVideoFrame(void* player)
{
    (void)player;
    addCall("Player_UpdateVideoFrame", {});
    return (int)RecordingPlayer::answer("Player_UpdateVideoFrame");
}

int Player_RefreshVideoFrame(void* player)
{
    (void)player;
    addCall("Player_RefreshVideoFrame", {});
    return (int)RecordingPlayer::answer("Player_RefreshVideoFrame");
}

// Returns null unless a pointer was stored, which by default takes the caller down its
// failed-capture path.
unsigned char* Player_CaptureVideoImage(void* player, unsigned width, unsigned height, unsigned reserved)
{
    (void)player;
    addCall("Player_CaptureVideoImage", {QString::number(width), QString::number(height), QString::number(reserved)});
    return (unsigned char*)RecordingPlayer::pointerAnswer("Player_CaptureVideoImage");
}

// Has its own name, apart from Info_FreeVideoImage, so the record shows whether an image was given
// back through the matching function.
int Player_FreeVideoImage(void* player, unsigned char* image)
{
    (void)player;
    addCall("Player_FreeVideoImage", {ptr(image)});
    return (int)RecordingPlayer::answer("Player_FreeVideoImage");
}

// Player_GetAudioWaveData does not look at this flag; it returns its stored pointer whether the
// data was enabled or not.
int Player_EnableAudioWaveData(void* player, unsigned on)
{
    (void)player;
    addCall("Player_EnableAudioWaveData", {QString::number(on)});
    return (int)RecordingPlayer::answer("Player_EnableAudioWaveData");
}

// The mode is recorded but does not select the data. The stored record must have the layout that
// the caller expects for the mode it asks for.
unsigned char* Player_GetAudioWaveData(void* player, unsigned mode)
{
    (void)player;
    addCall("Player_GetAudioWaveData", {QString::number(mode)});
    return (unsigned char*)RecordingPlayer::pointerAnswer("Player_GetAudioWaveData");
}

// Shows ptr for any record, so it proves that something was given back but not that it was the
// same address.
int Player_FreeAudioWaveData(void* player, unsigned char* record)
{
    (void)player;
    addCall("Player_FreeAudioWaveData", {ptr(record)});
    return (int)RecordingPlayer::answer("Player_FreeAudioWaveData");
}

// No limits are applied: a volume out of range is recorded as it came, which lets a test check the
// caller's own limits.
int Player_SetAudioVolume(void* player, int volume)
{
    (void)player;
    addCall("Player_SetAudioVolume", {QString::number(volume)});
    return (int)RecordingPlayer::answer("Player_SetAudioVolume");
}

// Null and an empty name stay distinct, as null and a pair of quotes.
int Player_SetAudioDevice(void* player, const char* name)
{
    (void)player;
    addCall("Player_SetAudioDevice", {str(name)});
    return (int)RecordingPlayer::answer("Player_SetAudioDevice");
}

int Player_SetAudioRate(void* player, int rate)
{
    (void)player;
    addCall("Player_SetAudioRate", {QString::number(rate)});
    return (int)RecordingPlayer::answer("Player_SetAudioRate");
}

// Both arrays are reduced to ptr and only the count is a number, so the bands themselves can't be
// checked from the record: Player_SetAudioEqualize(ptr,ptr,10).
int Player_SetAudioEqualize(void* player, const double* frequencies, const double* gains, unsigned count)
{
    (void)player;
    addCall("Player_SetAudioEqualize", {ptr(frequencies), ptr(gains), QString::number(count)});
    return (int)RecordingPlayer::answer("Player_SetAudioEqualize");
}

// This index is unsigned, unlike the video, audio and subtitle ones below; a -1 passed here would
// read 4294967295.
int Player_SetProgrIndex(void* player, unsigned index)
{
    (void)player;
    addCall("Player_SetProgrIndex", {QString::number(index)});
    return (int)RecordingPlayer::answer("Player_SetProgrIndex");
}

int Player_SetVideoIndex(void* player, int index)
{
    (void)player;
    addCall("Player_SetVideoIndex", {QString::number(index)});
    return (int)RecordingPlayer::answer("Player_SetVideoIndex");
}

int Player_SetAudioIndex(void* player, int index)
{
    (void)player;
    addCall("Player_SetAudioIndex", {QString::number(index)});
    return (int)RecordingPlayer::answer("Player_SetAudioIndex");
}

// Succeeds for any index. To try a refused subtitle track, set this name to 0; the audio and video
// selections are not affected.
int Player_SetSubtlIndex(void* player, int index)
{
    (void)player;
    addCall("Player_SetSubtlIndex", {QString::number(index)});
    return (int)RecordingPlayer::answer("Player_SetSubtlIndex");
}

// Shares no answer with Info_SetSubtlFile, so a file can be accepted by one object and refused by
// the other.
int Player_SetSubtlFile(void* player, const char* path)
{
    (void)player;
    addCall("Player_SetSubtlFile", {str(path)});
    return (int)RecordingPlayer::answer("Player_SetSubtlFile");
}

int Player_SetSubtlFileEx(void* player, const char* path, unsigned index, unsigned reserved)
{
    (void)player;
    addCall("Player_SetSubtlFileEx", {str(path), QString::number(index), QString::number(reserved)});
    return (int)RecordingPlayer::answer("Player_SetSubtlFileEx");
}

int Player_SetSubtlStream(void* player, void* stream)
{
    (void)player;
    addCall("Player_SetSubtlStream", {ptr(stream)});
    return (int)RecordingPlayer::answer("Player_SetSubtlStream");
}

int Player_SetSubtlStreamEx(void* player, void* stream, unsigned index, unsigned reserved)
{
    (void)player;
    addCall("Player_SetSubtlStreamEx", {ptr(stream), QString::number(index), QString::number(reserved)});
    return (int)RecordingPlayer::answer("Player_SetSubtlStreamEx");
}

int Player_EnableClosedCaption(void* player, unsigned on)
{
    (void)player;
    addCall("Player_EnableClosedCaption", {QString::number(on)});
    return (int)RecordingPlayer::answer("Player_EnableClosedCaption");
}

// The angle is neither reduced nor checked: 450 stays 450.
int Player_SetVideoRotate(void* player, int degrees)
{
    (void)player;
    addCall("Player_SetVideoRotate", {QString::number(degrees)});
    return (int)RecordingPlayer::answer("Player_SetVideoRotate");
}

int Player_SetVideoMirror(void* player, int mirror)
{
    (void)player;
    addCall("Player_SetVideoMirror", {QString::number(mirror)});
    return (int)RecordingPlayer::answer("Player_SetVideoMirror");
}

// The colour is written in decimal, not hexadecimal: opaque black, 0xFF000000, appears as
// 4278190080.
int Player_SetVideoPadAndColor(void* player, int pad, uint32_t argb)
{
    (void)player;
    addCall("Player_SetVideoPadAndColor", {QString::number(pad), QString::number(argb)});
    return (int)RecordingPlayer::answer("Player_SetVideoPadAndColor");
}

// Four reals in the order x, y, width, height: a crop of the right half given in fractions reads
// Player_SetVideoCrop(0.5,0,0.5,1).
int Player_SetVideoCrop(void* player, double x, double y, double width, double height)
{
    (void)player;
    addCall("Player_SetVideoCrop", {real(x), real(y), real(width), real(height)});
    return (int)RecordingPlayer::answer("Player_SetVideoCrop");
}

// The pair is not reduced, so 16,9 and 32,18 give different lines.
int Player_SetVideoAspectRatio(void* player, int x, int y)
{
    (void)player;
    addCall("Player_SetVideoAspectRatio", {QString::number(x), QString::number(y)});
    return (int)RecordingPlayer::answer("Player_SetVideoAspectRatio");
}

int Player_SetVideoSaturation(void* player, int saturation)
{
    (void)player;
    addCall("Player_SetVideoSaturation", {QString::number(saturation)});
    return (int)RecordingPlayer::answer("Player_SetVideoSaturation");
}

int Player_SetVideoContrast(void* player, int contrast)
{
    (void)player;
    addCall("Player_SetVideoContrast", {QString::number(contrast)});
    return (int)RecordingPlayer::answer("Player_SetVideoContrast");
}

int Player_SetVideoHue(void* player, int hue)
{
    (void)player;
    addCall("Player_SetVideoHue", {QString::number(hue)});
    return (int)RecordingPlayer::answer("Player_SetVideoHue");
}

// The parameter is called brightness, but the record carries the function's name; look for
// Player_SetVideoYOffset when checking a brightness change.
int Player_SetVideoYOffset(void* player, int brightness)
{
    (void)player;
    addCall("Player_SetVideoYOffset", {QString::number(brightness)});
    return (int)RecordingPlayer::answer("Player_SetVideoYOffset");
}

int Player_EnableVideoCropBorder(void* player, unsigned on)
{
    (void)player;
    addCall("Player_EnableVideoCropBorder", {QString::number(on)});
    return (int)RecordingPlayer::answer("Player_EnableVideoCropBorder");
}

int Player_SetVideoCropBorderAlpha(void* player, unsigned alpha)
{
    (void)player;
    addCall("Player_SetVideoCropBorderAlpha", {QString::number(alpha)});
    return (int)RecordingPlayer::answer("Player_SetVideoCropBorderAlpha");
}

// Sets no limit on the slots accepted by Player_SetWatermarkIndex here; both calls are only
// recorded.
int Player_SetVideoWatermarkMaxCount(void* player, unsigned count)
{
    (void)player;
    addCall("Player_SetVideoWatermarkMaxCount", {QString::number(count)});
    return (int)RecordingPlayer::answer("Player_SetVideoWatermarkMaxCount");
}

// The watermark setters below carry no slot in their arguments, so the slot in use can be read
// only from the last line of this call. Keep it when filtering the record.
int Player_SetWatermarkIndex(void* player, int slot)
{
    (void)player;
    addCall("Player_SetWatermarkIndex", {QString::number(slot)});
    return (int)RecordingPlayer::answer("Player_SetWatermarkIndex");
}

int Player_SetWatermarkBorderAlpha(void* player, unsigned alpha)
{
    (void)player;
    addCall("Player_SetWatermarkBorderAlpha", {QString::number(alpha)});
    return (int)RecordingPlayer::answer("Player_SetWatermarkBorderAlpha");
}

// The image is not loaded, and the size queries keep their own answers whatever file is named.
int Player_SetWatermarkImageFile(void* player, const char* path)
{
    (void)player;
    addCall("Player_SetWatermarkImageFile", {str(path)});
    return (int)RecordingPlayer::answer("Player_SetWatermarkImageFile");
}

int Player_SetWatermarkImageMaskFile(void* player, const char* path)
{
    (void)player;
    addCall("Player_SetWatermarkImageMaskFile", {str(path)});
    return (int)RecordingPlayer::answer("Player_SetWatermarkImageMaskFile");
}

int Player_SetWatermarkImageMirror(void* player, int mirror)
{
    (void)player;
    addCall("Player_SetWatermarkImageMirror", {QString::number(mirror)});
    return (int)RecordingPlayer::answer("Player_SetWatermarkImageMirror");
}

int Player_SetWatermarkImageBrightness(void* player, int brightness)
{
    (void)player;
    addCall("Player_SetWatermarkImageBrightness", {QString::number(brightness)});
    return (int)RecordingPlayer::answer("Player_SetWatermarkImageBrightness");
}

int Player_SetWatermarkImageSaturation(void* player, int saturation)
{
    (void)player;
    addCall("Player_SetWatermarkImageSaturation", {QString::number(saturation)});
    return (int)RecordingPlayer::answer("Player_SetWatermarkImageSaturation");
}

// Contrast, hue and the other picture settings exist for the video and for watermark images under
// different names; a prefix of "Player_SetWatermarkImage" picks out the latter.
int Player_SetWatermarkImageContrast(void* player, int contrast)
{
    (void)player;
    addCall("Player_SetWatermarkImageContrast", {QString::number(contrast)});
    return (int)RecordingPlayer::answer("Player_SetWatermarkImageContrast");
}

int Player_SetWatermarkImageHue(void* player, int hue)
{
    (void)player;
    addCall("Player_SetWatermarkImageHue", {QString::number(hue)});
    return (int)RecordingPlayer::answer("Player_SetWatermarkImageHue");
}

int Player_SetWatermarkImageYOffset(void* player, int offset)
{
    (void)player;
    addCall("Player_SetWatermarkImageYOffset", {QString::number(offset)});
    return (int)RecordingPlayer::answer("Player_SetWatermarkImageYOffset");
}

int Player_EnableWatermarkImageBorder(void* player, int on)
{
    (void)player;
    addCall("Player_EnableWatermarkImageBorder", {QString::number(on)});
    return (int)RecordingPlayer::answer("Player_EnableWatermarkImageBorder");
}

// Start and end are written in that order and not compared, so an end before the start is recorded
// unchanged.
int Player_SetWatermarkImageShowTime(void* player, uint64_t start, uint64_t end)
{
    (void)player;
    addCall("Player_SetWatermarkImageShowTime", {QString::number(start), QString::number(end)});
    return (int)RecordingPlayer::answer("Player_SetWatermarkImageShowTime");
}

int Player_SetWatermarkImageSplitTime(void* player, uint64_t start, uint64_t end)
{
    (void)player;
    addCall("Player_SetWatermarkImageSplitTime", {QString::number(start), QString::number(end)});
    return (int)RecordingPlayer::answer("Player_SetWatermarkImageSplitTime");
}

int Player_SetWatermarkImageMixMode(void* player, int mode)
{
    (void)player;
    addCall("Player_SetWatermarkImageMixMode", {QString::number(mode)});
    return (int)RecordingPlayer::answer("Player_SetWatermarkImageMixMode");
}

// Not reflected in Player_GetWatermarkImagePosX and PosY, which keep returning the stored answers.
int Player_SetWatermarkImagePosition(void* player, double x, double y)
{
    (void)player;
    addCall("Player_SetWatermarkImagePosition", {real(x), real(y)});
    return (int)RecordingPlayer::answer("Player_SetWatermarkImagePosition");
}

// Beyond ten digits the text is rounded: 12345678901.0 would read 1.23456789e+10. Sizes of
// ordinary length appear as written.
int Player_SetWatermarkImageSize(void* player, double width, double height)
{
    (void)player;
    addCall("Player_SetWatermarkImageSize", {real(width), real(height)});
    return (int)RecordingPlayer::answer("Player_SetWatermarkImageSize");
}

int Player_SetWatermarkImageAngle(void* player, int degrees)
{
    (void)player;
    addCall("Player_SetWatermarkImageAngle", {QString::number(degrees)});
    return (int)RecordingPlayer::answer("Player_SetWatermarkImageAngle");
}

int Player_SetWatermarkImageAlpha(void* player, int alpha)
{
    (void)player;
    addCall("Player_SetWatermarkImageAlpha", {QString::number(alpha)});
    return (int)RecordingPlayer::answer("Player_SetWatermarkImageAlpha");
}

int Player_SetWatermarkImageScale(void* player, int x, int y)
{
    (void)player;
    addCall("Player_SetWatermarkImageScale", {QString::number(x), QString::number(y)});
    return (int)RecordingPlayer::answer("Player_SetWatermarkImageScale");
}

int Player_SetWatermarkImageLoop(void* player, int loop)
{
    (void)player;
    addCall("Player_SetWatermarkImageLoop", {QString::number(loop)});
    return (int)RecordingPlayer::answer("Player_SetWatermarkImageLoop");
}

// Recorded like Player_SetVideoCrop but under its own name, so both crops can be checked in one
// record.
int Player_SetWatermarkImageCrop(void* player, double x, double y, double width, double height)
{
    (void)player;
    addCall("Player_SetWatermarkImageCrop", {real(x), real(y), real(width), real(height)});
    return (int)RecordingPlayer::answer("Player_SetWatermarkImageCrop");
}

// The text goes in as it is. With "a,b" the line is Player_SetWatermarkText("a,b"), so splitting a
// line at its commas would break it; use calls() to get separate arguments.
int Player_SetWatermarkText(void* player, const char* text)
{
    (void)player;
    addCall("Player_SetWatermarkText", {str(text)});
    return (int)RecordingPlayer::answer("Player_SetWatermarkText");
}

// Text and image watermarks have separate functions for their times; setting one leaves no trace
// of the other.
int Player_SetWatermarkTextShowTime(void* player, uint64_t start, uint64_t end)
{
    (void)player;
    addCall("Player_SetWatermarkTextShowTime", {QString::number(start), QString::number(end)});
    return (int)RecordingPlayer::answer("Player_SetWatermarkTextShowTime");
}

int Player_SetWatermarkTextLayerTopmost(void* player, int on)
{
    (void)player;
    addCall("Player_SetWatermarkTextLayerTopmost", {QString::number(on)});
    return (int)RecordingPlayer::answer("Player_SetWatermarkTextLayerTopmost");
}

int Player_SetWatermarkTextScale(void* player, int x, int y)
{
    (void)player;
    addCall("Player_SetWatermarkTextScale", {QString::number(x), QString::number(y)});
    return (int)RecordingPlayer::answer("Player_SetWatermarkTextScale");
}

// A family name and a font file are recorded by different functions, so the line shows which way
// the font was chosen.
int Player_SetWatermarkTextFont(void* player, const char* family)
{
    (void)player;
    addCall("Player_SetWatermarkTextFont", {str(family)});
    return (int)RecordingPlayer::answer("Player_SetWatermarkTextFont");
}

int Player_SetWatermarkTextFontFile(void* player, const char* path)
{
    (void)player;
    addCall("Player_SetWatermarkTextFontFile", {str(path)});
    return (int)RecordingPlayer::answer("Player_SetWatermarkTextFontFile");
}

int Player_SetWatermarkTextSize(void* player, int size)
{
    (void)player;
    addCall("Player_SetWatermarkTextSize", {QString::number(size)});
    return (int)RecordingPlayer::answer("Player_SetWatermarkTextSize");
}

int Player_SetWatermarkTextBold(void* player, int on)
{
    (void)player;
    addCall("Player_SetWatermarkTextBold", {QString::number(on)});
    return (int)RecordingPlayer::answer("Player_SetWatermarkTextBold");
}

int Player_SetWatermarkTextItalic(void* player, int on)
{
    (void)player;
    addCall("Player_SetWatermarkTextItalic", {QString::number(on)});
    return (int)RecordingPlayer::answer("Player_SetWatermarkTextItalic");
}

int Player_SetWatermarkTextUnderline(void* player, int on)
{
    (void)player;
    addCall("Player_SetWatermarkTextUnderline", {QString::number(on)});
    return (int)RecordingPlayer::answer("Player_SetWatermarkTextUnderline");
}

int Player_SetWatermarkTextStrikeout(void* player, int on)
{
    (void)player;
    addCall("Player_SetWatermarkTextStrikeout", {QString::number(on)});
    return (int)RecordingPlayer::answer("Player_SetWatermarkTextStrikeout");
}

// The alpha byte is the highest one: opaque white, 0xFFFFFFFF, reads 4294967295, and a fully
// transparent black reads 0.
int Player_SetWatermarkTextColor(void* player, uint32_t argb)
{
    (void)player;
    addCall("Player_SetWatermarkTextColor", {QString::number(argb)});
    return (int)RecordingPlayer::answer("Player_SetWatermarkTextColor");
}

int Player_SetWatermarkTextShadowColor(void* player, uint32_t argb)
{
    (void)player;
    addCall("Player_SetWatermarkTextShadowColor", {QString::number(argb)});
    return (int)RecordingPlayer::answer("Player_SetWatermarkTextShadowColor");
}

int Player_SetWatermarkTextOutlineColor(void* player, uint32_t argb)
{
    (void)player;
    addCall("Player_SetWatermarkTextOutlineColor", {QString::number(argb)});
    return (int)RecordingPlayer::answer("Player_SetWatermarkTextOutlineColor");
}

// Goes through real(), so 2.0 is recorded as 2 and 1.5 as 1.5; an expected line with 2.0 would not
// match.
int Player_SetWatermarkTextShadowOffset(void* player, double offset)
{
    (void)player;
    addCall("Player_SetWatermarkTextShadowOffset", {real(offset)});
    return (int)RecordingPlayer::answer("Player_SetWatermarkTextShadowOffset");
}

int Player_SetWatermarkTextOutlineSize(void* player, double size)
{
    (void)player;
    addCall("Player_SetWatermarkTextOutlineSize", {real(size)});
    return (int)RecordingPlayer::answer("Player_SetWatermarkTextOutlineSize");
}

// Whole degrees with their sign, so turning left and right can be told apart.
int Player_SetWatermarkTextAngle(void* player, int degrees)
{
    (void)player;
    addCall("Player_SetWatermarkTextAngle", {QString::number(degrees)});
    return (int)RecordingPlayer::answer("Player_SetWatermarkTextAngle");
}

int Player_SetWatermarkTextAlign(void* player, int align)
{
    (void)player;
    addCall("Player_SetWatermarkTextAlign", {QString::number(align)});
    return (int)RecordingPlayer::answer("Player_SetWatermarkTextAlign");
}

int Player_SetWatermarkTextAlpha(void* player, int alpha)
{
    (void)player;
    addCall("Player_SetWatermarkTextAlpha", {QString::number(alpha)});
    return (int)RecordingPlayer::answer("Player_SetWatermarkTextAlpha");
}

int Player_SetWatermarkTextPosition(void* player, double x, double y)
{
    (void)player;
    addCall("Player_SetWatermarkTextPosition", {real(x), real(y)});
    return (int)RecordingPlayer::answer("Player_SetWatermarkTextPosition");
}

// Horizontal and vertical spacing are set by two calls, and neither implies the other in the
// record.
int Player_SetWatermarkTextSpacingH(void* player, double spacing)
{
    (void)player;
    addCall("Player_SetWatermarkTextSpacingH", {real(spacing)});
    return (int)RecordingPlayer::answer("Player_SetWatermarkTextSpacingH");
}

int Player_SetWatermarkTextSpacingV(void* player, double spacing)
{
    (void)player;
    addCall("Player_SetWatermarkTextSpacingV", {real(spacing)});
    return (int)RecordingPlayer::answer("Player_SetWatermarkTextSpacingV");
}

int Player_EnableWatermarkTextBorder(void* player, int on)
{
    (void)player;
    addCall("Player_EnableWatermarkTextBorder", {QString::number(on)});
    return (int)RecordingPlayer::answer("Player_EnableWatermarkTextBorder");
}

// Returned as a double with its fraction intact, unlike the whole-number queries above: an answer
// of 120.5 arrives as 120.5.
double Player_GetWatermarkTextWidth(void* player)
{
    (void)player;
    addCall("Player_GetWatermarkTextWidth", {});
    return (double)RecordingPlayer::answer("Player_GetWatermarkTextWidth");
}

double Player_GetWatermarkTextHeight(void* player)
{
    (void)player;
    addCall("Player_GetWatermarkTextHeight", {});
    return (double)RecordingPlayer::answer("Player_GetWatermarkTextHeight");
}

// Zero until set, and not changed by Player_SetWatermarkTextPosition. Code that reads a position
// back after setting it sees the stored answer.
double Player_GetWatermarkTextPosX(void* player)
{
    (void)player;
    addCall("Player_GetWatermarkTextPosX", {});
    return (double)RecordingPlayer::answer("Player_GetWatermarkTextPosX");
}

double Player_GetWatermarkTextPosY(void* player)
{
    (void)player;
    addCall("Player_GetWatermarkTextPosY", {});
    return (double)RecordingPlayer::answer("Player_GetWatermarkTextPosY");
}

// Not scaled by Player_SetWatermarkImageScale; a test that changes the scale must also store the
// size it wants read back.
double Player_GetWatermarkImageWidth(void* player)
{
    (void)player;
    addCall("Player_GetWatermarkImageWidth", {});
    return (double)RecordingPlayer::answer("Player_GetWatermarkImageWidth");
}

double Player_GetWatermarkImageHeight(void* player)
{
    (void)player;
    addCall("Player_GetWatermarkImageHeight", {});
    return (double)RecordingPlayer::answer("Player_GetWatermarkImageHeight");
}

double Player_GetWatermarkImagePosX(void* player)
{
    (void)player;
    addCall("Player_GetWatermarkImagePosX", {});
    return (double)RecordingPlayer::answer("Player_GetWatermarkImagePosX");
}

double Player_GetWatermarkImagePosY(void* player)
{
    (void)player;
    addCall("Player_GetWatermarkImagePosY", {});
    return (double)RecordingPlayer::answer("Player_GetWatermarkImagePosY");
}

int Player_SetSubtlAlpha(void* player, int alpha)
{
    (void)player;
    addCall("Player_SetSubtlAlpha", {QString::number(alpha)});
    return (int)RecordingPlayer::answer("Player_SetSubtlAlpha");
}

int Player_SetSubtlScale(void* player, int x, int y)
{
    (void)player;
    addCall("Player_SetSubtlScale", {QString::number(x), QString::number(y)});
    return (int)RecordingPlayer::answer("Player_SetSubtlScale");
}

// Signed 64 bits, so subtitles can be moved earlier: -500000 is recorded as
// Player_SetSubtlDelay(-500000).
int Player_SetSubtlDelay(void* player, int64_t delay)
{
    (void)player;
    addCall("Player_SetSubtlDelay", {QString::number(delay)});
    return (int)RecordingPlayer::answer("Player_SetSubtlDelay");
}

// The font need not be installed, since the name is only written down.
int Player_SetSubtlTextFont(void* player, const char* family)
{
    (void)player;
    addCall("Player_SetSubtlTextFont", {str(family)});
    return (int)RecordingPlayer::answer("Player_SetSubtlTextFont");
}

int Player_SetSubtlTextFontFile(void* player, const char* path)
{
    (void)player;
    addCall("Player_SetSubtlTextFontFile", {str(path)});
    return (int)RecordingPlayer::answer("Player_SetSubtlTextFontFile");
}

int Player_SetSubtlTextSize(void* player, int size)
{
    (void)player;
    addCall("Player_SetSubtlTextSize", {QString::number(size)});
    return (int)RecordingPlayer::answer("Player_SetSubtlTextSize");
}

int Player_SetSubtlTextBold(void* player, int on)
{
    (void)player;
    addCall("Player_SetSubtlTextBold", {QString::number(on)});
    return (int)RecordingPlayer::answer("Player_SetSubtlTextBold");
}

int Player_SetSubtlTextItalic(void* player, int on)
{
    (void)player;
    addCall("Player_SetSubtlTextItalic", {QString::number(on)});
    return (int)RecordingPlayer::answer("Player_SetSubtlTextItalic");
}

int Player_SetSubtlTextUnderline(void* player, int on)
{
    (void)player;
    addCall("Player_SetSubtlTextUnderline", {QString::number(on)});
    return (int)RecordingPlayer::answer("Player_SetSubtlTextUnderline");
}

int Player_SetSubtlTextStrikeout(void* player, int on)
{
    (void)player;
    addCall("Player_SetSubtlTextStrikeout", {QString::number(on)});
    return (int)RecordingPlayer::answer("Player_SetSubtlTextStrikeout");
}

// The subtitle colours follow the same decimal form as the watermark colours, in functions of
// their own.
int Player_SetSubtlTextColor(void* player, uint32_t argb)
{
    (void)player;
    addCall("Player_SetSubtlTextColor", {QString::number(argb)});
    return (int)RecordingPlayer::answer("Player_SetSubtlTextColor");
}

int Player_SetSubtlTextShadowColor(void* player, uint32_t argb)
{
    (void)player;
    addCall("Player_SetSubtlTextShadowColor", {QString::number(argb)});
    return (int)RecordingPlayer::answer("Player_SetSubtlTextShadowColor");
}

int Player_SetSubtlTextOutlineColor(void* player, uint32_t argb)
{
    (void)player;
    addCall("Player_SetSubtlTextOutlineColor", {QString::number(argb)});
    return (int)RecordingPlayer::answer("Player_SetSubtlTextOutlineColor");
}

int Player_SetSubtlTextShadowOffset(void* player, double offset)
{
    (void)player;
    addCall("Player_SetSubtlTextShadowOffset", {real(offset)});
    return (int)RecordingPlayer::answer("Player_SetSubtlTextShadowOffset");
}

// Rounded to ten digits before it is compared, so tiny rounding errors in the caller's arithmetic,
// as in 0.1+0.2, still read 0.3.
int Player_SetSubtlTextOutlineSize(void* player, double size)
{
    (void)player;
    addCall("Player_SetSubtlTextOutlineSize", {real(size)});
    return (int)RecordingPlayer::answer("Player_SetSubtlTextOutlineSize");
}

int Player_SetSubtlTextAngle(void* player, int degrees)
{
    (void)player;
    addCall("Player_SetSubtlTextAngle", {QString::number(degrees)});
    return (int)RecordingPlayer::answer("Player_SetSubtlTextAngle");
}

int Player_SetSubtlTextAlign(void* player, int align)
{
    (void)player;
    addCall("Player_SetSubtlTextAlign", {QString::number(align)});
    return (int)RecordingPlayer::answer("Player_SetSubtlTextAlign");
}

int Player_SetSubtlTextSpacingH(void* player, double spacing)
{
    (void)player;
    addCall("Player_SetSubtlTextSpacingH", {real(spacing)});
    return (int)RecordingPlayer::answer("Player_SetSubtlTextSpacingH");
}

int Player_SetSubtlTextSpacingV(void* player, double spacing)
{
    (void)player;
    addCall("Player_SetSubtlTextSpacingV", {real(spacing)});
    return (int)RecordingPlayer::answer("Player_SetSubtlTextSpacingV");
}

// Margins belong to text subtitles and have different names from the image offsets below, so a
// record shows which kind was adjusted.
int Player_SetSubtlTextMarginH(void* player, double margin)
{
    (void)player;
    addCall("Player_SetSubtlTextMarginH", {real(margin)});
    return (int)RecordingPlayer::answer("Player_SetSubtlTextMarginH");
}

int Player_SetSubtlTextMarginV(void* player, double margin)
{
    (void)player;
    addCall("Player_SetSubtlTextMarginV", {real(margin)});
    return (int)RecordingPlayer::answer("Player_SetSubtlTextMarginV");
}

int Player_SetSubtlImageOffsetH(void* player, double offset)
{
    (void)player;
    addCall("Player_SetSubtlImageOffsetH", {real(offset)});
    return (int)RecordingPlayer::answer("Player_SetSubtlImageOffsetH");
}

int Player_SetSubtlImageOffsetV(void* player, double offset)
{
    (void)player;
    addCall("Player_SetSubtlImageOffsetV", {real(offset)});
    return (int)RecordingPlayer::answer("Player_SetSubtlImageOffsetV");
}

// As with watermarks, the slot appears only here; the background setters that follow must be read
// together with the nearest line above them.
int Player_SetAudioBackgroundIndex(void* player, int slot)
{
    (void)player;
    addCall("Player_SetAudioBackgroundIndex", {QString::number(slot)});
    return (int)RecordingPlayer::answer("Player_SetAudioBackgroundIndex");
}

// The slot is unsigned here but signed in Player_SetAudioBackgroundIndex, so a -1 would appear
// differently in the two.
int Player_SetAudioBackgroundLast(void* player, unsigned slot)
{
    (void)player;
    addCall("Player_SetAudioBackgroundLast", {QString::number(slot)});
    return (int)RecordingPlayer::answer("Player_SetAudioBackgroundLast");
}

// Clears neither the record nor the answers; the lines recorded for earlier background settings
// remain.
int Player_SetAudioBackgroundReset(void* player)
{
    (void)player;
    addCall("Player_SetAudioBackgroundReset", {});
    return (int)RecordingPlayer::answer("Player_SetAudioBackgroundReset");
}

int Player_SetAudioBackgroundFile(void* player, const char* path)
{
    (void)player;
    addCall("Player_SetAudioBackgroundFile", {str(path)});
    return (int)RecordingPlayer::answer("Player_SetAudioBackgroundFile");
}

// lines("Player_SetAudioBackgroundFile") returns this call as well as the plain one, because the
// shorter name is a prefix of this one.
int Player_SetAudioBackgroundFileEx(void* player, const char* path, unsigned index, unsigned reserved)
{
    (void)player;
    addCall("Player_SetAudioBackgroundFileEx", {str(path), QString::number(index), QString::number(reserved)});
    return (int)RecordingPlayer::answer("Player_SetAudioBackgroundFileEx");
}

int Player_SetAudioBackgroundStream(void* player, void* stream)
{
    (void)player;
    addCall("Player_SetAudioBackgroundStream", {ptr(stream)});
    return (int)RecordingPlayer::answer("Player_SetAudioBackgroundStream");
}

int Player_SetAudioBackgroundStreamEx(void* player, void* stream, unsigned index, unsigned reserved)
{
    (void)player;
    addCall("Player_SetAudioBackgroundStreamEx", {ptr(stream), QString::number(index), QString::number(reserved)});
    return (int)RecordingPlayer::answer("Player_SetAudioBackgroundStreamEx");
}

// The track is recorded as ptr, in the same way as a stream, so the function name is what tells
// the two sources apart.
int Player_SetAudioBackgroundTrack(void* player, void* track)
{
    (void)player;
    addCall("Player_SetAudioBackgroundTrack", {ptr(track)});
    return (int)RecordingPlayer::answer("Player_SetAudioBackgroundTrack");
}

int Player_SetAudioBackgroundLoop(void* player, int loop)
{
    (void)player;
    addCall("Player_SetAudioBackgroundLoop", {QString::number(loop)});
    return (int)RecordingPlayer::answer("Player_SetAudioBackgroundLoop");
}

// The number is passed through without a check, so an unknown mode also succeeds.
int Player_SetAudioBackgroundMixMode(void* player, int mode)
{
    (void)player;
    addCall("Player_SetAudioBackgroundMixMode", {QString::number(mode)});
    return (int)RecordingPlayer::answer("Player_SetAudioBackgroundMixMode");
}

int Player_SetAudioBackgroundVolume(void* player, int volume)
{
    (void)player;
    addCall("Player_SetAudioBackgroundVolume", {QString::number(volume)});
    return (int)RecordingPlayer::answer("Player_SetAudioBackgroundVolume");
}

int Player_SetAudioBackgroundWeight(void* player, int weight)
{
    (void)player;
    addCall("Player_SetAudioBackgroundWeight", {QString::number(weight)});
    return (int)RecordingPlayer::answer("Player_SetAudioBackgroundWeight");
}

// The channel map is not read, only tested for null; the count beside it is the part that can be
// checked.
int Player_SetAudioBackgroundChannelMix(void* player, const unsigned* map, unsigned count)
{
    (void)player;
    addCall("Player_SetAudioBackgroundChannelMix", {ptr(map), QString::number(count)});
    return (int)RecordingPlayer::answer("Player_SetAudioBackgroundChannelMix");
}

// As the arrays aren't read, they may be gone as soon as the call returns, and a count larger than
// the arrays does no harm here.
int Player_SetAudioBackgroundEqualize(void* player, const double* frequencies, const double* gains, unsigned count)
{
    (void)player;
    addCall("Player_SetAudioBackgroundEqualize", {ptr(frequencies), ptr(gains), QString::number(count)});
    return (int)RecordingPlayer::answer("Player_SetAudioBackgroundEqualize");
}

// The times apply to no clock in this recorder; nothing starts or stops when they are reached.
int Player_SetAudioBackgroundShowTime(void* player, uint64_t start, uint64_t end)
{
    (void)player;
    addCall("Player_SetAudioBackgroundShowTime", {QString::number(start), QString::number(end)});
    return (int)RecordingPlayer::answer("Player_SetAudioBackgroundShowTime");
}

// Kept apart from the show time by name alone, since both take a start and an end in the same
// form.
int Player_SetAudioBackgroundSplitTime(void* player, uint64_t start, uint64_t end)
{
    (void)player;
    addCall("Player_SetAudioBackgroundSplitTime", {QString::number(start), QString::number(end)});
    return (int)RecordingPlayer::answer("Player_SetAudioBackgroundSplitTime");
}

} // extern "C"
