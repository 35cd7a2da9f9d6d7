#include <QSignalSpy>
#include <QtTest>

#include "convertlist/QSaveFileDlg.h"

// The merge-progress dialog: its layout, the elided name, Cancel and the
// keys that must not end a merge.
class TestQSaveFileDlg : public QObject
{
    Q_OBJECT

private slots:
    void layout()
    {
        QSaveFileDlg dlg;
        // The bar grows to its track image once painted, so it is read first.
        QCOMPARE(dlg.m_progressBar->geometry(), QRect(47, 89, 386, 8));
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QCOMPARE(dlg.size(), QSize(481, 150));
        QCOMPARE(dlg.m_btnCancel->geometry(), QRect(384, 107, 59, 20));
        QCOMPARE(dlg.m_lblSavefile2->pos(), QPoint(96, 45));
        QCOMPARE(dlg.m_progressBar->pos(), QPoint(47, 89));
        QCOMPARE(dlg.m_btnClose->pos(), QPoint(18, 13));
        QCOMPARE(dlg.m_btnMin->x(), dlg.m_btnClose->x() + dlg.m_btnClose->width() + 8);
        QVERIFY(!dlg.m_btnMin->isEnabled() && !dlg.m_btnMax->isEnabled());
        QCOMPARE(dlg.m_lblSavefile1->text(), QString("Save file:"));
        QCOMPARE(dlg.m_lblSaveCount1->text(), QString("Saved:"));
        QVERIFY(dlg.m_lblSaveCount1->isHidden() && dlg.m_lblSaveCount2->isHidden());
        QCOMPARE(dlg.m_btnCancel->text(), QString("Cancel"));
        // Empty until the page names the output.
        QVERIFY(dlg.m_lblSavefile2->text().isEmpty());
    }

    void values()
    {
        QSaveFileDlg dlg;
        QCOMPARE(dlg.getSumCount(), 0);
        dlg.setSumCount(3);
        QCOMPARE(dlg.getSumCount(), 3);
        dlg.setSaveCount("1/3");
        QCOMPARE(dlg.m_lblSaveCount2->text(), QString("1/3"));
        dlg.setProgressValue(42.5f);
        QCOMPARE(dlg.m_progressBar->value(), 42.5);
        dlg.setProgressValue(140.f);
        QCOMPARE(dlg.m_progressBar->value(), 100.0);
    }

    void filenameElided()
    {
        QSaveFileDlg dlg;
        const QString longName = "/start/" + QString(200, 'm') + "/end.mp4";
        dlg.setSaveFilename(longName);
        const QString shown = dlg.m_lblSavefile2->text();
        QVERIFY(shown.startsWith("/start/"));
        QVERIFY(shown.endsWith("/end.mp4"));
        QVERIFY(shown.contains(QChar(0x2026)));
        QVERIFY(QFontMetrics(dlg.m_lblSavefile2->font()).horizontalAdvance(shown) <= dlg.m_lblSavefile2->width());
        dlg.setSaveFilename("/a/b.mp4");
        QCOMPARE(dlg.m_lblSavefile2->text(), QString("/a/b.mp4"));
    }

    // Cancel disables itself and signals once; the close button signals on
    // every click; Escape and a close request signal nothing.
    void cancelAndKeys()
    {
        QSaveFileDlg dlg;
        dlg.setModal(true);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QSignalSpy cancel(&dlg, &QSaveFileDlg::emitCancel);
        QTest::keyClick(&dlg, Qt::Key_Escape);
        QTest::keyClick(&dlg, Qt::Key_Return);
        QVERIFY(dlg.isVisible());
        QCOMPARE(cancel.size(), 0);
        QTest::mouseClick(dlg.m_btnCancel, Qt::LeftButton);
        QCOMPARE(cancel.size(), 1);
        QVERIFY(!dlg.m_btnCancel->isEnabled());
        QTest::mouseClick(dlg.m_btnCancel, Qt::LeftButton);
        QCOMPARE(cancel.size(), 1);
        QTest::mouseClick(dlg.m_btnClose, Qt::LeftButton);
        QTest::mouseClick(dlg.m_btnClose, Qt::LeftButton);
        QCOMPARE(cancel.size(), 3);
        dlg.close();
        QVERIFY(!dlg.isVisible());
        QCOMPARE(cancel.size(), 3);
    }
};

QTEST_MAIN(TestQSaveFileDlg)
#include "test_QSaveFileDlg.moc"
