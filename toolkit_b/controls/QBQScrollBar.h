/*
 * Declares a scroll bar whose look can be changed at run time through an attribute set held by its
 * own style.
 */
#pragma once

#include "toolkit_b/controls/QBQScrollBarStyleAttribute.h"

#include <QScrollBar>

class QBQScrollBarStyle;

// A flat, frameless scroll bar drawn by its own proxy style.
class QBQScrollBar : public QScrollBar
{
    Q_OBJECT
public:
    explicit QBQScrollBar(QWidget* parent = nullptr);
    QBQScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);
    ~QBQScrollBar() override;

    void InitScrollBar();
    // Hides the non-virtual base setter; a call through a QScrollBar pointer skips the thickness
    // update.
    void setOrientation(Qt::Orientation orientation);
    void setStyleAttribute(QBQScrollBarStyleAttribute attribute);
    QBQScrollBarStyleAttribute styleAttribute() const;
    QBQScrollBarStyle* scrollBarStyle() const { return m_style; }

private:
    void fixThickness();

    QBQScrollBarStyle* m_style = nullptr;
};
