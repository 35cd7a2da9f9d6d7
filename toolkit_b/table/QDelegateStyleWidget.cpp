/*
 * Replaces the painting of push buttons with a frame cut from a state strip. drawControl sends a
 * button to DrawButton once an image is set, and that draws the background first and the text hook
 * after it; other elements go to the base style.
 */
#include "toolkit_b/table/QDelegateStyleWidget.h"

#include "toolkit_b/controls/QBaseImageDraw.h"

#include <QPainter>
#include <QStyleOptionButton>

class QDelegateStyleWidgetPrivate
{
public:
    QImage image;
    bool grid = false;
};

QDelegateStyleWidget::QDelegateStyleWidget(QStyle* base)
    : QProxyStyle(base)
    , d(new QDelegateStyleWidgetPrivate)
{
}

QDelegateStyleWidget::~QDelegateStyleWidget()
{
    delete d;
}

QImage* QDelegateStyleWidget::currentImage()
{
    // Points into the style's own record, so callers fill the strip in place and the pointer ends
    // with the style.
    return &d->image;
}
void QDelegateStyleWidget::setGrid(bool grid)
{
    d->grid = grid;
}
bool QDelegateStyleWidget::grid() const
{
    return d->grid;
}

void QDelegateStyleWidget::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                       const QWidget* widget) const
{
    // Without a strip the base style draws the button, so it still appears before a picture is
    // loaded.
    if (element == CE_PushButton && !d->image.isNull())
        DrawButton(option, painter, widget);
    else
        QProxyStyle::drawControl(element, option, painter, widget);
}

void QDelegateStyleWidget::DrawButton(const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    if (!option || option->version < 1 || option->type != QStyleOption::SO_Button)
        return;
    DrawBackground(option, painter, widget);
    DrawBottonText(option, painter, widget);
}

void QDelegateStyleWidget::DrawBackground(const QStyleOption* option, QPainter* painter, const QWidget*) const
{
    // Frame 3 remains when none of the states below is set, as for a disabled button.
    int frame = 3;
    if (option->state & State_MouseOver)
        frame = 1;
    else if (option->state & State_Sunken)
        frame = 2;
    else if (option->state & State_Enabled)
        frame = 0;
    QImage frameImage = QBaseImageDraw::stateFrame(d->image, frame);
    painter->save();
    QBaseImageDraw::drawBtnImageBg(*painter, option->rect, frameImage, d->grid);
    painter->restore();
}

// Draws nothing at this level; a derived style can override it to put text over the background.
void QDelegateStyleWidget::DrawBottonText(const QStyleOption*, QPainter*, const QWidget*) const
{
}
