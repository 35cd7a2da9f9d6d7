#include "format/CategoriesBtnWgt.h"

#include "toolkit_a/QTextImageButton.h"

CategoriesBtnWgt::CategoriesBtnWgt(QWidget* parent)
    : QWidget(parent)
{
    setupUi(this);
    // The row sits at the strip's own top; the spacer takes the rest.
    setLayout(m_Layout);
    delete layoutWidget;
    layoutWidget = nullptr;
}

CategoriesBtnWgt::~CategoriesBtnWgt() = default;

void CategoriesBtnWgt::AddBtnItem(QTextImageButton* btn)
{
    if (btn)
        m_BtnHlLayout->addWidget(btn, 0);
}

void CategoriesBtnWgt::paintEvent(QPaintEvent*)
{
}
