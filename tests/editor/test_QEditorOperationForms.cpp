/*
 * Exercises the trim page and the player bar by calling their methods or clicking their controls
 * and recording the signals that would otherwise reach a player. Times go out in microseconds,
 * while slider positions are set from 0 to 100 and the trim slider's getters return fractions from
 * 0 to 1. Trim ranges and chapters come from a settings model, which has to be filled before the
 * page receives it. Many button checks use isHidden(), because the widgets there are not shown and
 * isVisible() would be false for all of them.
 */
#include "core/VEChapterItem.h"
#include "editor/QVEDualSlider.h"
#include "editor/QVideoEditingSettings.h"
#include "editor/pages/QPlayerOperationForm.h"
#include "editor/pages/QTrimOperationForm.h"
#include "toolkit_b/controls/QBQBaseButton.h"
#include "toolkit_b/controls/QBQBaseSlider.h"
#include "toolkit_b/controls/QCheckboxCombobox.h"

#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

// The trim page and the player bar as widgets, without a player.
class TestQEditorOperationForms : public QObject
{
    Q_OBJECT

private slots:
    // The signal spies store arguments as QVariant, so the type has to be registered under the
    // name the signals use before the first spy is created.
    void initTestCase() { qRegisterMetaType<uint64_t>("uint64_t"); }

    void barPressInsideTrackOnly()
    {
        QPlayerOperationForm bar;
        bar.resize(814, 26);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        // Both signals write into one list, which shows their order; two separate spies would give
        // counts only.
        QStringList order;
        connect(&bar, &QPlayerOperationForm::emitSliderPress, [&] { order << QStringLiteral("press"); });
        connect(&bar, &QPlayerOperationForm::emitProgressValue, [&] { order << QStringLiteral("value"); });
        QBQBaseSlider* s = bar.m_playProgress;
        QTest::mousePress(s, Qt::LeftButton, Qt::NoModifier, QPoint(s->width() / 2, s->height() / 2));
        QTest::mouseRelease(s, Qt::LeftButton, Qt::NoModifier, QPoint(s->width() / 2, s->height() / 2));
        QVERIFY(!order.isEmpty());
        QCOMPARE(order.first(), QStringLiteral("press"));
        QVERIFY(order.contains(QStringLiteral("value")));
        order.clear();
        // The press is sent to the slider but lies 5 pixels past its right edge, so neither signal
        // may follow.
        QTest::mousePress(s, Qt::LeftButton, Qt::NoModifier, QPoint(s->width() + 5, s->height() / 2));
        QVERIFY(order.isEmpty());
    }

    void barReportsWithoutSendingBack()
    {
        QPlayerOperationForm bar;
        QSignalSpy values(&bar, &QPlayerOperationForm::emitProgressValue);
        // The fraction 0.5 becomes position 50. No value signal may follow, or a progress report
        // from a player would return to it as a seek.
        bar.setPlayProcess(0.5);
        QCOMPARE(bar.m_playProgress->value(), 50.0);
        QCOMPARE(values.count(), 0);
        bar.showPlayOrPause(true);
        QVERIFY(bar.m_btnPlay->isHidden() && !bar.m_btnPause->isHidden());
        bar.setTime(QStringLiteral("00:00:00 / 00:00:10"));
        bar.playFinish();
        QCOMPARE(bar.m_playProgress->value(), 0.0);
        QVERIFY(!bar.m_btnPlay->isHidden() && bar.m_btnPause->isHidden());
        QVERIFY(bar.m_lblTime->text().startsWith(QStringLiteral("00:00:00")));
    }

    void barMovesItsControlsOnlyWhenShown()
    {
        QPlayerOperationForm bar;
        bar.resize(814, 26);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        // The position laid out for a width of 814 is remembered, because a resize while the bar
        // is visible must not move the label.
        const QPoint before = bar.m_lblTime->pos();
        bar.resize(600, 26);
        QCOMPARE(bar.m_lblTime->pos(), before);
        bar.hide();
        bar.show();
        // Showing the bar again lays it out for the new width, with the label ending 12 pixels
        // before the right edge at 600.
        QCOMPARE(bar.m_lblTime->x(), 600 - 12 - bar.m_lblTime->width());
    }

    void trimWithoutSettingsAppliesTheWholeMedia()
    {
        QTrimOperationForm page;
        QSignalSpy trims(&page, &QTrimOperationForm::emitTrim);
        // With no settings attached there is no duration to convert 30 into a time: the signal
        // carries 0 and 0, and the handle returns to the start.
        page.m_TrimDSlider->setStartValue(30);
        page.onTrim();
        QCOMPARE(trims.count(), 1);
        QCOMPARE(trims.at(0).at(0).toULongLong(), quint64(0));
        QCOMPARE(trims.at(0).at(1).toULongLong(), quint64(0));
        QCOMPARE(page.m_TrimDSlider->getStartValue(), 0.0);
    }

