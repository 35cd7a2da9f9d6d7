#include "toolkit_b/controls/QBQBaseButton.h"
#include "toolkit_b/frame/QBQDialog.h"
#include "toolkit_b/frame/QBQMessageBox.h"
#include "toolkit_b/frame/QVeAnyUtiliy.h"
#include "toolkit_b/project/QInitProject.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QtTest>

// Real windows under Xvfb with the generated skins: grabbed, kept as PNGs
// under <build>/screenshots for a look, and checked for legible text.
class TestSkinScreenshots : public QObject
{
    Q_OBJECT

    static QString shotDir()
    {
        const QString dir = qEnvironmentVariable("JX_BUILD_DIR") + QStringLiteral("/screenshots");
        QDir().mkpath(dir);
        return dir;
    }

    // The window over a plain desktop colour, as a user would see it.
    static QImage onDesktop(QWidget& w)
    {
        QImage shot = w.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QImage desk(shot.size(), QImage::Format_ARGB32_Premultiplied);
        desk.setDevicePixelRatio(shot.devicePixelRatio());
        desk.fill(QColor(120, 130, 150));
        QPainter p(&desk);
        p.drawImage(0, 0, shot);
        return desk;
    }

    static int luminance(QRgb c) { return qGray(c); }

    // Brightest and darkest pixel of a region.
    static QPair<int, int> range(const QImage& image, const QRect& region)
    {
        int hi = 0, lo = 255;
        for (int y = region.top(); y <= region.bottom(); ++y)
            for (int x = region.left(); x <= region.right(); ++x) {
                const int l = luminance(image.pixel(x, y));
                hi = qMax(hi, l);
                lo = qMin(lo, l);
            }
        return {hi, lo};
    }

private slots:
    void initTestCase()
    {
        QInitProject::InitProject(nullptr);
        QVERIFY(QFile::exists(QVeAnyUtiliy::getResourcePath() + QStringLiteral("/pic/bg_msg.png")));
    }

    void messageBoxes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("icon");
        QTest::addColumn<int>("style");
        QTest::newRow("warning") << "msg_warning" << "Invalid DVD folder." << 1 << 1;
        QTest::newRow("question")
            << "msg_question" << "The file already exists.\nDo you want to replace it?" << 3 << 4;
        QTest::newRow("error")
            << "msg_error"
            << "File conversion failed, please check whether the output format parameters \nand output file "
               "directory are set correctly."
            << 4 << 2;
    }

    void messageBoxes()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(int, icon);
        QFETCH(int, style);
        QBQMessageBox box(nullptr);
        box.setButtonStyle(QBQMessageBox::ButtonStyle(style));
        box.setMessageIcon(QBQMessageBox::Icon(icon));
        box.setMessage(text);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        const QImage shot = onDesktop(box);
        QVERIFY(shot.save(shotDir() + QStringLiteral("/%1.png").arg(name)));

        // Title: white on the dark title bar.
        const auto title = range(shot, QRect(40, 10, box.width() - 80, 18));
        QVERIFY2(title.first > 200 && title.second < 60, qPrintable(QStringLiteral("%1 %2").arg(title.first).arg(title.second)));
        // Message: light grey on the dark body.
        const QRect text0 = box.getTextRect().adjusted(box.textIndent(), 20, 0, -20);
        const auto message = range(shot, text0);
        QVERIFY2(message.first > 170 && message.second < 70,
                 qPrintable(QStringLiteral("%1 %2").arg(message.first).arg(message.second)));
        // Button caption legible on its face.
        QBQBaseButton* button = box.answerButtons().first();
        const auto caption = range(shot, button->geometry().adjusted(10, 6, -10, -6));
        QVERIFY(caption.first - caption.second > 100);
    }

    void resizableDialog()
    {
        QBQDialog dialog(nullptr);
        dialog.setAttribute(Qt::WA_TranslucentBackground);
        dialog.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
        dialog.setBackgroundImage(QVeAnyUtiliy::getResourcePath() + QStringLiteral("/pic/bg_msg.png"), true);
        dialog.setGridViewInfo({58, 58}, {58, 58}, {58, 58}, {58, 58});
        dialog.setTransparentW(8);
        dialog.setMoveTopHeight(30);
        dialog.setAlignment(Qt::AlignCenter);
        QPalette palette = dialog.palette();
        palette.setColor(QPalette::WindowText, Qt::white);
        dialog.setPalette(palette);
        QFont font(QStringLiteral("Tahoma"));
        font.setPixelSize(12);
        dialog.setFont(font);
        dialog.setTitleRect(QRect(0, 9, 0, 20));
        dialog.setDlgTitle(QStringLiteral("Converted files"));
        auto* ok = new QBQBaseButton(&dialog);
        ok->setButtonImage(QVeAnyUtiliy::getResourcePath() + QStringLiteral("/pic/btn_common.png"), true);
        ok->setTextColor(QColor(214, 214, 214), QColor(214, 214, 214), QColor(53, 52, 64), QColor(105, 104, 119));
        ok->setFont(font);
        ok->setText(QStringLiteral("Close"));
        ok->resize(100, 26);
        auto* off = new QBQBaseButton(&dialog);
        off->setButtonImage(QVeAnyUtiliy::getResourcePath() + QStringLiteral("/pic/btn_common.png"), true);
        off->setTextColor(QColor(214, 214, 214), QColor(214, 214, 214), QColor(53, 52, 64), QColor(105, 104, 119));
        off->setFont(font);
        off->setText(QStringLiteral("Disabled"));
        off->resize(100, 26);
        off->setEnabled(false);
        dialog.resize(560, 340);
        ok->move(560 - 8 - 20 - 100, 340 - 8 - 50 + 12);
        off->move(560 - 8 - 20 - 100 - 15 - 100, 340 - 8 - 50 + 12);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QImage shot = onDesktop(dialog);
        QVERIFY(shot.save(shotDir() + QStringLiteral("/dialog.png")));
        // Stretched by the nine-grid: the body between the corners is flat.
        QCOMPARE(QColor(shot.pixel(280, 170)), QColor(shot.pixel(100, 170)));
        const auto title = range(shot, QRect(200, 10, 160, 18));
        QVERIFY(title.first > 200 && title.second < 60);
    }
};

QTEST_MAIN(TestSkinScreenshots)
#include "test_SkinScreenshots.moc"
