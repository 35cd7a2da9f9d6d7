#pragma once

#include <QProxyStyle>

class QBQMenuStyleAttribute;
class QStyleOptionMenuItem;

// Paints a menu from its attribute record: frame, item backgrounds,
// separators with captions, check and radio marks, icons, texts and arrows.
class QBQMenuStyle : public QProxyStyle
{
    Q_OBJECT
public:
    explicit QBQMenuStyle(QStyle* base = nullptr);
    ~QBQMenuStyle() override;

    QBQMenuStyleAttribute* attribute() const { return m_attribute; }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override;

    static QColor mergedColors(QColor a, QColor b, int factor);

private:
    void _DrawMenuItem(const QStyleOptionMenuItem* option, QPainter* painter, const QWidget* widget) const;
    void drawSeparator(const QStyleOptionMenuItem* option, QPainter* painter, const QWidget* widget) const;
    void drawCheckState(const QStyleOptionMenuItem* option, QPainter* painter, const QWidget* widget) const;
    void drawIcon(const QStyleOptionMenuItem* option, QPainter* painter, const QWidget* widget) const;
    void drawMenuText(const QStyleOptionMenuItem* option, QPainter* painter, const QWidget* widget) const;
    void drawArrow(const QStyleOptionMenuItem* option, QPainter* painter, const QWidget* widget) const;

    QBQMenuStyleAttribute* m_attribute;
};
