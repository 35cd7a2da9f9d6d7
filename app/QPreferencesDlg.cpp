/*
 * Builds a fixed-size settings window with two pages in one scroll area, of which the tabs show
 * one at a time. Both pages are made at the start and live as long as the window, so edits survive
 * a change of tab. The pages read and store their own settings; this class only asks them to save
 * when Ok is clicked. A tab's tag, its place in the list and the page it opens all follow the same
 * order, 0 for General and 1 for Convert.
 */
#include "app/QPreferencesDlg.h"

#include "app/ConvertWidget.h"
#include "app/GeneralWidget.h"
#include "appstyle/QInitCtrlStyle.h"
#include "common/QIAnyUtil.h"
#include "toolkit_b/controls/QBQScrollBar.h"

namespace {

QString resource(const char* relative)
{
    return QIAnyUtil::getResourcePath() + QLatin1String(relative);
}

} // namespace

QPreferencesDlg::QPreferencesDlg(QWidget* parent)
    : QBQDialog(parent)
{
    setupUi(this);
    // Init comes first because InitDlg derives the page size from the window size set there.
    // retranslateUi comes last, when both tabs and both pages exist to receive their texts.
    Init();
    InitBtn();
    InitDlg();
    retranslateUi();
}

QPreferencesDlg::~QPreferencesDlg()
{
    // A child deleted by hand leaves its parent's list, so the parent does not delete it a second
    // time.
    delete m_generalWgt;
    delete m_convertWgt;
    delete m_scrollBar;
}

void QPreferencesDlg::Init()
{
    setWindowTitle(tr("Preferences"));
    QInitCtrlStyle::InitBg3(this);
    // Eight pixels taller than the form: the tabs start below the title strip
    // and the pages keep their full height.
    setFixedSize(466, 324);
    m_btnClose->setButtonImage(resource("/image/btn_close.png"), true);
    m_btnMin->setButtonImage(resource("/image/btn_min.png"), true);
    m_btnMax->setButtonImage(resource("/image/btn_max.png"), true);
    // Both buttons are drawn to complete the title strip but take no clicks.
    m_btnMin->setEnabled(false);
    m_btnMax->setEnabled(false);

    setLayout(m_vLayout);
    // The top margin leaves room for the title strip and the bottom one for the button row, which
    // resetControlLocation places by hand inside those 58 pixels.
    m_vLayout->setContentsMargins(8, 38, 8, 58);
    m_vLayout->setSpacing(0);
    m_Layout->setSpacing(0);
    m_Layout->setContentsMargins(0, 0, 0, 0);
    scrollArea->setFrameStyle(0);
    m_verticalLayout->setContentsMargins(0, 0, 0, 0);
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xFF));
    m_scrollAreaWidget->setPalette(palette);
    m_scrollBar = new QBQScrollBar();
    QInitCtrlStyle::InitBqScrollBar(m_scrollBar);
    // The scroll area takes ownership of the bar, which is why it is created without a parent.
    scrollArea->setVerticalScrollBar(m_scrollBar);
    m_listLayout->setSpacing(0);
    m_listLayout->setContentsMargins(0, 0, 0, 0);
    scrollArea->show();
}

void QPreferencesDlg::InitBtn()
{
    m_btnHLayout->setContentsMargins(0, 0, 0, 0);
    m_btnHLayout->setSpacing(12);
    m_BtnVerticalLayout_3->setContentsMargins(0, 0, 0, 0);
    m_BtnVerticalLayout_3->setSpacing(12);
    for (int i = 0; i < 2; ++i) {
        auto* button = new QBQBaseButton(this);
        // OnLeftBtn picks the page by this tag.
        button->setTag(i);
        QInitCtrlStyle::InitTabBtn(button);
        button->setText(i == 0 ? tr("General") : tr("Convert"));
        // General starts as the current tab, to match the page InitDlg leaves visible. The current
        // tab is disabled, so a click cannot uncheck it.
        if (i == 0) {
            m_currentTab = button;
            button->setChecked(true);
            button->setEnabled(false);
        }
        QInitCtrlStyle::InitFont(button, 12);
        QInitCtrlStyle::InitPalette(button, QPalette::WindowText, QColor(0xD6, 0xD6, 0xD6));
        button->setFixedSize(87, 26);
        connect(button, &QAbstractButton::clicked, this, &QPreferencesDlg::OnLeftBtn);
        m_tabBtnList.append(button);
        m_btnHLayout->addWidget(button);
    }
    QInitCtrlStyle::InitBQButton1(m_btnCancel, 80, 24);
    QInitCtrlStyle::InitBQButton1(m_btnOk, 80, 24);
    connect(m_btnClose, &QAbstractButton::clicked, this, &QWidget::close);
    connect(m_btnCancel, &QAbstractButton::clicked, this, &QWidget::close);
    connect(m_btnOk, &QAbstractButton::clicked, this, &QPreferencesDlg::OnBtnOk);
    // Enter is Ok, unless another button has the focus.
    m_btnOk->setDefault(true);
}

