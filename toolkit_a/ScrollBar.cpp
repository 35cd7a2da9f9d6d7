/*
 * Paints a vertical bar as a track and a handle computed from value, page step and maximum.
 * Optional arrow buttons are child widgets whose clicks run UP and DOWN; these go through
 * setValue, so Qt's usual value signals follow.
 */
#include "toolkit_a/ScrollBar.h"
#include "toolkit_b/controls/SkinImageCache.h"

#include <QPainter>
#include <QPixmap>

#include "toolkit_a/QImageButton.h"

ScrollBar::ScrollBar(QWidget* parent)
    : QScrollBar(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

ScrollBar::~ScrollBar()
{
    delete m_pBackground;
    delete m_pSlider;
    delete m_pSliderMiddle;
    // Deleting a child button detaches it from this widget, so the base destructor does not delete
    // it a second time.
    delete m_btnUp;
    delete m_btnDown;
}

static void replacePixmap(QPixmap*& slot, const QString& path)
{
    delete slot;
    slot = new QPixmap(SkinImageCache::pixmap(path));
}

void ScrollBar::setImageBackground(QString path)
{
    replacePixmap(m_pBackground, path);
    update();
}

void ScrollBar::setImageSlider(QString path)
{
    replacePixmap(m_pSlider, path);
    update();
}

void ScrollBar::setImageSliderMiddle(QString path)
{
    replacePixmap(m_pSliderMiddle, path);
    update();
}

void ScrollBar::setImageUpallow(QString path)
{
    // Deleting the old button also drops its connection, so one click never scrolls twice.
    delete m_btnUp;
    m_btnUp = new QImageButton(this);
    m_btnUp->setBtnImage(path);
    connect(m_btnUp, &QImageButton::clicked, this, &ScrollBar::UP);
    update();
}

void ScrollBar::setImageDownallow(QString path)
{
    delete m_btnDown;
    m_btnDown = new QImageButton(this);
    m_btnDown->setBtnImage(path);
    connect(m_btnDown, &QImageButton::clicked, this, &ScrollBar::DOWN);
    update();
}

void ScrollBar::UP()
{
    // 21 becomes 1, while 20 or less becomes 0.
    setValue(value() >= 21 ? value() - 20 : 0);
    update();
}

void ScrollBar::DOWN()
{
    setValue(qMin(value() + 20, maximum()));
    update();
}

QRect ScrollBar::handleRect() const
{
    const int H = height();
    // Summed in 64 bits so that a large maximum cannot overflow. With height 200, page step 100,
    // maximum 300 and value 100, the total is 400 and the handle covers rows 50 to 99; at value
    // 300 it ends on the last row, 199.
    const qint64 total = qint64(pageStep()) + maximum();
    // An empty range fills nothing rather than dividing by zero.
    if (total <= 0)
        return QRect();
    const int y = int(double(H) * value() / total);
    const int h = int(double(H) * pageStep() / total);
    return QRect(QPoint(0, y), QPoint(width() - 1, y + h - 1));
}

void ScrollBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(214, 214, 214, 255));
    const QRect handle = handleRect();
    if (handle.height() > 0)
        painter.fillRect(handle, QColor(174, 176, 164, 255));
}
