#include "toolkit_b/controls/QBQLineEdit.h"

#include <QRegularExpression>
#include <QRegularExpressionValidator>

class QBQLineEditPrivate
{
public:
    QColor placeholderColour;
    QColor textColour;
    bool placeholderMode = false;
    QString placeholder;
};

QBQLineEdit::QBQLineEdit(QWidget* parent)
    : QLineEdit(parent)
    , QBQBaseRectImageDraw(this)
    , d(new QBQLineEditPrivate)
{
    setAttribute(Qt::WA_MacShowFocusRect, false);
    setAcceptDrops(false);
    d->textColour = palette().color(QPalette::Text);
}

QBQLineEdit::~QBQLineEdit()
{
    delete d;
}

bool QBQLineEdit::setBackgroundImage(QString path)
{
    if (!QBQBaseRectImageDraw::setBackgroundImage(path))
        return false;
    setStyleSheet(QStringLiteral("QLineEdit {background-color:transparent;border:none; padding: 0px 0px 1px -2px}"));
    setTextMargins(3, 0, 2, 0);
    return true;
}

void QBQLineEdit::onlyInputNumber()
{
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^[0-9]*[1-9][0-9]*$")), this));
}

void QBQLineEdit::setPalette(const QPalette& palette)
{
    QLineEdit::setPalette(palette);
    d->textColour = palette.color(QPalette::Text);
}

void QBQLineEdit::setPlaceholderText(const QString& text)
{
    QLineEdit::setPlaceholderText(text);
    d->placeholder = text;
}

void QBQLineEdit::applyTextColour(const QColor& colour)
{
    QPalette p = palette();
    p.setColor(QPalette::Active, QPalette::Text, colour);
    p.setColor(QPalette::Inactive, QPalette::Text, colour);
    p.setColor(QPalette::Disabled, QPalette::Text, colour);
    QLineEdit::setPalette(p);
}

void QBQLineEdit::setPlaceholderTextColor(QColor colour, bool on)
{
    d->placeholderColour = colour;
    d->placeholderMode = on;
    if (on && text().isEmpty()) {
        QLineEdit::setPlaceholderText(d->placeholder);
        applyTextColour(colour);
    }
}

void QBQLineEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (d->placeholderMode) {
        QLineEdit::setPlaceholderText(QString());
        applyTextColour(d->textColour);
    }
}

void QBQLineEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (d->placeholderMode && text().isEmpty()) {
        QLineEdit::setPlaceholderText(d->placeholder);
        applyTextColour(d->placeholderColour);
    }
}

void QBQLineEdit::paintEvent(QPaintEvent* event)
{
    QBQBaseRectImageDraw::paintEvent(event);
    QLineEdit::paintEvent(event);
}
