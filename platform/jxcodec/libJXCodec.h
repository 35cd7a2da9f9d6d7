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

/* ---- Media information (Info_), cover values (MetaValue_), images (Image_) ---- */

/* ---- Decoded frames (Frame_) ---- */

/* ---- Conversion settings (Config_) ---- */

/* ---- Converter (Converter_) ---- */

/* ---- Merger (Merger_) ---- */

/* ---- Caller-fed tracks and packets (Track_, Packet_) ---- */

/* ---- Player (Player_) ---- */

#ifdef __cplusplus
}
#endif

#endif
