#include "player/QPlayNameWgt.h"

#include <QPalette>

QPlayNameWgt::QPlayNameWgt(QWidget* parent)
    : QBQDialog(parent)
{
    resize(400, 300);
    setBackgrounColor(QColor(255, 255, 255, 1));
    setMoveTopHeight(0);
    setStretchPolicy(stretchNone);
    setDialogWindow(false);
    setMouseTracking(true);
    setAttribute(Qt::WA_TranslucentBackground, true);
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    setPalette(pal);
    QFont f = font();
    f.setFamily(QStringLiteral("Tahoma"));
    f.setPixelSize(15);
    setFont(f);
    setAlignment(Qt::AlignCenter);
}

void QPlayNameWgt::setDialogWindow(bool)
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
}

void QPlayNameWgt::resizeEvent(QResizeEvent* e)
{
    QBQDialog::resizeEvent(e);
    setTitleRect(rect());
}
