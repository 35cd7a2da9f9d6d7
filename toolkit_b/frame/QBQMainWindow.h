/*
 * Feeds one set of window events to two bases. Mouse, focus and paint events reach QMainWindow
 * first and the frame code second, so the frame paints on top. Resizing and showing lead to
 * resetControlLocation, which places the controls again for the new size.
 */
#pragma once

#include "toolkit_b/frame/QBaseDrawWidget.h"

#include <QMainWindow>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QPaintEvent>

// The skinned frameless main window.
class QBQMainWindow : public QMainWindow, public QBaseDrawWidget
{
    Q_OBJECT
public:
    // The base order matters: the QMainWindow part is built before the mixin is handed this. A
    // subclass overriding one of the handlers below must call this class's version to keep both
    // halves working.
    explicit QBQMainWindow(QWidget* parent)
        : QMainWindow(parent)
        , QBaseDrawWidget(this, dlgMainWindow)
    {
    }

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        QMainWindow::mousePressEvent(e);
        QBaseDrawWidget::mousePressEvent(e);
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        QMainWindow::mouseReleaseEvent(e);
        QBaseDrawWidget::mouseReleaseEvent(e);
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override
    {
        QMainWindow::mouseDoubleClickEvent(e);
        QBaseDrawWidget::mouseDoubleClickEvent(e);
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        QMainWindow::mouseMoveEvent(e);
        QBaseDrawWidget::mouseMoveEvent(e);
    }
    void focusOutEvent(QFocusEvent* e) override
    {
        QMainWindow::focusOutEvent(e);
        QBaseDrawWidget::focusOutEvent(e);
    }
    void paintEvent(QPaintEvent* e) override
    {
        QMainWindow::paintEvent(e);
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
