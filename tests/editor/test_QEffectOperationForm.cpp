// The effect page over a model without a player (the model stores what the
// page writes), with the catalogues the program ships.
#include <QSignalSpy>
#include <QtTest>

#include "core/VEVideoEffectSettings.h"
#include "editor/QFrameChunkManager.h"
#include "editor/QVideoEditingSettings.h"
#include "editor/QVideoEffectManager.h"
#include "editor/pages/QEffectOperationForm.h"
#include "toolkit_b/controls/QBQBaseButton.h"

// These declarations let the types travel through QVariant, which the test data columns need; they
// have to stand at global scope, before the first use.
Q_DECLARE_METATYPE(QList<FrameInfoItem>)
Q_DECLARE_METATYPE(VENormRect)

namespace {

// One page with its own settings model, built anew in each test. The model is declared first, so
// it is destroyed after the page that points to it.
struct Page
{
    QVideoEditingSettings model;
    QEffectOperationForm page;
    Page()
    {
        // The frame size is set before the page receives the model; 16:9 is the default that the
        // picture choice works with.
        model.setResolutionSize(1280, 720);
        page.setEditSettings(&model);
    }
    VEVideoEffectSettings colour()
    {
        // Reads the record back from the model, so the tests see what the page stored and not what
        // its controls show.
        VEVideoEffectSettings c;
        model.getEffectSettings(c);
        return c;
    }
    // The lookup goes by object name; findChild returns null for a name that does not exist, so a
    // renamed control breaks the test here.
    QBQBaseSlider* slider(const QString& name) { return page.findChild<QBQBaseSlider*>(name); }
    QBQLineEdit* field(const QString& name) { return page.findChild<QBQLineEdit*>(name); }
};

// Brightness, saturation, contrast and hue in one list, for comparing.
QList<int> values(const VEVideoEffectSettings& c)
{
    return {c.brightness, c.saturation, c.contrast, c.hue};
}

// A picture entry with only a name and a size, such as 640x480.png. No file is needed, since
// choosing and cropping work from the numbers.
FrameInfoItem picture(int w, int h)
{
    FrameInfoItem item;
    item.m_strFileName = QString("%1x%2.png").arg(w).arg(h);
    item.m_nWidth = w;
    item.m_nHeight = h;
    return item;
}

// Crop values come from divisions, so they are compared with a small tolerance.
bool near(double a, double b)
{
    return std::fabs(a - b) < 1e-9;
}

} // namespace

class TestQEffectOperationForm : public QObject
{
    Q_OBJECT
private slots:
    void textValue_data()
    {
        QTest::addColumn<double>("fraction");
        QTest::addColumn<int>("shown");
        QTest::newRow("centre") << 0.5 << 100;
        // The fraction times 200 would give 99, but up to 0.005 either side of the centre snaps to
        // 100. At 0.49 the plain product 98 is shown again.
        QTest::newRow("just below centre") << 0.495 << 100;
        QTest::newRow("just above centre") << 0.505 << 100;
        QTest::newRow("edge below") << 0.49 << 98;
        QTest::newRow("edge above") << 0.51 << 102;
        QTest::newRow("start") << 0.0 << 0;
        QTest::newRow("end") << 1.0 << 200;
    }

    void textValue()
    {
        QFETCH(double, fraction);
        // QTEST compares with the named column of the current row, so that column needs no QFETCH.
        QTEST(getTextValue(fraction), "shown");
    }

    // A slider drag: the field shows the position, the record the mapped value.
    void sliderStores_data()
    {
        QTest::addColumn<QString>("slider");
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("fraction");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QList<int>>("stored"); // brightness, saturation, contrast, hue

        QTest::newRow("brightness start") << "m_sliderBrightness"
                                          << "m_leBrightnessValue" << 0.0 << "0" << QList<int>{-254, 100, 100, 0};
        QTest::newRow("brightness end") << "m_sliderBrightness"
                                        << "m_leBrightnessValue" << 1.0 << "200" << QList<int>{254, 100, 100, 0};
        // Brightness spreads the track over -254 to 254: 0.75 × 508 - 254 = 127.
        QTest::newRow("brightness 150") << "m_sliderBrightness"
                                        << "m_leBrightnessValue" << 0.75 << "150" << QList<int>{127, 100, 100, 0};
        // Contrast is steeper above the centre, where each step counts double: position 150 is
        // stored as 100 + 2 × 50 = 200, and 200 as 300.
        QTest::newRow("contrast 150") << "m_sliderContrast"
                                      << "m_leConstrastValue" << 0.75 << "150" << QList<int>{0, 100, 200, 0};
        QTest::newRow("contrast end") << "m_sliderContrast"
                                      << "m_leConstrastValue" << 1.0 << "200" << QList<int>{0, 100, 300, 0};
        QTest::newRow("saturation start") << "m_sliderSaturation"
                                          << "m_leSaturationValue" << 0.0 << "0" << QList<int>{0, 0, 100, 0};
        // Hue covers 360 degrees around the centre: (0.6 - 0.5) × 360 = 36.
        QTest::newRow("hue 120") << "m_sliderHue"
                                 << "m_leHueValue" << 0.6 << "120" << QList<int>{0, 100, 100, 36};
        // The snap to the centre applies to the stored value too; without it, 0.005 × 360 would
        // store a hue of 1.
        QTest::newRow("hue near centre") << "m_sliderHue"
                                         << "m_leHueValue" << 0.505 << "100" << QList<int>{0, 100, 100, 0};
    }

