/*
 * Checks the bar of editor tabs: building its buttons, choosing a tab, hiding and disabling tabs,
 * and how the remaining ones are laid out. createTag() makes one checkable button per name, and
 * the other calls address tabs by their index in that list, so it has to come first. A selection
 * passes through setSelectedTag() or a mouse click and is observed from outside through the
 * emitSelectedTag signal, currentButton() and currentIndex(). Each test builds its own bar, so no
 * state is shared between them.
 */
#include "editor/QVideoEditTag.h"

#include "toolkit_b/controls/QBQBaseButton.h"

#include <QLayout>
#include <QSignalSpy>
#include <QtTest>

namespace {

// The position in this list is the index used throughout the tests, for example 5 for Audio and 6
// for Tag.
const QStringList kEditorTabs = {"Trim", "Adjust", "Effect", "Watermark", "Subtitle", "Audio", "Tag"};

} // namespace

class TestQVideoEditTag : public QObject
{
    Q_OBJECT

private slots:
    void formAndButtons()
    {
        QVideoEditTag bar;
        QCOMPARE(bar.objectName(), QString("QVideoEditTag"));
        QCOMPARE(bar.size(), QSize(1035, 24));
        QCOMPARE(bar.layout()->objectName(), QString("m_verticalLayout"));
        QCOMPARE(bar.backgroundColor(), QColor(255, 0, 0));
        // Nothing is selected until someone asks for a tab, and creating the tabs below does not
        // change that by itself.
        QVERIFY(!bar.currentButton());

        bar.createTag(kEditorTabs);
        QCOMPARE(bar.tagNames(), kEditorTabs);
        QCOMPARE(bar.buttons().size(), kEditorTabs.size());
        for (int i = 0; i < kEditorTabs.size(); ++i) {
            QBQBaseButton* b = bar.buttons().at(i);
            QCOMPARE(b->text(), kEditorTabs.at(i));
            QCOMPARE(b->height(), 25);
            QCOMPARE(b->minimumHeight(), 25);
            QVERIFY(b->isCheckable());
            QCOMPARE(b->textRect(), QRect(0, 0, 0, 15));
            QCOMPARE(b->font().pixelSize(), 12);
            // The bar is the parent of its buttons, so Qt destroys them together with it.
            QCOMPARE(b->parentWidget(), &bar);
        }
    }

    void emptyListKeepsTabs()
    {
        QVideoEditTag bar;
        bar.createTag({"Video effects", "Frame"});
        // A QPointer turns null when its object is destroyed. It shows that the very same button
        // survived, where comparing texts would also accept a rebuilt one.
        QPointer<QBQBaseButton> first = bar.buttons().at(0);
        bar.createTag({});
        QCOMPARE(bar.buttons().size(), 2);
        QVERIFY(first);
        QCOMPARE(bar.tagNames(), QStringList({"Video effects", "Frame"}));
    }

    void rebuildDropsOldButtonsAndSelection()
    {
        QVideoEditTag bar;
        bar.createTag(kEditorTabs);
        bar.setSelectedTag(1);
        QPointer<QBQBaseButton> old = bar.buttons().at(1);
        bar.createTag({"Video effects", "Frame"});
        // Checked without returning to the event loop, so the old buttons must be gone when
        // createTag() returns; a deletion deferred to the loop would fail here.
        QVERIFY(!old);
        QVERIFY(!bar.currentButton());
        QCOMPARE(bar.buttons().size(), 2);
        QSignalSpy spy(&bar, &QVideoEditTag::emitSelectedTag);
        // The new tabs start with nothing selected, so the first choice is reported even though a
        // tab had been selected before the rebuild.
        bar.setSelectedTag(0);
        QCOMPARE(spy.count(), 1);
    }

    // Each row gives the hidden tabs, the index asked for, the index the signal should carry and
    // the resulting currentIndex().
    void selection_data()
    {
        QTest::addColumn<QList<int>>("hidden");
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("emitted"); // -1: nothing
        QTest::addColumn<int>("current");

        QTest::newRow("visible tab") << QList<int>() << 2 << 2 << 2;
        QTest::newRow("first tab") << QList<int>() << 0 << 0 << 0;
        QTest::newRow("last tab") << QList<int>() << 6 << 6 << 6;
        QTest::newRow("hidden takes next") << QList<int>({2}) << 2 << 3 << 3;
        // Tabs 1 to 4 are hidden and 1 is asked for, so the search moves right past all of them
        // and stops at 5.
        QTest::newRow("hidden run") << QList<int>({1, 2, 3, 4}) << 1 << 5 << 5;
        // The search from 5 runs off the end of the seven tabs: nothing is emitted, yet
        // currentIndex() is left at 7, one past the last tab.
        QTest::newRow("none left") << QList<int>({5, 6}) << 5 << -1 << 7;
        // An index outside the list is ignored altogether, so currentIndex() keeps its starting
        // value 0. That 0 does not mean that the first tab is selected; currentButton() tells the
        // two apart.
        QTest::newRow("past the end") << QList<int>() << 7 << -1 << 0;
        QTest::newRow("negative") << QList<int>() << -1 << -1 << 0;
    }
    void selection()
    {
        QFETCH(QList<int>, hidden);
        QFETCH(int, asked);
        QFETCH(int, emitted);
        QFETCH(int, current);
        QVideoEditTag bar;
        bar.createTag(kEditorTabs);
        for (int i : hidden)
            bar.setHiddenTag(i);
        QSignalSpy spy(&bar, &QVideoEditTag::emitSelectedTag);
        bar.setSelectedTag(asked);
        if (emitted < 0) {
            QCOMPARE(spy.count(), 0);
            QVERIFY(!bar.currentButton());
        } else {
            QCOMPARE(spy.count(), 1);
            QCOMPARE(spy.at(0).at(0).toInt(), emitted);
            QBQBaseButton* chosen = bar.buttons().at(emitted);
            QCOMPARE(bar.currentButton(), chosen);
            // The selected tab is checked and disabled, so the user cannot click it again or
            // uncheck it.
            QVERIFY(chosen->isChecked());
            QVERIFY(!chosen->isEnabled());
        }
        QCOMPARE(bar.currentIndex(), current);
    }

