/*
 * Asks whether closing the window should exit or minimize to the tray, and whether to ask again.
 * InitCtrl dresses the controls and presets the choice from the settings; placeControls then
 * computes the positions and the window size from the real widths of the texts. setConverting adds
 * or removes the warning line and lays everything out again. The dialog only reads settings: the
 * answers are taken from isCloseDlg and isNoShowThisDlg.
 */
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
    setTitle(QStringLiteral("Veltrano Video Converter"));
    setWindowTitle(QStringLiteral("Veltrano Video Converter"));
    InitCtrl();
    // Has to follow InitCtrl, which creates the warning label and sets the fonts and captions that
    // are measured.
    placeControls();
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
    // Its caption is also the tool tip, for a translation that still does not fit.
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

    m_btnOk->setBtnText(tr("Ok"));
    m_btnCancel->setBtnText(tr("Cancel"));
    // Cancel is hidden but stays connected and placed; it does not count towards the window's
    // width.
    m_btnCancel->hide();
    m_radioMin->setText(tr("Minimize to Tray"));
    m_radioClose->setText(tr("Exit"));
    m_chkNote->setText(tr("Don't show this window again"));
    m_chkNote->setToolTip(m_chkNote->text());

    // The dialog is the label's parent and so deletes it.
    m_labRunning = new QLabel(tr("A conversion is running. Exit will stop it."), this);
    m_labRunning->setObjectName(QStringLiteral("m_labRunning"));
    m_labRunning->setFont(font);
    QPalette palette = m_labRunning->palette();
    palette.setColor(QPalette::All, QPalette::WindowText, text);
    m_labRunning->setPalette(palette);
    // Fitted after the font is set, since placeControls uses this height for the shift and this
    // width for the window.
    m_labRunning->adjustSize();
    m_labRunning->hide();

    // Only the exact text Y selects Exit; any other value selects Minimize to Tray.
    const bool exits = QVideoSettingXml::GetItemValue("CLOSE_ITEM", "bIsCloseDlg", "Y") == QLatin1String("Y");
    m_radioClose->setChecked(exits);
    m_radioMin->setChecked(!exits);

    connect(closeButton(), &QPushButton::clicked, this, &QWidget::close);
    connect(m_btnCancel, &QPushButton::clicked, this, &QWidget::close);
    connect(m_btnOk, &QPushButton::clicked, this, &QDialog::accept);
    // Enter is Ok, unless another button has the focus.
    m_btnOk->setDefault(true);
    // clicked comes only from the user, not from setChecked, so the slot can set both buttons
    // without calling itself again.
    connect(m_radioClose, &QCheckButton::clicked, this, &QShowCloseDlg::OnClickRadio);
    connect(m_radioMin, &QCheckButton::clicked, this, &QShowCloseDlg::OnClickRadio);
}

// The note box takes its whole caption, Ok sits 4 pixels after it, and the
// dialog widens to hold both; the running note pushes the rest down.
void QShowCloseDlg::placeControls()
{
    // isVisibleTo asks whether the label would show once the dialog does. isVisible would be false
    // before the dialog opens and the warning would get no room. A label 14 high shifts the rest
    // by 22.
    const int shift = m_labRunning->isVisibleTo(this) ? m_labRunning->height() + 8 : 0;
    m_labRunning->move(50, 50);
    m_radioMin->move(50, 55 + shift);
    m_radioClose->move(50, 80 + shift);
    m_chkNote->adjustSize();
    m_chkNote->resize(qMax(191, m_chkNote->width()), m_chkNote->height());
    const int textLeft = m_chkNote->textRect().left();
    // The text area runs from its present left edge to the end of the box, so the widened box
    // gives its room to the caption.
    m_chkNote->setTextRect(QRect(textLeft, 0, m_chkNote->width() - textLeft, m_chkNote->height()));
    m_chkNote->move(35, 120 + shift);
    // QRect::right() is left + width - 1, hence the + 1. A note box 191 wide at x = 35 ends at
    // 225, so Ok starts at 230.
    const int okX = m_chkNote->geometry().right() + 1 + 4;
    m_btnOk->move(okX, 120 + shift);
    m_btnCancel->move(okX, 125 + shift);
    const int right =
        qMax(m_btnOk->geometry().right(), m_labRunning->isVisibleTo(this) ? m_labRunning->geometry().right() : 0);
    // With Ok 60 wide its right edge is 289, and 289 + 1 + 35 gives the minimum of 325. A longer
    // caption or warning widens the window from there, keeping 35 pixels at the right.
    setFixedSize(qMax(325, right + 1 + 35), 170 + shift);
}

void QShowCloseDlg::setConverting(bool converting)
{
    // Set before placeControls, which reads the label's visibility to choose the shift and the
    // size.
    m_labRunning->setVisible(converting);
    placeControls();
}

bool QShowCloseDlg::isNoShowThisDlg() const
{
    // Only state 2, the value of Qt::Checked, counts; a partial check would not.
    return m_chkNote->checkState() == 2;
}

bool QShowCloseDlg::isCloseDlg() const
{
    return m_radioClose->isChecked();
}

void QShowCloseDlg::OnClickRadio()
{
    // Both buttons are set from the sender, so exactly one ends up checked, even when the click
    // was on the one already chosen.
    const bool closeSent = sender() == m_radioClose;
    m_radioClose->setChecked(closeSent);
    m_radioMin->setChecked(!closeSent);
}

void QShowCloseDlg::paintEvent(QPaintEvent* event)
{
    QNinePointsImageDialog::paintEvent(event);
}
