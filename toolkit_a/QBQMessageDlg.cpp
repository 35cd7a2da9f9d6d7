/*
 * Measures, lays out and paints a frameless skinned message dialog. The constructor loads the
 * background and title icon and wires the buttons, while the text and style setters only store
 * their values. Most of the layout happens on show: showEvent sizes the dialog around the message,
 * then places icons and buttons, and paintEvent draws from the rectangles left behind. These steps
 * read each other's results, so their order in showEvent matters. The buttons end the dialog
 * through done() with a QMessageBox code that depends on the style bits.
 */
#include "toolkit_a/QBQMessageDlg.h"
#include "toolkit_b/controls/SkinImageCache.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QScreen>

#include "toolkit_a/NineGridPainter.h"
#include "toolkit_a/SkinResource.h"

namespace {

// Logical size of the dialog for a short message; InitMessageRect() widens or heightens it for
// longer ones.
const int kBaseWidth = 306;
const int kBaseHeight = 189;

// Falls back to 1280 by 800 when there is no screen, so the centring sums still have numbers to
// work with.
QRect screenGeometry()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect(0, 0, 1280, 800);
}

// The caller owns the returned pixmap. Setting the ratio detaches it from the pixmap it was copied
// from, so that one keeps its own ratio.
QPixmap* loadRatio2(const QString& path)
{
    QPixmap* pixmap = new QPixmap(SkinImageCache::pixmap(path, 2));
    pixmap->setDevicePixelRatio(2);
    return pixmap;
}

} // namespace

QBQMessageDlg::QBQMessageDlg(QWidget* parent)
    : QDialog(parent)
{
    setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    // The dialog's images live in the resource folder.
    m_strAppPath = SkinResource::folder();
    // Both loaders build their paths with imagePath(), so the folder must be stored first.
    LoadBorderImg();
    LoadTitleIconImg();
    InitConnects();
}

QBQMessageDlg::~QBQMessageDlg()
{
    delete m_pTitleIcon;
    delete m_pMessageIcon;
    delete m_pBorderTop;
    delete m_pBorderBottom;
    delete m_pBorderLeft;
    delete m_pBorderRight;
    delete m_pBackground;
}

QString QBQMessageDlg::imagePath(const QString& name) const
{
    return m_strAppPath + "/pic/" + name;
}

bool QBQMessageDlg::hasMessageIcon() const
{
    return m_pMessageIcon && !m_pMessageIcon->isNull();
}

void QBQMessageDlg::InitConnects()
{
    // Unique connections let this public method run again without a click being handled twice.
    // Close shares the Cancel slot, so both give the same answer.
    connect(m_btnOk, &QTextImageButton::clicked, this, &QBQMessageDlg::OnBtnOk, Qt::UniqueConnection);
    connect(m_btnCancel, &QTextImageButton::clicked, this, &QBQMessageDlg::OnBtnCancel, Qt::UniqueConnection);
    connect(m_btnClose, &QImageButton::clicked, this, &QBQMessageDlg::OnBtnCancel, Qt::UniqueConnection);
}

void QBQMessageDlg::GetAppPath(QString&)
{
}

// Only stored here and applied by the next showEvent. An x of -1 keeps the centred position,
// whatever y holds.
void QBQMessageDlg::setMovePos(int x, int y)
{
    m_nMoveX = x;
    m_nMoveY = y;
}

// Takes a full path, not a name under the pic folder. It replaces all four corner sizes, so
// setGridViewInfo() has to come afterwards to have an effect.
void QBQMessageDlg::setBackgroundImage(QString path)
{
    delete m_pBackground;
    m_pBackground = new QImage(path);
    // The message skin is shared with the other toolkit and, like every skin,
    // stored at twice its size: drawn at ratio 1 it would show doubled margins
    // and bars. Corners stay a third of its drawn size.
    m_pBackground->setDevicePixelRatio(2);
    // width() counts stored pixels, so a sixth of it is a third of the drawn width: 600 stored
    // pixels are drawn as 300 and give corners of 100. An image that fails to load has width 0 and
    // gives zero corners.
    const rectSize corner{m_pBackground->width() / 6, m_pBackground->height() / 6};
    for (rectSize& c : m_corners)
        c = corner;
    repaint();
}

void QBQMessageDlg::setGridViewInfo(rectSize topLeft, rectSize topRight, rectSize bottomLeft, rectSize bottomRight)
{
    m_corners[0] = topLeft;
    m_corners[1] = topRight;
    m_corners[2] = bottomLeft;
    m_corners[3] = bottomRight;
    repaint();
}

