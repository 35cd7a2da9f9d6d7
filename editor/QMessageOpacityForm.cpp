/*
 * Builds a small notice window and drives its fade with one timer. startOpacity sets full opacity
 * and waits a second; the ticks in onTimer then lower the opacity until the window closes. With
 * m_bIsOpacity set, enterEvent halts that sequence and leaveEvent begins it afresh, so the window
 * opacity and the timer together hold the state of the fade.
 */
#include "editor/QMessageOpacityForm.h"

#include "editor/EditorDialogFrame.h"
#include "editor/QVEInitCtrlStyle.h"
#include "toolkit_b/controls/QBQBaseButton.h"
#include "toolkit_b/controls/QBQCheckBox.h"

#include <QLabel>

namespace {

const int kWidth = 360;
const int kHeight = 130;

} // namespace

QMessageOpacityForm::QMessageOpacityForm(QWidget* parent)
    : QBQDialog(parent)
{
    setObjectName("QMessageOpacityForm");
    const EditorDialogFrame::TitleButtons title = EditorDialogFrame::setUp(this, kWidth, kHeight);
    m_btnClose = title.close;
    m_btnMin = title.min;
    m_btnMax = title.max;
    connect(m_btnClose, &QBQBaseButton::clicked, this, &QMessageOpacityForm::onClose);

    m_labelMessage = new QLabel(this);
    m_labelMessage->setObjectName("m_labelMessage");
    QVEInitCtrlStyle::SetLabel2(m_labelMessage, QString(), 12);

    m_checkBox = new QBQCheckBox(this);
    m_checkBox->setText(tr("Do not show again"));
    QVEInitCtrlStyle::SetCheckBox(m_checkBox);
    // Sized to its text now, since resetControlLocation reads this height to place the box 8
    // pixels above the bottom edge.
    m_checkBox->adjustSize();
    m_checkBox->hide();
    // The signal goes out on ticking; unticking sends nothing.
    connect(m_checkBox, &QBQCheckBox::toggled, this, [this](bool on) {
        if (on)
            emit NoShowMsgDlg();
    });

    m_labelLink = new QLabel(this);
    m_labelLink->setObjectName("m_labelLink");
    QVEInitCtrlStyle::SetFont(m_labelLink, 12);
    // The anchor is what makes the label emit linkActivated on a click.
    m_labelLink->setText(
        QString("<a href=\"#\" style=\"color: rgb(146, 52, 255);\">%1</a>").arg(tr("Click here for support!")));
    m_labelLink->adjustSize();
    m_labelLink->hide();
    connect(m_labelLink, &QLabel::linkActivated, this, &QMessageOpacityForm::openUrl);

    connect(&m_timer, &QTimer::timeout, this, &QMessageOpacityForm::onTimer);
    resetControlLocation();
}

void QMessageOpacityForm::resetControlLocation()
{
    // Covers a call that arrives before the constructor has stored the close button.
    if (!m_btnClose)
        return;
    EditorDialogFrame::placeTitleButtons({m_btnClose, m_btnMin, m_btnMax});
    m_checkBox->move(50, height() - 8 - m_checkBox->height());
}

void QMessageOpacityForm::setMessageText(QString text)
{
    m_labelMessage->setText(text);
    m_labelMessage->setWordWrap(true);
    m_labelMessage->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Twenty pixels stay free on the right so a wrapped line is never cut.
    const int top = height() / 2 - 5;
    // For a height of 130 the label spans rows 60 to 99, as both corners belong to the QRect.
    const int bottom = height() / 2 + 34;
    m_labelMessage->setGeometry(QRect(QPoint(50, top), QPoint(width() - 20, bottom)));
}

void QMessageOpacityForm::setMessageText(QString text, int x, int y)
{
    m_labelMessage->setText(text);
    m_labelMessage->setWordWrap(true);
    m_labelMessage->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // With x at 50 in a width of 360 the label gets 290 pixels; qMax keeps the width from going
    // negative for a large x.
    m_labelMessage->setGeometry(x, y, qMax(0, width() - x - 20), 40);
    m_checkBox->show();
}

void QMessageOpacityForm::setShowlink(int x, int y, bool show)
{
    m_labelLink->move(x, y);
    m_labelLink->setVisible(show);
}

void QMessageOpacityForm::setCheckShow(bool show)
{
    m_checkBox->setVisible(show);
}

void QMessageOpacityForm::startOpacity()
{
    setWindowOpacity(1.0);
    m_timer.start(1000);
}

void QMessageOpacityForm::onTimer()
{
    const qreal opacity = windowOpacity();
    // The first tick comes after the one-second wait and finds full opacity, so it shortens the
    // interval to 50 ms; the fade itself then takes about half a second.
    if (opacity > 0.9)
        m_timer.start(50);
    if (opacity >= 0.1) {
        setWindowOpacity(opacity - 0.1);
    } else {
        m_timer.stop();
        close();
    }
}

void QMessageOpacityForm::onClose()
{
    // Restored so that the form is opaque if it is shown again.
    setWindowOpacity(1.0);
    m_timer.stop();
    close();
}

// The support link leads nowhere: no address is configured for it.
void QMessageOpacityForm::openUrl(QString)
{
}

void QMessageOpacityForm::enterEvent(QEvent* event)
{
    if (m_bIsOpacity) {
        setWindowOpacity(1.0);
        m_timer.stop();
    }
    QBQDialog::enterEvent(event);
}

void QMessageOpacityForm::leaveEvent(QEvent* event)
{
    if (m_bIsOpacity) {
        setWindowOpacity(1.0);
        // Starting a running timer restarts it, so the notice gets a new full second after the
        // pointer leaves.
        m_timer.start(1000);
    }
    QBQDialog::leaveEvent(event);
}
