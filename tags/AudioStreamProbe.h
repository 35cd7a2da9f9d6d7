#pragma once

#include <cstdint>

class TagStream;

// Checks that a stream really holds the audio its name promises. Each
// returns the offset of what it found, or -1.
int parseMpegAudioFrameHeader(const uint8_t* header, int* version, int* sampleRate, int* channels, int* bitRate,
                              int* samplesPerFrame, int* frameLength);
int parseMp3FrameHeader(const uint8_t* header, int* version, int* sampleRate, int* channels, int* bitRate,
                        int* samplesPerFrame, int* frameLength);
int parseAdtsHeader(const uint8_t* header, int* version, int* sampleRate, int* channels, int* bitRate,
                    int* samplesPerFrame, int* frameLength);

int64_t skipId3v2Header(TagStream* stream);
int64_t skipEa3Header(TagStream* stream);
int64_t probeMpegAudio(TagStream* stream);
int64_t probeMp3LayerIII(TagStream* stream);
int64_t probeAac(TagStream* stream);
int64_t probeMonkeysAudio(TagStream* stream);
int64_t probeOma(TagStream* stream);