    // Handles left at their ends keep a 10 h range to the microsecond;
    // meeting handles elsewhere give a range of 1 µs.
    void trimKeepsAStoredRangeExactly()
    {
        QVideoEditingSettings model;
        VEEditConfig config;
        // The range starts 123 µs after 10 h and is 4,999,884 µs long. The odd last digits reveal
        // any rounding through slider positions.
        config.trimStart = 36000000123ULL;
        config.trimEnd = 36005000007ULL;
        model.setEditConfig(config);
        QTrimOperationForm page;
        page.resize(814, 86);
        page.setEditSettings(&model);
        QSignalSpy trims(&page, &QTrimOperationForm::emitTrim);
        page.onTrim();
        QCOMPARE(trims.count(), 1);
        QCOMPARE(trims.at(0).at(0).toULongLong(), quint64(36000000123ULL));
        QCOMPARE(trims.at(0).at(1).toULongLong(), quint64(36005000007ULL));
        // Saving must not round either, so the model has to hold the same two values afterwards.
        page.saveTrimTime();
        QCOMPARE(model.getTrimStartTime(), quint64(36000000123ULL));
        QCOMPARE(model.getTrimEndTime(), quint64(36005000007ULL));

        page.m_TrimDSlider->setStartValue(30);
        page.m_TrimDSlider->setEndValue(30);
        page.m_TrimDSlider->setStartValue(30);
        page.onTrim();
        QCOMPARE(trims.count(), 2);
        const quint64 start = trims.at(1).at(0).toULongLong();
        // A start of 0 could come from the whole-media case, so this makes sure the 1 µs range was
        // really built from the handles.
        QVERIFY(start != 0);
        QCOMPARE(trims.at(1).at(1).toULongLong(), start + 1);
    }

    // Builds a chapter whose duration follows from its ends and whose label reads "title,
    // start-end", with the times formatted by the page's own function.
    static VEChapterItem chapter(int index, const char* title, uint64_t start, uint64_t end)
    {
        VEChapterItem c;
        c.index = index;
        c.title = title;
        c.start = start;
        c.end = end;
        c.duration = end - start;
        c.label = QStringLiteral("%1, %2-%3")
                      .arg(QLatin1String(title), QTrimOperationForm::timeToString2(start),
                           QTrimOperationForm::timeToString2(end))
                      .toStdString();
        return c;
    }

    // A stored range within a millisecond of a chapter at both ends counts
    // as that chapter; loading chooses it without applying anything.
    void chapterMatchOnLoading_data()
    {
        // The offsets are in microseconds from the start and end of "Main", which runs from 4 s to
        // 10 s; "item" is the expected combo index.
        QTest::addColumn<qint64>("startOff");
        QTest::addColumn<qint64>("endOff");
        QTest::addColumn<int>("item");
        QTest::newRow("exact") << qint64(0) << qint64(0) << 2;
        QTest::newRow("999 us late") << qint64(999) << qint64(999) << 2;
        QTest::newRow("999 us early") << qint64(-999) << qint64(-999) << 2;
        // The limit is exclusive: 999 still matches, 1000 does not. One end outside it is enough
        // to fall back to item 0, the current range.
        QTest::newRow("start 1000 us late") << qint64(1000) << qint64(0) << 0;
        QTest::newRow("end 1000 us early") << qint64(0) << qint64(-1000) << 0;
        QTest::newRow("both 1000 us off") << qint64(-1000) << qint64(1000) << 0;
    }
    void chapterMatchOnLoading()
    {
        QFETCH(qint64, startOff);
        QFETCH(qint64, endOff);
        QFETCH(int, item);
        QVideoEditingSettings model;
        VEEditConfig config;
        // The offset is added as a signed number before the cast, so -999 gives 3999001.
        config.trimStart = uint64_t(4000000 + startOff);
        config.trimEnd = uint64_t(10000000 + endOff);
        // The current range comes first with index -1, so each chapter sits one place further down
        // in the combo: "Main" has index 1 and is item 2.
        config.chapters = {chapter(-1, "Current", config.trimStart, config.trimEnd), chapter(0, "Intro", 0, 4000000),
                           chapter(1, "Main", 4000000, 10000000), chapter(2, "Late", 300000000, 750000000)};
        model.setEditConfig(config);
        QTrimOperationForm page;
        page.resize(814, 86);
        page.setEditSettings(&model);
        // Both spies exist before loadingSetting() runs, so a signal sent while the combo is being
        // filled would be counted.
        QSignalSpy chapters(&page, &QTrimOperationForm::emitTrimChapter);
        QSignalSpy trims(&page, &QTrimOperationForm::emitTrim);
        page.loadingSetting();
        QCOMPARE(page.m_cbbChater->count(), 4);
        QCOMPARE(page.m_cbbChater->currentIndex(), item);
        QCOMPARE(chapters.count(), 0);
        QCOMPARE(trims.count(), 0);

        // Choosing a chapter applies it and names it in the current entry.
        page.m_cbbChater->setCurrentIndex(3);
        // Item 3 is "Late", from 300 s to 750 s, which the current entry then shows as 00:05:00 to
        // 00:12:30.
        QCOMPARE(chapters.count(), 1);
        QCOMPARE(chapters.at(0).at(0).toULongLong(), quint64(300000000));
        QCOMPARE(chapters.at(0).at(1).toULongLong(), quint64(750000000));
        QCOMPARE(page.m_cbbChater->itemText(0), QStringLiteral("Current, 00:05:00-00:12:30"));
    }

