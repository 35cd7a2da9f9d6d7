#include "toolkit_b/table/QBQStyleButton.h"

#include "toolkit_b/table/QDelegateStyleWidget.h"

#include <QApplication>
#include <QFile>

class QBQStyleButtonPrivate
{
public:
    int column = -1;
    QDelegateStyleWidget* style = nullptr;
    QImage normal;
    QImage selected;
    bool show = true;
    int state = 0;
    QPoint pos;
};

QBQStyleButton::QBQStyleButton(QWidget* parent)
    : QPushButton(parent)
    , d(new QBQStyleButtonPrivate)
{
    d->style = new QDelegateStyleWidget(nullptr);
    setStyle(d->style);
    m_currentImage = d->style->currentImage();
}

QBQStyleButton::~QBQStyleButton()
{
    setStyle(nullptr);
    delete d->style;
    delete d;
}

bool QBQStyleButton::setButtonImage(QString normal, QString selected, bool grid)
{
    if (!QFile::exists(normal))
        return false;
    d->normal = QImage(normal);
    if (d->normal.isNull())
        return false;
    if (QFile::exists(selected)) {
        d->selected = QImage(selected);
        if (d->selected.isNull())
            d->selected = d->normal.copy();
    } else {
        d->selected = d->normal.copy();
    }
    d->style->setGrid(grid);
    d->normal.setDevicePixelRatio(2.0);
    resize(d->normal.width() / 8, d->normal.height() / 2);
    SetBgSelected(false);
    return true;
}

void QBQStyleButton::SetBgSelected(bool selected)
{
    *m_currentImage = (selected ? d->selected : d->normal).copy();
    m_currentImage->setDevicePixelRatio(2.0);
    repaint();
}

void QBQStyleButton::setBtnState(int state)
{
    d->state = state;
}
int QBQStyleButton::getBtnState() const
{
    return d->state;
}
void QBQStyleButton::setShow(bool show)
{
    d->show = show;
}
bool QBQStyleButton::isShow() const
{
    return d->show;
}
void QBQStyleButton::setColumn(int column)
{
    d->column = column;
}
int QBQStyleButton::getColumn() const
{
    return d->column;
}
void QBQStyleButton::setPos(QPoint pos)
{
    d->pos = pos;
}
QPoint QBQStyleButton::getPos() const
{
    return d->pos;
}
void QBQStyleButton::clickWidgt(const QModelIndex& index)
{
    emit emitClickIndex(index);
}
QDelegateStyleWidget* QBQStyleButton::buttonStyle() const
{
    return d->style;
}
