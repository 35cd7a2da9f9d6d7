/*
 * Applies the QVEInitCtrlStyle helpers to freshly built controls and reads the result back through
 * the controls' own getters. The slots share no state and build their controls on the stack, so
 * they can run alone or in a different order. Text colours are compared with the two constants
 * below, while the scroll bar and combo box values are written out in their slots. A slot ending
 * in _data feeds rows to the slot of the same name. Skin images are checked apart from the
 * controls, by path and by decoding.
 */
#include "editor/QBQButtonExtend.h"
#include "editor/QVEInitCtrlStyle.h"

#include "toolkit_b/controls/QBQBaseButton.h"
#include "toolkit_b/controls/QBQBaseSlider.h"
#include "toolkit_b/controls/QBQCheckBox.h"
#include "toolkit_b/controls/QBQComboBox.h"
#include "toolkit_b/controls/QBQDoubleSpinBox.h"
#include "toolkit_b/controls/QBQLineEdit.h"
#include "toolkit_b/controls/QBQRadioButton.h"
#include "toolkit_b/controls/QBQScrollBar.h"
#include "toolkit_b/controls/QBQScrollBarStyleAttribute.h"
#include "toolkit_b/controls/QComboBoxItemAttribute.h"
#include "toolkit_b/controls/QCheckboxCombobox.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QtTest>

namespace {

// Also expected in the disabled state for labels and the spin box, which do not grey out.
const QColor kText(214, 214, 214);
// Expected where the disabled state has a colour of its own: button state 3 and the disabled
// palette group of the radio button and check box.
const QColor kDisabled(105, 104, 119);

// The colour the button's drawer takes for its text in one state.
QColor textColourIn(QBQBaseButton& button, int state)
{
    button.setBtnState(state);
    // grab() paints the button at once, even when it is not shown. The colour has to be read after
    // this paint, or it could still belong to the state before.
    button.grab();
    return button.currentDrawColor();
}

} // namespace

class TestQVEInitCtrlStyle : public QObject
{
    Q_OBJECT

private slots:
    // There is nothing to compare here: the slot passes when the calls return, since a helper that
    // used its null pointer would bring the process down.
    void nullControlsAreLeftAlone()
    {
        QVEInitCtrlStyle::SetFont(nullptr, 12);
        QVEInitCtrlStyle::SetFontFamily(nullptr, "Tahoma", 12);
        QVEInitCtrlStyle::SetPalette(nullptr, QPalette::Text, kText);
        QVEInitCtrlStyle::SetLabel(nullptr, "x", 12);
        QVEInitCtrlStyle::SetLabel2(nullptr, "x", 12);
        QVEInitCtrlStyle::SetBQButton(nullptr, 70, 28);
        QVEInitCtrlStyle::SetBQButtonEx(nullptr, 78, 22);
        QVEInitCtrlStyle::SetQBQLineEdit(nullptr);
        QVEInitCtrlStyle::SetQBQSlider(nullptr);
        QVEInitCtrlStyle::SetRadioButton(nullptr);
        QVEInitCtrlStyle::SetCheckBox(nullptr);
        QVEInitCtrlStyle::SetQBQScrollBar(nullptr);
        QVEInitCtrlStyle::SetQBQComboBox(nullptr);
        QVEInitCtrlStyle::SetQBQDoubleSpinBox(nullptr);
        QVEInitCtrlStyle::InitBQCheckCombox(nullptr);
    }

    void skinsExist_data()
    {
        QTest::addColumn<QString>("name");
        // The file name doubles as the row's tag, so a failure names the skin it is about.
        for (const char* name :
             {"btn_common.png", "edit_background.png", "cbb_trigonometric.png", "spinBox_bg.png", "spinBox_up.png",
              "spinBox_down.png", "slider_bottom.png", "slider_top.png", "slider_image.png", "Edit_selections_yes.png",
              "Edit_selections_no.png", "btn_check_on.png", "btn_check_off.png"})
            QTest::newRow(name) << QString(name);
    }
    void skinsExist()
    {
        QFETCH(QString, name);
        const QString path = QVEInitCtrlStyle::skinPath(name);
        QVERIFY2(QFileInfo(path).isFile(), qPrintable(path));
        // A file can be there and still not load: QImage is null when the data is damaged or no
        // image plugin reads the format.
        QVERIFY(!QImage(path).isNull());
    }

    void fontAndPalette()
    {
        QWidget w;
        QFont base = w.font();
        // Bold is a marker set beforehand. A helper that built a new QFont from family and size
        // would lose it.
        base.setBold(true);
        w.setFont(base);
        QVEInitCtrlStyle::SetFont(&w, 13);
        // family() gives the name that was asked for, not the font matched to it, so this holds on
        // a machine without Tahoma.
        QCOMPARE(w.font().family(), QString("Tahoma"));
        QCOMPARE(w.font().pixelSize(), 13);
        QVERIFY(w.font().bold()); // the widget's own font, only family and size changed

        QVEInitCtrlStyle::SetFontFamily(&w, "DejaVu Sans", 9);
        QCOMPARE(w.font().family(), QString("DejaVu Sans"));
        QCOMPARE(w.font().pixelSize(), 9);

        QVEInitCtrlStyle::SetPalette(&w, QPalette::Base, QColor(1, 2, 3));
        // The three groups are read one by one because a colour set for a single group would leave
        // the others at their old value.
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            QCOMPARE(w.palette().color(group, QPalette::Base), QColor(1, 2, 3));
    }