    // Choosing the current tab again is silent; just a real change emits.
    void sameTabAgainEmitsNothing()
    {
        QVideoEditTag bar;
        bar.createTag(kEditorTabs);
        QSignalSpy spy(&bar, &QVideoEditTag::emitSelectedTag);
        bar.setSelectedTag(1);
        bar.setSelectedTag(1);
        QCOMPARE(spy.count(), 1);

        // Moving on gives the old tab back to the user.
        bar.setSelectedTag(3);
        QCOMPARE(spy.count(), 2);
        QBQBaseButton* old = bar.buttons().at(1);
        QVERIFY(!old->isChecked());
        QVERIFY(old->isEnabled());
        QCOMPARE(bar.currentButton(), bar.buttons().at(3));
    }

    void userClickSelects()
    {
        QVideoEditTag bar;
        bar.createTag(kEditorTabs);
        bar.show();
        // The click needs a window that is on screen and has its buttons laid out.
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        QSignalSpy spy(&bar, &QVideoEditTag::emitSelectedTag);
        QBQBaseButton* audio = bar.buttons().at(5);
        QTest::mouseClick(audio, Qt::LeftButton);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), 5);
        // The button became disabled when it was selected, so the second click has no effect and
        // the count stays at 1.
        QTest::mouseClick(audio, Qt::LeftButton);
        QCOMPARE(spy.count(), 1);
    }

    void hideAndDisableIgnoreBadIndexes()
    {
        QVideoEditTag empty;
        // With no tabs at all, even index 0 is out of range.
        empty.setHiddenTag(0);
        empty.setDisableTag(0, true);
        QVideoEditTag bar;
        bar.createTag({"Trim", "Adjust"});
        bar.setHiddenTag(5);
        bar.setHiddenTag(-1);
        // Two tabs have the indexes 0 and 1, so 2 is the first one past the end. The valid calls
        // that follow show that the ignored ones left both buttons alone.
        bar.setDisableTag(2, true);
        bar.setDisableTag(1, true);
        QVERIFY(!bar.buttons().at(1)->isEnabled());
        bar.setDisableTag(1, false);
        QVERIFY(bar.buttons().at(1)->isEnabled());
        QVERIFY(bar.buttons().at(0)->isEnabled());
    }

    void twoTabsLeftSitCentred()
    {
        QVideoEditTag bar;
        bar.createTag(kEditorTabs);
        // Hides all but Trim (0) and Audio (5), starting from the end, so the order of the hiding
        // must not matter either.
        for (int i : {6, 1, 2, 3, 4})
            bar.setHiddenTag(i);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        // Makes the layout place the buttons now; the positions read below could otherwise be from
        // before the hiding.
        bar.layout()->activate();
        QBQBaseButton* trim = bar.buttons().at(0);
        QBQBaseButton* audio = bar.buttons().at(5);
        QVERIFY(trim->isVisible());
        QVERIFY(audio->isVisible());
        QCOMPARE(trim->y(), 0);
        QCOMPARE(audio->y(), trim->y());
        // QRect::right() is x + width - 1, so 1 is added to get the first pixel after the button.
        // Two buttons that touch have a gap of 0.
        const int gap = audio->x() - (trim->geometry().right() + 1);
        QVERIFY2(gap >= 0 && gap <= 12, qPrintable(QString::number(gap)));
        const int left = trim->x();
        const int right = bar.width() - (audio->geometry().right() + 1);
        // One pixel of difference is allowed, since an odd number of spare pixels cannot be split
        // evenly.
        QVERIFY2(qAbs(left - right) <= 1, qPrintable(QString("%1 %2").arg(left).arg(right)));
    }
};

QTEST_MAIN(TestQVideoEditTag)
#include "test_QVideoEditTag.moc"
