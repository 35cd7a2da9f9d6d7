/*
 * Shows editor widgets in real windows, saves a picture of each window and checks layout and, for
 * the dialog and the notice, text colours. Each test builds its window, calls show() and passes it
 * to save(), which waits for exposure and returns the picture; the geometry and pixel checks come
 * after that. ShotChecks reports a problem as a message, and an empty string means the check
 * passed. Pictures go to the build directory, while generated thumbnails live in a temporary
 * directory that lasts as long as the test object.
 */
#include "tests/ShotChecks.h"
#include "editor/QBQButtonExtend.h"
#include "editor/QCaptureSettingDlg.h"
#include "editor/QCommonButtonForm.h"
#include "editor/QHorizontalListFrom.h"
#include "editor/QHorizontalListItem.h"
#include "editor/QMessageOpacityForm.h"
#include "editor/QVEDualSlider.h"
#include "editor/QVEInitCtrlStyle.h"
#include "editor/QVideoEditTag.h"

#include "toolkit_b/controls/QBQBaseButton.h"
#include "toolkit_b/controls/QBQBaseSlider.h"
#include "toolkit_b/controls/QBQCheckBox.h"
#include "toolkit_b/controls/QBQComboBox.h"
#include "toolkit_b/controls/QBQDoubleSpinBox.h"
#include "toolkit_b/controls/QBQLineEdit.h"
#include "toolkit_b/controls/QBQRadioButton.h"
#include "toolkit_b/controls/QBQScrollBar.h"

#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

// The editor's controls in real windows under Xvfb, kept as PNGs under
// <build>/screenshots for a look.
class TestEditorScreenshots : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // JX_BUILD_DIR has to be set: with an empty value the path would start at /screenshots.
    // mkpath() also succeeds when the directory exists, so each shot can call it.
    static QString shotPath(const QString& name)
    {
        const QString dir = qEnvironmentVariable("JX_BUILD_DIR") + "/screenshots";
        QDir().mkpath(dir);
        return dir + "/" + name + ".png";
    }

    // The window must already be shown. If it is not exposed in time the result is a null image,
    // which callers check first.
    static QImage save(QWidget& w, const QString& name)
    {
        if (!QTest::qWaitForWindowExposed(&w))
            return QImage();
        // RGB32 has no alpha channel, which gives the colour checks plain opaque pixels to
        // compare.
        const QImage shot = w.grab().toImage().convertToFormat(QImage::Format_RGB32);
        shot.save(shotPath(name));
        return shot;
    }

    // The window's labels that show text.
    static QList<QLabel*> captions(QWidget& w)
    {
        // isVisible() is true only once the window itself is shown, so call this after show().
        QList<QLabel*> labels;
        for (QLabel* label : w.findChildren<QLabel*>())
            if (label->isVisible() && !label->text().isEmpty())
                labels << label;
        return labels;
    }

    // A thumbnail like the effect catalogue's: a small gradient scene.
    QString thumbnail(int i)
    {
        QImage image(176, 120, QImage::Format_RGB32);
        QPainter p(&image);
        QLinearGradient g(0, 0, 176, 120);
        // Each index used here gets its own hues: 9 gives 423 % 360 = 63 at the top left and 543 %
        // 360 = 183 at the bottom right.
        g.setColorAt(0, QColor::fromHsv((i * 47) % 360, 160, 220));
        g.setColorAt(1, QColor::fromHsv((i * 47 + 120) % 360, 200, 90));
        p.fillRect(image.rect(), g);
        p.setBrush(QColor(255, 255, 255, 120));
        p.setPen(Qt::NoPen);
        // The circle moves 9 pixels per index. At 9 its centre is at x = 131, and with radius 26
        // it still ends inside the 176 pixel width.
        p.drawEllipse(QPoint(50 + i * 9, 50), 26, 26);
        // The painter must let go of the image before it is saved.
        p.end();
        const QString path = m_dir.filePath(QString("thumb%1.png").arg(i));
        image.save(path);
        return path;
    }

    static QLabel* caption(QWidget* parent, const QString& text, QPoint at)
    {
        auto* label = new QLabel(parent);
        label->resize(10, 20);
        label->move(at);
        QVEInitCtrlStyle::SetLabel(label, text, 12);
        return label;
    }

