/*
 * Paints scroll bars from a set of colours and sizes that the style owns, and leaves other
 * controls to the proxied style. drawComplexControl() routes a scroll bar to drawScrollbar(),
 * which takes its geometry from subControlRect(), fills the flat areas and lays the rounded handle
 * on top. The attributes are read afresh at each paint, so there is no cached look to rebuild
 * after a change.
 */
#include "toolkit_b/controls/QBQScrollBarStyle.h"

#include "toolkit_b/controls/QBQScrollBarStyleAttribute.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionSlider>
#include <QWidget>

QBQScrollBarStyle::QBQScrollBarStyle(QStyle* base)
    : QProxyStyle(base)
    , m_attribute(new QBQScrollBarStyleAttribute)
{
}

QBQScrollBarStyle::~QBQScrollBarStyle()
{
    delete m_attribute;
}

void QBQScrollBarStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                           const QWidget* widget) const
{
    if (control == CC_ScrollBar)
        drawScrollbar(control, option, painter, widget);
    else
        QProxyStyle::drawComplexControl(control, option, painter, widget);
}

int QBQScrollBarStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    if (metric == PM_ScrollBarExtent)
        return m_attribute->extent;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

static void fillRounded(QPainter* painter, const QRect& rect, int radius, const QColor& colour)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    painter->fillPath(path, colour);
}

void QBQScrollBarStyle::drawScrollbar(QStyle::ComplexControl control, const QStyleOptionComplex* option,
                                      QPainter* painter, const QWidget* widget) const
{
    const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (!slider)
        return;
    State state = slider->state;
    // Adds hover for the whole bar while its window is active. It goes into a local copy, so the
    // handle tests further down can still read the option's own state.
    if (widget && widget->underMouse() && widget->window()->isActiveWindow())
        state |= State_MouseOver;
    const bool empty = slider->minimum == slider->maximum;
    if (empty)
        state &= ~State_Enabled;
    const bool horizontal = slider->orientation == Qt::Horizontal;
    // A negative radius stands for half the bar's thickness, which gives round ends: a horizontal
    // bar 10 high gets r = 5.
    int r = m_attribute->radius;
    if (r < 0)
        r = (horizontal ? slider->rect.height() : slider->rect.width()) / 2;

    const QRect addLine = subControlRect(control, slider, SC_ScrollBarAddLine, widget);
    const QRect subLine = subControlRect(control, slider, SC_ScrollBarSubLine, widget);
    const QRect groove = subControlRect(control, slider, SC_ScrollBarGroove, widget);
    QRect handle = subControlRect(control, slider, SC_ScrollBarSlider, widget);

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->fillRect(addLine, m_attribute->lineAreaColor);
    painter->fillRect(subLine, m_attribute->lineAreaColor);
    painter->fillRect(groove, m_attribute->grooveColor);
    // With minimum equal to maximum there is nothing to scroll, so the flat areas are painted
    // without a handle. This exit has to restore the painter too, to balance save().
    if (empty) {
        painter->restore();
        return;
    }
    const int m = m_attribute->handleMargin;
    if ((state & State_MouseOver) || m_attribute->alwaysFullLook) {
        fillRounded(painter, groove, r, m_attribute->hoverGrooveColor);
        if (slider->subControls & SC_ScrollBarSlider) {
            handle = horizontal ? handle.adjusted(0, m, 0, -m) : handle.adjusted(m, 0, -m, 0);
            QColor colour = m_attribute->handleColor;
            // Pressed wins over hover, and both need the handle to be the sole active sub-control,
            // so pointing at the groove leaves the plain handle colour.
            if ((state & State_Enabled) && slider->activeSubControls == SC_ScrollBarSlider) {
                if (slider->state & State_Sunken)
                    colour = m_attribute->handlePressedColor;
                else if (slider->state & State_MouseOver)
                    colour = m_attribute->handleHoverColor;
            }
            fillRounded(painter, handle, r, colour);
        }
    } else {
        const int thickness = horizontal ? handle.height() : handle.width();
        // A margin that would take more than the full thickness is dropped: at thickness 10, m = 3
        // leaves a handle 4 thick, while m = 6 gives 12 > 10 and an inset of 0.
        const int inset = 2 * m > thickness ? 0 : m;
        handle = horizontal ? handle.adjusted(0, inset, 0, -inset) : handle.adjusted(inset, 0, -inset, 0);
        fillRounded(painter, handle, r, m_attribute->handleColor);
    }
    painter->restore();
}

QImage QBQScrollBarStyle::createImage(QSize size, arrowDirection direction, QColor colour, bool frame) const
{
    // A fresh QImage holds undefined pixels, hence the clearing pass. The old mode has to come
    // back before drawing, as Clear mode would erase instead of paint.
    QImage image(size, QImage::Format_ARGB32);
    QPainter painter(&image);
    const QPainter::CompositionMode mode = painter.compositionMode();
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.fillRect(image.rect(), Qt::transparent);
    painter.setCompositionMode(mode);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const double W = size.width(), H = size.height();
    if (frame) {
        painter.setPen(QPen(colour, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(image.rect());
    }
    // The points scale with the size: arrowRight at 8 x 8 gives (2.5, 0), (6, 4) and (2.5, 8). A
    // direction outside the enum leaves the polygon empty, and no arrow is drawn.
    QPolygonF triangle;
    switch (direction) {
    case arrowLeft:
        triangle << QPointF(0.75 * W - 0.5, 0) << QPointF(0.25 * W - 0.5, 0.5 * H) << QPointF(0.75 * W, H);
        break;
    case arrowRight:
        triangle << QPointF(0.25 * W + 0.5, 0) << QPointF(0.75 * W, 0.5 * H) << QPointF(0.25 * W + 0.5, H);
        break;
    case arrowDown:
        triangle << QPointF(0, 0.25 * H + 0.5) << QPointF(0.5 * W, 0.75 * H) << QPointF(W, 0.25 * H + 0.5);
        break;
    case arrowUp:
        triangle << QPointF(0, 0.75 * H) << QPointF(0.5 * W, 0.25 * H - 0.5) << QPointF(W, double(int(0.75 * H)));
        break;
    }
    if (!triangle.isEmpty()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawPolygon(triangle, Qt::OddEvenFill);
    }
    return image;
}
