#pragma once

#include <QColor>
#include <QOpenGLWidget>
#include <QSize>
#include <QSizeF>

class QBQVideoShowWidgetPrivate;

// OpenGL view of decoded frames. Frames arrive on the playback thread
// (packed B,G,R,A or planar YUV 4:2:0), are copied into a bounded queue and
// drawn on the GUI thread; a frame with pixels is refused while nine are
// still waiting.
class QBQVideoShowWidget : public QOpenGLWidget
{
    Q_OBJECT
public:
    explicit QBQVideoShowWidget(QWidget* parent = nullptr);
    ~QBQVideoShowWidget() override;

    // Any thread. A null data or planes pointer queues a clearing frame.
    void showImage(unsigned char* data, unsigned int width, unsigned int height, unsigned int lineBytes);
    void showYUVImage(unsigned char** planes, int width, int height, int* lineSizes);

    void setBackgroundColor(QColor colour);
    void reset();
    // The view repaints whatever its owner asks; switching updates off would
    // freeze the picture.
    void setUpdatesEnabled(bool) { }

    // State for owners and tests.
    int pendingCount() const;
    QSize textureSize() const;
    QSize frameSize() const;
    QSizeF textureScale() const;
    // Since construction (a reset keeps them): frames refused by the
    // nine-frame limit, and frames uploaded for drawing.
    int droppedCount() const;
    int drawnCount() const;

signals:
    void emitDrawImageData();
    void emitDrawYUVImageData();

public slots:
    void drawImageData();
    void drawYUVImageData();

protected:
    void initializeGL() override;
    void resizeGL(int w, int h) override;
    void paintGL() override;

private:
    QBQVideoShowWidgetPrivate* d;
};
