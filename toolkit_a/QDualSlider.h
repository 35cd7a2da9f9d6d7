#pragma once

#include <QWidget>

class QPixmap;
class QSliderCtrlBtn;

// Trim slider: a groove between a start and an end handle, with a play
// handle between them. Positions are pixels along the track, reported as
// fractions of its length.
class QDualSlider : public QWidget
{
    Q_OBJECT
public:
    explicit QDualSlider(QWidget* parent = nullptr);
    ~QDualSlider() override;

    bool setBottomImage(QString path);
    bool setTopImage(QString path);
    void setBtnBgImage(QString path);
    bool setStartBtnImage(QString path, int yOffset);
    bool setEndBtnImage(QString path);
    bool setProgressBtnImage(QString path, int y);
    void setValueRange(long long minimum, long long maximum);
    void setStartValue(float percent);
    void setEndValue(float percent);
    void setPlayValue(float percent, bool notify);
    void resetStartEndValue();
    float getStartValue() const;
    float getEndValue() const;
    float getPlayValue() const;
    float getValue() const;
    void setStartBtnToolTip(QString text);
    void setEndBtnToolTip(QString text);
    bool GetFocusInStartBtn() const { return m_bFocusInStart; }
    void SetFocusInStartBtn(bool on) { m_bFocusInStart = on; }
    void showPlayBtn(bool show);
    void setBtnHide();
    void setCircle(bool on) { m_bCircle = on; }
    void setCircleLenght(int length) { m_nCapLength = length; }
    void setEnabledPull(bool on) { m_bDragEnabled = on; }
    void setWidth(int width);

    float startPosition() const { return m_fStart; }
    float endPosition() const { return m_fEnd; }
    float playPosition() const { return m_fPlay; }
    QSliderCtrlBtn* startHandle() const { return m_pStart; }
    QSliderCtrlBtn* endHandle() const { return m_pEnd; }
    QSliderCtrlBtn* playHandle() const { return m_pPlay; }

signals:
    void sendProgressValue(double fraction);
    void sendEndProgressValue(double fraction);
    void sendPlayProValue(double fraction);
    void emitPreviousFrame();
    void emitNextFrame();
    void emitMousePress();
    void emitmouseRelease();

public slots:
    void btnMouseMove(QMouseEvent* event, int offset);
    void btnEndMouseMove(QMouseEvent* event, int offset);
    void btnProMouseMove(QMouseEvent* event, int offset);
    void btnMousePress(QMouseEvent* event, int offset);
    void btnMouseRelease(QMouseEvent* event, int offset);
    void setValue(float value);
    void setShowValue(bool on = false);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int trackU() const { return width() - 2 * m_nStartWidth; }
    int trackU2() const { return width() - m_nStartWidth - m_nEndWidth; }
    double overU(double pixels) const;
    int pointerX(const QMouseEvent* event) const;
    void fitSize();
    void movePlayOnGroove(int x);
    QSliderCtrlBtn* makeHandle(const QString& path);

    QPixmap* m_pGroove = nullptr;
    QPixmap* m_pFill = nullptr;
    QPixmap* m_pHandleBg = nullptr;
    int m_nGrooveWidth = 0;
    int m_nGrooveHeight = 0;
    QSliderCtrlBtn* m_pStart = nullptr;
    QSliderCtrlBtn* m_pEnd = nullptr;
    QSliderCtrlBtn* m_pPlay = nullptr;
    float m_fStart = 0;
    float m_fEnd = 0;
    float m_fPlay = 0;
    long long m_nMinimum = 0;
    long long m_nMaximum = 100;
    float m_fValue = 0;
    int m_nHandleY = 0;
    int m_nStartWidth = 0;
    int m_nEndWidth = 0;
    int m_nPlayWidth = 0;
    int m_nPlayY = 0;
    bool m_bHideHandle = false;
    bool m_bCircle = false;
    int m_nCapLength = 5;
    bool m_bDragEnabled = true;
    bool m_bShowValue = false;
    bool m_bFocusInStart = true;
    bool m_bPointerOver = false;
};
