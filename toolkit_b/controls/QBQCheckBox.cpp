/*
 * Chooses for each paint and size request between the skin drawing of QBQBaseBoxDraw and the plain
 * QCheckBox, depending on whether isCustomDraw() reports a skin.
 */
#include "toolkit_b/controls/QBQCheckBox.h"

QBQCheckBox::QBQCheckBox(QWidget* parent)
    : QCheckBox(parent)
    , QBQBaseBoxDraw(this, enumCheckBox)
{
}

QBQCheckBox::QBQCheckBox(const QString& text, QWidget* parent)
    : QCheckBox(text, parent)
    , QBQBaseBoxDraw(this, enumCheckBox)
{
}

void QBQCheckBox::setCheckImage(QString checked, QString unchecked, QString partial, bool twoFrames)
{
    QBQBaseBoxDraw::setCheckImage(checked, unchecked, partial, false, twoFrames);
}

void QBQCheckBox::setCheckImage(QImage* checked, QImage* unchecked, QImage* partial, bool twoFrames, bool owned)
{
    QBQBaseBoxDraw::setCheckImage(checked, unchecked, partial, false, twoFrames, owned);
}

// QWidget::adjustSize is not virtual, so this version runs only when called on a QBQCheckBox.
void QBQCheckBox::adjustSize()
{
    if (isCustomDraw())
        QBQBaseBoxDraw::adjustSize();
    else
        QCheckBox::adjustSize();
}

void QBQCheckBox::mousePressEvent(QMouseEvent* event)
{
    // QAbstractButton handles the press and asks hitButton() whether it counts, which the header
    // answers with true for every point.
    QAbstractButton::mousePressEvent(event);
}

void QBQCheckBox::paintEvent(QPaintEvent* event)
{
    if (isCustomDraw())
        QBQBaseBoxDraw::paintEvent(event);
    else
        QCheckBox::paintEvent(event);
}
