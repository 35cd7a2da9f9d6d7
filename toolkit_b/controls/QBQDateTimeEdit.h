#pragma once

#include "toolkit_b/controls/QBQBaseRectImageDraw.h"

#include <QDateTimeEdit>

class QBQStepButtons;

// A skinned date-time edit with repeating step buttons; every change of its
// text, typed or stepped, is announced.
class QBQDateTimeEdit : public QDateTimeEdit, public QBQBaseRectImageDraw
{
    Q_OBJECT
public:
    explicit QBQDateTimeEdit(QWidget* parent = nullptr);
    QBQDateTimeEdit(QVariant value, QVariant::Type type, QWidget* parent = nullptr);
    ~QBQDateTimeEdit() override;

    bool setBackgroundImage(QString path);
    void setUpAndDownBtnImage(QString upPath, QString downPath, bool keepSize);
    void setBtnMargins(int left, int top, int right, int bottom);
    void setBtnMargins(QMargins margins);
    void setTextMargins(int left, int top, int right, int bottom);
    void setTextMargins(QMargins margins);
    QBQStepButtons* stepButtons() const { return d; }
    void stepBy(int steps) override;

signals:
    void emitTimeEdited(QString text);

public slots:
    void stepUp();
    void stepDown();
    void pressBtn();
    void releseBtn();

protected:
    void timerEvent(QTimerEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void init();

    QBQStepButtons* d;
};
