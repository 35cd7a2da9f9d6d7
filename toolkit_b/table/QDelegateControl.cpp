/*
 * Keeps the buttons of one table column together with the layout settings for drawing them. Adding
 * a button also adds its width to a cached total, which refreshAllWidgetWidth rebuilds from the
 * list.
 */
#include "toolkit_b/table/QDelegateControl.h"

#include "toolkit_b/table/QBQStyleButton.h"
#include "toolkit_b/table/QBQStyleProgress.h"

class QDelegateControlPrivate
{
public:
    QList<QBQStyleButton*> widgets;
    int column = 0;
    Qt::Alignment alignment = Qt::AlignCenter;
    int spacing = 0;
    int width = 0;
    int height = 0;
    // Sum of the button widths without spacing: buttons of 40 and 60 give 100, whatever the
    // spacing is.
    int allWidth = 0;
    bool hoverShow = true;
    bool customDraw = false;
};

QDelegateControl::QDelegateControl(int column)
    : d(new QDelegateControlPrivate)
{
    d->column = column;
}

QDelegateControl::~QDelegateControl()
{
    // Frees the private record but not the buttons, which stay with whoever created them.
    delete d;
}

bool QDelegateControl::addButton(QBQStyleButton* button)
{
    if (!button)
        return false;
    // Duplicates are not filtered: a button added twice is listed twice and its width counts
    // twice.
    d->widgets.append(button);
    d->allWidth += button->width();
    return true;
}

bool QDelegateControl::addProgress(QBQStyleProgress* progress)
{
    // Works because a progress cell is itself a style button; null is refused there too.
    return addButton(progress);
}

int QDelegateControl::column() const
{
    return d->column;
}
QList<QBQStyleButton*> QDelegateControl::getDrawWidgetList() const
{
    return d->widgets;
}
void QDelegateControl::setDrawAlignment(Qt::Alignment alignment)
{
    d->alignment = alignment;
}
Qt::Alignment QDelegateControl::drawAlignment() const
{
    return d->alignment;
}
void QDelegateControl::setDrawSpacing(int spacing)
{
    d->spacing = spacing;
}
int QDelegateControl::drawSpacing() const
{
    return d->spacing;
}
void QDelegateControl::setDrawWidth(int width)
{
    d->width = width;
}
int QDelegateControl::drawWidth() const
{
    return d->width;
}
void QDelegateControl::setDrawHeight(int height)
{
    d->height = height;
}
int QDelegateControl::drawHeight() const
{
    return d->height;
}
int QDelegateControl::allWidgetWidth() const
{
    return d->allWidth;
}

// Needed after a button in the group changes its width, because the cached total is not updated by
// the button itself.
void QDelegateControl::refreshAllWidgetWidth()
{
    d->allWidth = 0;
    for (QBQStyleButton* button : d->widgets)
        d->allWidth += button->width();
}

void QDelegateControl::setHoverShow(bool on)
{
    d->hoverShow = on;
}
bool QDelegateControl::hoverShow() const
{
    return d->hoverShow;
}
void QDelegateControl::setCustomDraw(bool on)
{
    d->customDraw = on;
}
bool QDelegateControl::customDraw() const
{
    return d->customDraw;
}
int QDelegateControl::count() const
{
    return d->widgets.size();
}

QBQStyleButton* QDelegateControl::widgetFromIndex(int i) const
{
    return (i >= 0 && i < d->widgets.size()) ? d->widgets.at(i) : nullptr;
}
