/*
 * Declares a header view that combines skin pictures, a check box in one column and a list of
 * columns closed to sorting. A model's check summary can be connected to OnStateChanged and
 * checkChange to the model's bool slot, which keeps box and rows in step.
 */
#pragma once

#include <QHeaderView>

class QBQCheckBox;
class QCheckHeaderViewPrivate;

// A header drawn from skin images (background, pressed background,
// separator, sort arrows) with a tri-state check box selecting all rows.
class QCheckHeaderView : public QHeaderView
{
    Q_OBJECT
public:
    explicit QCheckHeaderView(Qt::Orientation orientation, QWidget* parent = nullptr);
    ~QCheckHeaderView() override;

    // The picture setters return false when the file is missing or cannot be decoded.
    bool setBackgroundImage(QString path);
    bool setSlipImage(QString path);
    bool setSelBackgroundImage(QString path);
    bool setOrderFlagsImage(QString path);
    void setTextColor(QColor colour);
    QColor getTextColor() const;
    void setOrderRightWidth(int width);
    void setCheckPos(int x, int y);
    void setCheckInColumn(int column);
    int checkInColumn() const;
    void setCheckState(Qt::CheckState state);
    Qt::CheckState getCheckState() const;
    void setCheckVisable(bool visible);
    bool getCheckVisable() const;
    void setCheckboxEnable(bool enable);
    bool checkboxEnable() const;
    void setTristate(bool on);
    bool isTristate() const;
    void setCheckImage(QString checked, QString unchecked, QString partial);
    void setSortEnable(int column, bool enable);
    bool sortEnable(int column) const;
    QBQCheckBox* checkBox() const;
    int pressedSection() const;

signals:
    // Emitted from OnClickCheckBox alone; OnStateChanged stays silent, so connecting both
    // directions does not loop.
    void checkChange(bool checkAll);

public slots:
    void OnStateChanged(int state);
    void OnClickCheckBox();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    void InitControls();
    // Takes the slot by reference because it deletes the old pixmap and stores the new pointer in
    // its place.
    bool loadPixmap(QPixmap*& slot, const QString& path);

    QCheckHeaderViewPrivate* d;
};
