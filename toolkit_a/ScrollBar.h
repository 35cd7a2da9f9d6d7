#pragma once

#include <QScrollBar>

class QImageButton;
class QPixmap;

// A vertical scroll bar painted as two flat rectangles, with optional image
// arrow buttons that scroll by 20.
class ScrollBar : public QScrollBar
{
    Q_OBJECT
public:
    explicit ScrollBar(QWidget* parent = nullptr);
    ~ScrollBar() override;

    void setImageBackground(QString path);
    void setImageSlider(QString path);
    void setImageSliderMiddle(QString path);
    void setImageUpallow(QString path);
    void setImageDownallow(QString path);
    void setSpecialTreeLeft(bool on) { m_bSpecialTreeLeft = on; }

    QImageButton* upArrow() const { return m_btnUp; }
    QImageButton* downArrow() const { return m_btnDown; }
    // The handle's rectangle for the current value, range and page step.
    QRect handleRect() const;

public slots:
    void UP();
    void DOWN();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap* m_pBackground = nullptr;
    QPixmap* m_pSlider = nullptr;
    QPixmap* m_pSliderMiddle = nullptr;
    QImageButton* m_btnUp = nullptr;
    QImageButton* m_btnDown = nullptr;
    bool m_bSpecialTreeLeft = false;
};
