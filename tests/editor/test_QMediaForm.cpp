// The editor's preview panel without a player: what each page shows, where
// the surfaces go, and where the dashed crop and watermark boxes land.
#include <QtTest>

#include "editor/QMediaBorderFrame.h"
#include "editor/QMediaDashedFrame.h"
#include "editor/QMediaForm.h"
#include "player/QAudioDataWidget.h"
#include "player/QMediaElementWindow.h"

namespace {

// O P C W A: original, preview, crop overlay, watermark overlay, audio view.
QString shown(QMediaForm& f)
{
    // isHidden() reads each widget's own hide flag, not whether it is on screen, so the string is
    // valid for a form that was never shown. "-+---" means that the preview alone is on.
    QString s;
    for (QWidget* w : {static_cast<QWidget*>(f.originalWindow()), static_cast<QWidget*>(f.previewWindow()),
                       static_cast<QWidget*>(f.cropBorderFrame()), static_cast<QWidget*>(f.watermarkBorderFrame()),
                       static_cast<QWidget*>(f.audioWidget())})
        s += w->isHidden() ? '-' : '+';
    return s;
}

// Calls isHaveVideo by name through the meta-object, so a renamed or no longer invokable method
// fails here at run time, not at compile time. A failed QVERIFY leaves only this helper; the
// calling test runs on.
void setHaveVideo(QMediaForm& f, bool video)
{
    QVERIFY(QMetaObject::invokeMethod(&f, "isHaveVideo", Q_ARG(bool, video)));
}

} // namespace

// Every test builds its own form, so no page, flag or geometry carries over from one to the next.
class TestQMediaForm : public QObject
{
    Q_OBJECT
private slots:
    void construction()
    {
        QMediaForm form;
        QCOMPARE(form.objectName(), QStringLiteral("QMediaForm"));
        QCOMPARE(form.size(), QSize(703, 272));
        QCOMPARE(form.windowTitle(), QStringLiteral("Form"));
        QCOMPARE(form.audioWidget()->geometry(), QRect(6, 6, 390, 230));
        QVERIFY(form.audioWidget()->testAttribute(Qt::WA_TransparentForMouseEvents));
        QVERIFY(form.previewWindow()->testAttribute(Qt::WA_TransparentForMouseEvents));
        // The watermark overlay has two numbered boxes, item 0 for the text and item 1 for the
        // image. The crop overlay has no numbered ones; its single frame is reached through
        // videoDashedFrame().
        QCOMPARE(form.watermarkBorderFrame()->dashFrameCount(), 2);
        QCOMPARE(form.cropBorderFrame()->dashFrameCount(), 0);
    }