void QPreferencesDlg::InitDlg()
{
    // At 466 by 324 this gives 378 by 202. It is a minimum, so the layout may still stretch a
    // page.
    const QSize pageMinimum(width() - 88, height() - 122);
    m_generalWgt = new GeneralWidget(m_scrollAreaWidget);
    connect(m_generalWgt, &GeneralWidget::sendUpdate, this, &QPreferencesDlg::emitAutoUpdate);
    connect(m_generalWgt, &GeneralWidget::sendLanguageName, this, &QPreferencesDlg::setLanguge);
    m_generalWgt->setMinimumSize(pageMinimum);
    m_convertWgt = new ConvertWidget(m_scrollAreaWidget);
    m_convertWgt->setMinimumSize(pageMinimum);
    m_listLayout->addWidget(m_generalWgt);
    m_listLayout->addWidget(m_convertWgt);
    // Hiding both and then showing one keeps the two pages, which share a layout, from appearing
    // together.
    m_generalWgt->hide();
    m_convertWgt->hide();
    m_generalWgt->show();
}

void QPreferencesDlg::retranslateUi()
{
    // The texts are set by position, so they are touched only when both tabs are in the list.
    if (m_tabBtnList.size() == 2) {
        m_tabBtnList.at(0)->setText(tr("General"));
        m_tabBtnList.at(1)->setText(tr("Convert"));
    }
    m_btnCancel->setText(tr("Cancel"));
    m_btnOk->setText(tr("Ok"));
    if (m_convertWgt)
        m_convertWgt->retranslateUi();
    if (m_generalWgt)
        m_generalWgt->retranslateUi();
}

void QPreferencesDlg::showPreferencesWgt(ShowSettingDlg page)
{
    // Only the pages change here; the tab buttons are not consulted. A value other than the two
    // named ones leaves both pages hidden.
    m_generalWgt->hide();
    m_convertWgt->hide();
    if (page == ShowGeneral)
        m_generalWgt->show();
    else if (page == ShowConvert)
        m_convertWgt->show();
}

void QPreferencesDlg::OnLeftBtn()
{
    auto* button = qobject_cast<QBQBaseButton*>(sender());
    // sender() is null when the slot is called directly instead of by a signal; such a call
    // changes nothing.
    if (!button || button == m_currentTab)
        return;
    if (m_currentTab) {
        // The old tab has to be enabled again, or it could not be clicked to go back.
        m_currentTab->setChecked(false);
        m_currentTab->setEnabled(true);
    }
    m_currentTab = button;
    button->setChecked(true);
    button->setEnabled(false);
    switch (button->getTag()) {
    case 0:
        m_generalWgt->hide();
        m_convertWgt->hide();
        m_generalWgt->show();
        break;
    case 1:
        m_generalWgt->hide();
        m_convertWgt->hide();
        m_convertWgt->show();
        break;
    default:
        break;
    }
}

void QPreferencesDlg::OnBtnOk()
{
    // Saving happens before close(). Cancel and the close button are connected straight to
    // close(), so they pass this by.
    if (m_generalWgt)
        m_generalWgt->saveSetting();
    if (m_convertWgt)
        m_convertWgt->saveSetting();
    close();
}

void QPreferencesDlg::setLanguge(QString)
{
}

void QPreferencesDlg::paintEvent(QPaintEvent* event)
{
    QBQDialog::paintEvent(event);
}

// The base handler is not called. A close event starts out accepted, so the window still closes.
void QPreferencesDlg::closeEvent(QCloseEvent*)
{
}

void QPreferencesDlg::resetControlLocation()
{
    const int w = width();
    const int h = height();
    m_btnClose->move(18, 13);
    m_btnMin->move(m_btnClose->x() + m_btnClose->width() + 8, 13);
    m_btnMax->move(m_btnMin->x() + m_btnMin->width() + 8, 13);
    // With buttons 80 by 24 in a window 466 by 324, Cancel goes to x = 466 - 44 - 160 = 262 and Ok
    // to 466 - 28 - 80 = 358, 16 pixels apart. Both get y = 266 + (50 - 24) / 2 = 279.
    m_btnCancel->move(w - 44 - m_btnCancel->width() - m_btnOk->width(), h - 58 + (50 - m_btnCancel->height()) / 2);
    m_btnOk->move(w - 28 - m_btnOk->width(), h - 58 + (50 - m_btnOk->height()) / 2);
}
