// The styling routines: what each one sets on its control, null controls,
// and a panel of styled controls kept as a screenshot.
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
#include "toolkit_b/controls/QBQSpinBox.h"
#include "toolkit_b/controls/QBQTextEdit.h"
#include "toolkit_b/controls/QCheckboxCombobox.h"
#include "toolkit_b/frame/QBQDialog.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

namespace {

// The text colour expected of an enabled control.
const QColor kText(0xD6, 0xD6, 0xD6);
// The text colour expected of a disabled control. InitPalette also sets it for disabled window
// text, whatever role it is given.
const QColor kDisabled(0x69, 0x68, 0x77);

// Pictures go to the "screenshots" folder under JX_BUILD_DIR, or under the temporary folder when
// that is not set. mkpath() also succeeds when the folder exists already.
QString shotPath(const QString& name)
{
    const QString dir = qEnvironmentVariable("JX_BUILD_DIR", QDir::tempPath()) + "/screenshots";
    QDir().mkpath(dir);
    return dir + "/" + name;
}

using DialogRoutine = void (*)(QBQDialog*);

} // namespace

// Registers the role and the routine pointer as meta types, so that they can serve as test data
// columns and be fetched in the tests.
Q_DECLARE_METATYPE(QPalette::ColorRole)
Q_DECLARE_METATYPE(DialogRoutine)

class TestQInitCtrlStyle : public QObject
{
    Q_OBJECT

private slots:
    // When this fails, Qt Test runs none of the tests, so absent images give one clear message
    // instead of many wrong sizes and colours.
    void initTestCase()
    {
        QVERIFY2(QFile::exists(QIAnyUtil::getResourcePath() + "/image/Common_bg/bg_1.png"),
                 "the skin images are painted into the resource folder first");
    }

    // There is nothing to compare: the test passes when every routine returns without touching the
    // null pointer. A new routine that accepts null belongs in this list.
    void nullControlsAreIgnored()
    {
        InitDlg(nullptr);
        QInitCtrlStyle::InitBg1(nullptr);
        QInitCtrlStyle::InitBg2(nullptr);
        QInitCtrlStyle::InitBg3(nullptr);
        QInitCtrlStyle::InitBgPlayer(nullptr);
        QInitCtrlStyle::InitFont(nullptr, 12);
        QInitCtrlStyle::InitPalette(nullptr, QPalette::Text, Qt::red);
        QInitCtrlStyle::InitBQButton(nullptr, 10, 10);
        QInitCtrlStyle::InitBQButton1(nullptr, 10, 10);
        QInitCtrlStyle::InitTabBtn(nullptr);
        QInitCtrlStyle::InitCheckBox(nullptr);
        QInitCtrlStyle::InitRadio(nullptr);
        QInitCtrlStyle::InitLineEdit(nullptr, 10, 10);
        QInitCtrlStyle::InitEdit(nullptr);
        QInitCtrlStyle::InitSearchEdit(nullptr);
        QInitCtrlStyle::InitTextEdit(nullptr);
        QInitCtrlStyle::InitSpinbox(nullptr);
        QInitCtrlStyle::InitBQCombox(nullptr, 10, 10);
        QInitCtrlStyle::InitBQCombox1(nullptr, 10, 10, QString());
        QInitCtrlStyle::InitBQCheckCombox(nullptr, 10, 10);
        QInitCtrlStyle::InitBQSlider(nullptr);
        QInitCtrlStyle::InitBqMenu(nullptr);
        QInitCtrlStyle::InitBqScrollBar(nullptr);
    }

    void paletteSetsRoleAndDisabledWindowText_data()
    {
        QTest::addColumn<QPalette::ColorRole>("role");
        QTest::newRow("window text") << QPalette::WindowText;
        QTest::newRow("text") << QPalette::Text;
        QTest::newRow("button text") << QPalette::ButtonText;
        QTest::newRow("base") << QPalette::Base;
    }

    void paletteSetsRoleAndDisabledWindowText()
    {
        QFETCH(QPalette::ColorRole, role);
        QWidget widget;
        QPalette start = widget.palette();
        // Green is a marker. If InitPalette left the disabled window text alone, the last check
        // would find green instead of the expected grey.
        start.setColor(QPalette::Disabled, QPalette::WindowText, Qt::green);
        widget.setPalette(start);
        const QColor colour(10, 120, 200);
        QInitCtrlStyle::InitPalette(&widget, role, colour);
        const QPalette p = widget.palette();
        // For the other roles the colour goes to all three groups. For WindowText the disabled
        // group ends with the fixed grey instead, so only the active and inactive groups can hold
        // the given colour.
        if (role != QPalette::WindowText) {
            QCOMPARE(p.color(QPalette::Active, role), colour);
            QCOMPARE(p.color(QPalette::Inactive, role), colour);
            QCOMPARE(p.color(QPalette::Disabled, role), colour);
        } else {
            QCOMPARE(p.color(QPalette::Active, role), colour);
            QCOMPARE(p.color(QPalette::Inactive, role), colour);
        }
        // This holds in every row, also when the role is Base and has nothing to do with window
        // text.
        QCOMPARE(p.color(QPalette::Disabled, QPalette::WindowText), kDisabled);
    }

