#pragma once

#include <QString>
#include <QtGlobal>

// The encode settings of the chosen output format. One record exists for the
// whole process (getAttributeSetting); the format dialog writes it and the
// conversion side only reads it.
struct AttributeSetting
{
    bool bOnlyAudio = false;
    bool bLossless = false;
    quint32 nQuality = 0;
    QString fileFormat;
    QString fileExtend;
    QString VEncoder;
    quint32 VCodecsId = 0;
    quint32 VWidth = 0;
    quint32 VHeight = 0;
    quint32 VFrameRate_fps = 0;
    quint32 VFrameRate_scale = 1;
    quint32 VBitRate = 0;
    QString AEncoder;
    quint32 ACodecsId = 0;
    quint32 AChannel = 0;
    quint32 ASampleRate = 0;
    quint32 ABitRate = 0;
};

// The process-wide record, created before main with zeros and a frame-rate
// scale of 1 so that readers never meet undefined numbers.
AttributeSetting* getAttributeSetting();
