#include "toolkit_b/controls/QBQMenuStyle.h"

#include "toolkit_b/controls/QBQMenuStyleAttribute.h"
#include "toolkit_b/controls/QBaseImageDraw.h"

#include <QComboBox>
#include <QFontInfo>
#include <QPainter>
#include <QStyleOptionMenuItem>

QBQMenuStyle::QBQMenuStyle(QStyle* base)
    : QProxyStyle(base)
    , m_attribute(new QBQMenuStyleAttribute)
{
}

QBQMenuStyle::~QBQMenuStyle()
{
    delete m_attribute;
}

QColor QBQMenuStyle::mergedColors(QColor a, QColor b, int factor)
{
    QColor c = a;
    c.setRed(a.red() * factor / 100 + b.red() * (100 - factor) / 100);
    c.setGreen(a.green() * factor / 100 + b.green() * (100 - factor) / 100);
    c.setBlue(a.blue() * factor / 100 + b.blue() * (100 - factor) / 100);
    return c;
}

void QBQMenuStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const
{
    if (element != PE_FrameMenu) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    painter->save();
    if (m_attribute->backgroundImage.isNull()) {
        painter->fillRect(option->rect, m_attribute->frameColor);
    } else {
        QImage image = m_attribute->backgroundImage;
        QBaseImageDraw::drawBtnImageBg(*painter, option->rect, image, true);
    }
    painter->restore();
}

void QBQMenuStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const
{
    if (element == CE_MenuItem) {
        if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option))
            _DrawMenuItem(item, painter, widget);
        return;
    }
    if (element == CE_MenuEmptyArea) {
        painter->save();
        painter->fillRect(option->rect, m_attribute->areaColor);
        painter->restore();
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

int QBQMenuStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    switch (metric) {
    case PM_MenuHMargin:
    case PM_MenuVMargin:
        return 0;
    case PM_MenuPanelWidth:
        return m_attribute->frameWidth;
    case PM_SmallIconSize:
        return m_attribute->smallIconSize;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

QSize QBQMenuStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                     const QWidget* widget) const
{
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (type != CT_MenuItem || !item || (m_attribute->itemWidth <= 0 && m_attribute->itemHeight <= 0))
        return QProxyStyle::sizeFromContents(type, option, size, widget);
    int w, h;
    if (item->menuItemType == QStyleOptionMenuItem::Separator) {
        w = 10;
        h = 2;
    } else {
        w = size.width();
        h = item->fontMetrics.height() + 8;
        if (!item->icon.isNull()) {
            const int s = pixelMetric(PM_SmallIconSize, option, widget);
            h = qMax(h, item->icon.actualSize(QSize(s, s), QIcon::Normal, QIcon::Off).height() + 4);
        }
    }
    if (item->text.contains(QLatin1Char('\t')))
        w += 32;
    const int iconWidth = item->maxIconWidth;
    const bool checkable = item->menuHasCheckableItems;
    const int c = (checkable ? qMax(0, 20 - iconWidth) : 0) + (iconWidth > 0 ? iconWidth + 6 : 0);
    w += c;
    if (iconWidth > 0 || checkable)
        w += 2;
    w += 52;
    if (m_attribute->itemWidth > 0)
        w = m_attribute->itemWidth;
    if (m_attribute->itemHeight > 0)
        h = m_attribute->itemHeight;
    return QSize(w, h);
}

static bool isHighlighted(const QStyleOptionMenuItem* option)
{
    return (option->state & QStyle::State_Selected) && (option->state & QStyle::State_Enabled);
}

void QBQMenuStyle::_DrawMenuItem(const QStyleOptionMenuItem* option, QPainter* painter, const QWidget* widget) const
{
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->fillRect(option->rect, m_attribute->itemColor);
    if (option->menuItemType == QStyleOptionMenuItem::Separator) {
        drawSeparator(option, painter, widget);
        return;
    }
    if (isHighlighted(option))
        painter->fillRect(option->rect, m_attribute->itemSelectColor);
    if (!qobject_cast<const QComboBox*>(widget))
        drawCheckState(option, painter, widget);
    if (!(option->state & State_Enabled))
        painter->fillRect(option->rect, m_attribute->itemDisabledColor);
    drawIcon(option, painter, widget);
    drawMenuText(option, painter, widget);
    drawArrow(option, painter, widget);
    painter->restore();
}

void QBQMenuStyle::drawSeparator(const QStyleOptionMenuItem* option, QPainter* painter, const QWidget*) const
{
    const QRect r = option->rect;
    int t = 0;
    if (!option->text.isEmpty()) {
        painter->setFont(option->font);
        QProxyStyle::drawItemText(painter, r.adjusted(5, 0, -5, 0), Qt::AlignLeft | Qt::AlignVCenter, option->palette,
                                  option->state & State_Enabled, option->text, QPalette::Text);
        t = option->fontMetrics.horizontalAdvance(option->text) + 5;
    }
    painter->setPen(m_attribute->separatorColor);
    const int y = (r.top() + r.bottom()) / 2;
    if (option->direction == Qt::RightToLeft)
        painter->drawLine(r.x() + 5, y, r.right() - t - 5, y);
    else
        painter->drawLine(r.x() + t + 5, y, r.right() - 5, y);
    painter->restore();
}

// Fits an image of its logical size into the box, centred.
static void drawFitted(QPainter* painter, const QRect& box, const QImage& picture)
{
    QImage image = picture;
    const int w = qMin(image.width() / 2, box.width());
    const int h = qMin(image.height() / 2, box.height());
    const QRect target(box.left() + (box.width() - w) / 2, box.top() + (box.height() - h) / 2, w, h);
    QBaseImageDraw::drawImage(*painter, target, QRect(0, 0, image.width() / 2, image.height() / 2), image);
}

void QBQMenuStyle::drawCheckState(const QStyleOptionMenuItem* option, QPainter* painter, const QWidget* widget) const
{
    if (option->checkType == QStyleOptionMenuItem::NotCheckable)
        return;
    const QRect r = option->rect;
    const int mid = (r.y() + r.bottom()) / 2;
    const QRect box = visualRect(option->direction, r, QRect(QPoint(r.x() + 7, mid - 6), QPoint(r.x() + 20, mid + 7)));
    if (option->checkType == QStyleOptionMenuItem::Exclusive) {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, true);
        if (option->checked) {
            painter->setPen(Qt::NoPen);
            if (m_attribute->radioImage.isNull()) {
                painter->setBrush(isHighlighted(option) ? m_attribute->itemTextSelectColor
                                                        : m_attribute->itemTextColor);
                painter->drawEllipse(QRectF(box.adjusted(4, 4, -4, -4)));
            } else {
                drawFitted(painter, box, m_attribute->radioImage);
            }
        }
        painter->restore();
        return;
    }
    if (!option->icon.isNull())
        return;
    const QImage& image = option->checked ? m_attribute->checkedImage : m_attribute->uncheckedImage;
    if (!image.isNull()) {
        drawFitted(painter, box, image);
        return;
    }
    QStyleOptionMenuItem indicator = *option;
    indicator.rect = box;
    if (option->checked)
        indicator.state |= State_On;
    QProxyStyle::drawPrimitive(PE_IndicatorCheckBox, &indicator, painter, widget);
}

void QBQMenuStyle::drawIcon(const QStyleOptionMenuItem* option, QPainter* painter, const QWidget* widget) const
{
    if (option->icon.isNull())
        return;
    const QComboBox* combo = qobject_cast<const QComboBox*>(widget);
    const int c = combo ? option->maxIconWidth : qMax(option->maxIconWidth, 20);
    const QRect r = option->rect;
    const QRect cell = visualRect(option->direction, r, QRect(r.x() + 4, r.y(), c, r.height()));
    QIcon::Mode mode = QIcon::Normal;
    if (!(option->state & State_Enabled))
        mode = QIcon::Disabled;
    else if (isHighlighted(option))
        mode = QIcon::Active;
    const QIcon::State state = option->checked ? QIcon::On : QIcon::Off;
    const int s = pixelMetric(PM_SmallIconSize, option, widget);
    const QSize size = combo ? combo->iconSize() : QSize(s, s);
    painter->setPen(m_attribute->itemTextColor);
    if (option->checkType != QStyleOptionMenuItem::NotCheckable && option->checked) {
        QStyleOptionMenuItem panel = *option;
        panel.rect = cell;
        panel.state |= State_Sunken;
        if (isHighlighted(option))
            panel.palette.setColor(QPalette::Button,
                                   mergedColors(m_attribute->itemColor, m_attribute->itemSelectColor, 50));
        QProxyStyle::drawPrimitive(PE_PanelButtonCommand, &panel, painter, widget);
    }
    const QPixmap pixmap = option->icon.pixmap(size, mode, state);
    const int pw = int(pixmap.width() / pixmap.devicePixelRatio());
    const int ph = int(pixmap.height() / pixmap.devicePixelRatio());
    painter->drawPixmap(
        QPoint((cell.left() + cell.right()) / 2 - (pw - 1) / 2, (cell.top() + cell.bottom()) / 2 - (ph - 1) / 2),
        pixmap);
}

