// The delete question: its answers as exec() results, the placement of the
// answer row per language, and the message label.
#include "app/AskMessageDlg.h"
#include "common/QConverterOperate.h"

#include <QTimer>
#include <QtTest>

#include <functional>

// Opens the delete question and checks its exec() result for each way of answering, its fixed
// frame, the button row in five languages and the centring of its message. The results are
// gathered by a helper that queues the click before it enters the modal loop, while the other
// tests read the dialog's widgets directly. The language is set through QConverterOperate, outside
// the dialog, so it has to be chosen before the dialog is built and is put back after each test.
class TestAskMessageDlg : public QObject
{
    Q_OBJECT

    // Runs the dialog modally and answers it from a timer.
    static int answer(std::function<void(AskMessageDlg&)> act)
    {
        AskMessageDlg dialog;
        dialog.setMsgText(QStringLiteral("Do you want to delete all files or just move the \nfiles from the list?"));
        // Queued before exec(), which blocks until the dialog is finished; the event loop that
        // exec() starts delivers it. Capturing by reference works because the dialog and act both
        // outlive that loop.
        QTimer::singleShot(0, &dialog, [&] { act(dialog); });
        // A way out if act leaves the dialog open: without it exec() would not return and the run
        // would hang. The answers give 0, 1 or 2, so -1 fails the row. With the dialog as context,
        // the timer is dropped when the dialog goes.
        QTimer::singleShot(5000, &dialog, [&] { dialog.done(-1); });
        return dialog.exec();
    }

private slots:
    // QtTest calls this after each row, failed ones included, so the German or Japanese of
    // answerRow() does not reach the next test.
    void cleanup() { QConverterOperate::setLanguageType(QStringLiteral("English")); }

    void answers_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<int>("result");
        // The first number selects the action in answers(), the second is the expected exec()
        // result. Cancel, the close button and Escape must share 0, so a caller can treat them
        // alike.
        QTest::newRow("Delete files") << 0 << 2;
        QTest::newRow("Move files") << 1 << 1;
        QTest::newRow("Cancel") << 2 << 0;
        QTest::newRow("close button") << 3 << 0;
        QTest::newRow("Escape") << 4 << 0;
    }

    void answers()
    {
        QFETCH(int, which);
        QFETCH(int, result);
        QCOMPARE(answer([which](AskMessageDlg& d) {
                     switch (which) {
                     case 0:
                         QTest::mouseClick(d.m_btnDelete, Qt::LeftButton);
                         break;
                     case 1:
                         QTest::mouseClick(d.m_btnMove, Qt::LeftButton);
                         break;
                     case 2:
                         QTest::mouseClick(d.m_btnCancel, Qt::LeftButton);
                         break;
                     case 3:
                         QTest::mouseClick(d.m_btnClose, Qt::LeftButton);
                         break;
                     default:
                         // Sent to the dialog itself, not to one of its buttons.
                         QTest::keyClick(&d, Qt::Key_Escape);
                         break;
                     }
                 }),
                 result);
    }

    void frameAndTexts()
    {
        AskMessageDlg dialog;
        QCOMPARE(dialog.size(), QSize(390, 175));
        // Equal limits mean that the window cannot be resized.
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
        QCOMPARE(dialog.getDlgTitle(), QStringLiteral("Veltrano Video Converter"));
        QCOMPARE(dialog.m_btnCancel->text(), QStringLiteral("Cancel"));
        QCOMPARE(dialog.m_btnMove->text(), QStringLiteral("Move files"));
        QCOMPARE(dialog.m_btnDelete->text(), QStringLiteral("Delete files"));
        QVERIFY(!dialog.m_btnMin->isEnabled());
        QVERIFY(!dialog.m_btnMax->isEnabled());
        // Never set: an empty label.
        QVERIFY(dialog.m_labMsg->text().isEmpty());
        QCOMPARE(dialog.m_btnClose->pos(), QPoint(18, 13));
        // The gap of 8 is counted from the close button's real width, so this holds for whatever
        // width the button has.
        QCOMPARE(dialog.m_btnMin->x(), 18 + dialog.m_btnClose->width() + 8);
    }

    void answerRow_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("deleteLeft");
        QTest::addColumn<int>("moveLeft");
        QTest::addColumn<int>("answerWidth");
        QTest::addColumn<int>("fontPixels");
        // Both layouts end at the same right edge with the same gap. Here Delete ends at 186 + 80
        // = 266 and Move runs from 282 to 362; in the wider layout Delete ends at 126 + 110 = 236
        // and Move runs from 252 to 362. The gap is 16 each time, and 390 - 362 leaves the 28
        // pixels that Cancel has on the left.
        QTest::newRow("English") << "English" << 186 << 282 << 80 << 12;
        QTest::newRow("Chinese") << "Chinese" << 186 << 282 << 80 << 12;
        QTest::newRow("German") << "German" << 126 << 252 << 110 << 10;
        QTest::newRow("French") << "French" << 126 << 252 << 110 << 10;
        QTest::newRow("Japanese") << "Japanese" << 126 << 252 << 110 << 10;
    }

    void answerRow()
    {
        QFETCH(QString, language);
        QFETCH(int, deleteLeft);
        QFETCH(int, moveLeft);
        QFETCH(int, answerWidth);
        QFETCH(int, fontPixels);
        QConverterOperate::setLanguageType(language);
        AskMessageDlg dialog;
        dialog.show();
        // The geometry is read after the window is exposed, so placement done while showing is
        // included.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.m_btnCancel->geometry(), QRect(28, 130, 81, 24));
        QCOMPARE(dialog.m_btnDelete->geometry(), QRect(deleteLeft, 130, answerWidth, 24));
        QCOMPARE(dialog.m_btnMove->geometry(), QRect(moveLeft, 130, answerWidth, 24));
        QCOMPARE(dialog.m_btnDelete->font().pixelSize(), fontPixels);
        QCOMPARE(dialog.m_btnMove->font().pixelSize(), fontPixels);
        QCOMPARE(dialog.m_btnCancel->font().pixelSize(), 12);
    }

    void labelCentredOnTwoLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("lines");
        QTest::newRow("short") << "Delete?" << 1;
        QTest::newRow("the question")
            << "Do you want to delete the seleted files or just move the \nfiles from the list?" << 2;
    }

    void labelCentredOnTwoLines()
    {
        QFETCH(QString, text);
        QFETCH(int, lines);
        AskMessageDlg dialog;
        dialog.setMsgText(text);
        QCOMPARE(dialog.m_labMsg->text(), text);
        QCOMPARE(dialog.msgText(), text);
        const QFontMetrics metrics(dialog.m_labMsg->font());
        // Whole-number division: a label taller than its lines by less than one line spacing still
        // gives the right count.
        QCOMPARE(dialog.m_labMsg->height() / metrics.lineSpacing(), lines);
        QCOMPARE(dialog.m_labMsg->y(), 60);
        // Compares twice the label's centre with the dialog's width of 390. An odd width cannot be
        // centred exactly, hence the tolerance: 101 pixels at x 144 give 288 + 101 = 389.
        QVERIFY(qAbs(dialog.m_labMsg->x() * 2 + dialog.m_labMsg->width() - 390) <= 1);
        QCOMPARE(dialog.m_labMsg->palette().color(QPalette::WindowText), QColor(214, 214, 214));
        QCOMPARE(dialog.m_labMsg->font().pixelSize(), 12);
    }
};

QTEST_MAIN(TestAskMessageDlg)
#include "test_AskMessageDlg.moc"