    void visibility_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("video");
        QTest::addColumn<QString>("expected");
        // The expected strings use the order of shown(). The same type can differ by flag: type 1
        // with video gives "+++--", and without video it loses the crop overlay and gives "++---".
        QTest::newRow("0 video") << 0 << true << "-+---";
        QTest::newRow("0 audio") << 0 << false << "----+";
        QTest::newRow("1 video") << 1 << true << "+++--";
        QTest::newRow("1 audio") << 1 << false << "++---";
        QTest::newRow("2 video") << 2 << true << "++---";
        QTest::newRow("2 audio") << 2 << false << "-----";
        QTest::newRow("3 video") << 3 << true << "++-+-";
        QTest::newRow("3 audio") << 3 << false << "++---";
        QTest::newRow("4 video") << 4 << true << "++---";
        QTest::newRow("4 audio") << 4 << false << "-----";
        QTest::newRow("5 video") << 5 << true << "++---";
        QTest::newRow("5 audio") << 5 << false << "----+";
        QTest::newRow("6 video") << 6 << true << "-----";
        QTest::newRow("6 audio") << 6 << false << "-----";
    }
    void visibility()
    {
        QFETCH(int, type);
        QFETCH(bool, video);
        QFETCH(QString, expected);
        QMediaForm form;
        setHaveVideo(form, video);
        form.setOperationType(type);
        QCOMPARE(shown(form), expected);
        // The video flag arriving later applies the table again.
        QMediaForm late;
        // The reverse order of calls. The page set first must be remembered, so that the flag
        // alone can bring the widgets to the same state.
        late.setOperationType(type);
        setHaveVideo(late, video);
        QCOMPARE(shown(late), expected);
    }

    void unknownTypeChangesNothing()
    {
        QMediaForm form;
        form.setOperationType(3);
        const QString before = shown(form);
        form.setOperationType(9);
        // The unknown number is stored all the same; only the visibility and the layout stay those
        // of page 3.
        QCOMPARE(form.operationType(), 9);
        QCOMPARE(shown(form), before);
        form.resize(801, 300);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Still the two-column layout: the preview starts at 403, not at 6 as it would on the
        // single-surface page.
        QCOMPARE(form.previewWindow()->geometry(), QRect(403, 6, 391, 288));
    }

    void layout_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QRect>("original");
        QTest::addColumn<QRect>("preview");
        // Two columns with 6-pixel margins and a 6-pixel gap: (801 - 3 x 6) / 2 = 391 wide after
        // integer division, and 300 - 12 = 288 high. The second column starts at 6 + 391 + 6 =
        // 403.
        QTest::newRow("adjust") << 1 << QRect(6, 6, 391, 288) << QRect(403, 6, 391, 288);
        // The preview alone takes the width less both margins, 801 - 12 = 789. The null rectangle
        // stands for an original surface that must not be moved.
        QTest::newRow("trim") << 0 << QRect() << QRect(6, 6, 789, 288);
    }
    void layout()
    {
        QFETCH(int, type);
        QFETCH(QRect, original);
        QFETCH(QRect, preview);
        QMediaForm form;
        form.setOperationType(type);
        // Taken before the resize, so that the trim row can tell an untouched surface from one
        // laid out again.
        const QRect before = form.originalWindow()->geometry();
        form.resize(801, 300);
        // Qt holds back the resize event of a hidden widget until it is shown, so the geometry is
        // compared only after the window is exposed.
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.previewWindow()->geometry(), preview);
        if (original.isNull()) {
            QCOMPARE(form.originalWindow()->geometry(), before);
        } else {
            QCOMPARE(form.originalWindow()->geometry(), original);
            // Each overlay covers exactly the surface it belongs to, crop over the original and
            // watermark over the preview. Box positions relative to the surface therefore hold
            // inside the overlay too.
            QCOMPARE(form.cropBorderFrame()->geometry(), original);
            QCOMPARE(form.watermarkBorderFrame()->geometry(), preview);
        }
        // The audio view keeps its 390x230 size and is centred on both pages, here at (205, 35).
        QCOMPARE(form.audioWidget()->pos(), QPoint((801 - 390) / 2, (300 - 230) / 2));
    }

    void cropFrame_data()
    {
        QTest::addColumn<int>("pad");
        QTest::addColumn<int>("cropMode");
        QTest::addColumn<int>("aspectMode");
        QTest::addColumn<QRect>("expected");
        // Crop (0, 0, 1, 1), pan (0.25, 0.5, 0.5, 0.25) over 640x360 at (10, 20).
        QTest::newRow("crop") << 1 << 0 << 0 << QRect(10, 20, 640, 360);
        // The pan rectangle counts here: x = 10 + 0.25 x 640 = 170, y = 20 + 0.5 x 360 = 200, size
        // 320x90. The next two rows change one setting each, and either change brings back the
        // full crop rectangle.
        QTest::newRow("pan-scan") << 1 << 1 << 0 << QRect(170, 200, 320, 90);
        QTest::newRow("pan-scan, full screen") << 1 << 1 << 2 << QRect(10, 20, 640, 360);
        QTest::newRow("pan-scan, no pad") << 0 << 1 << 0 << QRect(10, 20, 640, 360);
    }
    void cropFrame()
    {
        QFETCH(int, pad);
        QFETCH(int, cropMode);
        QFETCH(int, aspectMode);
        QFETCH(QRect, expected);
        QMediaForm form;
        VECropSettings s;
        s.padEnabled = pad;
        s.cropMode = cropMode;
        s.aspectMode = aspectMode;
        s.panScanRect = VENormRect{0.25, 0.5, 0.5, 0.25};
        // The type of the settings picks the overlay: crop settings place the crop frame,
        // watermark settings the two watermark boxes.
        form.setBoiderFrameRect(QRect(10, 20, 640, 360), s);
        QCOMPARE(form.cropBorderFrame()->videoDashedFrame()->geometry(), expected);
    }

    void cropFrameRounds()
    {
        QMediaForm form;
        VECropSettings s;
        s.cropRect = VENormRect{0.1, 0.1, 0.5, 0.5};
        // 0.1 x 333 = 33.3 -> 33 + 1; 166.5 -> 167 wide.
        form.setBoiderFrameRect(QRect(1, 2, 333, 111), s);
        // Vertically, 0.1 x 111 = 11.1 gives 11 + 2 = 13, and the height 55.5 goes up to 56.
        QCOMPARE(form.cropBorderFrame()->videoDashedFrame()->geometry(), QRect(34, 13, 167, 56));
    }

    void watermarkBoxes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("image");
        QTest::newRow("image only") << QString() << "/media/logo.png";
        QTest::newRow("text only") << "Hi" << QString();
        QTest::newRow("both") << "Hi"
                              << "/media/logo.png";
    }
    void watermarkBoxes()
    {
        QFETCH(QString, text);
        QFETCH(QString, image);
        QMediaForm form;
        VEWatermarkSettings w;
        w.text.text = text.toStdString();
        w.text.posX = 0.1;
        w.text.posY = 0.1;
        w.text.boxWidth = 0.25;
        w.text.boxHeight = 0.1;
        w.image.image = image.toStdString();
        w.image.posX = 0.5;
        w.image.posY = 0.5;
        w.image.boxWidth = 0.2;
        w.image.boxHeight = 0.3;
        form.setBoiderFrameRect(QRect(10, 20, 640, 360), w);
        QMediaBorderFrame* o = form.watermarkBorderFrame();
        // No rounding term on the position: 0.1 x 360 + 20 = 56.
        QCOMPARE(o->dashFrameItem(0)->isHidden(), text.isEmpty());
        // An empty text hides the box and takes its size, yet the position is still set. With text
        // the box is 0.25 x 640 = 160 by 0.1 x 360 = 36, at x = 0.1 x 640 + 10 = 74.
        QCOMPARE(o->dashFrameItem(0)->geometry(), text.isEmpty() ? QRect(74, 56, 0, 0) : QRect(74, 56, 160, 36));
        QCOMPARE(o->dashFrameItem(1)->isHidden(), image.isEmpty());
        // The image box follows the same rule on its own: (330, 200) from the two halves plus the
        // offset, then 0.2 x 640 = 128 by 0.3 x 360 = 108.
        QCOMPARE(o->dashFrameItem(1)->geometry(), image.isEmpty() ? QRect(330, 200, 0, 0) : QRect(330, 200, 128, 108));
    }

    void hiddenBorderFrame()
    {
        QMediaForm form;
        // With video, page 1 turns the crop overlay on, so hiding it has something to undo. The
        // watermark overlay is off on this page already and has to stay off.
        form.setOperationType(1);
        form.hiddenBorderFrame();
        QVERIFY(form.cropBorderFrame()->isHidden());
        QVERIFY(form.watermarkBorderFrame()->isHidden());
    }
};

QTEST_MAIN(TestQMediaForm)
#include "test_QMediaForm.moc"
