/*
 * Fits a name into a label and lets the user rename it in place. setText stores the full name and
 * displays a shortened form; setCanEditText lays a line edit over the label. While typing,
 * NameChange keeps the last acceptable text, and RenameOK turns the result into the new name and
 * emits emitChangeName. The displayed text is not refreshed by a rename, so the owner calls
 * setText for that.
 */
#include "toolkit_a/RetractLabel.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QRegularExpression>

namespace {

QString stem(const QString& name)
{
    // Cuts at the last dot only: "a.tar.gz" gives "a.tar", and a name without a dot stays whole.
    const int dot = name.lastIndexOf('.');
    return dot < 0 ? name : name.left(dot);
}

} // namespace

RetractLabel::RetractLabel(QWidget* parent)
    : QLabel(parent)
{
    setMouseTracking(true);
    installEventFilter(this);
}

void RetractLabel::setText(const QString& text)
{
    m_strName = text;
    QFont font("Tahoma");
    font.setPixelSize(m_nPixelSize);
    QLabel::setFont(font);
    const QFontMetrics metrics(font);
    // With no room for a single line, the name and font are stored but the shown text, tool tip
    // and text width stay as they were.
    if (height() < 1 || height() < metrics.height())
        return;

    auto measure = [&](const QString& candidate) {
        return metrics.boundingRect(QRect(0, 0, width(), 0), Qt::TextWordWrap, candidate);
    };
    // A word longer than a line does not wrap; it overflows sideways, so the
    // width counts as well as the height.
    auto fits = [&](const QRect& bounds) { return bounds.height() <= height() && bounds.width() <= width(); };
    QRect bounds = measure(text);
    QString shown = text;
    if (fits(bounds)) {
        setToolTip(QString(""));
    } else {
        // Drops one more character per round: "report" is tried as "repor...", then "repo...". The
        // last candidate is "..." alone, which is kept even if it does not fit.
        for (int k = 1; k <= text.size(); ++k) {
            shown = text.left(text.size() - k) + "...";
            bounds = measure(shown);
            if (fits(bounds))
                break;
        }
        setToolTip(text);
    }
    m_nTextWidth = bounds.width();
    QLabel::setText(shown);
}

void RetractLabel::setCanEditText(bool)
{
    // Created once and reused; as a child of the label it is deleted with it.
    if (!m_pEditor) {
        m_pEditor = new QLineEdit(this);
        m_pEditor->setAcceptDrops(true);
        connect(m_pEditor, &QLineEdit::returnPressed, this, &RetractLabel::RenameOK);
        connect(m_pEditor, &QLineEdit::editingFinished, this, &RetractLabel::RenameOK);
        connect(m_pEditor, &QLineEdit::textChanged, this, &RetractLabel::NameChange);
    }
    m_strEditName = m_bIgnoreExtension ? stem(m_strName) : m_strName;
    m_pEditor->setText(m_strEditName);
    m_pEditor->setGeometry(0, 0, m_nTextWidth + 2, height());
    m_pEditor->show();
    m_pEditor->selectAll();
    m_pEditor->setFocus();
}

void RetractLabel::NameChange(QString text)
{
    static const QRegularExpression forbidden("[/:*\"<>|?]");
    if (!text.contains(forbidden) && !text.contains('\\'))
        m_strEditName = text;
    else
        m_pEditor->setText(m_strEditName);
}

void RetractLabel::RenameOK()
{
    if (!m_pEditor)
        return;
    m_pEditor->hide();
    const QString edited = m_pEditor->text();
    if (!m_bIgnoreExtension) {
        m_strName = edited;
        emit emitChangeName();
        return;
    }
    // Nothing to report for an unchanged stem. After "photo.jpg" becomes "trip.jpg", a repeated
    // call finds "trip" equal to the stem and stops here.
    if (edited == stem(m_strName))
        return;
    const int dot = m_strName.lastIndexOf('.');
    const QString extension = dot < 0 ? QString() : m_strName.mid(dot);
    m_strName = edited + extension;
    emit emitChangeName();
}

bool RetractLabel::eventFilter(QObject* watched, QEvent* event)
{
    // The label filters its own events; losing the active window hides the editor, and returning
    // true ends that event's handling.
    if (watched != this)
        return QLabel::eventFilter(watched, event);
    if (event->type() == QEvent::WindowDeactivate) {
        if (m_pEditor)
            m_pEditor->hide();
        return true;
    }
    return false;
}
