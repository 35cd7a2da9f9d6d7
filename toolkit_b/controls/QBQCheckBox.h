/*
 * Joins Qt's check box behaviour with the skin drawing of QBQBaseBoxDraw. QCheckBox has to stay
 * the first base, because Qt's moc expects the QObject branch first.
 */
#pragma once

#include "toolkit_b/controls/QBQBaseBoxDraw.h"

#include <QCheckBox>

// A skinned check box; a press anywhere on it, its text included, counts.
class QBQCheckBox : public QCheckBox, public QBQBaseBoxDraw
{
    Q_OBJECT
public:
    explicit QBQCheckBox(QWidget* parent = nullptr);
    explicit QBQCheckBox(const QString& text, QWidget* parent = nullptr);

    void setCheckImage(QString checked, QString unchecked, QString partial, bool twoFrames);
    void setCheckImage(QImage* checked, QImage* unchecked, QImage* partial, bool twoFrames, bool owned);
    void adjustSize();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // Clicks on empty space beside the label toggle the box too.
    bool hitButton(const QPoint&) const override { return true; }
};
