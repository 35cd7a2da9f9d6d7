#pragma once

#include <QString>
#include <QtGlobal>

// The customised encode choices of one output format, as the advanced
// settings panel shows them (encoders and channel by key, the rest as text).
struct QualitySet
{
    bool bOnlyAudio = false;
    QString VEncoder;
    QString VResolution;
    QString VFrameRate;
    QString VBitRate;
    QString AEncoder;
    QString AChannel;
    QString ASampleRate;
    QString ABitRate;
    quint32 nQuality = 0;
};
