/*
 * Replaces the in-class defaults for the fonts, top, bottom and transparent margins with the
 * project settings; other members keep theirs.
 */
#include "toolkit_b/frame/QBQMessageBoxOption.h"

#include "toolkit_b/frame/QProjectConfig.h"

QBQMessageBoxOption::QBQMessageBoxOption()
{
    const QProjectConfig* config = QProjectConfig::getProjectConfig();
    titleFont = config->font();
    messageFont = config->font();
    dlgTop = config->dlgTop();
    dlgBottom = config->dlgBottom();
    transparentMargins = config->getTransparentMargins();
}
