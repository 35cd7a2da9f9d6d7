/*
 * Builds a frameless, fixed-size message box from images and lays it out when it is shown. The
 * constructor sets the frame and InitCtrl dresses the controls; setMsgText then supplies the text,
 * and showEvent centres it by its measured size. Set the text before showing the box, because the
 * positions are worked out only in showEvent.
 */
#include "app/QMessageCommonDlg.h"

#include "app/AppWebAddress.h"
#include "common/QIAnyUtil.h"
#include "toolkit_a/QImageButton.h"

namespace {

QString resource(const char* relative)
{
    return QIAnyUtil::getResourcePath() + QLatin1String(relative);
}

} // namespace

QMessageCommonDlg::QMessageCommonDlg(QWidget* parent)
    : QNinePointsImageDialog(parent)
{
    setupUi(this);
    setAttribute(Qt::WA_TranslucentBackground, true);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setBackgroundImage(resource("/image/Common_bg/bg_2.png"), false);
    setTitleRect(QRect(0, 5, 0, 0));
    setTextPixelSize(12);
    setTitle(QStringLiteral("Veltrano Video Converter"));
    setTextColor(Qt::white);
    setMoveTop(30);
    const rectSize corner{80, 80};
    setGridViewInfo(corner, corner, corner, corner);
    setFixedSize(380, 170);
    InitCtrl();
}

void QMessageCommonDlg::InitCtrl()
{
    m_btnOk->setBtnImageAndText(resource("/image/Common_bg/btn_common2.png"), tr("Ok"), 12);
    m_btnOk->setTextColor(Qt::white, Qt::white, Qt::white, Qt::white);
    connect(m_btnOk, &QPushButton::clicked, this, &QDialog::accept);
    // Enter is Ok, unless another button has the focus.
    m_btnOk->setDefault(true);
    addCloseBtn(resource("/image/btn_close.png"), true);
    connect(closeButton(), &QPushButton::clicked, this, &QWidget::close);
    closeButton()->move(16, 13);
    addMinBtn(resource("/image/btn_min.png"), true);
    addMaxBtn(resource("/image/btn_max.png"), true);

    QFont font = m_labMsg->font();
    font.setFamily(QStringLiteral("helvetica neue"));
    font.setPixelSize(13);
    m_labMsg->setFont(font);
    m_labLink->setFont(font);
    QPalette palette;
    palette.setColor(QPalette::WindowText, QColor(214, 214, 214));
    m_labMsg->setPalette(palette);

    m_labLink->setText(AppWebAddress::linkHtml(AppWebAddress::downloadUrl(), "#ff9c9c"));
    m_labLink->adjustSize();
    connect(m_labLink, &QLabel::linkActivated, this, &QMessageCommonDlg::OnClickLink);
}

void QMessageCommonDlg::setMsgText(QString text)
{
    m_labMsg->setText(text);
    // showEvent centres the label by its width and height, so it has to be fitted to the new text
    // here.
    m_labMsg->adjustSize();
}

// The address carried by the signal is ignored; the download address is asked for again at the
// click.
void QMessageCommonDlg::OnClickLink(QString)
{
    AppWebAddress::open(this, AppWebAddress::downloadUrl());
}

void QMessageCommonDlg::showEvent(QShowEvent* event)
{
    QNinePointsImageDialog::showEvent(event);
    const int w = width();
    const int h = height();
    const int x = (w - m_labMsg->width()) / 2;
    // The message is centred in the height left after 88 pixels, then lowered by 22: in a box 170
    // high, a label 16 high lands at (170 - 88 - 16) / 2 + 22 = 55, and the link at 55 + 16 + 4 =
    // 75.
    m_labMsg->move(x, (h - 88 - m_labMsg->height()) / 2 + 22);
    m_labLink->move(x, m_labMsg->y() + m_labMsg->height() - 1 + 5);
    // Measured from the right and bottom edges, so the button keeps its margins of 28 and 20
    // whatever its size.
    m_btnOk->move(w - 28 - m_btnOk->width(), h - 20 - m_btnOk->height());
}
