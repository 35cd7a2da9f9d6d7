#pragma once

#include <QWidget>

#include "toolkit_b/frame/QBaseDrawWidget.h"

class QColor;
class QImage;

// A widget painted with a nine-grid background or a plain colour, which can
// follow the pointer while pressed.
class QImageWidget : public QWidget
{
    Q_OBJECT
public:
    explicit QImageWidget(QWidget* parent = nullptr);
    ~QImageWidget() override;

    bool SetImageBackgroud(QString path, bool fixed);
    void setBackgroundImage(QString path, bool resizable);
    void setGridViewInfo(rectSize topLeft, rectSize topRight, rectSize bottomLeft, rectSize bottomRight);
    void SetGrabEnable(bool on) { m_bGrabEnable = on; }
    bool GetGrabEnable() const { return m_bGrabEnable; }
    void setBackgroundColor(int red, int green, int blue);
    static QString GetApplicationPath() { return s_strAppPath; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void loadImage(const QString& path);

    static QString s_strAppPath;

    QImage* m_pBackground = nullptr;
    bool m_bPressed = false;
    bool m_bGrabEnable = false;
    QColor* m_pColor = nullptr;
    rectSize m_corners[4];
};
