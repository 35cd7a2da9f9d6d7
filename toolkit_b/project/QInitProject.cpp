/*
 * Fills the shared QProjectConfig with this program's values and registers the callback that
 * styles message boxes. InitProject() does both, InitMessageBox() just the callback, and
 * releseProject() drops the settings but leaves the callback registered.
 */
#include "toolkit_b/project/QInitProject.h"

#include "toolkit_b/frame/QBQMessageBox.h"
#include "toolkit_b/frame/QProjectConfig.h"

#include <QCoreApplication>
#include <QObject>
#include <QWidget>

void QInitProject::InitProject(QWidget* widget)
{
    QProjectConfig* config = QProjectConfig::getProjectConfig();
    config->setCompanyName(QStringLiteral("Veltrano"));
    config->setProjectName(QStringLiteral("Veltrano Video Converter"));
    config->setProjectShortName(QStringLiteral("Video Converter"));
    config->setTransparentMargins(8);
    config->setDlgTopAndBottom(22, 50);
    // Without a widget the font in the settings stays as it was.
    if (widget)
        config->setFont(widget->font());
    QBQMessageBox::setOptionCallback(&MessageBoxOptionCallback);
}

void QInitProject::InitMessageBox()
{
    QBQMessageBox::setOptionCallback(&MessageBoxOptionCallback);
}

void QInitProject::releseProject()
{
    QProjectConfig::releaseProjectConfig();
}

// Fills in the option object handed over by the message box code; it keeps no state, so it can run
// any number of times.
void MessageBoxOptionCallback(QBQMessageBoxOption* option)
{
    if (!option)
        return;
    // Translated on each run, so the texts follow the translators installed at that moment, looked
    // up in the QObject context.
    option->strOk = QObject::tr("Ok");
    option->strCancel = QObject::tr("Cancel");
    option->strYes = QObject::tr("Yes");
    option->strNo = QObject::tr("No");
    option->btnTextNormal = QColor(214, 214, 214);
    option->btnTextHover = QColor(214, 214, 214);
    option->btnTextPressed = QColor(53, 52, 64);
    option->btnTextDisabled = QColor(105, 104, 119);
    // The same heights as InitProject() gives to setDlgTopAndBottom(); change both places
    // together.
    option->dlgTop = 22;
    option->dlgBottom = 50;
    option->closeBtnOffset = QPoint(1, 1);
    option->titleFont.setFamily(QStringLiteral("Tahoma"));
    // A pixel size keeps the text height independent of the screen's dots per inch.
    option->titleFont.setPixelSize(12);
    option->messageFont.setFamily(QStringLiteral("Tahoma"));
    option->messageFont.setPixelSize(12);
    option->palette.setBrush(QPalette::All, QPalette::WindowText, QColor(255, 255, 255));
    option->palette.setBrush(QPalette::All, QPalette::Text, QColor(214, 214, 214));
    option->iconOffsetY = -7;
}
