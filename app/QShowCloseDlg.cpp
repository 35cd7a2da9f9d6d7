#include "app/QShowCloseDlg.h"

#include "common/QIAnyUtil.h"
#include "common/QVideoSettingXml.h"
#include "toolkit_a/QImageButton.h"

namespace {

QString resource(const char* relative)
{
    return QIAnyUtil::getResourcePath() + QLatin1String(relative);
}

} // namespace

QShowCloseDlg::QShowCloseDlg(QWidget* parent)
    : QNinePointsImageDialog(parent)
{
    setupUi(this);
    setAttribute(Qt::WA_TranslucentBackground, true);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setBackgroundImage(resource("/image/Common_bg/bg_2.png"), false);
    setLogoRect(QRect(70, 5, 0, 0));
    setTitleRect(QRect(0, 8, 0, 0));
    setTextPixelSize(11);
    setTextColor(Qt::white);
    setMoveTop(30);
    const rectSize corner{50, 50};
    setGridViewInfo(corner, corner, corner, corner);
    setFixedSize(325, 170);
    InitCtrl();
}

void QShowCloseDlg::InitCtrl()
{
    addCloseBtn(resource("/image/btn_close.png"), true);
    m_btnCancel->setBtnImageAndText(resource("/image/Common_bg/btn_common.png"), tr("Cancel"), 9);
    m_btnCancel->setImgBtnRect(QRect(0, 0, 60, 22));
    m_btnOk->setBtnImageAndText(resource("/image/Common_bg/btn_common.png"), tr("Ok"), 9);
    m_btnOk->setImgBtnRect(QRect(0, 0, 60, 22));
    const QColor text(214, 214, 214);
    m_btnCancel->setTextColor(text, text, text, QColor(55, 55, 55));
    m_btnOk->setTextColor(text, text, text, QColor(55, 55, 55));
    closeButton()->move(16, 13);
    addMinBtn(resource("/image/btn_min.png"), true);
    addMaxBtn(resource("/image/btn_max.png"), true);

    m_radioMin->setCheckImage(resource("/image/Common_bg/Edit_selections_yes.png"),
                              resource("/image/Common_bg/Edit_selections_no.png"));
    m_radioClose->setCheckImage(resource("/image/Common_bg/Edit_selections_yes.png"),
                                resource("/image/Common_bg/Edit_selections_no.png"));
    m_radioMin->setButtonType(true);
    m_radioClose->setButtonType(true);
    // The box ends 4 pixels left of Ok, so a click on Ok never ticks it; a
    // text too long for it is shortened and shown whole as the tool tip.
    m_chkNote->resize(191, m_chkNote->height());
    m_chkNote->setCheckImage(resource("/image/Common_bg/btn_check_on1.png"),
                             resource("/image/Common_bg/btn_check_off1.png"));
    m_btnCancel->setTextPixelSize(11);
    m_btnOk->setTextPixelSize(11);

    QFont font = m_radioMin->font();
    font.setFamily(QStringLiteral("helvetica neue"));
    font.setPointSize(11);
    for (QCheckButton* button : {m_radioMin, m_radioClose, m_chkNote}) {
        button->setFont(font);
        button->setTextColor(text);
    }

    m_btnOk->move(230, 120);
    m_btnOk->setBtnText(tr("Ok"));
    m_btnCancel->move(230, 125);
    m_btnCancel->setBtnText(tr("Cancel"));
    m_btnCancel->hide();
    m_radioMin->move(50, 55);
    m_radioMin->setText(tr("Minimize to Tray"));
    m_radioClose->move(50, 80);
    m_radioClose->setText(tr("Exit"));
    m_chkNote->move(35, 120);
    m_chkNote->setText(tr("Don't show this window again"));
    m_chkNote->setToolTip(m_chkNote->text());

    const bool exits = QVideoSettingXml::GetItemValue("CLOSE_ITEM", "bIsCloseDlg", "Y") == QLatin1String("Y");
    m_radioClose->setChecked(exits);
    m_radioMin->setChecked(!exits);

    connect(closeButton(), &QPushButton::clicked, this, &QWidget::close);
    connect(m_btnCancel, &QPushButton::clicked, this, &QWidget::close);
    connect(m_btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_radioClose, &QCheckButton::clicked, this, &QShowCloseDlg::OnClickRadio);
    connect(m_radioMin, &QCheckButton::clicked, this, &QShowCloseDlg::OnClickRadio);
}

bool QShowCloseDlg::isNoShowThisDlg() const
{
    return m_chkNote->checkState() == 2;
}

bool QShowCloseDlg::isCloseDlg() const
{
    return m_radioClose->isChecked();
}

void QShowCloseDlg::OnClickRadio()
{
    const bool closeSent = sender() == m_radioClose;
    m_radioClose->setChecked(closeSent);
    m_radioMin->setChecked(!closeSent);
}

void QShowCloseDlg::paintEvent(QPaintEvent* event)
{
    QNinePointsImageDialog::paintEvent(event);
}