void QBQMessageDlg::LoadBorderImg()
{
    for (rectSize& c : m_corners)
        c = rectSize{};
    setBackgroundImage(imagePath("bg_msg.png"));
    const QRect screen = screenGeometry();
    // QRect counts both edges: a right edge 306 past the left makes width() return 307, and 189
    // likewise makes height() return 190.
    m_rcDialog =
        QRect((screen.width() - kBaseWidth) / 2, (screen.height() - kBaseHeight) / 2, kBaseWidth + 1, kBaseHeight + 1);
    // Right minus left is the base size, as the layout rules measure it.
    m_rcDialog.setRight(m_rcDialog.left() + kBaseWidth);
    m_rcDialog.setBottom(m_rcDialog.top() + kBaseHeight);
}

void QBQMessageDlg::LoadTitleIconImg()
{
    delete m_pTitleIcon;
    m_pTitleIcon = loadRatio2(imagePath("msg_title_icon.png"));
    SetTitleImageRect();
}

// Text without breaks is measured as it is. With breaks, the method measures a leading part of the
// whole text, as many characters as the longest line plus an allowance, rather than one particular
// line.
int QBQMessageDlg::messageWidth(const QFontMetrics& metrics) const
{
    if (!m_strMessage.contains('\n'))
        return metrics.horizontalAdvance(m_strMessage);
    int longest = 0;
    int breaks = 0;
    int start = 0;
    for (int i = 0; i < m_strMessage.size(); ++i) {
        if (m_strMessage.at(i) != '\n')
            continue;
        // Lines after the first count their leading break.
        const int length = i - start + (breaks > 0 ? 1 : 0);
        longest = qMax(longest, length);
        ++breaks;
        start = i + 1;
    }
    // The last line has no break after it, so the loop has not counted it.
    longest = qMax(longest, int(m_strMessage.size()) - start + 1);
    // Three lines of 10 characters make longest 11 and breaks 2, so the first 17 characters are
    // measured. left() returns the whole text when it is shorter than that.
    return metrics.horizontalAdvance(m_strMessage.left(longest + breaks + 4));
}

// Sets m_rcMessage and, for long text, the size and position of m_rcDialog. m_fontMessage must be
// set before, since both the width and the wrapped height are measured with it.
void QBQMessageDlg::InitMessageRect()
{
    const QFontMetrics metrics(m_fontMessage);
    int T = messageWidth(metrics);
    const QRect desktop = screenGeometry();
    int left = 0;
    // Without an icon, text up to 226 pixels wide is centred in the base width: 100 gives left
    // 103. Wider text gets 40 pixels on each side, so 300 makes the dialog 380 wide. Past 520 the
    // text wraps and the dialog stays at 600.
    if (!(m_nStyle & StyleIcon)) {
        if (T > kBaseWidth - 80) {
            T = qMin(T, 520);
            left = 40;
            m_rcDialog.setWidth(80 + T);
            m_rcDialog.moveLeft((desktop.width() - m_rcDialog.width()) / 2);
        } else {
            left = (kBaseWidth - T) / 2;
        }
    } else {
        // The icon takes its room from the left margin, which is 82 pixels against 30 on the
        // right. The cap of 488 leads to the same maximum width of 600.
        if (T > kBaseWidth - 112) {
            T = qMin(T, 488);
            left = 82;
            m_rcDialog.setWidth(112 + T);
            m_rcDialog.moveLeft((desktop.width() - m_rcDialog.width()) / 2);
        } else {
            left = (kBaseWidth - T) / 2;
        }
    }
    // The height is measured at the width the text is painted with: QRect includes both corners,
    // so m_rcMessage below is T + 1 wide.
    const int Th = metrics.boundingRect(QRect(0, 0, T + 1, 0), Qt::TextWordWrap, m_strMessage).height();
    int top = (kBaseHeight - Th) / 2 - 5;
    // Text 107 pixels high still fits the base height, with top at exactly 36. From 108 on, top is
    // pinned at 36 and the dialog grows, here to 212, which leaves 68 pixels below the text for
    // the buttons.
    if (Th >= kBaseHeight || top < 36) {
        top = 36;
        m_rcDialog.setHeight(Th + 104);
        m_rcDialog.moveTop((desktop.height() - m_rcDialog.height()) / 2);
    }
    m_rcMessage = QRect(QPoint(left, top), QPoint(left + T, top + Th));
}