private slots:
    void panel()
    {
        // Stands on the stack and owns the controls created below, so they go with it. They are
        // placed by hand inside 1035 by 430, and the last loop fails for a direct child that
        // reaches out: the tabs use the full width, 0 + 1035, with no pixel to spare.
        QWidget panel;
        panel.resize(1035, 430);
        QPalette palette = panel.palette();
        palette.setColor(QPalette::Window, QColor(51, 50, 62));
        panel.setPalette(palette);
        panel.setAutoFillBackground(true);

        auto* tabs = new QVideoEditTag(&panel);
        tabs->setGeometry(0, 8, 1035, 30);
        tabs->createTag({"Trim", "Adjust", "Effect", "Watermark", "Subtitle", "Audio", "Tag"});
        tabs->setSelectedTag(2);

        auto* slider = new QVEDualSlider(&panel);
        slider->setBottomImage(QVEInitCtrlStyle::skinPath("slider_bottom.png"));
        slider->setTopImage(QVEInitCtrlStyle::skinPath("slider_top.png"));
        slider->setStartBtnImage(QVEInitCtrlStyle::skinPath("btn_silder_start.png"), 0);
        slider->setEndBtnImage(QVEInitCtrlStyle::skinPath("btn_silder_end.png"));
        slider->setProgressBtnImage(QVEInitCtrlStyle::skinPath("btn_silder_proess.png"), 7);
        slider->setCircle(true);
        slider->move(20, 50);
        slider->setWidth(700);
        slider->setStartValue(18);
        slider->setEndValue(76);
        // Set after both ends and between them: start 18, play 45, end 76.
        slider->setPlayValue(45, false);
        caption(&panel, "00:00:12.480 / 00:01:05.000", QPoint(740, 62));

        auto* list = new QHorizontalListFrom(&panel);
        list->setGeometry(20, 106, 700, 104);
        list->setBackgroundColor(QColor(53, 53, 68));
        const QStringList names = {"None", "Old film", "Sepia",  "A very long effect name indeed",
                                   "Rain", "Blur",     "Emboss", "Sharpen"};
        // The first entry gets an empty path in place of a thumbnail; the others use pictures 1 to
        // 7.
        for (int i = 0; i < names.size(); ++i)
            list->addListItem(i == 0 ? QString() : thumbnail(i), names.at(i));
        list->setCurrentIndex(2);
        auto* bar = new QBQScrollBar(&panel);
        bar->setOrientation(Qt::Horizontal);
        QVEInitCtrlStyle::SetQBQScrollBar(bar);
        list->setHorizontalScrollBar(bar);

        auto* buttons = new QCommonButtonForm(&panel);
        buttons->setGeometry(760, 100, 134, 128);

        // The styled toolkit controls of the pages.
        caption(&panel, "Aspect ratio:", QPoint(20, 234));
        auto* combo = new QBQComboBox(&panel);
        combo->setGeometry(120, 232, 160, 24);
        QVEInitCtrlStyle::SetQBQComboBox(combo);
        // 160 repeats the width given to setGeometry(), so both have to change together; 20 pixels
        // are left over.
        combo->setBtnMargins(160 - 20, 0, 0, 0);
        combo->addItems({"Keep original", "Full screen", "16:9", "4:3"});
        combo->setCurrentIndex(0);

        caption(&panel, "Width:", QPoint(300, 234));
        auto* edit = new QBQLineEdit(&panel);
        edit->setGeometry(350, 232, 70, 24);
        QVEInitCtrlStyle::SetQBQLineEdit(edit);
        edit->setText("1280");

        caption(&panel, "Speed:", QPoint(440, 234));
        auto* spin = new QBQDoubleSpinBox(&panel);
        spin->move(494, 233);
        QVEInitCtrlStyle::SetQBQDoubleSpinBox(spin);
        spin->setRange(0.5, 2.0);
        spin->setSingleStep(0.1);
        spin->setValue(1.0);

        caption(&panel, "Brightness:", QPoint(20, 276));
        auto* brightness = new QBQBaseSlider(&panel);
        brightness->setGeometry(120, 272, 200, 24);
        QVEInitCtrlStyle::SetQBQSlider(brightness);
        brightness->setValue(60);

        auto* radioA = new QBQRadioButton("Horizontal", &panel);
        QVEInitCtrlStyle::SetRadioButton(radioA);
        radioA->setChecked(true);
        // Called after the styling so that the size can reflect it; the closing check reads the
        // resulting geometry.
        radioA->adjustSize();
        radioA->move(350, 276);
        auto* radioB = new QBQRadioButton("Vertical", &panel);
        QVEInitCtrlStyle::SetRadioButton(radioB);
        radioB->adjustSize();
        radioB->move(460, 276);
        auto* check = new QBQCheckBox("Loop the background music", &panel);
        QVEInitCtrlStyle::SetCheckBox(check);
        check->setChecked(true);
        check->adjustSize();
        check->move(560, 276);

        auto* colour = new QBQButtonExtend(&panel);
        QVEInitCtrlStyle::SetBQButtonEx(colour, 78, 22);
        colour->setText("Color");
        colour->setIconColor(QColor(230, 190, 40));
        colour->move(20, 320);
        auto* tagged = new QBQButtonExtend(&panel);
        QVEInitCtrlStyle::SetBQButton(tagged, 78, 22);
        tagged->setBackgroundColor(QColor(51, 50, 62));
        // The tag fills the 78 by 22 button but for a margin: 2 + 74 + 2 across and 1 + 20 + 1
        // down. Index 9 is not used by the list, so its file stays separate.
        tagged->setTagImg(QRect(2, 1, 74, 20), QImage(thumbnail(9)));
        tagged->move(110, 320);
        auto* disabled = new QBQBaseButton(&panel);
        disabled->setText("Snapshot");
        QVEInitCtrlStyle::SetBQButton(disabled, 90, 22);
        disabled->setEnabled(false);
        disabled->move(200, 320);

        panel.show();
        QVERIFY(!save(panel, "editor_panel").isNull());

        // Nothing placed outside the panel.
        for (QWidget* child : panel.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            QVERIFY2(panel.rect().contains(child->geometry()), qPrintable(child->metaObject()->className()));
    }

    void snapshotDialog()
    {
        QCaptureSettingDlg dlg;
        dlg.show();
        const QImage shot = save(dlg, "editor_snapshot_setting");
        QVERIFY(!shot.isNull());
        // Two captions, Format: and Save to:, in the skin's colour, each
        // with its control beside it; all of them apart and inside.
        const QList<QLabel*> labels = captions(dlg);
        // The count is exact, so a new visible caption breaks this test until the number is
        // raised. Labels without text are not counted.
        QCOMPARE(labels.size(), 2);
        // The loop below appends the two captions, so eight widgets in all go into the placement
        // check.
        QList<QWidget*> controls{dlg.suffixCombo(), dlg.pathEdit(),     dlg.browseButton(),
                                 dlg.okButton(),    dlg.cancelButton(), dlg.closeButton()};
        for (QLabel* label : labels) {
            controls << label;
            const QString wrong = ShotChecks::textInColour(shot, label, &dlg, QVEInitCtrlStyle::textColour());
            QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        }
        const QString wrong = ShotChecks::placedApart(&dlg, controls);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }

    void notice()
    {
        QMessageOpacityForm form;
        form.setMessageText("Snapshot successfully!");
        form.setShowlink(50, 96, true);
        form.show();
        const QImage shot = save(form, "editor_notice");
        QVERIFY(!shot.isNull());
        // The message in the skin's colour, the link in its own, apart.
        QString wrong = ShotChecks::placedApart(&form, {form.messageLabel(), form.closeButton()});
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        wrong = ShotChecks::placedApart(&form, {form.linkLabel(), form.closeButton()});
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        // The message label may be larger than its text, so the text's rectangle is compared here;
        // the label's own could cover the link without any visible overlap.
        QVERIFY(!ShotChecks::textRectIn(form.messageLabel(), &form)
                     .intersects(ShotChecks::rectIn(form.linkLabel(), &form)));
        wrong = ShotChecks::textInColour(shot, form.messageLabel(), &form, QVEInitCtrlStyle::textColour());
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        // The link colour is written out here and must follow the one the form uses.
        wrong = ShotChecks::textInColour(shot, form.linkLabel(), &form, QColor(146, 52, 255));
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }
};

// Widgets need a QApplication, which QTEST_MAIN creates here; the guiless variant would not do.
QTEST_MAIN(TestEditorScreenshots)
#include "test_EditorScreenshots.moc"
