#pragma once

#include "toolkit_b/controls/QBQBaseButton.h"

#include <QMargins>
#include <QString>

class QObject;
class QWidget;

// The two stacked step buttons of the skinned spin boxes and date-time
// edits, with their placement and the state of the auto-repeat.
class QBQStepButtons
{
public:
    ~QBQStepButtons();

    // Replaces both buttons and wires them to the host: a click steps once,
    // press and release drive the host's auto-repeat slots. False (and no
    // buttons) when the up image is missing.
    template <class Host>
    bool create(Host* host, const QString& upPath, const QString& downPath, bool keepSize)
    {
        if (!createButtons(host, upPath, downPath, keepSize))
            return false;
        QObject::connect(up, &QPushButton::clicked, host, &Host::stepUp);
        QObject::connect(down, &QPushButton::clicked, host, &Host::stepDown);
        for (QBQBaseButton* button : {up, down}) {
            QObject::connect(button, &QPushButton::pressed, host, &Host::pressBtn);
            QObject::connect(button, &QPushButton::released, host, &Host::releseBtn);
        }
        return true;
    }
    void setMargins(int left, int top, int right, int bottom);
    QMargins margins() const;
    void place(QWidget* host);

    // Auto-repeat: a 100 ms timer whose seventh tick steps first.
    void press(QObject* host, QObject* sender);
    void release(QObject* host);
    // Returns +1 or -1 when a step is due at this tick, 0 otherwise.
    int tick(int timerId);
    // The host's timer handling: steps it when this tick calls for it.
    template <class Host>
    void step(Host* host, int timerId)
    {
        const int due = tick(timerId);
        if (due > 0)
            host->stepUp();
        else if (due < 0)
            host->stepDown();
    }

    QBQBaseButton* up = nullptr;
    QBQBaseButton* down = nullptr;
    qint16 btnMargins[4] = {-1, 0, 0, 0};
    bool keepSize = true;
    int timerId = 0;
    bool steppingUp = true;
    int ticks = 0;

private:
    bool createButtons(QWidget* host, const QString& upPath, const QString& downPath, bool keepSize);
};
