/*
 * Paints a skinned main window and handles its mouse input. Skin images are held at pixel ratio 2,
 * so their logical size is half their pixel size. Moves without a button let the EdgeResizer look
 * for an edge; a press followed by moves then either resizes from that edge or drags the window by
 * its top strip. Maximising is done here through setGeometry with a saved rectangle, so
 * isMaxSize() rather than Qt's window state tells whether it is in force.
 */
#include "toolkit_a/QVariableSizeWidget.h"
#include "toolkit_b/controls/SkinImageCache.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include "toolkit_a/NineGridPainter.h"

namespace {

// Height of the strip at the window's top that drags it and reacts to double clicks; row 75 itself
// still counts.
const int kDragStrip = 75;

} // namespace

QVariableSizeWidget::QVariableSizeWidget(QWidget* parent)
    : QMainWindow(parent)
{
    // Without tracking, moves would arrive only while a button is held, and no edge could be found
    // before the press.
    setMouseTracking(true);
}

QVariableSizeWidget::~QVariableSizeWidget()
{
    delete m_pBackground;
    delete m_pLogo;
}

void QVariableSizeWidget::loadBackground(const QString& path)
{
    delete m_pBackground;
    m_pBackground = new QImage(SkinImageCache::image(path, 2));
    m_pBackground->setDevicePixelRatio(2);
}

void QVariableSizeWidget::setBackgroundImage(QString path, bool resizable)
{
    loadBackground(path);
    // A picture of 1200 by 900 pixels gives a window of 600 by 450 and, if resizable, a minimum of
    // 550 by 400.
    const int w = m_pBackground->width() / 2;
    const int h = m_pBackground->height() / 2;
    resize(w, h);
    if (resizable)
        setMinimumSize(qMax(w - 50, 0), qMax(h - 50, 0));
    m_bVariableResize = resizable;
    // A sixth of the pixel size is a third of the logical size: 1200 by 900 pixels give corners of
    // 200 by 150. This overwrites earlier corners, so setGridViewInfo has to follow this call.
    const rectSize corner{m_pBackground->width() / 6, m_pBackground->height() / 6};
    for (rectSize& c : m_corners)
        c = corner;
    repaint();
}

void QVariableSizeWidget::setBackgroundTile(QString path, bool resizable)
{
    loadBackground(path);
    // A tile says nothing about the window's size, so a fixed start size is used.
    resize(800, 600);
    m_bTileMode = true;
    m_bVariableResize = resizable;
    repaint();
}

void QVariableSizeWidget::setGridViewInfo(rectSize topLeft, rectSize topRight, rectSize bottomLeft,
                                          rectSize bottomRight)
{
    m_corners[0] = topLeft;
    m_corners[1] = topRight;
    m_corners[2] = bottomLeft;
    m_corners[3] = bottomRight;
    repaint();
}

void QVariableSizeWidget::setLogoImage(QString path)
{
    delete m_pLogo;
    m_pLogo = new QImage(SkinImageCache::image(path, 2));
    m_pLogo->setDevicePixelRatio(2);
    // Keeps the logo's position but replaces its size; a size given through setLogoRect lasts only
    // if set afterwards.
    m_rcLogo.setSize(QSize(m_pLogo->width() / 2, m_pLogo->height() / 2));
    repaint();
}

void QVariableSizeWidget::setDlgTitle(QString title)
{
    m_strTitle = title;
    update();
}

void QVariableSizeWidget::imageFillToRect(QPainter&, QRect, QRect, QImage)
{
}

void QVariableSizeWidget::OnBtnMax(int TransparentSize)
{
    if (m_bMaximized) {
        setGeometry(m_rcRestore);
        emit emitRestoreDlg();
    } else {
        // Saved before setGeometry replaces it, for the next call to restore.
        m_rcRestore = geometry();
        const int h = TransparentSize / 2;
        // With a TransparentSize of 20 the window starts at (-10, -10) and is 20 wider than the
        // desktop width, which pushes the margin off the screen at the left, top and right.
        setGeometry(-h, -h, EdgeResizer::desktopWidth() + TransparentSize, EdgeResizer::availableHeight());
    }
    // Flipped last: a slot connected directly to emitRestoreDlg still sees isMaxSize() return
    // true.
    m_bMaximized = !m_bMaximized;
}

