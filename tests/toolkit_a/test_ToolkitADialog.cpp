#include <QDir>
#include <QLabel>
#include <QtTest>

#include "toolkit_a/QBQMessageDlg.h"
#include "toolkit_a/QCheckButton.h"
#include "toolkit_a/QCustomComboBox.h"
#include "toolkit_a/QCustomSpinBox.h"
#include "toolkit_a/QCustomTimeEdit.h"
#include "toolkit_a/QDualSlider.h"
#include "toolkit_a/QImageButton.h"
#include "toolkit_a/QImageButtonEx.h"
#include "toolkit_a/QNinePointsImageDialog.h"
#include "toolkit_a/QTextImageButton.h"
#include "toolkit_a/QTimeEditEx.h"
#include "toolkit_a/RetractLabel.h"
#include "toolkit_a/qSliderCtrl.h"
#include "toolkit_b/frame/CompositingCheck.h"

// A dialog of the toolkit with its controls in the real skin, on a real X
// screen. The screenshots stay in the build folder to be looked at.
class TestToolkitADialog : public QObject
{
    Q_OBJECT

    static QString res(const QString& name) { return qEnvironmentVariable("JX_RESOURCES") + name; }

    static QString shotPath(const QString& name)
    {
        const QString dir = qEnvironmentVariable("JX_BUILD_DIR") + "/screenshots";
        QDir().mkpath(dir);
        return dir + "/" + name;
    }

    static const QColor text() { return QColor(214, 214, 214); }

    static QCheckButton* check(QWidget* parent, const QString& caption, bool radio, QPoint at)
    {
        auto* button = new QCheckButton(parent);
        button->setGeometry(at.x(), at.y(), 150, 20);
        if (radio)
            button->setCheckImage(res("/image/ToolkitA/radio_on.png"), res("/image/ToolkitA/radio_off.png"));
        else
            button->setCheckImage(res("/image/ToolkitA/check_on.png"), res("/image/ToolkitA/check_off.png"));
        button->setButtonType(radio);
        button->setTextColor(text());
        button->setText(caption);
        return button;
    }

    static QLabel* label(QWidget* parent, const QString& caption, QPoint at)
    {
        auto* l = new QLabel(caption, parent);
        QPalette palette = l->palette();
        palette.setColor(QPalette::WindowText, QColor(160, 159, 178));
        l->setPalette(palette);
        QFont font("Tahoma");
        font.setPixelSize(12);
        l->setFont(font);
        l->setGeometry(at.x(), at.y(), 90, 24);
        return l;
    }

private slots:
    void initTestCase()
    {
        if (!QFile::exists(res("/image/ToolkitA/bg_dialog.png")))
            QSKIP("skin images are not painted");
    }

