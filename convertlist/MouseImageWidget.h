#pragma once

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QWidget>

// The row's thumbnail: a background picture and, over it, the item's cover
// frame scaled and centre-cropped to fill the widget. Presses and releases
// are left unaccepted so that the row handles selection and dragging.
class MouseImageWidget : public QWidget
{
    Q_OBJECT
public:
    explicit MouseImageWidget(QWidget* parent = nullptr);
    ~MouseImageWidget() override;

    // The video image is borrowed: it belongs to the item and must outlive
    // its use here. An empty background or state path keeps what is set.
    void setAllImage(QString background, QImage* video, QString state);
    void setIcon(QString path);

    // The centred part of an image of imageSize with the aspect ratio of
    // target; empty when either size is empty.
    static QRect cropRect(QSize imageSize, QSize target);

    void startRotate();
    void stopRotate();
    void setAnimationDelay(int ms);
    void setMAX(bool max);
    void setIconShow(bool show);
    void showPlayBtn(bool show);
    void setBgColor(QColor colour);
    void setBackgroundImage(QString path);
    void setBackgroundImage(const QPixmap& pixmap);
    void setVideoImage(QString path);
    void setStateImage(QString path);
    void ResetVideoImage();

    QImage* videoImage() const { return m_pVideoImage; }
    bool isRotating() const { return m_nTimerId != 0; }
    int rotateAngle() const { return m_nAngle; }
    int animationDelay() const { return m_nDelay; }

signals:
    void emitMouseRelease();
    void emitEnterEvent();
    void emitleaveEvent();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    QPixmap* m_pBackground = nullptr;
    QImage* m_pVideoImage = nullptr;
    QPixmap* m_pStateImage = nullptr;
    // An image loaded by setVideoImage(QString) is ours; the item's is not.
    QImage* m_pOwnVideoImage = nullptr;
    QPixmap m_iconPixmap;
    QColor m_bgColor = QColor(255, 255, 255, 1);
    bool m_bIconShow = false;
    bool m_bShowPlay = false;
    bool m_bMax = false;
    int m_nTimerId = 0;
    int m_nDelay = 40;
    int m_nAngle = 0;
};