void QVariableSizeWidget::startCloseAnimation()
{
    setMinimumSize(0, 0);
    close();
}

void QVariableSizeWidget::mousePressEvent(QMouseEvent* event)
{
    // Stored for every button, as the double-click handler reads it as well.
    m_ptPressOffset = event->globalPos() - pos();
    if (event->button() == Qt::LeftButton)
        m_bPressed = true;
}

void QVariableSizeWidget::mouseReleaseEvent(QMouseEvent* event)
{
    m_bPressed = false;
    m_resizer.clear();
    QMainWindow::mouseReleaseEvent(event);
}

void QVariableSizeWidget::mouseDoubleClickEvent(QMouseEvent*)
{
    // Uses the offset stored by the first press of the double click.
    if (m_ptPressOffset.y() <= kDragStrip)
        OnBtnMax(0);
}

void QVariableSizeWidget::mouseMoveEvent(QMouseEvent* event)
{
    QMainWindow::mouseMoveEvent(event);
    const QPoint global = event->globalPos();
    // The zone comes from a hit test made before the press and is not looked up again while the
    // button is down, so a fast drag keeps its edge.
    if (m_bPressed && m_resizer.zone() != 0) {
        m_resizer.resizeTo(global);
    } else if (m_bPressed) {
        if (m_ptPressOffset.y() <= kDragStrip && !m_bMaximized)
            move(global - m_ptPressOffset);
    } else if (!m_bMaximized && m_bVariableResize) {
        m_resizer.hitTest(global, m_bHorizontalEnable);
    }
}

void QVariableSizeWidget::enterEvent(QEvent*)
{
}

void QVariableSizeWidget::leaveEvent(QEvent*)
{
}

void QVariableSizeWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int W = width();
    const int H = height();
    if (!m_pBackground) {
        // Without a background this fill is all that is painted; logo and title are skipped.
        painter.fillRect(rect(), QColor(100, 100, 100, 100));
        return;
    }
    const int IW = m_pBackground->width() / 2;
    const int IH = m_pBackground->height() / 2;
    if (m_bTileMode) {
        // A picture without pixels cannot cover anything; tiling it would never end.
        if (IW > 0 && IH > 0) {
            // Tiles of 300 by 200 in an 800 by 600 window start at x 0, 300, 600 and y 0, 200,
            // 400; the last column is clipped.
            for (int y = 0; y < H; y += IH)
                for (int x = 0; x < W; x += IW)
                    painter.drawImage(QPoint(x, y), *m_pBackground);
        }
    } else if (!m_bVariableResize) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        // The target is in logical units, the source in image pixels, hence the full width here.
        painter.drawImage(QRectF(0, 0, W, H), *m_pBackground,
                          QRectF(0, 0, m_pBackground->width(), m_pBackground->height()));
    } else {
        NineGridPainter::draw(painter, size(), *m_pBackground, m_corners[0], m_corners[1], m_corners[2], m_corners[3]);
    }
    if (m_pLogo) {
        if (m_rcLogo.width() == 0)
            m_rcLogo.setWidth(m_pLogo->width() / 2);
        if (m_rcLogo.height() == 0)
            m_rcLogo.setHeight(m_pLogo->height() / 2);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter.drawImage(QRectF(m_rcLogo), *m_pLogo, QRectF(0, 0, m_pLogo->width(), m_pLogo->height()));
    }
    if (!m_strTitle.isEmpty()) {
        const QFont oldFont = painter.font();
        QFont font = painter.font();
        font.setFamily(m_strTitleFamily);
        font.setPointSize(m_nTitleSize);
        painter.setFont(font);
        painter.setPen(m_colorTitle);
        // A missing side becomes the window's width or a height of 20; a rectangle starting at x =
        // 0 centres the title.
        if (m_rcTitle.width() == 0)
            m_rcTitle.setWidth(W);
        if (m_rcTitle.height() == 0)
            m_rcTitle.setHeight(20);
        const QString shown = painter.fontMetrics().elidedText(m_strTitle, Qt::ElideRight, m_rcTitle.width());
        const int flags = m_rcTitle.left() == 0 ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter);
        painter.drawText(m_rcTitle, flags, shown);
        painter.setFont(oldFont);
    }
}
