/*
 * Declares a button that combines a StateStrip for frame and state with its own caption, icon and
 * colours. Setters store what the next paint reads; several of them do not request that paint, so
 * a visible button may show the change only later.
 */
#pragma once

#include <QColor>
#include <QPushButton>
#include <QRect>

#include "toolkit_a/StateStrip.h"

class QImage;
class QPixmap;

// A text button: the frame of its state, cut out of a four-frame strip and
// stretched as a nine-grid (or scaled whole), an optional icon and a caption
// whose colour follows the state.
class QTextImageButton : public QPushButton
{
    Q_OBJECT
public:
    explicit QTextImageButton(QWidget* parent = nullptr);
    ~QTextImageButton() override;

    bool setBtnImage(QString path);
    bool setBtnImageAndText(QString path, QString text, int pixelSize);
    bool setBtnImageForRect(QString path, QRect rect);
    void setImgBtnRect(QRect rect);
    void setGridView(bool grid);
    QString getBtnText() const { return m_strText; }
    void setBtnText(QString text);
    // Replaced again by the image setters and setImgBtnRect, so call it after them.
    void setTextRect(QRect rect) { m_rcText = rect; }
    void setTextPOS(int x, int y);
    void setCheckState(bool checked);
    bool getCheckState() const { return m_bChecked; }
    void seedChick();
    // Affects the disabled state only: true shows frame 2 in place of frame 3.
    void setOverState(bool over) { m_bOverState = over; }
    void setTextPixelSize(int size) { m_nTextPixelSize = size; }
    void setFontFormat(QString family) { m_strFamily = family; }
    void setFontBold(bool bold) { m_bBold = bold; }
    void setTextColor(QColor color);
    void setTextColor(QColor normal, QColor hover, QColor pressed, QColor disabled);
    bool setBtnIcon(QString path);
    // A width or height of 0 is filled in from the icon when it is painted.
    void setIconRect(QRect rect) { m_rcIcon = rect; }
    QRect iconRect() const { return m_rcIcon; }
    QRect textRect() const { return m_rcText; }
    int btnState() const { return m_strip.state(); }
    // The colour picked by the last paint, not necessarily the one for the present state.
    QColor currentTextColor() const { return m_colors[0]; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void drawFrame(QPainter& painter, const QRect& target, const QImage& frame);

    StateStrip m_strip{this};
    // Owned; null until setBtnIcon is called.
    QPixmap* m_pIcon = nullptr;
    QString m_strText;
    QRect m_rcText;
    QRect m_rcIcon = QRect(0, 0, 24, 24);
    int m_nTextX = 0;
    int m_nTextY = 0;
    bool m_bChecked = false;
    int m_nTextPixelSize = 12;
    // current, normal, hover, pressed, disabled
    QColor m_colors[5] = {QColor(0, 0, 0, 255), QColor(0, 0, 0, 255), QColor(0, 0, 0, 255), QColor(0, 0, 0, 255),
                          QColor(0, 0, 0, 255)};
    QString m_strFamily = "Tahoma";
    bool m_bBold = false;
    bool m_bOverState = false;
    // True stretches the frame as a nine-grid, false scales it as a whole.
    bool m_bGridView = true;
    // Where the frame is drawn; while a side is 0, paintEvent substitutes the full button.
    QRect m_rcImage;
};
