#include "player/QPlayDlg.h"

#include "app/style/QInitCtrlStyle.h"
#include "common/QIAnyUtil.h"
#include "player/PlayBtnWidget.h"
#include "player/PlayerDlgFrame.h"
#include "player/QPlayerWidget.h"
#include "toolkit_b/controls/QBQBaseButton.h"

#include <QCloseEvent>

QPlayDlg::QPlayDlg(QWidget* parent)
    : QBQDialog(parent)
{
    setObjectName(QStringLiteral("QPlayDlg"));
    resize(586, 424);
    m_btnClose = new QBQBaseButton(this);
    m_btnClose->setObjectName(QStringLiteral("m_btnClose"));
    m_btnMin = new QBQBaseButton(this);
    m_btnMin->setObjectName(QStringLiteral("m_btnMin"));
    m_btnMax = new QBQBaseButton(this);
    m_btnMax->setObjectName(QStringLiteral("m_btnMax"));
    Init();
    InitDlg();
}

QPlayDlg::~QPlayDlg() = default;

void QPlayDlg::Init()
{
    QInitCtrlStyle::InitBgPlayer(this);
    setTitleRect(QRect());
    setAttribute(Qt::WA_TranslucentBackground, false);
    setDlgTitle(tr("Play"));
    setWindowTitle(QStringLiteral("Veltrano Video Converter"));
    setMinimumSize(600, 422);
    resize(600, 422);

    const QString res = QIAnyUtil::getResourcePath();
    m_btnClose->setButtonImage(res + QStringLiteral("/image/btn_close_z.png"), true);
    m_btnMin->setButtonImage(res + QStringLiteral("/image/btn_min.png"), true);
    m_btnMax->setButtonImage(res + QStringLiteral("/image/btn_max.png"), true);
    m_btnMin->setEnabled(false);
    m_btnMax->setEnabled(false);
    connect(m_btnClose, &QAbstractButton::clicked, this, &QPlayDlg::OnBtnClose);
}

void QPlayDlg::InitDlg()
{
    m_player = new QPlayerWidget(this);
    PlayerDlgFrame::connectPlayer(this, m_player, m_player->playBtn());
}

void QPlayDlg::setPlayFile(QString path)
{
    m_player->PlayVideoFile(path);
    m_player->PlayVideo();
    if (!m_player->isShowPlayWgt())
        m_player->startShowPlayWgt();
}

void QPlayDlg::setPlayFileName(QString name)
{
    setDlgTitle(name);
    update();
}

void QPlayDlg::showCtrl(bool hideClose)
{
    m_btnClose->setHidden(hideClose);
}

void QPlayDlg::OnBtnClose()
{
    m_player->OnClose();
    close();
}

void QPlayDlg::closeEvent(QCloseEvent* e)
{
    // The bar and the name strip are windows of their own: they go with us.
    m_player->startShowPlayWgt();
    QBQDialog::closeEvent(e);
}

void QPlayDlg::OnFullScreen()
{
    PlayerDlgFrame::toggleFullScreen(this, m_player, m_bFullScreen, m_btnClose);
    resetControlLocation();
}

void QPlayDlg::resetControlLocation()
{
    PlayerDlgFrame::placeTitleButtons(m_btnClose, m_btnMin, m_btnMax);
    if (m_player)
        PlayerDlgFrame::placePlayer(this, m_player, m_bFullScreen, QRect(2, 22, width() - 4, height() - 24));
}

void QPlayDlg::replaceOverlays()
{
    PlayerDlgFrame::replaceOverlays(m_player);
}

void QPlayDlg::resizeEvent(QResizeEvent* e)
{
    QBQDialog::resizeEvent(e);
    setTitleRect(QRect(30, 0, width() - 60, 0));
}

void QPlayDlg::moveEvent(QMoveEvent* e)
{
    QBQDialog::moveEvent(e);
    if (m_player)
        replaceOverlays();
}

void QPlayDlg::mouseDoubleClickEvent(QMouseEvent* e)
{
    QBQDialog::mouseDoubleClickEvent(e);
    if (m_player)
        replaceOverlays();
}

void QPlayDlg::setFrameGeomtry(QMouseEvent* event)
{
    QBQDialog::setFrameGeomtry(event);
    if (m_player)
        replaceOverlays();
}

void QPlayDlg::paintEvent(QPaintEvent* e)
{
    PlayerDlgFrame::fillBlack(this);
    QBQDialog::paintEvent(e);
}
