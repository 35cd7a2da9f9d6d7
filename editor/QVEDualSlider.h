/*
 * Declares a slider with up to three draggable handles over a painted track. Images are loaded
 * first, as they fix the sizes; values then come in through setters or through drags, which the
 * handles report to the public slots. Both ways change the same position fields. These have a
 * meaning only against m_nLastUsable, so code that writes them has to call syncToWidth before.
 */
#pragma once

#include <QWidget>

class QPixmap;
class QVESliderCtrlBtn;

// The editor's trim range slider: a start and an end handle bound the kept
// part of the track, a play handle shows the position inside it. Positions
// are pixels along the usable track; values in are percentages, values out
// fractions of the usable width (0 while that width is 0).
class QVEDualSlider : public QWidget
{
    Q_OBJECT
public:
    explicit QVEDualSlider(QWidget* parent = nullptr);
    ~QVEDualSlider() override;

    void setBottomImage(QString path);
    void setTopImage(QString path);
    void setBtnBgImage(QString path);
    void setStartBtnImage(QString path, int y);
    void setEndBtnImage(QString path);
    void setProgressBtnImage(QString path, int y);

    void setValueRange(qint64 min, qint64 max);
    void setCircle(bool on);
    void setCircleLenght(int length);
    void setEnabledPull(bool on);
    void showPlayBtn(bool show);
    void setBtnHide();
    void setWidth(int w);
    void setStartBtnToolTip(QString tip);
    void setEndBtnToolTip(QString tip);

    // Keeps the start two pixels short of the end handle where there is room, and emits no signal.
    void setStartValue(float percent);
    void setEndValue(float percent);
    // Not limited by the start and end handles; sendPlayProValue goes out if notify is true.
    void setPlayValue(float percent, bool notify);
    double getStartValue() const;
    double getEndValue() const;
    double getPlayValue() const;
    double getValue() const;
    // Set by a press on a handle: true for the start handle, false for the other two. A press on
    // the bare track leaves it as it was.
    bool GetFocusInStartBtn() const { return m_bFocusInStartBtn; }
    void SetFocusInStartBtn(bool on) { m_bFocusInStartBtn = on; }

    QVESliderCtrlBtn* startButton() const { return m_pStartBtn; }
    QVESliderCtrlBtn* endButton() const { return m_pEndBtn; }
    QVESliderCtrlBtn* playButton() const { return m_pPlayBtn; }
    QSize sizeHint() const override;
    // The usable track width.
    int usableWidth() const;

signals:
    // Dragging the start or end handle sends that handle's signal first and then sendPlayProValue,
    // as the play handle moves along.
    void sendProgressValue(double f);
    void sendEndProgressValue(double f);
    void sendPlayProValue(double f);
    void emitPreviousFrame();
    void emitNextFrame();
    void emitMousePress();
    void emitmouseRelease();

public slots:
    void btnMouseMove(QMouseEvent* e, int x);
    void btnEndMouseMove(QMouseEvent* e, int x);
    void btnProMouseMove(QMouseEvent* e, int x);
    void btnMousePress(QMouseEvent* e, int x);
    void btnMouseRelease(QMouseEvent*, int);
    void setValue(float Value);
    void setShowValue(bool flag = true);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void enterEvent(QEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    double fraction(float position) const;
    int playRightEnd() const;
    int sliderX(QMouseEvent* e) const;
    void placeStartBtn();
    void placeEndBtn();
    void placePlayBtn();
    void movePlayToClick(QMouseEvent* e);
    void drawPiece(QPainter& painter, const QPixmap& pixmap, const QRectF& target) const;
    void setHandleToolTip(QVESliderCtrlBtn* button, const QString& tip);
    // Positions follow the usable width when the slider is resized.
    void syncToWidth();

    // The pixmaps are owned by the slider and stay null until their setter runs.
    QPixmap* m_pStartPixmap = nullptr;
    QPixmap* m_pBottomPixmap = nullptr;
    int m_nBottomWidth = 0;
    int m_nBottomHeight = 0;
    QPixmap* m_pTopPixmap = nullptr;
    QPixmap* m_pBgPixmap = nullptr;
    QVESliderCtrlBtn* m_pStartBtn = nullptr;
    QVESliderCtrlBtn* m_pEndBtn = nullptr;
    QVESliderCtrlBtn* m_pPlayBtn = nullptr;
    // Measured from the left end of the track, which lies m_nStartBtnWidth right of the widget's
    // edge.
    float m_fStartPos = 0;
    float m_fEndPos = 0;
    float m_fPlayPos = 0;
    qint64 m_llMin = 0;
    qint64 m_llMax = 100;
    float m_fValue = 0;
    int m_nBtnY = 0;
    // Stays 0 without a start handle, and the track then begins at the widget's left edge.
    int m_nStartBtnWidth = 0;
    int m_nEndBtnWidth = 0;
    int m_nPlayBtnWidth = 0;
    int m_nPlayBtnY = 0;
    bool m_bBtnHide = false;
    bool m_bCircle = false;
    // Layout pixels at both ends of a strip that are not stretched while m_bCircle is on.
    int m_nCircleLength = 5;
    bool m_bEnabledPull = true;
    bool m_bShowValue = false;
    bool m_bFocusInStartBtn = false;
    bool m_bHover = false;
    // The usable width that the positions refer to; at 0 the next sync lays the handles out
    // afresh.
    int m_nLastUsable = 0;
};
