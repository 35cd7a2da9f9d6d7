/*
 * Declares a spin box that leaves its step buttons to a QBQStepButtons helper, which it owns. The
 * helper's create() template connects the buttons to slots of this class.
 */
#pragma once

#include "toolkit_b/controls/QBQBaseRectImageDraw.h"

#include <QSpinBox>

class QBQStepButtons;

// A skinned spin box with two stacked step buttons that repeat while held.
class QBQSpinBox : public QSpinBox, public QBQBaseRectImageDraw
{
    Q_OBJECT
public:
    explicit QBQSpinBox(QWidget* parent = nullptr);
    ~QBQSpinBox() override;

    bool setBackgroundImage(QString path);
    void setUpAndDownBtnImage(QString upPath, QString downPath, bool keepSize);
    void setBtnMargins(int left, int top, int right, int bottom);
    void setBtnMargins(QMargins margins);
    QBQStepButtons* stepButtons() const { return d; }
    void setTextMargins(int left, int top, int right, int bottom);

public slots:
    // QBQStepButtons::create() refers to these two slots as &Host::pressBtn and &Host::releseBtn,
    // so the spelling has to match there.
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
