/*
 * Tests two small widgets. For the form with the Reset and "Apply to all" buttons it checks texts,
 * sizes, placement for several page sizes, and that a click on one button sends just that button's
 * signal. For the wait dialog it checks the window setup and that it closes by close() but not by
 * Escape. Placement and click tests show the form and wait for exposure first, so layout and
 * events have taken effect.
 */
#include "editor/QCommonButtonForm.h"
#include "editor/QWaitForDlg.h"

#include "toolkit_b/controls/QBQBaseButton.h"

#include <QSignalSpy>
#include <QtTest>

class TestQCommonButtonForm : public QObject
{
    Q_OBJECT

private slots:
    void buttons()
    {
        QCommonButtonForm form;
        QCOMPARE(form.objectName(), QString("QCommonButtonForm"));
        QBQBaseButton* reset = form.resetButton();
        QBQBaseButton* apply = form.applyToAllButton();
        QCOMPARE(reset->text(), QString("Reset"));
        QCOMPARE(reset->toolTip(), QString("Reset"));
        QCOMPARE(apply->text(), QString("Apply to all"));
        QCOMPARE(apply->toolTip(), QString("Apply to all"));
        QCOMPARE(reset->size(), QSize(110, 22));
        QCOMPARE(apply->size(), QSize(110, 22));
        QCOMPARE(reset->font().pixelSize(), 12);
    }

    void placement_data()
    {
        QTest::addColumn<QSize>("page");
        QTest::addColumn<QPoint>("reset");
        QTest::addColumn<QPoint>("apply");
        // Both buttons are 110 × 22. Across, (134 - 110) / 2 = 12. Down, Reset sits 27 above half
        // the height and the other 4 below it: 150 - 27 = 123 and 150 + 4 = 154.
        QTest::newRow("300 high") << QSize(134, 300) << QPoint(12, 123) << QPoint(12, 154);
        QTest::newRow("trim page strip") << QSize(134, 86) << QPoint(12, 16) << QPoint(12, 47);
        // Halves are cut off: 31 / 2 gives x = 15, and 101 / 2 = 50 gives y = 23 and 54.
        QTest::newRow("odd sizes truncate") << QSize(141, 101) << QPoint(15, 23) << QPoint(15, 54);
        // Nothing is clamped: a page smaller than the buttons gives negative positions, and the
        // buttons stay centred.
        QTest::newRow("narrower than buttons") << QSize(100, 40) << QPoint(-5, -7) << QPoint(-5, 24);
    }
    void placement()
    {
        QFETCH(QSize, page);
        QFETCH(QPoint, reset);
        QFETCH(QPoint, apply);
        QCommonButtonForm form;
        form.resize(page);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.resetButton()->pos(), reset);
        // QRect::bottom() is the last row inside the button, hence the extra 1: 154 - 144 - 1 = 9.
        QCOMPARE(form.applyToAllButton()->pos(), apply);
        // Nine pixels between the two.
        QCOMPARE(form.applyToAllButton()->y() - form.resetButton()->geometry().bottom() - 1, 9);
    }

    void clicksAreRelayed()
    {
        QCommonButtonForm form;
        form.resize(134, 128);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QSignalSpy reset(&form, &QCommonButtonForm::emitReset);
        QSignalSpy apply(&form, &QCommonButtonForm::emitApplyToAll);
        QTest::mouseClick(form.resetButton(), Qt::LeftButton);
        QCOMPARE(reset.count(), 1);
        QCOMPARE(apply.count(), 0);
        QTest::mouseClick(form.applyToAllButton(), Qt::LeftButton);
        QCOMPARE(reset.count(), 1);
        QCOMPARE(apply.count(), 1);
    }

    void waitDialog()
    {
        QWidget editor;
        QWaitForDlg dlg(&editor);
        QCOMPARE(dlg.objectName(), QString("QWaitForDlg"));
        QCOMPARE(dlg.windowTitle(), QString("Loading"));
        QCOMPARE(dlg.size(), QSize(266, 241));
        QVERIFY(dlg.testAttribute(Qt::WA_TranslucentBackground));
        QVERIFY(dlg.windowFlags() & Qt::FramelessWindowHint);
        // The mask drops hint bits such as the frameless one, so only the window type is compared.
        QCOMPARE(dlg.windowFlags() & Qt::WindowType_Mask, Qt::Dialog);
        QVERIFY(dlg.children().isEmpty() || dlg.findChildren<QWidget*>().isEmpty());
    }

    // Only the editor ends the wait: Escape leaves it running, close() ends it.
    void waitDialogIgnoresEscape()
    {
        QWidget editor;
        QWaitForDlg dlg(&editor);
        QSignalSpy rejected(&dlg, &QDialog::rejected);
        // open() returns at once, unlike exec(), so the test can send the key while the dialog is
        // up.
        dlg.open();
        QTest::keyClick(&dlg, Qt::Key_Escape);
        QVERIFY(dlg.isVisible());
        QCOMPARE(rejected.count(), 0);
        dlg.close();
        QVERIFY(!dlg.isVisible());
    }
};

QTEST_MAIN(TestQCommonButtonForm)
#include "test_QCommonButtonForm.moc"
