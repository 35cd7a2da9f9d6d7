/*
 * Runs a drop-down made of a skinned field and a QMenu. Each entry exists twice, as an Entry
 * holding its data and as a QAction in the menu, and both lists share one index. A press or key
 * emits emitShowItemMenu(), whose queued slot opens the menu. A chosen action comes back through
 * OnAction(), which selects it and emits activated(). setCurrentIndex() is the common path that
 * updates field text, tooltip and index.
 */
#include "toolkit_a/QCustomComboBox.h"

#include <QAction>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMenu>

QCustomComboBox::QCustomComboBox(QWidget* parent)
    : QCustomImageWidget(parent)
{
    m_nItemWidth = width() - 8;
    // Tab reaches it, as a platform combo box.
    setFocusPolicy(Qt::StrongFocus);
    InitCombox();
}

QCustomComboBox::~QCustomComboBox()
{
    qDeleteAll(m_entries);
    // The actions are children of this widget. Deleting them here also takes them off its child
    // list, so QObject does not delete them again.
    qDeleteAll(m_actions);
    delete m_pMenu;
}

void QCustomComboBox::InitCombox()
{
    // To be run once, from the constructor: another call would add a second menu and a second
    // connection.
    m_pMenu = new QMenu(this);
    // Queued so that the popup opens after the press handling has finished.
    connect(this, &QCustomComboBox::emitShowItemMenu, this, &QCustomComboBox::ShowItemMenu, Qt::QueuedConnection);
    clear();
}

void QCustomComboBox::addItem(QString text)
{
    Entry* entry = new Entry;
    entry->text = text;
    m_entries.append(entry);
    QAction* action = new QAction(text, this);
    connect(action, &QAction::triggered, this, &QCustomComboBox::OnAction);
    m_pMenu->addAction(action);
    m_actions.append(action);
    // The first entry selects itself, which emits currentIndexChanged(0). Its action is already in
    // the list, as setCurrentIndex() reads the text from there.
    if (m_nCurrentIndex == -1)
        setCurrentIndex(0);
    if (m_bFitItemWidth)
        resetItemWidth(text);
}

void QCustomComboBox::addItems(QStringList texts)
{
    for (const QString& text : texts)
        addItem(text);
}

void QCustomComboBox::addItemIcon(int index, QString path)
{
    if (!IsValid(index))
        return;
    m_actions[index]->setIcon(QIcon(QPixmap(path)));
}

void QCustomComboBox::setCurrentIndex(int index)
{
    // An index out of range, -1 included, leaves the selection as it is.
    if (!IsValid(index))
        return;
    const QString text = m_actions[index]->text();
    setBtnText(text);
    setToolTip(text);
    m_nCurrentIndex = index;
    // Emitted after the index is stored, so slots read the new one. It is also emitted when the
    // index was already current.
    emit currentIndexChanged(index);
}

QString QCustomComboBox::currentText() const
{
    return IsValid(m_nCurrentIndex) ? m_entries[m_nCurrentIndex]->text : QString("");
}

bool QCustomComboBox::IsValid(int index) const
{
    return index >= 0 && index < m_entries.size();
}

void QCustomComboBox::setIndexText(int index, QString text)
{
    if (!IsValid(index))
        return;
    m_actions[index]->setText(text);
    if (index == m_nCurrentIndex) {
        setBtnText(text);
        setToolTip(text);
    }
}

// Changes only the shown text; the current index and currentText() keep their values.
void QCustomComboBox::setEditText(QString text)
{
    setBtnText(text);
}

void QCustomComboBox::clear()
{
    // The menu does not own these actions, so clearing it only detaches them and they have to be
    // deleted here.
    m_pMenu->clear();
    qDeleteAll(m_actions);
    m_actions.clear();
    qDeleteAll(m_entries);
    m_entries.clear();
    // With -1 the next addItem() selects its entry again.
    m_nCurrentIndex = -1;
    setBtnText(QString());
}

void QCustomComboBox::DeleteItem(int index)
{
    if (m_entries.isEmpty())
        return;
    // An index out of range means the last entry: with three entries, both -1 and 7 remove index
    // 2.
    if (index < 0 || index >= m_entries.size())
        index = m_entries.size() - 1;
    QAction* action = m_actions.takeAt(index);
    m_pMenu->removeAction(action);
    delete action;
    delete m_entries.takeAt(index);
}

