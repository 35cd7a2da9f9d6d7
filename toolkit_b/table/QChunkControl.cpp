/*
 * Keeps one heap record per widget pointer and frees the records, not the widgets.
 */
#include "toolkit_b/table/QChunkControl.h"

QChunkControl::~QChunkControl()
{
    for (auto& entry : m_controls)
        delete entry.second;
}

void QChunkControl::addControl(QWidget* widget, controlType type)
{
    if (!widget)
        return;
    auto* attribute = new ControlAttribute;
    attribute->type = type;
    // Adding a widget again replaces its record with a fresh one, which ends the life of pointers
    // obtained earlier from getControlAttribute.
    auto it = m_controls.find(widget);
    if (it != m_controls.end()) {
        delete it->second;
        it->second = attribute;
    } else {
        m_controls.emplace(widget, attribute);
    }
}

QChunkControl::ControlAttribute* QChunkControl::getControlAttribute(QWidget* widget) const
{
    const auto it = m_controls.find(widget);
    return it == m_controls.end() ? nullptr : it->second;
}
