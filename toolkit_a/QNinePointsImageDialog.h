#pragma once

#include <QColor>
#include <QDialog>
#include <QPoint>
#include <QRect>

#include "toolkit_a/EdgeResizer.h"
#include "toolkit_b/frame/QBaseDrawWidget.h"

class QImage;
class QImageButton;

// Toolkit A's dialog base: a nine-grid skin with logo and title, title-bar
// buttons at the top left, dragged by its top strip and, when allowed,
// resized by its edges.
class QNinePointsImageDialog : public QDialog
{
    Q_OBJECT
public:
    explicit QNinePointsImageDialog(QWidget* parent = nullptr);
    ~QNinePointsImageDialog() override;

    void setBackgroundImage(QString path, bool resizable);
    void setGridViewInfo(rectSize topLeft, rectSize topRight, rectSize bottomLeft, rectSize bottomRight);
    void setVariableResize(bool on) { m_bVariableResize = on; }
    void setHorizontalEnable(bool on) { m_bHorizontalEnable = on; }
    void setMoveEnabled(bool on) { m_bMoveEnabled = on; }
    void setMoveTop(int height) { m_nMoveTop = height; }
    void setLogoImage(QString path);
    void setLogoRect(QRect rect) { m_rcLogo = rect; }
    void setTitle(QString title);
    void setTextPixelSize(int size) { m_nTitlePixelSize = size; }
    void setTextColor(QColor color) { m_colorTitle = color; }
    void setTitleRect(QRect rect) { m_rcTitle = rect; }
    void addCloseBtn(QString path, bool shown);
    void addMinBtn(QString path, bool shown);
    void addMaxBtn(QString path, bool shown);
    void addRestoreBtn(QString path, bool shown);

    QImageButton* closeButton() const { return m_btnClose; }
    QImageButton* minButton() const { return m_btnMin; }
    QImageButton* maxButton() const { return m_btnMax; }
    bool isMaximized() const { return m_bMaximized; }
    int resizeZone() const { return m_resizer.zone(); }
    QRect titleRect() const { return m_rcTitle; }
    rectSize cornerSize(int index) const { return m_corners[index]; }

public slots:
    void OnBtnMax();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QImageButton* makeButton(QImageButton* old, const QString& path, bool shown, QPoint at);

    QImageButton* m_btnClose = nullptr;
    QImageButton* m_btnMin = nullptr;
    QImageButton* m_btnMax = nullptr;
    bool m_bVariableResize = true;
    bool m_bPressed = false;
    QPoint m_ptPressOffset;
    bool m_bMaximized = false;
    // Bands of 4 pixels along every edge.
    EdgeResizer m_resizer{this, {4, 4, 4}};
    int m_nMoveTop = 100;
    QRect m_rcRestore;
    bool m_bMoveEnabled = true;
    bool m_bHorizontalEnable = true;
    QImage* m_pBackground = nullptr;
    rectSize m_corners[4];
    QImage* m_pLogo = nullptr;
    QRect m_rcLogo;
    QString m_strTitle;
    int m_nTitlePixelSize = 12;
    QColor m_colorTitle = QColor(30, 29, 29, 255);
    QRect m_rcTitle = QRect(10, 0, 0, 25);
};
