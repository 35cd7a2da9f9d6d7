/*
 * Declares a push button that turns presses, moves and releases into signals carrying the Qt event
 * and an int offset. Its look is held by a StateStrip, which is given this button as host and
 * repaints it when the pointer changes the state.
 */
#pragma once

#include <QPushButton>

#include "toolkit_a/StateStrip.h"

// A slider handle drawn from a four-frame strip; reports presses, moves and
// releases with the offset at which it was grabbed.
class QSliderCtrlBtn : public QPushButton
{
    Q_OBJECT
public:
    explicit QSliderCtrlBtn(QWidget* parent = nullptr);
    ~QSliderCtrlBtn() override;

    bool setBtnImage(QString path);
    void setStatePress();
    void setStateNormal();
    bool getMove() const { return true; }
    int btnState() const { return m_strip.state(); }

signals:
    // The event pointer must not outlive the emission: Qt discards the event after delivery, so
    // receivers have to read it inside a direct call.
    void mouseMove(QMouseEvent* event, int offset);
    void mouseMoveY(QMouseEvent* event, int offset);
    void mouseDown(QMouseEvent* event, int offset);
    void mouseDownY(QMouseEvent* event, int offset);
    void mouseUp(QMouseEvent* event, int offset);
    void mouseUpY(QMouseEvent* event, int offset);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void grabOffsets(const QMouseEvent* event);

    int m_nOffsetX = 0;
    int m_nOffsetY = 0;
    StateStrip m_strip{this};
};
