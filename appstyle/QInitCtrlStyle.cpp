/*
 * Applies one dark skin to the toolkit's controls: images from the resource folder, shared
 * colours, and fonts sized in pixels. Each public routine takes a control that already exists,
 * returns at once if it is null, and otherwise sets its look through the control's own setters.
 * Routines for similar controls share the helpers in the unnamed namespace and differ in image,
 * margins and size. Order matters where a later call replaces what an earlier one set, as with
 * backgrounds, palettes and the combo boxes. No control is kept or owned here.
 */
#include "appstyle/QInitCtrlStyle.h"

#include "common/QIAnyUtil.h"
#include "toolkit_b/controls/QBQBaseButton.h"
#include "toolkit_b/controls/QBQBaseSlider.h"
#include "toolkit_b/controls/QBQCheckBox.h"
#include "toolkit_b/controls/QBQComboBox.h"
#include "toolkit_b/controls/QBQLineEdit.h"
#include "toolkit_b/controls/QBQMenu.h"
#include "toolkit_b/controls/QBQRadioButton.h"
#include "toolkit_b/controls/QBQScrollBar.h"
#include "toolkit_b/controls/QBQScrollBarStyleAttribute.h"
#include "toolkit_b/controls/QBQSpinBox.h"
#include "toolkit_b/controls/QBQTextEdit.h"
#include "toolkit_b/controls/QCheckboxCombobox.h"
#include "toolkit_b/frame/QBQDialog.h"

#include <QTextEdit>

namespace {

// kText and kDisabledText repeat the values that textColour() and disabledTextColour() return in
// the header; change both places together.
const QColor kText(0xD6, 0xD6, 0xD6);
const QColor kDisabledText(0x69, 0x68, 0x77);
const QColor kWhite(0xFF, 0xFF, 0xFF);
const QColor kItemBg(0x49, 0x48, 0x57);
const QColor kItemHover(0x56, 0x55, 0x73);
const QColor kFrame(0x24, 0x23, 0x2C);
const QColor kSeparator(0x2E, 0x2F, 0x3A);
const QColor kGroove(0x33, 0x32, 0x3E);
const QColor kHandle(0x54, 0x51, 0x6A);
const QColor kHandleActive(0x5E, 0x5B, 0x76);

// Relative paths start with a slash, since the two parts are joined with nothing between them.
QString resource(const char* relative)
{
    return QIAnyUtil::getResourcePath() + QLatin1String(relative);
}

// Colours the disabled group as well, unlike InitPalette, which turns disabled WindowText grey. A
// dialog title therefore stays white in every state.
void setWindowText(QWidget* widget, QColor colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::All, QPalette::WindowText, colour);
    widget->setPalette(palette);
}

void frameTitle(QBQDialog* dialog)
{
    // Replaces all window flags set before, and Qt hides a window already on screen when its flags
    // change, so style a dialog before showing it.
    dialog->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    dialog->setTitleRect(QRect(0, 8, 0, 0));
    dialog->setAlignment(Qt::AlignCenter);
    setWindowText(dialog, kWhite);
}

// The null check is needed here although InitDlg has one, because the image is set first. InitDlg
// must come second: its stretchNone then has the last word over the resizing edges the background
// call leaves.
void withBackground(QBQDialog* dialog, const char* image)
{
    if (!dialog)
        return;
    dialog->setBackgroundImage(resource(image), true);
    InitDlg(dialog);
}

void pushButton(QBQBaseButton* button, const char* image, int width, int height)
{
    if (!button)
        return;
    button->setButtonImage(resource(image), true);
    // The first three colours are equal, so only the fourth, the disabled grey, makes the caption
    // look different.
    button->setTextColor(kText, kText, kText, kDisabledText);
    button->resize(width, height);
    QInitCtrlStyle::InitFont(button, 12);
}

// Does not check for null; its three callers do so first.
void fieldEdit(QBQLineEdit* edit, int leftMargin, int width, int height)
{
    edit->setBackgroundImage(resource("/image/Common_bg/edit.png"));
    edit->setTextMargins(leftMargin, 0, 0, 0);
    QInitCtrlStyle::InitFont(edit, 11);
    // With the Text role, InitPalette leaves disabled text in kText as well. InitLineEdit adds the
    // grey afterwards, so this call must not follow that step.
    QInitCtrlStyle::InitPalette(edit, QPalette::Text, kText);
    edit->resize(width, height);
}

