/*
 * Keeps an owned copy of an explicit caption font for widgets derived from it.
 */
#include "toolkit_a/QCommonWidget.h"

#include <QFont>

QCommonWidget::QCommonWidget(QWidget* parent)
    : QWidget(parent)
{
}

QCommonWidget::~QCommonWidget()
{
    delete m_pFont;
}

void QCommonWidget::setFont(const QFont& font)
{
    delete m_pFont;
    m_pFont = new QFont(font);
}
