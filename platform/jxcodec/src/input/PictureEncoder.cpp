/*
 * Converts a decoded frame with swscale and packs the result as a BMP or JPEG file image in
 * memory. Both encoders go through convert(), which returns a new frame that they free before
 * returning, and put their bytes in a buffer from ImageBuffer::allocate. The BMP headers are
 * written field by field in little-endian order, while the JPEG comes from a one-frame run of
 * FFmpeg's MJPEG encoder. A failed step gives null.
 */
#include "platform/jxcodec/src/input/PictureEncoder.h"

#include "platform/jxcodec/src/input/AvHeaders.h"
#include "platform/jxcodec/src/api/ImageBuffer.h"

#include <cstring>

namespace jx {

namespace {

void putU16(unsigned char* p, uint16_t v)
{
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
}

// Lowest byte first, whatever the byte order of the machine: 54 is stored as 36 00 00 00 in hex.
void putU32(unsigned char* p, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = uint8_t(v >> (8 * i));
}

} // namespace

AVFrame* PictureEncoder::convert(const AVFrame* picture, int pixelFormat, int width, int height, bool fullRange)
{
    if (!picture || picture->width <= 0 || picture->height <= 0)
        return nullptr;
    // One missing dimension is enough to drop both, so a width of 320 with height 0 gives the
    // picture's own size and not a proportional scale.
    if (width <= 0 || height <= 0) {
        width = picture->width;
        height = picture->height;
    }
    SwsContext* sws = sws_getContext(picture->width, picture->height, AVPixelFormat(picture->format), width, height,
                                     AVPixelFormat(pixelFormat), SWS_BICUBIC, nullptr, nullptr, nullptr);
    if (!sws)
        return nullptr;
    // Only the destination range changes; the other details are read back first because the setter
    // takes them all at once. This has to happen before sws_scale() for the pixels to be affected.
    if (fullRange) {
        int* inv = nullptr;
        int* table = nullptr;
        int srcRange = 0, dstRange = 0, brightness = 0, contrast = 0, saturation = 0;
        if (sws_getColorspaceDetails(sws, &inv, &srcRange, &table, &dstRange, &brightness, &contrast, &saturation) >= 0)
            sws_setColorspaceDetails(sws, inv, srcRange, table, 1, brightness, contrast, saturation);
    }
    AVFrame* out = av_frame_alloc();
    bool ok = out != nullptr;
    if (ok) {
        out->format = pixelFormat;
        out->width = width;
        out->height = height;
        ok = av_frame_get_buffer(out, 0) >= 0 &&
            sws_scale(sws, picture->data, picture->linesize, 0, picture->height, out->data, out->linesize) > 0;
    }
    sws_freeContext(sws);
    // av_frame_free() also accepts a null frame and resets the pointer, so the return below yields
    // null on failure.
    if (!ok)
        av_frame_free(&out);
    return out;
}

unsigned char* PictureEncoder::toBmp(const AVFrame* picture, int width, int height)
{
    AVFrame* rgb = convert(picture, AV_PIX_FMT_BGR24, width, height);
    if (!rgb)
        return nullptr;
    // BMP rows are padded to a multiple of 4 bytes. A width of 5 needs 15 bytes, and (15 + 3) & ~3
    // gives 16, so one byte is padding.
    const uint32_t rowBytes = (uint32_t(rgb->width) * 3 + 3) & ~3u;
    const uint64_t pixelBytes = uint64_t(rowBytes) * uint32_t(rgb->height);
    constexpr uint32_t kHeaders = 14 + 40;
    // The file size field has 32 bits, so the size is computed in 64 bits and checked before it is
    // narrowed.
    unsigned char* out = pixelBytes < 0xFFFFFFFFu - kHeaders ? ImageBuffer::allocate(kHeaders + pixelBytes) : nullptr;
    if (out) {
        const uint32_t total = uint32_t(kHeaders + pixelBytes);
        std::memset(out, 0, kHeaders);
        out[0] = 'B';
        out[1] = 'M';
        putU32(out + 2, total);
        putU32(out + 10, kHeaders);
        putU32(out + 14, 40);
        putU32(out + 18, uint32_t(rgb->width));
        putU32(out + 22, uint32_t(rgb->height)); // positive: rows bottom-up
        putU16(out + 26, 1);
        putU16(out + 28, 24);
        putU32(out + 34, uint32_t(pixelBytes));
        putU32(out + 38, 2835); // 72 dpi
        putU32(out + 42, 2835);
        unsigned char* rows = out + kHeaders;
        for (int y = 0; y < rgb->height; ++y) {
            // Source row 0 lands in the last row of the file: with height 4, y = 0 goes to row 3
            // and y = 3 to row 0.
            unsigned char* dst = rows + uint64_t(rgb->height - 1 - y) * rowBytes;
            std::memcpy(dst, rgb->data[0] + int64_t(y) * rgb->linesize[0], size_t(rgb->width) * 3);
            // Only the headers were zeroed above, so the padding must be cleared here or it would
            // hold leftover memory.
            std::memset(dst + rgb->width * 3, 0, rowBytes - uint32_t(rgb->width) * 3);
        }
    }
    av_frame_free(&rgb);
    return out;
}

unsigned char* PictureEncoder::toJpeg(const AVFrame* picture, int width, int height)
{
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_MJPEG);
    if (!codec)
        return nullptr;
    AVFrame* yuv = convert(picture, AV_PIX_FMT_YUV420P, width, height, true);
    if (!yuv)
        return nullptr;
    unsigned char* out = nullptr;
    AVCodecContext* enc = avcodec_alloc_context3(codec);
    AVPacket* pkt = av_packet_alloc();
    if (enc && pkt) {
        enc->width = yuv->width;
        enc->height = yuv->height;
        enc->pix_fmt = AV_PIX_FMT_YUV420P;
        enc->color_range = AVCOL_RANGE_JPEG;
        enc->time_base = AVRational{1, 25};
        enc->flags |= AV_CODEC_FLAG_QSCALE;
        enc->global_quality = FF_QP2LAMBDA * 3;
        // With AV_CODEC_FLAG_QSCALE the encoder takes its quantizer from the frame's quality, so
        // the value is set on the frame as well as on the context.
        yuv->quality = enc->global_quality;
        yuv->color_range = AVCOL_RANGE_JPEG;
        yuv->pts = 0;
        // The null frame starts draining, so the encoder hands out the picture without waiting for
        // more input.
        if (avcodec_open2(enc, codec, nullptr) >= 0 && avcodec_send_frame(enc, yuv) >= 0 &&
            avcodec_send_frame(enc, nullptr) >= 0 && avcodec_receive_packet(enc, pkt) >= 0 && pkt->size > 0) {
            out = ImageBuffer::allocate(size_t(pkt->size));
            if (out)
                std::memcpy(out, pkt->data, size_t(pkt->size));
        }
    }
    av_packet_free(&pkt);
    avcodec_free_context(&enc);
    av_frame_free(&yuv);
    return out;
}

} // namespace jx
