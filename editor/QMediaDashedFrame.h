#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

class QPainter;
class QTimer;

// One dotted rectangle with handle images at its corners and edge centres.
// A newly shown frame waits two 50 ms ticks before it draws, so it never
// flashes at a stale place while its owner is still moving it.
class QMediaDashedFrame : public QWidget
{
    Q_OBJECT
public:
    explicit QMediaDashedFrame(QWidget* parent = nullptr);
    ~QMediaDashedFrame() override;

    void setImage(QString path);
    void showCenterImage(bool show);
    void setVisible(bool visible) override;

    // For the owner and tests.
    bool hasImage() const { return m_pImage != nullptr; }
    bool isCenterImageShown() const { return m_bShowCenterImage; }
    int paintCount() const { return m_nPaintCount; }
    bool isDelayTimerActive() const;

protected slots:
    void UpdateTimer();

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintDashedBorderAngle(QPainter& painter, QImage image);

private:
    QImage* m_pImage = nullptr;
    bool m_bShowCenterImage = true;
    int m_nPaintCount = 0;
    QTimer* m_pTimer = nullptr;
};
