// The close-choice dialog: its preselection from the settings, the radio
// pair, the check box and a click on Ok.
#include "app/QShowCloseDlg.h"
#include "common/QVideoSettingXml.h"
#include "toolkit_a/QImageButton.h"

#include <QApplication>
#include <QFile>
#include <QtTest>

// Each test builds its own dialog and reads its child controls directly. Only the tests that click
// show it, because the texts, the geometry and the preselection are settled by the constructor
// alone.
class TestQShowCloseDlg : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test and each data row. Without it a choice stored by one row
    // would preselect the next dialog. The result is ignored, as the file may not exist yet.
    void init() { QFile::remove(QVideoSettingXml::settingFilePath()); }

    void sizeAndTexts()
    {
        QShowCloseDlg dialog;
        // At least its form size, wider when the note's caption needs it.
        QCOMPARE(dialog.height(), 170);
        QVERIFY(dialog.width() >= 325);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Veltrano Video Converter"));
        // Equal limits mean that the window cannot be resized.
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
        QCOMPARE(dialog.m_radioMin->text(), QStringLiteral("Minimize to Tray"));
        QCOMPARE(dialog.m_radioClose->text(), QStringLiteral("Exit"));
        QCOMPARE(dialog.m_chkNote->text(), QStringLiteral("Don't show this window again"));
        QCOMPARE(dialog.m_chkNote->toolTip(), dialog.m_chkNote->text());
        QCOMPARE(dialog.m_btnOk->y(), 120);
        QCOMPARE(dialog.m_btnOk->size(), QSize(60, 22));
        QVERIFY(dialog.rect().contains(dialog.m_btnOk->geometry()));
        // The caption is measured in the box's own font, so the check holds whichever font the
        // machine supplies.
        QVERIFY(dialog.m_chkNote->textRect().width() >=
                QFontMetrics(dialog.m_chkNote->font()).horizontalAdvance(dialog.m_chkNote->text()));
        // isHidden() asks whether the button itself was hidden. The dialog is not shown here, so
        // isVisible() would be false for every child and prove nothing.
        QVERIFY(dialog.m_btnCancel->isHidden());
        QCOMPARE(dialog.m_radioMin->pos(), QPoint(50, 55));
        QCOMPARE(dialog.m_radioClose->pos(), QPoint(50, 80));
        QVERIFY(!dialog.isNoShowThisDlg());
    }

    // The box ends 4 pixels left of Ok, so no click on Ok can tick it.
    void noteBoxStopsBeforeOk()
    {
        QShowCloseDlg dialog;
        const QRect note = dialog.m_chkNote->geometry();
        QCOMPARE(note.topLeft(), QPoint(35, 120));
        // QRect::right() is the last column inside the rectangle, so adding 1 gives the first
        // column past it. A box at x 35 that is 100 wide has right() 134, ends at 135 and puts Ok
        // at 139.
        QCOMPARE(note.right() + 1 + 4, dialog.m_btnOk->x());
        QVERIFY(!note.intersects(dialog.m_btnOk->geometry()));
    }

    void preselection_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("exits");
        // A null string marks the row that stores nothing. An empty string would not do, since the
        // test asks isNull().
        QTest::newRow("no item") << QString() << true;
        QTest::newRow("Y") << "Y" << true;
        // The comparison is case-sensitive: a lower-case y counts as not exiting.
        QTest::newRow("lower-case y") << "y" << false;
        QTest::newRow("N") << "N" << false;
    }

    void preselection()
    {
        QFETCH(QString, stored);
        QFETCH(bool, exits);
        if (!stored.isNull()) {
            // Called for its side effect: reading a missing item creates it, so SetItemValue then
            // has an item to overwrite.
            QVideoSettingXml::GetItemValue("CLOSE_ITEM", "bIsCloseDlg", "Y");
            QVideoSettingXml::SetItemValue("CLOSE_ITEM", "bIsCloseDlg", stored);
        }
        // The constructor reads the setting and also writes the default for a missing item. The
        // last check passes "unset" as its own default, which would come back if nothing had been
        // written.
        QShowCloseDlg dialog;
        QCOMPARE(dialog.isCloseDlg(), exits);
        QCOMPARE(dialog.m_radioClose->isChecked(), exits);
        QCOMPARE(dialog.m_radioMin->isChecked(), !exits);
        // A missing item is created with its default.
        QCOMPARE(QVideoSettingXml::GetItemValue("CLOSE_ITEM", "bIsCloseDlg", "unset"),
                 stored.isNull() ? QStringLiteral("Y") : stored);
    }

    void radiosKeepExactlyOneChoice()
    {
        QShowCloseDlg dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // init() removed the settings, so the dialog starts on Exit.
        QVERIFY(dialog.isCloseDlg());
        // The checked choice pressed again stays checked.
        QTest::mouseClick(dialog.m_radioClose, Qt::LeftButton, {}, QPoint(5, 10));
        QVERIFY(dialog.m_radioClose->isChecked());
        QVERIFY(!dialog.m_radioMin->isChecked());
        QTest::mouseClick(dialog.m_radioMin, Qt::LeftButton, {}, QPoint(5, 10));
        QVERIFY(dialog.m_radioMin->isChecked());
        QVERIFY(!dialog.m_radioClose->isChecked());
        QVERIFY(!dialog.isCloseDlg());
        QTest::mouseClick(dialog.m_radioMin, Qt::LeftButton, {}, QPoint(5, 10));
        QVERIFY(dialog.m_radioMin->isChecked());
        QVERIFY(!dialog.m_radioClose->isChecked());
    }

    void noteToggles()
    {
        QShowCloseDlg dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTest::mouseClick(dialog.m_chkNote, Qt::LeftButton, {}, QPoint(5, 10));
        QVERIFY(dialog.isNoShowThisDlg());
        QTest::mouseClick(dialog.m_chkNote, Qt::LeftButton, {}, QPoint(5, 10));
        QVERIFY(!dialog.isNoShowThisDlg());
    }

    // A click 2 pixels inside Ok's left edge accepts and leaves the box alone.
    void clickJustInsideOkAccepts()
    {
        QShowCloseDlg dialog;
        // exec() blocks in its own event loop, so the click is queued first and runs once that
        // loop turns.
        QTimer::singleShot(0, &dialog, [&dialog] {
            const QPoint at = dialog.m_btnOk->pos() + QPoint(2, 10);
            // childAt() finds the child that a real click would hit at this point, so a neighbour
            // overlapping the button would show up here.
            QWidget* target = dialog.childAt(at);
            QCOMPARE(target, static_cast<QWidget*>(dialog.m_btnOk));
            // The point is in dialog coordinates and mouseClick() wants the target's own, which
            // gives (2, 10) again.
            QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&dialog, at));
        });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QVERIFY(!dialog.isNoShowThisDlg());
    }

    void closeButtonRejects()
    {
        QShowCloseDlg dialog;
        QVERIFY(dialog.closeButton());
        QCOMPARE(dialog.closeButton()->pos(), QPoint(16, 13));
        // Queued for the same reason as the click on Ok: the lines after exec() run only when the
        // dialog has closed.
        QTimer::singleShot(0, &dialog, [&dialog] { dialog.closeButton()->click(); });
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    }
};

QTEST_MAIN(TestQShowCloseDlg)
#include "test_QShowCloseDlg.moc"
