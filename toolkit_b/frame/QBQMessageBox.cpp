/*
 * Shows a modal message with an optional icon and one or two answer buttons, and returns the
 * chosen answer. The setters only collect state: the text is wrapped and measured when it is set,
 * and buttons are built when the style is set. The first layout waits for showEvent, which loads
 * the icon, works out the rectangles and box size, centres the box and places the buttons.
 * Painting then uses those stored rectangles. Fonts, margins, colours and button texts come from
 * m_option, which a process-wide callback may adjust for each new box.
 */
#include "toolkit_b/frame/QBQMessageBox.h"

#include "toolkit_b/controls/QBQBaseButton.h"
#include "toolkit_b/controls/QBaseImageDraw.h"
#include "toolkit_b/frame/QProjectConfig.h"
#include "toolkit_b/frame/QVeAnyUtiliy.h"

#include <QDebug>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QStringList>

// Shared by all boxes and read only in the constructor, so setting it affects boxes made
// afterwards.
QBQMessageBox::OptionCallback QBQMessageBox::s_pMessageBoxOptionCallback = nullptr;

namespace {
// Wrapping measures with the same boundingRect call as calcTextSize, so the limit and the final
// text size agree.
int lineWidth(const QFontMetrics& fm, const QString& line)
{
    return fm.boundingRect(QRect(), Qt::TextSingleLine, line).width();
}
} // namespace

int QBQMessageBox::ShowMessage(QWidget* parent, QString text, QString title, Icon icon, ButtonStyle style)
{
    QBQMessageBox box(parent);
    if (!title.isEmpty())
        box.setTitle(title);
    // The box takes over the parent's stay-on-top flag, or it could open hidden behind that
    // parent. Flags are changed before exec because changing them hides a visible window.
    if (parent && (parent->windowFlags() & Qt::WindowStaysOnTopHint))
        box.setWindowFlags(box.windowFlags() | Qt::WindowStaysOnTopHint);
    box.setButtonStyle(style);
    box.setMessageIcon(icon);
    box.setMessage(text);
    return box.exec();
}

void QBQMessageBox::setOptionCallback(OptionCallback callback)
{
    s_pMessageBoxOptionCallback = callback;
}

QBQMessageBox::QBQMessageBox(QWidget* parent)
    : QBQDialog(parent)
{
    m_btnClose = new QBQBaseButton(this);
    // The callback runs before Init, which already uses the margins, title font and strip heights
    // to set up the frame and the minimum size.
    if (s_pMessageBoxOptionCallback)
        s_pMessageBoxOptionCallback(&m_option);
    QWidget::setPalette(m_option.palette);
    Init();
}

QBQMessageBox::~QBQMessageBox()
{
    delete m_icon;
    // The buttons are also children of the box; deleting them here detaches each from it, so
    // QWidget's destructor does not delete them again.
    releaseBtnList();
    delete m_btnClose;
}

void QBQMessageBox::Init()
{
    setAttribute(Qt::WA_TranslucentBackground, true);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setBackgroundImage(QVeAnyUtiliy::getResourcePath() + QStringLiteral("/pic/bg_msg.png"), false);
    const QString product = QProjectConfig::getProjectConfig()->projectName();
    setWindowTitle(product);
    setTitleRect(QRect(0, m_option.transparentMargins.top(), 0, 0));
    setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    setMoveTopHeight(m_option.dlgTop + m_option.transparentMargins.top());
    setDlgTitle(product);
    setFont(m_option.titleFont);
    setStretchPolicy(stretchNone);
    const rectSize corner{58, 58};
    setGridViewInfo(corner, corner, corner, corner);
    InitMinSize();
    InitBtn();
}

void QBQMessageBox::InitMinSize()
{
    const QMargins& m = m_option.transparentMargins;
    const int height = m.top() + m_option.dlgTop + m_option.dlgBottom + m.bottom() + 82;
    // The minimum width follows from the height: a height of 200 gives 323. calcBoxRect never goes
    // below this size.
    const int width = int(height * 1.618);
    m_minSize = QSize(width, height);
    resize(m_minSize);
    qDebug("%d %d", width, height);
}

void QBQMessageBox::InitBtn()
{
    m_btnClose->setButtonImage(QVeAnyUtiliy::getResourcePath() + QStringLiteral("/pic/btn_close.png"), true);
    connect(m_btnClose, &QPushButton::clicked, this, &QBQMessageBox::OnBtnClose);
}

void QBQMessageBox::setTitle(QString title)
{
    setDlgTitle(title);
}
QString QBQMessageBox::getTitle() const
{
    return getDlgTitle();
}

