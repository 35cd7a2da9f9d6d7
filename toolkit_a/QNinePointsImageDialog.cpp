#include "toolkit_a/QNinePointsImageDialog.h"
#include "toolkit_b/controls/SkinImageCache.h"

#include "toolkit_b/frame/CompositingCheck.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include "toolkit_a/NineGridPainter.h"
#include "toolkit_a/QImageButton.h"

QNinePointsImageDialog::QNinePointsImageDialog(QWidget* parent)
    : QDialog(parent)
{
    setMouseTracking(true);
}

QNinePointsImageDialog::~QNinePointsImageDialog()
{
    delete m_pBackground;
    delete m_pLogo;
}

void QNinePointsImageDialog::setBackgroundImage(QString path, bool resizable)
{
    delete m_pBackground;
    m_pBackground = new QImage(SkinImageCache::image(path, 2));
    m_pBackground->setDevicePixelRatio(2);
    const int w = m_pBackground->width() / 2;
    const int h = m_pBackground->height() / 2;
    if (resizable)
        resize(w, h);
    else
        setFixedSize(w, h);
    m_bVariableResize = resizable;
    const rectSize corner{m_pBackground->width() / 6, m_pBackground->height() / 6};
    for (rectSize& c : m_corners)
        c = corner;
    repaint();
    m_rcTitle.setWidth(w);
}

void QNinePointsImageDialog::setGridViewInfo(rectSize topLeft, rectSize topRight, rectSize bottomLeft,
                                             rectSize bottomRight)
{
    m_corners[0] = topLeft;
    m_corners[1] = topRight;
    m_corners[2] = bottomLeft;
    m_corners[3] = bottomRight;
    repaint();
}

void QNinePointsImageDialog::setLogoImage(QString path)
{
    delete m_pLogo;
    m_pLogo = new QImage(SkinImageCache::image(path));
    m_rcLogo.setWidth(m_pLogo->width() / 2);
    m_rcLogo.setHeight(m_pLogo->height() / 2);
    repaint();
}

void QNinePointsImageDialog::setTitle(QString title)
{
    m_strTitle = title;
    repaint();
}

QImageButton* QNinePointsImageDialog::makeButton(QImageButton* old, const QString& path, bool shown, QPoint at)
{
    delete old;
    QImageButton* button = new QImageButton(this);
    button->setBtnImage(path);
    button->setVisible(shown);
    button->move(at);
    return button;
}

void QNinePointsImageDialog::addCloseBtn(QString path, bool shown)
{
    m_btnClose = makeButton(m_btnClose, path, shown, QPoint(16, 13));
}

void QNinePointsImageDialog::addMinBtn(QString path, bool shown)
{
    m_btnMin = makeButton(m_btnMin, path, shown, QPoint(36, 13));
    m_btnMin->setEnabled(false);
}

void QNinePointsImageDialog::addMaxBtn(QString path, bool shown)
{
    m_btnMax = makeButton(m_btnMax, path, shown, QPoint(56, 13));
    m_btnMax->setEnabled(false);
}

void QNinePointsImageDialog::addRestoreBtn(QString, bool)
{
}

void QNinePointsImageDialog::OnBtnMax()
{
    if (!m_bMaximized) {
        m_rcRestore = geometry();
        setGeometry(0, 0, EdgeResizer::desktopWidth(), EdgeResizer::availableHeight());
    } else {
        setGeometry(m_rcRestore);
    }
    m_bMaximized = !m_bMaximized;
}

void QNinePointsImageDialog::mousePressEvent(QMouseEvent* event)
{
    m_ptPressOffset = event->globalPos() - pos();
    if (event->button() == Qt::LeftButton)
        m_bPressed = true;
}

void QNinePointsImageDialog::mouseReleaseEvent(QMouseEvent* event)
{
    m_bPressed = false;
    QDialog::mouseReleaseEvent(event);
}

void QNinePointsImageDialog::mouseDoubleClickEvent(QMouseEvent*)
{
    if (m_bVariableResize)
        OnBtnMax();
}

void QNinePointsImageDialog::mouseMoveEvent(QMouseEvent* event)
{
    QDialog::mouseMoveEvent(event);
    const QPoint global = event->globalPos();
    if (m_bPressed && m_resizer.zone() != 0) {
        m_resizer.resizeTo(global);
    } else if (m_bPressed) {
        if (m_ptPressOffset.y() < m_nMoveTop && !m_bMaximized && m_bMoveEnabled)
            move(global - m_ptPressOffset);
    } else if (!m_bMaximized && m_bVariableResize) {
        m_resizer.hitTest(global, m_bHorizontalEnable);
    }
}

void QNinePointsImageDialog::enterEvent(QEvent*)
{
}

void QNinePointsImageDialog::leaveEvent(QEvent*)
{
}

void QNinePointsImageDialog::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // With nothing to compose it, the shadow border would show black.
    if (m_pBackground && !m_pBackground->isNull())
        fillOpaqueWithoutCompositing(
            painter, this, m_pBackground->pixelColor(m_pBackground->width() / 2, m_pBackground->height() / 2));
    if (m_pBackground)
        NineGridPainter::draw(painter, size(), *m_pBackground, m_corners[0], m_corners[1], m_corners[2], m_corners[3]);
    if (m_pLogo) {
        if (m_rcLogo.width() == 0)
            m_rcLogo.setWidth(m_pLogo->width() / 2);
        if (m_rcLogo.height() == 0)
            m_rcLogo.setHeight(m_pLogo->height() / 2);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter.drawImage(m_rcLogo, *m_pLogo);
    }
    if (!m_strTitle.isEmpty()) {
        const QFont oldFont = painter.font();
        QFont font = painter.font();
        font.setFamily("Tahoma");
        font.setPixelSize(m_nTitlePixelSize);
        painter.setFont(font);
        painter.setPen(m_colorTitle);
        if (m_rcTitle.width() == 0)
            m_rcTitle.setWidth(width());
        if (m_rcTitle.height() == 0)
            m_rcTitle.setHeight(20);
        const QString shown = painter.fontMetrics().elidedText(m_strTitle, Qt::ElideRight, m_rcTitle.width());
        const int flags = m_rcTitle.left() == 0 ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter);
        painter.drawText(m_rcTitle, flags, shown);
        painter.setFont(oldFont);
    }
}