// The popup rows keep the control's family of before, only at 12 px.
void comboPopup(QBQComboBox* combo, int itemHeight)
{
    combo->setTextColor(kText);
    combo->setItemHeight(itemHeight);
    combo->setItemBorder(1, kFrame);
    combo->setItemBgColor(kItemBg);
    // Same colour as the plain rows, so the selected row does not stand out; only hovering changes
    // a row's background.
    combo->setItemSelectedColor(kItemBg);
    combo->setItemTextColor(kText);
    combo->setItemHoverColor(kItemHover);
    // Copied before the combo's own font turns to Tahoma below; read later, it would give the rows
    // Tahoma too.
    QFont itemFont = combo->font();
    itemFont.setPixelSize(12);
    combo->setItemFont(itemFont);
    QFont font = combo->font();
    font.setFamily(QStringLiteral("Tahoma"));
    font.setPixelSize(12);
    combo->setFont(font);
    QInitCtrlStyle::InitPalette(combo, QPalette::WindowText, kText);
}

} // namespace

// Sets no background image, so a dialog can bring its own and still get the common frame.
void InitDlg(QBQDialog* dialog)
{
    if (!dialog)
        return;
    dialog->setAttribute(Qt::WA_TranslucentBackground, true);
    frameTitle(dialog);
    dialog->setMoveTopHeight(30);
    dialog->setStretchPolicy(QBaseDrawWidget::stretchNone);
    QInitCtrlStyle::InitFont(dialog, 12);
    const rectSize corner{80, 80};
    dialog->setGridViewInfo(corner, corner, corner, corner);
}

void QInitCtrlStyle::InitBg1(QBQDialog* dialog)
{
    withBackground(dialog, "/image/Common_bg/bg_1.png");
}
void QInitCtrlStyle::InitBg2(QBQDialog* dialog)
{
    withBackground(dialog, "/image/Common_bg/bg_2.png");
}
void QInitCtrlStyle::InitBg3(QBQDialog* dialog)
{
    withBackground(dialog, "/image/Common_bg/bg_3.png");
}

void QInitCtrlStyle::InitBgPlayer(QBQDialog* dialog)
{
    if (!dialog)
        return;
    // The background call leaves the edges resizing: the player stays resizable.
    dialog->setBackgroundImage(resource("/image/PlayerImage/play_dlg.png"), true);
    // The player is opaque, unlike the dialogs styled by InitDlg, and no stretch policy is set
    // here, which would undo the resizing edges.
    dialog->setAttribute(Qt::WA_TranslucentBackground, false);
    frameTitle(dialog);
    dialog->setMoveTopHeight(22);
    InitFont(dialog, 12);
    const rectSize corner{50, 50};
    dialog->setGridViewInfo(corner, corner, corner, corner);
}

void QInitCtrlStyle::InitFont(QWidget* widget, int pixelSize)
{
    if (!widget)
        return;
    // Starts from the widget's current font, so weight, italics and other traits survive; only
    // family and size change. The size must be above zero, or Qt ignores it.
    QFont font = widget->font();
    font.setFamily(QStringLiteral("Tahoma"));
    font.setPixelSize(pixelSize);
    widget->setFont(font);
}

void QInitCtrlStyle::InitPalette(QWidget* widget, QPalette::ColorRole role, QColor colour)
{
    if (!widget)
        return;
    QPalette palette = widget->palette();
    // Colours every group first, then greys disabled WindowText. The other way round, a call with
    // the WindowText role would paint over the grey.
    palette.setColor(QPalette::All, role, colour);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, kDisabledText);
    widget->setPalette(palette);
}

void QInitCtrlStyle::InitBQButton(QBQBaseButton* button, int width, int height)
{
    pushButton(button, "/image/Common_bg/btn_common.png", width, height);
}

void QInitCtrlStyle::InitBQButton1(QBQBaseButton* button, int width, int height)
{
    pushButton(button, "/image/Common_bg/btn_common1.png", width, height);
}

