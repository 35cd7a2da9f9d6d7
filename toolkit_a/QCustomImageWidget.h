/*
 * Declares the skinned base field on which the spin and time fields are built. Setters store
 * picture, caption, icon and colours, the mouse and enabled-state handlers are overridden here,
 * and paintEvent draws from that stored state. Derived fields chain to paintEvent first and then
 * place their child widgets, and they pass changeEvent on as well. The pointer state itself lives
 * in m_strip, which is built with this widget as its argument.
 */
#pragma once

#include <QColor>
#include <QRect>
#include <QWidget>

#include "toolkit_a/StateStrip.h"

class QImage;
class QPixmap;

// The skinned field: a state strip (or one nine-grid picture), an optional
// icon and an elided caption whose colour follows the pointer state.
class QCustomImageWidget : public QWidget
{
    Q_OBJECT
public:
    explicit QCustomImageWidget(QWidget* parent = nullptr);
    ~QCustomImageWidget() override;

    bool setBtnImage(QString path);
    bool setBtnImageAndText(QString path, QString text, int textSize);
    bool setImageForRect(QString path, QRect rect);
    void setImgBtnRect(QRect rect);
    QString getBtnText() const { return m_strText; }
    void setBtnMode(bool on) { m_bBtnMode = on; }
    void setBtnText(QString text);
    // Just stores the rectangle, as do the other one-line setters here; none of them asks for a
    // repaint.
    void setTextRect(QRect rect) { m_rcText = rect; }
    void setTextPOS(int x, int y);
    void setTextPixelSize(int size) { m_nTextSize = size; }
    void setTextColor(QColor color);
    void setTextColor(QColor normal, QColor hover, QColor pressed, QColor disabled);
    void setFontFormat(QString family) { m_strFamily = family; }
    bool setBtnIcon(QString path, bool strip);
    void setIconRect(QRect rect) { m_rcIcon = rect; }
    void setCheckState(bool checked);
    void setOverState(bool over) { m_bOverState = over; }

    // Reads the strip's own state, so no second copy is kept in this class.
    int visualState() const { return m_strip.state(); }
    QRect textRect() const { return m_rcText; }
    QRect imageRect() const { return m_rcImage; }
    // Slot 0 holds the colour in effect; the normal colour sits in slot 1.
    QColor currentTextColor() const { return m_colors[0]; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

    void imageDrawRect(QPainter& painter, QRect rect, const QImage& image);
    void iconDraw(QPainter& painter, QPixmap* pixmap);

private:
    void drawText(QPainter& painter);

    bool m_bOverState = false;
    // The state strip, or the single nine-grid picture outside button mode.
    StateStrip m_strip{this};
    QPixmap* m_pIcon = nullptr;
    bool m_bIconStrip = false;
    QRect m_rcImage;
    QRect m_rcText;
    // Until setIconRect is called, the icon has a 24 by 24 square at the top left.
    QRect m_rcIcon = QRect(0, 0, 24, 24);
    bool m_bChecked = false;
    QString m_strText;
    int m_nTextSize = 9;
    QString m_strFamily = "Tahoma";
    bool m_bBtnMode = true;
    // current, normal, hover, pressed, disabled
    QColor m_colors[5] = {QColor(0, 0, 0, 255), QColor(0, 0, 0, 255), QColor(0, 0, 0, 255), QColor(0, 0, 0, 255),
                          QColor(0, 0, 0, 255)};
};
