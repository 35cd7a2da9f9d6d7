#pragma once

#include "toolkit_b/controls/QBQBaseRectImageDraw.h"

#include <QDoubleSpinBox>

class QBQStepButtons;

// A skinned spin box with two stacked step buttons that repeat while held.
class QBQDoubleSpinBox : public QDoubleSpinBox, public QBQBaseRectImageDraw
{
    Q_OBJECT
public:
    explicit QBQDoubleSpinBox(QWidget* parent = nullptr);
    ~QBQDoubleSpinBox() override;

    bool setBackgroundImage(QString path);
    void setUpAndDownBtnImage(QString upPath, QString downPath, bool keepSize);
    void setBtnMargins(int left, int top, int right, int bottom);
    void setBtnMargins(QMargins margins);
    QBQStepButtons* stepButtons() const { return d; }

public slots:
    void pressBtn();
    void releseBtn();

protected:
    void timerEvent(QTimerEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QBQStepButtons* d;
};
