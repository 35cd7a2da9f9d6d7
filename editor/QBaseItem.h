/*
 * Declares a list entry whose integer state picks its background colour and whose signals tell
 * plain, Shift, Ctrl and menu clicks apart.
 */
#pragma once

#include <QColor>
#include <QWidget>

// A clickable list entry that fills itself with the colour of its state.
class QBaseItem : public QWidget
{
    Q_OBJECT
public:
    // The values index the colour array, so their order must match it.
    enum QMouseState
    {
        MouseNormal = 0,
        MouseHover = 1,
        MouseSelected = 2
    };

    explicit QBaseItem(QWidget* parent = nullptr);

    void setBackgroundColor(QColor normal, QColor hover, QColor selected, QColor other);
    void setBackgroundColor(QColor colour);
    // Virtual, so a subclass can follow the state changes made by the mouse handlers too.
    virtual void setMouseState(int state);
    int getMouseState() const { return m_nMouseState; }
    QColor stateColor() const;

signals:
    void emitMousePress();
    void emitMouseShiftPress();
    void emitMouseCtrlPress();
    void emitShowTreeMenu();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void enterEvent(QEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    int m_nMouseState = MouseNormal;
    // Normal, hover, selected, and the fallback for other states.
    QColor m_colors[4] = {QColor(53, 53, 68), QColor(60, 60, 77), QColor(60, 60, 77), QColor(53, 53, 68)};
};
