/*
 * Dresses toolkit B controls and plain labels in one dark skin. Each routine sets up one kind of
 * control: images come through skinPath(), text colours mostly from textColour() and
 * disabledTextColour(), and fonts from the helpers here. Nothing is kept between calls, so a
 * control takes the look once and a later change of colour or image needs another call. The fonts
 * and palettes are copied from the widget, altered and set back, so settings not named here
 * survive.
 */
#include "editor/QVEInitCtrlStyle.h"

#include "editor/QBQButtonExtend.h"

#include "common/QIAnyUtil.h"
#include "toolkit_b/controls/QBQBaseButton.h"
#include "toolkit_b/controls/QBQBaseSlider.h"
#include "toolkit_b/controls/QBQCheckBox.h"
#include "toolkit_b/controls/QBQComboBox.h"
#include "toolkit_b/controls/QBQDoubleSpinBox.h"
#include "toolkit_b/controls/QBQLineEdit.h"
#include "toolkit_b/controls/QBQRadioButton.h"
#include "toolkit_b/controls/QBQScrollBar.h"
#include "toolkit_b/controls/QBQScrollBarStyleAttribute.h"
#include "toolkit_b/controls/QCheckboxCombobox.h"

#include <QFont>
#include <QFontMetrics>
#include <QLabel>

namespace {

const char* const kFamily = "Tahoma";

// QPalette::All covers the active, inactive and disabled groups, so this also wipes any grey that
// the disabled group had.
void setRoleEverywhere(QPalette& palette, QPalette::ColorRole role, const QColor& colour)
{
    palette.setBrush(QPalette::All, role, QBrush(colour, Qt::SolidPattern));
}

// Window text in every group, the disabled group greyed.
void boxPalette(QWidget* widget)
{
    QPalette palette = widget->palette();
    // Must run before the Disabled line below: it writes all groups, and in the reverse order it
    // would paint over the grey.
    setRoleEverywhere(palette, QPalette::WindowText, QVEInitCtrlStyle::textColour());
    palette.setBrush(QPalette::Active, QPalette::WindowText, QVEInitCtrlStyle::textColour());
    palette.setBrush(QPalette::Disabled, QPalette::WindowText, QVEInitCtrlStyle::disabledTextColour());
    widget->setPalette(palette);
}

// Returns a changed copy, leaving base as it was. The combo boxes use it to call setFont() on
// their own type, whereas SetFont() goes through a QWidget pointer and QWidget::setFont() is not
// virtual.
QFont tahoma(const QFont& base, int pixelSize)
{
    QFont font = base;
    font.setFamily(kFamily);
    font.setPixelSize(pixelSize);
    return font;
}

} // namespace

// The name needs no leading slash, since the separator is already in the middle part. Nothing here
// checks that the file exists.
QString QVEInitCtrlStyle::skinPath(const QString& name)
{
    return QIAnyUtil::getResourcePath() + "/VEditSource/" + name;
}

void QVEInitCtrlStyle::SetFont(QWidget* widget, int pixelSize)
{
    SetFontFamily(widget, kFamily, pixelSize);
}

void QVEInitCtrlStyle::SetFontFamily(QWidget* widget, QString family, int pixelSize)
{
    // The guard sits here, so SetFont() can pass its pointer on unchecked.
    if (!widget)
        return;
    QFont font = widget->font();
    font.setFamily(family);
    // Sets the size in pixels, which replaces a point size held by the copied font. Qt wants a
    // value above zero here.
    font.setPixelSize(pixelSize);
    widget->setFont(font);
}

// Unlike boxPalette(), this gives the disabled group the same colour, so a control styled this way
// does not turn grey by its palette.
void QVEInitCtrlStyle::SetPalette(QWidget* widget, QPalette::ColorRole role, QColor colour)
{
    if (!widget)
        return;
    QPalette palette = widget->palette();
    setRoleEverywhere(palette, role, colour);
    widget->setPalette(palette);
}