// Unlike the push buttons, a tab gets no size from this routine; the caller settles it.
void QInitCtrlStyle::InitTabBtn(QBQBaseButton* button)
{
    if (!button)
        return;
    button->setButtonImage(resource("/image/Common_bg/btn_prefer.png"), true);
    button->setTextColor(kText, kText, kText, kDisabledText);
    button->setTextRect(QRect(0, 0, 0, 13));
    // Makes the button keep its state after a click, as a tab must. Nothing here makes a row of
    // tabs exclusive, so that is up to the caller.
    button->setCheckable(true);
    InitFont(button, 12);
}

void QInitCtrlStyle::InitCheckBox(QBQCheckBox* box)
{
    if (!box)
        return;
    box->setCheckImage(resource("/image/Common_bg/btn_check_on.png"), resource("/image/Common_bg/btn_check_off.png"),
                       QString(), false);
    InitFont(box, 12);
    // InitPalette also supplies the grey for the disabled label, so no separate step is needed.
    InitPalette(box, QPalette::WindowText, kText);
}

void QInitCtrlStyle::InitRadio(QBQRadioButton* radio)
{
    if (!radio)
        return;
    radio->setCheckImage(resource("/image/Common_bg/Edit_selections_yes.png"),
                         resource("/image/Common_bg/Edit_selections_no.png"), false, false);
    InitFont(radio, 12);
    InitPalette(radio, QPalette::WindowText, kText);
}

void QInitCtrlStyle::InitLineEdit(QBQLineEdit* edit, int width, int height)
{
    if (!edit)
        return;
    fieldEdit(edit, 4, width, height);
    // The edit draws its own text: it must see the disabled colour too.
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Disabled, QPalette::Text, kDisabledText);
    edit->setPalette(palette);
}

void QInitCtrlStyle::InitEdit(QBQLineEdit* edit)
{
    if (edit)
        fieldEdit(edit, 3, 175, 20);
}

void QInitCtrlStyle::InitSearchEdit(QBQLineEdit* edit)
{
    if (!edit)
        return;
    edit->setRectIcon(resource("/image/Common_bg/search_ico.png"));
    // Zero sizes take the icon's own; a top of -1 centres it.
    edit->setIconRect(QRect(5, -1, 0, 0));
    // The left margin of 22 keeps typed text clear of the icon, which starts at 5 and so has 17
    // pixels of room.
    fieldEdit(edit, 22, 175, 25);
}

void QInitCtrlStyle::InitTextEdit(QBQTextEdit* edit)
{
    if (!edit)
        return;
    edit->setBackgroundImage(resource("/image/Common_bg/edit.png"));
    edit->setEditMargins(3, 0, 0, 0);
    // Background and margins belong to the outer control, but the text is drawn by the inner
    // editor, so font and palette go there.
    InitFont(edit->textEdit(), 11);
    InitPalette(edit->textEdit(), QPalette::Text, kText);
}

void QInitCtrlStyle::InitSpinbox(QBQSpinBox* spin)
{
    if (!spin)
        return;
    spin->setBackgroundImage(resource("/image/Common_bg/spin_rect.png"));
    spin->setUpAndDownBtnImage(resource("/image/Common_bg/btn_up.png"), resource("/image/Common_bg/btn_down.png"),
                               true);
    spin->setTextMargins(2, 0, 0, 0);
    InitFont(spin, 11);
    InitPalette(spin, QPalette::Text, kText);
}

void QInitCtrlStyle::InitBQCombox(QBQComboBox* combo, int width, int height)
{
    if (!combo)
        return;
    // Lives until the routine returns, so every setter below runs inside the batch.
    const QBQComboBox::StyleBatch batch(combo);
    combo->setBackgroundImage(resource("/image/Common_bg/cmb_common.png"));
    combo->setBtnMode(true);
    // Worked out from the width passed in: 175 gives 162, leaving the last 13 pixels. A later
    // resize of the combo does not update it.
    combo->setBtnMargins(width - 13, -1, 0, 0);
    combo->setDrawTextMargins(2, 0, 17, 1);
    combo->resize(width, height);
    comboPopup(combo, 20);
}