    void sliderStores()
    {
        QFETCH(QString, slider);
        QFETCH(QString, field);
        QFETCH(double, fraction);
        Page p;
        // The signal is emitted directly, because a mouse drag could not hit an exact fraction.
        emit p.slider(slider)->sendProgressValue(fraction);
        QTEST(p.field(field)->text(), "shown");
        QTEST(values(p.colour()), "stored");
    }

    // Loading maps back; truncation both ways means 127 returns as 149.
    void loadingMapsBack_data()
    {
        QTest::addColumn<QList<int>>("stored");    // brightness, saturation, contrast, hue
        QTest::addColumn<QList<int>>("positions"); // the same order
        QTest::newRow("defaults") << QList<int>{0, 100, 100, 0} << QList<int>{100, 100, 100, 100};
        QTest::newRow("brightness 127") << QList<int>{127, 100, 100, 0} << QList<int>{149, 100, 100, 100};
        // Brightness loses a step at its upper end and shows 199, while contrast 300 and hue 180
        // reach 200.
        QTest::newRow("ends") << QList<int>{254, 0, 300, 180} << QList<int>{199, 0, 200, 200};
        // The steep half of contrast is undone, 100 + (200 - 100) / 2 = 150, and hue gives 100 +
        // 36 / 180 × 100 = 120.
        QTest::newRow("contrast 200, hue 36") << QList<int>{0, 100, 200, 36} << QList<int>{100, 100, 150, 120};
        QTest::newRow("lows") << QList<int>{-254, 0, 0, -180} << QList<int>{0, 0, 0, 0};
    }

