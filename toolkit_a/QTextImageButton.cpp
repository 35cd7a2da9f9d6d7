/*
 * Keeps a caption, an icon and a four-frame strip, and puts them together in paintEvent. Pointer
 * and enabled-change handlers pass each event to the strip, which records the state and repaints
 * on pointer changes; paintEvent then maps that state to a frame and a caption colour. The image
 * setters also fix the button's size and reset the caption rectangle, so a custom caption position
 * has to be set after them.
 */
#include "toolkit_a/QTextImageButton.h"
#include "toolkit_b/controls/FocusFrame.h"
#include "toolkit_b/controls/SkinImageCache.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include "toolkit_a/NineGridPainter.h"

QTextImageButton::QTextImageButton(QWidget* parent)
    : QPushButton(parent)
{
}

QTextImageButton::~QTextImageButton()
{
    // The button owns the icon pixmap; deleting null is harmless when no icon was set.
    delete m_pIcon;
}

bool QTextImageButton::setBtnImage(QString path)
{
    m_strip.load(path);
    setFixedSize(m_strip.frameSize());
    m_rcText = QRect(0, 0, width(), height());
    return true;
}

bool QTextImageButton::setBtnImageAndText(QString path, QString text, int pixelSize)
{
    setBtnImage(path);
    m_strText = text;
    m_nTextPixelSize = pixelSize;
    return true;
}

bool QTextImageButton::setBtnImageForRect(QString path, QRect rect)
{
    m_strip.load(path);
    // A rectangle lacking width or height falls back to the size of one frame.
    if (rect.width() != 0 && rect.height() != 0) {
        setFixedSize(rect.width(), rect.height());
        m_rcImage = rect;
    } else {
        setFixedSize(m_strip.frameSize());
    }
    m_rcText = QRect(0, 0, width(), height());
    return true;
}

void QTextImageButton::setImgBtnRect(QRect rect)
{
    setFixedSize(rect.width(), rect.height());
    m_rcImage = rect;
    m_rcText = QRect(0, 0, width(), height());
    update();
}

void QTextImageButton::setGridView(bool grid)
{
    m_bGridView = grid;
    update();
}

void QTextImageButton::setBtnText(QString text)
{
    m_strText = text;
    update();
}

void QTextImageButton::setTextPOS(int x, int y)
{
    m_nTextX = x;
    m_nTextY = y;
    // Moves the left edge and leaves the right one in place: a width of 100 with x = 10 becomes
    // 90. A left edge other than 0 also makes paintEvent align the caption left instead of
    // centring it.
    m_rcText.setLeft(x);
    m_rcText.setTop(y);
}

void QTextImageButton::setCheckState(bool checked)
{
    m_bChecked = checked;
    update();
}

void QTextImageButton::seedChick()
{
    // Behaves like a user's click, with its signals, and does nothing while the button is
    // disabled.
    click();
}

void QTextImageButton::setTextColor(QColor color)
{
    // Covers slot 0 too, so currentTextColor() returns the new colour before the next paint.
    for (QColor& c : m_colors)
        c = color;
}

void QTextImageButton::setTextColor(QColor normal, QColor hover, QColor pressed, QColor disabled)
{
    // Slot 0 is left alone; the next paint copies the colour of the current state into it.
    m_colors[1] = normal;
    m_colors[2] = hover;
    m_colors[3] = pressed;
    m_colors[4] = disabled;
}

bool QTextImageButton::setBtnIcon(QString path)
{
    delete m_pIcon;
    m_pIcon = new QPixmap(SkinImageCache::pixmap(path));
    update();
    return true;
}

void QTextImageButton::mousePressEvent(QMouseEvent* event)
{
    // The strip goes first because it repaints synchronously: the pressed frame is visible before
    // the base class emits its signals.
    m_strip.press(event);
    QPushButton::mousePressEvent(event);
}

void QTextImageButton::mouseReleaseEvent(QMouseEvent* event)
{
    // The state is back to normal before the base class emits clicked, whose slots may take long.
    m_strip.release(event);
    QPushButton::mouseReleaseEvent(event);
}

void QTextImageButton::enterEvent(QEvent* event)
{
    setCursor(Qt::PointingHandCursor);
    m_strip.enter();
    QPushButton::enterEvent(event);
}

void QTextImageButton::leaveEvent(QEvent* event)
{
    m_strip.leave();
    QPushButton::leaveEvent(event);
}

void QTextImageButton::changeEvent(QEvent* event)
{
    m_strip.enabledChange(event);
    QPushButton::changeEvent(event);
}

void QTextImageButton::drawFrame(QPainter& painter, const QRect& target, const QImage& frame)
{
    if (!m_bGridView) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter.drawImage(QRectF(target.x(), target.y(), target.width(), target.height()), frame,
                          QRectF(0, 0, frame.width(), frame.height()));
        return;
    }
    NineGridPainter::drawThirds(painter, target.size(), frame);
}

void QTextImageButton::paintEvent(QPaintEvent*)
{
    // Without a strip nothing is painted, neither icon nor caption.
    if (!m_strip.isLoaded())
        return;
    QPainter painter(this);
    if (m_rcImage.width() == 0 || m_rcImage.height() == 0)
        m_rcImage = QRect(0, 0, width(), height());

    const int state = m_strip.state();
    // Stays -1 for a state outside 0 to 3, which draws the whole strip.
    int frame = -1;
    // Checked outranks every strip state, even disabled, and shows the pressed frame and colour.
    if (m_bChecked) {
        frame = 2;
        m_colors[0] = m_colors[3];
    } else if (state == 0) {
        frame = 0;
        m_colors[0] = m_colors[1];
    } else if (state == 1) {
        frame = 1;
        m_colors[0] = m_colors[2];
    } else if (state == 2) {
        frame = 2;
        m_colors[0] = m_colors[3];
    } else if (state == 3) {
        // The over state swaps only the frame; the caption keeps the disabled colour.
        frame = m_bOverState ? 2 : 3;
        m_colors[0] = m_colors[4];
    }

    if (frame < 0)
        painter.drawImage(QPoint(0, 0), m_strip.image());
    else
        drawFrame(painter, m_rcImage, m_strip.frame(frame));

    if (m_pIcon) {
        // A zero side takes the pixmap's own length. In the default 24 by 24 rectangle a 48 by 24
        // icon shrinks to 24 by 12 and sits at the top left.
        if (m_rcIcon.width() == 0)
            m_rcIcon.setWidth(m_pIcon->width());
        if (m_rcIcon.height() == 0)
            m_rcIcon.setHeight(m_pIcon->height());
        if (!m_pIcon->isNull()) {
            const QPixmap scaled = m_pIcon->scaled(m_rcIcon.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
            painter.drawPixmap(m_rcIcon.topLeft(), scaled);
        }
    }

    if (!m_strText.isEmpty()) {
        const QFont oldFont = painter.font();
        QFont font = painter.font();
        font.setWeight(m_bBold ? 75 : 50);
        font.setFamily(m_strFamily);
        font.setPixelSize(m_nTextPixelSize);
        painter.setFont(font);
        painter.setPen(m_colors[0]);
        // Measured after setFont, since the metrics must belong to the font that draws the
        // caption.
        const QString shown = painter.fontMetrics().elidedText(m_strText, Qt::ElideRight, m_rcText.width());
        const int flags = m_rcText.left() == 0 ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter);
        painter.drawText(m_rcText, flags, shown);
        painter.setFont(oldFont);
    }
    FocusFrame::draw(painter, this);
}
