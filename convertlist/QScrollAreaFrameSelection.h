#pragma once

#include <QPoint>
#include <QScrollArea>

class QTimer;

// The list's scroll area: it tracks a rubber band from a press to its
// release, reports the band in content coordinates, scrolls by itself while
// the pointer rests near the top or bottom edge, and tells the page when
// its vertical scroll bar comes or goes. The band is not drawn.
class QScrollAreaFrameSelection : public QScrollArea
{
    Q_OBJECT
public:
    explicit QScrollAreaFrameSelection(QWidget* parent = nullptr);

    void sendSelectChangePt();
    bool isBanding() const { return m_bPressed; }
    bool isAutoScrolling() const;

signals:
    void emitSelectPtChange(QPoint start, QPoint current);
    void emitScrollBarShow(bool bShow);

public slots:
    void itemPressStart();
    void itemRelease();
    void mouseChangeSliderTimer();

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    bool m_bPressed = false;
    QTimer* m_sliderTimer = nullptr;
    bool m_bScrollUp = false;
    QPoint m_startPoint;
    QPoint m_currentPoint;
    int m_lastContentY = -1;
    bool m_bScrollBarShown = false;
};
