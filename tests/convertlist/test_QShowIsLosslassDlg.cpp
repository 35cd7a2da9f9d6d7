/*
 * Runs two modal dialogs with simulated clicks and keys and compares their layout, texts and
 * results with fixed values. The layout tests build a dialog and read its widgets directly. The
 * answer tests are data driven: a slot ending in _data lists the rows, and the slot of the same
 * name without that ending fetches one row, hands an action to runWith and checks what exec()
 * returned. The action has to be queued before exec(), which blocks until the dialog closes.
 */
#include <QTimer>
#include <QtTest>

#include "convertlist/QEditTipDlg.h"
#include "convertlist/QShowIsLosslassDlg.h"
#include "toolkit_a/QImageButton.h"

// The two notices: texts, layout, what exec() returns for each way out,
// and the box that keeps them away.
class TestQShowIsLosslassDlg : public QObject
{
    Q_OBJECT

    // Runs exec() with `act` applied once the dialog is up.
    template <typename Dlg, typename Act>
    static int runWith(Dlg& dlg, Act act)
    {
        // The zero timer is queued first and fires inside the event loop that exec() starts. If
        // the action leaves the dialog open, the second timer closes it after 200 ms, so exec()
        // returns instead of blocking the run. The captured references stay valid because runWith
        // waits for exec().
        QTimer::singleShot(0, &dlg, [&] {
            act(dlg);
            if (dlg.isVisible())
                QTimer::singleShot(200, &dlg, [&] { dlg.close(); });
        });
        return dlg.exec();
    }

private slots:
    void warningLayout()
    {
        QShowIsLosslassDlg dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QCOMPARE(dlg.size(), QSize(481, 163));
        QCOMPARE(dlg.m_btnOk->pos(), QPoint(398, 119));
        QCOMPARE(dlg.m_chkNote->pos(), QPoint(38, 105));
        QCOMPARE(dlg.m_lblMsg->pos(), QPoint(60, 42));
        QCOMPARE(dlg.m_btnClose->pos(), QPoint(18, 13));
        QVERIFY(dlg.m_btnCancel->isHidden());
        QVERIFY(!dlg.m_btnMin->isEnabled() && !dlg.m_btnMax->isEnabled());
        QCOMPARE(dlg.m_lblMsg->text(),
                 QString("The files are not in the same format, so they cannot be merged "
                         "under the high-speed mode (lossless)."));
        QCOMPARE(dlg.m_chkNote->text(), QString("Don't show this window again"));
        QCOMPARE(dlg.windowTitle(), QString("Veltrano Video Converter"));
        QCOMPARE(dlg.m_btnOk->text(), QString("Ok"));
    }

    // The tick and the answer are independent: "ticked, close button" expects 0 from exec() and
    // still true from isNoShowThisDlg().
    void warningAnswers_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("tick");
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("noShow");
        QTest::newRow("Ok") << "ok" << false << 1 << false;
        QTest::newRow("ticked, Ok") << "ok" << true << 1 << true;
        QTest::newRow("ticked, close button") << "close" << true << 0 << true;
        QTest::newRow("Ctrl+W") << "ctrlw" << false << 0 << false;
        // Escape and Ctrl+Shift+W do nothing; the timer closes it after.
        QTest::newRow("Escape") << "escape" << false << 0 << false;
        QTest::newRow("Ctrl+Shift+W") << "ctrlshiftw" << false << 0 << false;
    }

    void warningAnswers()
    {
        QFETCH(QString, way);
        QFETCH(bool, tick);
        QFETCH(int, result);
        QFETCH(bool, noShow);
        QShowIsLosslassDlg dlg;
        bool stillOpen = false;
        const int got = runWith(dlg, [&](QShowIsLosslassDlg& d) {
            if (tick)
                d.m_chkNote->setChecked(true);
            if (way == "ok")
                QTest::mouseClick(d.m_btnOk, Qt::LeftButton);
            else if (way == "close")
                QTest::mouseClick(d.m_btnClose, Qt::LeftButton);
            else if (way == "ctrlw")
                QTest::keyClick(&d, Qt::Key_W, Qt::ControlModifier);
            else if (way == "escape")
                QTest::keyClick(&d, Qt::Key_Escape);
            else
                QTest::keyClick(&d, Qt::Key_W, Qt::ControlModifier | Qt::ShiftModifier);
            // Read right after the action and before the 200 ms timer. Ctrl+W and Escape both end
            // with result 0, and this flag is what tells a dialog closed by the key from one
            // closed by the timer.
            stillOpen = d.isVisible();
        });
        QCOMPARE(got, result);
        QCOMPARE(dlg.isNoShowThisDlg(), noShow);
        QCOMPARE(stillOpen, way == "escape" || way == "ctrlshiftw");
    }

    void editTip()
    {
        QEditTipDlg dlg;
        QCOMPARE(dlg.size(), QSize(425, 170));
        QCOMPARE(dlg.m_lblText->text(),
                 QString("Note: The currently selected output mode is High-Speed mode "
                         "(Lossless). The edited effect won't be applied to the output file."));
        QCOMPARE(dlg.m_lblText->geometry(), QRect(40, 50, 345, 51));
        QCOMPARE(dlg.m_chkNote->pos(), QPoint(40, 120));
        QCOMPARE(dlg.m_btnOk->pos(), QPoint(330, 120));
        // This dialog is not shown, so isVisible() would be false for all its children. isHidden()
        // is true just for a widget that was itself hidden.
        QVERIFY(dlg.m_btnCancel->isHidden());
        QCOMPARE(dlg.m_chkNote->text(), QString("Don't show this window again"));
    }

    void editTipAnswers_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("tick");
        QTest::addColumn<int>("result");
        QTest::newRow("Ok") << "ok" << false << 1;
        QTest::newRow("ticked, Ok") << "ok" << true << 1;
        QTest::newRow("close button") << "close" << true << 0;
        QTest::newRow("Escape") << "escape" << false << 0;
    }

    void editTipAnswers()
    {
        QFETCH(QString, way);
        QFETCH(bool, tick);
        QFETCH(int, result);
        QEditTipDlg dlg;
        const int got = runWith(dlg, [&](QEditTipDlg& d) {
            // Without a position mouseClick aims at the centre of the widget; this one aims 5 px
            // from the left edge at half height, so the tick comes from a real click near the
            // start of the box.
            if (tick)
                QTest::mouseClick(d.m_chkNote, Qt::LeftButton, {}, QPoint(5, d.m_chkNote->height() / 2));
            if (way == "ok")
                QTest::mouseClick(d.m_btnOk, Qt::LeftButton);
            else if (way == "close")
                QTest::mouseClick(d.closeButton(), Qt::LeftButton);
            else
                QTest::keyClick(&d, Qt::Key_Escape);
        });
        QCOMPARE(got, result);
        QCOMPARE(dlg.isNoShowThisDlg(), tick);
    }
};

QTEST_MAIN(TestQShowIsLosslassDlg)
#include "test_QShowIsLosslassDlg.moc"