void QVEInitCtrlStyle::SetLabel(QLabel* label, QString text, int pixelSize)
{
    if (!label)
        return;
    // The font has to be set before the next line measures the text, or the width would belong to
    // the old font.
    SetFont(label, pixelSize);
    // Fits the width to this text only and keeps the height. A later setText() with a longer
    // string does not widen the label.
    label->resize(QFontMetrics(label->font()).horizontalAdvance(text), label->height());
    label->setText(text);
    SetPalette(label, QPalette::WindowText, textColour());
}

// Same look as SetLabel(), but the label keeps its size, which suits labels whose width is set by
// a layout or by the caller.
void QVEInitCtrlStyle::SetLabel2(QLabel* label, QString text, int pixelSize)
{
    if (!label)
        return;
    SetFont(label, pixelSize);
    label->setText(text);
    SetPalette(label, QPalette::WindowText, textColour());
}

void QVEInitCtrlStyle::SetBQButton(QBQBaseButton* button, int width, int height)
{
    if (!button)
        return;
    button->setButtonImage(skinPath("btn_common.png"), true);
    // The first three states share one text colour; just the fourth differs, so the image alone
    // has to show those three apart.
    button->setTextColor(textColour(), textColour(), textColour(), disabledTextColour());
    button->resize(width, height);
    SetFont(button, 12);
}

void QVEInitCtrlStyle::SetBQButtonEx(QBQButtonExtend* button, int width, int height)
{
    if (!button)
        return;
    SetBQButton(button, width, height);
    // Fixed pixel positions that ignore width and height. The icon covers x 5 to 20, the text
    // starts at 26 and ends after 26 + 43 = 69, so the pair fits a button of at least 69 by 22.
    button->setIconColorRect(QRect(5, 3, 16, 16));
    button->setTextRect(QRect(26, 0, 43, 22));
}

void QVEInitCtrlStyle::SetQBQLineEdit(QBQLineEdit* edit)
{
    if (!edit)
        return;
    edit->setBackgroundImage(skinPath("edit_background.png"));
    edit->onlyInputNumber();
    edit->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    SetFont(edit, 12);
    // The line edit keeps its own copy of the text colour, so its setter is used.
    QPalette palette = edit->palette();
    setRoleEverywhere(palette, QPalette::Text, textColour());
    edit->setPalette(palette);
}

void QVEInitCtrlStyle::SetQBQSlider(QBQBaseSlider* slider)
{
    if (!slider)
        return;
    slider->setProgressPolicy(QBQBaseProgress::Horizontal);
    slider->setBottomImage(skinPath("slider_bottom.png"));
    slider->setTopImage(skinPath("slider_top.png"));
    slider->setBtnImage(skinPath("slider_image.png"));
    slider->setOffset(0, 0);
    slider->setBtnOffset(-4);
    slider->setFormat(QString());
}

void QVEInitCtrlStyle::SetRadioButton(QBQRadioButton* radio)
{
    if (!radio)
        return;
    radio->setCheckImage(skinPath("Edit_selections_yes.png"), skinPath("Edit_selections_no.png"), false, false);
    SetFont(radio, 12);
    // Radio buttons and check boxes draw their caption with WindowText, hence a palette change
    // here where the push button has a colour setter.
    boxPalette(radio);
}

void QVEInitCtrlStyle::SetCheckBox(QBQCheckBox* box)
{
    if (!box)
        return;
    box->setCheckImage(skinPath("btn_check_on.png"), skinPath("btn_check_off.png"), QString(), false);
    SetFont(box, 12);
    boxPalette(box);
}

