#pragma once

#include <QImage>

#include "toolkit_b/table/QBQStyleButton.h"

class QPainter;

// A progress cell template: laid out in a column's group like the cell
// buttons, never shown itself, and drawn by the style delegate in every row
// with that row's value. It takes no clicks.
class QBQStyleProgress : public QBQStyleButton
{
    Q_OBJECT
public:
    // The role in which the model gives each row's value, unless set.
    static constexpr int ProgressRole = Qt::UserRole + 5;

    explicit QBQStyleProgress(QWidget* parent = nullptr);

    // Track and fill pictures at pixel ratio 2, stretched on a nine grid; the
    // cell takes the track's logical size. False, changing nothing, when the
    // track does not load; a fill that does not load leaves the fill flat.
    bool setProgressImage(QString track, QString fill);
    void setRange(double minimum, double maximum);
    double minimum() const { return m_minimum; }
    double maximum() const { return m_maximum; }
    void setValueRole(int role) { m_role = role; }
    int valueRole() const { return m_role; }

    // Pixels of width the fill covers for value: its share of the range,
    // clamped to it; 0 for an empty range.
    int fillWidth(int width, double value) const;
    // The track over rect and the fill over its left part. Without pictures
    // the palette's Base and Highlight colours stand in.
    virtual void drawProgress(QPainter* painter, const QRect& rect, double value) const;

private:
    QImage m_track;
    QImage m_fill;
    double m_minimum = 0.0;
    double m_maximum = 100.0;
    int m_role = ProgressRole;
};