    void fontIsTahomaAtThePixelSize()
    {
        QLabel label;
        QFont font = label.font();
        // Bold is set beforehand to show that InitFont changes the family and pixel size of the
        // existing font and does not replace it with a new one.
        font.setBold(true);
        label.setFont(font);
        QInitCtrlStyle::InitFont(&label, 13);
        QCOMPARE(label.font().family(), QStringLiteral("Tahoma"));
        QCOMPARE(label.font().pixelSize(), 13);
        QVERIFY(label.font().bold());
    }

    // The columns hold the routine, the side of its square nine-grid corners, whether the image
    // stretches in both directions, and whether the window is translucent.
    void dialogSkins_data()
    {
        QTest::addColumn<DialogRoutine>("routine");
        QTest::addColumn<int>("corner");
        QTest::addColumn<bool>("resizable");
        QTest::addColumn<bool>("translucent");
        QTest::newRow("bg_1") << DialogRoutine(&QInitCtrlStyle::InitBg1) << 80 << false << true;
        QTest::newRow("bg_2") << DialogRoutine(&QInitCtrlStyle::InitBg2) << 80 << false << true;
        QTest::newRow("bg_3") << DialogRoutine(&QInitCtrlStyle::InitBg3) << 80 << false << true;
        // The player skin differs in all three values: smaller corners, a stretching background
        // and an opaque window.
        QTest::newRow("player") << DialogRoutine(&QInitCtrlStyle::InitBgPlayer) << 50 << true << false;
    }

