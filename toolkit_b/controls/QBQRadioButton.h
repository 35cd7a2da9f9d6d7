#pragma once

#include "toolkit_b/controls/QBQBaseBoxDraw.h"
#include "toolkit_b/controls/QBQBaseButtonDraw.h"

#include <QRadioButton>

class QBQRadioButtonPrivate;

// A skinned radio button, drawn either as a box with text or, in button
// mode, as a push button whose pressed frame marks the checked choice.
class QBQRadioButton : public QRadioButton, public QBQBaseBoxDraw, public QBQBaseButtonDraw
{
    Q_OBJECT
public:
    explicit QBQRadioButton(QWidget* parent = nullptr);
    explicit QBQRadioButton(const QString& text, QWidget* parent = nullptr);
    ~QBQRadioButton() override;

    void setCheckImage(QString first, QString second, bool buttonMode, bool twoFrames);
    void adjustSize();
    bool isButtonMode() const;
    void setBtnIcon(QString path);
    void setIconRect(QRect rect);
    void setAlignment(Qt::Alignment alignment);
    Qt::Alignment alignment() const;
    void setTextRect(QRect rect);
    void seedClick() { click(); }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QBQRadioButtonPrivate* d;
};
