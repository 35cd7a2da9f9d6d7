/*
 * Wraps a QTextEdit in a widget that paints the skin image, and passes the edit's change signal on
 * with the text in it. setEditMargins() just stores the margins; paintEvent() turns them into the
 * edit's position.
 */
#include "toolkit_b/controls/QBQTextEdit.h"

#include <QTextEdit>

class QBQTextEditPrivate
{
public:
    qint16 margins[4] = {0, 0, 0, 0};
    QTextEdit* edit = nullptr;
};

QBQTextEdit::QBQTextEdit(QWidget* parent)
    : QWidget(parent)
    , QBQBaseRectImageDraw(this)
    , d(new QBQTextEditPrivate)
{
    setAcceptDrops(false);
    d->edit = new QTextEdit(this);
    d->edit->setAttribute(Qt::WA_MacShowFocusRect, false);
    d->edit->setAcceptDrops(false);
    connect(d->edit, &QTextEdit::textChanged, this, &QBQTextEdit::textEditChange);
}

QBQTextEdit::~QBQTextEdit()
{
    // The edit is a child widget and goes with QWidget's destructor.
    delete d;
}

bool QBQTextEdit::setBackgroundImage(QString path)
{
    if (!QBQBaseRectImageDraw::setBackgroundImage(path))
        return false;
    d->edit->setStyleSheet(QStringLiteral("QTextEdit {background-color:transparent;border:none}"));
    return true;
}

void QBQTextEdit::setEditMargins(int left, int top, int right, int bottom)
{
    d->margins[0] = qint16(left);
    d->margins[1] = qint16(top);
    d->margins[2] = qint16(right);
    d->margins[3] = qint16(bottom);
    // Repainting is what moves the edit to the new margins.
    repaint();
    updateGeometry();
}

void QBQTextEdit::setEditMargins(QMargins m)
{
    setEditMargins(m.left(), m.top(), m.right(), m.bottom());
}

QTextEdit* QBQTextEdit::textEdit() const
{
    return d->edit;
}

void QBQTextEdit::textEditChange()
{
    emit textChanged(d->edit->toPlainText());
}

void QBQTextEdit::paintEvent(QPaintEvent* event)
{
    QBQBaseRectImageDraw::paintEvent(event);
    // Both corners are inclusive: a 200 x 100 widget with margins of 4 gives (4, 4) to (195, 95),
    // an edit of 192 x 92.
    d->edit->setGeometry(
        QRect(QPoint(d->margins[0], d->margins[1]), QPoint(width() - 1 - d->margins[2], height() - 1 - d->margins[3])));
}
