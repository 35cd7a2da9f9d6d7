/*
 * Puts windows on top and forwards requests to show a file to the toolkit or the native layer.
 */
#include "editor/VECommonClass.h"

#include <QWidget>

#include "core/native/BqCommonInterface.h"
#include "toolkit_b/system/QUiCommonInterface.h"

void VECommonClass::setWindowTopHint(void* widget)
{
    // The cast checks nothing: the pointer must have been a QWidget* when it became void*. Only
    // null is caught.
    auto* w = static_cast<QWidget*>(widget);
    if (!w)
        return;
    const bool shown = w->isVisible();
    w->setWindowFlags(w->windowFlags() | Qt::WindowStaysOnTopHint);
    // Changing the flags hides a shown window.
    if (shown)
        w->show();
}

void VECommonClass::setOpenFinder(QWidget* window, QString path)
{
    QUiCommonInterface::revealInFileManager(window, BqCommonInterface::revealPath(path.toStdString()));
}

bool VECommonClass::setOpenFinder(QString path, QString* error)
{
    return BqCommonInterface::showFileInFolder(path.toStdString(), error);
}
