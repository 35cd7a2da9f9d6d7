#pragma once

#include <QColor>
#include <QFont>
#include <QMargins>
#include <QPalette>
#include <QPoint>
#include <QSize>
#include <QString>

// The look of one message box; defaults come from the project settings.
class QBQMessageBoxOption
{
public:
    QBQMessageBoxOption();
    QBQMessageBoxOption(const QBQMessageBoxOption&) = default;
    QBQMessageBoxOption& operator=(const QBQMessageBoxOption&) = default;

    QString strOk = QStringLiteral("OK");
    QString strCancel = QStringLiteral("Cancel");
    QString strYes = QStringLiteral("Yes");
    QString strNo = QStringLiteral("No");
    QFont btnFont;
    QColor btnTextNormal = QColor(0, 0, 0);
    QColor btnTextHover = QColor(0, 0, 0);
    QColor btnTextPressed = QColor(0, 0, 0);
    QColor btnTextDisabled = QColor(0, 0, 0);
    int btnMargin = 20;  // between the outer answer buttons and the side margins
    int btnSpacing = 15; // between neighbouring answer buttons
    QPalette palette;    // window text colours the title, text the message
    QFont titleFont;
    QFont messageFont;
    int dlgTop = 22;
    int dlgBottom = 50;
    QMargins transparentMargins;
    QPoint closeBtnOffset;
    QSize fixedSize = QSize(-1, -1); // a dimension above 0 is used, not below the minimum
    int iconOffsetY = 0;             // pixels the icon is raised above centre
};
