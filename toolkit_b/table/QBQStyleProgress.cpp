#include "toolkit_b/table/QBQStyleProgress.h"

#include "toolkit_b/controls/QBaseImageDraw.h"

#include <QPainter>

#include <cmath>

QBQStyleProgress::QBQStyleProgress(QWidget* parent)
    : QBQStyleButton(parent)
{
}

bool QBQStyleProgress::setProgressImage(QString track, QString fill)
{
    QImage trackImage(track);
    if (trackImage.isNull())
        return false;
    m_track = trackImage;
    m_fill = QImage(fill);
    resize(m_track.width() / 2, m_track.height() / 2);
    return true;
}

void QBQStyleProgress::setRange(double minimum, double maximum)
{
    m_minimum = minimum;
    m_maximum = maximum;
}

int QBQStyleProgress::fillWidth(int width, double value) const
{
    const double span = m_maximum - m_minimum;
    if (width <= 0 || !(span > 0.0) || std::isnan(value))
        return 0;
    const double share = qBound(0.0, (value - m_minimum) / span, 1.0);
    return int(std::lround(share * width));
}

void QBQStyleProgress::drawProgress(QPainter* painter, const QRect& rect, double value) const
{
    if (!painter || rect.isEmpty())
        return;
    painter->save();
    const QRect filled(rect.topLeft(), QSize(fillWidth(rect.width(), value), rect.height()));
    if (m_track.isNull()) {
        painter->fillRect(rect, palette().color(QPalette::Base));
        painter->fillRect(filled, palette().color(QPalette::Highlight));
    } else {
        QImage track = m_track;
        QBaseImageDraw::drawBtnImageBg(*painter, rect, track, true);
        if (!filled.isEmpty()) {
            QImage fill = m_fill;
            if (fill.isNull()) {
                painter->fillRect(filled, palette().color(QPalette::Highlight));
            } else {
                // The fill is cut at its share, not squeezed into it.
                painter->setClipRect(filled);
                QBaseImageDraw::drawBtnImageBg(*painter, rect, fill, true);
            }
        }
    }
    painter->restore();
}
