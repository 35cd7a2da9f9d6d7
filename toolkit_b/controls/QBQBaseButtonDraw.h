#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>

class QAbstractButton;
class QEvent;
class QFocusEvent;
class QMouseEvent;
class QPaintEvent;
class QPainter;
class QTimerEvent;
class QBQBaseButtonDrawPrivate;

// Draws a button from a four-frame state strip (normal, hover, pressed,
// disabled) stored at pixel ratio 2, with text, icon, flicker and a count
// badge. The host button forwards its events.
class QBQBaseButtonDraw
{
public:
    explicit QBQBaseButtonDraw(QAbstractButton* host);
    ~QBQBaseButtonDraw();
    QBQBaseButtonDraw(const QBQBaseButtonDraw&) = delete;
    QBQBaseButtonDraw& operator=(const QBQBaseButtonDraw&) = delete;

    virtual void focusInEvent(QFocusEvent* event);
    virtual void focusOutEvent(QFocusEvent* event);
    virtual void DrawBackground(QPainter& painter);
    virtual void DrawButtonText(QPainter& painter);
    virtual void DrawFocus(QPainter& painter);
    virtual void DrawIcon(QPainter& painter);
    virtual void DrawFlicker(QPainter& painter);
    virtual void DrawDigitalTag(QPainter& painter);

    bool setButtonImage(QString path, bool grid);
    void setButtonImage(QImage* image, bool grid, bool owned);
    bool setButtonImage(QImage& image, bool grid);

    void setStaticState(bool on);
    void setBtnState(int state);
    int getBtnState() const;
    void setAlignment(Qt::Alignment alignment);
    Qt::Alignment alignment() const;
    void setTextColor(QColor colour);
    void setTextColor(QColor normal, QColor hover, QColor pressed, QColor disabled);
    void setTextRect(QRect rect);
    QRect textRect() const;
    bool setBtnIcon(QString path);
    bool setBtnIcon(QImage image);
    void setIconBtnMode(bool on);
    bool isIconbtnMode() const;
    void setIconRect(QRect rect);
    QRect iconRect() const;
    void setGridView(bool on);
    void setTag(int tag);
    int getTag() const;
    void setDoneSign(int sign);
    int getDoneSign() const;
    void addItemCount();
    void resetCount();
    int itmeCount() const;
    void setTagPixelSize(int size);
    void setTagRect(QRect rect);
    void setTagBgImage(QString phase0, QString phase1);
    void setTagBgAlternateColor(QColor phase0, QColor phase1);
    void setTagTextAlternateColor(QColor phase0, QColor phase1);
    void setAlternateEffect(bool on, int intervalMs);
    void startFlicker(int intervalMs);
    void stopFlicker();
    bool isFlickering() const;
    void setEnterIsChangeMouse(bool on);
    bool getEnterIsChangeMouse() const;
    int getMouseMapValue() const;
    bool isCustomDraw() const;
    QColor currentDrawColor() const;

    // Event steps; the mouse ones say whether the host emits its signal.
    bool mousePressEvent(QMouseEvent* event);
    bool mouseReleaseEvent(QMouseEvent* event);
    bool mouseMoveEvent(QMouseEvent* event);
    void enterEvent(QEvent* event);
    void leaveEvent(QEvent* event);
    void changeEvent(QEvent* event);
    void paintEvent(QPaintEvent* event);
    void timerEvent(QTimerEvent* event);

private:
    void repaintHost();

    QBQBaseButtonDrawPrivate* d;
};