void QCustomComboBox::setItemDataString(int index, QString data)
{
    if (IsValid(index))
        m_entries[index]->dataString = data;
}

QString QCustomComboBox::itemDataString(int index) const
{
    return IsValid(index) ? m_entries[index]->dataString : QString();
}

// The pointer is only stored. Removing the entry does not free what it points to.
void QCustomComboBox::setItemData(int index, void* data)
{
    if (IsValid(index))
        m_entries[index]->data = data;
}

void* QCustomComboBox::itemData(int index) const
{
    return IsValid(index) ? m_entries[index]->data : nullptr;
}

QString QCustomComboBox::itemText(int index) const
{
    return IsValid(index) ? m_entries[index]->text : QString("");
}

// Replaces the menu's whole sheet, including an item size rule added earlier, and keeps a copy as
// the base for resetItemWidth().
void QCustomComboBox::setItemStyleSheet(QString sheet)
{
    m_pMenu->setStyleSheet(sheet);
    m_strItemStyleSheet = sheet;
}

void QCustomComboBox::applyItemFont()
{
    QFont font = m_pMenu->font();
    font.setFamily("Tahoma");
    font.setPointSize(m_nItemFontPointSize);
    m_pMenu->setFont(font);
}

void QCustomComboBox::setShowItemRect(QRect rect)
{
    applyItemFont();
    m_pMenu->setStyleSheet(m_pMenu->styleSheet() +
                           QString("QMenu:item{height:%1px;width:%2;}").arg(rect.height()).arg(rect.width()));
    // Later addItem() calls would otherwise replace this fixed size with a fitted one.
    m_bFitItemWidth = false;
}

void QCustomComboBox::resetItemWidth(QString text)
{
    applyItemFont();
    const QFontMetrics metrics(m_pMenu->font());
    const int w = metrics.horizontalAdvance(text);
    const int h = metrics.height();
    // The width only grows here. From 92, a text of 100 pixels raises it to 105, and one of 103
    // then changes nothing.
    if (w > m_nItemWidth)
        m_nItemWidth = w + 5;
    // Built from the stored sheet, not from the menu's current one, so that size rules do not pile
    // up with each entry.
    m_pMenu->setStyleSheet(m_strItemStyleSheet +
                           QString("QMenu:item{height:%1px;width:%2;}").arg(h + 5).arg(m_nItemWidth));
}

QPoint QCustomComboBox::popupPosition() const
{
    return mapToGlobal(QPoint(0, 0)) + QPoint(m_nPopupX, height());
}

void QCustomComboBox::ShowItemMenu()
{
    if (m_entries.isEmpty())
        return;
    m_pMenu->popup(popupPosition());
}

void QCustomComboBox::OnAction()
{
    // The place of the triggered action in the list is the entry's index. A sender that is not one
    // of these actions gives -1 and is ignored, as is choosing the current entry again.
    const int index = m_actions.indexOf(qobject_cast<QAction*>(sender()));
    if (index < 0 || index == m_nCurrentIndex)
        return;
    setCurrentIndex(index);
    emit activated(index);
}

void QCustomComboBox::mousePressEvent(QMouseEvent* event)
{
    emit emitShowItemMenu();
    QCustomImageWidget::mousePressEvent(event);
}

// Space, Enter or Alt+Down open the list, as on a platform combo box.
void QCustomComboBox::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const bool plain = event->modifiers() == Qt::NoModifier;
    if ((plain && (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)) ||
        (key == Qt::Key_Down && event->modifiers() == Qt::AltModifier)) {
        emit emitShowItemMenu();
        // Accepted so that Enter does not travel on to the parent, where a dialog could press its
        // default button.
        event->accept();
        return;
    }
    QCustomImageWidget::keyPressEvent(event);
}

void QCustomComboBox::mouseReleaseEvent(QMouseEvent* event)
{
    QCustomImageWidget::mouseReleaseEvent(event);
}

void QCustomComboBox::enterEvent(QEvent* event)
{
    QCustomImageWidget::enterEvent(event);
}

void QCustomComboBox::leaveEvent(QEvent* event)
{
    QCustomImageWidget::leaveEvent(event);
}
