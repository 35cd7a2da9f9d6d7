#pragma once

#include <QDialog>
#include <QImage>
#include <QRect>
#include <QString>

class QFocusEvent;
class QMouseEvent;
class QPaintEvent;
class QPainter;
class QWidget;
class QBaseDrawWidgetPrivate;

// One corner of a nine-grid split, in logical pixels.
struct rectSize
{
    int width = 0;
    int height = 0;
};

// The frame of a skinned frameless window: background (colour or nine-grid
// image), logo and title, drag strip, resize bands and maximise. It owns no
// Qt object; the host window forwards its events.
class QBaseDrawWidget
{
public:
    enum dlgType
    {
        dlgMainWindow = 0,
        dlgDialog = 1,
        dlgChildWidget = 2
    };
    enum enumStretchPolicy
    {
        stretchNone = 0,
        stretchHorizontal = 1,
        stretchVertical = 2,
        stretchBoth = 3
    };
    enum CursorAndState
    {
        cursorNormal = 0,
        cursorLeft,
        cursorTopLeft,
        cursorTop,
        cursorTopRight,
        cursorRight,
        cursorBottomRight,
        cursorBottom,
        cursorBottomLeft
    };

    QBaseDrawWidget(QWidget* host, dlgType type);
    ~QBaseDrawWidget();
    QBaseDrawWidget(const QBaseDrawWidget&) = delete;
    QBaseDrawWidget& operator=(const QBaseDrawWidget&) = delete;

    virtual void resetControlLocation() { }
    virtual void OnBtnMax();
    virtual void setCursorType(CursorAndState state);
    virtual void setCursorAndState(QMouseEvent* event);
    virtual void setFrameGeomtry(QMouseEvent* event);
    virtual void DrawLogo(QPainter& painter);
    virtual void DrawWgtText(QPainter& painter);

    void paintEvent(QPaintEvent* event);
    void mousePressEvent(QMouseEvent* event);
    void mouseMoveEvent(QMouseEvent* event);
    void mouseReleaseEvent(QMouseEvent* event);
    void mouseDoubleClickEvent(QMouseEvent* event);
    void focusOutEvent(QFocusEvent* event);

    void setBackgroundImage(QString path, bool flag);
    void setBackgroundImage(QImage image, bool flag);
    void changeBackgroundImage(QImage image);
    void setGridViewInfo(rectSize topLeft, rectSize topRight, rectSize bottomLeft, rectSize bottomRight);
    void setBackgrounColor(QColor colour);
    void setLogoImage(QString path);
    void setLogoImage(QImage image);
    void setLogoRect(QRect rect);
    void setTitleRect(QRect rect);
    void setDlgTitle(QString title);
    QString getDlgTitle() const;
    void setAlignment(Qt::Alignment alignment);
    Qt::Alignment alignment() const;
    void setMoveTopHeight(int height);
    void setStretchWidth(int width);
    int stretchWidth() const;
    void setStretchPolicy(enumStretchPolicy policy);
    void setTransparentW(int w);
    void setTransparentW(int left, int top, int right, int bottom);
    bool isMaxSize() const;
    void CenterDlg(QDialog& dialog);
    void setDrawWidget(QWidget* host);
    QWidget* DrawWiget() const;

    // Read back for the owning window and for tests.
    CursorAndState cursorState() const;
    enumStretchPolicy stretchPolicy() const;
    rectSize gridCorner(int index) const; // 0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right
    QRect logoRect() const;
    const QImage& backgroundImage() const;

protected:
    // The top-left at which a window of this size is centred over `over`;
    // a coordinate of 0 or less becomes 50.
    static QPoint centredOver(const QWidget& over, QSize size);

private:
    void repaintHost();

    QBaseDrawWidgetPrivate* d;
};
