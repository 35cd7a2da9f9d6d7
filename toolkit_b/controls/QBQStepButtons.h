#pragma once

#include <QMargins>
#include <QString>

class QBQBaseButton;
class QObject;
class QWidget;

// The two stacked step buttons of the skinned spin boxes and date-time
// edits, with their placement and the state of the auto-repeat.
class QBQStepButtons
{
public:
    ~QBQStepButtons();

    // Replaces both buttons; false (and no buttons) when the up image is missing.
    bool create(QWidget* host, const QString& upPath, const QString& downPath, bool keepSize);
    void setMargins(int left, int top, int right, int bottom);
    QMargins margins() const;
    void place(QWidget* host);

    // Auto-repeat: a 100 ms timer whose seventh tick steps first.
    void press(QObject* host, QObject* sender);
    void release(QObject* host);
    // Returns +1 or -1 when a step is due at this tick, 0 otherwise.
    int tick(int timerId);

    QBQBaseButton* up = nullptr;
    QBQBaseButton* down = nullptr;
    qint16 btnMargins[4] = {-1, 0, 0, 0};
    bool keepSize = true;
    int timerId = 0;
    bool steppingUp = true;
    int ticks = 0;
};