void QInitCtrlStyle::InitBQCombox1(QBQComboBox* combo, int width, int height, QString image)
{
    if (!combo)
        return;
    const QBQComboBox::StyleBatch batch(combo);
    // A given image is a full path already.
    combo->setBackgroundImage(image.isEmpty() ? resource("/image/Common_bg/cmb_common.png") : image);
    combo->setButtonImage(resource("/image/Common_bg/btn_arrow.png"), true);
    combo->setBtnMode(true);
    combo->setBtnMargins(width - 13, -1, 0, 0);
    combo->setDrawTextMargins(5, 0, 17, 1);
    combo->resize(width, height);
    comboPopup(combo, 22);
}

// Starts from InitBQCombox1 with another image, then replaces some of its settings, so the calls
// below must stay after it.
void QInitCtrlStyle::InitBQCheckCombox(QCheckboxCombobox* combo, int width, int height)
{
    if (!combo)
        return;
    const QBQComboBox::StyleBatch batch(combo);
    // Opens a second batch on the same combo while the first is still alive, so batches have to be
    // able to nest.
    InitBQCombox1(combo, width, height, resource("/image/Common_bg/cmb_common2.png"));
    // Replaces the 5 set by InitBQCombox1. The icon below starts at 5 and is 11 wide, ending at
    // 16, so text at 20 clears it by 4 pixels.
    combo->setDrawTextMargins(20, 0, 17, 1);
    // Replaces the single colour set by comboPopup, adding a grey for the disabled state.
    combo->setTextColor(kText, kText, kText, kDisabledText);
    combo->setCheckImage(resource("/image/Common_bg/btn_check_on.png"), resource("/image/Common_bg/btn_check_off.png"));
    combo->setIconBtnMode(true);
    combo->setIconRect(QRect(5, 7, 11, 9));
    combo->setCheckboxPos(QPoint(2, -1));
    combo->setItemTextMargins(18, 1, 1, 1);
    combo->setMaxVisibleItems(20);
    combo->setSeparatorColor(kSeparator);
}

void QInitCtrlStyle::InitBQSlider(QBQBaseSlider* slider)
{
    if (!slider)
        return;
    slider->setBottomImage(resource("/image/Common_bg/slider_bottom.png"));
    slider->setTopImage(resource("/image/Common_bg/slider_top.png"));
    slider->setBtnImage(resource("/image/Common_bg/slider_arrow.png"));
    slider->setCircle(true);
    slider->setCircleLenght(1);
    slider->setOffset(7, 7);
    slider->setFormat(QString());
}

void QInitCtrlStyle::InitBqMenu(QBQMenu* menu)
{
    if (!menu)
        return;
    menu->setFrameWidth(1);
    menu->setFrameColor(kFrame);
    menu->setAreaColor(kItemBg);
    // Rows, disabled ones included, share the menu's area colour, so only the hover colour marks a
    // row and only grey text marks a disabled one.
    menu->setItemColor(kItemBg);
    menu->setItemTextColor(kWhite);
    menu->setItemSelectColor(kItemHover);
    menu->setItemTextSelectColor(kWhite);
    menu->setItemTextEabledColor(kDisabledText);
    menu->setItemEabledColor(kItemBg);
    menu->setSeparatorColor(kSeparator);
    InitFont(menu, 12);
}

void QInitCtrlStyle::InitBqScrollBar(QBQScrollBar* bar)
{
    if (!bar)
        return;
    // Filled in completely before it is handed over in one call. The groove looks the same hovered
    // or not, while the handle turns from kHandle to the lighter kHandleActive when hovered or
    // pressed.
    QBQScrollBarStyleAttribute attribute;
    attribute.grooveColor = kGroove;
    attribute.hoverGrooveColor = kGroove;
    attribute.alwaysFullLook = true;
    attribute.lineAreaColor = kGroove;
    attribute.furtherColor1 = kHandle;
    attribute.furtherColor2 = kHandleActive;
    attribute.furtherColor3 = kHandleActive;
    attribute.furtherFlag = false;
    attribute.handleColor = kHandle;
    attribute.handlePressedColor = kHandleActive;
    attribute.handleHoverColor = kHandleActive;
    attribute.handleMargin = 1;
    bar->setStyleAttribute(attribute);
}