void QBQMessageBox::setMessage(QString message)
{
    m_message = message;
    // Measured with the message font of this moment, so set the font before the message.
    calcTextSize(message);
}

QString QBQMessageBox::getMessage() const
{
    return m_message;
}
void QBQMessageBox::setMessageIcon(Icon icon)
{
    // Only noted here; InitIcon loads the picture at the next show.
    m_iconKind = icon;
}
QBQMessageBox::Icon QBQMessageBox::getMessageIcon() const
{
    return m_iconKind;
}

void QBQMessageBox::setButtonStyle(ButtonStyle style)
{
    m_style = style;
    // Buttons take their texts, font and colours from m_option as they are built, so set those
    // before the style.
    creatStyleButton();
}

void QBQMessageBox::setMessageBoxOption(QBQMessageBoxOption option)
{
    m_option = option;
    QWidget::setPalette(m_option.palette);
}

QBQMessageBoxOption QBQMessageBox::getMessageBoxOption() const
{
    return m_option;
}

void QBQMessageBox::setPalette(const QPalette& palette)
{
    m_option.palette = palette;
    QWidget::setPalette(palette);
}

void QBQMessageBox::setTitleFont(QFont& font)
{
    m_option.titleFont = font;
}
void QBQMessageBox::setMessageFont(QFont& font)
{
    m_option.messageFont = font;
}
QFont QBQMessageBox::messageFont() const
{
    return m_option.messageFont;
}

void QBQMessageBox::setButtonColor(QColor normal, QColor hover, QColor pressed, QColor disabled)
{
    m_option.btnTextNormal = normal;
    m_option.btnTextHover = hover;
    m_option.btnTextPressed = pressed;
    m_option.btnTextDisabled = disabled;
}

QRect QBQMessageBox::getIconRect() const
{
    return m_iconRect;
}
QRect QBQMessageBox::getTextRect() const
{
    return m_textRect;
}

QRect QBQMessageBox::getBtnRect() const
{
    const QMargins& m = m_option.transparentMargins;
    // Both corners are inside the rectangle, hence the -1. With height 200, bottom margin 10 and
    // dlgBottom 40 it covers rows 150 to 189, which is 40 rows.
    return QRect(QPoint(m.left(), height() - m.bottom() - m_option.dlgBottom),
                 QPoint(width() - 1 - m.right(), height() - m.bottom() - 1));
}

void QBQMessageBox::releaseBtnList()
{
    qDeleteAll(m_buttons);
    m_buttons.clear();
}

void QBQMessageBox::creatStyleButton()
{
    // The old buttons go first, so changing the style replaces them; the list is then empty and
    // the first new button becomes the default.
    releaseBtnList();
    switch (m_style) {
    case OkButton:
        addButton(m_option.strOk, kResultOk);
        break;
    case CancelButton:
        addButton(m_option.strCancel, kResultCancel);
        break;
    case YesNoButton:
        addButton(m_option.strYes, kResultYes);
        addButton(m_option.strNo, kResultNo);
        break;
    }
}

void QBQMessageBox::addButton(const QString& text, int result)
{
    auto* button = new QBQBaseButton(this);
    button->setButtonImage(QVeAnyUtiliy::getResourcePath() + QStringLiteral("/pic/btn_common.png"), true);
    button->setTextColor(m_option.btnTextNormal, m_option.btnTextHover, m_option.btnTextPressed,
                         m_option.btnTextDisabled);
    button->setFont(m_option.btnFont);
    button->setText(text);
    // The button carries its own answer, which lets OnBtnDone serve every style.
    button->setDoneSign(result);
    const int textWidth = QFontMetrics(m_option.btnFont).boundingRect(QRect(), Qt::TextSingleLine, text).width();
    button->resize(qMax(m_minButtonWidth, textWidth + 20), button->height());
    // Enter gives the first answer (Ok, Yes), as the box's default.
    if (m_buttons.isEmpty())
        button->setDefault(true);
    // Appended after the default test, which needs the list to be still empty for the first
    // button.
    m_buttons.append(button);
    connect(button, &QPushButton::clicked, this, &QBQMessageBox::OnBtnDone);
    // Qt does not show a child added to a visible parent by itself; before the first show,
    // showEvent does the placing.
    if (isVisible()) {
        button->show();
        resetControlLocation();
    }
}

void QBQMessageBox::OnBtnDone()
{
    auto* button = qobject_cast<QBQBaseButton*>(sender());
    // sender() is null outside a signal call, and then nothing happens. done() ends exec(), and
    // its value is what ShowMessage returns.
    if (button)
        done(button->getDoneSign());
}