    void dialogWithControls()
    {
        QNinePointsImageDialog dialog;
        dialog.setAttribute(Qt::WA_TranslucentBackground);
        dialog.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
        dialog.setBackgroundImage(res("/image/ToolkitA/bg_dialog.png"), true);
        dialog.setGridViewInfo(rectSize{40, 40}, rectSize{40, 40}, rectSize{40, 60}, rectSize{40, 60});
        dialog.resize(460, 400);
        dialog.setTitleRect(QRect(0, 8, 0, 30));
        dialog.setTextColor(text());
        dialog.setTextPixelSize(13);
        dialog.setTitle("Output Settings");
        dialog.setMoveTop(38);
        dialog.addCloseBtn(res("/image/ToolkitA/btn_close.png"), true);
        dialog.addMinBtn(res("/image/ToolkitA/btn_min.png"), true);
        dialog.addMaxBtn(res("/image/ToolkitA/btn_max.png"), true);
        for (QImageButton* b : {dialog.closeButton(), dialog.minButton(), dialog.maxButton()})
            b->move(b->x(), 15);

        label(&dialog, "Quality", QPoint(30, 56));
        auto* combo = new QCustomComboBox(&dialog);
        combo->setBtnImage(res("/image/ToolkitA/combo.png"));
        combo->setImgBtnRect(QRect(0, 0, 200, 24));
        combo->setTextRect(QRect(8, 0, 170, 24));
        combo->setTextColor(text(), Qt::white, text(), QColor(105, 104, 119));
        combo->setTextPixelSize(9);
        combo->addItems({"High quality (recommended)", "Normal", "Customized"});
        combo->move(120, 56);

        label(&dialog, "Frame rate", QPoint(30, 92));
        auto* spin = new QCustomSpinBox(&dialog);
        spin->setBtnImage(res("/image/ToolkitA/field.png"));
        spin->setImgBtnRect(QRect(0, 0, 90, 24));
        spin->setUpAndDownBtnImage(res("/image/ToolkitA/spin_up.png"), res("/image/ToolkitA/spin_down.png"));
        spin->setEditColor(text(), QColor(105, 104, 119));
        spin->setRange(1, 121);
        spin->setValue(25);
        spin->setEnabled(false);
        spin->setEnabled(true);
        spin->move(120, 92);

        label(&dialog, "Start", QPoint(30, 128));
        auto* time = new QCustomTimeEdit(&dialog);
        time->setBtnImage(res("/image/ToolkitA/field.png"));
        time->setImgBtnRect(QRect(0, 0, 120, 24));
        time->setUpAndDownBtnImage(res("/image/ToolkitA/spin_up.png"), res("/image/ToolkitA/spin_down.png"));
        time->setEditColor(text(), QColor(105, 104, 119));
        time->setCurrentTime(83500000);
        time->move(120, 128);

        label(&dialog, "Progress", QPoint(30, 166));
        auto* slider = new qSliderCtrl(&dialog);
        slider->setBottomImage(res("/image/ToolkitA/slider_groove.png"));
        slider->setTopImage(res("/image/ToolkitA/slider_fill.png"));
        slider->setBtnImage(res("/image/ToolkitA/slider_handle.png"));
        slider->setCircle(true);
        slider->setCircleLenght(3);
        slider->move(120, 168);
        slider->setValue(60);

        label(&dialog, "Trim", QPoint(30, 200));
        auto* trim = new QDualSlider(&dialog);
        trim->setBottomImage(res("/image/ToolkitA/slider_groove.png"));
        trim->setTopImage(res("/image/ToolkitA/slider_fill.png"));
        trim->setStartBtnImage(res("/image/ToolkitA/trim_start.png"), -5);
        trim->setEndBtnImage(res("/image/ToolkitA/trim_end.png"));
        trim->setProgressBtnImage(res("/image/ToolkitA/trim_play.png"), 3);
        trim->setCircle(true);
        trim->setCircleLenght(3);
        trim->move(115, 192);
        trim->setStartValue(20);
        trim->setEndValue(75);
        trim->setPlayValue(45, false);

        check(&dialog, "Keep the source size", false, QPoint(30, 240))->setChecked(true);
        check(&dialog, "High - Speed mode", true, QPoint(30, 264))->setChecked(true);
        check(&dialog, "Encoding mode", true, QPoint(200, 264));

        auto* name = new RetractLabel(&dialog);
        name->setGeometry(30, 292, 260, 18);
        name->setPixelSize(12);
        QPalette palette = name->palette();
        palette.setColor(QPalette::WindowText, text());
        name->setPalette(palette);
        name->setText("A holiday film at the sea side with the whole family and friends.mp4");

        auto* history = new QImageButtonEx(&dialog);
        history->setBtnImageAndText(res("/image/ToolkitA/btn_text.png"), "History", 12);
        history->setImgBtnRect(QRect(0, 0, 100, 30));
        history->setTextColor(text(), Qt::white, QColor(53, 52, 64), QColor(105, 104, 119));
        history->move(30, 346);
        for (int i = 0; i < 7; ++i)
            history->addItemCount();

        auto* ok = new QTextImageButton(&dialog);
        ok->setBtnImageAndText(res("/image/ToolkitA/btn_text.png"), "OK", 12);
        ok->setTextColor(text(), Qt::white, QColor(53, 52, 64), QColor(105, 104, 119));
        ok->move(260, 350);
        auto* cancel = new QTextImageButton(&dialog);
        cancel->setBtnImageAndText(res("/image/ToolkitA/btn_text.png"), "Cancel", 12);
        cancel->setTextColor(text(), Qt::white, QColor(53, 52, 64), QColor(105, 104, 119));
        cancel->move(350, 350);
        cancel->setEnabled(false);

        dialog.move(100, 100);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QImage shot = dialog.grab().toImage();
        QVERIFY(shot.save(shotPath("toolkit_a_dialog.png")));
        QCOMPARE(combo->currentText(), QString("High quality (recommended)"));
        QVERIFY(name->text().endsWith("..."));
        // The skin's corners and body are drawn; the margin stays see-through
        // where a compositor shows what lies below, and is opaque where
        // nothing composes (bare Xvfb), since it would show black.
        QCOMPARE(shot.pixelColor(0, 0).alpha(), isCompositingManagerRunning() ? 0 : 255);
        QVERIFY(shot.pixelColor(230, 240).alpha() == 255);
    }

    void messageDialog_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<unsigned int>("style");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("icon");
        QTest::newRow("warning") << "The output path is invalid!\nPlease choose another folder." << 0x112u
                                 << "toolkit_a_message.png"
                                 << "/pic/warning.png";
        QTest::newRow("long question")
            << "File conversion failed, please check whether the output format parameters and output file "
               "directory are set correctly. Do you want to open the output folder now to check it?"
            << 0x432u << "toolkit_a_message_long.png"
            << "/pic/error.png";
    }

    void messageDialog()
    {
        QFETCH(QString, message);
        QFETCH(unsigned int, style);
        QFETCH(QString, file);
        QFETCH(QString, icon);
        QBQMessageDlg dialog;
        dialog.SetTitle("Video Converter");
        dialog.SetMessage(message);
        dialog.SetMessageStyle(style);
        dialog.setMovePos(100, 100);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QImage shot = dialog.grab().toImage();
        QVERIFY(shot.save(shotPath(file)));
        // The message stays inside the dialog, clear of the button bar.
        QVERIFY(dialog.rect().contains(dialog.messageRect()));
        QVERIFY(dialog.messageRect().bottom() < dialog.okButton()->y());

        // Both icons are painted where their rectangles say: the middle of
        // each rectangle shows the middle of its picture.
        const auto showsAt = [&shot](const QString& path, const QRect& place) {
            const QImage picture(qEnvironmentVariable("JX_RESOURCES") + path);
            const QColor want = picture.pixelColor(picture.width() / 2, picture.height() / 2);
            const QColor got = shot.pixelColor(place.center() * shot.devicePixelRatio());
            return want.alpha() == 255 && qAbs(want.red() - got.red()) < 24 && qAbs(want.green() - got.green()) < 24 &&
                qAbs(want.blue() - got.blue()) < 24;
        };
        QCOMPARE(dialog.titleImageRect().topLeft(), QPoint(18, 13));
        QVERIFY(showsAt("/pic/msg_title_icon.png", dialog.titleImageRect()));
        QVERIFY(!dialog.iconRect().isEmpty());
        QCOMPARE(dialog.iconRect().right() + 11, dialog.messageRect().left());
        QVERIFY(showsAt(icon, dialog.iconRect()));
    }
};

QTEST_MAIN(TestToolkitADialog)
#include "test_ToolkitADialog.moc"
