/* The codec library's header used from plain C: it must compile as C and
 * link against libJXCodec.so alone. Exits non-zero on the first failure. */
#include "platform/jxcodec/libJXCodec.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* Runs the library's C functions on null handles, on one media file and on a bare frame, comparing
   each result with a fixed value. A failed check prints its place and adds to this counter, then
   the run goes on, so one run reports several failures. The counter is the only state the
   functions share, and main turns it into the exit status. */
static int failures = 0;

/* The do-while makes the macro one statement, so it also fits an if without braces. cond is
   evaluated once, which matters because many checks wrap calls that change state, such as
   Info_Open. */
#define CHECK(cond)                                                                                                    \
    do {                                                                                                               \
        if (!(cond)) {                                                                                                 \
            fprintf(stderr, "%s:%d: failed: %s\n", __FILE__, __LINE__, #cond);                                         \
            ++failures;                                                                                                \
        }                                                                                                              \
    } while (0)

/* A null on either side counts as a mismatch, even two nulls, so a getter that returns no text
   fails its check instead of crashing strcmp. */
static int same(const char* a, const char* b)
{
    return a && b && strcmp(a, b) == 0;
}

static void nullHandles(void)
{
    CHECK(Info_Open(NULL, "x") == 0);
    CHECK(Info_GetDuration(NULL) == 0);
    CHECK(Info_GetStreamValueC(NULL) == 0);
    CHECK(Info_GetProgrName(NULL) == NULL);
    CHECK(Info_SetSubtlIndex(NULL, -1) == 0);
    CHECK(Info_FreeCoverImage(NULL) == 0);
    CHECK(Global_SetIntPair(NULL, 2) == 0);
    CHECK(Info_GetFormatName(NULL) == NULL);
    CHECK(Info_GetChapterTitle(NULL, 0) == NULL);
    CHECK(Info_GetMetaData(NULL, "title") == NULL);
    CHECK(Info_GetVideoImage(NULL, 0, 0, 0, 0, 0) == NULL);
    CHECK(Info_FreeVideoImage(NULL, NULL) == 0);
    CHECK(Info_Close(NULL) == 0);
    CHECK(Info_Release(NULL) == 0);
    CHECK(MetaValue_GetData(NULL) == NULL);
    CHECK(MetaValue_GetSize(NULL) == 0);
    CHECK(Image_GetSize(NULL) == 0);
    /* Null gives all ones here, not 0, since 0 is itself a video format. */
    CHECK(Frame_GetVideoFormat(NULL) == 0xFFFFFFFFu);
    CHECK(Frame_GetVideoData(NULL, 0) == NULL);
    CHECK(Frame_Release(NULL) == 0);
}

static void globals(void)
{
    static const int pair[2] = {0, 30};
    CHECK(Global_Init(1, 1) == 1);
    CHECK(Global_SetIntPair(pair, 2) == 1);
    CHECK(Global_SetBreak(0) == 1);
}

static void multiTrack(const char* fixtures)
{
    char path[4096];
    snprintf(path, sizeof path, "%s/multi.mkv", fixtures);
    void* info = Info_Create(0xFFFFFFFFu);
    CHECK(info != NULL);
    CHECK(Info_Open(info, path) == 1);
    CHECK(Info_GetProgrCount(info) == 1);
    CHECK(Info_SetProgrIndex(info, 0) == 1);
    CHECK(Info_HasVideo(info) == 1);
    CHECK(Info_GetAudioCount(info) == 2);
    /* The audio getters below take no track index: they answer for the track selected here, so
       this call must come first. */
    CHECK(Info_SetAudioIndex(info, 1) == 1);
    CHECK(same(Info_GetAudioLanguage(info), "fre"));
    CHECK(same(Info_GetAudioTitle(info), "Commentaire"));
    CHECK(Info_GetTrackValueB(info) == 44100);
    CHECK(Info_GetSubtlCount(info) == 1);
    CHECK(Info_SetSubtlIndex(info, 0) == 1);
    CHECK(same(Info_GetSubtlLanguage(info), "eng"));
    CHECK(Info_GetChapterCount(info) == 2);
    CHECK(same(Info_GetChapterTitle(info, 0), "Intro"));
    CHECK(Info_GetChapterStartTime(info, 1) == 4000000u);
    CHECK(same((const char*)Info_GetMetaData(info, "title"), "Multi Fixture"));

    unsigned char* bmp = Info_GetVideoImage(info, 1000000u, 0, 0, 0, 0);
    CHECK(bmp != NULL);
    if (bmp) {
        /* Bytes 2 to 5 of a BMP hold the file's length, lowest byte first: 36 10 0E 00 in hex
           gives 0x000E1036, or 921654. The cast keeps a top byte of 0x80 or more from shifting
           into the sign bit of an int. */
        const unsigned length = bmp[2] | (bmp[3] << 8) | (bmp[4] << 16) | ((unsigned)bmp[5] << 24);
        CHECK(bmp[0] == 'B' && bmp[1] == 'M');
        CHECK(length == Image_GetSize(bmp));
        CHECK(Info_FreeVideoImage(info, bmp) == 1);
    }
    CHECK(Info_Close(info) == 1);
    /* The handle outlives the close: it still answers, with 0, until Info_Release. */
    CHECK(Info_GetDuration(info) == 0);
    CHECK(Info_Release(info) == 1);
}

static void frames(void)
{
    void* frame = Frame_Create();
    CHECK(frame != NULL);
    CHECK(Frame_AddRef(frame) == frame);
    CHECK(Frame_GetVideoFormat(frame) == 0xFFFFFFFFu);
    CHECK(Frame_GetVideoWidth(frame) == 0);
    /* One release answers Frame_Create and the other Frame_AddRef; the frame must not be used
       after the second. */
    CHECK(Frame_Release(frame) == 1);
    CHECK(Frame_Release(frame) == 1);
}

int main(void)
{
    const char* fixtures = getenv("JX_FIXTURES");
    if (!fixtures) {
        fprintf(stderr, "JX_FIXTURES is not set\n");
        return 2;
    }
    globals();
    nullHandles();
    multiTrack(fixtures);
    frames();
    if (failures)
        fprintf(stderr, "%d checks failed\n", failures);
    /* The count itself is not returned, because an exit status may keep only its low 8 bits and
       256 failures would then read as success. */
    return failures ? 1 : 0;
}
