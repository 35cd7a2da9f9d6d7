// The adjust page over a model whose preview controller drives a recording
// player: the controller bounds and echoes every crop record as it would.
#include <QSignalSpy>
#include <QElapsedTimer>
#include <QtTest>

#include <memory>

#include "tests/player/RecordingPlayer.h"
#include "editor/QVideoEditingSettings.h"
#include "editor/pages/QAdjustOperationForm.h"
#include "player/BQPlayerManager.h"
#include "player/QMediaElementWindow.h"

namespace {

// A page on a model whose source is width x height; the original surface's
// picture is 1600 x 900, so a 1920 x 1080 source has a 24 x 24 minimum crop.
struct Page
{
    // Members are destroyed in reverse order: the page goes first, then the model, the surface and
    // the manager. Neither the page nor the model therefore outlives the objects it was given.
    // Keep this order when adding members.
    BQPlayerManager manager;
    QMediaElementWindow surface;
    QVideoEditingSettings model;
    QAdjustOperationForm page;

    Page(int width = 1920, int height = 1080)
    {
        // The recorder is reached through static calls, so its state is shared by every Page. It
        // is reset first, and the answers are set before setPlayFile, so that they are in place
        // when the file is set.
        RecordingPlayer::reset();
        RecordingPlayer::setAnswer("Player_GetVideoWidth", width);
        RecordingPlayer::setAnswer("Player_GetVideoHeight", height);
        RecordingPlayer::setAnswer("Player_GetDuration", 10e6);
        manager.setPlayFile(QStringLiteral("/media/in.mp4"), VEEditConfig(), 3);
        // The window and its picture have the same size, so one surface pixel covers 1.2 source
        // pixels both ways for the default source: 1920 / 1600 and 1080 / 900.
        surface.resize(1600, 900);
        surface.setVideoElementSize(1600, 900);
        manager.setMediaOriginalWindow(&surface);
        model.setPlayerManager(&manager);
        // The page comes last, when the model already has its manager and surface.
        page.setEditSettings(&model);
    }

    // Reads the model and not the page's fields, so a check sees the value left after the
    // controller has bounded and echoed it.
    VECropSettings record()
    {
        VECropSettings s;
        model.getCropSettings(s);
        return s;
    }
    void store(VECropSettings s) { model.setCropSettings(s); }
    // What typing does to a field: the text, then the edit signal.
    void type(QBQLineEdit* edit, const QString& text)
    {
        // Selecting the old text makes the first key replace it. Each key then sends its own edit
        // signal: typing "960" reports "9", "96" and "960".
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
};

} // namespace

// The page's own buttons and fields are used wherever possible, so the signal connections are
// tested along with the slots. Tests that need a model build their own Page, so no crop record
// passes from one to the next.
class TestQAdjustOperationForm : public QObject
{
    Q_OBJECT
private slots:
    void turnsAndFlips_data()
    {
        QTest::addColumn<QString>("buttons"); // R, L, H, V in order
        QTest::addColumn<int>("rotation");
        QTest::addColumn<int>("mirror");
        QTest::addColumn<int>("panScan");
        QTest::addColumn<int>("endRotation");
        QTest::addColumn<int>("endMirror");
        QTest::addColumn<int>("endAspectWidth");

        QTest::newRow("four clockwise") << "RRRR" << 0 << 0 << 0 << 0 << 0 << 4;
        // On a mirrored picture the stored angle runs the other way: clockwise from 0 gives 270,
        // and anticlockwise from 90 gives 180.
        QTest::newRow("clockwise, mirrored") << "R" << 0 << 1 << 0 << 270 << 1 << 4;
        QTest::newRow("anticlockwise") << "L" << 90 << 0 << 0 << 0 << 0 << 4;
        QTest::newRow("anticlockwise, mirrored") << "L" << 90 << 1 << 0 << 180 << 1 << 4;
        // Two flips on different axes equal a half turn: the mirror flag returns to 0 and 90
        // becomes 270. The same flip twice restores both values, as the next row shows.
        QTest::newRow("flip H then V") << "HV" << 90 << 0 << 0 << 270 << 0 << 4;
        QTest::newRow("flip V twice") << "VV" << 270 << 1 << 0 << 270 << 1 << 4;
        // A turn in pan scan drops the stored 4:3 shape to 0, while a flip keeps it.
        QTest::newRow("turn in pan scan") << "R" << 0 << 0 << 1 << 90 << 0 << 0;
        QTest::newRow("flip in pan scan") << "H" << 0 << 0 << 1 << 0 << 1 << 4;
    }

