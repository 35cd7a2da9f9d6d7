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
 *
 * Turned sources: a video stream's display matrix that is a quarter turn
 * (a flip read as a mirror before the turn) is applied on decode, before
 * any edit. Sizes and aspects are reported upright, thumbnails, player
 * frames and captures are upright, crop fractions are of the upright
 * picture. A re-encode writes its pixels upright and no display matrix; a
 * lossless copy keeps the source's matrix with its pixels, and a lossless
 * merge takes only sources turned alike. Any other matrix is not applied.
 */
#pragma once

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
/* on != 0 makes every blocking open of a conversion or merge return at
 * once (as failed) until Global_SetBreak(0); conversions already running,
 * information and player handles go on. Returns 1. */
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
/* Disc sources: a DVD-Video folder (holding VIDEO_TS, or VIDEO_TS itself), a
 * DVD image, a Blu-ray folder (holding BDMV, or BDMV itself) or image.
 * Info_CheckDisc reads only the disc's tables: 1 for a disc, whose format
 * name ("DVD" or "Bluray") the handle then gives. Info_OpenDVD opens it: its
 * real titles are the programs (Info_SetProgrIndex picks one; title 0 is
 * selected), each with its own length, streams and chapters; the program
 * name is the disc's volume name, else its folder name. A Blu-ray title's
 * metadata "dvd_clip" is "<title index>,<playlist number>". No CSS: an
 * encrypted DVD title does not open. */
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
JX_API uint64_t Info_GetMediaValueJ(void* info);             /* frame count (0 unknown) */
JX_API unsigned Info_GetMediaValueH(void* info);             /* extra data size */
JX_API const unsigned char* Info_GetMediaValueO(void* info); /* extra data */

/* Selected audio stream. */
JX_API const char* Info_GetAudioCodecName(void* info);
JX_API const char* Info_GetAudioLanguage(void* info);
JX_API const char* Info_GetAudioTitle(void* info);
JX_API unsigned Info_GetTrackValueA(void* info);             /* codec id (AAC 0x15002) */
JX_API unsigned Info_GetTrackValueB(void* info);             /* sample rate, Hz */
JX_API uint64_t Info_GetTrackValueC(void* info);             /* channel layout mask */
JX_API unsigned Info_GetTrackValueD(void* info);             /* channels */
JX_API unsigned Info_GetTrackValueE(void* info);             /* bit rate, bit/s */
JX_API uint64_t Info_GetMediaValueB(void* info);             /* duration, microseconds */
JX_API unsigned Info_GetMediaValueK(void* info);             /* bits per sample (0 for coded audio) */
JX_API unsigned Info_GetMediaValueG(void* info);             /* extra data size */
JX_API const unsigned char* Info_GetMediaValueD(void* info); /* extra data */

/* Selected subtitle stream. */
JX_API const char* Info_GetSubtlCodecName(void* info);
JX_API const char* Info_GetSubtlLanguage(void* info);
JX_API const char* Info_GetSubtlTitle(void* info);
/* Four-character code, first character in the lowest byte: the container's
 * tag when it has one, else the codec id; "  CC" for closed captions. */
JX_API unsigned Info_GetMediaValueC(void* info);
JX_API uint64_t Info_GetMediaValueL(void* info);             /* duration, microseconds */
JX_API unsigned Info_GetMediaValueI(void* info);             /* extra data size */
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
 * name of FFmpeg's demuxer that reads the file, as Info_GetFormatName gives
 * it for a file; for a disc title (whose format name is "DVD", "Bluray" or
 * "ACD") it is the demuxer of the title's stream: "mpeg", "mpegts" or
 * "s16le". A lossless copy of a DVD title asked for as "mpeg" is written
 * as an MPEG-2 program stream ("vob"). "year" falls back to the year of
 * "date". */
