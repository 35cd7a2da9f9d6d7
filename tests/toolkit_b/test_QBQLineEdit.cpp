/*
 * Checks QBQBaseRectImageDraw, which paints a background picture, icon and text for a field, and
 * the edits QBQLineEdit and QBQTextEdit. The drawer is tested through the small Field widget,
 * which passes its paint events on; the tests set pictures and colours, render the field and
 * sample pixels. The edit tests look at what surrounds the drawing: number validation, the
 * placeholder colour as focus comes and goes, and margins. The focus test needs a visible, active
 * window, while the others work without showing one.
 */
#include "toolkit_b/controls/QBQLineEdit.h"
#include "toolkit_b/controls/QBQTextEdit.h"

#include <QTemporaryDir>
#include <QTextEdit>
#include <QValidator>
#include <QtTest>

// The field drawer and the line and text edits built on it.
class TestQBQLineEdit : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString picture(const QString& name, QSize size, QColor colour)
    {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(colour);
        const QString path = m_dir.filePath(name);
        image.save(path);
        return path;
    }

    static QImage render(QWidget& w)
    {
        QImage image(w.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        // The window background is left out, so a pixel that the widget does not paint keeps alpha
        // 0.
        w.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    }

    // A plain host on which the drawer paints.
    class Field : public QWidget, public QBQBaseRectImageDraw
    {
    public:
        // The drawer is given the widget it works on. QWidget comes first among the bases, so it
        // is already constructed when the drawer receives the pointer.
        Field()
            : QBQBaseRectImageDraw(this)
        {
            setAttribute(Qt::WA_TranslucentBackground);
        }
        // Both bases have a paintEvent. Qt calls the widget's virtual one, and this override leads
        // it to the drawer; without it nothing would be painted.
        void paintEvent(QPaintEvent* e) override { QBQBaseRectImageDraw::paintEvent(e); }
    };

private slots:
    void withoutSkinNothingIsDrawn()
    {
        Field field;
        field.resize(100, 24);
        // Icon and text alone paint nothing: the drawer does its work only once a background
        // picture has been loaded.
        field.setRectIcon(picture(QStringLiteral("icon.png"), QSize(20, 20), Qt::red));
        field.setDrawText(QStringLiteral("text"));
        const QImage image = render(field);
        for (int x = 0; x < 100; x += 3)
            for (int y = 0; y < 24; y += 3)
                QCOMPARE(image.pixelColor(x, y).alpha(), 0);
        // A missing file takes the skin away.
        QVERIFY(field.setBackgroundImage(picture(QStringLiteral("bg.png"), QSize(120, 40), Qt::darkGray)));
        QVERIFY(field.isCustomDraw());
        QVERIFY(!field.setBackgroundImage(m_dir.filePath(QStringLiteral("none.png"))));
        QVERIFY(!field.isCustomDraw());
    }

    void iconAtLeftCentredVertically()
    {
        Field field;
        field.resize(100, 30);
        field.setBackgroundImage(picture(QStringLiteral("bg.png"), QSize(120, 40), Qt::darkGray));
        field.setRectIcon(picture(QStringLiteral("icon.png"), QSize(20, 20), Qt::red));
        const QImage image = render(field);
        // The 20 by 20 icon is shown at half size, 10 by 10, against the left edge, with its top
        // at (30 - 10) / 2 = 10. The sample at y 15 hits it, and the one at y 5 lies above it on
        // the background.
        QCOMPARE(field.iconRect(), QRect(0, 10, 10, 10));
        QCOMPARE(image.pixelColor(5, 15), QColor(Qt::red));
        QCOMPARE(image.pixelColor(5, 5), QColor(Qt::darkGray));
    }

    // Button mode: the frame follows the state; the check state shows frame 2.
    void buttonModeFrames_data()
    {
        QTest::addColumn<int>("event");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<QColor>("colour");
        // The event column is 0 for no event, 1 for entering and 2 for a press.
        QTest::newRow("normal") << 0 << false << QColor(Qt::red);
        QTest::newRow("hover") << 1 << false << QColor(Qt::green);
        QTest::newRow("pressed") << 2 << false << QColor(Qt::blue);
        QTest::newRow("checked") << 0 << true << QColor(Qt::blue);
    }
    void buttonModeFrames()
    {
        QFETCH(int, event);
        QFETCH(bool, checked);
        QFETCH(QColor, colour);
        QImage strip(160, 40, QImage::Format_ARGB32);
        const QColor frames[4] = {Qt::red, Qt::green, Qt::blue, Qt::gray};
        for (int x = 0; x < 160; ++x)
            for (int y = 0; y < 40; ++y)
                strip.setPixelColor(x, y, frames[x / 40]);
        Field field;
        field.resize(60, 20);
        field.setBackgroundImage(strip);
        field.setBtnMode(true);
        field.setTextColor(Qt::white, Qt::yellow, Qt::black, Qt::gray);
        QEvent enter(QEvent::Enter);
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, {});
        // Field does not pass enter and press events on to the drawer, so its handlers are called
        // directly.
        if (event == 1)
            field.enterEventDraw(&enter);
        if (event == 2)
            QVERIFY(field.mousePressEventDraw(&press));
        field.setCheckState(checked);
        QCOMPARE(render(field).pixelColor(30, 10), colour);
        // The text colour follows the same order as the frames: first normal, second hover, third
        // for both pressed and checked. The fourth, gray, must not appear in these cases.
        const QColor text = checked || event == 2 ? QColor(Qt::black)
            : event == 1                          ? QColor(Qt::yellow)
                                                  : QColor(Qt::white);
        QCOMPARE(field.drawTextColor(), text);
    }

    void textElidedInMargins()
    {
        Field field;
        field.resize(100, 24);
        field.setBackgroundImage(picture(QStringLiteral("bg.png"), QSize(120, 40), Qt::black));
        field.setTextColor(Qt::white);
        // Forty wide letters cannot fit into 98 pixels, so the text has to be cut. White on black
        // makes any letter that crosses the edge visible in column 99.
        field.setDrawText(QString(40, QLatin1Char('W')));
        const QImage image = render(field);
        // Text stays inside the 98 by 22 rectangle at (1, 1).
        for (int y = 0; y < 24; ++y)
            QCOMPARE(image.pixelColor(99, y), QColor(Qt::black));
        bool lit = false;
        // Looks along the middle line for one bright pixel, since an empty field would pass the
        // edge check as well.
        for (int x = 1; x < 99 && !lit; ++x)
            lit = qGray(image.pixel(x, 12)) > 128;
        QVERIFY(lit);
    }

    void onlyInputNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("state");
        QTest::newRow("10") << "10" << int(QValidator::Acceptable);
        QTest::newRow("007") << "007" << int(QValidator::Acceptable);
        QTest::newRow("5") << "5" << int(QValidator::Acceptable);
        // Zeros alone are Intermediate and not Invalid because more typing can still complete
        // them, as 00 does on the way to 007. A sign or a decimal point can never lead to a whole
        // number above zero, so it is refused at once.
        QTest::newRow("0") << "0" << int(QValidator::Intermediate);
        QTest::newRow("00") << "00" << int(QValidator::Intermediate);
        QTest::newRow("-3") << "-3" << int(QValidator::Invalid);
        QTest::newRow("1.5") << "1.5" << int(QValidator::Invalid);
    }
    void onlyInputNumber()
    {
        QFETCH(QString, text);
        QFETCH(int, state);
        QBQLineEdit edit;
        edit.onlyInputNumber();
        // validate() takes the cursor position by reference, so it needs a variable.
        int pos = 0;
        QCOMPARE(int(edit.validator()->validate(text, pos)), state);
    }

    void placeholderColourMode()
    {
        QWidget window;
        QBQLineEdit edit(&window);
        // The second edit is there to take the focus away, and the window has to be active before
        // focus changes arrive.
        QLineEdit other(&window);
        other.move(0, 40);
        QPalette p = edit.palette();
        p.setColor(QPalette::Text, Qt::white);
        // The white text colour is set before the placeholder mode is turned on, because it is the
        // colour that must come back when the edit gets the focus.
        edit.setPalette(p);
        edit.setPlaceholderText(QStringLiteral("Search"));
        edit.setPlaceholderTextColor(Qt::gray, true);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        other.setFocus();
        QTRY_VERIFY(other.hasFocus());
        // In this mode the gray goes into the palette's normal text colour while the edit is empty
        // and without focus.
        QCOMPARE(edit.palette().color(QPalette::Text), QColor(Qt::gray));
        QCOMPARE(edit.placeholderText(), QStringLiteral("Search"));
        edit.setFocus();
        QTRY_VERIFY(edit.hasFocus());
        // The placeholder is cleared while the edit has the focus and put back when it leaves
        // empty, so the text read from placeholderText() depends on the focus.
        QCOMPARE(edit.placeholderText(), QString());
        QCOMPARE(edit.palette().color(QPalette::Text), QColor(Qt::white));
        other.setFocus();
        QTRY_VERIFY(!edit.hasFocus());
        QCOMPARE(edit.placeholderText(), QStringLiteral("Search"));
        QCOMPARE(edit.palette().color(QPalette::Text), QColor(Qt::gray));
        edit.setFocus();
        QTRY_VERIFY(edit.hasFocus());
        edit.setText(QStringLiteral("abc"));
        other.setFocus();
        QTRY_VERIFY(!edit.hasFocus());
        // Once the edit holds text, losing the focus must not turn it gray: the typed text would
        // otherwise look like a placeholder.
        QCOMPARE(edit.palette().color(QPalette::Text), QColor(Qt::white));
    }

    void skinMakesEditTransparent()
    {
        QBQLineEdit edit;
        // A picture that fails to load must leave the edit as it was, without a style sheet.
        QVERIFY(!edit.setBackgroundImage(m_dir.filePath(QStringLiteral("none.png"))));
        QVERIFY(edit.styleSheet().isEmpty());
        QVERIFY(edit.setBackgroundImage(picture(QStringLiteral("bg.png"), QSize(36, 24), Qt::black)));
        QVERIFY(edit.styleSheet().contains(QStringLiteral("transparent")));
        // QMargins takes left, top, right, bottom, so the text keeps 3 pixels on the left and 2 on
        // the right.
        QCOMPARE(edit.textMargins(), QMargins(3, 0, 2, 0));
    }

    void textEditMarginsAndSignal()
    {
        QBQTextEdit edit;
        edit.resize(300, 100);
        edit.setEditMargins(4, 2, 4, 2);
        // The geometry is read after a paint, when the inner edit has been placed: 300 - 4 - 4 =
        // 292 wide and 100 - 2 - 2 = 96 high.
        edit.grab();
        QCOMPARE(edit.textEdit()->geometry(), QRect(4, 2, 292, 96));
        QSignalSpy changed(&edit, &QBQTextEdit::textChanged);
        edit.textEdit()->setPlainText(QStringLiteral("notes"));
        // One change of the inner edit gives one signal, which carries the whole plain text.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("notes"));
    }
};

QTEST_MAIN(TestQBQLineEdit)
#include "test_QBQLineEdit.moc"
