#pragma once

#include <QPoint>
#include <QRect>
#include <QWidget>

#include "player/Ui_VideoImageWindow.h"

class QMouseEvent;

// Black surface of the stand-alone player: one frame view kept fitted to
// the picture's aspect. Frames may be handed in from the playback thread.
class VideoImageWindow : public QWidget, public Ui::VideoImageWindow
{
    Q_OBJECT
public:
    explicit VideoImageWindow(QWidget* parent = nullptr);
    ~VideoImageWindow() override;

    void setVideoSize(int w, int h);
    void setVideoScale(int w, int h);
    void showImage(unsigned char* data, unsigned w, unsigned h, unsigned stride);
    void showYUVImage(unsigned char** planes, int w, int h, int* strides);
    void resetOpenGl();
    void refresh();
    void showNormal();
    void showFullScreen();
    WId getWId();
    QRect getVideoRect();
    void ShowImageBorder(bool show);
    void SetImgBorderRect(QRect rect);

signals:
    void emitFullScreen();
    void emitShowBtn(bool show);
    void emitPlayOrPause();
    void emitMouseMove(QMouseEvent* event);
    void emitMouseDown(QMouseEvent* event);
    void emitMouseUp(QMouseEvent* event);
    void emitMouseLeave();
    // First thing in the destructor, while the frame view still exists: a
    // controller stops handing frames to the window before it goes.
    void emitWindowDestroying();

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void fit(int w, int h);

    int m_scaleWidth = 0;
    int m_scaleHeight = 0;
    int m_videoWidth = 0;
    int m_videoHeight = 0;
    QPoint m_pressPos;
    bool m_bShowBorder = false;
    QRect m_borderRect;
};
