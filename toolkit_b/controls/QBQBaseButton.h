/*
 * Declares a push button that takes its look and press tracking from a second base class.
 * QPushButton has to stay the first base: moc requires it, and the drawing base asks the finished
 * button for its rectangle while it is being constructed.
 */
#pragma once

#include "toolkit_b/controls/QBQBaseButtonDraw.h"

#include <QPushButton>

// The skinned push button: a QPushButton drawn from a state strip, with
// mouse signals carrying the x of the last press.
class QBQBaseButton : public QPushButton, public QBQBaseButtonDraw
{
    Q_OBJECT
public:
    explicit QBQBaseButton(QWidget* parent = nullptr);

    void seedClick() { click(); }

signals:
    // Sent only while the left button holds it pressed; pressX is where the press began, not the
    // present x.
    void mouseMove(QMouseEvent* event, int pressX);
    void mouseDown(QMouseEvent* event, int pressX);
    void mouseRelease(QMouseEvent* event, int pressX);
    void mouseEnter(QEvent* event);
    void mouseLeave(QEvent* event);

public slots:
    // Wrapped here because a slot needs a QObject class.
    void addItemCount() { QBQBaseButtonDraw::addItemCount(); }

protected:
    void timerEvent(QTimerEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};
