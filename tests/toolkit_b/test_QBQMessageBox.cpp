/*
 * Drives the message box both as a modal call, where a queued callback presses a button or reads
 * the box while ShowMessage blocks, and as a plain object whose layout is measured after show().
 * The program's look is installed once before the tests, and nearly all expected sizes, colours
 * and texts rely on it. One test removes that look to check the built-in defaults and has to
 * install it again for those that follow. Text sizes are measured at run time, so layout checks
 * use formulas over the box's own text size instead of fixed numbers.
 */
#include "toolkit_b/controls/QBQBaseButton.h"
#include "toolkit_b/frame/QBQMessageBox.h"
#include "toolkit_b/frame/QProjectConfig.h"
#include "toolkit_b/project/QInitProject.h"

#include <QApplication>
#include <QFontMetrics>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include <functional>

// The message box: answers, layout, wrapping and the program's look.
class TestQBQMessageBox : public QObject
{
    Q_OBJECT

    // Runs fn on the box once its modal loop is running.
    static void whenShown(std::function<void(QBQMessageBox*)> fn)
    {
        // The call must be made before ShowMessage, which blocks. The zero timer waits in the
        // event queue and fires once the modal loop starts processing events. If some other modal
        // widget is active, it is closed so that the test run does not hang.
        QTimer::singleShot(0, [fn] {
            auto* box = qobject_cast<QBQMessageBox*>(QApplication::activeModalWidget());
            if (box)
                fn(box);
            else if (QWidget* w = QApplication::activeModalWidget())
                w->close();
        });
    }

    static int lineWidth(const QFont& font, const QString& line)
    {
        // Measures the drawn bounds of one line, not its advance width. The wrapping test holds
        // each line to the 500-pixel limit with this measure.
        return QFontMetrics(font).boundingRect(QRect(), Qt::TextSingleLine, line).width();
    }

private slots:
    void initTestCase() { QInitProject::InitProject(nullptr); }