    void turnsAndFlips()
    {
        QFETCH(QString, buttons);
        QFETCH(int, panScan);
        Page p;
        VECropSettings s;
        QFETCH(int, rotation);
        QFETCH(int, mirror);
        s.rotation = rotation;
        s.mirror = mirror;
        s.cropMode = panScan;
        s.aspectWidth = 4;
        s.aspectHeight = 3;
        p.store(s);
        for (const QChar b : buttons) {
            // Anything other than R, L or H falls through to the vertical flip, so a mistyped
            // letter in a row is not reported.
            QBQBaseButton* button = b == 'R' ? p.page.m_btnRotate_R_90
                : b == 'L'                   ? p.page.m_btnRotate_L_90
                : b == 'H'                   ? p.page.m_btnFlipH
                                             : p.page.m_btnFlipV;
            button->click();
        }
        const VECropSettings after = p.record();
        QTEST(after.rotation, "endRotation");
        QTEST(after.mirror, "endMirror");
        QTEST(after.aspectWidth, "endAspectWidth");
        // Width and height of the shape are cleared together: 3 goes with 4, and 0 with 0.
        QCOMPARE(after.aspectHeight, after.aspectWidth ? 3 : 0);
        QCOMPARE(after.cropMode, panScan);
    }

    void cropSide_data()
    {
        QTest::addColumn<double>("fraction");
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("pixels");
        QTest::newRow("half") << 0.5 << 1280 << 640;
        // 0.999 of 1080 is 1078.92, which ends at the even 1078. A fraction of 1 or more gives the
        // whole side.
        QTest::newRow("nearly whole, made even") << 0.999 << 1080 << 1078;
        QTest::newRow("whole") << 1.0 << 1080 << 1080;
        QTest::newRow("beyond whole") << 1.5 << 1080 << 1080;
        // 2 is the smallest result, for a zero fraction as well as for a source side of 0.
        QTest::newRow("zero") << 0.0 << 1080 << 2;
        QTest::newRow("no source") << 0.5 << 0 << 2;
    }

    void cropSide()
    {
        QFETCH(double, fraction);
        QFETCH(int, side);
        QTEST(QAdjustOperationForm::cropSide(fraction, side), "pixels");
    }

    void aspectEntries_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("panScan");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("Original Display") << 0 << 0 << 0 << 0 << 0;
        // This entry stores the cropped size: half of 1280 is 640, and 0.999 of 720, which is
        // 719.28, is expected as 720.
        QTest::newRow("Original Resolution") << 1 << 1 << 0 << 640 << 720;
        // Full Screen takes the size given to setResolutionSize, not the 1280 x 720 source.
        QTest::newRow("Full Screen") << 2 << 2 << 0 << 1920 << 1080;
        QTest::newRow("16:9") << 3 << 3 << 0 << 16 << 9;
        QTest::newRow("4:3") << 4 << 4 << 0 << 4 << 3;
        QTest::newRow("Pan Scan") << 5 << 0 << 1 << 0 << 0;
    }

    void aspectEntries()
    {
        QFETCH(int, index);
        Page p(1280, 720);
        p.model.setResolutionSize(1920, 1080);
        VECropSettings s;
        s.cropRect = VENormRect{0, 0, 0.5, 0.999};
        // The pan-scan flag starts opposite to the expected one, so each row fails if its entry
        // leaves the flag alone.
        s.cropMode = index == 5 ? 0 : 1;
        s.aspectMode = 2;
        p.store(s);
        p.page.setAspectRatio(index);
        const VECropSettings after = p.record();
        QTEST(after.aspectMode, "mode");
        QTEST(after.cropMode, "panScan");
        QTEST(after.aspectWidth, "width");
        QTEST(after.aspectHeight, "height");
    }

    void noEntryWritesNothing()
    {
        Page p;
        // The spy is made after Page is built, so signals sent while setting up are not counted.
        QSignalSpy applied(&p.manager, &BQPlayerManager::emitCropAreaChange);
        QCOMPARE(p.page.m_cbbAspectRatio->currentIndex(), -1);
        p.page.aspectRatioChanged(-1);
        // The entries run from 0 to 5, so 6 is the first index past the end.
        p.page.aspectRatioChanged(6);
        QCOMPARE(applied.count(), 0);
    }

