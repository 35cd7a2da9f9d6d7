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

    // The merge's progress fills that share of the bar as painted, never
    // more than the whole bar nor less than none.
    void progressFillsTheBar_data()
    {
        QTest::addColumn<float>("progress");
        QTest::addColumn<double>("filled");
        QTest::newRow("none") << 0.f << 0.0;
        QTest::newRow("42.5 %") << 42.5f << 0.425;
        QTest::newRow("all") << 100.f << 1.0;
        QTest::newRow("over 100") << 140.f << 1.0;
        QTest::newRow("below 0") << -20.f << 0.0;
    }

    void progressFillsTheBar()
    {
        QFETCH(float, progress);
        QFETCH(double, filled);
        QSaveFileDlg dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        const auto shot = [&] { return dlg.m_progressBar->grab().toImage().convertToFormat(QImage::Format_RGB32); };
        const QImage empty = shot();
        dlg.setProgressValue(100.f);
        const QImage full = shot();
        dlg.setProgressValue(progress);
        QCOMPARE(dlg.m_progressBar->value(), filled * 100);
        const QImage now = shot();
        // Columns along the bar's middle row that look filled.
        const int y = now.height() / 2;
        int columns = 0;
        for (int x = 0; x < now.width(); ++x) {
            const QRgb c = now.pixel(x, y);
            const auto dist = [c](QRgb o) {
                return qAbs(qRed(c) - qRed(o)) + qAbs(qGreen(c) - qGreen(o)) + qAbs(qBlue(c) - qBlue(o));
            };
            if (full.pixel(x, y) != empty.pixel(x, y) && dist(full.pixel(x, y)) < dist(empty.pixel(x, y)))
                ++columns;
        }
        int differ = 0;
        for (int x = 0; x < now.width(); ++x)
            differ += full.pixel(x, y) != empty.pixel(x, y);
        QVERIFY(differ > now.width() * 3 / 4);
        QVERIFY2(qAbs(columns - filled * differ) <= 4,
                 qPrintable(QStringLiteral("%1 of %2 columns filled").arg(columns).arg(differ)));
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
