// The adjust and effect pages in the editor window on a real clip under X:
// a quarter turn, a grey picture and an effect overlay reach the preview,
// and each page's "Apply to all" collects its sections.
#include "tests/ShotChecks.h"
#include "editor/QVideoEditingDlg.h"

#include "tests/TestMedia.h"
#include "core/BqVideoConvertItem.h"
#include "editor/QCommonButtonForm.h"
#include "editor/QFrameChunk.h"
#include "editor/QMediaBorderFrame.h"
#include "editor/QMediaDashedFrame.h"
#include "editor/QMediaForm.h"
#include "editor/QVideoEditTag.h"
#include "editor/QVideoEditingSettings.h"
#include "editor/QVideoEffectManager.h"
#include "editor/QVedioEditSettingXml.h"
#include "editor/pages/QAdjustOperationForm.h"
#include "editor/pages/QEffectOperationForm.h"
#include "editor/pages/QWatermarkOperationForm.h"
#include "platform/jxcodec/libJXCodec.h"
#include "player/QMediaElementWindow.h"
#include "toolkit_b/controls/QBQBaseButton.h"
#include "toolkit_b/controls/QBQLineEdit.h"
#include "toolkit_b/video/QBQVideoShowWidget.h"

#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QTextEdit>
#include <QTimer>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Looks the view up anew on each call and hands back the raw findChild result, so the dialog must
// already have its media form when this is called.
QBQVideoShowWidget* previewView(QVideoEditingDlg& dlg)
{
    return dlg.mediaForm()->previewWindow()->findChild<QBQVideoShowWidget*>();
}

// Where the picture lies in the view: the box of pixels that are not the
// black of the bars around it.
QRect pictureRect(const QImage& frame)
{
    QRect box;
    // Every second pixel is enough for a bounding box, at the price of an edge that can be a pixel
    // off. Dark spots inside the picture do no harm, because the bright pixels around them still
    // stretch the box.
    for (int y = 0; y < frame.height(); y += 2)
        for (int x = 0; x < frame.width(); x += 2) {
            const QColor c = frame.pixelColor(x, y);
            if (qMax(c.red(), qMax(c.green(), c.blue())) > 40)
                box |= QRect(x, y, 1, 1);
        }
    // A frame with no pixel above the threshold leaves the box a null QRect, which callers test
    // with isEmpty() or isValid().
    return box;
}

// The preview's colour at a point given in fractions of the picture rect
// (of the whole view when none is given).
QColor previewAt(QVideoEditingDlg& dlg, double fx, double fy, QRect picture = QRect())
{
    const QImage frame = previewView(dlg)->grabFramebuffer();
    if (frame.isNull())
        return QColor();
    // Measuring the frame itself only works while the picture's edges are bright. Once an effect
    // blackens them the measured box would shrink, so the caller then passes a rect taken earlier.
    const QRect r = picture.isValid() ? picture : pictureRect(frame);
    if (r.isEmpty())
        return QColor();
    // Fractions run over width - 1, so 1.0 lands on the last pixel and not past it. With x 100 and
    // width 200, fx 0.25 reads column 100 + int(49.75) = 149.
    return frame.pixelColor(r.x() + int(fx * (r.width() - 1)), r.y() + int(fy * (r.height() - 1)));
}

// No validity test is needed here or in isGreen: an invalid QColor reads 0 in each channel and
// fails the lower bound.
bool isRed(const QColor& c)
{
    return c.red() > 180 && c.green() < 80 && c.blue() < 80;
}
bool isGreen(const QColor& c)
{
    // The bound for green is 90 against 180 for red, so a fairly dark green still counts.
    return c.green() > 90 && c.red() < 80 && c.blue() < 80;
}
bool isGrey(const QColor& c)
{
    // Channels may differ by up to 11, since a colourless picture need not come back from video
    // conversion with exactly equal values. The last test keeps black from passing as grey.
    return c.isValid() && qAbs(c.red() - c.green()) < 12 && qAbs(c.green() - c.blue()) < 12 && c.red() > 15;
}
bool isBlack(const QColor& c)
{
    // An invalid colour reads as 0, 0, 0, so without isValid() a failed grab would look like
    // black.
    return c.isValid() && c.red() < 20 && c.green() < 20 && c.blue() < 20;
}