void QBQMessageDlg::InitButton()
{
    m_btnClose->setBtnImage(imagePath("btn_close.png"));
    // Placed against the size the dialog is about to get, not the form's.
    m_btnClose->move(m_rcDialog.width() - 8 - m_btnClose->width(), 8);
    QString first;
    QString second;
    int pixelSize = 12;
    // Restart wins over yes/no when both bits are set.
    if (m_nStyle & StyleRestart) {
        first = "Restart";
        second = "Restart Later";
        pixelSize = 9;
    } else if (m_nStyle & StyleYesNo) {
        first = tr("Yes");
        second = tr("No");
        pixelSize = 9;
    } else {
        first = tr("Ok");
        second = tr("Cancel");
    }
    const QString strip = imagePath("btn_common.png");
    m_btnOk->setBtnImageAndText(strip, first, pixelSize);
    m_btnCancel->setBtnImageAndText(strip, second, pixelSize);
    for (QTextImageButton* button : {m_btnOk, m_btnCancel}) {
        button->setImgBtnRect(QRect(0, 0, 80, 25));
        button->setTextColor(QColor(255, 255, 255), QColor(255, 255, 255), QColor(255, 255, 255), QColor(58, 48, 48));
    }
}

// Without StyleIcon this returns true and leaves an earlier pixmap alone, as SetIconRect() checks
// the style bit itself. The result is false when the icon kind is 0 or its image is null.
bool QBQMessageDlg::InitIcon()
{
    if (!(m_nStyle & StyleIcon))
        return true;
    delete m_pMessageIcon;
    m_pMessageIcon = nullptr;
    // Bits 4 and 5 become a number from 0 to 3: style 0x22 masks to 0x20 and shifts to 2, the
    // success icon.
    switch ((m_nStyle & StyleIconMask) >> 4) {
    case 1:
        m_pMessageIcon = loadRatio2(imagePath("warning.png"));
        break;
    case 2:
        m_pMessageIcon = loadRatio2(imagePath("Success.png"));
        break;
    case 3:
        m_pMessageIcon = loadRatio2(imagePath("error.png"));
        break;
    default:
        break;
    }
    return hasMessageIcon();
}

// Reads width() and height(), so the dialog must already have its final size.
void QBQMessageDlg::SetButtonPos()
{
    const int W = width();
    const int H = height();
    const bool withCancel = m_nStyle & (StyleCancel | StyleRestart | StyleYesNo);
    m_btnOk->move(m_btnOk->x(), H - 20 - m_btnOk->height());
    m_btnCancel->move(m_btnCancel->x(), H - 20 - m_btnCancel->height());
    // Buttons are placed from the right edge inwards. In a dialog 307 wide with buttons 80 wide,
    // Cancel lands at 207 and OK at 117, while a lone OK sits at 202.
    if (withCancel) {
        m_btnCancel->show();
        const int cancelLeft = W - 20 - m_btnCancel->width();
        m_btnCancel->move(cancelLeft, m_btnCancel->y());
        m_btnOk->move(cancelLeft - 10 - m_btnOk->width(), m_btnOk->y());
    } else {
        m_btnCancel->hide();
        m_btnOk->move(W - 25 - m_btnOk->width(), m_btnOk->y());
    }
}

// Runs the layout on each show, so a message or style set while hidden is picked up. The fonts
// come first because the message is measured with them, and the message rectangle comes before the
// icon that is placed beside it.
void QBQMessageDlg::showEvent(QShowEvent* event)
{
    m_fontTitle.setFamily("Tahoma");
    m_fontTitle.setPixelSize(12);
    m_fontMessage.setFamily("Tahoma");
    m_fontMessage.setPixelSize(12);
    InitMessageRect();
    InitButton();
    InitIcon();
    SetTitleImageRect();
    // Must follow InitIcon(), which may have deleted the old pixmap: paintEvent dereferences
    // m_pMessageIcon whenever m_rcIcon is not null.
    SetIconRect();
    setGeometry(m_rcDialog);
    if (m_nMoveX != -1)
        move(m_nMoveX, m_nMoveY);
    m_rcTitle = QRect(47, 16, 293, 23);
    SetButtonPos();
    QDialog::showEvent(event);
}

namespace {

// size() is in stored pixels: a 64 by 64 pixmap at ratio 2 covers 32 by 32 logical pixels.
QSize logicalSize(const QPixmap& pixmap)
{
    return pixmap.size() / pixmap.devicePixelRatio();
}

} // namespace

void QBQMessageDlg::SetTitleImageRect()
{
    // A null rectangle tells paintEvent that there is nothing to draw, so it is cleared before the
    // pixmap is checked.
    m_rcTitleIcon = QRect();
    if (m_pTitleIcon && !m_pTitleIcon->isNull())
        m_rcTitleIcon = QRect(QPoint(18, 13), logicalSize(*m_pTitleIcon));
}

