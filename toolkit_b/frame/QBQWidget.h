/*
 * Joins a QWidget to the shared frame code: each mouse, focus and paint handler runs the QWidget
 * version first, then passes the same event to QBaseDrawWidget, which receives none by itself.
 */
#pragma once

#include "toolkit_b/frame/QBaseDrawWidget.h"

#include <QWidget>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QPaintEvent>

// A skinned panel embedded in another window: no drag, no resize.
class QBQWidget : public QWidget, public QBaseDrawWidget
{
    Q_OBJECT
public:
    // QWidget is the first base, so it is already built when the frame constructor sets an
    // attribute on it.
    explicit QBQWidget(QWidget* parent)
        : QWidget(parent)
        , QBaseDrawWidget(this, dlgChildWidget)
    {
    }

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        QWidget::mousePressEvent(e);
        QBaseDrawWidget::mousePressEvent(e);
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        QWidget::mouseReleaseEvent(e);
        QBaseDrawWidget::mouseReleaseEvent(e);
    }
    // QWidget's version ignores the event and the frame then accepts it for a child, so this order
    // keeps it from the parent.
    void mouseDoubleClickEvent(QMouseEvent* e) override
    {
        QWidget::mouseDoubleClickEvent(e);
        QBaseDrawWidget::mouseDoubleClickEvent(e);
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        QWidget::mouseMoveEvent(e);
        QBaseDrawWidget::mouseMoveEvent(e);
    }
    void focusOutEvent(QFocusEvent* e) override
    {
        QWidget::focusOutEvent(e);
        QBaseDrawWidget::focusOutEvent(e);
    }
    void paintEvent(QPaintEvent* e) override
    {
        QWidget::paintEvent(e);
        QBaseDrawWidget::paintEvent(e);
    }
    void resizeEvent(QResizeEvent* e) override
    {
        QWidget::resizeEvent(e);
        resetControlLocation();
    }
    void showEvent(QShowEvent* e) override
    {
        QWidget::showEvent(e);
        resetControlLocation();
    }
};
