/*
 * Drives the plain message box and the toolkit dialog the way a user would, and checks captions,
 * geometry and result codes. The layout cases set a message and a style and then call show(),
 * because the rectangles they read belong to a dialog that has been laid out. Expected positions
 * are worked out from the font's own measurements, so they follow whatever font the machine
 * supplies. The style is a set of bits: 0x02 asks for an icon whose kind sits in the next hex
 * digit, 0x100 adds Cancel, 0x400 selects Yes and No, and 0x200 together with 0x400 selects the
 * restart pair.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

#include "toolkit_a/QBQMessageDlg.h"
#include "toolkit_a/ShowMessage.h"
#include "tests/toolkit_a/ToolkitATestSupport.h"

// The toolkit's message dialog (layout, buttons, results) and the plain message box.
class TestQBQMessageDlg : public QObject
{
    Q_OBJECT

    static QFontMetrics metrics()
    {
        // The expected widths hold as long as the dialog measures its text in this same font. The
        // size is in pixels, so screen DPI does not change it.
        QFont font("Tahoma");
        font.setPixelSize(12);
        return QFontMetrics(font);
    }

private slots:
    void showMessageIsAPlainBox_data()
    {
        QTest::addColumn<unsigned int>("style");
        QTest::newRow("no style") << 0u;
        QTest::newRow("yes-no style is ignored") << 0x402u;
    }

    void showMessageIsAPlainBox()
    {
        QFETCH(unsigned int, style);
        QString text, title;
        int buttons = 0;
        // Queued before the call because ShowMessage blocks until its box closes. The lambda runs
        // inside the box's own event loop, reads the box and clicks Ok to end it. The captured
        // locals outlive the call.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            text = box->text();
            title = box->windowTitle();
            buttons = box->buttons().size();
            box->button(QMessageBox::Ok)->click();
        });
        const int result = ShowMessage(QString("Attention: keep the defaults."), QString(""), style);
        QCOMPARE(result, int(QMessageBox::Ok));
        QCOMPARE(text, QString("Attention: keep the defaults."));
        QCOMPARE(buttons, 1);
        // The second box takes a null C string as its text. Nothing is compared: the call has to
        // open a box and return once that box is closed.
        QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
        ShowMessage(static_cast<const char*>(nullptr), "Title", 0);
    }

    void shortMessageCentred()
    {
        QBQMessageDlg dialog;
        const QString message = "Done.";
        dialog.SetMessage(message);
        dialog.show();
        // With a text 32 pixels wide the left edge is (306 - 32) / 2 = 137 and right() is 169.
        // QRect::right() is left + width - 1, so the rectangle is one pixel wider than the text.
        const int T = metrics().horizontalAdvance(message);
        QCOMPARE(dialog.messageRect().left(), (306 - T) / 2);
        QCOMPARE(dialog.messageRect().right(), (306 - T) / 2 + T);
        // The height also carries one extra pixel, hence the - 1. With Th = 15 the top is (189 -
        // 15) / 2 - 5 = 82.
        const int Th = dialog.messageRect().height() - 1;
        QCOMPARE(dialog.messageRect().top(), (189 - Th) / 2 - 5);
        QCOMPARE(dialog.dialogRect().width() - 1, 306);
    }

    void wideMessage_data()
    {
        QTest::addColumn<unsigned int>("style");
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("left");
        // The icon pushes the text right and narrows it: 82 + 488 = 570, against 40 + 520 = 560
        // without one, both inside the 600 pixel dialog.
        QTest::newRow("with icon") << 0x12u << 488 << 82;
        QTest::newRow("without icon") << 0u << 520 << 40;
    }

    void wideMessage()
    {
        QFETCH(unsigned int, style);
        QFETCH(int, limit);
        QFETCH(int, left);
        QString message;
        // 650 exceeds both limits, 488 and 520, with enough to spare that trimming the last space
        // cannot bring the text back under them.
        while (metrics().horizontalAdvance(message) < 650)
            message += "wide ";
        QBQMessageDlg dialog;
        dialog.SetMessage(message.trimmed());
        dialog.SetMessageStyle(style);
        dialog.show();
        QCOMPARE(dialog.messageRect().left(), left);
        QCOMPARE(dialog.messageRect().right() - dialog.messageRect().left(), limit);
        QCOMPARE(dialog.dialogRect().width(), 600);
        QCOMPARE(dialog.width(), 600);
    }

    void iconRectsFollowTheMessage_data()
    {
        QTest::addColumn<unsigned int>("style");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("withIcon");
        QTest::newRow("short with warning") << 0x12u << "Done." << true;
        QTest::newRow("wide with error") << 0x32u << QString("wide ").repeated(120).trimmed() << true;
        QTest::newRow("tall with success") << 0x22u << QString("line\n").repeated(12).trimmed() << true;
        // Both parts are needed: 0x02 has the icon bit but kind 0, and 0x10 below names a kind
        // without the bit. Neither gives an icon rectangle.
        QTest::newRow("icon bit without a kind") << 0x02u << "Done." << false;
        QTest::newRow("kind without the icon bit") << 0x10u << "Done." << false;
    }

    void iconRectsFollowTheMessage()
    {
        QFETCH(unsigned int, style);
        QFETCH(QString, message);
        QFETCH(bool, withIcon);
        QBQMessageDlg dialog;
        // The title icon has its place before the dialog is first shown.
        QCOMPARE(dialog.titleImageRect().topLeft(), QPoint(18, 13));
        QVERIFY(!dialog.titleImageRect().isEmpty());
        dialog.SetMessage(message);
        dialog.SetMessageStyle(style);
        dialog.show();
        QCOMPARE(dialog.titleImageRect().topLeft(), QPoint(18, 13));
        if (!withIcon) {
            QVERIFY(dialog.iconRect().isNull());
            return;
        }
        const QRect icon = dialog.iconRect();
        const QRect text = dialog.messageRect();
        QVERIFY(!icon.isEmpty());
        // right() is the icon's last column, so + 1 steps past it and 10 is the gap. Text starting
        // at 82 puts the icon's last column at 71.
        QCOMPARE(icon.right() + 1 + 10, text.left());
        // The icon is centred on the text and then lowered by 4. If the text is the shorter one
        // the halved difference is negative: heights 16 and 32 give -8 + 4, so the icon starts 4
        // pixels above the text.
        QCOMPARE(icon.top(), text.top() + 4 + (text.height() - icon.height()) / 2);
        QVERIFY(dialog.rect().contains(icon));

        // A new message moves the icon with it at the next show.
        dialog.hide();
        // The style is not set again, so the icon must keep its size while its place is worked out
        // afresh from the new text.
        dialog.SetMessage("Ok");
        dialog.show();
        QCOMPARE(dialog.iconRect().right() + 1 + 10, dialog.messageRect().left());
        QCOMPARE(dialog.iconRect().size(), icon.size());
        QVERIFY(dialog.iconRect().left() != icon.left());
    }

    void tallMessageGrowsTheDialog()
    {
        QStringList lines;
        for (int i = 0; i < 12; ++i)
            lines << QString("line %1").arg(i);
        QBQMessageDlg dialog;
        dialog.SetMessage(lines.join('\n'));
        dialog.show();
        const int Th = dialog.messageRect().height() - 1;
        // Confirms the precondition of the two checks below, which describe a dialog stretched by
        // its text. With Th = 180 the height is 284, which leaves 284 - 36 - 180 = 68 pixels under
        // the text for the buttons.
        QVERIFY(Th >= 150);
        QCOMPARE(dialog.messageRect().top(), 36);
        QCOMPARE(dialog.height(), Th + 104);
    }

    void buttons_data()
    {
        QTest::addColumn<unsigned int>("style");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("cancelShown");
        QTest::addColumn<int>("okResult");
        QTest::addColumn<int>("cancelResult");
        // The second button has its caption even while hidden. The final 0 is a filler, as the
        // cancel result is not read when cancelShown is false.
        QTest::newRow("ok only") << 0u << "Ok"
                                 << "Cancel" << false << int(QMessageBox::Ok) << 0;
        QTest::newRow("ok and cancel") << 0x100u << "Ok"
                                       << "Cancel" << true << int(QMessageBox::Ok) << int(QMessageBox::Cancel);
        QTest::newRow("yes and no") << 0x402u << "Yes"
                                    << "No" << true << int(QMessageBox::Yes) << int(QMessageBox::No);
        // 0x600 is 0x400 plus 0x200. The -1 means that clicking Restart leaves the result as the
        // test preset it, while Restart Later reports No.
        QTest::newRow("restart wins over yes-no") << 0x600u << "Restart"
                                                  << "Restart Later" << true << -1 << int(QMessageBox::No);
    }

    void buttons()
    {
        QFETCH(unsigned int, style);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, cancelShown);
        QFETCH(int, okResult);
        QFETCH(int, cancelResult);
        QBQMessageDlg dialog;
        dialog.SetMessage("Message");
        dialog.SetMessageStyle(style);
        dialog.show();
        QCOMPARE(dialog.okButton()->getBtnText(), first);
        QCOMPARE(dialog.cancelButton()->getBtnText(), second);
        QCOMPARE(dialog.cancelButton()->isVisible(), cancelShown);
        QCOMPARE(dialog.okButton()->size(), QSize(80, 25));
        const int W = dialog.width(), H = dialog.height();
        // bottom() is the button's last row, so H - 21 leaves 20 free rows beneath it.
        QCOMPARE(dialog.okButton()->geometry().bottom(), H - 21);
        if (cancelShown) {
            // Ok is 80 wide and starts at W - 190, so it ends 10 pixels before Cancel. On its own
            // it moves to W - 105, leaving 25 pixels to the right edge.
            QCOMPARE(dialog.cancelButton()->x(), W - 100);
            QCOMPARE(dialog.okButton()->x(), W - 190);
        } else {
            QCOMPARE(dialog.okButton()->x(), W - 105);
        }
        QCOMPARE(dialog.closeButton()->x() + dialog.closeButton()->width(), W - 8);
        // A preset that is none of the button codes shows whether the click stored a result at
        // all.
        dialog.setResult(-1);
        dialog.okButton()->click();
        QCOMPARE(dialog.result(), okResult);
        if (cancelShown) {
            dialog.show();
            dialog.cancelButton()->click();
            QCOMPARE(dialog.result(), cancelResult);
        }
        dialog.show();
        dialog.closeButton()->click();
        // The close button follows the style's 0x400 bit: 0x402 and 0x600 give No, 0 and 0x100
        // give Cancel, even where no Cancel button is visible.
        QCOMPARE(dialog.result(), style & 0x400 ? int(QMessageBox::No) : int(QMessageBox::Cancel));
    }

    void icons_data()
    {
        QTest::addColumn<unsigned int>("style");
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<bool>("result");
        // The two answers are separate. Without the icon bit there is nothing to load and InitIcon
        // still returns true; with the bit but kind 0, as in 0x402, it returns false.
        QTest::newRow("no icon bit") << 0x10u << false << true;
        QTest::newRow("kind 0") << 0x402u << false << false;
        QTest::newRow("warning") << 0x12u << true << true;
        QTest::newRow("success") << 0x22u << true << true;
        QTest::newRow("error") << 0x32u << true << true;
    }

    void icons()
    {
        QFETCH(unsigned int, style);
        QFETCH(bool, loaded);
        QFETCH(bool, result);
        QBQMessageDlg dialog;
        dialog.SetMessageStyle(style);
        QCOMPARE(dialog.InitIcon(), result);
        QCOMPARE(dialog.hasMessageIcon(), loaded);
    }

    void dragStrip_data()
    {
        QTest::addColumn<int>("offsetY");
        QTest::addColumn<bool>("moves");
        // Row 38 is the last one that drags the dialog and row 39 the first that does not.
        QTest::newRow("38") << 38 << true;
        QTest::newRow("39") << 39 << false;
    }

    void dragStrip()
    {
        QFETCH(int, offsetY);
        QFETCH(bool, moves);
        QBQMessageDlg dialog;
        dialog.setMovePos(50, 60);
        dialog.show();
        QCOMPARE(dialog.pos(), QPoint(50, 60));
        // Positions are global, so they stay put while the dialog moves beneath them. For offset
        // 38 the pointer goes from (150, 98) to (160, 118), a shift of (10, 20) that takes the
        // dialog from (50, 60) to (60, 80).
        tk::mouseAtGlobal(&dialog, QEvent::MouseButtonPress, QPoint(150, 60 + offsetY));
        tk::mouseAtGlobal(&dialog, QEvent::MouseMove, QPoint(160, 80 + offsetY));
        QCOMPARE(dialog.pos(), moves ? QPoint(60, 80) : QPoint(50, 60));
    }
};

// Generates a main() that runs the private slots as tests, feeding a slot from its _data partner
// where one exists. The .moc include below is needed because the Q_OBJECT class is declared in a
// .cpp file.
QTEST_MAIN(TestQBQMessageDlg)
#include "test_QBQMessageDlg.moc"