void QBQMenuStyle::drawMenuText(const QStyleOptionMenuItem* option, QPainter* painter, const QWidget* widget) const
{
    const bool isCombo = qobject_cast<const QComboBox*>(widget) != nullptr;
    const int c = isCombo ? (option->icon.isNull() ? 0 : option->maxIconWidth) : qMax(option->maxIconWidth, 20);
    const bool enabled = option->state & State_Enabled;
    const bool selected = option->state & State_Selected;
    QColor pen = isHighlighted(option) ? m_attribute->itemTextSelectColor : m_attribute->itemTextColor;
    if (!enabled)
        pen = m_attribute->itemDisabledTextColor;
    const QRect r = option->rect;
    const QRect textRect(QPoint(r.x() + c + 7, r.y() + 8), QPoint(r.right() - 14 - option->tabWidth, r.bottom() - 8));
    QString text = option->text;
    if (text.isEmpty())
        return;
    painter->save();
    painter->setPen(pen);
    int flags = Qt::AlignVCenter | Qt::AlignLeft | Qt::TextShowMnemonic | Qt::TextDontClip | Qt::TextSingleLine;
    if (!proxy()->styleHint(SH_UnderlineShortcut, option, widget))
        flags |= Qt::TextHideMnemonic;
    const bool etch = !enabled && !selected && proxy()->styleHint(SH_EtchDisabledText, option, widget);
    QFont font = option->font;
    font.setPointSizeF(QFontInfo(font).pointSizeF());
    if (option->menuItemType == QStyleOptionMenuItem::DefaultItem)
        font.setWeight(QFont::Bold);
    painter->setFont(font);
    const int tab = text.indexOf(QLatin1Char('\t'));
    if (tab >= 0) {
        const QRect shortcutRect =
            visualRect(option->direction, r, QRect(textRect.topRight(), QPoint(r.right(), textRect.bottom())));
        const QString shortcut = text.mid(tab + 1);
        if (etch) {
            painter->setPen(m_attribute->itemTextColor);
            painter->drawText(shortcutRect.adjusted(1, 1, 1, 1), flags, shortcut);
            painter->setPen(pen);
        }
        painter->drawText(shortcutRect, flags, shortcut);
        text = text.left(tab);
    }
    const QRect vText = visualRect(option->direction, r, textRect);
    if (etch) {
        painter->setPen(option->palette.light().color());
        painter->drawText(vText.adjusted(1, 1, 1, 1), flags, text);
        painter->setPen(pen);
    }
    painter->drawText(vText, flags, text);
    painter->restore();
}

void QBQMenuStyle::drawArrow(const QStyleOptionMenuItem* option, QPainter* painter, const QWidget*) const
{
    if (option->menuItemType != QStyleOptionMenuItem::SubMenu)
        return;
    const QRect r = option->rect;
    const int H = r.height();
    const int dim = (H - 4) / 2;
    const QRect box =
        visualRect(option->direction, r, QRect(r.right() - 2 - dim, r.y() + H / 2 - (H - 4) / 4, dim, dim));
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(isHighlighted(option) ? m_attribute->itemTextSelectColor : m_attribute->itemTextColor);
    painter->setRenderHint(QPainter::Antialiasing, true);
    const qreal l = box.left(), t = box.top(), rr = box.right(), b = box.bottom();
    QPolygonF triangle;
    if (option->direction == Qt::RightToLeft)
        triangle << QPointF(rr + 1, t) << QPointF(l, t + 0.5 * (b + 1 - t)) << QPointF(rr + 1, b + 1);
    else
        triangle << QPointF(l, t) << QPointF(rr + 1, t + 0.5 * (b + 1 - t)) << QPointF(l, b + 1);
    painter->drawPolygon(triangle, Qt::OddEvenFill);
    painter->restore();
}