void QBQMessageBox::OnBtnClose()
{
    done(kResultClose);
}

// Fills each line with as many words as fit: if "aa bb" fits but "aa bb cc" does not, the lines
// are "aa bb" and "cc". Splitting keeps empty words, so double spaces inside a line survive, and
// an empty paragraph gives one empty line.
QString QBQMessageBox::wrapParagraph(const QString& paragraph, const QFontMetrics& fm, int maxWidth)
{
    // A loop over the word list: the wrap of a long message must not nest
    // one call per line.
    QStringList words = paragraph.split(QLatin1Char(' '));
    QStringList lines;
    while (!words.isEmpty()) {
        const QString& first = words.first();
        if (lineWidth(fm, first) > maxWidth) {
            // Starts at one character, taken even if it alone is too wide, so each pass shortens
            // the word and the loop ends.
            int length = 1;
            while (length < first.size() && lineWidth(fm, first.left(length + 1)) <= maxWidth)
                ++length;
            lines << first.left(length);
            // Copied before the list changes, since first refers to an element of it. The rest
            // stays at the front, so the tail of a long word can share its line with the words
            // after it.
            const QString rest = first.mid(length);
            if (rest.isEmpty())
                words.removeFirst();
            else
                words.first() = rest;
            continue;
        }
        QString line = first;
        int next = 1;
        while (next < words.size()) {
            const QString candidate = line + QLatin1Char(' ') + words.at(next);
            if (lineWidth(fm, candidate) > maxWidth)
                break;
            line = candidate;
            ++next;
        }
        lines << line;
        // next is at least 1, so at least one word is removed each time.
        words.erase(words.begin(), words.begin() + next);
    }
    if (lines.isEmpty())
        lines << QString();
    return lines.join(QLatin1Char('\n'));
}

void QBQMessageBox::calcTextSize(const QString& text)
{
    m_wrapped = text;
    m_textSize = QSize(0, 0);
    // An empty message keeps a zero size and an empty m_wrapped, which makes drawMessage return at
    // once.
    if (text.isEmpty())
        return;
    const QFontMetrics fm(m_option.messageFont);
    QStringList wrapped;
    // Line breaks in the message are kept: each paragraph is wrapped on its own and the results
    // are joined again.
    for (const QString& paragraph : text.split(QLatin1Char('\n')))
        wrapped << wrapParagraph(paragraph, fm, m_maxLineWidth);
    m_wrapped = wrapped.join(QLatin1Char('\n'));
    int width = 0, height = 0;
    for (const QString& line : m_wrapped.split(QLatin1Char('\n'))) {
        const QRect r = fm.boundingRect(QRect(), Qt::TextSingleLine, line);
        // The block is as wide as its widest line and as high as all lines together: 120x15 and
        // 80x15 give 120x30.
        width = qMax(width, r.width());
        height += r.height();
    }
    m_textSize = QSize(width, height);
}

void QBQMessageBox::InitIcon()
{
    // This runs on every show, so the previous picture is freed first. Without an icon the pointer
    // stays null, which selects the text-only layout in calcBoxRect.
    delete m_icon;
    m_icon = nullptr;
    QString name;
    switch (m_iconKind) {
    case WarningIcon:
        name = QStringLiteral("/pic/warning.png");
        break;
    case SuccessIcon:
        name = QStringLiteral("/pic/Success.png");
        break;
    case ErrorIcon:
        name = QStringLiteral("/pic/error.png");
        break;
    default:
        return;
    }
    m_icon = new QImage(QBaseImageDraw::loadImage(QVeAnyUtiliy::getResourcePath() + name));
}