    void labelWidthFollowsText_data()
    {
        QTest::addColumn<QString>("text");
        // With no text the advance is 0, so the label is expected to shrink to width 0 and still
        // keep its height of 21.
        QTest::newRow("empty") << QString();
        QTest::newRow("word") << QString("Brightness:");
        QTest::newRow("long") << QString("Apply the same trim to every item");
    }
    void labelWidthFollowsText()
    {
        QFETCH(QString, text);
        QLabel label;
        // The width starts at 300 so that a label left unresized shows up. The height must come
        // through unchanged.
        label.setGeometry(5, 6, 300, 21);
        QVEInitCtrlStyle::SetLabel(&label, text, 12);
        QFont font = label.font();
        QCOMPARE(font.pixelSize(), 12);
        // The expected width is measured with the label's own font after styling, so it follows
        // whatever font the machine has instead of a fixed number of pixels.
        QCOMPARE(label.width(), QFontMetrics(font).horizontalAdvance(text));
        QCOMPARE(label.height(), 21);
        QCOMPARE(label.text(), text);
        QCOMPARE(label.palette().color(QPalette::WindowText), kText);

        // SetLabel2 sets text, font and colour like SetLabel but leaves the size to the caller,
        // whatever the length of the text.
        QLabel kept;
        kept.resize(300, 21);
        QVEInitCtrlStyle::SetLabel2(&kept, text, 12);
        QCOMPARE(kept.size(), QSize(300, 21));
        QCOMPARE(kept.text(), text);
        QCOMPARE(kept.palette().color(QPalette::Disabled, QPalette::WindowText), kText);
    }

    void button()
    {
        QBQBaseButton b;
        b.setText("Reset");
        QVEInitCtrlStyle::SetBQButton(&b, 70, 28);
        QCOMPARE(b.size(), QSize(70, 28));
        QCOMPARE(b.font().pixelSize(), 12);
        QCOMPARE(b.font().family(), QString("Tahoma"));
        // States 0 to 2 share one text colour and state 3 differs. Each is painted before it is
        // read.
        QCOMPARE(textColourIn(b, 0), kText);
        QCOMPARE(textColourIn(b, 1), kText);
        QCOMPARE(textColourIn(b, 2), kText);
        QCOMPARE(textColourIn(b, 3), kDisabled);
    }

    void extendedButton()
    {
        QBQButtonExtend b;
        QVEInitCtrlStyle::SetBQButtonEx(&b, 78, 22);
        QCOMPARE(b.size(), QSize(78, 22));
        // The icon covers x 5 to 20 and the text starts at 26, which leaves 5 pixels between them.
        // The text ends after 26 + 43 = 69 of 78 pixels, so 9 stay free at the right.
        QCOMPARE(b.iconColorRect(), QRect(5, 3, 16, 16));
        QCOMPARE(b.textRect(), QRect(26, 0, 43, 22));
        // The text is as high as the button, so their top and bottom edges coincide; contains()
        // counts shared edges as inside.
        QVERIFY(QRect(QPoint(0, 0), b.size()).contains(b.textRect()));
    }

    void lineEdit()
    {
        QBQLineEdit edit;
        QVEInitCtrlStyle::SetQBQLineEdit(&edit);
        QCOMPARE(edit.alignment(), Qt::AlignHCenter | Qt::AlignVCenter);
        QCOMPARE(edit.font().pixelSize(), 12);
        QCOMPARE(edit.palette().color(QPalette::Text), kText);
        QVERIFY(edit.validator());
        // The keys arrive one at a time and the validator turns down the letter alone: 1, 12, 12,
        // 123.
        QTest::keyClicks(&edit, "12a3");
        QCOMPARE(edit.text(), QString("123"));
    }

    void slider()
    {
        QBQBaseSlider slider;
        QVEInitCtrlStyle::SetQBQSlider(&slider);
        QCOMPARE(slider.progressPolicy(), QBQBaseProgress::Horizontal);
        QCOMPARE(slider.format(), QString());
        QVERIFY(slider.getButton());
    }

    void boxes()
    {
        QBQRadioButton radio("Left");
        QVEInitCtrlStyle::SetRadioButton(&radio);
        QBQCheckBox check("Loop");
        QVEInitCtrlStyle::SetCheckBox(&check);
        // The casts give the braced list one element type; with two different pointer types it
        // could not be deduced.
        for (QWidget* w : {static_cast<QWidget*>(&radio), static_cast<QWidget*>(&check)}) {
            QCOMPARE(w->font().pixelSize(), 12);
            QCOMPARE(w->palette().color(QPalette::Active, QPalette::WindowText), kText);
            QCOMPARE(w->palette().color(QPalette::Inactive, QPalette::WindowText), kText);
            QCOMPARE(w->palette().color(QPalette::Disabled, QPalette::WindowText), kDisabled);
        }
    }

