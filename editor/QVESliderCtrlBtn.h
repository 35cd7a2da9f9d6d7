#pragma once

#include <QPushButton>

class QImage;

// A handle of the trim slider: a button drawn from a four-frame strip
// (normal, hover, pressed, disabled) at pixel ratio 2. It reports the press
// point inside itself so the slider can follow the mouse without a jump.
class QVESliderCtrlBtn : public QPushButton
{
    Q_OBJECT
public:
    explicit QVESliderCtrlBtn(QWidget* parent = nullptr);
    ~QVESliderCtrlBtn() override;

    bool setBtnImage(QString path);
    void setStatePress();
    void setStateNormal();
    bool getMove() const { return true; }
    int state() const { return m_nState; }
    QPoint pressPoint() const { return QPoint(m_nPressX, m_nPressY); }

signals:
    void mouseMove(QMouseEvent* e, int x);
    void mouseMoveY(QMouseEvent* e, int y);
    void mouseDown(QMouseEvent* e, int x);
    void mouseDownY(QMouseEvent* e, int y);
    void mouseUp(QMouseEvent* e, int x);
    void mouseUpY(QMouseEvent* e, int x);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void enterEvent(QEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void changeEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void recordPoint(QMouseEvent* e);
    void setState(int state);

    int m_nPressX = 0;
    int m_nPressY = 0;
    QImage* m_pImage = nullptr;
    int m_nState = 0;
};
