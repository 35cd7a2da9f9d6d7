/*
 * Keeps an integer in m_nValue and mirrors it as text in a transparent line edit. Typing arrives
 * through editTextChange and arrow clicks through OnBtnUp and OnBtnDown; all of them end in
 * SetEditText, which writes number and text together. Bounds are checked before that call, since
 * SetEditText itself accepts whatever it is given. Child positions are set during painting, and
 * the text colour follows the enabled state.
 */
#include "toolkit_a/QCustomSpinBox.h"

#include <QEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>

#include <climits>

#include "toolkit_a/QCustomSpinButton.h"

QCustomSpinBox::QCustomSpinBox(QWidget* parent)
    : QCustomImageWidget(parent)
{
    m_pEdit = new QLineEdit(this);
    m_pEdit->setStyleSheet("QLineEdit {background-color:transparent;border:none}");
    m_pEdit->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_pEdit->show();
    applyTextColour(m_colorEnabled);
    QFont font = m_pEdit->font();
    font.setFamily("helvetica neue");
    font.setPointSize(12);
    m_pEdit->setFont(font);
    // Digit runs with at least one non-zero digit pass, such as 007. A lone 0 counts as unfinished
    // input, so it can be typed, while a minus sign is refused.
    m_pEdit->setValidator(new QRegularExpressionValidator(QRegularExpression("^[0-9]*[1-9][0-9]*$"), m_pEdit));
    // textEdited fires for user input and not for setText, so the rewrite done by editTextChange
    // does not call it again.
    connect(m_pEdit, &QLineEdit::textEdited, this, &QCustomSpinBox::editTextChange);
    SetEditText(0);
    m_btnUp = new QCustomSpinButton(this);
    m_btnDown = new QCustomSpinButton(this);
    connect(m_btnUp, &QCustomSpinButton::clicked, this, &QCustomSpinBox::OnBtnUp);
    connect(m_btnDown, &QCustomSpinButton::clicked, this, &QCustomSpinBox::OnBtnDown);
}

void QCustomSpinBox::applyTextColour(const QColor& colour)
{
    QPalette palette;
    palette.setBrush(QPalette::All, QPalette::Text, QBrush(colour, Qt::DiagCrossPattern));
    m_pEdit->setPalette(palette);
}

// Does no range check; callers clamp or test first.
void QCustomSpinBox::SetEditText(int value)
{
    m_nValue = value;
    m_pEdit->setText(QString::number(value));
}

void QCustomSpinBox::setUpAndDownBtnImage(QString upPath, QString downPath)
{
    m_btnUp->setBtnImageForRect(upPath, QRect());
    m_btnUp->show();
    m_btnDown->setBtnImageForRect(downPath, QRect());
    m_btnDown->show();
}

// Drops the old value even if it fits the new range, so call this before setValue.
void QCustomSpinBox::setRange(int minimum, int maximum)
{
    m_nMinimum = minimum;
    m_nMaximum = maximum;
    SetEditText(minimum);
}

// The top is excluded: with the range 0 to 100, 100 becomes 99 and -5 becomes 0.
int QCustomSpinBox::clamped(int value) const
{
    if (value < m_nMinimum)
        return m_nMinimum;
    if (value >= m_nMaximum)
        return m_nMaximum - 1;
    return value;
}

void QCustomSpinBox::setValue(int value)
{
    SetEditText(clamped(value));
}

// Records the pair; changeEvent applies one of them when the enabled state flips.
void QCustomSpinBox::setEditColor(QColor enabled, QColor disabled)
{
    m_colorEnabled = enabled;
    m_colorDisabled = disabled;
}

void QCustomSpinBox::OnBtnUp()
{
    // At 99 with a maximum of 100 the test fails and the click does nothing.
    if (m_nValue + 1 < m_nMaximum)
        SetEditText(m_nValue + 1);
}

void QCustomSpinBox::OnBtnDown()
{
    if (m_nValue > m_nMinimum)
        SetEditText(m_nValue - 1);
}

void QCustomSpinBox::editTextChange(QString text)
{
    bool ok = true;
    // An empty field counts as 0 and is then clamped like any other number.
    qlonglong typed = text.isEmpty() ? 0 : text.toLongLong(&ok);
    if (!ok) {
        // Digits too many for a number are past the top; anything else counts as 0.
        static const QRegularExpression digits("^[0-9]+$");
        typed = digits.match(text).hasMatch() ? LLONG_MAX : 0;
    }
    // Narrowing to the int range comes before the cast, or 4294967297 would wrap to 1. Here it
    // ends as 99 with the default range.
    SetEditText(clamped(int(qBound<qlonglong>(INT_MIN, typed, INT_MAX))));
}

void QCustomSpinBox::paintEvent(QPaintEvent* event)
{
    QCustomImageWidget::paintEvent(event);
    const int W = width();
    const int H = height();
    // In a field 100 wide the edit covers 3 to 76 and the arrows start at 84.
    m_pEdit->setGeometry(3, 0, W - 27, H);
    m_btnUp->move(W - 16, 0);
    m_btnDown->move(W - 16, 11);
}

void QCustomSpinBox::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange)
        applyTextColour(isEnabled() ? m_colorEnabled : m_colorDisabled);
    QCustomImageWidget::changeEvent(event);
}