JX_API const void* Info_GetMetaData(void* info, const char* key);
/* A cover value is this record. */
typedef struct JXMetaValue
{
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
JX_API unsigned char* Info_GetVideoImage(void* info, uint64_t time, unsigned encoded, unsigned width, unsigned height,
                                         unsigned reserved);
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

/* A bag of values read by Converter_Open / OpenEx / OpenTracks,
 * Merger_Open and Merger_AddTask(Ex) during the call; release it right
 * after if you like. Every setter stores its value and returns 1. */
JX_API void* Config_Create(void);
JX_API int Config_Release(void* config);

/* Encoding. on 0 leaves the kind out of the output (default 1). */
JX_API int Config_EnableVideo(void* config, unsigned on);
JX_API int Config_EnableAudio(void* config, unsigned on);
/* Codec ids of the library (H.264 28, AAC 0x15002, ...); 0xFFFFFFFF: no
 * stream of that kind; 0 (default): the container's usual codec. An id
 * whose encoder this build lacks makes the open fail. In lossless mode
 * only 0xFFFFFFFF is read (drop the kind). */
JX_API int Config_SetVideoCodec(void* config, unsigned codecId);
JX_API int Config_SetAudioCodec(void* config, unsigned codecId);
/* mode 1: constant quality even when a bit rate is set; 0 and 2: a set bit
 * rate wins, else quality. */
JX_API int Config_SetVideoCodecMode(void* config, unsigned mode);
/* H.264 profile_idc (66 baseline, 77 main, 100 high); HEVC 1 main, 2 main
 * 10; 0 (default): the encoder's choice. Other codecs ignore it. */
JX_API int Config_SetVideoProfile(void* config, unsigned profile);
/* Pixels; 0, 0 (default): the source's size. */
JX_API int Config_SetVideoSize(void* config, unsigned width, unsigned height);
/* Frames per second as rate / scale (2997, 100 or 30000, 1001); rate 0
 * (default): the source's rate. */
JX_API int Config_SetFrameRate(void* config, unsigned rate, unsigned scale);
/* Bits per second; 0 (default): quality decides. */
JX_API int Config_SetVideoBitrate(void* config, unsigned bitsPerSecond);
JX_API int Config_SetAudioBitrate(void* config, unsigned bitsPerSecond);
/* 0 (default): the source's channel count / sample rate. */
JX_API int Config_SetAudioChannels(void* config, unsigned channels);
JX_API int Config_SetAudioSampleRate(void* config, unsigned hz);
/* Quality 0..100 (90 high, 50 normal, default 50) for the encoder's own
 * quality control (CRF and preset, qscale, VBR level) when no bit rate is
 * set. */
JX_API int Config_SetVideoValue10(void* config, unsigned quality);
JX_API int Config_SetAudioValue19(void* config, unsigned quality);
/* FFmpeg encoder options "key=value:key=value" given to the video encoder
 * (keys prefixed "a:" go to the audio encoder). */
JX_API int Config_SetOptionString(void* config, const char* options);
/* One chapter of the output: start and length in output time, UTF-8 title. */
JX_API int Config_AddChapter(void* config, uint64_t start, uint64_t duration, const char* title);

/* Track choice, counted per kind within the program. */
JX_API int Config_SetProgrIndex(void* config, unsigned index);
/* Not called: the source's main audio track. -1: no audio stream (unless
 * a lossless copy is given tracks by mask or string). */
JX_API int Config_SetAudioIndex(void* config, int index);
/* Lossless: bit i keeps audio track i; 0 (default): only the one of
 * Config_SetAudioIndex. */
JX_API int Config_SetAudioTrackMask(void* config, uint64_t mask);
/* Lossless: audio tracks as "0,2"; wins over the mask when not empty. */
JX_API int Config_SetAudioTrackString(void* config, const char* tracks);
/* -1 (default): no subtitle. Encoding writes the chosen track as a
 * subtitle stream where the container takes one (text as mov_text in
 * MP4 and MOV), else leaves it out. */
JX_API int Config_SetSubtlIndex(void* config, int index);
/* Lossless: bit i keeps subtitle track i; 0 (default): only the one of
 * Config_SetSubtlIndex. */
JX_API int Config_SetSubtlTrackMask(void* config, uint64_t mask);
JX_API int Config_SetSubtlTrackString(void* config, const char* tracks);
/* Codec id the kept text subtitles are written in (0x17005 mov_text,
 * 0x17002 plain text); 0 (default): as they are, or mov_text where the
 * container takes no other text. */
JX_API int Config_SetSubtlCodec(void* config, unsigned codecId);
/* A side subtitle file (UTF-8; .srt, .ass, .vtt, ...): its first subtitle
 * stream is written beside the source's (converted like the source's text
 * subtitles; lossless: the open fails when it cannot be written, encoding
 * leaves it out). An encode also burns it into the picture with the
 * subtitle look below, as it does the embedded subtitle chosen by
 * Config_SetSubtlIndex (-1: none). NULL or "" clears. Conversions only,
 * not merges. */
JX_API int Config_SetSubtlFile(void* config, const char* path);
/* 1: an encode burns the source's closed captions (EIA-608 carried in the
 * video) into the picture, when no side file and no subtitle index is
 * chosen. */
JX_API int Config_EnableClosedCaption(void* config, unsigned on);

/* Picture, geometry, overlays, subtitle look, background music and audio
 * effects below are rendered by encodes (lossless copies ignore them); a
 * record left at its defaults renders nothing. */
/* Picture: brightness (Y offset) -254..254, contrast 0..300 and saturation
 * 0..200 percent (100 unchanged), hue -180..180 degrees. */
JX_API int Config_SetVideoYOffset(void* config, int brightness);
JX_API int Config_SetVideoSaturation(void* config, int saturation);
JX_API int Config_SetVideoContrast(void* config, int contrast);
JX_API int Config_SetVideoHue(void* config, int hue);
/* Geometry: display aspect x:y (0:0 the source's), rotation in degrees
 * (0, 90, 180, 270; a quarter turn swaps the output's width and height
 * when no size is set), mirror 1 = left to right, pad 1 = pad to the
 * aspect with ARGB colour (0 stretches), crop as fractions of the upright
 * source picture. Applied in the order crop, colour, mirror, rotation, aspect. */
JX_API int Config_SetVideoAspectRatio(void* config, int x, int y);
JX_API int Config_SetVideoRotate(void* config, int degrees);
JX_API int Config_SetVideoMirror(void* config, int mirror);
JX_API int Config_SetVideoPadAndColor(void* config, int pad, uint32_t argb);
JX_API int Config_SetVideoCrop(void* config, double x, double y, double width, double height);

/* Overlays: slots 0 .. max count - 1; Config_SetWatermarkIndex directs the
 * following Config_SetWatermark... calls to a slot. Positions, sizes and
 * crops are fractions of the picture, scales percent, alpha 0..255, angles
 * degrees, colours ARGB. Image size 1 x 1 covers the picture; a size of 0
 * draws the image at its own pixel size, shrunk to fit the picture; text
 * size is in pixels of the picture. Mix modes: 0 and 1 alpha blending, 2 screen,
 * 3 multiply, 4 add, 5 overlay. Slots are drawn 1, 2, then 0 on top.
 * Drawn only where a Qt GUI application runs in the process. */
JX_API int Config_SetVideoWatermarkMaxCount(void* config, unsigned count);
JX_API int Config_SetWatermarkIndex(void* config, int slot);
JX_API int Config_SetWatermarkImageFile(void* config, const char* path);
JX_API int Config_SetWatermarkImageMaskFile(void* config, const char* path);
JX_API int Config_SetWatermarkImageMirror(void* config, int mirror);
JX_API int Config_SetWatermarkImagePosition(void* config, double x, double y);
JX_API int Config_SetWatermarkImageScale(void* config, int x, int y);
JX_API int Config_SetWatermarkImageAngle(void* config, int degrees);
JX_API int Config_SetWatermarkImageAlpha(void* config, int alpha);
JX_API int Config_SetWatermarkImageMixMode(void* config, int mode);
JX_API int Config_SetWatermarkImageSize(void* config, double width, double height);
JX_API int Config_SetWatermarkImageLoop(void* config, int loop);
JX_API int Config_SetWatermarkImageCrop(void* config, double x, double y, double width, double height);
JX_API int Config_SetWatermarkText(void* config, const char* text);
JX_API int Config_SetWatermarkTextAlpha(void* config, int alpha);
JX_API int Config_SetWatermarkTextPosition(void* config, double x, double y);
JX_API int Config_SetWatermarkTextAngle(void* config, int degrees);
JX_API int Config_SetWatermarkTextBold(void* config, int on);
JX_API int Config_SetWatermarkTextSize(void* config, int size);
JX_API int Config_SetWatermarkTextFont(void* config, const char* family);
JX_API int Config_SetWatermarkTextColor(void* config, uint32_t argb);
JX_API int Config_SetWatermarkTextOutlineColor(void* config, uint32_t argb);
JX_API int Config_SetWatermarkTextOutlineSize(void* config, double size);
JX_API int Config_SetWatermarkTextShadowColor(void* config, uint32_t argb);
JX_API int Config_SetWatermarkTextShadowOffset(void* config, double offset);
JX_API int Config_SetWatermarkTextItalic(void* config, int on);
JX_API int Config_SetWatermarkTextUnderline(void* config, int on);
JX_API int Config_SetWatermarkTextStrikeout(void* config, int on);
JX_API int Config_SetWatermarkTextScale(void* config, int x, int y);
JX_API int Config_SetWatermarkTextLayerTopmost(void* config, int on);
JX_API int Config_SetWatermarkTextSpacingH(void* config, double spacing);
JX_API int Config_SetWatermarkTextSpacingV(void* config, double spacing);

/* Subtitle look: alpha 0..255, scale percent, delay in microseconds (may be
 * negative), font family, size in points of a 288-line picture (it scales
 * with the picture), colours ARGB, margins fractions of the picture,
 * align 0 bottom, 16 top, 32 middle (centred). Applied to every style of
 * a burned-in text subtitle; bitmap subtitles take the alpha and delay. */
JX_API int Config_SetSubtlAlpha(void* config, int alpha);
JX_API int Config_SetSubtlScale(void* config, int x, int y);
JX_API int Config_SetSubtlDelay(void* config, int64_t delay);
JX_API int Config_SetSubtlTextFont(void* config, const char* family);
JX_API int Config_SetSubtlTextBold(void* config, int on);
JX_API int Config_SetSubtlTextItalic(void* config, int on);
JX_API int Config_SetSubtlTextUnderline(void* config, int on);
JX_API int Config_SetSubtlTextStrikeout(void* config, int on);
JX_API int Config_SetSubtlTextSize(void* config, int size);
JX_API int Config_SetSubtlTextColor(void* config, uint32_t argb);
JX_API int Config_SetSubtlTextShadowColor(void* config, uint32_t argb);
JX_API int Config_SetSubtlTextOutlineColor(void* config, uint32_t argb);
JX_API int Config_SetSubtlTextShadowOffset(void* config, double offset);
JX_API int Config_SetSubtlTextOutlineSize(void* config, double size);
JX_API int Config_SetSubtlTextMarginH(void* config, double margin);
JX_API int Config_SetSubtlTextMarginV(void* config, double margin);
JX_API int Config_SetSubtlTextAlign(void* config, int align);
JX_API int Config_SetSubtlTextSpacingH(void* config, double spacing);
JX_API int Config_SetSubtlTextSpacingV(void* config, double spacing);

/* Background music: Config_SetAudioBackgroundIndex directs the following
 * calls to a slot; volume and weight percent; times in source time. The
 * split times cut the part of the music file used (end 0: to its end),
 * loop repeats it, the show times place it (end 0: to the end). Weight is
 * the music's share: 50 keeps both at full level, 100 only the music,
 * 0 only the source. Every mix mode mixes. An unreadable file is left out. */
JX_API int Config_SetAudioBackgroundIndex(void* config, int slot);
JX_API int Config_SetAudioBackgroundFile(void* config, const char* path);
JX_API int Config_SetAudioBackgroundLoop(void* config, int loop);
JX_API int Config_SetAudioBackgroundMixMode(void* config, int mode);
JX_API int Config_SetAudioBackgroundVolume(void* config, int volume);
JX_API int Config_SetAudioBackgroundWeight(void* config, int weight);
JX_API int Config_SetAudioBackgroundShowTime(void* config, uint64_t start, uint64_t end);
JX_API int Config_SetAudioBackgroundSplitTime(void* config, uint64_t start, uint64_t end);

/* Audio: volume, rate and speed percent (100 unchanged); equaliser bands
 * (Hz, dB; one octave-wide peaking band each), the arrays are copied
 * during the call. The rate retimes picture and sound together: the
 * output lasts length x 100 / rate. The speed is stored and has no effect
 * (the rate is what retimes). */
JX_API int Config_SetAudioVolume(void* config, int volume);
JX_API int Config_SetAudioRate(void* config, int rate);
JX_API int Config_ChangeSpeed(void* config, int speed);
JX_API int Config_SetAudioEqualize(void* config, const double* frequencies, const double* gains, int count);

/* ---- Converter (Converter_) ---- */

/* flags: pass 0xFFFFFFFF. Create gives an encoding converter, CreateEx a
 * lossless one (packets copied, never re-encoded). */
JX_API void* Converter_Create(unsigned flags);
JX_API void* Converter_CreateEx(unsigned flags);
/* Stops, joins the work thread and frees. */
JX_API int Converter_Release(void* converter);

/* Opens source and writes the head of target in container format (FFmpeg
 * muxer name: "mp4", "matroska", "mpegts", "mov", ...; NULL, "" or
 * "Original" keep the source's container). 0 when the source cannot be
 * read, an encoder is missing, the container refuses a stream or the
 * target cannot be written; the handle may then be opened again (what
 * the failed open wrote is removed). Opening an open handle closes it
 * first. */
JX_API int Converter_Open(void* converter, const char* source, const char* target, const char* format, void* config);
/* The form the engine uses for disc titles: source is a DVD, Blu-ray or
 * audio-CD path as Info_OpenDVD takes it, and the title is the program of
 * Config_SetProgrIndex (0-based). A plain file opens as with Converter_Open;
 * a disc path given to Converter_Open converts its title the same way. */
JX_API int Converter_OpenEx(void* converter, const char* source, const char* target, const char* format, void* config);
/* Caller-fed tracks (made with Track_Create, any may be NULL): their
 * packets, given with Track_WritePacket after the open, are written to
 * target as they are. */
JX_API int Converter_OpenTracks(void* converter, void* videoTrack, void* audioTrack, void* subtitleTrack,
                                const char* target, const char* format, void* config);
/* After the open, before the start: the part of the source to convert;
 * duration 0 means to the end. Lossless output starts at the key frame at
 * or before start. */
JX_API int Converter_SetTimeRange(void* converter, uint64_t start, uint64_t duration);
/* Runs the work on the library's own thread. */
JX_API int Converter_Start(void* converter);
/* Any thread, any time (also before or during the open): ends the work
 * within a moment; an open running elsewhere returns 0. Returns 1. */
JX_API int Converter_Stop(void* converter);
/* Stops the work if it still runs, joins its thread and closes the output
 * (what was written stays). */
JX_API int Converter_Close(void* converter);

/* 1 when the work has ended by itself: finished or failed (see
 * Converter_GetError); a stopped job never reads 1. */
JX_API int Converter_GetValueA(void* converter);
/* Output time written so far and the expected output length, both in
 * microseconds; cheap to read from any thread. A source whose length is
 * only estimated from its size and bit rate (an MP3 without a frame count)
 * ends where its sound does: once ended, the length reads that real end. */
JX_API uint64_t Converter_GetValueB(void* converter);
JX_API uint64_t Converter_GetValueF(void* converter);
/* 1 when the work does not run any more without having finished: after
 * Converter_Stop or after an error. */
JX_API int Converter_IsStopped(void* converter);
/* Why the work failed: 0 none, 1 reading or decoding the source, 2
 * encoding, 3 writing the output (full disk, unwritable folder, refused
 * stream). A job that ended with GetValueA 1 and an error here failed. */
JX_API int Converter_GetError(void* converter);

/* ---- Merger (Merger_) ---- */

/* flags: pass 0xFFFFFFFF. Create re-encodes every source to the settings of
 * Merger_Open (scaled and resampled to them); CreateEx copies packets and
 * takes only sources whose streams match the first one's. */
JX_API void* Merger_Create(unsigned flags);
JX_API void* Merger_CreateEx(unsigned flags);
JX_API int Merger_Release(void* merger);
/* The output: target path, container format (as Converter_Open) and the
 * encoding settings. The file is written from the first task on; opening
 * again before a task starts over. */
JX_API int Merger_Open(void* merger, const char* target, const char* format, void* config);
JX_API int Merger_Start(void* merger);
/* Appends source (its range start, duration; 0 = to the end) to the output
 * and converts it on the library's thread; one task at a time: add the
 * next when Merger_IsEnded reads 1. config chooses the task's tracks.
 * 0 when the source cannot be read or (lossless) does not match. */
JX_API int Merger_AddTask(void* merger, const char* source, uint64_t start, uint64_t duration, void* config);
/* The disc-title form: as with Converter_OpenEx, the title is the program
 * of the task's settings (Config_SetProgrIndex). */
JX_API int Merger_AddTaskEx(void* merger, const char* source, uint64_t start, uint64_t duration, void* config);
/* 1 when the current task has ended by itself (finished or failed, see
 * Merger_GetError). */
JX_API int Merger_IsEnded(void* merger);
/* 1 after Merger_Stop, or when a task failed. */
JX_API int Merger_IsStopped(void* merger);
/* Current task: its output length and the output time done, microseconds. */
JX_API uint64_t Merger_GetTotal(void* merger);
JX_API uint64_t Merger_GetPosition(void* merger);
/* Any thread. After the last task has ended: finishes the file. During a
 * task: cancels it. Returns 1. */
JX_API int Merger_Stop(void* merger);
/* Stops a task that still runs, joins its thread and closes the output. */
JX_API int Merger_Close(void* merger);
/* As Converter_GetError, for the current task. */
JX_API int Merger_GetError(void* merger);

/* ---- Caller-fed tracks and packets (Track_, Packet_) ---- */

/* kind: 1 video, 2 audio, 8 subtitle. Set the values before
 * Converter_OpenTracks. */
JX_API void* Track_Create(unsigned kind);
/* Release tracks after the converter that uses them is closed. */
JX_API int Track_Release(void* track);
/* Codec id of the packets (library ids). */
JX_API int Track_SetCodec(void* track, unsigned codecId);
/* Video: coded size; frame rate rate / scale; display size (width x aspect
 * x, height x aspect y), giving the pixel aspect. */
JX_API int Track_SetValueA(void* track, unsigned width, unsigned height);
JX_API int Track_SetValueB(void* track, unsigned rate, unsigned scale);
JX_API int Track_SetValueC(void* track, unsigned displayWidth, unsigned displayHeight);
/* Audio: sample rate (Hz) and channel count. */
JX_API int Track_SetValueD(void* track, unsigned sampleRate);
JX_API int Track_SetValueE(void* track, unsigned channels);
/* Codec-specific data (avcC, AudioSpecificConfig, ...), copied. */
JX_API int Track_SetValueF(void* track, const void* data, unsigned size);
/* Ticks per second rate / scale for the output stream (1000, 1: ms). */
JX_API int Track_SetTimeBase(void* track, unsigned rate, unsigned scale);
/* Writes one packet (times in microseconds) to the converter that opened
 * the track; a packet with no data ends the track. When every track has
 * ended the output is finished and Converter_GetValueA reads 1. */
JX_API int Track_WritePacket(void* track, void* packet);
/* Microseconds of the track written so far. */
JX_API uint64_t Track_GetValueC(void* track);

JX_API void* Packet_Create(void);
JX_API int Packet_Release(void* packet);
/* The packet's bytes, copied; NULL, 0 marks the end of the track. */
JX_API int Packet_SetData(void* packet, const void* data, unsigned size);
/* Presentation time, decoding time, duration (microseconds), flags (1 key
 * frame). */
JX_API int Packet_SetValueA(void* packet, int64_t pts);
JX_API int Packet_SetValueB(void* packet, int64_t dts);
JX_API int Packet_SetValueC(void* packet, int64_t duration);
JX_API int Packet_SetValueD(void* packet, unsigned flags);

/* ---- Player (Player_) ---- */

/* A player plays one source for a preview: decoded pictures go to two
 * callbacks (original and processed), sound to the audio device. flags:
 * 0xFFFFFFFF or 0xFFFFFFFD, both give the same player. */
JX_API void* Player_Create(unsigned flags);
/* Shares the player: one more Player_Release is due. Returns player. */
JX_API void* Player_AddRef(void* player);
/* Drops one reference; the last one closes the player and frees it. */
JX_API int Player_Release(void* player);
/* Opens a file without starting playback; the first picture is decoded
 * when the call returns. width, height: the output size of the edit
 * (0, 0: the source's), handed to the processing step; the last two
 * values are reserved (0). Opening an open player closes it first. */
JX_API int Player_OpenEx(void* player, const char* path, unsigned width, unsigned height, unsigned reserved1,
                         unsigned reserved2);
/* The same for a DVD or Blu-ray folder or image: its first title; select
 * another with Player_SetProgrIndex. */
JX_API int Player_OpenDVDEx(void* player, const char* path, unsigned width, unsigned height, unsigned reserved1,
                            unsigned reserved2);
/* Stops the threads; no frame callback runs once it returns. While other
 * holders (Player_AddRef) remain, it only unregisters the frame callbacks
 * and leaves the source open for them. */
JX_API int Player_Close(void* player);
/* Opens on info the source the player plays (its program selected).
 * 0 for a disc title, which Info_ does not read yet. */
JX_API int Info_OpenWithPlayer(void* info, void* player);

/* States: after an open the player is stopped at 0. Completed: playback
 * reached the end (a later Play starts again from 0). */
JX_API int Player_IsCompleted(void* player);
JX_API int Player_IsStop(void* player);
JX_API int Player_IsPause(void* player);
JX_API int Player_IsRunning(void* player);
JX_API int Player_HasVideo(void* player);
JX_API int Player_HasAudio(void* player);

/* Without a sound device the clock runs on wall time and playback goes on
 * muted. Speed percent (100 real time, 10..1000; the sound keeps its
 * pitch). Loop: at the end start again from 0. */
JX_API int Player_Play(void* player);
JX_API int Player_Pause(void* player);
/* Stops and goes back to 0. */
JX_API int Player_Stop(void* player);
JX_API int Player_ChangeSpeed(void* player, int speed);
JX_API int Player_EnableLoop(void* player, int on);

/* Seek: to the first picture at or after time, decoded before the call
 * returns. FastSeek: to the key frame at or before time (mode: reserved).
 * Between BeginAsyncSeek and EndAsyncSeek (a dragged slider) seeks go to
 * key frames and return at once, each replacing the one not yet reached;
 * EndAsyncSeek seeks exactly to the last target. window: reserved. */
JX_API int Player_CanSeek(void* player);
JX_API int Player_Seek(void* player, uint64_t time);
JX_API int Player_FastSeek(void* player, uint64_t time, int mode);
JX_API int Player_BeginAsyncSeek(void* player, uint64_t window);
JX_API int Player_EndAsyncSeek(void* player);
/* Pauses, then shows the next (+1) or previous (-1) picture, or the next
 * or previous key frame. */
JX_API int Player_FrameStep(void* player, int direction);
JX_API int Player_KeyFrameStep(void* player, int direction);

/* Microseconds: length, position of the clock, time of the picture shown. */
JX_API uint64_t Player_GetDuration(void* player);
JX_API uint64_t Player_GetPlayTime(void* player);
JX_API uint64_t Player_GetVideoTime(void* player);
/* Coded size of the video; display aspect reduced (16 and 9), 0 unknown. */
JX_API unsigned Player_GetVideoWidth(void* player);
JX_API unsigned Player_GetVideoHeight(void* player);
JX_API unsigned Player_GetVideoAspectX(void* player);
JX_API unsigned Player_GetVideoAspectY(void* player);
/* Display aspect of the processed pictures, reduced, with the edit
 * settings as set (batched ones included) and the size given at the open:
 * what a conversion with the same settings and size displays. 0 unknown. */
JX_API unsigned Player_GetOutputAspectX(void* player);
JX_API unsigned Player_GetOutputAspectY(void* player);

/* Setting changes between BeginSettings and EndSettings apply together at
 * EndSettings. With show-when-setting on (the default) a change while not
 * playing hands the current picture to the callbacks again. */
JX_API int Player_BeginSettings(void* player);
JX_API int Player_EndSettings(void* player);
JX_API int Player_EnableShowWhenSetting(void* player, unsigned on);

/* Frame callbacks, run on the player's video thread with a Frame_ handle
 * (format 0 or 30) valid during the call (Frame_AddRef keeps it). The
 * processed one gets the picture after the edit settings, the original one
 * the decoded picture. NULL unregisters; once the call returns the old
 * callback does not run any more. A callback may read the player (times,
 * sizes, states) but must not play, pause, stop, seek, step, choose
 * tracks or close it: those wait for the video thread it runs on.
 * The views are not drawn into by the library: pass NULL or a window
 * handle, it is kept for the caller. */
typedef unsigned (*JXFrameCallback)(void* frame, void* user);
JX_API int Player_SetVideoFrameHandle(void* player, JXFrameCallback callback, void* user);
JX_API int Player_SetOriginalVideoFrameHandle(void* player, JXFrameCallback callback, void* user);
JX_API int Player_SetVideoView(void* player, void* view);
JX_API int Player_SetOriginalVideoView(void* player, void* view);
/* While playing, the longest time (microseconds) between two deliveries:
 * a source with fewer pictures gets the current one again. 0: none. */
JX_API int Player_SetTimeInterval(void* player, uint64_t interval);
/* Hand the current picture to the callbacks again with the current
 * settings (all three do the same). */
JX_API int Player_ShowVideoFrame(void* player);
JX_API int Player_UpdateVideoFrame(void* player);
JX_API int Player_RefreshVideoFrame(void* player);

/* The processed current picture as a BMP file (24-bit, bottom-up; its
 * length is the u32 at byte 2, also Image_GetSize). width, height: 0, 0
 * for its own size; reserved: 0. Give it back with Player_FreeVideoImage. */
JX_API unsigned char* Player_CaptureVideoImage(void* player, unsigned width, unsigned height, unsigned reserved);
JX_API int Player_FreeVideoImage(void* player, unsigned char* image);
/* Wave data of what was played since the last call (at most a second): a
 * 44-byte RIFF WAVE header (one channel, the source's rate at byte 24,
 * 16 bits, the data size at byte 40) and unsigned 16-bit samples, each the
 * loudness of one sample frame (0 silence). NULL while off or when nothing
 * was played. mode: pass 1. */
JX_API int Player_EnableAudioWaveData(void* player, unsigned on);
JX_API unsigned char* Player_GetAudioWaveData(void* player, unsigned mode);
JX_API int Player_FreeAudioWaveData(void* player, unsigned char* record);

/* Audio: volume percent 0..200 (clamped), the output device by name (as
 * Qt lists it; "" or unknown: the default), used from the next open. The
 * sound is edited as a conversion edits it (volume, equaliser, background
 * music), and the rate (percent) plays the preview faster or slower as the
 * output will run, on top of the speed. */
JX_API int Player_SetAudioVolume(void* player, int volume);
JX_API int Player_SetAudioDevice(void* player, const char* name);
JX_API int Player_SetAudioRate(void* player, int rate);
JX_API int Player_SetAudioEqualize(void* player, const double* frequencies, const double* gains, unsigned count);

/* Tracks, counted per kind within the program. Program: a disc's title.
 * Audio -1: none. Subtitle -1: none. A side subtitle file (NULL clears),
 * closed captions of the video. */
JX_API int Player_SetProgrIndex(void* player, unsigned index);
JX_API int Player_SetVideoIndex(void* player, int index);
JX_API int Player_SetAudioIndex(void* player, int index);
JX_API int Player_SetSubtlIndex(void* player, int index);
JX_API int Player_SetSubtlFile(void* player, const char* path);
JX_API int Player_SetSubtlFileEx(void* player, const char* path, unsigned index, unsigned reserved);
/* A side subtitle in a byte stream made by Info_GetCoverImage; the player
 * keeps its own copy (the caller may free the stream at once). 0 when the
 * bytes hold no subtitle; NULL clears the side subtitle. The later of a
 * side file and a stream counts. */
JX_API int Player_SetSubtlStream(void* player, void* stream);
JX_API int Player_SetSubtlStreamEx(void* player, void* stream, unsigned index, unsigned reserved);
JX_API int Player_EnableClosedCaption(void* player, unsigned on);

/* Edit settings for the processed pictures: the values and units of the
 * Config_ setters of the same name. They apply from the next picture (or
 * at EndSettings). */
JX_API int Player_SetVideoRotate(void* player, int degrees);
JX_API int Player_SetVideoMirror(void* player, int mirror);
JX_API int Player_SetVideoPadAndColor(void* player, int pad, uint32_t argb);
JX_API int Player_SetVideoCrop(void* player, double x, double y, double width, double height);
JX_API int Player_SetVideoAspectRatio(void* player, int x, int y);
JX_API int Player_SetVideoSaturation(void* player, int saturation);
JX_API int Player_SetVideoContrast(void* player, int contrast);
JX_API int Player_SetVideoHue(void* player, int hue);
JX_API int Player_SetVideoYOffset(void* player, int brightness);
/* The crop frame drawn on the preview: on, alpha 0..255. */
JX_API int Player_EnableVideoCropBorder(void* player, unsigned on);
JX_API int Player_SetVideoCropBorderAlpha(void* player, unsigned alpha);

JX_API int Player_SetVideoWatermarkMaxCount(void* player, unsigned count);
JX_API int Player_SetWatermarkIndex(void* player, int slot);
JX_API int Player_SetWatermarkBorderAlpha(void* player, unsigned alpha);
JX_API int Player_SetWatermarkImageFile(void* player, const char* path);
JX_API int Player_SetWatermarkImageMaskFile(void* player, const char* path);
JX_API int Player_SetWatermarkImageMirror(void* player, int mirror);
JX_API int Player_SetWatermarkImageBrightness(void* player, int brightness);
JX_API int Player_SetWatermarkImageSaturation(void* player, int saturation);
JX_API int Player_SetWatermarkImageContrast(void* player, int contrast);
JX_API int Player_SetWatermarkImageHue(void* player, int hue);
JX_API int Player_SetWatermarkImageYOffset(void* player, int offset);
JX_API int Player_EnableWatermarkImageBorder(void* player, int on);
/* Source time in microseconds: the image shows only from start to end
 * (end 0: to the end), and not between the split start and end. */
JX_API int Player_SetWatermarkImageShowTime(void* player, uint64_t start, uint64_t end);
JX_API int Player_SetWatermarkImageSplitTime(void* player, uint64_t start, uint64_t end);
JX_API int Player_SetWatermarkImageMixMode(void* player, int mode);
JX_API int Player_SetWatermarkImagePosition(void* player, double x, double y);
JX_API int Player_SetWatermarkImageSize(void* player, double width, double height);
JX_API int Player_SetWatermarkImageAngle(void* player, int degrees);
JX_API int Player_SetWatermarkImageAlpha(void* player, int alpha);
JX_API int Player_SetWatermarkImageScale(void* player, int x, int y);
JX_API int Player_SetWatermarkImageLoop(void* player, int loop);
JX_API int Player_SetWatermarkImageCrop(void* player, double x, double y, double width, double height);
JX_API int Player_SetWatermarkText(void* player, const char* text);
/* As the image's show time, for the text. */
JX_API int Player_SetWatermarkTextShowTime(void* player, uint64_t start, uint64_t end);
JX_API int Player_SetWatermarkTextLayerTopmost(void* player, int on);
JX_API int Player_SetWatermarkTextScale(void* player, int x, int y);
JX_API int Player_SetWatermarkTextFont(void* player, const char* family);
JX_API int Player_SetWatermarkTextFontFile(void* player, const char* path);
JX_API int Player_SetWatermarkTextSize(void* player, int size);
JX_API int Player_SetWatermarkTextBold(void* player, int on);
JX_API int Player_SetWatermarkTextItalic(void* player, int on);
JX_API int Player_SetWatermarkTextUnderline(void* player, int on);
JX_API int Player_SetWatermarkTextStrikeout(void* player, int on);
JX_API int Player_SetWatermarkTextColor(void* player, uint32_t argb);
JX_API int Player_SetWatermarkTextShadowColor(void* player, uint32_t argb);
JX_API int Player_SetWatermarkTextOutlineColor(void* player, uint32_t argb);
JX_API int Player_SetWatermarkTextShadowOffset(void* player, double offset);
JX_API int Player_SetWatermarkTextOutlineSize(void* player, double size);
JX_API int Player_SetWatermarkTextAngle(void* player, int degrees);
JX_API int Player_SetWatermarkTextAlign(void* player, int align);
JX_API int Player_SetWatermarkTextAlpha(void* player, int alpha);
JX_API int Player_SetWatermarkTextPosition(void* player, double x, double y);
JX_API int Player_SetWatermarkTextSpacingH(void* player, double spacing);
JX_API int Player_SetWatermarkTextSpacingV(void* player, double spacing);
JX_API int Player_EnableWatermarkTextBorder(void* player, int on);
/* The box the addressed slot's text and image took in the last processed
 * picture, fractions of it; 0 when nothing was drawn. */
JX_API double Player_GetWatermarkTextWidth(void* player);
JX_API double Player_GetWatermarkTextHeight(void* player);
JX_API double Player_GetWatermarkTextPosX(void* player);
JX_API double Player_GetWatermarkTextPosY(void* player);
JX_API double Player_GetWatermarkImageWidth(void* player);
JX_API double Player_GetWatermarkImageHeight(void* player);
JX_API double Player_GetWatermarkImagePosX(void* player);
JX_API double Player_GetWatermarkImagePosY(void* player);

JX_API int Player_SetSubtlAlpha(void* player, int alpha);
JX_API int Player_SetSubtlScale(void* player, int x, int y);
JX_API int Player_SetSubtlDelay(void* player, int64_t delay);
JX_API int Player_SetSubtlTextFont(void* player, const char* family);
JX_API int Player_SetSubtlTextFontFile(void* player, const char* path);
JX_API int Player_SetSubtlTextSize(void* player, int size);
JX_API int Player_SetSubtlTextBold(void* player, int on);
JX_API int Player_SetSubtlTextItalic(void* player, int on);
JX_API int Player_SetSubtlTextUnderline(void* player, int on);
JX_API int Player_SetSubtlTextStrikeout(void* player, int on);
JX_API int Player_SetSubtlTextColor(void* player, uint32_t argb);
JX_API int Player_SetSubtlTextShadowColor(void* player, uint32_t argb);
JX_API int Player_SetSubtlTextOutlineColor(void* player, uint32_t argb);
JX_API int Player_SetSubtlTextShadowOffset(void* player, double offset);
JX_API int Player_SetSubtlTextOutlineSize(void* player, double size);
JX_API int Player_SetSubtlTextAngle(void* player, int degrees);
JX_API int Player_SetSubtlTextAlign(void* player, int align);
JX_API int Player_SetSubtlTextSpacingH(void* player, double spacing);
JX_API int Player_SetSubtlTextSpacingV(void* player, double spacing);
JX_API int Player_SetSubtlTextMarginH(void* player, double margin);
JX_API int Player_SetSubtlTextMarginV(void* player, double margin);
JX_API int Player_SetSubtlImageOffsetH(void* player, double offset);
JX_API int Player_SetSubtlImageOffsetV(void* player, double offset);

/* Background music slots, as the Config_ calls (Reset clears every slot,
 * Last drops the slots after the given one). A byte stream made by
 * Info_GetCoverImage is copied, as music the slot plays like a file; NULL
 * clears the slot's music. Caller-fed tracks are not taken: 0. */
JX_API int Player_SetAudioBackgroundIndex(void* player, int slot);
JX_API int Player_SetAudioBackgroundLast(void* player, unsigned slot);
JX_API int Player_SetAudioBackgroundReset(void* player);
JX_API int Player_SetAudioBackgroundFile(void* player, const char* path);
JX_API int Player_SetAudioBackgroundFileEx(void* player, const char* path, unsigned index, unsigned reserved);
JX_API int Player_SetAudioBackgroundStream(void* player, void* stream);
JX_API int Player_SetAudioBackgroundStreamEx(void* player, void* stream, unsigned index, unsigned reserved);
JX_API int Player_SetAudioBackgroundTrack(void* player, void* track);
JX_API int Player_SetAudioBackgroundLoop(void* player, int loop);
JX_API int Player_SetAudioBackgroundMixMode(void* player, int mode);
JX_API int Player_SetAudioBackgroundVolume(void* player, int volume);
JX_API int Player_SetAudioBackgroundWeight(void* player, int weight);
JX_API int Player_SetAudioBackgroundChannelMix(void* player, const unsigned* map, unsigned count);
JX_API int Player_SetAudioBackgroundEqualize(void* player, const double* frequencies, const double* gains,
                                             unsigned count);
JX_API int Player_SetAudioBackgroundShowTime(void* player, uint64_t start, uint64_t end);
JX_API int Player_SetAudioBackgroundSplitTime(void* player, uint64_t start, uint64_t end);

#ifdef __cplusplus
}
#endif
