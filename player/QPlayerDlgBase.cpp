#include "player/QPlayerDlgBase.h"

#include "player/PlayerSurface.h"
#include "toolkit_b/controls/QBQBaseButton.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>

QPlayerDlgBase::QPlayerDlgBase(QWidget* parent)
    : QBQDialog(parent)
{
    m_btnClose = new QBQBaseButton(this);
    m_btnClose->setObjectName(QStringLiteral("m_btnClose"));
    m_btnMin = new QBQBaseButton(this);
    m_btnMin->setObjectName(QStringLiteral("m_btnMin"));
    m_btnMax = new QBQBaseButton(this);
    m_btnMax->setObjectName(QStringLiteral("m_btnMax"));
    connect(m_btnClose, &QAbstractButton::clicked, this, &QPlayerDlgBase::OnBtnClose);
}

void QPlayerDlgBase::setSurface(QWidget* widget, PlayerSurface* surface, QMargins frame)
{
    m_surfaceWidget = widget;
    m_surface = surface;
    m_frame = frame;
}

void QPlayerDlgBase::OnBtnClose()
{
    if (m_surface)
        m_surface->OnClose();
    close();
}

void QPlayerDlgBase::closeEvent(QCloseEvent* e)
{
    // The bar and the name strip are windows of their own: they go with us.
    if (m_surface)
        m_surface->startShowPlayWgt();
    QBQDialog::closeEvent(e);
}

// The close button shows only in a normal window.
void QPlayerDlgBase::OnFullScreen()
{
    m_bFullScreen = !m_bFullScreen;
    if (m_bFullScreen) {
        m_normalGeometry = geometry();
        showFullScreen();
        if (m_surface)
            m_surface->setFullScreen(true);
        m_btnClose->hide();
    } else {
        showNormal();
        // Back where it was: without a window manager nothing else puts it there.
        if (m_normalGeometry.isValid() && geometry() != m_normalGeometry)
            setGeometry(m_normalGeometry);
        if (m_surface)
            m_surface->setFullScreen(false);
        m_btnClose->show();
    }
    if (m_surface) {
        m_surface->startShowPlayWgt();
        m_surface->ResizeVideoWindow();
    }
    resetControlLocation();
}

// Escape first leaves full screen; in a normal window it closes the player.
void QPlayerDlgBase::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        e->accept();
        if (m_bFullScreen)
            OnFullScreen();
        else
            OnBtnClose();
        return;
    }
    QBQDialog::keyPressEvent(e);
}

void QPlayerDlgBase::resetControlLocation()
{
    m_btnClose->move(10, 5);
    m_btnMin->move(m_btnClose->x() + m_btnClose->width() + 8, 5);
    m_btnMax->move(m_btnMin->x() + m_btnMin->width() + 8, 5);
    if (!m_surfaceWidget)
        return;
    m_surfaceWidget->setGeometry(m_bFullScreen ? rect() : rect().marginsRemoved(m_frame));
    replaceOverlays();
}

void QPlayerDlgBase::replaceOverlays()
{
    if (!m_surface)
        return;
    m_surface->reseizeBtnLocation();
    m_surface->ResizeVideoWindow();
}

void QPlayerDlgBase::resizeEvent(QResizeEvent* e)
{
    QBQDialog::resizeEvent(e);
    setTitleRect(QRect(30, 0, width() - 60, 0));
}

void QPlayerDlgBase::moveEvent(QMoveEvent* e)
{
    QBQDialog::moveEvent(e);
    replaceOverlays();
}

void QPlayerDlgBase::mouseDoubleClickEvent(QMouseEvent* e)
{
    QBQDialog::mouseDoubleClickEvent(e);
    replaceOverlays();
}

void QPlayerDlgBase::setFrameGeomtry(QMouseEvent* event)
{
    QBQDialog::setFrameGeomtry(event);
    replaceOverlays();
}

// The frame image is drawn over black, so no desktop shows through its edges.
void QPlayerDlgBase::paintEvent(QPaintEvent* e)
{
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::black);
    }
    QBQDialog::paintEvent(e);
}
