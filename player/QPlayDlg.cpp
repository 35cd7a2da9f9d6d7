#include "player/QPlayDlg.h"

#include "appstyle/QInitCtrlStyle.h"
#include "common/QIAnyUtil.h"
#include "player/PlayBtnWidget.h"
#include "player/PlayerDlgFrame.h"
#include "player/QPlayerWidget.h"
#include "toolkit_b/controls/QBQBaseButton.h"

QPlayDlg::QPlayDlg(QWidget* parent)
    : QPlayerDlgBase(parent)
{
    setObjectName(QStringLiteral("QPlayDlg"));
    resize(586, 424);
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
}

void QPlayDlg::InitDlg()
{
    m_player = new QPlayerWidget(this);
    setSurface(m_player, m_player, QMargins(2, 22, 2, 2));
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
