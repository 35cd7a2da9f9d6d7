#pragma once

#include <QElapsedTimer>
#include <QPixmap>
#include <QRect>
#include <QVector>
#include <QWidget>

#include "player/AudioDataAttribute.h"

// Bins count samples into bars: each bar takes the mean of its share of the
// samples (the sample at its start when the share is empty), scaled to
// levelCount levels of the 16-bit range.
void TransData(unsigned short* samples, int count, unsigned* levels, int bars, int levelCount);

// Bar meter with falling peak marks, fed blocks of wave data while audio
// plays (a 44-byte RIFF WAVE header, then unsigned 16-bit samples).
class QAudioDataWidget : public QWidget
{
    Q_OBJECT
public:
    QAudioDataWidget(QWidget* parent, AudioDataAttribute* attribute);

    void setAudioLogo(QString path);

    // State, for the player and tests.
    int barCount() const { return m_barCount; }
    int levelCount() const { return m_levelCount; }
    bool hasData() const { return m_hasData; }
    QVector<unsigned> levels() const { return m_levels; }
    QVector<int> peaks() const { return m_peaks; }

public slots:
    // The record is read during the call only; null clears the meter.
    void setAudioData(unsigned char* data, int rate);
    void refreshTimer();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void layoutBars();

    AudioDataAttribute m_attribute;
    QRect m_rect;
    bool m_hasData = false;
    int m_barCount = 0;
    int m_levelCount = 0;
    QVector<unsigned> m_levels;
    QVector<int> m_peaks;
    QVector<int> m_peakCounters;
    int m_holdMs = 0;
    QElapsedTimer m_lastData;
    QPixmap m_logo;
};