    void answers_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("press"); // index of an answer button, -1 close, -2 Escape
        QTest::addColumn<int>("result");
        QTest::newRow("ok") << 1 << 0 << 1024;
        QTest::newRow("cancel") << 2 << 0 << 4194304;
        QTest::newRow("yes") << 4 << 0 << 16384;
        QTest::newRow("no") << 4 << 1 << 65536;
        // The close button and Escape are different answers: the first returns 2097152, the second
        // 0.
        QTest::newRow("close") << 1 << -1 << 2097152;
        QTest::newRow("escape") << 4 << -2 << 0;
        // Style 3 has no answer buttons, so the close button is the one used here.
        QTest::newRow("style 3: close only") << 3 << -1 << 2097152;
    }

    void answers()
    {
        QFETCH(int, style);
        QFETCH(int, press);
        QFETCH(int, result);
        // Starts at a value that no style produces, so the last check fails if the callback never
        // got hold of the box.
        int buttons = -1;
        // Capturing by reference is fine here because ShowMessage returns only after the callback
        // has ended the modal loop, while these locals still exist.
        whenShown([&](QBQMessageBox* box) {
            buttons = box->answerButtons().size();
            if (press >= 0 && press < buttons)
                box->answerButtons().at(press)->click();
            else if (press == -1)
                box->closeButton()->click();
            else
                QTest::keyClick(box, Qt::Key_Escape);
        });
        const int answer = QBQMessageBox::ShowMessage(nullptr, QStringLiteral("Invalid DVD folder."), QString(),
                                                      QBQMessageBox::WarningIcon, QBQMessageBox::ButtonStyle(style));
        QCOMPARE(answer, result);
        QCOMPARE(buttons, style == 4 ? 2 : (style == 3 ? 0 : 1));
    }

    void programLookIsApplied()
    {
        QBQMessageBox box(nullptr);
        const QBQMessageBoxOption option = box.getMessageBoxOption();
        // The program's text differs from the built-in default "OK" only in case, so this
        // comparison shows that the program's options were really applied.
        QCOMPARE(option.strOk, QStringLiteral("Ok"));
        QCOMPARE(option.btnTextNormal, QColor(214, 214, 214));
        QCOMPARE(option.btnTextPressed, QColor(53, 52, 64));
        QCOMPARE(option.btnTextDisabled, QColor(105, 104, 119));
        QCOMPARE(option.closeBtnOffset, QPoint(1, 1));
        QCOMPARE(option.titleFont.pixelSize(), 12);
        QCOMPARE(option.messageFont.family(), QStringLiteral("Tahoma"));
        QCOMPARE(option.iconOffsetY, -7);
        QCOMPARE(option.transparentMargins, QMargins(8, 8, 8, 8));
        QCOMPARE(box.palette().color(QPalette::Inactive, QPalette::WindowText), QColor(255, 255, 255));
        QCOMPARE(box.palette().color(QPalette::Disabled, QPalette::Text), QColor(214, 214, 214));
        QCOMPARE(box.getDlgTitle(), QStringLiteral("Veltrano Video Converter"));
        QCOMPARE(box.windowTitle(), QStringLiteral("Veltrano Video Converter"));

        box.setButtonStyle(QBQMessageBox::OkButton);
        box.setMessage(QStringLiteral("Done."));
        // Button text, colours and positions are read only after the box has been shown with its
        // style and message set.
        box.show();
        QBQBaseButton* ok = box.answerButtons().first();
        QCOMPARE(ok->text(), QStringLiteral("Ok"));
        QCOMPARE(ok->currentDrawColor(), QColor(214, 214, 214));
        QCOMPARE(ok->height(), 26);
        QCOMPARE(ok->width(), 80);
        QCOMPARE(box.closeButton()->pos(), QPoint(17, 14));
        QCOMPARE(box.closeButton()->size(), QSize(16, 16));
    }

    void minimumSizeAndButtonPlaces()
    {
        QBQMessageBox box(nullptr);
        QCOMPARE(box.minimumBoxSize(), QSize(275, 170));
        box.setButtonStyle(QBQMessageBox::YesNoButton);
        box.setMessage(QStringLiteral("Replace?"));
        box.show();
        QCOMPARE(box.size(), QSize(275, 170));
        const auto buttons = box.answerButtons();
        QCOMPARE(buttons.size(), 2);
        QBQBaseButton* yes = buttons.at(0);
        QBQBaseButton* no = buttons.at(1);
        QCOMPARE(yes->text(), QStringLiteral("Yes"));
        // QRect::right() is the last column inside the rectangle, so 1 is added to get the edge.
        // The No button ends at 275 - 8 - 20 = 247, which is the transparent margin plus a gap of
        // 20 from the right.
        QCOMPARE(no->geometry().right() + 1, box.width() - 8 - 20);
        QCOMPARE(no->x() - (yes->geometry().right() + 1), 15);
        // Centred in the 50-pixel button bar above the bottom margin.
        QCOMPARE(no->y(), 170 - 8 - 50 + (50 - 26) / 2);
        // Both corners are inclusive, hence the extra -1 on each: the bar runs from (8, 112) to
        // (266, 161), which is 259 by 50 pixels.
        QCOMPARE(box.getBtnRect(), QRect(QPoint(8, 170 - 8 - 50), QPoint(275 - 1 - 8, 170 - 8 - 1)));
    }

    void sizeFollowsTheMessage_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("icon");
        QTest::newRow("empty") << QString() << 0;
        QTest::newRow("short") << QStringLiteral("Short.") << 0;
        QTest::newRow("long") << QStringLiteral("word ").repeated(200) << 0;
        QTest::newRow("long with icon") << QStringLiteral("word ").repeated(200) << 4;
        QTest::newRow("many lines") << QStringLiteral("line\n").repeated(30) << 1;
    }

    void sizeFollowsTheMessage()
    {
        QFETCH(QString, message);
        QFETCH(int, icon);
        QBQMessageBox box(nullptr);
        box.setMessage(message);
        box.setMessageIcon(QBQMessageBox::Icon(icon));
        box.setButtonStyle(QBQMessageBox::OkButton);
        box.show();
        const QSize text = box.textSize();
        QVERIFY(box.width() >= 275 && box.height() >= 170);
        QVERIFY(text.width() <= 500);
        // An icon takes 80 pixels in front of the text. The text then has 20 pixels of padding in
        // total, against 40 without an icon, where the left half is the indent of 20.
        const int iconArea = icon ? 40 + 40 : 0;
        const int textArea = icon ? text.width() + 20 : text.width() + 40;
        // A text 500 pixels wide gives 8 + 540 + 8 = 556 without an icon and 8 + 80 + 520 + 8 =
        // 616 with one. The minimum of 275 applies while the sum is smaller.
        QCOMPARE(box.width(), qMax(275, 8 + iconArea + textArea + 8));
        // Everything except the text adds up to 128 pixels, so the minimum height of 170 holds
        // until the text is taller than 42.
        QCOMPARE(box.height(), qMax(170, text.height() + 40 + 8 + 22 + 50 + 8));
        QCOMPARE(box.textIndent(), icon ? 0 : 20);
        QCOMPARE(box.getTextRect().left(), 8 + iconArea);
        QCOMPARE(box.getTextRect().width(), textArea);
        if (!message.isEmpty())
            QCOMPARE(box.getTextRect().height(), text.height() + 40);
    }

    void fixedWidthWins()
    {
        QBQMessageBox box(nullptr);
        QBQMessageBoxOption option = box.getMessageBoxOption();
        // Here -1 leaves the height to the content, while the width of 400 overrides what the long
        // message would ask for.
        option.fixedSize = QSize(400, -1);
        box.setMessageBoxOption(option);
        box.setMessage(QStringLiteral("word ").repeated(200));
        box.show();
        QCOMPARE(box.width(), 400);
        // A fixed size below the minimum is raised to it in both directions. The box is hidden and
        // shown again so that it goes through a new show before its size is read.
        option.fixedSize = QSize(100, 100);
        box.setMessageBoxOption(option);
        box.hide();
        box.show();
        QCOMPARE(box.size(), QSize(275, 170));
    }

    void wrapping_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("minLines");
        QTest::newRow("words") << QStringLiteral("The quick brown fox jumps over the lazy dog. ").repeated(12) << 2;
        // A word with no spaces to break at must be cut inside the word to stay within the
        // 500-pixel limit.
        QTest::newRow("one long word") << QString(300, QLatin1Char('W')) << 3;
        QTest::newRow("runs of spaces") << QStringLiteral("a    b") << 1;
        QTest::newRow("empty line kept") << QStringLiteral("first\n\nthird") << 3;
    }

    void wrapping()
    {
        QFETCH(QString, message);
        QFETCH(int, minLines);
        QBQMessageBox box(nullptr);
        box.setMessage(message);
        const QFont font = box.messageFont();
        // The wrapped text is available straight after setMessage, without showing the box.
        // Inserted breaks and those of the original message are both plain newlines.
        const QStringList lines = box.wrappedMessage().split(QLatin1Char('\n'));
        QVERIFY(lines.size() >= minLines);
        int height = 0;
        for (const QString& line : lines) {
            QVERIFY2(lineWidth(font, line) <= 500, qPrintable(line));
            height += QFontMetrics(font).boundingRect(QRect(), Qt::TextSingleLine, line).height();
        }
        QCOMPARE(box.textSize().height(), height);
        // Nothing lost: the words and characters survive the wrap.
        QString joined = box.wrappedMessage();
        // remove() changes the string in place, so it works on a copy: message is still needed
        // unchanged below. Spaces and newlines are left out of the comparison because wrapping may
        // replace a space with a break.
        QString original = message;
        QCOMPARE(joined.remove(QLatin1Char('\n')).remove(QLatin1Char(' ')),
                 original.remove(QLatin1Char('\n')).remove(QLatin1Char(' ')));
        if (message == QLatin1String("a    b"))
            QCOMPARE(box.wrappedMessage(), message);
    }

    void hugeMessageWrapsWithoutDeepRecursion()
    {
        // Tens of thousands of lines: a wrap that recursed once per line
        // would exhaust the stack here.
        QBQMessageBox box(nullptr);
        // 27 characters repeated 10000 times make 270000 characters with many places to break. The
        // single 20000-character word further down covers cutting inside a word at a similar
        // scale.
        const QString message = QStringLiteral("lorem ipsum dolor sit amet ").repeated(10000);
        box.setMessage(message);
        QVERIFY(box.wrappedMessage().count(QLatin1Char('\n')) > 1000);
        const QString word(20000, QLatin1Char('x'));
        box.setMessage(word);
        QVERIFY(box.wrappedMessage().count(QLatin1Char('\n')) > 100);
    }

    void defaultsBeforeTheProgramFillsThem()
    {
        // Both the option callback and the project configuration have to go, so that a new box
        // finds nothing but its own defaults.
        QBQMessageBox::setOptionCallback(nullptr);
        QProjectConfig::releaseProjectConfig();
        {
            QBQMessageBox box(nullptr);
            QCOMPARE(box.getMessageBoxOption().strOk, QStringLiteral("OK"));
            QCOMPARE(box.getMessageBoxOption().btnTextNormal, QColor(Qt::black));
            QCOMPARE(box.getMessageBoxOption().transparentMargins, QMargins());
            // The height is 22 + 50 + 82 = 154 and the width is 154 * 1.618 = 249.17, cut to 249.
            // Adding the program's two 8-pixel margins gives 170, and the same ratio then gives
            // 275, the minimum expected in the other tests.
            QCOMPARE(box.minimumBoxSize(), QSize(int((22 + 50 + 82) * 1.618), 22 + 50 + 82));
            QVERIFY(box.getDlgTitle().isEmpty());
        }
        // Restores the program's look, because the remaining tests run in the same process. The
        // inner block has already destroyed the box built with the defaults.
        QInitProject::InitProject(nullptr);
    }

    void staysOnTopWithItsParent()
    {
        QWidget parent(nullptr, Qt::Window | Qt::WindowStaysOnTopHint);
        // The parent is smaller than the box and sits in the corner: centring a box 275 wide over
        // its middle at x = 50 would put the left edge near -87.
        parent.setGeometry(0, 0, 100, 80);
        parent.show();
        bool onTop = false;
        QPoint where;
        whenShown([&](QBQMessageBox* box) {
            onTop = box->windowFlags() & Qt::WindowStaysOnTopHint;
            where = box->pos();
            // A code passed to done() comes back unchanged from ShowMessage, so 7 also proves that
            // the callback ran on this box.
            box->done(7);
        });
        QCOMPARE(QBQMessageBox::ShowMessage(&parent, QStringLiteral("x"), QStringLiteral("T")), 7);
        QVERIFY(onTop);
        // Centring over a parent at the corner gives coordinates below 0: 50 instead.
        QCOMPARE(where, QPoint(50, 50));
    }

    void titleReplacesTheProductName()
    {
        QString title;
        whenShown([&](QBQMessageBox* box) {
            // The title is read while the box is open, since ShowMessage hands back only the
            // answer and not the box.
            title = box->getTitle();
            box->done(0);
        });
        QBQMessageBox::ShowMessage(nullptr, QStringLiteral("x"), QStringLiteral("Notice"));
        QCOMPARE(title, QStringLiteral("Notice"));
    }
};

// Supplies main() with the application object that the widgets and the modal loops need.
QTEST_MAIN(TestQBQMessageBox)
#include "test_QBQMessageBox.moc"
