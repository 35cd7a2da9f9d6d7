/*
 * Gives derived widgets a caption colour and a font, set either by family and pixel size or as one
 * QFont.
 */
#pragma once

#include <QColor>
#include <QWidget>

class QFont;

// Caption settings shared by toolkit A's self-drawn widgets.
class QCommonWidget : public QWidget
{
    Q_OBJECT
public:
    explicit QCommonWidget(QWidget* parent = nullptr);
    ~QCommonWidget() override;

    void setPixelSize(int size) { m_nPixelSize = size; }
    void setFamily(QString family) { m_strFamily = family; }
    void setTextColor(QColor color) { m_colorText = color; }
    void setFont(const QFont& font);

protected:
    QString m_strFamily = "Tahoma";
    QColor m_colorText = QColor(0, 0, 0, 255);
    int m_nPixelSize = 12;
    // Owned, and null until setFont() is called.
    QFont* m_pFont = nullptr;
};
