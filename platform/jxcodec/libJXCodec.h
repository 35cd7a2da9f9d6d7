/* libJXCodec: probing, thumbnails, playback, conversion, lossless remux and
 * merge on opaque handles. A plain C interface: no FFmpeg or Qt type here.
 *
 * Conventions: handles are opaque pointers, released once by their family's
 * release call, in the order stop, close, release. Open, start, add and stop
 * calls return 1 on success and 0 on failure; queries return the value, or
 * 0 / NULL when absent. Times are unsigned 64-bit microseconds. Paths and
 * names are NUL-terminated UTF-8; a returned string belongs to its handle and
 * stays valid until the next call of the same getter or the handle's release.
 * Every call accepts a NULL handle and then returns 0 / NULL.
 */
#ifndef LIBJXCODEC_H
#define LIBJXCODEC_H

#include <stdint.h>

#if defined(JXCODEC_BUILD)
#define JX_API __attribute__((visibility("default")))
#else
#define JX_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Process-wide settings (Global_) ---- */

/* Once at start-up, before any other call. quiet != 0 keeps FFmpeg's own
 * console output to errors; reserved is not read. Returns 1. */
JX_API int Global_Init(unsigned quiet, unsigned reserved);
/* Folder for the library's temporary files (UTF-8); NULL or "" restores
 * the system's. Returns 1, 0 when the folder does not exist. */
JX_API int Global_SetPath(const char* tempFolder);
/* values[0]: decoder threads (0 = one per core); values[1]: seconds after
 * which a blocked open or read gives up (0 = never). count is how many of
 * the values are given (the others keep their defaults, 0 and 30). */
JX_API int Global_SetIntPair(const int* values, unsigned count);
/* on != 0 makes every blocking open and read of every handle return at
 * once (as failed) until Global_SetBreak(0). Returns 1. */
JX_API int Global_SetBreak(unsigned on);

/* ---- Media information (Info_), cover values (MetaValue_), images (Image_) ---- */

/* flags: pass 0xFFFFFFFF. */
JX_API void* Info_Create(unsigned flags);
/* Closes and frees; strings handed out by the handle die with it. */
JX_API int Info_Release(void* info);
/* Ends what is open; may be called from another thread while Info_Open or
 * a query runs on the handle: those return at once. */
JX_API int Info_Close(void* info);

/* A local file (UTF-8 path), never a URL. 1 when its container could be
 * read; Info_HasVideo / Info_HasAudio tell whether it holds media. */
JX_API int Info_Open(void* info, const char* path);
/* A byte stream made by Info_GetCoverImage; the handle reads its own copy,
 * so the stream may be freed right after. */
JX_API int Info_OpenStream(void* info, void* stream);
/* Disc sources (DVD / Blu-ray folders and images, audio CD): not yet read,
 * Info_CheckDisc answers 0 ("not a disc") and Info_OpenDVD fails. */
JX_API int Info_CheckDisc(void* info, const char* path);
JX_API int Info_OpenDVD(void* info, const char* path);
/* mode 0 (the only one): chapters as the source lists them. Set before the
 * open; other values are refused with 0. */
JX_API int Info_SetChapterMode(void* info, unsigned mode);

/* A stream object over a copy of size bytes (an embedded picture, say), for
 * Info_OpenStream. flags: pass 0. Freed with Info_FreeCoverImage. */
JX_API void* Info_GetCoverImage(const void* data, unsigned size, unsigned flags);
JX_API int Info_FreeCoverImage(void* stream);

/* Container: FFmpeg's demuxer name ("mov,mp4,m4a,3gp,3g2,mj2",
 * "matroska,webm", "mpegts", ...). */
JX_API const char* Info_GetFormatName(void* info);
/* Microseconds; of the selected program. */
JX_API uint64_t Info_GetDuration(void* info);

/* Programs: a file without program table has one. Selecting a program
 * scopes every later stream query, and resets the stream indexes to 0. */
JX_API unsigned Info_GetProgrCount(void* info);
JX_API int Info_SetProgrIndex(void* info, unsigned index);
/* Program name ("service_name"); for a file with one program, its file name. */
JX_API const char* Info_GetProgrName(void* info);