// The index is the position in the catalogue, which the test uses as the row of the page's effect
// list. The slash in the comparison makes the whole folder name match, not just its tail; -1 means
// no such folder.
int effectIndex(QEffectOperationForm* page, const QString& folderName)
{
    const QList<QFrameChunk*> list = page->effectCatalogue()->getVideoEffectlist();
    for (int i = 0; i < list.size(); ++i)
        if (list.at(i)->m_strPath.endsWith("/" + folderName))
            return i;
    return -1;
}

} // namespace

// Each test builds its own item and dialog, so no edit carries over from one to the next. Only the
// temporary directory is shared.
class TestQVideoEditingDlgPictures : public QObject
{
    Q_OBJECT

    QTemporaryDir m_shots;

    // Loads the clip into the item first, because the dialog is then given the item's path and
    // edit config. Loading goes on after show(), so the wait for isLoaded() has to come before a
    // test reads page fields or grabs the preview.
    static void openOn(QVideoEditingDlg& dlg, BqVideoConvertItem& item)
    {
        QString source = TestMedia::fixture(QStringLiteral("count.mp4"));
        QVERIFY(item.setVideoPath(&source, 0, false));
        dlg.setVideoFile(item.getFilePath(), 0, 0);
        dlg.setEditConfig(item.m_editConfig);
        dlg.move(40, 30);
        dlg.show();
        QTRY_VERIFY_WITH_TIMEOUT(dlg.isLoaded(), 20000);
    }

