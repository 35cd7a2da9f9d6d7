/*
 * Declares a map from widgets to small attribute records that the map owns.
 */
#pragma once

#include <QtGlobal>

#include <map>

class QWidget;

// Per-record attributes of controls; kept for owners that need them.
class QChunkControl
{
public:
    enum controlType
    {
        controlNone = 0,
        controlButton = 1,
        controlProgress = 2
    };

    struct ControlAttribute
    {
        quint64 words[2] = {0, 0};
        bool flag = false;
        bool shown = true;
        controlType type = controlNone;
    };

    QChunkControl() = default;
    ~QChunkControl();
    // Copying is disabled because two copies would delete the same records.
    QChunkControl(const QChunkControl&) = delete;
    QChunkControl& operator=(const QChunkControl&) = delete;

    void addControl(QWidget* widget, controlType type);
    // Null for a widget that was not added; the record stays owned by this object.
    ControlAttribute* getControlAttribute(QWidget* widget) const;

private:
    std::map<QWidget*, ControlAttribute*> m_controls;
};