JX_API int Info_HasVideo(void* info);
JX_API int Info_HasAudio(void* info);
JX_API unsigned Info_GetVideoCount(void* info);
JX_API unsigned Info_GetAudioCount(void* info);
JX_API unsigned Info_GetSubtlCount(void* info);
/* Select the stream, counted per kind within the program. 1 when it exists;
 * Info_SetSubtlIndex also accepts -1 (no subtitle). */
JX_API int Info_SetVideoIndex(void* info, int index);
JX_API int Info_SetAudioIndex(void* info, int index);
JX_API int Info_SetSubtlIndex(void* info, int index);

/* Selected video stream. */
JX_API unsigned Info_GetVideoWidth(void* info);
JX_API unsigned Info_GetVideoHeight(void* info);
/* Display aspect, reduced (16 and 9); 0 when the picture has no size. */
JX_API unsigned Info_GetVideoAspectRatioX(void* info);
JX_API unsigned Info_GetVideoAspectRatioY(void* info);
JX_API unsigned Info_GetStreamValueA(void* info);    /* bit rate, bit/s */
JX_API unsigned Info_GetStreamValueB(void* info);    /* frame rate numerator (0 when unknown) */
JX_API unsigned Info_GetStreamValueC(void* info);    /* frame rate denominator (1 when unknown) */
JX_API const char* Info_GetStreamValueD(void* info); /* codec name ("h264") */
JX_API unsigned Info_GetStreamValueE(void* info);    /* codec id (H.264 28) */
JX_API const char* Info_GetMediaValueA(void* info);  /* language ("eng") */
JX_API const char* Info_GetMediaValueE(void* info);  /* title */
/* F and M are equal for two video streams whose packets can follow each
 * other in one output without re-encoding (with equal codec id and extra
 * data): F the codec profile, M the pixel layout and field order. */
JX_API unsigned Info_GetMediaValueF(void* info);
JX_API unsigned Info_GetMediaValueM(void* info);
JX_API uint64_t Info_GetMediaValueJ(void* info);     /* frame count (0 unknown) */
JX_API unsigned Info_GetMediaValueH(void* info);     /* extra data size */
JX_API const unsigned char* Info_GetMediaValueO(void* info); /* extra data */

/* Selected audio stream. */
JX_API const char* Info_GetAudioCodecName(void* info);
JX_API const char* Info_GetAudioLanguage(void* info);
JX_API const char* Info_GetAudioTitle(void* info);
JX_API unsigned Info_GetTrackValueA(void* info);     /* codec id (AAC 0x15002) */
JX_API unsigned Info_GetTrackValueB(void* info);     /* sample rate, Hz */
JX_API uint64_t Info_GetTrackValueC(void* info);     /* channel layout mask */
JX_API unsigned Info_GetTrackValueD(void* info);     /* channels */
JX_API unsigned Info_GetTrackValueE(void* info);     /* bit rate, bit/s */
JX_API uint64_t Info_GetMediaValueB(void* info);     /* duration, microseconds */
JX_API unsigned Info_GetMediaValueK(void* info);     /* bits per sample (0 for coded audio) */
JX_API unsigned Info_GetMediaValueG(void* info);     /* extra data size */
JX_API const unsigned char* Info_GetMediaValueD(void* info); /* extra data */

/* Selected subtitle stream. */
JX_API const char* Info_GetSubtlCodecName(void* info);
JX_API const char* Info_GetSubtlLanguage(void* info);
JX_API const char* Info_GetSubtlTitle(void* info);
/* Four-character code, first character in the lowest byte: the container's
 * tag when it has one, else the codec id; "  CC" for closed captions. */
JX_API unsigned Info_GetMediaValueC(void* info);
JX_API uint64_t Info_GetMediaValueL(void* info);     /* duration, microseconds */
JX_API unsigned Info_GetMediaValueI(void* info);     /* extra data size */
JX_API const unsigned char* Info_GetMediaValueN(void* info); /* extra data */

