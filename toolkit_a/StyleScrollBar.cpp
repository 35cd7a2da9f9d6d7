/*
 * Builds the look of a vertical scroll bar as one growing style sheet. The constructor sets the
 * base rules, and the two arrow setters add rules to them, with an image path filled in. Since a
 * later rule wins over an equal earlier one, calling a setter again replaces the picture it gave
 * before.
 */
#include "toolkit_a/StyleScrollBar.h"

StyleScrollBar::StyleScrollBar(QWidget* parent)
    : QScrollBar(parent)
{
    setStyleSheet("QScrollBar:vertical{width:8px;background:rgba(0,0,0,0%);margin:0px,0px,0px,0px;padding-top:9px;"
                  "padding-bottom:9px;}QScrollBar::handle:vertical{width:8px;background:rgba(80,80,80,100%); "
                  "border-radius:4px;min-height:20;}QScrollBar::handle:vertical:hover{width:8px;"
                  "background:rgba(104,104,104,100%); border-radius:4px;min-height:20;}QScrollBar::add-page:vertical,"
                  "QScrollBar::sub-page:vertical{background:rgba(0,0,0,10%);border-radius:4px;}");
}

void StyleScrollBar::appendRule(const QString& rule, QString path)
{
    // An empty path adds no rule, so a caller can leave out the hover picture.
    if (path.isEmpty())
        return;
    // In a style sheet a backslash starts an escape, so Windows paths need forward slashes.
    path.replace('\\', '/');
    // arg() runs on the new rule alone, so a %1 inside an earlier path is not touched.
    setStyleSheet(styleSheet() + rule.arg(path));
}

void StyleScrollBar::setImageUpallow(QString normalPath, QString hoverPath)
{
    appendRule("QScrollBar::sub-line:vertical{height:9px;width:8px;border-image:url(%1);subcontrol-position:top;}",
               normalPath);
    appendRule(
        "QScrollBar::sub-line:vertical:hover{height:9px;width:8px;border-image:url(%1);subcontrol-position:top;}",
        hoverPath);
}

void StyleScrollBar::setImageDownallow(QString normalPath, QString hoverPath)
{
    appendRule("QScrollBar::add-line:vertical{height:9px;width:8px;border-image:url(%1);subcontrol-position:bottom;}",
               normalPath);
    appendRule("QScrollBar::add-line:vertical:hover{height:9px;width:8px;border-image:url(%1);"
               "subcontrol-position:bottom;}",
               hoverPath);
}
