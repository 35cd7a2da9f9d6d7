/*
 * Declares a slider widget that is set from code through setValue and by the mouse through its
 * event handlers. Both ways end in placeHandle, which keeps the child handle in step with the
 * stored position. The mouse path reports through sendProgressValue, and setValue stays silent, so
 * a receiver may call setValue without starting a loop.
 */
#pragma once

#include <QWidget>

class QPixmap;
class QSliderCtrlBtn;

// One-handle slider and progress bar: a groove, a fill up to the position,
// optional rounded ends, percentage text and a draggable handle.
class qSliderCtrl : public QWidget
{
    Q_OBJECT
public:
    explicit qSliderCtrl(QWidget* parent = nullptr);
    ~qSliderCtrl() override;

    // The image setters return true whatever the path, so the result does not tell whether a
    // picture was loaded.
    bool setBottomImage(QString path);
    bool setTopImage(QString path);
    bool setBtnImage(QString path);
    void setValueRange(long long minimum, long long maximum);
    void setValue(float value);
    float getValue() const;
    void resizeWidth();
    void setWidth(int width);
    // This and the next three setters just store the setting; it shows at the next paint.
    void setCircle(bool on) { m_bCircle = on; }
    void setCircleLenght(int length) { m_nCapLength = length; }
    void setEnabledPull(bool on) { m_bDragEnabled = on; }
    void setShowValue(bool on) { m_bShowValue = on; }
    void SetVerticalMode(bool on);
    void setBtnHide();

    // In pixels from the left end of the travel, whereas value() is a percentage.
    float position() const { return m_fPosition; }
    float value() const { return m_fValue; }
    QSliderCtrlBtn* handle() const { return m_pHandle; }
    // The text drawn for the current value in vertical and rounded modes.
    QString valueText() const;

signals:
    void sendProgressValue(double fraction);

public slots:
    void btnMouseMove(QMouseEvent* event, int offset);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Travel of the handle's left edge. It can be 0, so code that divides by it tests first.
    int usable() const { return width() - m_nHandleWidth; }
    double fraction() const;
    int pointerX(const QMouseEvent* event) const;
    void placeHandle(float position);
    void drawValueText(QPainter& painter);

    // Both pixmaps are owned and stay null until their setter runs; the horizontal modes draw
    // nothing without them.
    QPixmap* m_pGroove = nullptr;
    QPixmap* m_pFill = nullptr;
    int m_nGrooveWidth = 0;
    int m_nGrooveHeight = 0;
    QSliderCtrlBtn* m_pHandle = nullptr;
    float m_fPosition = 0;
    long long m_nMinimum = 0;
    long long m_nMaximum = 100;
    float m_fValue = 0;
    int m_nHandleY = 0;
    int m_nHandleWidth = 0;
    bool m_bHideHandle = false;
    bool m_bCircle = false;
    // Width in logical pixels of an end that is not stretched in rounded mode.
    int m_nCapLength = 5;
    bool m_bDragEnabled = true;
    bool m_bShowValue = false;
    bool m_bVertical = false;
};
