/*
 * Shows a row of text buttons that work as tabs, with at most one of them current. Selection by
 * code and by mouse takes the same route: setSelectedTag clicks the button, the click arrives in
 * onButton, and that slot moves the checked state to the new button and emits its index. The other
 * calls address buttons by index, so they do nothing until createTag has filled the row.
 */
#include "editor/QVideoEditTag.h"

#include "editor/QVEInitCtrlStyle.h"
#include "toolkit_b/controls/QBQBaseButton.h"

#include <QHBoxLayout>
#include <QSpacerItem>
#include <QVBoxLayout>

void Ui::QVideoEditTag::setupUi(QWidget* form)
{
    form->setObjectName("QVideoEditTag");
    form->resize(1035, 24);
    form->setWindowTitle("Form");
    verticalLayoutWidget = new QWidget(form);
    verticalLayoutWidget->setObjectName("verticalLayoutWidget");
    verticalLayoutWidget->setGeometry(60, 90, 821, 171);
    m_verticalLayout = new QVBoxLayout();
    m_verticalLayout->setObjectName("m_verticalLayout");
    m_verticalLayout->setContentsMargins(0, 0, 0, 0);
    horizontalLayout_4 = new QHBoxLayout();
    horizontalLayout_4->setObjectName("horizontalLayout_4");
    horizontalLayout_4->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_horizontalLayout = new QHBoxLayout();
    m_horizontalLayout->setObjectName("m_horizontalLayout");
    horizontalLayout_4->addLayout(m_horizontalLayout);
    horizontalLayout_4->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_verticalLayout->addLayout(horizontalLayout_4);
    m_verticalLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
}

QVideoEditTag::QVideoEditTag(QWidget* parent)
    : QWidget(parent)
{
    ui.setupUi(this);
    // The outer layout was made without a parent; from here the bar owns it and the layouts nested
    // in it.
    setLayout(ui.m_verticalLayout);
}

QVideoEditTag::~QVideoEditTag()
{
    deleteButtons();
}

void QVideoEditTag::deleteButtons()
{
    qDeleteAll(m_buttons);
    m_buttons.clear();
    // This pointer refers to one of the buttons just deleted, and onButton would otherwise use it
    // at the next click.
    m_pCurrentButton = nullptr;
}

void QVideoEditTag::createTag(QStringList names)
{
    // An empty list leaves the present tabs as they are.
    if (names.isEmpty())
        return;
    deleteButtons();
    m_tagNames = names;
    for (const QString& name : names) {
        QBQBaseButton* button = initButton(name);
        button->setFixedHeight(25);
        button->setTextRect(QRect(0, 0, 0, 15));
        m_buttons.append(button);
        ui.m_horizontalLayout->addWidget(button);
    }
}

QBQBaseButton* QVideoEditTag::initButton(QString name)
{
    auto* button = new QBQBaseButton(this);
    button->setText(name);
    button->setButtonImage(QVEInitCtrlStyle::skinPath("tab_btn_bg_image.png"), true);
    button->setTextColor(QColor(214, 214, 214), QColor(214, 214, 214), QColor(146, 52, 255), QColor(105, 104, 119));
    QVEInitCtrlStyle::SetFont(button, 12);
    // setChecked in onButton has no effect on a button that is not checkable.
    button->setCheckable(true);
    connect(button, &QBQBaseButton::clicked, this, &QVideoEditTag::onButton);
    return button;
}

// Hidden by setHiddenTag, not merely not shown yet with its bar.
static bool isTagHidden(const QWidget* button)
{
    // Both attributes are needed: a child that has not been shown yet also counts as hidden, but
    // without the explicit mark.
    return button->testAttribute(Qt::WA_WState_ExplicitShowHide) && button->testAttribute(Qt::WA_WState_Hidden);
}

void QVideoEditTag::setSelectedTag(int index)
{
    if (index < 0 || index >= m_buttons.size())
        return;
    // Moves on to the next tab that is not hidden: with 1 to 4 hidden, a request for 1 ends at 5.
    // The search does not turn back, so with no such tab to the right nothing is clicked.
    while (index < m_buttons.size() && isTagHidden(m_buttons.at(index)))
        ++index;
    m_nCurrentIndex = index;
    if (index >= m_buttons.size())
        return;
    // A disabled (already selected) tab ignores the click, as a user's would be.
    m_buttons.at(index)->click();
}

void QVideoEditTag::onButton()
{
    // sender() is null when the slot is called directly instead of through a signal.
    auto* button = qobject_cast<QBQBaseButton*>(sender());
    if (!button)
        return;
    if (m_pCurrentButton) {
        m_pCurrentButton->setChecked(false);
        m_pCurrentButton->setEnabled(true);
    }
    m_pCurrentButton = button;
    button->setChecked(true);
    button->setEnabled(false);
    // Emitted last, so receivers find the new tab already current. The index counts hidden tabs
    // too.
    emit emitSelectedTag(m_buttons.indexOf(button));
}

void QVideoEditTag::setHiddenTag(int index)
{
    if (index < 0 || index >= m_buttons.size())
        return;
    m_buttons.at(index)->hide();
    m_buttons.at(index)->setEnabled(false);
}

void QVideoEditTag::setShownTag(int index)
{
    if (index < 0 || index >= m_buttons.size())
        return;
    QBQBaseButton* button = m_buttons.at(index);
    button->show();
    // The selected tab stays disabled so that it cannot be chosen again.
    button->setEnabled(button != m_pCurrentButton);
}

void QVideoEditTag::setDisableTag(int index, bool disable)
{
    if (index < 0 || index >= m_buttons.size())
        return;
    m_buttons.at(index)->setEnabled(!disable);
}

void QVideoEditTag::setBackgroundColor(QColor colour)
{
    m_bgColor = colour;
}
