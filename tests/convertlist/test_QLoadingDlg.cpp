/*
 * Drives a QLoadingDlg with no import behind it and reads its child widgets to check geometry,
 * text and progress. Each test builds its own dialog on the stack, so no state passes from one to
 * the next. A function ending in _data fills a table, and QtTest runs the function of the same
 * name once for each row of it. Stopping is seen from outside, by whether the dialog is still
 * visible and how often seedStopAddFile was emitted.
 */
#include <QSignalSpy>
#include <QtTest>

#include "convertlist/QLoadingDlg.h"
#include "toolkit_a/QImageButton.h"

// The import-progress dialog offscreen: size and places, the elided path,
// the bar, and the two ways to stop.
class TestQLoadingDlg : public QObject
{
    Q_OBJECT

private slots:
    void layout()
    {
        QLoadingDlg dialog;
        dialog.show();
        QCOMPARE(dialog.size(), QSize(440, 190));
        QCOMPARE(dialog.m_progressBar->pos(), QPoint(30, 105));
        QCOMPARE(dialog.m_progressBar->width(), 380);
        QCOMPARE(dialog.m_labAddingPath->pos(), QPoint(30, 55));
        QCOMPARE(dialog.m_labAdded->pos(), QPoint(30, 80));
        // QRect::right() is left + width - 1, so 1 is added to get the outer edge: 410, which
        // leaves 30 pixels free.
        QCOMPARE(dialog.m_btnCancel->geometry().right() + 1, 440 - 30);
        QCOMPARE(dialog.m_btnCancel->y(), 140);
        QCOMPARE(dialog.m_labAddingPath_2->geometry().right() + 1, 440 - 25);
        // The value starts 4 pixels after its caption ends, wherever the caption's width puts
        // that.
        QCOMPARE(dialog.m_labAddingPath_2->x(), dialog.m_labAddingPath->geometry().right() + 1 + 4);
        QCOMPARE(dialog.m_labAdded_2->geometry(), QRect(dialog.m_labAdded->geometry().right() + 1 + 4, 80, 50, 15));
        QCOMPARE(dialog.m_labAddingPath->text(), QString("Adding File:"));
        QCOMPARE(dialog.m_labAddingPath_2->text(), QString("UnKown"));
        QCOMPARE(dialog.m_labAdded_2->text(), QString("0/0"));
        QCOMPARE(dialog.m_labAdded->font().family(), QString("helvetica neue"));
        QCOMPARE(dialog.m_labAdded->palette().color(QPalette::Inactive, QPalette::WindowText),
                 QColor(0xD6, 0xD6, 0xD6));
        QCOMPARE(dialog.closeButton()->pos(), QPoint(16, 13));
        QVERIFY(dialog.minButton()->isVisible() && !dialog.minButton()->isEnabled());
        QVERIFY(dialog.maxButton()->isVisible() && !dialog.maxButton()->isEnabled());
    }

    void path_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("elided");
        QTest::newRow("short") << "/tmp/a.mp4" << false;
        // 11 + 20 * 7 + 13 = 164 characters, far too long for the label.
        QTest::newRow("long") << "/home/user/" + QString("folder/").repeated(20) + "last clip.mp4" << true;
    }
    void path()
    {
        QFETCH(QString, path);
        QFETCH(bool, elided);
        QLoadingDlg dialog;
        dialog.setAddFilePath(path);
        const QString shown = dialog.m_labAddingPath_2->text();
        if (!elided) {
            QCOMPARE(shown, path);
            return;
        }
        // U+2026 is the one-character ellipsis. An index above 0 proves both that the path was
        // shortened and that some of its start was kept; what stands on either side must be the
        // path's real start and end.
        const int dots = shown.indexOf(QChar(0x2026));
        QVERIFY(dots > 0);
        QVERIFY(path.startsWith(shown.left(dots)));
        QVERIFY(path.endsWith(shown.mid(dots + 1)));
        QVERIFY(dialog.m_labAddingPath_2->fontMetrics().horizontalAdvance(shown) <= dialog.m_labAddingPath_2->width());
    }

    void progress_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<float>("shown");
        QTest::newRow("21.5") << 21.5f << 21.5f;
        // Values outside 0 to 100 are clamped, not refused: -3 shows as 0 and 130 as 100.
        QTest::newRow("below 0") << -3.f << 0.f;
        QTest::newRow("above 100") << 130.f << 100.f;
    }
    void progress()
    {
        QFETCH(float, value);
        QFETCH(float, shown);
        QLoadingDlg dialog;
        dialog.setProgressVale(value);
        QCOMPARE(dialog.m_progressBar->value(), shown);
        // The position is the filled width in pixels of the 380 pixel bar: 21.5 gives 81.7. The
        // tolerance absorbs float rounding.
        QVERIFY(qAbs(dialog.m_progressBar->position() - 380 * shown / 100) < 0.01);
    }

    // The close button is Cancel: hidden, one signal. Escape only hides.
    void stopping_data()
    {
        QTest::addColumn<int>("how");
        QTest::addColumn<int>("reports");
        QTest::newRow("Cancel") << 0 << 1;
        QTest::newRow("close button") << 1 << 1;
        QTest::newRow("Escape") << 2 << 0;
    }
    void stopping()
    {
        QFETCH(int, how);
        QFETCH(int, reports);
        QLoadingDlg dialog;
        dialog.show();
        // The spy must be connected before the click, since it records only what is emitted after
        // it exists.
        QSignalSpy stop(&dialog, &QLoadingDlg::seedStopAddFile);
        if (how == 0)
            QTest::mouseClick(dialog.m_btnCancel, Qt::LeftButton);
        else if (how == 1)
            QTest::mouseClick(dialog.closeButton(), Qt::LeftButton);
        else
            QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(stop.count(), reports);
    }
};

QTEST_MAIN(TestQLoadingDlg)
#include "test_QLoadingDlg.moc"
