#pragma once

#include <QColor>
#include <QImage>
#include <QMargins>
#include <QRect>
#include <QString>

class QEvent;
class QMouseEvent;
class QPaintEvent;
class QPainter;
class QWidget;
class QBQBaseRectImageDrawPrivate;

// Draws a rectangular field from a skin: a nine-grid background (or, in
// button mode, one frame of a four-frame state strip), an icon and a line
// of text with margins and per-state colours. The host forwards paints and,
// when it behaves like a button, its mouse events.
class QBQBaseRectImageDraw
{
public:
    explicit QBQBaseRectImageDraw(QWidget* host);
    ~QBQBaseRectImageDraw();
    QBQBaseRectImageDraw(const QBQBaseRectImageDraw&) = delete;
    QBQBaseRectImageDraw& operator=(const QBQBaseRectImageDraw&) = delete;

    virtual void drawBackgroundImage(QPainter& painter);
    virtual void drawIcon(QPainter& painter);
    virtual void drawRectText(QPainter& painter);

    bool setBackgroundImage(QString path);
    bool setBackgroundImage(QImage image);
    bool setRectIcon(QString path);
    bool setRectIcon(QImage image);
    void setIconRect(QRect rect);
    QRect iconRect() const;
    void setDrawText(QString text);
    QString drawText() const;
    void setAlignment(Qt::Alignment alignment);
    Qt::Alignment alignment() const;
    void setTextDrawable(bool on);
    bool isTextDrawable() const;
    void setDrawTextMargins(int left, int top, int right, int bottom);
    void setDrawTextMargins(QMargins margins);
    QMargins drawTextMargins() const;
    void setTextColor(QColor colour);
    void setTextColor(QColor normal, QColor hover, QColor pressed, QColor disabled);
    void setCheckState(bool on);
    bool checkState() const;
    void setIconBtnMode(bool on);
    bool IsIconBtnMode() const;
    void setBtnMode(bool on);
    bool isBtnMode() const;
    bool isCustomDraw() const;
    int stateIndex() const;

    void paintEvent(QPaintEvent* event);
    bool mousePressEventDraw(QMouseEvent* event);
    void mouseReleaseEventDraw(QMouseEvent* event);
    void enterEventDraw(QEvent* event);
    void leaveEventDraw(QEvent* event);
    void changeEventDraw(QEvent* event);
    void resetBtnState();
    QColor drawTextColor();

private:
    void updateHost();
    void repaintHost();

    QBQBaseRectImageDrawPrivate* d;
};