    // The step buttons step from the handle that has the focus: its value
    // goes out, with a seek first when the picture is elsewhere.
    void frameSteps_data()
    {
        QTest::addColumn<bool>("startFocused");
        QTest::addColumn<bool>("next");
        QTest::addColumn<bool>("atEnd");
        QTest::newRow("start, next") << true << true << false;
        QTest::newRow("start, previous") << true << false << false;
        QTest::newRow("end, next") << false << true << true;
        QTest::newRow("end, previous") << false << false << true;
    }

    void frameSteps()
    {
        QFETCH(bool, startFocused);
        QFETCH(bool, next);
        QFETCH(bool, atEnd);
        QTrimOperationForm page;
        page.resize(814, 86);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QSignalSpy nextSpy(&page, &QTrimOperationForm::emitNextStep);
        QSignalSpy previousSpy(&page, &QTrimOperationForm::emitPreviousStep);
        QVEDualSlider* slider = page.m_TrimDSlider;
        slider->setStartValue(20);
        slider->setEndValue(60);
        // The play position at 90 is away from both handles, at 20 and 60, so a seek has to be
        // requested whichever handle has the focus.
        slider->setPlayValue(90, false);
        slider->SetFocusInStartBtn(startFocused);
        QTest::mouseClick(next ? page.m_btnNext : page.m_btnPrevious, Qt::LeftButton);
        // Picks the spy that should have fired, so one set of checks serves both buttons; the
        // other spy must stay at zero.
        QSignalSpy& fired = next ? nextSpy : previousSpy;
        QCOMPARE(fired.count(), 1);
        QCOMPARE((next ? previousSpy : nextSpy).count(), 0);
        QCOMPARE(fired.at(0).at(0).toBool(), true);
        // The signal carries a float, so the expected value is narrowed the same way before the
        // two are compared.
        const float expected = float(atEnd ? slider->getEndValue() : slider->getStartValue());
        QCOMPARE(fired.at(0).at(1).toFloat(), expected);
        // Guards against comparing two equally wrong numbers: 20 and 60 have to come back as about
        // 0.2 and 0.6.
        QVERIFY(qAbs(expected - (atEnd ? 0.6f : 0.2f)) < 0.01f);
    }

    void playStateButtons()
    {
        QTrimOperationForm page;
        // The page starts as if playback were running: pause is offered, play is hidden, and
        // without chapters the combo is hidden too.
        QVERIFY(page.m_btnPlay->isHidden() && !page.m_btnPause->isHidden());
        QVERIFY(page.m_btnTrimPause->isHidden() && page.m_cbbChater->isHidden());
        page.onTrimPlay();
        QVERIFY(page.m_btnTrimPlay->isHidden() && !page.m_btnTrimPause->isHidden());
        page.playFinish();
        // The end of playback brings back both play buttons, including the trim one that
        // onTrimPlay() had just swapped for its pause button.
        QVERIFY(!page.m_btnPlay->isHidden() && !page.m_btnTrimPlay->isHidden());
        QVERIFY(page.m_btnPause->isHidden() && page.m_btnTrimPause->isHidden());
        page.setDisableSnapshot(true);
        QVERIFY(!page.m_btnSnapshot->isEnabled() && !page.m_btnSnapshotMenu->isEnabled());
    }
};

QTEST_MAIN(TestQEditorOperationForms)
#include "test_QEditorOperationForms.moc"
