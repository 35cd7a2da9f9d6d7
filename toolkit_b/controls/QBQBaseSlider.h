/*
 * Extends QBQBaseProgress with pointer and key input and a handle, and reports what the user picks
 * through signals. The three btnMouse slots take the handle's own events, so dragging it acts like
 * dragging the track.
 */
#pragma once

#include "toolkit_b/controls/QBQBaseProgress.h"

class QBQBaseButton;
class QMouseEvent;
class QBQBaseSliderPrivate;

// A progress bar whose track takes clicks and drags, with a skinned handle.
// The chosen position is reported as a fraction of the range.
class QBQBaseSlider : public QBQBaseProgress
{
    Q_OBJECT
public:
    explicit QBQBaseSlider(QWidget* parent = nullptr);
    ~QBQBaseSlider() override;

    bool setBtnImage(QString path);
    // Hides the base version, which is not virtual, so that the ends keep room for the handle.
    void setOffset(int start, int end);
    void setBtnOffset(int offset);
    QBQBaseButton* getButton() const;
    void setEnabledPull(bool on);
    bool enablePull() const;

signals:
    // Emitted for pointer input alone; setValue and the arrow keys do not send it.
    void sendProgressValue(double fraction);
    void sendPressEvent(QMouseEvent* event);
    void sendReleseEvent(QMouseEvent* event);

public slots:
    void setValue(double value);
    void setValue(int value);
    void btnMouseMove(QMouseEvent* event, int pressX);
    void btnMouseDown(QMouseEvent* event, int pressX);
    void btnMouseRelease(QMouseEvent* event, int pressX);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Left empty so that entering and leaving do nothing here.
    void enterEvent(QEvent*) override { }
    void leaveEvent(QEvent*) override { }
    void paintEvent(QPaintEvent* event) override;
    virtual void calcBtnPostion();
    virtual void OnKeyLeftDown();
    virtual void OnKeyRightUp();

private:
    int validLength() const;
    bool inValidRange(const QPoint& point) const;
    void pointToValue(const QPoint& point);

    QBQBaseSliderPrivate* d;
};
