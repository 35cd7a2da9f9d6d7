/*
 * Builds a frameless dialog around a QVEPlayerWidget and passes files, titles and button
 * visibility on to it or to the base class. The constructor sets the frame first, then creates the
 * player and connects it to the dialog. After that, setVideoFile() both loads and starts an item.
 */
#include "editor/QVEPlayerDlg.h"

#include "common/QIAnyUtil.h"
#include "editor/QVEPlayBtnWidget.h"
#include "editor/QVEPlayerWidget.h"
#include "player/PlayerDlgFrame.h"
#include "toolkit_b/controls/QBQBaseButton.h"

QVEPlayerDlg::QVEPlayerDlg(QWidget* parent)
    : QPlayerDlgBase(parent)
{
    setObjectName(QStringLiteral("QVEPlayerDlg"));
    setWindowTitle(QStringLiteral("Dialog"));
    resize(918, 620);

    setMouseTracking(true);
    const QString res = QIAnyUtil::getResourcePath();
    setBackgroundImage(res + QStringLiteral("/VEditSource/PlayerImage/play_dlg.png"), true);
    const rectSize corner{50, 50};
    // One size serves all four corners of the background image.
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

    m_player = new QVEPlayerWidget(this);
    // The top margin of 22 equals the move height set above, so the player leaves the title strip
    // free for dragging.
    setSurface(m_player, m_player, QMargins(3, 22, 3, 3));
    PlayerDlgFrame::connectPlayer(this, m_player, m_player->getPlayBtnWidget());
}

QVEPlayerDlg::~QVEPlayerDlg()
{
    // Deleted by hand so that the player goes before the base class is torn down. Qt takes it off
    // the child list, so it is not deleted twice.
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
    // The flag means hide: true removes the close button, false brings it back.
    m_btnClose->setHidden(hideClose);
}