/* Side subtitle files and streams: their subtitle streams are listed after
 * the source's own. NULL clears. The Ex forms take the stream of the file
 * to use (index, 0 the first) and a reserved value. */
JX_API int Info_SetSubtlFile(void* info, const char* path);
JX_API int Info_SetSubtlFileEx(void* info, const char* path, unsigned index, unsigned reserved);
JX_API int Info_SetSubtlStream(void* info, void* stream);
JX_API int Info_SetSubtlStreamEx(void* info, void* stream, unsigned index, unsigned reserved);
/* on: list the closed captions of the selected video stream as a subtitle
 * stream (codec code "  CC"). 1 when they exist (or when turned off). */
JX_API int Info_EnableClosedCaption(void* info, unsigned on);

/* Metadata by key: "title", "artist", "album_artist", "composer", "album",
 * "genre", "disc", "track", "year", "date", "grouping", "comment",
 * "copyright", "major_brand", "ffmpeg_format" give UTF-8 text;
 * "cover_image" gives a cover value (read with MetaValue_). NULL when absent.
 * "major_brand" is the file's brand: an MP4's major brand ("isom", "qt  "),
 * a Matroska file's DocType ("matroska", "webm"). "ffmpeg_format" is the
 * demuxer's name, as Info_GetFormatName. "year" falls back to the year of
 * "date". */
JX_API const void* Info_GetMetaData(void* info, const char* key);
/* A cover value is this record. */
typedef struct JXMetaValue {
    const unsigned char* data;
    uint32_t size;
} JXMetaValue;
JX_API const unsigned char* MetaValue_GetData(const void* value);
JX_API unsigned MetaValue_GetSize(const void* value);

JX_API unsigned Info_GetChapterCount(void* info);
JX_API uint64_t Info_GetChapterStartTime(void* info, unsigned index);
JX_API uint64_t Info_GetChapterDuration(void* info, unsigned index);
/* NULL when the chapter has no title. */
JX_API const char* Info_GetChapterTitle(void* info, unsigned index);

/* One picture of the selected video stream near time (a time past the end
 * gives the last picture). encoded 0: a whole BMP file, bottom-up 24-bit,
 * whose length is the u32 at byte 2; encoded 1: a JPEG file. Both are sized
 * by Image_GetSize. width, height: the size to scale to; 0, 0 for the
 * source's display size; one of them 0 keeps the display aspect. reserved: 0.
 * Give it back with Info_FreeVideoImage. */
JX_API unsigned char* Info_GetVideoImage(void* info, uint64_t time, unsigned encoded,
                                         unsigned width, unsigned height, unsigned reserved);
JX_API int Info_FreeVideoImage(void* info, unsigned char* image);
JX_API unsigned Image_GetSize(const unsigned char* image);

/* ---- Decoded frames (Frame_) ---- */

/* A reference-counted picture. Formats: 0 planar YUV 4:2:0 (planes Y, U, V;
 * chroma of half width and (height + 1) / 2 rows), 30 one packed plane of
 * B, G, R, A bytes; 0xFFFFFFFF for an empty frame or NULL. */
JX_API void* Frame_Create(void);
/* Takes one more reference; returns frame. Every reference is given back
 * with Frame_Release. */
JX_API void* Frame_AddRef(void* frame);
JX_API int Frame_Release(void* frame);
JX_API unsigned Frame_GetVideoFormat(void* frame);
JX_API unsigned Frame_GetVideoWidth(void* frame);
JX_API unsigned Frame_GetVideoHeight(void* frame);
/* plane 0..2; bytes per row, 0 for a plane the format lacks. */
JX_API unsigned Frame_GetVideoStride(void* frame, unsigned plane);
JX_API unsigned char* Frame_GetVideoData(void* frame, unsigned plane);

/* ---- Conversion settings (Config_) ---- */

/* ---- Converter (Converter_) ---- */

/* ---- Merger (Merger_) ---- */

/* ---- Caller-fed tracks and packets (Track_, Packet_) ---- */

/* ---- Player (Player_) ---- */

#ifdef __cplusplus
}
#endif

#endif
