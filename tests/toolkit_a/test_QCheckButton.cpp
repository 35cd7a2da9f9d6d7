/*
 * Checks a button that serves as check box or radio button, by sending it mouse events and reading
 * pixels from its painted picture. Two solid images, made once before the tests, stand for on and
 * off, so one pixel tells which was drawn. The geometry cases tie the image, the caption's start
 * and the fitted width together, and show that the fitted width depends on the font last used for
 * painting.
 */
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "toolkit_a/QCheckButton.h"
#include "tests/toolkit_a/ToolkitATestSupport.h"

// The check button: toggling, radio behaviour, image and caption geometry.
class TestQCheckButton : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    // Paths of files inside m_dir, which deletes them when the test object goes.
    QString m_on, m_off;

private slots:
    void initTestCase()
    {
        m_on = tk::makeSolid(m_dir.path(), "on.png", QSize(32, 32), QColor(0, 200, 0));
        m_off = tk::makeSolid(m_dir.path(), "off.png", QSize(32, 32), QColor(200, 0, 0));
    }

    void press_data()
    {
        QTest::addColumn<bool>("radio");
        QTest::addColumn<bool>("checkedBefore");
        QTest::addColumn<bool>("checkedAfter");
        QTest::newRow("check box checks") << false << false << true;
        QTest::newRow("check box unchecks") << false << true << false;
        QTest::newRow("radio checks") << true << false << true;
        QTest::newRow("radio stays checked") << true << true << true;
    }

    void press()
    {
        QFETCH(bool, radio);
        QFETCH(bool, checkedBefore);
        QFETCH(bool, checkedAfter);
        QCheckButton button;
        button.resize(100, 30);
        button.setCheckImage(m_on, m_off);
        button.setButtonType(radio);
        button.setChecked(checkedBefore);
        // Attached after setChecked, so the count covers the press alone. One click is reported
        // even when a checked radio button keeps its state.
        QSignalSpy clicked(&button, &QCheckButton::clicked);
        tk::mouse(&button, QEvent::MouseButtonPress, QPoint(5, 5));
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(button.isChecked(), checkedAfter);
        // 2 and 0 are the values of Qt::Checked and Qt::Unchecked.
        QCOMPARE(button.checkState(), checkedAfter ? 2 : 0);
        QVERIFY(tk::near(tk::pixel(&button, 8, 15), checkedAfter ? QColor(0, 200, 0) : QColor(200, 0, 0)));
    }

    void imageAndCaptionGeometry()
    {
        QCheckButton button;
        button.resize(120, 30);
        button.setCheckImage(m_on, m_off);
        // The 32 pixel source is shown at 16 by 16. In a button 30 high it starts at row (30 - 16)
        // / 2 = 7.
        QCOMPARE(button.imageRect().size(), QSize(16, 16));
        QCOMPARE(button.textRect().left(), 21);
        // Centred vertically: rows 7 to 22 hold the image, row 5 is clear.
        const QImage shot = button.grab().toImage();
        QVERIFY(tk::near(shot.pixelColor(8, 7), QColor(200, 0, 0)));
        QVERIFY(tk::near(shot.pixelColor(8, 22), QColor(200, 0, 0)));
        QVERIFY(!tk::near(shot.pixelColor(8, 5), QColor(200, 0, 0)));
    }

    void adjustSizeFitsCaption()
    {
        QCheckButton button;
        button.resize(300, 20);
        button.setCheckImage(m_on, m_off);
        QFont font("Tahoma");
        font.setPixelSize(12);
        button.setFont(font);
        button.setText("Don't show this window again");
        button.adjustSize();
        // 15 + 6 = 21 is also where the caption starts, so the width ends exactly with the text.
        // The height is left alone.
        QCOMPARE(button.width(), 15 + 6 + QFontMetrics(font).horizontalAdvance("Don't show this window again"));
        QCOMPARE(button.height(), 20);
        // With no caption adjustSize() keeps the width it finds.
        QCheckButton empty;
        empty.resize(50, 20);
        empty.adjustSize();
        QCOMPARE(empty.width(), 50);
    }

    // Painting measures the caption in the font it drew with: the explicit one
    // when set, else the base's family and pixel size.
    void paintedFontDrivesAdjustSize_data()
    {
        QTest::addColumn<bool>("explicitFont");
        QTest::newRow("base family and size") << false;
        QTest::newRow("explicit font wins") << true;
    }

    void paintedFontDrivesAdjustSize()
    {
        QFETCH(bool, explicitFont);
        QCheckButton button;
        button.resize(400, 30);
        button.setCheckImage(m_on, m_off);
        button.setText("Caption text");
        button.setPixelSize(8);
        QFont big("DejaVu Sans");
        big.setPixelSize(24);
        // The qualified name picks the base class's setFont, whatever a plain button.setFont would
        // resolve to.
        if (explicitFont)
            button.QCommonWidget::setFont(big);
        // grab() forces the paint that takes the measurement, so it has to come before
        // adjustSize().
        button.grab();
        button.adjustSize();
        // Starting from the button's own font keeps its other attributes; family, pixel size and
        // weight are then replaced by what the painting is expected to use.
        QFont expected = explicitFont ? big : button.font();
        if (!explicitFont) {
            expected.setFamily("Tahoma");
            expected.setPixelSize(8);
            expected.setWeight(50);
        }
        QCOMPARE(button.width(), 15 + 6 + QFontMetrics(expected).horizontalAdvance("Caption text"));
    }

    void missingImagesDrawNothing()
    {
        QCheckButton button;
        button.resize(60, 20);
        // Neither file exists in m_dir. The button must still paint, here in the checked state
        // with a caption.
        button.setCheckImage(m_dir.filePath("a.png"), m_dir.filePath("b.png"));
        button.setText("Caption");
        button.setChecked(true);
        QVERIFY(!button.grab().isNull());
    }
};

QTEST_MAIN(TestQCheckButton)
#include "test_QCheckButton.moc"