    // The picture is taken from the screen, so the pause gives repaints and the latest preview
    // frame time to get there.
    static void saveShot(QVideoEditingDlg& dlg, const QString& name)
    {
        QTest::qWait(400);
        QVERIFY(ShotChecks::saveFromScreen(&dlg, name));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_shots.isValid());
        Global_Init(1, 0);
        // Set before the first dialog is built. The directory is removed together with the test
        // object.
        QVedioEditSettingXml::setCaptrueImaPath(m_shots.path());
    }

    // One dialog goes through all the steps and each builds on the last: the quarter turn is still
    // in force while the effects are tested, and the final config must hold both pages' edits.
    void picturePagesReachThePreview()
    {
        BqVideoConvertItem item;
        QVideoEditingDlg dlg;
        openOn(dlg, item);
        QAdjustOperationForm* adjust = dlg.adjustPage();
        QEffectOperationForm* effect = dlg.effectPage();
        QVERIFY(adjust && effect);
        QVERIFY(adjust->isHidden() && effect->isHidden());

        dlg.editTag()->setSelectedTag(1);
        QVERIFY(adjust->isVisible());
        QCOMPARE(adjust->geometry(), QRect(6, 362, 814, 128));
        QCOMPARE(adjust->m_lblOriginalSizeValue->text(), QString("640 x 360"));
        QCOMPARE(adjust->m_leCropArea_W->text(), QString("640"));
        // The colour is polled because a frame reaches the view some time after the page is shown.
        // Red at the top left is the starting point that the turn below is measured against.
        QTRY_VERIFY_WITH_TIMEOUT(isRed(previewAt(dlg, 0.25, 0.25)), 5000);
        // A quarter turn clockwise brings the bottom-left (green) to the top left.
        adjust->m_btnRotate_R_90->click();
        QTRY_VERIFY_WITH_TIMEOUT(isGreen(previewAt(dlg, 0.25, 0.25)), 5000);
        // Portrait now: taller than wide.
        const QRect turned = pictureRect(previewView(dlg)->grabFramebuffer());
        // The 640 x 360 clip becomes 360 x 640 when turned, so the measured box must be higher
        // than wide.
        QVERIFY2(turned.height() > turned.width(),
                 qPrintable(QString("%1x%2").arg(turned.width()).arg(turned.height())));
        saveShot(dlg, QStringLiteral("QVideoEditingDlg_adjust.png"));

        dlg.editTag()->setSelectedTag(2);
        QVERIFY(effect->isVisible() && adjust->isHidden());
        QCOMPARE(effect->geometry(), QRect(6, 362, 814, 128));
        QCOMPARE(effect->m_leSaturationValue->text(), QString("100"));
        // Emitting the signal runs whatever is connected to it, without simulating a drag. The 0.0
        // must come out as 0 in the field that showed 100 before.
        emit effect->m_sliderSaturation->sendProgressValue(0.0);
        QCOMPARE(effect->m_leSaturationValue->text(), QString("0"));
        // The rect measured before the effects is passed from here on, because the letterbox's
        // black bands would otherwise be taken for bars outside the picture.
        QTRY_VERIFY_WITH_TIMEOUT(isGrey(previewAt(dlg, 0.25, 0.25, turned)), 5000);
        QVERIFY(isGrey(previewAt(dlg, 0.6, 0.75, turned)));

        // The letterbox effect lays black bands over the top and bottom.
        const int letterbox = effectIndex(effect, "05_Letterbox");
        // Above 0 rules out both a missing folder (-1) and the first row of the list.
        QVERIFY(letterbox > 0);
        // The same point is checked before the effect, so that black there afterwards can only
        // come from the overlay.
        QVERIFY(!isBlack(previewAt(dlg, 0.25, 0.04, turned)));
        // The signal alone has to bring the effect to the preview. The list's own current row is
        // set further down, after the pixels have been checked.
        emit effect->m_effectsList->currentIndexChanged(letterbox);
        QTRY_VERIFY_WITH_TIMEOUT(isBlack(previewAt(dlg, 0.25, 0.04, turned)), 5000);
        QVERIFY(isBlack(previewAt(dlg, 0.75, 0.96, turned)));
        // Between the bands the picture must still be there, and still grey: the overlay must not
        // undo the saturation.
        QVERIFY(isGrey(previewAt(dlg, 0.25, 0.3, turned)));
        effect->m_effectsList->setCurrentIndex(letterbox);
        saveShot(dlg, QStringLiteral("QVideoEditingDlg_effect.png"));
        // The page's inner tag swaps the effect list for the frame list in the same place.
        effect->m_effectTag->setSelectedTag(1);
        QVERIFY(effect->m_effectsList->isHidden() && effect->m_frameList->isVisible());
        saveShot(dlg, QStringLiteral("QVideoEditingDlg_effect_frames.png"));

        // Apply to all collects each page's sections as they stand.
        effect->m_buttonFrom->applyToAllButton()->click();
        // The second page's button must add to what the first one collected, not replace it. The
        // three kinds of values compared below come from both pages.
        adjust->m_buttonFrom->applyToAllButton()->click();
        dlg.onOK();
        VEEditConfig target;
        target.reset();
        dlg.getApplyConfig(target);
        QCOMPARE(target.crop.rotation, 90);
        QCOMPARE(target.videoEffect.saturation, 0);
        QCOMPARE(target.effectOverlay.entryIndex, letterbox);
        QVERIFY(QString::fromStdString(target.effectOverlay.image.image).endsWith("05_Letterbox/1920x1080.png"));
    }

    // OK applies a size typed less than the delay before.
    void okAppliesATypedSize()
    {
        BqVideoConvertItem item;
        QVideoEditingDlg dlg;
        openOn(dlg, item);
        dlg.editTag()->setSelectedTag(1);
        QAdjustOperationForm* adjust = dlg.adjustPage();
        // Without the selection the typed digits would be added to the 640 already in the field.
        adjust->m_leCropArea_W->selectAll();
        QTest::keyClicks(adjust->m_leCropArea_W, "320");
        // The timer must still be running here. Had it fired already, the size would be applied
        // without OK and the test would prove nothing about OK.
        QVERIFY(adjust->isCropTimerActive());
        dlg.onOK();
        VEEditConfig c;
        dlg.getEditConfig(c);
        // The crop is kept as a fraction of the source: 320 of 640 is 0.5.
        QCOMPARE(c.crop.cropRect.width, 0.5);
    }

    // Enter in a size field applies it at once and leaves the editor open;
    // the field keeps the focus.
    void enterAppliesATypedSize_data()
    {
        QTest::addColumn<bool>("width");
        QTest::addColumn<int>("key");
        // Return and the keypad's Enter are different key codes in Qt. Each is paired with a
        // different field, so two rows cover both keys and both fields.
        QTest::newRow("width, Return") << true << int(Qt::Key_Return);
        QTest::newRow("height, Enter") << false << int(Qt::Key_Enter);
    }
    void enterAppliesATypedSize()
    {
        QFETCH(bool, width);
        QFETCH(int, key);
        BqVideoConvertItem item;
        QVideoEditingDlg dlg;
        openOn(dlg, item);
        dlg.editTag()->setSelectedTag(1);
        QAdjustOperationForm* adjust = dlg.adjustPage();
        QBQLineEdit* field = width ? adjust->m_leCropArea_W : adjust->m_leCropArea_H;
        // A widget gets keyboard focus only in an active window, and activation comes back from
        // the window system later, hence the polling below.
        dlg.activateWindow();
        field->setFocus();
        QTRY_VERIFY(field->hasFocus());
        field->selectAll();
        QTest::keyClicks(field, width ? QStringLiteral("320") : QStringLiteral("180"));
        QVERIFY(adjust->isCropTimerActive());
        QTest::keyClick(field, Qt::Key(key));
        // Checked straight after the key, with no wait, so a timer that merely ran out cannot pass
        // for Enter applying the size.
        QVERIFY(!adjust->isCropTimerActive());
        VECropSettings s;
        dlg.editSettings()->getCropSettings(s);
        // 320 of 640 and 180 of 360 both give 0.5. The side that was not typed must stay whole at
        // 1.0.
        QCOMPARE(width ? s.cropRect.width : s.cropRect.height, 0.5);
        QCOMPARE(width ? s.cropRect.height : s.cropRect.width, 1.0);
        QVERIFY(dlg.isVisible());
        QVERIFY(field->hasFocus());
        saveShot(dlg, QStringLiteral("QVideoEditingDlg_crop_enter.png"));
    }

    // The first watermark is put at the top left of the picture as shown,
    // not over the bars a quarter turn or a crop leaves beside it.
    void firstWatermarkInsideThePicture_data()
    {
        // The turns column is the number of clicks on the rotate button, and an empty shot name
        // means no screenshot. One and three turns both give a portrait picture, facing opposite
        // ways; no turn is the plain case.
        QTest::addColumn<int>("turns");
        QTest::addColumn<bool>("image");
        QTest::addColumn<QString>("shot");
        QTest::newRow("quarter turn, text") << 1 << false << "QVideoEditingDlg_watermark_rot90.png";
        QTest::newRow("quarter turn, image") << 1 << true << "QVideoEditingDlg_watermark_image_rot90.png";
        QTest::newRow("three quarters, text") << 3 << false << "";
        QTest::newRow("no turn, text") << 0 << false << "";
    }
    void firstWatermarkInsideThePicture()
    {
        QFETCH(int, turns);
        QFETCH(bool, image);
        QFETCH(QString, shot);
        BqVideoConvertItem item;
        QVideoEditingDlg dlg;
        openOn(dlg, item);
        dlg.editTag()->setSelectedTag(1);
        for (int i = 0; i < turns; ++i)
            dlg.adjustPage()->m_btnRotate_R_90->click();
        dlg.editTag()->setSelectedTag(3);
        // The watermark is found by comparing two grabs, so the player must stand still: in a
        // moving clip the changed picture would count as drawn. The wait lets the last frame
        // arrive.
        dlg.playerManager()->onPause();
        QTest::qWait(400);
        const QImage plain = previewView(dlg)->grabFramebuffer();
        const QRect picture = pictureRect(plain);
        QVERIFY(picture.isValid());
        if (turns % 2)
            QVERIFY(picture.height() > picture.width());

        auto* page = dlg.findChild<QWatermarkOperationForm*>();
        QVERIFY(page && page->isVisible());
        // Item 0 is the text watermark's box and item 1 the image's.
        QMediaDashedFrame* box = dlg.mediaForm()->watermarkBorderFrame()->dashFrameItem(image ? 1 : 0);
        QTemporaryDir dir;
        if (image) {
            const QString logo = dir.filePath("logo.png");
            QImage white(40, 30, QImage::Format_RGB32);
            white.fill(Qt::white);
            QVERIFY(white.save(logo));
            // Queued before the click, because the click does not return while the modal file
            // dialog is open; the timer then runs inside that dialog's event loop. The path is
            // captured by value.
            QTimer::singleShot(0, [logo]() {
                QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<QFileDialog*>(QApplication::activeModalWidget()), 5000);
                auto* fd = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                // This object name belongs to the line edit of Qt's own file dialog; a native one
                // has no such child.
                fd->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(logo);
                // QFileDialog::accept() is protected, while QDialog's is public, so the call goes
                // through the base class.
                static_cast<QDialog*>(fd)->accept();
            });
            page->m_btnAddWKImg->click();
            VEWatermarkSettings layer;
            dlg.editSettings()->getWatermarkSettings(layer);
            QCOMPARE(QString::fromStdString(layer.image.image), logo);
        } else {
            QTextEdit* edit = page->m_leAddWKText->textEdit();
            edit->setFocus();
            QTest::keyClicks(edit, "Hi");
        }
        // Where it is drawn: the pixels that changed.
        auto drawnRect = [&]() {
            // Looks at every pixel, as the result is compared with the picture's edge within a few
            // pixels. The three channel differences must add up to more than 200: white over a
            // grey of 100 gives 465, while small shifts stay below. If the view has changed size
            // the loop does not run and the rect stays null.
            const QImage now = previewView(dlg)->grabFramebuffer();
            QRect r;
            for (int y = 0; y < now.height() && now.size() == plain.size(); ++y)
                for (int x = 0; x < now.width(); ++x) {
                    const QRgb p = plain.pixel(x, y), q = now.pixel(x, y);
                    if (qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q)) > 200)
                        r |= QRect(x, y, 1, 1);
                }
            return r;
        };
        QTRY_VERIFY_WITH_TIMEOUT(drawnRect().isValid(), 5000);
        // The first hit may be a watermark only partly drawn, so it is measured again after a
        // pause.
        QTest::qWait(300);
        const QRect drawn = drawnRect();
        const QString where = QStringLiteral("drawn %1,%2 %3x%4 picture %5,%6 %7x%8")
                                  .arg(drawn.x())
                                  .arg(drawn.y())
                                  .arg(drawn.width())
                                  .arg(drawn.height())
                                  .arg(picture.x())
                                  .arg(picture.y())
                                  .arg(picture.width())
                                  .arg(picture.height());
        // The margin of 3 allows for the coarse sampling in pictureRect and for soft edges. The
        // next check ties the mark to the corner: with the picture's left at 250, the mark may
        // start at 258 at the latest.
        QVERIFY2(picture.adjusted(-3, -3, 3, 3).contains(drawn), qPrintable(where));
        QVERIFY2(drawn.left() - picture.left() <= 8 && drawn.top() - picture.top() <= 8, qPrintable(where));
        if (!image) {
            // The dashed box the user drags is around it. The library
            // measures what it last rendered: ask again until it has.
            for (int i = 0; i < 40 && box->width() < 5; ++i) {
                QTest::qWait(50);
                page->m_leAddWKText->textEdit()->setText(QStringLiteral("Hi"));
            }
            const QRect el = dlg.mediaForm()->previewWindow()->getVideoElementRect();
            // Taking off the video element's origin puts the box into the coordinates of the
            // grabbed view: a box at 260 over an element at 250 becomes 10.
            const QRect boxInView = box->geometry().translated(-el.topLeft());
            QVERIFY2(boxInView.adjusted(-3, -3, 3, 3).contains(drawn),
                     qPrintable(where + QStringLiteral(" box %1,%2").arg(boxInView.x()).arg(boxInView.y())));
        }
        if (!shot.isEmpty())
            saveShot(dlg, shot);
    }
};

QTEST_MAIN(TestQVideoEditingDlgPictures)
#include "test_QVideoEditingDlgPictures.moc"