void QBQMessageDlg::SetIconRect()
{
    m_rcIcon = QRect();
    if (!(m_nStyle & StyleIcon) || !hasMessageIcon())
        return;
    // Beside the message, 10 pixels to its left, centred on its lines.
    const QSize icon = logicalSize(*m_pMessageIcon);
    // For a message starting at y 80 and 40 high, an icon 32 high gets its top at 80 + 4 + 4 = 88.
    m_rcIcon = QRect(QPoint(m_rcMessage.left() - 10 - icon.width(),
                            m_rcMessage.top() + 4 + (m_rcMessage.height() - icon.height()) / 2),
                     icon);
}

void QBQMessageDlg::DrawBackground(QPainter* painter)
{
    if (!painter || !m_pBackground)
        return;
    NineGridPainter::draw(*painter, size(), *m_pBackground, m_corners[0], m_corners[1], m_corners[2], m_corners[3]);
}

void QBQMessageDlg::DrawTexts(QPainter* painter)
{
    if (!painter)
        return;
    const QFont oldFont = painter->font();
    painter->setPen(QPen(QBrush(QColor(255, 255, 255)), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->setFont(m_fontTitle);
    painter->drawText(m_rcTitle, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, m_strTitle);
    painter->setFont(m_fontMessage);
    painter->drawText(m_rcMessage, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, m_strMessage);
    painter->setFont(oldFont);
}

void QBQMessageDlg::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // The background is drawn for the whole widget, so it has to come before the text and icons.
    DrawBackground(&painter);
    DrawTexts(&painter);
    if (!m_rcTitleIcon.isNull())
        painter.drawPixmap(m_rcTitleIcon, *m_pTitleIcon);
    if (!m_rcIcon.isNull())
        painter.drawPixmap(m_rcIcon, *m_pMessageIcon);
}

void QBQMessageDlg::OnBtnOk()
{
    if (m_nStyle & StyleRestart)
        return;
    done(m_nStyle & StyleYesNo ? QMessageBox::Yes : QMessageBox::Ok);
}

// Also serves the close button, so closing answers No in a yes/no dialog and Cancel in the others.
void QBQMessageDlg::OnBtnCancel()
{
    done(m_nStyle & StyleYesNo ? QMessageBox::No : QMessageBox::Cancel);
}

void QBQMessageDlg::mousePressEvent(QMouseEvent* event)
{
    // The distance from the window's corner to the pointer. A drag keeps it constant, so the new
    // position is the pointer minus this offset.
    m_ptPressOffset = event->globalPos() - pos();
    QDialog::mousePressEvent(event);
}

void QBQMessageDlg::mouseMoveEvent(QMouseEvent* event)
{
    // Only a press in the top 39 pixels, y 0 to 38, drags the dialog. The test uses the point of
    // the press, not the present pointer position.
    if (event->buttons() != Qt::NoButton && m_ptPressOffset.y() < 39)
        move(event->globalPos() - m_ptPressOffset);
    QDialog::mouseMoveEvent(event);
}

void QBQMessageDlg::mouseReleaseEvent(QMouseEvent* event)
{
    QDialog::mouseReleaseEvent(event);
}

void QBQMessageDlg::DrawTop(QPainter* painter)
{
    if (!painter || !m_pBorderTop)
        return;
    painter->drawPixmap(QRect(0, 1, width(), m_pBorderTop->height()), *m_pBorderTop);
}

void QBQMessageDlg::DrawBottom(QPainter* painter)
{
    if (!painter || !m_pBorderBottom)
        return;
    const int h = m_pBorderBottom->height();
    painter->drawPixmap(QRect(0, m_rcDialog.height() - h, width(), h), *m_pBorderBottom);
}

void QBQMessageDlg::DrawLeft(QPainter* painter)
{
    if (!painter || !m_pBorderLeft)
        return;
    const int top = m_pBorderTop ? m_pBorderTop->height() : 0;
    painter->drawPixmap(QRect(0, top, m_pBorderLeft->width(), height() - 4 - top), *m_pBorderLeft);
}

void QBQMessageDlg::DrawRight(QPainter* painter)
{
    if (!painter || !m_pBorderRight)
        return;
    const int top = m_pBorderTop ? m_pBorderTop->height() : 0;
    const int w = m_pBorderRight->width();
    painter->drawPixmap(QRect(width() - w, top, w, height() - 4 - top), *m_pBorderRight);
}

void QBQMessageDlg::DrawBorder(QPainter* painter)
{
    if (!painter)
        return;
    // The last visible column and row are width() - 1 and height() - 1. The outline takes the
    // painter's current pen and brush.
    QPainterPath path;
    path.moveTo(0, 0);
    path.lineTo(width() - 1, 0);
    path.lineTo(width() - 1, height() - 1);
    path.lineTo(0, height() - 1);
    path.closeSubpath();
    painter->drawPath(path);
}
