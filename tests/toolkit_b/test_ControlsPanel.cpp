#include "tests/toolkit_b/ControlSkins.h"

#include "toolkit_b/controls/QBQDoubleSpinBox.h"
#include "toolkit_b/controls/QBQSpinBox.h"
#include "toolkit_b/controls/QBQTextEdit.h"
#include "toolkit_b/controls/QBQTimeEdit.h"

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QTextEdit>
#include <QtTest>

// One of each skinned control on a dark panel, grabbed under Xvfb and kept
// as a PNG for a look; the checks make sure the skins were drawn and the
// texts stand out from their backgrounds.
class TestControlsPanel : public QObject
{
    Q_OBJECT

    static QString shotPath(const QString& name)
    {
        const QString dir = qEnvironmentVariable("JX_BUILD_DIR") + QStringLiteral("/screenshots");
        QDir().mkpath(dir);
        return dir + QLatin1Char('/') + name;
    }

    static int brightest(const QImage& image, QRect region)
    {
        region &= image.rect();
        int hi = 0;
        for (int y = region.top(); y <= region.bottom(); ++y)
            for (int x = region.left(); x <= region.right(); ++x)
                hi = qMax(hi, qGray(image.pixel(x, y)));
        return hi;
    }

private slots:
    void panel()
    {
        QWidget panel;
        panel.setAutoFillBackground(true);
        ControlSkins::paletteText(&panel, QPalette::Window, QColor(50, 49, 61));
        panel.resize(520, 330);

        auto label = [&](const QString& text, int x, int y) {
            QLabel* l = new QLabel(text, &panel);
            l->setFont(ControlSkins::font(11));
            ControlSkins::paletteText(l, QPalette::WindowText, QColor(150, 148, 168));
            l->move(x, y);
        };

        label(QStringLiteral("Check boxes"), 16, 10);
        QBQCheckBox* on = new QBQCheckBox(QStringLiteral("Keep subtitles"), &panel);
        QBQCheckBox* off = new QBQCheckBox(QStringLiteral("Merge into one file"), &panel);
        QBQCheckBox* part = new QBQCheckBox(QStringLiteral("Some tracks"), &panel);
        QBQCheckBox* disabled = new QBQCheckBox(QStringLiteral("Disabled"), &panel);
        int y = 30;
        for (QBQCheckBox* box : {on, off, part, disabled}) {
            ControlSkins::checkBox(box);
            box->adjustSize();
            box->move(16, y);
            y += 22;
        }
        on->setChecked(true);
        part->setTristate(true);
        part->setCheckState(Qt::PartiallyChecked);
        disabled->setChecked(true);
        disabled->setEnabled(false);

        label(QStringLiteral("Radio buttons"), 16, 124);
        QBQRadioButton* r1 = new QBQRadioButton(QStringLiteral("Sleep when done"), &panel);
        QBQRadioButton* r2 = new QBQRadioButton(QStringLiteral("Shut down when done"), &panel);
        y = 144;
        for (QBQRadioButton* r : {r1, r2}) {
            ControlSkins::radio(r);
            r->adjustSize();
            r->move(16, y);
            y += 22;
        }
        r1->setChecked(true);

        label(QStringLiteral("Fields"), 16, 194);
        QBQLineEdit* search = new QBQLineEdit(&panel);
        search->setBackgroundImage(ControlSkins::skin(QStringLiteral("edit.png")));
        search->setRectIcon(ControlSkins::skin(QStringLiteral("search_ico.png")));
        search->setIconRect(QRect(5, -1, 0, 0));
        search->setTextMargins(22, 0, 2, 0);
        search->setFont(ControlSkins::font(11));
        ControlSkins::paletteText(search, QPalette::Text, QColor(214, 214, 214));
        search->setPlaceholderText(QStringLiteral("Search"));
        search->setPlaceholderTextColor(QColor(105, 104, 119), true);
        search->setGeometry(16, 214, 175, 25);
        QBQTextEdit* notes = new QBQTextEdit(&panel);
        notes->setBackgroundImage(ControlSkins::skin(QStringLiteral("edit.png")));
        notes->setEditMargins(3, 0, 0, 0);
        notes->textEdit()->setFont(ControlSkins::font(11));
        ControlSkins::paletteText(notes->textEdit(), QPalette::Text, QColor(214, 214, 214));
        notes->textEdit()->setPlainText(QStringLiteral("Converted files go to the output folder."));
        notes->setGeometry(16, 246, 175, 60);

        label(QStringLiteral("Progress and slider"), 220, 10);
        QBQBaseProgress* bar = new QBQBaseProgress(&panel);
        bar->setGeometry(220, 30, 200, 16);
        bar->setBottomImage(ControlSkins::skin(QStringLiteral("progress_bg.png")));
        bar->setTopImage(ControlSkins::skin(QStringLiteral("progress_fill.png")));
        bar->setFormat(QString());
        bar->setValue(35.0);
        QBQBaseProgress* text = new QBQBaseProgress(&panel);
        text->setGeometry(430, 26, 40, 24);
        text->setFont(ControlSkins::font(11));
        ControlSkins::paletteText(text, QPalette::WindowText, QColor(214, 214, 214));
        text->setCircle(false);
        QPalette tp = text->palette();
        tp.setColor(QPalette::Window, QColor(0, 0, 0, 0));
        tp.setColor(QPalette::Highlight, QColor(0, 0, 0, 0));
        text->setPalette(tp);
        text->setValue(35.0);
        QBQBaseProgress* round = new QBQBaseProgress(&panel);
        round->setGeometry(476, 20, 32, 32);
        round->setProgressPolicy(QBQBaseProgress::Round);
        round->setFormat(QString());
        QPalette rp = round->palette();
        rp.setColor(QPalette::Highlight, QColor(112, 108, 170));
        rp.setColor(QPalette::Base, QColor(36, 35, 44));
        rp.setColor(QPalette::Shadow, QColor(24, 23, 30));
        rp.setColor(QPalette::AlternateBase, QColor(50, 49, 61));
        round->setPalette(rp);
        round->setValue(60.0);
        QBQBaseSlider* slider = new QBQBaseSlider(&panel);
        slider->setGeometry(220, 58, 200, 16);
        slider->setBottomImage(ControlSkins::skin(QStringLiteral("progress_bg.png")));
        slider->setTopImage(ControlSkins::skin(QStringLiteral("progress_fill.png")));
        slider->setFormat(QString());
        slider->setBtnImage(ControlSkins::skin(QStringLiteral("slider_handle.png")));
        slider->setValue(70.0);

        label(QStringLiteral("Combo boxes"), 220, 86);
        QBQComboBox* combo = new QBQComboBox(&panel);
        ControlSkins::combo(combo, 150, 24);
        combo->addItems({QStringLiteral("MP4 Video"), QStringLiteral("MKV Video"), QStringLiteral("MP3 Audio")});
        combo->move(220, 106);
        QCheckboxCombobox* tracks = new QCheckboxCombobox(&panel);
        ControlSkins::combo(tracks, 150, 24);
        tracks->setCheckImage(ControlSkins::skin(QStringLiteral("check_on.png")),
                              ControlSkins::skin(QStringLiteral("check_off.png")));
        tracks->setItemTextMargins(20, 0, 0, 0);
        tracks->addItems({QStringLiteral("English"), QStringLiteral("French"), QStringLiteral("German")});
        tracks->setCheckState(0, true);
        tracks->setCheckState(2, true);
        tracks->move(220, 136);

        label(QStringLiteral("Spin boxes and time"), 220, 168);
        QBQSpinBox* spin = new QBQSpinBox(&panel);
        QBQDoubleSpinBox* dspin = new QBQDoubleSpinBox(&panel);
        QBQTimeEdit* time = new QBQTimeEdit(QTime(0, 1, 30), &panel);
        time->setDisplayFormat(QStringLiteral("hh:mm:ss"));
        spin->setRange(1, 99);
        spin->setValue(25);
        dspin->setValue(1.5);
        int x = 220;
        for (QAbstractSpinBox* box : std::initializer_list<QAbstractSpinBox*>{spin, dspin, time}) {
            box->setFont(ControlSkins::font(12));
            ControlSkins::paletteText(box, QPalette::Text, QColor(214, 214, 214));
            box->setGeometry(x, 188, box == time ? 90 : 64, 24);
            x += box == time ? 100 : 72;
        }
        const QString up = ControlSkins::skin(QStringLiteral("spin_up.png"));
        const QString down = ControlSkins::skin(QStringLiteral("spin_down.png"));
        spin->setBackgroundImage(ControlSkins::skin(QStringLiteral("edit.png")));
        spin->setUpAndDownBtnImage(up, down, true);
        spin->setBtnMargins(-1, 1, 1, 1);
        dspin->setBackgroundImage(ControlSkins::skin(QStringLiteral("edit.png")));
        dspin->setUpAndDownBtnImage(up, down, true);
        dspin->setBtnMargins(-1, 1, 1, 1);
        time->setBackgroundImage(ControlSkins::skin(QStringLiteral("edit.png")));
        time->setUpAndDownBtnImage(up, down, true);
        time->setBtnMargins(-1, 1, 1, 1);

        label(QStringLiteral("Scroll bars"), 220, 222);
        QBQScrollBar* vertical = new QBQScrollBar(Qt::Vertical, &panel);
        QBQScrollBar* horizontal = new QBQScrollBar(Qt::Horizontal, &panel);
        for (QBQScrollBar* b : {vertical, horizontal}) {
            ControlSkins::scrollBar(b);
            b->setRange(0, 100);
            b->setPageStep(30);
            b->setValue(40);
        }
        vertical->setGeometry(220, 244, 10, 70);
        horizontal->setGeometry(240, 244, 180, 10);

        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        QTest::qWait(50);
        const QImage shot = panel.grab().toImage();
        QVERIFY(shot.save(shotPath(QStringLiteral("toolkit_b_controls.png"))));

        // The texts are light on the dark panel.
        QVERIFY(brightest(shot, on->geometry()) > 180);
        QVERIFY(brightest(shot, combo->geometry().adjusted(4, 4, -20, -4)) > 180);
        QVERIFY(brightest(shot, spin->geometry().adjusted(2, 2, -16, -2)) > 180);
        QVERIFY(brightest(shot, time->geometry().adjusted(2, 2, -16, -2)) > 180);
        QCOMPARE(tracks->drawText(), QStringLiteral("English;German"));

        // The combo popup with its rows, and a menu, as separate shots.
        combo->setCurrentIndex(1);
        combo->showPopup();
        QTest::qWait(50);
        QWidget* popup = combo->view()->window();
        QVERIFY(popup->isVisible());
        QVERIFY(popup->grab().save(shotPath(QStringLiteral("toolkit_b_combo_popup.png"))));
        combo->hidePopup();

        tracks->showPopup();
        QTest::qWait(50);
        QVERIFY(tracks->view()->window()->grab().save(shotPath(QStringLiteral("toolkit_b_check_combo_popup.png"))));
        tracks->hidePopup();

        QBQMenu menu;
        ControlSkins::menu(&menu);
        menu.setItemHeight(24);
        menu.setItemWidth(180);
        menu.addAction(QStringLiteral("Preferences..."));
        QAction* check = menu.addAction(QStringLiteral("Show thumbnails"));
        check->setCheckable(true);
        check->setChecked(true);
        menu.addSeparator();
        QBQMenu* sub = menu.addMenu(QStringLiteral("Disc"));
        sub->addAction(QStringLiteral("Open DVD folder"));
        QAction* off2 = menu.addAction(QStringLiteral("Unavailable"));
        off2->setEnabled(false);
        menu.addAction(QStringLiteral("About"));
        menu.popup(QPoint(100, 100));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        menu.setActiveAction(menu.actions().first());
        QTest::qWait(50);
        const QImage menuShot = menu.grab().toImage();
        QVERIFY(menuShot.save(shotPath(QStringLiteral("toolkit_b_menu.png"))));
        QCOMPARE(menu.actionGeometry(menu.actions().first()).height(), 24);
        menu.close();
    }
};

QTEST_MAIN(TestControlsPanel)
#include "test_ControlsPanel.moc"