    // Exactly the listed fields change; the rest keep what the bar had.
    void scrollBarRecord()
    {
        QBQScrollBar bar(nullptr);
        QBQScrollBarStyleAttribute before = bar.styleAttribute();
        // These four fields get marker values that the helper is not meant to touch. It has to
        // read the bar's record, change it and write it back; starting from a default record would
        // lose them.
        before.extent = 9;
        before.radius = 3;
        before.furtherColor4 = QColor(7, 8, 9);
        // The pixels are left uninitialised, so only the size is compared later.
        before.image = QImage(4, 4, QImage::Format_ARGB32);
        bar.setStyleAttribute(before);
        QVEInitCtrlStyle::SetQBQScrollBar(&bar);
        const QBQScrollBarStyleAttribute a = bar.styleAttribute();
        // Three colours cover the record: this one for groove, hovered groove and line area, (84,
        // 81, 106) for the handle at rest, and (94, 91, 118) for the handle hovered or pressed.
        QCOMPARE(a.grooveColor, QColor(51, 50, 62));
        QCOMPARE(a.hoverGrooveColor, QColor(51, 50, 62));
        QCOMPARE(a.alwaysFullLook, true);
        QCOMPARE(a.lineAreaColor, QColor(51, 50, 62));
        QCOMPARE(a.furtherColor1, QColor(84, 81, 106));
        QCOMPARE(a.furtherColor2, QColor(94, 91, 118));
        QCOMPARE(a.furtherColor3, QColor(94, 91, 118));
        QCOMPARE(a.furtherFlag, true);
        QCOMPARE(a.handleColor, QColor(84, 81, 106));
        QCOMPARE(a.handlePressedColor, QColor(94, 91, 118));
        QCOMPARE(a.handleHoverColor, QColor(94, 91, 118));
        QCOMPARE(a.handleMargin, 1);
        QCOMPARE(a.extent, 9);
        QCOMPARE(a.radius, 3);
        QCOMPARE(a.furtherColor4, QColor(7, 8, 9));
        QCOMPARE(a.image.size(), QSize(4, 4));
    }

    void comboBoxes()
    {
        QBQComboBox combo;
        QVEInitCtrlStyle::SetQBQComboBox(&combo);
        QCOMPARE(combo.maxVisibleItems(), 16);
        QCOMPARE(combo.font().pixelSize(), 11);
        QCOMPARE(combo.font().family(), QString("Tahoma"));
        // Margins run left, top, right, bottom: text starts 5 pixels in and stays 22 pixels clear
        // of the right edge.
        QCOMPARE(combo.drawTextMargins(), QMargins(5, 0, 22, 0));
        QVERIFY(combo.dropDownButton());
        QCOMPARE(combo.itemAttribute().backgroundColor, QColor(73, 72, 87));
        // A selected item has the same fill as the others; the hover colour is the one that stands
        // out.
        QCOMPARE(combo.itemAttribute().selectedColor, QColor(73, 72, 87));
        QCOMPARE(combo.itemAttribute().hoverColor, QColor(86, 85, 115));

        QCheckboxCombobox chapters;
        QVEInitCtrlStyle::InitBQCheckCombox(&chapters);
        QCOMPARE(chapters.maxVisibleItems(), 20);
        QCOMPARE(chapters.font().pixelSize(), 11);
        QVERIFY(chapters.IsIconBtnMode());
        QCOMPARE(chapters.drawTextMargins(), QMargins(5, 0, 22, 0));
        QCOMPARE(chapters.itemAttribute().separatorColor, QColor(67, 66, 80));
        QCOMPARE(chapters.itemAttribute().hoverColor, QColor(86, 85, 115));
    }

    void spinBox()
    {
        QBQDoubleSpinBox spin;
        // Set before styling, so that a helper which overwrote the caller's numbers would be
        // noticed.
        spin.setRange(0, 10);
        spin.setDecimals(3);
        QVEInitCtrlStyle::SetQBQDoubleSpinBox(&spin);
        QCOMPARE(spin.size(), QSize(78, 22));
        QCOMPARE(spin.drawTextMargins(), QMargins(3, 0, 0, 0));
        QCOMPARE(spin.palette().color(QPalette::Disabled, QPalette::Text), kText);
        // Range, step and decimals stay the caller's.
        QCOMPARE(spin.maximum(), 10.0);
        QCOMPARE(spin.decimals(), 3);
    }
};

// Creates the QApplication that widgets need before the slots run. The .moc include below is
// needed because a Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestQVEInitCtrlStyle)
#include "test_QVEInitCtrlStyle.moc"
