#include "editor/QVEPlayerDlg.h"

#include "common/QIAnyUtil.h"
#include "editor/QVEPlayBtnWidget.h"
#include "editor/QVEPlayerWidget.h"
#include "player/PlayerDlgFrame.h"
#include "toolkit_b/controls/QBQBaseButton.h"

#include <QCloseEvent>

QVEPlayerDlg::QVEPlayerDlg(QWidget* parent)
    : QBQDialog(parent)
{
    setObjectName(QStringLiteral("QVEPlayerDlg"));
    setWindowTitle(QStringLiteral("Dialog"));
    resize(918, 620);
    m_btnMin = new QBQBaseButton(this);
    m_btnMin->setObjectName(QStringLiteral("m_btnMin"));
    m_btnClose = new QBQBaseButton(this);
    m_btnClose->setObjectName(QStringLiteral("m_btnClose"));
    m_btnMax = new QBQBaseButton(this);
    m_btnMax->setObjectName(QStringLiteral("m_btnMax"));

    setMouseTracking(true);
    const QString res = QIAnyUtil::getResourcePath();
    setBackgroundImage(res + QStringLiteral("/VEditSource/PlayerImage/play_dlg.png"), true);
    const rectSize corner{50, 50};
    setGridViewInfo(corner, corner, corner, corner);
    setAttribute(Qt::WA_TranslucentBackground, false);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setAlignment(Qt::AlignCenter);
    QFont f = font();
    f.setFamily(QStringLiteral("Tahoma"));
    f.setPixelSize(12);
    setFont(f);
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    setPalette(pal);
    setMoveTopHeight(22);
    setStretchPolicy(stretchBoth);
    setStretchWidth(3);
    setTransparentW(2, 2, 2, 2);
    setMinimumSize(600, 422);
    resize(600, 422);
    m_btnClose->setButtonImage(res + QStringLiteral("/VEditSource/btn_close.png"), true);
    m_btnMin->setButtonImage(res + QStringLiteral("/image/btn_min.png"), true);
    m_btnMax->setButtonImage(res + QStringLiteral("/image/btn_max.png"), true);
    m_btnMin->setEnabled(false);
    m_btnMax->setEnabled(false);
    connect(m_btnClose, &QAbstractButton::clicked, this, &QVEPlayerDlg::OnBtnClose);

    m_player = new QVEPlayerWidget(this);
    PlayerDlgFrame::connectPlayer(this, m_player, m_player->getPlayBtnWidget());
}

QVEPlayerDlg::~QVEPlayerDlg()
{
    delete m_player;
}

void QVEPlayerDlg::setVideoFile(QString path, VEEditConfig config, unsigned int width, unsigned int height)
{
    m_player->setVideoFile(path, config, width, height);
    if (!m_player->isShowPlayWgt())
        m_player->startShowPlayWgt();
}

void QVEPlayerDlg::setPlayFileName(QString name)
{
    setDlgTitle(name);
    update();
}

void QVEPlayerDlg::showCtrl(bool hideClose)
{
    m_btnClose->setHidden(hideClose);
}

void QVEPlayerDlg::OnBtnClose()
{
    m_player->OnClose();
    close();
}

void QVEPlayerDlg::closeEvent(QCloseEvent* e)
{
    m_player->startShowPlayWgt();
    QBQDialog::closeEvent(e);
}

void QVEPlayerDlg::OnFullScreen()
{
    PlayerDlgFrame::toggleFullScreen(this, m_player, m_bFullScreen, m_btnClose);
    resetControlLocation();
}

void QVEPlayerDlg::resetControlLocation()
{
    PlayerDlgFrame::placeTitleButtons(m_btnClose, m_btnMin, m_btnMax);
    if (m_player)
        PlayerDlgFrame::placePlayer(this, m_player, m_bFullScreen, QRect(3, 22, width() - 6, height() - 25));
}

void QVEPlayerDlg::replaceOverlays()
{
    PlayerDlgFrame::replaceOverlays(m_player);
}

void QVEPlayerDlg::resizeEvent(QResizeEvent* e)
{
    QBQDialog::resizeEvent(e);
    setTitleRect(QRect(30, 0, width() - 60, 0));
}

void QVEPlayerDlg::moveEvent(QMoveEvent* e)
{
    QBQDialog::moveEvent(e);
    if (m_player)
        replaceOverlays();
}

void QVEPlayerDlg::mouseDoubleClickEvent(QMouseEvent* e)
{
    QBQDialog::mouseDoubleClickEvent(e);
    if (m_player)
        replaceOverlays();
}

void QVEPlayerDlg::setFrameGeomtry(QMouseEvent* event)
{
    QBQDialog::setFrameGeomtry(event);
    if (m_player)
        replaceOverlays();
}

void QVEPlayerDlg::paintEvent(QPaintEvent* e)
{
    PlayerDlgFrame::fillBlack(this);
    QBQDialog::paintEvent(e);
}
