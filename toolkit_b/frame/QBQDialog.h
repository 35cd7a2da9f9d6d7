/*
 * Joins two bases that both want the same events. Mouse, focus and paint events go to QDialog
 * first and then to the frame code, which therefore acts on, and paints over, what the dialog has
 * done. Resizing and showing end in resetControlLocation instead, so the controls are placed for
 * the current size.
 */
#pragma once

#include "toolkit_b/frame/QBaseDrawWidget.h"

#include <QDialog>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QPaintEvent>

// A skinned frameless dialog: QDialog driven by the frame mixin.
class QBQDialog : public QDialog, public QBaseDrawWidget
{
    Q_OBJECT
public:
    // QDialog is listed first among the bases, so it is already constructed when the mixin
    // receives this.
    explicit QBQDialog(QWidget* parent)
        : QDialog(parent)
        , QBaseDrawWidget(this, dlgDialog)
    {
    }

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        QDialog::mousePressEvent(e);
        QBaseDrawWidget::mousePressEvent(e);
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        QDialog::mouseReleaseEvent(e);
        QBaseDrawWidget::mouseReleaseEvent(e);
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override
    {
        QDialog::mouseDoubleClickEvent(e);
        QBaseDrawWidget::mouseDoubleClickEvent(e);
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        QDialog::mouseMoveEvent(e);
        QBaseDrawWidget::mouseMoveEvent(e);
    }
    void focusOutEvent(QFocusEvent* e) override
    {
        QDialog::focusOutEvent(e);
        QBaseDrawWidget::focusOutEvent(e);
    }
    void paintEvent(QPaintEvent* e) override
    {
        QDialog::paintEvent(e);
        QBaseDrawWidget::paintEvent(e);
    }
    void resizeEvent(QResizeEvent* e) override
    {
        QDialog::resizeEvent(e);
        resetControlLocation();
    }
    void showEvent(QShowEvent* e) override
    {
        QDialog::showEvent(e);
        resetControlLocation();
    }
};
