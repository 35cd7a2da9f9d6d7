// The watermark page on the real codec library: thumbnails of chosen images,
// and in the editor window on count.mp4 the text and image drawn in the
// preview, the font dialog over it and apply to all. Screenshots go to
// <build>/screenshots.
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

#include <functional>

#include "tests/TestMedia.h"
#include "core/BQPlayerClass.h"
#include "core/BqVideoConvertItem.h"
#include "editor/QMediaBorderFrame.h"
#include "editor/QMediaDashedFrame.h"
#include "editor/QMediaForm.h"
#include "editor/QVideoEditTag.h"
#include "editor/QVideoEditingDlg.h"
#include "editor/QVideoEditingSettings.h"
#include "editor/pages/QPlayerOperationForm.h"
#include "editor/pages/QWatermarkOperationForm.h"
#include "editor/pages/QSubtitleSettingDlg.h"
#include "editor/pages/QWatermartTextSettingDlg.h"
#include "player/BQPlayerManager.h"
#include "player/QMediaElementWindow.h"
#include "toolkit_b/controls/QBQDoubleSpinBox.h"
#include "toolkit_b/video/QBQVideoShowWidget.h"

namespace {

// Must be called before the action that opens the dialog. The zero timer fires inside the modal
// loop that action starts, and the active modal widget is polled for up to 5 s because the dialog
// may not be up on the first tick. If no D appears, the macro fails the test and returns from the
// lambda, so answer is not run.
template <typename D>
void answerNext(std::function<void(D*)> answer)
{
    QTimer::singleShot(0, [answer] {
        QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<D*>(QApplication::activeModalWidget()), 5000);
        answer(qobject_cast<D*>(QApplication::activeModalWidget()));
    });
}

// Arms the answer first, then clicks, since the click opens a modal dialog and comes back only
// once that is closed. Callers may therefore check the page straight after this returns.
void choose(QWatermarkOperationForm& page, const QString& path)
{
    answerNext<QFileDialog>([path](QFileDialog* fd) {
        // This object name belongs to the line edit of Qt's own widget dialog; a native file
        // dialog has no such child.
        fd->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(path);
        // accept() is protected in QFileDialog but public in QDialog. The upcast makes it
        // callable, and being virtual it still runs the file dialog's own version.
        static_cast<QDialog*>(fd)->accept();
    });
    page.m_btnAddWKImg->click();
}

QString shotPath(const QString& name)
{
    const QString dir = qEnvironmentVariable("JX_BUILD_DIR") + QStringLiteral("/screenshots");
    QDir().mkpath(dir);
    return dir + QLatin1Char('/') + name;
}

// The window with its GL views painted in, as the user sees it.
QImage windowShot(QWidget& w)
{
    // The grab comes first and the framebuffers are drawn over it, so each visible view covers
    // whatever the grab held in its rectangle. Hidden views are left out, as their last picture
    // would land on top of the current page.
    QImage shot = w.grab().toImage();
    QPainter p(&shot);
    for (QBQVideoShowWidget* view : w.findChildren<QBQVideoShowWidget*>())
        if (view->isVisible())
            p.drawImage(view->mapTo(&w, QPoint(0, 0)), view->grabFramebuffer());
    return shot;
}

QImage preview(QVideoEditingDlg& dlg)
{
    // Only the video element is grabbed, so pixel 0,0 is the picture's corner and not the
    // dialog's. Rectangles taken from widgets have to be shifted before they are compared with it.
    return dlg.mediaForm()->previewWindow()->m_videoElement->grabFramebuffer();
}

// The preview once it holds still: two grabs a little apart alike, so a
// picture still arriving from the paused player is not taken as the base.
QImage steadyPreview(QVideoEditingDlg& dlg)
{
    // Each grab is compared with the one 150 ms before it, not with the first, so a late picture
    // only restarts the comparison. After 20 s without two equal grabs the result is a null image,
    // which callers test for or which changed() turns into an invalid rectangle.
    QImage last = preview(dlg);
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 20000) {
        QTest::qWait(150);
        const QImage now = preview(dlg);
        if (!now.isNull() && now == last)
            return now;
        last = now;
    }
    return QImage();
}

