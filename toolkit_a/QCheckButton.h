#pragma once

#include <QFont>
#include <QRect>

#include "toolkit_a/QCommonWidget.h"

class QPixmap;

// Check box or radio button drawn from a checked and an unchecked image,
// with its caption beside the image.
class QCheckButton : public QCommonWidget
{
    Q_OBJECT
public:
    explicit QCheckButton(QWidget* parent = nullptr);
    ~QCheckButton() override;

    void setCheckImage(QString checkedPath, QString uncheckedPath);
    void setText(QString text);
    QString text() const { return m_strText; }
    void setTextRect(QRect rect) { m_rcText = rect; }
    QRect textRect() const { return m_rcText; }
    QRect imageRect() const { return m_rcImage; }
    void setFont(const QFont& font);
    void adjustSize();
    void setChecked(bool checked);
    bool isChecked() const { return m_nCheckState == 2; }
    int checkState() const { return m_nCheckState; }
    void setButtonType(bool radio) { m_bRadio = radio; }

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // A press or Space: a check box flips, a radio button comes on.
    void toggle();

    QString m_strText;
    QRect m_rcText;
    QPixmap* m_pChecked = nullptr;
    QPixmap* m_pUnchecked = nullptr;
    QRect m_rcImage;
    bool m_bRadio = false;
    int m_nCheckState = 0;
    QFont m_fontMetrics;
};
