#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <QVariant>

class QAbstractButton;
class QPaintEvent;
class QPainter;
class QBQBaseBoxDrawPrivate;

enum enumBoxType
{
    enumCheckBox = 0,
    enumRadioButton = 1
};

// Draws a check box or radio button from box pictures chosen by the check
// state (each optionally holding an enabled and a disabled frame side by
// side), followed by the button's text.
class QBQBaseBoxDraw
{
public:
    QBQBaseBoxDraw(QAbstractButton* host, enumBoxType type);
    ~QBQBaseBoxDraw();
    QBQBaseBoxDraw(const QBQBaseBoxDraw&) = delete;
    QBQBaseBoxDraw& operator=(const QBQBaseBoxDraw&) = delete;

    virtual void DrawCheckImage(QPainter& painter);
    virtual void DrawIconImage(QPainter& painter);
    virtual void DrawCheckText(QPainter& painter);

    void setCheckImage(QString checked, QString unchecked, QString partial, bool unused, bool twoFrames);
    void setCheckImage(QImage* checked, QImage* unchecked, QImage* partial, bool unused, bool twoFrames, bool owned);
    void setBtnIcon(QString path);
    void setIconRect(QRect rect);
    void setTextRect(QRect rect);
    QRect textRect() const;
    QRect boxRect() const;
    void setAlignment(Qt::Alignment alignment);
    Qt::Alignment alignment() const;
    void setData(QVariant data);
    QVariant getData() const;
    void setBgFillMode(bool on);
    bool isCustomDraw() const;
    void adjustSize();
    void paintEvent(QPaintEvent* event);

private:
    void releaseImages();

    QBQBaseBoxDrawPrivate* d;
};
