// Shared by the format dialog's tests: a clean settings folder per test,
// presses as the user makes them, and closing the one warning box.
#pragma once

#include <QApplication>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTimer>
#include <QtTest>

#include "common/QIAnyUtil.h"
#include "common/QVideoSettingXml.h"
#include "toolkit_b/frame/QBQMessageBox.h"

namespace ft {

inline void clearSettings()
{
    QFile::remove(QVideoSettingXml::settingFilePath());
    QFile::remove(QVideoSettingXml::customFormatFilePath());
}

inline QString setting(const QString& group, const QString& key)
{
    // A marker default shows a missing item.
    return QVideoSettingXml::GetItemValue(group, key, "<missing>");
}

inline bool settingsHold(const QString& group, const QString& key)
{
    QFile file(QVideoSettingXml::settingFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QDomDocument doc;
    if (!doc.setContent(&file))
        return false;
    const QDomElement item = doc.documentElement().firstChildElement(group);
    return !item.isNull() && item.hasAttribute(key);
}

inline void press(QWidget* w, Qt::MouseButton button = Qt::LeftButton, QPoint at = QPoint(5, 5))
{
    QMouseEvent event(QEvent::MouseButtonPress, at, w->mapToGlobal(at), button, button, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

inline void doubleClick(QWidget* w, QPoint at = QPoint(5, 5))
{
    QMouseEvent event(QEvent::MouseButtonDblClick, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

// Closes every message box that opens while it lives, counting them and
// keeping the last text.
class MessageCloser : public QObject
{
public:
    int count = 0;
    QString lastText;
    // The last box as it showed: skinned or not, and its titles.
    bool lastSkinned = false;
    QString lastWindowTitle;
    QString lastTitle;

    MessageCloser()
    {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (auto* box = qobject_cast<QMessageBox*>(w)) {
                    if (box->isVisible()) {
                        ++count;
                        lastSkinned = false;
                        lastText = box->text();
                        lastWindowTitle = box->windowTitle();
                        box->accept();
                    }
                } else if (auto* skinned = qobject_cast<QBQMessageBox*>(w)) {
                    if (skinned->isVisible()) {
                        ++count;
                        lastSkinned = true;
                        lastText = skinned->getMessage();
                        lastWindowTitle = skinned->windowTitle();
                        lastTitle = skinned->getTitle();
                        skinned->accept();
                    }
                }
            }
        });
        m_timer.start();
    }

private:
    QTimer m_timer;
};

} // namespace ft
