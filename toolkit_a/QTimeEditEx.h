#pragma once

#include <QTimeEdit>

class QLineEdit;

// A time edit that relays its line edit's signals and reports its steps.
class QTimeEditEx : public QTimeEdit
{
    Q_OBJECT
public:
    explicit QTimeEditEx(QWidget* parent = nullptr);

    QLineEdit* getLindEdit() const { return lineEdit(); }

signals:
    void emitTextEdited(QString text);
    void emitTextChanged(QString text);
    void emitTextFinish();
    void emitStepUp();
    void emitStepDown();

public slots:
    void stepUp();
    void stepDown();
};
