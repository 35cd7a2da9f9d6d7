#pragma once

#include "toolkit_b/controls/QBQBaseButton.h"

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QRect>

#include <string>

// A toolkit button that can also show a colour swatch and a tag picture
// (a watermark thumbnail) over its face.
class QBQButtonExtend : public QBQBaseButton
{
    Q_OBJECT
public:
    explicit QBQButtonExtend(QWidget* parent = nullptr);

    // The picture from encoded bytes (format from the data), an image or a
    // file; false and no picture when there is nothing to show.
    bool setTagImg(QRect rect, std::string bytes);
    bool setTagImg(QRect rect, QImage image);
    bool setTagImg(QRect rect, QString path);
    // A path given as text; without this a literal would be ambiguous.
    bool setTagImg(QRect rect, const char* path) { return setTagImg(rect, QString::fromUtf8(path)); }
    bool hasTagImg() const { return m_bShowTag; }
    QRect tagRect() const { return m_tagRect; }

    void setBackgroundColor(QColor colour);
    QColor backgroundColor() const { return m_bgColor; }
    void setIconColor(QColor colour);
    QColor iconColor() const { return m_iconColor; }
    void setIconColorRect(QRect rect);
    QRect iconColorRect() const { return m_iconColorRect; }

    // Where the tag picture lands inside its rectangle: aspect kept, centred.
    QRect tagDrawRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_tagPixmap;
    QRect m_tagRect;
    bool m_bShowTag = false;
    QColor m_bgColor = QColor(255, 0, 0);
    QColor m_iconColor = QColor(0, 0, 0);
    QRect m_iconColorRect;
};
