/*
 * Builds, places and times the two step buttons of a host widget. The buttons are children of the
 * host and the repeat timer runs on it, so the host has to pass its timer events on. press() arms
 * the timer, release() stops it, and tick() decides whether a step is due.
 */
#include "toolkit_b/controls/QBQStepButtons.h"

#include "toolkit_b/controls/QBQBaseButton.h"

#include <QFile>

QBQStepButtons::~QBQStepButtons()
{
    // Deleting a child widget detaches it from its parent, so a host that frees this helper in its
    // own destructor will not delete the buttons a second time.
    delete up;
    delete down;
}

bool QBQStepButtons::createButtons(QWidget* host, const QString& upPath, const QString& downPath, bool keep)
{
    delete up;
    delete down;
    // Stays null after a failure, which place() and press() test for.
    up = down = nullptr;
    if (!QFile::exists(upPath))
        return false;
    up = new QBQBaseButton(host);
    down = new QBQBaseButton(host);
    up->setButtonImage(upPath, true);
    down->setButtonImage(downPath, true);
    up->show();
    down->show();
    keepSize = keep;
    return true;
}

void QBQStepButtons::setMargins(int left, int top, int right, int bottom)
{
    btnMargins[0] = qint16(left);
    btnMargins[1] = qint16(top);
    btnMargins[2] = qint16(right);
    btnMargins[3] = qint16(bottom);
}

QMargins QBQStepButtons::margins() const
{
    return QMargins(btnMargins[0], btnMargins[1], btnMargins[2], btnMargins[3]);
}

void QBQStepButtons::place(QWidget* host)
{
    if (!up || !down)
        return;
    const int W = host->width(), H = host->height();
    // A negative left margin means right-aligned: W = 100, a button 20 wide and a right margin of
    // 2 give 78. The result is stored, so later calls start from 78.
    if (btnMargins[0] < 0)
        btnMargins[0] = qint16(W - up->width() - btnMargins[2]);
    const int L = btnMargins[0], T = btnMargins[1], R = btnMargins[2], B = btnMargins[3];
    if (keepSize) {
        up->move(L, T);
        down->move(L, H - B - down->height());
        return;
    }
    const int half = (H - T - B) / 2;
    // QRect's second corner is inclusive, hence the - 1. With H = 24 and margins of 1, half is 11:
    // up takes rows 1 to 11, down rows 12 to 22. Up goes first, as down copies its new width.
    up->setGeometry(QRect(QPoint(L, T), QPoint(W - 1 - R, T + half - 1)));
    down->setGeometry(L, H - B - half, up->width(), H - T - B - half);
}

void QBQStepButtons::press(QObject* host, QObject* sender)
{
    if (!up)
        return;
    steppingUp = sender == up;
    ticks = 0;
    // A timer still running is killed first; once its id is overwritten it could no longer be
    // stopped.
    if (timerId)
        host->killTimer(timerId);
    timerId = host->startTimer(100, Qt::CoarseTimer);
}

void QBQStepButtons::release(QObject* host)
{
    if (timerId) {
        host->killTimer(timerId);
        timerId = 0;
    }
}

int QBQStepButtons::tick(int id)
{
    if (!timerId || id != timerId)
        return 0;
    // Counts 0 to 5 give no step, so a short click steps only through the clicked signal; from 6
    // on, each tick gives one, about ten a second.
    const int step = ticks >= 6 ? (steppingUp ? 1 : -1) : 0;
    ++ticks;
    return step;
}
