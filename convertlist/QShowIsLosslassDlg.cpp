#include "convertlist/QShowIsLosslassDlg.h"

#include <QKeyEvent>

#include "common/QIAnyUtil.h"

namespace {

QString resource(const char* relative)
{
    return QIAnyUtil::getResourcePath() + QLatin1String(relative);
}

QFont tahoma(const QFont& base, int pixels)
{
    QFont font = base;
    font.setFamily(QStringLiteral("Tahoma"));
    font.setPixelSize(pixels);
    return font;
}

} // namespace

QShowIsLosslassDlg::QShowIsLosslassDlg(QWidget* parent)
    : QBQDialog(parent)
{
    setupUi(this);
    init();
    initControls();
    installEventFilter(this);
    placeControls();
}

QShowIsLosslassDlg::~QShowIsLosslassDlg() = default;

void QShowIsLosslassDlg::init()
{
    setAttribute(Qt::WA_TranslucentBackground, true);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    QBaseDrawWidget::setBackgroundImage(resource("/image/Common_bg/bg_2.png"), false);
    setLogoRect(QRect(135, 5, 0, 0));
    setTitleRect(QRect(0, 8, 0, 0));
    setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    QPalette palette = this->palette();
    palette.setColor(QPalette::All, QPalette::WindowText, QColor(0xFF, 0xFF, 0xFF));
    setPalette(palette);
    setStretchPolicy(stretchNone);
    setFont(tahoma(font(), 12));
    // The product name is not translated.
    setDlgTitle(QStringLiteral("Veltrano Video Converter"));
    setWindowTitle(QStringLiteral("Veltrano Video Converter"));
    setWindowIcon(QIcon(resource("/image/main_logo.png")));
    setMoveTopHeight(30);
    const rectSize corner{80, 80};
    setGridViewInfo(corner, corner, corner, corner);
    resize(481, 163);
}

void QShowIsLosslassDlg::initControls()
{
    m_btnClose->setButtonImage(resource("/image/btn_close.png"), true);
    m_btnMin->setButtonImage(resource("/image/btn_min.png"), true);
    m_btnMax->setButtonImage(resource("/image/btn_max.png"), true);
    m_btnMin->setEnabled(false);
    m_btnMax->setEnabled(false);

    const QColor text(0xD6, 0xD6, 0xD6);
    for (QBQBaseButton* button : {m_btnCancel, m_btnOk}) {
        button->setButtonImage(resource("/image/Common_bg/btn_common.png"), true);
        button->resize(60, 22);
        button->setTextColor(text, text, text, QColor(0x69, 0x68, 0x77));
        button->setFont(tahoma(button->font(), 12));
    }
    m_btnCancel->setText(tr("Cancel"));
    m_btnOk->setText(tr("Ok"));

    m_chkNote->setCheckImage(resource("/image/Common_bg/btn_check_on1.png"),
                             resource("/image/Common_bg/btn_check_off1.png"), QString(), false);
    m_lblMsg->setFont(tahoma(m_lblMsg->font(), 12));
    m_chkNote->setFont(tahoma(m_chkNote->font(), 10));
    for (QWidget* w : {static_cast<QWidget*>(m_chkNote), static_cast<QWidget*>(m_lblMsg)}) {
        QPalette palette = w->palette();
        palette.setColor(QPalette::All, QPalette::WindowText, text);
        w->setPalette(palette);
    }
    m_chkNote->setText(tr("Don't show this window again"));
    m_lblMsg->setText(tr("The files are not in the same format, so they cannot be merged under the high-speed "
                         "mode (lossless)."));
    m_btnCancel->hide();

    connect(m_btnClose, &QPushButton::clicked, this, &QWidget::close);
    connect(m_btnCancel, &QPushButton::clicked, this, &QWidget::close);
    connect(m_btnOk, &QPushButton::clicked, this, &QDialog::accept);
}

bool QShowIsLosslassDlg::isNoShowThisDlg() const
{
    return m_chkNote->isChecked();
}

void QShowIsLosslassDlg::placeControls()
{
    const int W = width();
    const int H = height();
    m_btnClose->move(18, 13);
    m_btnMin->move(m_btnClose->x() + m_btnClose->width() + 8, 13);
    m_btnMax->move(m_btnMin->x() + m_btnMin->width() + 8, 13);
    m_lblMsg->move(60, 42);
    m_chkNote->move(38, m_lblMsg->y() + m_lblMsg->height() + 12);
    const int okY = H - 58 + (50 - m_btnOk->height()) / 2;
    m_btnOk->move(W - 23 - m_btnOk->width(), okY);
    m_btnCancel->move(m_btnOk->x() - 15 - m_btnCancel->width(), okY);
}

bool QShowIsLosslassDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == this && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape)
            return true;
        if (key->key() == Qt::Key_W && key->modifiers() == Qt::ControlModifier) {
            close();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void QShowIsLosslassDlg::resizeEvent(QResizeEvent* event)
{
    QBQDialog::resizeEvent(event);
    placeControls();
}
