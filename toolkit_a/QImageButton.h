#pragma once

#include <QPushButton>
#include <QRect>

#include "toolkit_a/StateStrip.h"

class QLabel;
class QMovie;

// A push button painted from a four-frame state strip (normal, hover,
// pressed, disabled), with an optional white caption and animation.
class QImageButton : public QPushButton
{
    Q_OBJECT
public:
    explicit QImageButton(QWidget* parent = nullptr);
    ~QImageButton() override;

    bool setBtnImage(QString path);
    void setBtnanimation(int x, int y, QString moviePath);
    void setAnimationStart(bool start);
    bool getAnimationState() const { return m_bAnimationRunning; }
    void setBtnText(QRect rect, QString text, bool show);
    void setShowBtnText(bool show) { m_bShowText = show; }
    void setFontSize(int pixelSize) { m_nFontPixelSize = pixelSize; }
    void setOverState(bool over) { m_bOverState = over; }
    void setBtnState(int state) { m_strip.setState(state); }
    int btnState() const { return m_strip.state(); }

signals:
    void mouseMove(QMouseEvent* event, int pressOffset);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    int m_nPressOffset = 0;
    StateStrip m_strip{this};
    QLabel* m_lblAnimation = nullptr;
    QMovie* m_pMovie = nullptr;
    bool m_bAnimationRunning = false;
    QRect m_rcText;
    bool m_bShowText = false;
    QString m_strText;
    int m_nFontPixelSize = 9;
    bool m_bOverState = false;
};
