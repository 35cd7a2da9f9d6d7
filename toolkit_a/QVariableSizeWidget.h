/*
 * Declares a main window that keeps its skin, its title and its own maximised flag, and leaves
 * edge resizing to an EdgeResizer. Image setters load and repaint at once, while the inline
 * setters only store values for a later paint. Mouse handlers share the press flag and offset to
 * tell a hover from a drag.
 */
#pragma once

#include <QColor>
#include <QMainWindow>
#include <QPoint>
#include <QRect>

#include "toolkit_a/EdgeResizer.h"
#include "toolkit_b/frame/QBaseDrawWidget.h"

class QImage;

// Toolkit A's skinned main window: one background stretched, nine-grid
// stretched or tiled, with logo and title; dragged by its top strip,
// resized by its edges and maximised with an optional transparent margin.
class QVariableSizeWidget : public QMainWindow
{
    Q_OBJECT
public:
    explicit QVariableSizeWidget(QWidget* parent = nullptr);
    ~QVariableSizeWidget() override;

    void setBackgroundImage(QString path, bool resizable);
    void setBackgroundTile(QString path, bool resizable);
    // Call after setBackgroundImage, which resets all four corners.
    void setGridViewInfo(rectSize topLeft, rectSize topRight, rectSize bottomLeft, rectSize bottomRight);
    void setLogoImage(QString path);
    // Call after setLogoImage, which overwrites the size but not the position.
    void setLogoRect(QRect rect) { m_rcLogo = rect; }
    void setTitleRect(QRect rect) { m_rcTitle = rect; }
    void setTitleColor(QColor color) { m_colorTitle = color; }
    void setTitlePixel(int size) { m_nTitleSize = size; }
    void setDlgTitle(QString title);
    // Handed to the resizer at each hit test, so it takes effect with the next hover move.
    void setHorizontalEnable(bool on) { m_bHorizontalEnable = on; }
    bool isMaxSize() const { return m_bMaximized; }
    void imageFillToRect(QPainter& painter, QRect target, QRect source, QImage image);

    int resizeZone() const { return m_resizer.zone(); }

signals:
    void emitRestoreDlg();

public slots:
    // TransparentSize is the margin of both sides together; half of it goes beyond the left and
    // top edges.
    void OnBtnMax(int TransparentSize = 0);
    void startCloseAnimation();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void loadBackground(const QString& path);

    // Governs two things: whether edges are hit-tested, and whether an untiled background is drawn
    // as a nine-grid or stretched whole.
    bool m_bVariableResize = true;
    bool m_bPressed = false;
    QPoint m_ptPressOffset;
    bool m_bMaximized = false;
    // Side edges react within 3 pixels, top, bottom and corners within 6.
    EdgeResizer m_resizer{this, {3, 6, 4}};
    // Geometry from before maximising; meaningful only while m_bMaximized is true.
    QRect m_rcRestore;
    bool m_bHorizontalEnable = true;
    // Owned, and null until a background is set.
    QImage* m_pBackground = nullptr;
    // Order: top left, top right, bottom left, bottom right.
    rectSize m_corners[4];
    QImage* m_pLogo = nullptr;
    QRect m_rcLogo;
    QString m_strTitle;
    QRect m_rcTitle;
    QString m_strTitleFamily = "Tahoma";
    int m_nTitleSize = 10;
    QColor m_colorTitle = QColor(99, 99, 99, 255);
    // Takes precedence over m_bVariableResize when painting.
    bool m_bTileMode = false;
};