    void loadingMapsBack()
    {
        QFETCH(QList<int>, stored);
        QFETCH(QList<int>, positions);
        Page p;
        VEVideoEffectSettings c;
        c.brightness = stored[0];
        c.saturation = stored[1];
        c.contrast = stored[2];
        c.hue = stored[3];
        // The record has to be in the model before show(), because the first show is what loads
        // the controls.
        p.model.setEffectSettings(c);
        p.page.show();
        // Two name lists are needed because the contrast field is spelled "Constrast" and its
        // slider "Contrast"; both follow the order of the values.
        const QStringList names = {"Brightness", "Saturation", "Contrast", "Hue"};
        const QStringList fields = {"m_leBrightnessValue", "m_leSaturationValue", "m_leConstrastValue", "m_leHueValue"};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(p.slider("m_slider" + names[i])->value(), double(positions[i]));
            QCOMPARE(p.field(fields[i])->text(), QString::number(positions[i]));
        }
        // Loading stores nothing back.
        QCOMPARE(values(p.colour()), stored);
    }

    void typedValues_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("slider");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("position");
        QTest::addColumn<QList<int>>("stored");

        // One leading zero is removed, and the rest counts as 7. The brightness is cut before the
        // shift: 7 / 200 × 508 = 17.78 becomes 17, and 17 - 254 = -237.
        QTest::newRow("leading zero") << "m_leBrightnessValue"
                                      << "m_sliderBrightness"
                                      << "007"
                                      << "07" << 7 << QList<int>{-237, 100, 100, 0};
        // An empty field counts as 0 and is filled with "0", so each control goes to its lowest
        // value, not to its neutral centre.
        QTest::newRow("empty brightness") << "m_leBrightnessValue"
                                          << "m_sliderBrightness"
                                          << ""
                                          << "0" << 0 << QList<int>{-254, 100, 100, 0};
        QTest::newRow("empty contrast") << "m_leConstrastValue"
                                        << "m_sliderContrast"
                                        << ""
                                        << "0" << 0 << QList<int>{0, 100, 0, 0};
        QTest::newRow("empty saturation") << "m_leSaturationValue"
                                          << "m_sliderSaturation"
                                          << ""
                                          << "0" << 0 << QList<int>{0, 0, 100, 0};
        QTest::newRow("empty hue") << "m_leHueValue"
                                   << "m_sliderHue"
                                   << ""
                                   << "0" << 0 << QList<int>{0, 100, 100, -180};
        QTest::newRow("hue 200") << "m_leHueValue"
                                 << "m_sliderHue"
                                 << "200"
                                 << "200" << 200 << QList<int>{0, 100, 100, 180};
        // The typed text stays in the field, but the slider stops at its end and the stored hue is
        // that of position 200.
        QTest::newRow("hue 250 counts as 200") << "m_leHueValue"
                                               << "m_sliderHue"
                                               << "250"
                                               << "250" << 200 << QList<int>{0, 100, 100, 180};
        QTest::newRow("contrast 150") << "m_leConstrastValue"
                                      << "m_sliderContrast"
                                      << "150"
                                      << "150" << 150 << QList<int>{0, 100, 200, 0};
    }

    void typedValues()
    {
        QFETCH(QString, field);
        QFETCH(QString, slider);
        QFETCH(QString, typed);
        Page p;
        QBQLineEdit* edit = p.field(field);
        edit->setText(typed);
        // setText() does not emit textEdited, so the signal is sent by hand to stand for the
        // user's typing. This also gets text past any input check on key presses.
        emit edit->textEdited(typed);
        QTEST(edit->text(), "shown");
        QFETCH(int, position);
        QCOMPARE(p.slider(slider)->value(), double(position));
        QTEST(values(p.colour()), "stored");
    }

    void typingLetters()
    {
        Page p;
        QBQLineEdit* edit = p.field("m_leSaturationValue");
        edit->clear();
        // Real key presses this time: the letter is refused, the digits form 50, and saturation
        // below the centre is stored as the position itself.
        QTest::keyClicks(edit, "5a0");
        QCOMPARE(edit->text(), QString("50"));
        QCOMPARE(p.colour().saturation, 50);
    }

    void picturesChosen_data()
    {
        QTest::addColumn<QList<FrameInfoItem>>("pictures");
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<int>("chosen");
        // The crop is given as fractions of the picture: left, top, width and height.
        QTest::addColumn<VENormRect>("crop");

        const QList<FrameInfoItem> both = {picture(1920, 1080), picture(640, 480)};
        QTest::newRow("exact 16:9") << both << QSize(1280, 720) << 0 << VENormRect{0, 0, 1, 1};
        // The frame ratio 1.25 is nearer to 4:3 than to 16:9. The width kept is 1.25 / 1.3333 =
        // 0.9375, and the rest is split into 0.03125 on each side.
        QTest::newRow("nearer 4:3, cut at the sides")
            << both << QSize(720, 576) << 1 << VENormRect{0.03125, 0, 0.9375, 1};
        // A 4:3 picture is too tall for 16:9: it keeps 1.3333 / 1.7778 = 0.75 of its height, with
        // 0.125 cut from the top and from the bottom.
        QTest::newRow("4:3 only, cut top and bottom")
            << QList<FrameInfoItem>{picture(640, 480)} << QSize(1920, 1080) << 0 << VENormRect{0, 0.125, 1, 0.75};
        // 2:1 and 3:2 are both 0.25 from 7:4.
        QTest::newRow("equal distances keep the earlier") << QList<FrameInfoItem>{picture(200, 100), picture(300, 200)}
                                                          << QSize(700, 400) << 0 << VENormRect{0.0625, 0, 0.875, 1};
        // The first and the last picture both match 16:9 exactly, and the last one is taken. Ties
        // at a distance above zero keep the earlier picture, so the two cases differ.
        QTest::newRow("a later exact match wins")
            << QList<FrameInfoItem>{picture(1280, 720), picture(640, 480), picture(1920, 1080)} << QSize(1280, 720) << 2
            << VENormRect{0, 0, 1, 1};
        // The picture without a width must not win or cause a division by zero; the 4:3 one is
        // chosen and cut as above.
        QTest::newRow("zero-sized picture is farthest") << QList<FrameInfoItem>{picture(0, 100), picture(640, 480)}
                                                        << QSize(1280, 720) << 1 << VENormRect{0, 0.125, 1, 0.75};
        // Without a frame size there is no ratio to compare, so the first picture is used whole.
        QTest::newRow("no frame size") << both << QSize(0, 0) << 0 << VENormRect{0, 0, 1, 1};
        QTest::newRow("zero-sized picture only")
            << QList<FrameInfoItem>{picture(0, 100)} << QSize(1280, 720) << 0 << VENormRect{0, 0, 1, 1};
    }

    void picturesChosen()
    {
        QFETCH(QList<FrameInfoItem>, pictures);
        QFETCH(QSize, frame);
        QFETCH(int, chosen);
        QFETCH(VENormRect, crop);
        QCOMPARE(QEffectOperationForm::choosePicture(pictures, frame), chosen);
        // The crop is computed for the expected picture; the comparison above has already ended
        // the test if another one was chosen.
        const VENormRect got = QEffectOperationForm::coverCrop(pictures.at(chosen), frame);
        QVERIFY2(near(got.x, crop.x) && near(got.y, crop.y) && near(got.width, crop.width) &&
                     near(got.height, crop.height),
                 qPrintable(QString("%1 %2 %3 %4").arg(got.x).arg(got.y).arg(got.width).arg(got.height)));
    }

    // The shipped vignette has a 1920 x 1080 and a 640 x 480 picture.
    void effectChoiceFillsTheLayer()
    {
        Page p;
        // Replaces the 1280 × 720 set by the fixture, so that the 4:3 picture of the vignette is
        // the nearer one.
        p.model.setResolutionSize(720, 576);
        QFrameChunk* vignette = p.page.effectCatalogue()->getFrameChunk(1);
        QVERIFY(vignette);
        // Emitting the list's signal stands for a user picking entry 1.
        emit p.page.m_effectsList->currentIndexChanged(1);
        VEWatermarkSettings layer;
        p.model.getVideoEffectWkSettings(layer);
        QCOMPARE(QString::fromStdString(layer.image.image), vignette->m_strPath + "/640x480.png");
        QCOMPARE(layer.image.imageCrop.x, 0.03125);
        QCOMPARE(layer.image.imageCrop.width, 0.9375);
        // For an effect, the mix mode comes from the chosen picture's entry in the catalogue;
        // entry 1 of the list is the 640 × 480 one.
        QCOMPARE(layer.image.mixMode, vignette->m_frameInfoList.at(1).m_nType);
        QCOMPARE(layer.entryIndex, 1);

        // Entry 0 has no picture: the overlay goes, the index stays, the crop is kept.
        emit p.page.m_effectsList->currentIndexChanged(0);
        p.model.getVideoEffectWkSettings(layer);
        QVERIFY(layer.image.image.empty());
        QCOMPARE(layer.entryIndex, 0);
        QCOMPARE(layer.image.imageCrop.x, 0.03125);
    }

    void frameChoiceFillsTheLayer()
    {
        Page p;
        QFrameChunk* frame = p.page.frameCatalogue()->getFrameChunk(2);
        QVERIFY(frame);
        VEWatermarkSettings before;
        // A mix mode is stored in advance to show that choosing a frame leaves it alone, unlike
        // choosing an effect.
        before.image.mixMode = 4;
        p.model.setFrameWkSettings(before);
        emit p.page.m_frameList->currentIndexChanged(2);
        VEWatermarkSettings layer;
        p.model.getFrameWkSettings(layer);
        // The fixture's 1280 × 720 frame size has an exact match among this frame's pictures.
        QCOMPARE(QString::fromStdString(layer.image.image), frame->m_strPath + "/1280x720.png");
        QCOMPARE(layer.entryIndex, 2);
        QCOMPARE(layer.image.mixMode, 4);
    }

    void listsHoldTheCatalogues()
    {
        Page p;
        QCOMPARE(p.page.m_effectsList->count(), p.page.effectCatalogue()->getVideoEffectlist().size());
        QCOMPARE(p.page.m_frameList->count(), p.page.frameCatalogue()->getFrameChunklist().size());
        QVERIFY(p.page.m_effectsList->count() >= 5);
        // Before the page is shown, neither list is up, whichever tab will be current.
        QVERIFY(p.page.m_effectsList->isHidden());
        QVERIFY(p.page.m_frameList->isHidden());
    }

    void resetAndTabs()
    {
        Page p;
        p.page.show();
        VEVideoEffectSettings c;
        c.brightness = 50;
        // This value has no control among those checked here, so it needs its own proof that a
        // reset clears it.
        c.editorValue = 7;
        c.saturation = 0;
        c.contrast = 250;
        c.hue = -90;
        p.model.setEffectSettings(c);
        // Both layers get an entry other than 0 first; otherwise the zeros expected after the
        // reset would prove nothing.
        emit p.page.m_effectsList->currentIndexChanged(2);
        emit p.page.m_frameList->currentIndexChanged(3);
        p.page.m_effectTag->setSelectedTag(1);
        QVERIFY(p.page.m_effectsList->isHidden());
        QVERIFY(!p.page.m_frameList->isHidden());

        // The click also covers the way from the shared button form to the page's reset.
        p.page.m_buttonFrom->resetButton()->click();
        const VEVideoEffectSettings after = p.colour();
        // The extra parentheses keep the commas in the braces from splitting the macro's
        // arguments.
        QCOMPARE(values(after), (QList<int>{0, 100, 100, 0}));
        QCOMPARE(after.editorValue, 0);
        VEWatermarkSettings layer;
        p.model.getVideoEffectWkSettings(layer);
        QVERIFY(layer.image.image.empty());
        QCOMPARE(layer.entryIndex, 0);
        p.model.getFrameWkSettings(layer);
        QVERIFY(layer.image.image.empty());
        QCOMPARE(layer.entryIndex, 0);
        for (const char* name : {"m_leBrightnessValue", "m_leConstrastValue", "m_leSaturationValue", "m_leHueValue"})
            QCOMPARE(p.field(name)->text(), QString("100"));
        for (const char* name : {"m_sliderBrightness", "m_sliderContrast", "m_sliderSaturation", "m_sliderHue"})
            QCOMPARE(p.slider(name)->value(), 100.0);
        QCOMPARE(p.page.m_effectsList->getCurrentIndex(), 0);
        QCOMPARE(p.page.m_frameList->getCurrentIndex(), 0);
        // A reset also returns to the first tab, so the effect list replaces the frame list chosen
        // above.
        QCOMPARE(p.page.m_effectTag->currentIndex(), 0);
        QVERIFY(!p.page.m_effectsList->isHidden());
        QVERIFY(p.page.m_frameList->isHidden());

        // Reset again while tab 0 is current: still only the effect list.
        p.page.selectedTag(1);
        // selectedTag(1) switched the lists without going through the tab control, so reset() has
        // to set their visibility itself and cannot rely on a tab change.
        p.page.reset();
        QVERIFY(!p.page.m_effectsList->isHidden());
        QVERIFY(p.page.m_frameList->isHidden());
        // A number without a tab must not leave the page empty: the effect list stays up.
        p.page.selectedTag(7);
        QVERIFY(!p.page.m_effectsList->isHidden());
    }

    void secondShowLoadsNothing()
    {
        Page p;
        p.page.show();
        QCOMPARE(p.field("m_leSaturationValue")->text(), QString("100"));
        p.page.hide();
        VEVideoEffectSettings c;
        c.saturation = 20;
        // The model changes while the page is hidden. The field still reads 100 after the second
        // show, so settings are loaded on the first show only.
        p.model.setEffectSettings(c);
        p.page.show();
        QCOMPARE(p.field("m_leSaturationValue")->text(), QString("100"));
    }

    // Without a model the page has to survive its own signals, a reset and a show, while the parts
    // that need no settings keep working.
    void withoutModel()
    {
        QEffectOperationForm page;
        emit page.m_sliderHue->sendProgressValue(0.2);
        emit page.m_leHueValue->textEdited("5");
        emit page.m_effectsList->currentIndexChanged(1);
        page.reset();
        page.show();
        // With no model to write to, the slider's 0.2 would have shown 40 and a reset 100; the
        // field reads 0 instead.
        QCOMPARE(page.m_leHueValue->text(), QString("0"));
        // Showing the page without a model brings up no list; an explicit tab choice below still
        // does.
        QVERIFY(page.m_effectsList->isHidden());
        page.selectedTag(1);
        QVERIFY(!page.m_frameList->isHidden());
        QSignalSpy spy(&page, &QEffectOperationForm::emitApplyToAll);
        page.m_buttonFrom->applyToAllButton()->click();
        // "Apply to all" is passed on even without settings; what to apply is left to the
        // receiver.
        QCOMPARE(spy.count(), 1);
    }
};

QTEST_MAIN(TestQEffectOperationForm)
#include "test_QEffectOperationForm.moc"