// The bounding box of the pixels that differ clearly between two pictures.
QRect changed(const QImage& a, const QImage& b)
{
    // Starts as a null rectangle, which a union ignores, so the first differing pixel sets the
    // box. With no difference it stays null, and isValid() is false.
    QRect box;
    // Pictures of different size can't be compared pixel by pixel; the negative size makes this
    // result invalid too, so callers need only the one isValid() check.
    if (a.size() != b.size())
        return QRect(0, 0, -1, -1);
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            // The three channel differences are summed and alpha is ignored. Black against
            // 70,70,70 gives 210 and counts; black against 60,60,60 gives 180 and does not, so
            // faint edges stay out of the box.
            if (qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q)) > 200)
                box |= QRect(x, y, 1, 1);
        }
    return box;
}

} // namespace

// The slots share only the temporary directory and the green picture made in initTestCase(). Each
// builds its own model or editor, so none depends on what another left behind.
class TestQWatermarkOperationFormPreview : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Full path of the 80x60 green picture; the file lives as long as m_dir, which deletes its
    // directory when destroyed.
    QString m_png;

private slots:
    void initTestCase()
    {
        // Qt needs the type registered before a signal carrying it can be queued between threads
        // or recorded by a QSignalSpy.
        qRegisterMetaType<VEWatermarkSettings>();
        QImage img(80, 60, QImage::Format_ARGB32);
        img.fill(QColor(20, 220, 40, 255));
        m_png = m_dir.filePath("green.png");
        QVERIFY(img.save(m_png));
        QImage webp(img);
        // Starts as a copy of the green picture, but fill() detaches it, so img keeps its colour.
        // It is saved as PNG and then converted, so the test does not need a WebP writer in Qt.
        webp.fill(QColor(30, 40, 230));
        QVERIFY(webp.save(m_dir.filePath("blue.png")));
        QVERIFY(TestMedia::run("convert", {m_dir.filePath("blue.png"), m_dir.filePath("blue.webp")}));
    }

    void thumbnails_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QColor>("colour");
        // The colours repeat the fills in initTestCase(), and the two must change together.
        QTest::newRow("png") << "green.png" << QColor(20, 220, 40);
        QTest::newRow("webp") << "blue.webp" << QColor(30, 40, 230);
    }

    void thumbnails()
    {
        QFETCH(QString, file);
        QFETCH(QColor, colour);
        // Declared before the pages that hold its address, so it is destroyed after them.
        QVideoEditingSettings model;
        QWatermarkOperationForm page;
        page.setEditSettings(&model);
        page.resize(814, 128);
        page.show();
        QVERIFY(!page.m_btnAddWKImg->hasTagImg());
        choose(page, m_dir.filePath(file));
        QVERIFY(page.m_btnAddWKImg->hasTagImg());
        QCOMPARE(page.m_btnAddWKImg->tagRect(), QRect(0, 0, 65, 65));
        // The picture keeps its proportions inside the 65x65 tag: 80x60 scaled to 65 wide is about
        // 49 high. bottom() is the last row inside, so 64 is the limit for a height of 65.
        const QRect drawn = page.m_btnAddWKImg->tagDrawRect();
        QVERIFY2(drawn.width() == 65 && drawn.top() >= 0 && drawn.bottom() <= 64,
                 qPrintable(QString("%1x%2").arg(drawn.width()).arg(drawn.height())));
        const QImage face = page.m_btnAddWKImg->grab().toImage();
        // Sampled in the middle, away from scaled edges; the margin of 40 per channel leaves room
        // for lossy WebP.
        const QColor seen = face.pixelColor(drawn.center());
        QVERIFY2(qAbs(seen.red() - colour.red()) < 40 && qAbs(seen.green() - colour.green()) < 40 &&
                     qAbs(seen.blue() - colour.blue()) < 40,
                 qPrintable(seen.name()));

        // A second page on the same model shows it at its first show.
        QWatermarkOperationForm again;
        again.setEditSettings(&model);
        // Handing over the model loads nothing yet; the thumbnail appears only with show(), which
        // is what the next lines pin down.
        QVERIFY(!again.m_btnAddWKImg->hasTagImg());
        again.show();
        QVERIFY(again.m_btnAddWKImg->hasTagImg());
        QVERIFY(again.m_btnDelete->isVisible());
    }

    void inTheEditor()
    {
        BqVideoConvertItem item;
        QString source = TestMedia::fixture(QStringLiteral("count.mp4"));
        QVERIFY(item.setVideoPath(&source, 0, false));
        QVideoEditingDlg dlg;
        dlg.setVideoFile(item.getFilePath(), 0, 0);
        dlg.setEditConfig(item.m_editConfig);
        dlg.move(40, 30);
        dlg.show();
        QTRY_VERIFY_WITH_TIMEOUT(dlg.isLoaded(), 20000);
        // Built when its tab is first chosen.
        QVERIFY(!dlg.findChild<QWatermarkOperationForm*>());
        dlg.editTag()->setSelectedTag(3);
        QCOMPARE(dlg.currentTag(), 3);
        auto* page = dlg.findChild<QWatermarkOperationForm*>();
        QVERIFY(page);
        QVERIFY(page->isVisible());
        QVERIFY(dlg.playerBar()->isVisible());
        QCOMPARE(page->geometry(), QRect(6, 362, 814, 128));
        // Paused before the base picture is taken: in a running clip the frames keep changing, and
        // later differences would not come from the watermark alone.
        dlg.playerManager()->onPause();
        const QImage plain = steadyPreview(dlg);
        QVERIFY(!plain.isNull());

        // Text: each keystroke measured; the box reported is where it is drawn.
        QSignalSpy reported(dlg.playerManager(), &BQPlayerManager::emitWatermarkRectChange);
        QTextEdit* edit = page->m_leAddWKText->textEdit();
        edit->setFocus();
        QTest::keyClicks(edit, "Hello");
        QCOMPARE(reported.count(), 5);
        VEWatermarkSettings layer;
        dlg.editSettings()->getWatermarkSettings(layer);
        QCOMPARE(layer.text.text, std::string("Hello"));
        // The library measures what it last rendered, on its own thread: a
        // change signal that keeps the text applies it, measured, once more.
        // Waited for until the box holds the whole of the finished text as
        // drawn (a box measured for "Hell" is already wide, but too short).
        QMediaDashedFrame* box = dlg.mediaForm()->watermarkBorderFrame()->dashFrameItem(0);
        // Box and element are both placed in the preview window, so subtracting the element's
        // corner gives picture coordinates. With the element at 10,20, a box at 110,70 lies at
        // 100,50 in the picture.
        const QRect el = dlg.mediaForm()->previewWindow()->getVideoElementRect();
        QRect drawn, boxInPicture;
        // Refreshes drawn and boxInPicture on each call, so the failure message below shows the
        // last values tried. The text must lie in the box within 2 pixels and fill over half its
        // width: a box 100 wide needs at least 51 drawn, which rules out one far too large.
        const auto boxHoldsTheText = [&] {
            drawn = changed(plain, preview(dlg));
            boxInPicture = box->geometry().translated(-el.topLeft());
            return drawn.isValid() && boxInPicture.adjusted(-2, -2, 2, 2).contains(drawn) &&
                drawn.width() > boxInPicture.width() / 2;
        };
        QElapsedTimer clock;
        clock.start();
        while (!boxHoldsTheText() && clock.elapsed() < 20000) {
            QTest::qWait(50);
            edit->setText(QStringLiteral("Hello"));
        }
        QVERIFY2(boxHoldsTheText(),
                 qPrintable(QString("drawn %1,%2 %3x%4 box %5,%6 %7x%8")
                                .arg(drawn.x())
                                .arg(drawn.y())
                                .arg(drawn.width())
                                .arg(drawn.height())
                                .arg(boxInPicture.x())
                                .arg(boxInPicture.y())
                                .arg(boxInPicture.width())
                                .arg(boxInPicture.height())));
        dlg.editSettings()->getWatermarkSettings(layer);
        // The measured size has come back into the model, while the text itself is unchanged.
        QVERIFY(layer.text.boxWidth > 0);
        QCOMPARE(layer.text.text, std::string("Hello"));

        // An image too.
        choose(*page, m_png);
        dlg.editSettings()->getWatermarkSettings(layer);
        QCOMPARE(QString::fromStdString(layer.image.image), m_png);
        QVERIFY(page->m_btnAddWKImg->hasTagImg());
        QTest::qWait(500);
        QVERIFY(windowShot(dlg).save(shotPath("QWatermarkOperationForm_editor.png")));

        // The font dialog over the editor, on the same model.
        QSize dialogSize;
        QWidget* dialogParent = nullptr;
        // The captured locals outlive the lambda, because the click below returns only after the
        // dialog has closed.
        answerNext<QWatermartTextSettingDlg>([&dialogSize, &dialogParent](QWatermartTextSettingDlg* text) {
            dialogSize = text->size();
            dialogParent = text->parentWidget();
            QTest::qWait(400);
            // Window 0 is the whole screen, so the shot shows the dialog together with the editor
            // under it.
            QGuiApplication::primaryScreen()->grabWindow(0).save(shotPath("QWatermartTextSettingDlg_editor.png"));
            text->m_dspOutlineSize->setValue(4.0);
            text->m_btnOK->click();
        });
        page->m_btnSetWKTFont->click();
        QCOMPARE(dialogSize, QSize(516, 348));
        QCOMPARE(dialogParent, static_cast<QWidget*>(&dlg));
        QVERIFY(!dlg.findChild<QWatermartTextSettingDlg*>()); // gone once closed
        dlg.editSettings()->getWatermarkSettings(layer);
        QCOMPARE(layer.text.outlineSize, 4.0);

        // Apply to all carries the layer to other items, starting at their trim start.
        page->m_buttonFrom->applyToAllButton()->click();
        VEEditConfig other;
        // Both layers must take this value as their showStart, not the start of the item being
        // edited.
        other.trimStart = 4000000;
        dlg.getApplyConfig(other);
        QCOMPARE(other.watermark.text.text, std::string("Hello"));
        QCOMPARE(QString::fromStdString(other.watermark.image.image), m_png);
        QCOMPARE(other.watermark.text.outlineSize, 4.0);
        QCOMPARE(other.watermark.text.showStart, uint64_t(4000000));
        QCOMPARE(other.watermark.image.showStart, uint64_t(4000000));
    }

    // An item that already carries a text watermark: the reopened editor
    // draws it where it was put, with its dashed box around it, before any
    // change; leaving the page and coming back draws the box anew.
    void reopenedTextIsWhereItWasPut()
    {
        BqVideoConvertItem item;
        QString source = TestMedia::fixture(QStringLiteral("count.mp4"));
        QVERIFY(item.setVideoPath(&source, 0, false));
        QImage plain;
        {
            // The first editor lives only in this block, so it is gone before the second opens;
            // plain is declared outside to survive it.
            QVideoEditingDlg dlg;
            dlg.setVideoFile(item.getFilePath(), 0, 0);
            dlg.setEditConfig(item.m_editConfig);
            dlg.move(40, 30);
            dlg.show();
            QTRY_VERIFY_WITH_TIMEOUT(dlg.isLoaded(), 20000);
            dlg.editTag()->setSelectedTag(3);
            dlg.playerManager()->onPause();
            // Both openings compared at one picture: a loaded machine pauses
            // them at different ones.
            dlg.playerManager()->progressValueChange(0.0);
            plain = steadyPreview(dlg);
            QVERIFY(!plain.isNull());
        }
        // Edits a copy, leaving the item's own configuration without a watermark.
        VEEditConfig config = item.m_editConfig;
        config.watermark.text.text = "Mark";
        config.watermark.text.posX = 0.5;
        config.watermark.text.posY = 0.6;
        QVideoEditingDlg dlg;
        dlg.setVideoFile(item.getFilePath(), 0, 0);
        dlg.setEditConfig(config);
        dlg.move(40, 30);
        dlg.show();
        QTRY_VERIFY_WITH_TIMEOUT(dlg.isLoaded(), 20000);
        dlg.editTag()->setSelectedTag(3);
        dlg.playerManager()->onPause();
        dlg.playerManager()->progressValueChange(0.0);
        QRect drawn;
        // Waits first for any difference and only then for a steady picture. Steadiness alone
        // could be met by the bare frame before the text arrives.
        QTRY_VERIFY_WITH_TIMEOUT((drawn = changed(plain, preview(dlg))).isValid(), 5000);
        drawn = changed(plain, steadyPreview(dlg));
        // Positions are fractions of the picture. In a 640x360 view the text should start at 320
        // from the left, within 4, and 216 from the top, within 6.
        const QSize view = plain.size();
        QVERIFY2(
            qAbs(drawn.left() - 0.5 * view.width()) <= 4 && qAbs(drawn.top() - 0.6 * view.height()) <= 6,
            qPrintable(
                QString("drawn at %1,%2 in %3x%4").arg(drawn.x()).arg(drawn.y()).arg(view.width()).arg(view.height())));
        QMediaDashedFrame* box = dlg.mediaForm()->watermarkBorderFrame()->dashFrameItem(0);
        const QRect el = dlg.mediaForm()->previewWindow()->getVideoElementRect();
        // The minimum width rejects a box that is visible but not yet sized to the text.
        auto boxAround = [&]() {
            return box->isVisible() && box->width() >= 5 &&
                box->geometry().translated(-el.topLeft()).adjusted(-3, -3, 3, 3).contains(drawn);
        };
        QTRY_VERIFY_WITH_TIMEOUT(boxAround(), 3000);
        QTRY_COMPARE_WITH_TIMEOUT(box->paintCount(), 2, 2000);
        QVERIFY(windowShot(dlg).save(shotPath("QWatermarkOperationForm_reopened.png")));

        // Away to the trim page and back: the box waits its delay again.
        dlg.editTag()->setSelectedTag(0);
        QVERIFY(!box->isVisible());
        // Hiding puts the count back to 0, so reaching 2 again below proves fresh painting and not
        // a leftover from the first visit.
        QCOMPARE(box->paintCount(), 0);
        dlg.editTag()->setSelectedTag(3);
        QTRY_VERIFY(box->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(box->paintCount(), 2, 2000);
        QVERIFY(boxAround());
    }

    void imageAtItsOwnSize()
    {
        // A 64x32 logo on a 640x360 clip is drawn 64x32, not over the picture.
        QImage logo(64, 32, QImage::Format_ARGB32);
        logo.fill(QColor(255, 0, 255));
        const QString png = m_dir.filePath(QStringLiteral("logo.png"));
        QVERIFY(logo.save(png));
        BqVideoConvertItem item;
        QString source = TestMedia::fixture(QStringLiteral("count.mp4"));
        QVERIFY(item.setVideoPath(&source, 0, false));
        QVideoEditingDlg dlg;
        dlg.setVideoFile(item.getFilePath(), 0, 0);
        dlg.setEditConfig(item.m_editConfig);
        dlg.show();
        QTRY_VERIFY_WITH_TIMEOUT(dlg.isLoaded(), 20000);
        dlg.editTag()->setSelectedTag(3);
        auto* page = dlg.findChild<QWatermarkOperationForm*>();
        QVERIFY(page);
        dlg.playerManager()->onPause();
        const QImage plain = steadyPreview(dlg);
        QVERIFY(!plain.isNull());
        choose(*page, png);
        VEWatermarkSettings layer;
        QTRY_VERIFY_WITH_TIMEOUT(changed(plain, preview(dlg)).isValid(), 20000);
        const QRect drawn = changed(plain, steadyPreview(dlg));
        // Scale from clip pixels to view pixels. In a 480x270 view both are 0.75, so the logo
        // should measure 48x24, within 3 either way.
        const double sx = plain.width() / 640.0, sy = plain.height() / 360.0;
        QVERIFY2(qAbs(drawn.width() - 64 * sx) <= 3 && qAbs(drawn.height() - 32 * sy) <= 3,
                 qPrintable(QString("drawn %1x%2 in a %3x%4 view")
                                .arg(drawn.width())
                                .arg(drawn.height())
                                .arg(plain.width())
                                .arg(plain.height())));
        // The box the preview's handles read back and resize from.
        BQPlayerClass* player = dlg.playerManager()->getPlayerClass();
        QVERIFY(player);
        // The player reports the box as fractions of the picture: 64/640 is 0.1 and 32/360 about
        // 0.089. The tolerance of 0.005 is 3.2 clip pixels across and 1.8 down.
        const double boxW = player->GetWatermarkImageWidth_Player(), boxH = player->GetWatermarkImageHeight_Player();
        QVERIFY2(qAbs(boxW - 0.1) < 0.005 && qAbs(boxH - 32.0 / 360) < 0.005,
                 qPrintable(QString("%1 x %2").arg(boxW).arg(boxH)));
        dlg.editSettings()->getWatermarkSettings(layer);
        // The model keeps width 0 for an image nobody has resized; the real size is known from the
        // player, as read above.
        QCOMPARE(layer.image.sizeW, 0.0);
        // posX and posY name the top left corner of the image, not its centre.
        QVERIFY(qAbs(drawn.x() - layer.image.posX * plain.width()) <= 2);
        QVERIFY(qAbs(drawn.y() - layer.image.posY * plain.height()) <= 2);
    }

    // Both dialogs alone, for a look at them.
    void dialogShots()
    {
        QVideoEditingSettings model;
        QWatermartTextSettingDlg text;
        text.setEditSettings(&model);
        text.move(60, 60);
        text.show();
        QVERIFY(QTest::qWaitForWindowExposed(&text));
        // Exposed means only that the window is on screen; the wait gives it time to paint before
        // the screen is read.
        QTest::qWait(300);
        QVERIFY(
            QGuiApplication::primaryScreen()->grabWindow(text.winId()).save(shotPath("QWatermartTextSettingDlg.png")));

        QSubtitleSettingDlg subtitle;
        subtitle.setEditSettings(&model);
        // Placed beside the first dialog, which is still open: that one starts at 60 and is 516
        // wide, so it ends near 576 and does not cover this one.
        subtitle.move(620, 60);
        subtitle.show();
        QVERIFY(QTest::qWaitForWindowExposed(&subtitle));
        QTest::qWait(300);
        QVERIFY(
            QGuiApplication::primaryScreen()->grabWindow(subtitle.winId()).save(shotPath("QSubtitleSettingDlg.png")));
    }
};

// Supplies main() with a QApplication, which the widgets and the modal lookup in answerNext()
// need.
QTEST_MAIN(TestQWatermarkOperationFormPreview)
#include "test_QWatermarkOperationFormPreview.moc"
