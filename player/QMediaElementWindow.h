#pragma once

#include <QPoint>
#include <QRect>
#include <QWidget>

#include "player/Ui_QMediaElementWindow.h"

class QMouseEvent;

// Video surface of the editor's previews: a frameless black child whose
// frame view is kept fitted to the picture; every refit is announced, so
// the overlays can follow the picture rectangle.
class QMediaElementWindow : public QWidget, public Ui::QMediaElementWindow
{
    Q_OBJECT
public:
    explicit QMediaElementWindow(QWidget* parent = nullptr);

    void setVideoElementSize(int w, int h);
    QRect getVideoElementRect();
    WId getVideoElementWid();
    void showImage(unsigned char* data, unsigned w, unsigned h, unsigned stride);
    void showYUVImage(unsigned char** planes, int w, int h, int* strides);
    void resetOpenGl();
    void updateRepaint();
    void refresh();
    void showNormal();
    void showFullScreen();

signals:
    void emitMouseMoveEvent(QMouseEvent* event);
    void emitMousePressEvent(QMouseEvent* event);
    void emitMouseReleaseEvent(QMouseEvent* event);
    void emitVideoElementSizeChange(QRect rect);
    void emitFullScreen();
    void emitShowBtn(bool show);
    void emitPlayOrPause();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    int m_videoWidth = 0;
    int m_videoHeight = 0;
    QPoint m_pressPos;
};
