/*
 * Turns blocks of 16-bit samples into a bar or line display with falling peak marks. setAudioData
 * averages a block into one level for each bar, moves the peaks and asks for a repaint; paintEvent
 * draws them and then drops the data flag, so each block is drawn once. layoutBars sizes the level
 * and peak arrays to the widget, and must have run for the current size before levels are filled
 * in.
 */
#include "player/QAudioDataWidget.h"

#include "toolkit_b/controls/QBaseImageDraw.h"

#include <QPainter>
#include <QPainterPath>

#include <cstring>

namespace {

const int kHeaderBytes = 44;

// Reads the low byte first and byte by byte, so neither the pointer's alignment nor the host's
// byte order matters.
quint32 readU32(const unsigned char* p)
{
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}

} // namespace

// Splits the samples into equal runs, one for each bar, and scales each run's average to
// 0..levelCount - 1. With 20 levels an average of 32768 gives 32768 * 20 >> 16 = 10, and the
// largest, 65535, gives 19.
void TransData(unsigned short* samples, int count, unsigned* levels, int bars, int levelCount)
{
    if (!samples || !levels || bars <= 0)
        return;
    const qint64 n = qMax(count, 0);
    for (int i = 0; i < bars; ++i) {
        // The products are 64-bit so that a large count can't overflow. With fewer samples than
        // bars some runs are empty and take the sample at their start: for 2 samples and 4 bars,
        // bars 0 and 1 show the first and bars 2 and 3 the second.
        const qint64 s = i * n / bars;
        const qint64 e = qMin(n, (i + 1) * n / bars);
        quint64 value = 0;
        if (e <= s) {
            value = s < n ? samples[s] : 0;
        } else {
            for (qint64 k = s; k < e; ++k)
                value += samples[k];
            value /= quint64(e - s);
        }
        levels[i] = levelCount >= 1 ? unsigned((value * unsigned(levelCount)) >> 16) : 0;
    }
}

QAudioDataWidget::QAudioDataWidget(QWidget* parent, AudioDataAttribute* attribute)
    : QWidget(parent)
{
    if (attribute)
        m_attribute = *attribute;
    // The line mode places its points barWidth apart and blockHeight per level, so the gaps must
    // be zero for the bar and level counts to match.
    if (m_attribute.drawMode == 1) {
        m_attribute.barSpace = 0;
        m_attribute.blockSpace = 0;
    }
    m_lastData.start();
    layoutBars();
}

void QAudioDataWidget::setAudioLogo(QString path)
{
    QPixmap logo(path);
    logo.setDevicePixelRatio(2.0);
    m_logo = logo;
    update();
}

void QAudioDataWidget::layoutBars()
{
    m_rect = rect();
    const int barStep = m_attribute.barWidth + m_attribute.barSpace;
    const int levelStep = m_attribute.blockHeight + m_attribute.blockSpace;
    // One gap is added because the last bar needs none after it. With bars of 11 and gaps of 2, a
    // width of 102 gives 104 / 13 = 8 bars, which fill 8 * 11 + 7 * 2 = 102 exactly.
    m_barCount = barStep > 0 ? qMax(0, (m_rect.width() + m_attribute.barSpace) / barStep) : 0;
    m_levelCount = levelStep > 0 ? qMax(0, (m_rect.height() + m_attribute.blockSpace) / levelStep) : 0;
    m_levels = QVector<unsigned>(m_barCount, 0);
    if (m_attribute.showPeak) {
        m_peaks = QVector<int>(m_barCount, 0);
        m_peakCounters = QVector<int>(m_barCount, 0);
    }
}

