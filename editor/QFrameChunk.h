#pragma once

#include <QList>
#include <QMap>
#include <QString>

// One picture of a catalogue entry, as listed under its "FrameInfo".
struct FrameInfoItem
{
    QString m_strFileName;
    int m_nWidth = 0;
    int m_nHeight = 0;
    // For effect pictures the mix mode the player blends them with.
    int m_nType = 0;
};

// One entry of a catalogue (a video effect, a frame or an audio effect), read
// from its "config.xml"; the manager that read it sets the folder and owns it.
class QFrameChunk
{
public:
    int m_APPMinVersion = 0;
    int m_Version = 0;
    QString m_strName;
    QString m_strThumbnail;
    QString m_strFrameName;
    QList<FrameInfoItem> m_frameInfoList;
    // Equaliser points of an audio effect: frequency in hertz to gain in decibels.
    QMap<double, double> m_eqMap;
    // Tempo of an audio effect in percent; an entry without "Rate" keeps it.
    int m_nRate = 100;
    // Absolute folder holding the entry's "config.xml".
    QString m_strPath;

    QString getThumbnailImage() const { return QString("%1/%2").arg(m_strPath, m_strThumbnail); }
};