    void dialogSkins()
    {
        QFETCH(DialogRoutine, routine);
        QFETCH(int, corner);
        QFETCH(bool, resizable);
        QFETCH(bool, translucent);
        QBQDialog dialog(nullptr);
        routine(&dialog);
        // All four corners are checked, as each carries a size of its own.
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(dialog.gridCorner(i).width, corner);
            QCOMPARE(dialog.gridCorner(i).height, corner);
        }
        QCOMPARE(dialog.stretchPolicy(), resizable ? QBaseDrawWidget::stretchBoth : QBaseDrawWidget::stretchNone);
        QCOMPARE(dialog.testAttribute(Qt::WA_TranslucentBackground), translucent);
        QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(dialog.palette().color(QPalette::Active, QPalette::WindowText), QColor(Qt::white));
        QCOMPARE(dialog.font().pixelSize(), 12);
        // The image's logical size is the smallest the window may be, and
        // the nine-grid needs more than its two corners.
        QVERIFY(!dialog.backgroundImage().isNull());
        // The image holds two pixels for each logical one, so a picture 328 pixels wide gives a
        // minimum width of 164.
        QCOMPARE(dialog.minimumSize(), dialog.backgroundImage().size() / 2);
        // Corners of 80 take 160 pixels, so at least 161 are needed to leave a middle part. With
        // the upper limit below, those skins must be 161 to 164 wide. For the player's corners of
        // 50 the range is 101 to 164.
        QVERIFY(dialog.minimumWidth() > 2 * corner);
        QVERIFY(dialog.minimumWidth() <= 164);
    }

    void buttonsKeepTheGivenSize()
    {
        QBQBaseButton common, common1, tab;
        // Uneven sizes are used so that a default or image size cannot match by chance.
        QInitCtrlStyle::InitBQButton(&common, 123, 41);
        QInitCtrlStyle::InitBQButton1(&common1, 61, 19);
        QInitCtrlStyle::InitTabBtn(&tab);
        QCOMPARE(common.size(), QSize(123, 41));
        QCOMPARE(common1.size(), QSize(61, 19));
        QVERIFY(common.isCustomDraw());
        QCOMPARE(common.font().pixelSize(), 12);
        // The tab takes one frame of its strip and toggles.
        QCOMPARE(tab.size(), QSize(100, 30));
        // Toggling comes from InitTabBtn itself. The panel test below relies on it, since
        // setChecked() has no effect on a button that is not checkable.
        QVERIFY(tab.isCheckable());
        QCOMPARE(tab.textRect(), QRect(0, 0, 0, 13));
        common.setEnabled(false);
        // grab() paints the button off screen without showing it, so the colour is read after a
        // paint in the disabled state.
        common.grab();
        QCOMPARE(common.currentDrawColor(), kDisabled);
    }

    // An empty image means the common combo skin; a given one is a full path.
    void comboBackgroundPath()
    {
        QTemporaryDir dir;
        // The strip is 320 by 48 pixels in a single colour, so the sampled pixel is the same
        // whichever part of the strip gets drawn.
        QImage strip(4 * 2 * 40, 2 * 24, QImage::Format_ARGB32);
        strip.fill(QColor(200, 30, 30));
        const QString own = dir.filePath("own.png");
        QVERIFY(strip.save(own));

        QBQComboBox byDefault, byPath;
        // The two combos differ only in the last argument, so a difference between their pixels
        // can come only from the image.
        QInitCtrlStyle::InitBQCombox1(&byDefault, 120, 24, QString());
        QInitCtrlStyle::InitBQCombox1(&byPath, 120, 24, own);
        QCOMPARE(byDefault.size(), QSize(120, 24));
        QCOMPARE(byDefault.drawTextMargins(), QMargins(5, 0, 17, 1));
        // The left margin follows the width given: 120 - 13 = 107, which leaves the last 13 pixels
        // for the button.
        QCOMPARE(byDefault.btnMargins(), QMargins(107, -1, 0, 0));
        QCOMPARE(byDefault.itemHeight(), 22);
        // The point (30, 12) is halfway down and well left of the button area that starts at 107,
        // so it shows the background and not the arrow.
        const QColor ownPixel = byPath.grab().toImage().pixelColor(30, 12);
        const QColor defaultPixel = byDefault.grab().toImage().pixelColor(30, 12);
        QCOMPARE(ownPixel, QColor(200, 30, 30));
        // Being different is not enough, as an unpainted pixel would differ too. The alpha check
        // shows that something was drawn there.
        QVERIFY(defaultPixel != QColor(200, 30, 30));
        QVERIFY(defaultPixel.alpha() > 0);
    }

    void plainComboHasNoButtonImage()
    {
        QBQComboBox combo;
        QInitCtrlStyle::InitBQCombox(&combo, 90, 20);
        QCOMPARE(combo.drawTextMargins(), QMargins(2, 0, 17, 1));
        // The same rule as for the skinned combo: 90 - 13 = 77.
        QCOMPARE(combo.btnMargins(), QMargins(77, -1, 0, 0));
        QCOMPARE(combo.itemHeight(), 20);
        QCOMPARE(combo.size(), QSize(90, 20));
        QCOMPARE(combo.font().family(), QStringLiteral("Tahoma"));
    }

    void checkComboEndsWithItsOwnMarginsAndFourColours()
    {
        QCheckboxCombobox combo;
        QInitCtrlStyle::InitBQCheckCombox(&combo, 140, 24);
        // The left text margin of 20 makes room for the icon, which starts at 5 and is 11 wide. It
        // ends at 16, so the text begins 4 pixels after it.
        QCOMPARE(combo.drawTextMargins(), QMargins(20, 0, 17, 1));
        QCOMPARE(combo.maxVisibleItems(), 20);
        QCOMPARE(combo.iconRect(), QRect(5, 7, 11, 9));
        QVERIFY(combo.IsIconBtnMode());
        QCOMPARE(combo.drawTextColor(), kText);
        combo.setEnabled(false);
        // The colour follows the enabled state straight away, with no paint in between.
        QCOMPARE(combo.drawTextColor(), kDisabled);
    }

    void editsTakeTheirMarginsAndSizes()
    {
        QBQLineEdit line, edit, search;
        QInitCtrlStyle::InitLineEdit(&line, 210, 22);
        QInitCtrlStyle::InitEdit(&edit);
        QInitCtrlStyle::InitSearchEdit(&search);
        QCOMPARE(line.size(), QSize(210, 22));
        QCOMPARE(line.textMargins(), QMargins(4, 0, 0, 0));
        QCOMPARE(line.palette().color(QPalette::Disabled, QPalette::Text), kDisabled);
        QCOMPARE(line.palette().color(QPalette::Active, QPalette::Text), kText);
        QCOMPARE(edit.size(), QSize(175, 20));
        QCOMPARE(edit.textMargins(), QMargins(3, 0, 0, 0));
        QCOMPARE(search.size(), QSize(175, 25));
        // The wide left margin keeps the typed text clear of the search icon, which is placed at x
        // 5.
        QCOMPARE(search.textMargins(), QMargins(22, 0, 0, 0));
        QCOMPARE(search.iconRect(), QRect(5, -1, 0, 0));
        QCOMPARE(line.font().pixelSize(), 11);

        QBQTextEdit text;
        QInitCtrlStyle::InitTextEdit(&text);
        // The editor is a widget inside the control, so the font and palette are read from it.
        // Styling the outer control alone would not satisfy these checks.
        QCOMPARE(text.textEdit()->font().pixelSize(), 11);
        QCOMPARE(text.textEdit()->palette().color(QPalette::Active, QPalette::Text), kText);
    }

    // Every routine on one skinned dialog, kept to be looked at.
    void styledPanelScreenshot()
    {
        // Every control below has the dialog as its parent, so all of them are deleted with it at
        // the end of the test.
        QBQDialog dialog(nullptr);
        QInitCtrlStyle::InitBg1(&dialog);
        dialog.setDlgTitle("Styled controls");
        // The fixed positions below are laid out for this size. It is set after InitBg1, which
        // gives the window its minimum size.
        dialog.resize(420, 300);
        auto* ok = new QBQBaseButton(&dialog);
        QInitCtrlStyle::InitBQButton(ok, 80, 26);
        ok->setText("Ok");
        ok->move(230, 250);
        auto* apply = new QBQBaseButton(&dialog);
        QInitCtrlStyle::InitBQButton1(apply, 80, 26);
        apply->setText("Apply");
        apply->move(320, 250);
        auto* tab = new QBQBaseButton(&dialog);
        QInitCtrlStyle::InitTabBtn(tab);
        tab->setText("General");
        // Works only after InitTabBtn, which makes the button checkable.
        tab->setChecked(true);
        tab->move(20, 40);
        auto* check = new QBQCheckBox("Check box", &dialog);
        QInitCtrlStyle::InitCheckBox(check);
        check->setChecked(true);
        check->setGeometry(20, 80, 120, 20);
        auto* radio = new QBQRadioButton("Radio choice", &dialog);
        QInitCtrlStyle::InitRadio(radio);
        radio->setChecked(true);
        radio->setGeometry(150, 80, 130, 20);
        auto* line = new QBQLineEdit(&dialog);
        QInitCtrlStyle::InitLineEdit(line, 180, 22);
        line->setText("Line edit");
        line->move(20, 110);
        auto* search = new QBQLineEdit(&dialog);
        QInitCtrlStyle::InitSearchEdit(search);
        search->setText("Search");
        search->move(220, 110);
        auto* spin = new QBQSpinBox(&dialog);
        QInitCtrlStyle::InitSpinbox(spin);
        spin->setGeometry(20, 145, 80, 24);
        spin->setValue(42);
        auto* combo = new QBQComboBox(&dialog);
        QInitCtrlStyle::InitBQCombox1(combo, 150, 24, QString());
        combo->addItem("Combo box");
        combo->move(120, 145);
        auto* checkCombo = new QCheckboxCombobox(&dialog);
        QInitCtrlStyle::InitBQCheckCombox(checkCombo, 120, 24);
        checkCombo->addItem("Tracks");
        checkCombo->move(285, 145);
        auto* slider = new QBQBaseSlider(&dialog);
        QInitCtrlStyle::InitBQSlider(slider);
        slider->setGeometry(20, 190, 380, 20);
        slider->setValue(40.0);
        // Uses the same routine and size as the Ok button, so the picture shows both states of one
        // skin.
        auto* disabled = new QBQBaseButton(&dialog);
        QInitCtrlStyle::InitBQButton(disabled, 80, 26);
        disabled->setText("Disabled");
        disabled->setEnabled(false);
        disabled->move(20, 250);
        dialog.show();
        // Waits until the window is really on screen, so the controls have been laid out and
        // polished before the grab.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QImage shot = dialog.grab().toImage();
        // Saved before the colour check, so the picture is there to look at when that check fails.
        QVERIFY(shot.save(shotPath("app_styled_controls.png")));
        // A skinned panel, not a blank or system-grey window.
        const QColor body = shot.pixelColor(210, 230);
        // The sampled point (210, 230) lies between the slider, which ends at y 210, and the
        // buttons, which start at y 250, so it shows the dialog's own background. Lightness runs
        // from 0 to 255, so below 90 means a dark skin.
        QVERIFY2(body.lightness() < 90 && body.alpha() == 255, qPrintable(body.name()));
    }
};

QTEST_MAIN(TestQInitCtrlStyle)
#include "test_QInitCtrlStyle.moc"