    void loadingChoosesTheEntry_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("panScan");
        QTest::addColumn<int>("index");
        QTest::newRow("pan scan") << 0 << 1 << 5;
        // A pan-scan flag other than 0 wins over the aspect mode: mode 3 would otherwise choose
        // 16:9.
        QTest::newRow("any pan-scan flag") << 3 << 2 << 5;
        QTest::newRow("16:9") << 3 << 0 << 3;
        QTest::newRow("original display") << 0 << 0 << 0;
    }

    void loadingChoosesTheEntry()
    {
        QFETCH(int, mode);
        QFETCH(int, panScan);
        Page p(1280, 720);
        VECropSettings s;
        s.aspectMode = mode;
        s.cropMode = panScan;
        s.cropRect = VENormRect{0, 0, 0.5, 0.25};
        p.store(s);
        p.page.show();
        QTEST(p.page.m_cbbAspectRatio->currentIndex(), "index");
        QCOMPARE(p.page.m_lblOriginalSizeValue->text(), QString("1280 x 720"));
        // Sizes follow from the stored fractions: 0.5 of 1280 is 640 and 0.25 of 720 is 180. They
        // are compared only outside pan scan.
        if (panScan == 0) {
            QCOMPARE(p.page.m_leCropArea_W->text(), QString("640"));
            QCOMPARE(p.page.m_leCropArea_H->text(), QString("180"));
        }
        // The first show only.
        p.page.hide();
        // No row expects entry 4, so a second show that read the record again would change the
        // index and be caught.
        s.aspectMode = 4;
        s.cropMode = 0;
        p.store(s);
        p.page.show();
        QTEST(p.page.m_cbbAspectRatio->currentIndex(), "index");
    }

    void immediateSize()
    {
        Page p;
        QBQLineEdit* w = p.page.m_leCropArea_W;
        // The two null arguments drop every connection from the field to the page, which includes
        // the delayed one. The field then drives cropAreaChanged alone, and a record change can be
        // checked without waiting.
        disconnect(w, nullptr, &p.page, nullptr);
        connect(w, &QLineEdit::textEdited, &p.page, &QAdjustOperationForm::cropAreaChanged);
        VECropSettings s;
        s.cropRect = VENormRect{0, 0, 0.5, 0.5};
        p.store(s);
        QSignalSpy applied(&p.manager, &BQPlayerManager::emitCropAreaChange);
        // 19 is below the 24 pixel minimum, so nothing is applied. The signal is sent by hand and
        // leaves the field's text alone; the later "1920" is therefore written by the page.
        emit w->textEdited("19");
        QCOMPARE(applied.count(), 0);
        QCOMPARE(p.record().cropRect.width, 0.5);
        emit w->textEdited("2000");
        QCOMPARE(w->text(), QString("1920"));
        QCOMPARE(p.record().cropRect.width, 1.0);
        QCOMPARE(p.record().cropRect.height, 0.5);
    }

    void typedSizeWaits()
    {
        Page p;
        // The expected 24 below rests on this minimum, so it is checked first.
        QCOMPARE(p.model.getCropMinSize(), QSize(24, 24));
        QSignalSpy applied(&p.manager, &BQPlayerManager::emitCropAreaChange);
        p.type(p.page.m_leCropArea_W, "5");
        // Timed from after the last key: the wait is at least this long.
        QElapsedTimer clock;
        clock.start();
        QVERIFY(p.page.isCropTimerActive());
        QCOMPARE(applied.count(), 0);
        // 15000 ms is only a ceiling; the macro returns as soon as the count is 1.
        QTRY_COMPARE_WITH_TIMEOUT(applied.count(), 1, 15000);
        QVERIFY2(clock.elapsed() >= 1400, qPrintable(QString::number(clock.elapsed())));
        // After the wait, a size that is too small is raised to the minimum, whereas
        // cropAreaChanged ignores it.
        QCOMPARE(p.page.m_leCropArea_W->text(), QString("24"));
        QCOMPARE(p.record().cropRect.width, 24.0 / 1920.0);
        QVERIFY(!p.page.isCropTimerActive());
    }

    void widthThenHeightAppliesOnce()
    {
        Page p;
        p.page.show();
        QSignalSpy applied(&p.manager, &BQPlayerManager::emitCropAreaChange);
        p.type(p.page.m_leCropArea_W, "960");
        // The height is typed while the width is still waiting, so one application must carry
        // both: 960 / 1920 is 0.5 and 270 / 1080 is 0.25.
        p.type(p.page.m_leCropArea_H, "270");
        QTRY_COMPARE_WITH_TIMEOUT(applied.count(), 1, 15000);
        // The macro above stops at the first signal. The extra wait gives a second one time to
        // arrive.
        QTest::qWait(200);
        QCOMPARE(applied.count(), 1);
        QCOMPARE(p.record().cropRect.width, 0.5);
        QCOMPARE(p.record().cropRect.height, 0.25);
    }

    void acceptingAppliesAtOnce()
    {
        Page p;
        p.type(p.page.m_leCropArea_H, "540");
        // No event loop runs between typing and this call, so the stored 0.5 (540 of 1080) comes
        // from the call and not from the timer.
        p.page.saveEditingSettings();
        QVERIFY(!p.page.isCropTimerActive());
        QCOMPARE(p.record().cropRect.height, 0.5);
    }

    // Accepting the editor with the page never shown nor typed into keeps
    // the record exactly: its fields' pixel sizes are not the user's.
    void acceptingAnUnseenPageKeepsTheRecord()
    {
        Page p;
        VECropSettings s;
        // These fractions fall between pixels: 0.3337 of 1920 is 640.704. Writing the fields'
        // whole numbers back would change the record visibly.
        s.cropRect = VENormRect{0.1, 0.15, 0.3337, 0.4441};
        p.store(s);
        // Taken from the model after storing, so any bounding done on the way in is already part
        // of the expected value.
        const VENormRect before = p.record().cropRect;
        p.page.saveEditingSettings();
        const VENormRect after = p.record().cropRect;
        QCOMPARE(QRectF(after.x, after.y, after.width, after.height),
                 QRectF(before.x, before.y, before.width, before.height));
    }

    // The player bounds the size to what is right of the origin; the echo
    // shows the bound.
    void sizeBeyondTheFrame()
    {
        Page p;
        VECropSettings s;
        s.cropRect = VENormRect{0.25, 0, 0.5, 1};
        p.store(s);
        QCOMPARE(p.page.m_leCropArea_W->text(), QString("960"));
        // An origin at 0.25 leaves 0.75 of the width, which is 1440 of 1920 pixels. The field must
        // show that and not the full 1920.
        p.type(p.page.m_leCropArea_W, "5000");
        p.page.saveEditingSettings();
        QCOMPARE(p.page.m_leCropArea_W->text(), QString("1440"));
        QCOMPARE(p.record().cropRect.width, 0.75);
    }

    void unknownSourceSizeKeepsTheRecord()
    {
        // With a source of 0 x 0 a pixel size cannot be turned into a fraction. Each field is
        // typed and saved by itself, so neither can hide behind the other.
        Page p(0, 0);
        VECropSettings s;
        s.cropRect = VENormRect{0.1, 0.1, 0.5, 0.5};
        p.store(s);
        p.type(p.page.m_leCropArea_W, "300");
        p.page.saveEditingSettings();
        p.type(p.page.m_leCropArea_H, "200");
        p.page.saveEditingSettings();
        const VECropSettings after = p.record();
        QCOMPARE(after.cropRect.width, 0.5);
        QCOMPARE(after.cropRect.height, 0.5);
    }

    void resetGivesDefaults()
    {
        Page p;
        p.page.show();
        VECropSettings s;
        s.rotation = 90;
        s.mirror = 1;
        s.cropMode = 1;
        s.cropRect = VENormRect{0.2, 0.2, 0.3, 0.3};
        p.store(s);
        // Moves the box off entry 0, so that the check after Reset shows a real change.
        p.page.setAspectRatio(4);
        p.page.m_buttonFrom->resetButton()->click();
        const VECropSettings after = p.record();
        const VECropSettings defaults;
        QCOMPARE(p.page.m_cbbAspectRatio->currentIndex(), 0);
        QCOMPARE(after.rotation, 0);
        QCOMPARE(after.mirror, 0);
        QCOMPARE(after.cropMode, 0);
        QCOMPARE(after.aspectMode, 0);
        QCOMPARE(after.padEnabled, defaults.padEnabled);
        QCOMPARE(after.cropRect.width, 1.0);
        QCOMPARE(p.page.m_leCropArea_W->text(), QString("1920"));
        QCOMPARE(p.page.m_leCropArea_H->text(), QString("1080"));
    }

    void withoutModel()
    {
        // No setEditSettings here: each slot must return by itself when there is no model, and
        // typing must not start the timer.
        QAdjustOperationForm page;
        page.onRotate_R_90();
        page.onFlipV();
        page.aspectRatioChanged(2);
        page.cropAreaChangedW("100");
        QVERIFY(!page.isCropTimerActive());
        page.saveEditingSettings();
        page.cropAreaChanged("100");
        page.reset();
        page.show();
        QCOMPARE(page.m_leCropArea_W->text(), QString("0"));
        // The six entries belong to the page and are there without a model, unlike the sizes,
        // which show 0.
        QCOMPARE(page.m_cbbAspectRatio->count(), 6);
    }

    void applyToAllIsRelayed()
    {
        QAdjustOperationForm page;
        QSignalSpy spy(&page, &QAdjustOperationForm::emitApplyToAll);
        page.m_buttonFrom->applyToAllButton()->click();
        QCOMPARE(spy.count(), 1);
    }
};

QTEST_MAIN(TestQAdjustOperationForm)
#include "test_QAdjustOperationForm.moc"
