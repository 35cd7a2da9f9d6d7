/*
 * Declares a proxy style that handles the painting and thickness of scroll bars itself and
 * forwards the rest. The style creates and owns its attribute set, and attribute() hands out the
 * live object, so writes through it show at the next paint.
 */
#pragma once

#include <QImage>
#include <QProxyStyle>

class QBQScrollBarStyleAttribute;

// Draws flat scroll bars: no arrows, a flat groove and a rounded handle.
class QBQScrollBarStyle : public QProxyStyle
{
    Q_OBJECT
public:
    enum arrowDirection
    {
        arrowLeft = 0,
        arrowRight = 1,
        arrowDown = 2,
        arrowUp = 3
    };

    // A null base makes QProxyStyle use the native style; a given base becomes owned by the proxy.
    explicit QBQScrollBarStyle(QStyle* base = nullptr);
    ~QBQScrollBarStyle() override;

    QBQScrollBarStyleAttribute* attribute() const { return m_attribute; }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;

    void drawScrollbar(QStyle::ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                       const QWidget* widget) const;
    QImage createImage(QSize size, arrowDirection direction, QColor colour, bool frame) const;

private:
    QBQScrollBarStyleAttribute* m_attribute;
};