void QAudioDataWidget::setAudioData(unsigned char* data, int rate)
{
    if (!data) {
        m_hasData = false;
        m_peaks.fill(0);
        m_peakCounters.fill(0);
        update();
        return;
    }
    // Data may come before the resize event of a new size has reached us.
    if (m_rect != rect())
        layoutBars();
    // The byte count stands at offset 40 and is halved to get samples. The caller's block must
    // hold the 44 header bytes plus that many bytes.
    qint64 n = readU32(data + 40) / 2;
    // From 16000 up only the leading part of the block is used: at 48000, 4800 samples become
    // 1600. Lower rates use the whole block.
    if (rate >= 16000)
        n = n * 16000 / rate;
    if (m_barCount > 0 && n > 0)
        TransData(reinterpret_cast<unsigned short*>(data + kHeaderBytes), int(qMin<qint64>(n, INT_MAX)),
                  m_levels.data(), m_barCount, m_levelCount);
    else
        m_levels.fill(0);

    if (m_attribute.showPeak) {
        const int levelStep = m_attribute.blockHeight + m_attribute.blockSpace;
        for (int i = 0; i < m_barCount; ++i) {
            int& peak = m_peaks[i];
            if (peak > 0) {
                if (m_attribute.peakAccelerate) {
                    const int c = ++m_peakCounters[i];
                    // The peak falls faster the longer it goes without being pushed up: counters 1
                    // to 5 take off 0, 0, 1, 2 and 3 pixels.
                    peak -= (c * c) >> 3;
                } else {
                    peak -= 1;
                }
                peak = qMax(peak, 0);
            }
            const int level = int(m_levels[i]);
            // Peaks are kept in pixels, not levels. Level 3 with blocks of 3 and gaps of 2 is 3 *
            // 5 - 2 = 13, as there is no gap above the top block.
            const int barHeight = level > 0 ? level * levelStep - m_attribute.blockSpace : 0;
            if (barHeight > peak) {
                peak = barHeight;
                m_peakCounters[i] = 0;
            }
        }
    }
    m_hasData = true;
    m_lastData.restart();
    update();
}

void QAudioDataWidget::refreshTimer()
{
    // When no block has come for m_holdMs, the bars are cleared at once.
    if (m_lastData.elapsed() > m_holdMs) {
        m_hasData = false;
        repaint();
    }
}

void QAudioDataWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // An unchanged size is skipped because layoutBars also resets levels and peaks to zero.
    if (m_rect != rect())
        layoutBars();
}

void QAudioDataWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_rect != rect())
        layoutBars();
}

void QAudioDataWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 0, 255));
    const int W = m_rect.width();
    const int H = m_rect.height();
    if (!m_logo.isNull())
        painter.drawPixmap((W - m_logo.width() / 2) / 2, (H - m_logo.height() / 2) / 2, m_logo);
    if (!m_hasData)
        return;

    const AudioDataAttribute& a = m_attribute;
    const int bottom = m_rect.bottom();
    painter.setRenderHint(QPainter::Antialiasing, true);
    if (a.drawMode == 1) {
        QPainterPath line;
        for (int i = 0; i < m_barCount; ++i) {
            const QPointF point(i * a.barWidth, bottom - int(m_levels[i]) * a.blockHeight);
            if (i == 0)
                line.moveTo(point);
            else
                line.lineTo(point);
        }
        QPen pen(a.barColor, a.barWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
        painter.strokePath(line, pen);
    } else {
        painter.setPen(Qt::NoPen);
        const int levelStep = a.blockHeight + a.blockSpace;
        for (int i = 0; i < m_barCount; ++i) {
            const int x = i * (a.barWidth + a.barSpace);
            for (int j = 0; j < int(m_levels[i]); ++j) {
                // Blocks stack upwards from the bottom edge: at height 3 and gap 2 their tops are
                // 3, 8 and 13 pixels above it.
                const QRectF block(x, bottom - a.blockHeight - j * levelStep, a.barWidth, a.blockHeight);
                painter.fillPath(QBaseImageDraw::GetRoundedRectanglePath(block, a.radius), a.barColor);
            }
        }
    }
    if (a.showPeak) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(a.peakColor);
        for (int i = 0; i < m_barCount && i < m_peaks.size(); ++i) {
            if (m_peaks[i] <= 0)
                continue;
            const int x = i * (a.barWidth + a.barSpace);
            const int y = bottom - m_peaks[i] - 1;
            painter.drawLine(x, y, x + a.barWidth - 1, y);
        }
    }
    // A repaint without new data shows the logo alone.
    m_hasData = false;
}