void QBQMessageBox::calcBoxRect()
{
    const QMargins& m = m_option.transparentMargins;
    const int top = m_option.dlgTop, bottom = m_option.dlgBottom;
    const int tw = qMax(0, m_textSize.width()), th = qMax(0, m_textSize.height());
    // The height taken by everything but the content: both outer margins, the title strip and the
    // button strip.
    const int chrome = m.top() + top + bottom + m.bottom();

    m_textIndent = 20;
    // Text 200 wide gets 240, 20 on each side. With an icon 64 pixels wide, drawn at half size,
    // the icon area is 32 + 40 = 72 and the text area 220, its free 20 on the right.
    int textAreaWidth = tw + 40;
    int iconAreaWidth = 0;
    if (m_icon) {
        iconAreaWidth = m_icon->width() / 2 + 40;
        textAreaWidth = tw + 20;
        m_textIndent = 0;
    }
    int buttonRow = m.left() + m.right() + 2 * m_option.btnMargin;
    // Spacing counts only between buttons: two of 80 with spacing 10 add 170.
    for (int i = 0; i < m_buttons.size(); ++i)
        buttonRow += m_buttons.at(i)->width() + (i > 0 ? m_option.btnSpacing : 0);

    int boxWidth;
    // A positive fixed size replaces the measured one, each direction on its own, but m_minSize
    // still holds.
    if (m_option.fixedSize.width() > 0)
        boxWidth = qMax(m_option.fixedSize.width(), m_minSize.width());
    else
        boxWidth = qMax(qMax(m.left() + iconAreaWidth + textAreaWidth + m.right(), m_minSize.width()), buttonRow);
    int boxHeight;
    if (m_option.fixedSize.height() > 0)
        boxHeight = qMax(m_option.fixedSize.height(), m_minSize.height());
    else
        boxHeight = qMax(th + 40 + chrome, m_minSize.height());

    // Centres the content between title and buttons: box height 300, chrome 100 and text height 30
    // leave 130, so it starts 65 below the title strip.
    const int areaTop = m.top() + top + (boxHeight - chrome - th - 40) / 2;
    m_iconRect = QRect(m.left(), areaTop, iconAreaWidth, th + 40);
    m_textRect = QRect(m.left() + iconAreaWidth, areaTop, textAreaWidth, th + 40);
    resize(boxWidth, boxHeight);
}

void QBQMessageBox::showEvent(QShowEvent* event)
{
    // The order matters: the layout needs the icon's width, and centring needs the size that
    // calcBoxRect sets.
    InitIcon();
    calcBoxRect();
    // Only the first show centres the box; later ones leave it where it was moved.
    if (!m_centred) {
        m_centred = true;
        QWidget* parent = parentWidget();
        if (!parent) {
            const QRect screen =
                QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->geometry() : QRect();
            move((screen.width() - width()) / 2, (screen.height() - height()) / 2);
        } else {
            move(centredOver(*parent, size()));
        }
    }
    QDialog::showEvent(event);
    resetControlLocation();
}

void QBQMessageBox::resetControlLocation()
{
    const QMargins& m = m_option.transparentMargins;
    if (m_btnClose)
        m_btnClose->move(m.left() + m_option.closeBtnOffset.x() + 8, m.top() + m_option.closeBtnOffset.y() + 5);
    int right = width() - m.right() - m_option.btnMargin;
    // Placed from the right edge backwards, so the list's first button ends up leftmost. With
    // right at 370, two buttons of 80 and spacing 10, the last sits at 290 and the first at 200.
    for (int i = m_buttons.size() - 1; i >= 0; --i) {
        QBQBaseButton* button = m_buttons.at(i);
        const int left = right - button->width();
        button->move(left, height() - m.bottom() - m_option.dlgBottom + (m_option.dlgBottom - button->height()) / 2);
        right = left - m_option.btnSpacing;
    }
}

void QBQMessageBox::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    // The frame and background come first, so that icon and text land on top of them.
    QBaseDrawWidget::paintEvent(event);
    QPainter painter(this);
    drawIcon(&painter);
    drawMessage(&painter);
}

void QBQMessageBox::drawIcon(QPainter* painter)
{
    if (!m_icon || m_icon->isNull())
        return;
    painter->save();
    // Half the picture's size, matching the width reserved in calcBoxRect.
    const int w = m_icon->width() / 2, h = m_icon->height() / 2;
    const int x = m_iconRect.left() + (m_iconRect.width() - w) / 2;
    // A positive iconOffsetY raises the icon above the middle of its area.
    const int y = m_iconRect.top() + (m_iconRect.height() - h) / 2 - m_option.iconOffsetY;
    QBaseImageDraw::drawImage(*painter, QRect(x, y, w, h), QRect(0, 0, w, h), *m_icon);
    painter->restore();
}

void QBQMessageBox::drawMessage(QPainter* painter)
{
    if (m_wrapped.isEmpty())
        return;
    painter->save();
    painter->setRenderHint(QPainter::TextAntialiasing, true);
    painter->setFont(m_option.messageFont);
    painter->setPen(palette().brush(QPalette::Current, QPalette::Text).color());
    // The target has exactly the measured size, centred in height in the text area, which is 40
    // higher than the text, so 20 stay free above and below.
    const QRect target(m_textRect.left() + m_textIndent,
                       m_textRect.top() + (m_textRect.height() - m_textSize.height()) / 2, m_textSize.width(),
                       m_textSize.height());
    painter->drawText(target, Qt::TextWrapAnywhere, m_wrapped);
    painter->restore();
}
