/*
 * Declares the widget that stands for one output profile, with a title label and a settings button
 * laid over a painted background. The owner fills in id, category, title, extension and icon
 * through the setters and gets the id back in the signals, so it can act on a press without
 * holding the tile. The state picks the background frame at paint time.
 */
#pragma once

#include <QCoreApplication>
#include <QFont>
#include <QLabel>
#include <QMetaType>
#include <QPalette>
#include <QString>
#include <QWidget>

#include "toolkit_a/QImageButton.h"

class QPixmap;

// Drawing and selection state of a tile.
enum QFormatItemState : int
{
    // These numbers are frame indexes: backgroundSource multiplies them by the frame width, so
    // they must follow the order of the frames in the background strip.
    QFormatItemState_Normal = 0,
    QFormatItemState_Hover = 1,
    QFormatItemState_Selected = 2,
};
Q_DECLARE_METATYPE(QFormatItemState)

class Ui_FormatItem
{
public:
    QLabel* m_labName = nullptr;
    QImageButton* m_btnSet = nullptr;

    void setupUi(QWidget* form)
    {
        if (form->objectName().isEmpty())
            form->setObjectName(QString::fromUtf8("FormatItem"));
        form->resize(98, 76);
        // Equal minimum and maximum sizes fix the tile at 98 x 76; the title fitting and the icon
        // centring both work from that width.
        form->setMinimumSize(98, 76);
        form->setMaximumSize(98, 76);
        m_labName = new QLabel(form);
        m_labName->setObjectName(QString::fromUtf8("m_labName"));
        m_labName->setGeometry(QRect(0, 50, 110, 21));
        // These colours last until the first paint, when paintEvent sets the text colour to
        // 0xE4E4E4 for every colour group, the disabled one included.
        QPalette palette;
        palette.setColor(QPalette::Active, QPalette::WindowText, QColor(0xDE, 0xCA, 0xCA));
        palette.setColor(QPalette::Inactive, QPalette::WindowText, QColor(0xDE, 0xCA, 0xCA));
        palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x78, 0x78, 0x78));
        m_labName->setPalette(palette);
        QFont font;
        font.setFamily(QString::fromUtf8("Tahoma"));
        font.setPointSize(10);
        m_labName->setFont(font);
        m_labName->setFocusPolicy(Qt::NoFocus);
        m_labName->setFrameShape(QFrame::NoFrame);
        m_labName->setFrameShadow(QFrame::Plain);
        m_labName->setTextFormat(Qt::AutoText);
        m_labName->setAlignment(Qt::AlignCenter);
        m_labName->setWordWrap(true);
        m_btnSet = new QImageButton(form);
        m_btnSet->setObjectName(QString::fromUtf8("m_btnSet"));
        m_btnSet->setGeometry(QRect(57, 3, 71, 31));
        form->setWindowTitle(QCoreApplication::translate("FormatItem", "Form"));
        m_labName->setText(QCoreApplication::translate("FormatItem", "name"));
        m_btnSet->setText(QCoreApplication::translate("FormatItem", "Set"));
    }
};

namespace Ui {
class FormatItem : public Ui_FormatItem
{
};
} // namespace Ui

// One profile as a 98 x 76 tile: icon on top, title at the bottom, a
// background frame per state and a settings button on the selected tile.
class FormatItem : public QWidget, public Ui::FormatItem
{
    Q_OBJECT
public:
    explicit FormatItem(QWidget* parent = nullptr);
    ~FormatItem() override;

    void setId(QString id) { m_itemID = id; }
    QString getItemID() const { return m_itemID; }
    void setIcon(QString name);
    // Returns the bare file name, such as icon_1101.png; getIcon returns the full path to the same
    // file.
    QString getfilePath() const { return m_iconFile; }
    QString getIcon() const { return m_iconPath; }
    void setItemName(QString name);
    QString getItemName() const { return m_itemName; }
    void setCategories(QString categories) { m_categories = categories; }
    QString getCategories() const { return m_categories; }
    void setExtName(QString ext) { m_extName = ext; }
    QString getExtName() const { return m_extName; }
    void setBgImage(QString path);
    void setItemState(QFormatItemState state);
    QFormatItemState getItemState() const { return m_itemState; }
    void setHiddenSet(bool hide);
    bool getHiddenSet() const { return m_hiddenSet; }
    void setFavorite(bool on) { m_favorite = on; }
    bool getFavorite() const { return m_favorite; }
    void setFavoriteChange(bool on) { m_favoriteChange = on; }
    bool getFavoriteChange() const { return m_favoriteChange; }
    // Flips the favourite mark alone, while BtnPress flips m_favoriteChange with it.
    void setBtnState() { m_favorite = !m_favorite; }

    // The source rectangle of the background strip for the current state.
    QRect backgroundSource() const;
    // The tile keeps ownership and the next setIcon deletes the pixmap, so the pointer must not be
    // held across that call. It is null before the first setIcon.
    const QPixmap* iconPixmap() const { return m_iconPixmap; }

signals:
    // choose sends all as false; FormatItemWidget::ItemPress passes the press on only in that
    // case.
    void emitItemPress(QString categories, QString ItemID, bool all);
    void emitItemDoubleClick();
    void emitOnSet(QString itemID);

protected slots:
    void BtnPress();
    void BtnEnter() { }
    void BtnLeave() { }
    void OnBtnSet();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Selects the tile and says so, once: a press or Space.
    void choose();

    QString m_iconFile;
    // Owned by the tile and deleted in its destructor, as is m_bgPixmap. This one stays null until
    // setIcon, while the constructor loads the background.
    QPixmap* m_iconPixmap = nullptr;
    QPixmap* m_bgPixmap = nullptr;
    QString m_iconPath;
    QString m_categories;
    QString m_itemName;
    QString m_extName;
    QString m_itemID;
    QFormatItemState m_itemState = QFormatItemState_Normal;
    bool m_favorite = false;
    bool m_favoriteChange = false;
    // While this is true, selecting the tile does not bring up its settings button.
    bool m_hiddenSet = false;
};
