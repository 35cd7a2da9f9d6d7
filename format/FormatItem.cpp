/*
 * Runs one tile: it loads the pictures, fits the title, follows mouse and keyboard, and paints.
 * The state decides both the background frame and, unless the settings button is suppressed,
 * whether that button shows. A left press or Space goes through choose, which marks the tile
 * selected and emits emitItemPress. The tile never deselects itself, so the receiver has to reset
 * the others with setItemState.
 */
#include "format/FormatItem.h"

#include "common/QIAnyUtil.h"
#include "toolkit_b/controls/FocusFrame.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

FormatItem::FormatItem(QWidget* parent)
    : QWidget(parent)
{
    setupUi(this);
    qRegisterMetaType<QFormatItemState>("QFormatItemState");
    m_bgPixmap = new QPixmap(QIAnyUtil::getResourcePath() + "/image/Format_Dlg/format_item.png");
    m_btnSet->setBtnImage(QIAnyUtil::getResourcePath() + "/image/Format_Dlg/btn_settings.png");
    m_btnSet->hide();
    QFont font = m_labName->font();
    font.setFamily(QStringLiteral("Tahoma"));
    font.setPixelSize(11);
    m_labName->setFont(font);
    connect(m_btnSet, &QPushButton::clicked, this, &FormatItem::OnBtnSet);
    // Tab reaches each tile and Space chooses it, as a click does.
    setFocusPolicy(Qt::StrongFocus);
}

FormatItem::~FormatItem()
{
    delete m_iconPixmap;
    m_iconPixmap = nullptr;
    delete m_bgPixmap;
    m_bgPixmap = nullptr;
}

// The name becomes part of the file name: "1101" gives icon_1101.png under /image/Format/. A file
// that fails to load leaves a null pixmap, which paintEvent skips.
void FormatItem::setIcon(QString name)
{
    m_iconFile = QString("icon_%1.png").arg(name);
    m_iconPath = QIAnyUtil::getResourcePath() + "/image/Format/" + m_iconFile;
    delete m_iconPixmap;
    m_iconPixmap = new QPixmap(m_iconPath);
    m_iconPixmap->setDevicePixelRatio(2.0);
}

void FormatItem::setItemName(QString name)
{
    m_itemName = name;
    // The strip holds one line: a title too wide for the 11-pixel font
    // (the stand-in for Tahoma runs wider) takes a smaller one, down to 9,
    // instead of wrapping out of sight.
    QFont font = m_labName->font();
    // Each call starts again from 11, so a short title set after a long one gets the full size
    // back. A title still too wide at 9 stays at 9.
    font.setPixelSize(11);
    while (font.pixelSize() > 9 && QFontMetrics(font, m_labName).horizontalAdvance(name) > width())
        font.setPixelSize(font.pixelSize() - 1);
    m_labName->setFont(font);
    m_labName->setText(name);
    m_labName->setToolTip(name);
}

void FormatItem::setBgImage(QString path)
{
    delete m_bgPixmap;
    m_bgPixmap = new QPixmap(QIAnyUtil::getResourcePath() + path);
}

void FormatItem::setItemState(QFormatItemState state)
{
    m_itemState = state;
    if (!m_hiddenSet)
        m_btnSet->setVisible(state == QFormatItemState_Selected);
    repaint();
}

// This sets the button's visibility without looking at the state, so after setHiddenSet(false) an
// unselected tile needs a setItemState call to hide the button again. The grid's setDefaultItem
// makes that call.
void FormatItem::setHiddenSet(bool hide)
{
    m_hiddenSet = hide;
    m_btnSet->setVisible(!hide);
}

// Both flags flip together, so two presses bring back the favourite mark and the changed mark
// alike.
void FormatItem::BtnPress()
{
    m_favorite = !m_favorite;
    m_favoriteChange = !m_favoriteChange;
}

void FormatItem::OnBtnSet()
{
    emit emitOnSet(m_itemID);
}

// The press stays with the tile: the grid behind it must not see it as a
// press on its free space.
void FormatItem::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        choose();
}

void FormatItem::keyPressEvent(QKeyEvent* event)
{
    // A held Space counts once, because repeats are left out. Other keys go to the base class,
    // which ignores them and so lets them travel up to the dialog, where Enter can reach the
    // default button.
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier && !event->isAutoRepeat()) {
        choose();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void FormatItem::choose()
{
    if (m_itemState == QFormatItemState_Selected)
        return;
    // The state is set before the signal, because the receiving grid resets the other tiles and
    // leaves the sender's state as it finds it.
    m_itemState = QFormatItemState_Selected;
    if (!m_hiddenSet)
        m_btnSet->show();
    emit emitItemPress(m_categories, m_itemID, false);
    repaint();
}

// Qt delivers the first click's press before the double click, so with the left button the tile is
// already selected when this signal goes out.
void FormatItem::mouseDoubleClickEvent(QMouseEvent*)
{
    emit emitItemDoubleClick();
}

void FormatItem::enterEvent(QEvent*)
{
    if (m_itemState == QFormatItemState_Selected)
        return;
    m_itemState = QFormatItemState_Hover;
    repaint();
}

void FormatItem::leaveEvent(QEvent*)
{
    if (m_itemState == QFormatItemState_Selected)
        return;
    m_itemState = QFormatItemState_Normal;
    repaint();
}

QRect FormatItem::backgroundSource() const
{
    if (!m_bgPixmap || m_bgPixmap->isNull())
        return QRect();
    // The strip is cut into four equal frames, of which the states use the first three: a strip
    // 392 pixels wide gives frames of 98, and Selected starts at x = 196.
    const int frame = m_bgPixmap->width() / 4;
    return QRect(int(m_itemState) * frame, 0, frame, m_bgPixmap->height());
}

void FormatItem::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    QPalette palette = m_labName->palette();
    palette.setColor(QPalette::All, QPalette::WindowText, QColor(0xE4, 0xE4, 0xE4));
    m_labName->setPalette(palette);

    if (m_bgPixmap && !m_bgPixmap->isNull())
        painter.drawPixmap(QRect(0, 0, width(), height()), *m_bgPixmap, backgroundSource());

    m_btnSet->move(width() - 5 - m_btnSet->width(), 5);
    m_labName->setGeometry(0, height() - m_labName->height() - 2, width(), 20);

    if (m_iconPixmap && !m_iconPixmap->isNull()) {
        // At a ratio of 2, 74 device pixels are drawn 37 wide, which is why half of icon.width()
        // is used for centring: (98 - 37) / 2 gives x = 30 for a square icon.
        QPixmap icon = m_iconPixmap->scaled(74, 74, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        icon.setDevicePixelRatio(m_iconPixmap->devicePixelRatio());
        painter.drawPixmap((width() - icon.width() / 2) / 2, 8, icon);
    }
    FocusFrame::draw(painter, this);
}