void QVEInitCtrlStyle::SetQBQScrollBar(QBQScrollBar* bar)
{
    if (!bar)
        return;
    const QColor groove(51, 50, 62);
    const QColor normal(84, 81, 106);
    const QColor lit(94, 91, 118);
    // Starts from the bar's current attributes, so fields not assigned below keep their values.
    // The changes are made on a local copy and reach the bar with setStyleAttribute() at the end.
    QBQScrollBarStyleAttribute attribute = bar->styleAttribute();
    attribute.grooveColor = groove;
    // Hovering leaves the groove as it is; the handle is what lights up.
    attribute.hoverGrooveColor = groove;
    attribute.alwaysFullLook = true;
    attribute.lineAreaColor = groove;
    attribute.furtherColor1 = normal;
    attribute.furtherColor2 = lit;
    attribute.furtherColor3 = lit;
    attribute.furtherFlag = true;
    attribute.handleColor = normal;
    attribute.handlePressedColor = lit;
    attribute.handleHoverColor = lit;
    attribute.handleMargin = 1;
    bar->setStyleAttribute(attribute);
}

void QVEInitCtrlStyle::SetQBQComboBox(QBQComboBox* combo)
{
    if (!combo)
        return;
    combo->setBackgroundImage(skinPath("edit_background.png"));
    combo->setButtonImage(skinPath("cbb_trigonometric.png"), true);
    combo->setDrawTextMargins(5, 0, 22, 0);
    combo->setMaxVisibleItems(16);
    combo->setTextColor(textColour());
    combo->setItemBorder(1, QColor(36, 35, 44));
    combo->setItemBgColor(QColor(73, 72, 87));
    // Same fill as an ordinary item, so the selected row is not marked by its background; hovering
    // is.
    combo->setItemSelectedColor(QColor(73, 72, 87));
    combo->setItemHoverColor(QColor(86, 85, 115));
    combo->setItemTextColor(textColour());
    combo->setItemTextMargins(5, 0, 0, 0);
    combo->setFont(tahoma(combo->font(), 11));
}

void QVEInitCtrlStyle::SetQBQDoubleSpinBox(QBQDoubleSpinBox* spin)
{
    if (!spin)
        return;
    spin->setBackgroundImage(skinPath("spinBox_bg.png"));
    spin->setUpAndDownBtnImage(skinPath("spinBox_up.png"), skinPath("spinBox_down.png"), true);
    // The size is fixed here and replaces one set earlier, so a caller that wants another size
    // must resize afterwards.
    spin->resize(78, 22);
    spin->setDrawTextMargins(3, 0, 0, 0);
    // Input fields draw their content with the Text role, where labels use WindowText. The font is
    // left alone.
    SetPalette(spin, QPalette::Text, textColour());
}

// Shares images and item colours with SetQBQComboBox(), written out a second time, so a change to
// one look has to be made in both places.
void QVEInitCtrlStyle::InitBQCheckCombox(QCheckboxCombobox* combo)
{
    if (!combo)
        return;
    combo->setBackgroundImage(skinPath("edit_background.png"));
    combo->setButtonImage(skinPath("cbb_trigonometric.png"), true);
    combo->setCheckImage(skinPath("btn_check_on.png"), skinPath("btn_check_off.png"));
    combo->setIconBtnMode(true);
    combo->setDrawTextMargins(5, 0, 22, 0);
    combo->setTextColor(textColour());
    combo->setItemBorder(1, QColor(36, 35, 44));
    combo->setItemBgColor(QColor(73, 72, 87));
    combo->setItemSelectedColor(QColor(73, 72, 87));
    combo->setItemHoverColor(QColor(86, 85, 115));
    combo->setItemTextColor(textColour());
    combo->setFont(tahoma(combo->font(), 11));
    combo->setCheckboxPos(QPoint(2, -1));
    combo->setItemTextMargins(18, 1, 1, 1);
    combo->setMaxVisibleItems(20);
    combo->setSeparatorColor(QColor(67, 66, 80));
    // The last colour is a value of its own and not disabledTextColour(), so changing the shared
    // grey does not reach it.
    combo->setTextColor(textColour(), textColour(), textColour(), QColor(89, 104, 130));
}
