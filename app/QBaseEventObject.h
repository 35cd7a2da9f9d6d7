#pragma once

class QSignalsObject;
class QWidget;

// Pairs a widget with a signals object of its own and lets the widget take drops.
class QBaseEventObject
{
public:
    explicit QBaseEventObject(QWidget* widget);
    ~QBaseEventObject();

    QSignalsObject* signalsObject() const { return m_signals; }
    QWidget* widget() const { return m_widget; }

private:
    QSignalsObject* m_signals = nullptr; // owned by the widget
    QWidget* m_widget = nullptr;
};
