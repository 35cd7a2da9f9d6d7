/*
 * Lays out a row of play controls and reports what the user does with them as signals; the one
 * piece of play state it keeps is which of two buttons is visible. Play and Pause take the same
 * place in the row, and the handlers hide one while showing the other. Outside code drives the
 * opposite direction through showPlayOrPause, setTime, setPlayProcess and playFinish.
 * setPlayProcess keeps the slider silent, so that a position coming from playback is not sent out
 * again as a move by the user.
 */
#include "editor/pages/QPlayerOperationForm.h"

#include "common/QIAnyUtil.h"
#include "editor/QVEInitCtrlStyle.h"
#include "toolkit_b/controls/QBQBaseButton.h"
#include "toolkit_b/controls/QBQBaseSlider.h"
#include "toolkit_b/controls/QBaseImageDraw.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>

QPlayerOperationForm::QPlayerOperationForm(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("QPlayerOperationForm"));
    setWindowTitle(QStringLiteral("Form"));
    resize(923, 134);

    m_btnPlay = makeButton("m_btnPlay", "btn_play.png", tr("Play"));
    m_btnPause = makeButton("m_btnPause", "btn_pause.png", tr("Pause"));
    m_btnStop = makeButton("m_btnStop", "btn_stop.png", tr("Stop"));
    m_btnSnapshot = makeButton("m_btnSnapshot", "btn_snapshot.png", tr("Snapshot"));
    m_btnSnapshotMenu = makeButton("m_btnSnapshotMenu", "btn_snapshot_menu.png", tr("Snapshot Menu"));
    // The form starts as stopped: Play is visible, Pause waits hidden in the same place.
    m_btnPause->hide();

    const QString res = QIAnyUtil::getResourcePath();
    m_playProgress = new QBQBaseSlider(this);
    m_playProgress->setObjectName(QStringLiteral("m_playProgress"));
    m_playProgress->resize(600, 16);
    m_playProgress->setBottomImage(res + QStringLiteral("/VEditSource/slider_play_bottom.png"));
    m_playProgress->setTopImage(res + QStringLiteral("/VEditSource/slider_play_top.png"));
    m_playProgress->setCircle(true);
    m_playProgress->setCircleLenght(3);
    m_playProgress->setFormat(QString());
    m_playProgress->setEnabledPull(true);
    m_playProgress->setValue(0);

    m_lblTime = new QLabel(this);
    m_lblTime->setObjectName(QStringLiteral("m_lblTime"));
    QVEInitCtrlStyle::SetLabel(m_lblTime, QStringLiteral("00:00:00 / 00:00:00"), 12);
    m_lblTime->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_lblTime->setFixedHeight(20);

    // Wired after the slider got its first value, so building the form sends no progress. The
    // snapshot and progress connections run from signal to signal, with no slot between.
    connect(m_btnPlay, &QAbstractButton::clicked, this, &QPlayerOperationForm::onBtnPlay);
    connect(m_btnPause, &QAbstractButton::clicked, this, &QPlayerOperationForm::onBtnPause);
    connect(m_btnStop, &QAbstractButton::clicked, this, &QPlayerOperationForm::onBtnStop);
    connect(m_btnSnapshot, &QAbstractButton::clicked, this, &QPlayerOperationForm::emitSnapshot);
    connect(m_btnSnapshotMenu, &QAbstractButton::clicked, this, &QPlayerOperationForm::emitSnapshotMenu);
    connect(m_playProgress, &QBQBaseSlider::sendProgressValue, this, &QPlayerOperationForm::emitProgressValue);
    connect(m_playProgress, &QBQBaseSlider::sendPressEvent, this, &QPlayerOperationForm::sliderPressEvent);
    connect(m_playProgress, &QBQBaseSlider::sendReleseEvent, this, &QPlayerOperationForm::sliderReleaseEvent);
}

// The form is the parent and so deletes the button.
QBQBaseButton* QPlayerOperationForm::makeButton(const char* name, const char* image, const QString& tip)
{
    auto* b = new QBQBaseButton(this);
    b->setObjectName(QLatin1String(name));
    b->setButtonImage(QIAnyUtil::getResourcePath() + QStringLiteral("/VEditSource/") + QLatin1String(image), true);
    b->setToolTip(tip);
    return b;
}

void QPlayerOperationForm::onBtnPlay()
{
    m_btnPlay->hide();
    m_btnPause->show();
    // The buttons are swapped before the signal goes out, so a directly connected slot that calls
    // showPlayOrPause has the last word.
    emit emitPlay();
}

// Emits neither emitPlay nor emitPause, so a caller that mirrors the player's state gets no echo.
void QPlayerOperationForm::showPlayOrPause(bool playing)
{
    m_btnPlay->setHidden(playing);
    m_btnPause->setHidden(!playing);
}

void QPlayerOperationForm::onBtnPause()
{
    m_btnPlay->show();
    m_btnPause->hide();
    emit emitPause();
}

void QPlayerOperationForm::onBtnStop()
{
    m_btnPlay->show();
    m_btnPause->hide();
    emit emitStop();
}

void QPlayerOperationForm::setTime(QString text)
{
    m_lblTime->setText(text);
}

void QPlayerOperationForm::playFinish()
{
    m_playProgress->setValue(0);
    m_btnPlay->show();
    m_btnPause->hide();
}

void QPlayerOperationForm::setPlayProcess(double p)
{
    // Without the blocker a signal from setValue would leave as emitProgressValue. The slider
    // takes percent: a p of 0.25 sets 25.
    const QSignalBlocker quiet(m_playProgress);
    m_playProgress->setValue(p * 100.0);
}

void QPlayerOperationForm::sliderPressEvent(QMouseEvent*)
{
    emit emitSliderPress();
}

void QPlayerOperationForm::sliderReleaseEvent(QMouseEvent*)
{
    emit emitSliderRelease();
}

void QPlayerOperationForm::updateLocation()
{
    const int W = width();
    const int H = height();
    const auto right = [](QWidget* c) { return c->x() + c->width() - 1; };
    const auto cy = [H](QWidget* c) { return (H - c->height()) / 2; };
    // Goes from left to right because each place is computed from the control before it. Stop
    // hangs on Pause, whose geometry counts even while it is hidden.
    m_btnSnapshot->move(12, cy(m_btnSnapshot));
    m_btnSnapshotMenu->move(right(m_btnSnapshot), cy(m_btnSnapshotMenu));
    m_btnPlay->move(right(m_btnSnapshotMenu) + 12, cy(m_btnPlay));
    m_btnPause->move(right(m_btnSnapshotMenu) + 12, cy(m_btnPause));
    m_btnStop->move(right(m_btnPause) + 12, cy(m_btnStop));
    m_lblTime->move(W - 12 - m_lblTime->width(), cy(m_lblTime));
    // The slider fills what is left. With Stop ending at 200 and the time starting at 700 it is
    // 476 wide and runs from 212 to 688, 12 short of the time.
    m_playProgress->resize(m_lblTime->x() - 24 - right(m_btnStop), m_playProgress->height());
    m_playProgress->move(right(m_btnStop) + 12, cy(m_playProgress));
}

void QPlayerOperationForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    updateLocation();
}

void QPlayerOperationForm::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(QBaseImageDraw::GetRoundedRectanglePath(QRectF(0, 0, width(), height()), 4.0), QColor(67, 66, 80));
}
