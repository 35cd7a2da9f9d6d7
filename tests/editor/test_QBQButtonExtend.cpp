/*
 * Checks how the extended button takes a tag picture, where it draws it, and how it paints its
 * colour swatch. Pictures are generated in memory and, depending on the data row, given to
 * setTagImg as raw bytes, as an image or as a file path. Drawing is checked by grabbing the button
 * and reading single pixels, so the sample points have to stay clear of colour borders. Sizes and
 * base look come from QVEInitCtrlStyle, which has to run before a grab.
 */
#include "editor/QBQButtonExtend.h"
#include "editor/QVEInitCtrlStyle.h"

#include <QBuffer>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// 40 × 20: blue left half, yellow right half.
QImage tagPicture()
{
    // The two fills together cover all 40 columns, which matters because a new QImage has
    // undefined pixels.
    QImage image(40, 20, QImage::Format_ARGB32);
    QPainter p(&image);
    p.fillRect(0, 0, 20, 20, Qt::blue);
    p.fillRect(20, 0, 20, 20, Qt::yellow);
    return image;
}

QByteArray encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

} // namespace

class TestQBQButtonExtend : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void tagImageForms_data()
    {
        // "form" selects which setTagImg overload is called, "input" holds the encoded bytes, and
        // "shown" is both the expected return value and the expected state afterwards.
        QTest::addColumn<QString>("form");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<bool>("shown");
        const QByteArray png = encoded(tagPicture(), "PNG");
        QTest::newRow("PNG bytes") << "bytes" << png << true;
        QTest::newRow("JPEG bytes") << "bytes" << encoded(tagPicture(), "JPG") << true;
        QTest::newRow("garbage bytes") << "bytes" << QByteArray("not a picture at all") << false;
        // A PNG's 8-byte signature and its header chunk take 33 bytes, so a cut at 30 ends inside
        // that first chunk.
        QTest::newRow("cut PNG") << "bytes" << png.left(30) << false;
        QTest::newRow("no bytes") << "bytes" << QByteArray() << false;
        QTest::newRow("image") << "image" << png << true;
        QTest::newRow("null image") << "image" << QByteArray() << false;
        QTest::newRow("path") << "path" << png << true;
        QTest::newRow("empty path") << "path" << QByteArray() << false;
        QTest::newRow("text path") << "text" << png << true;
        QTest::newRow("garbage file") << "path" << QByteArray("garbage") << false;
    }
    void tagImageForms()
    {
        QFETCH(QString, form);
        QFETCH(QByteArray, input);
        QFETCH(bool, shown);
        QBQButtonExtend button;
        button.resize(78, 22);
        const QRect rect(2, 2, 20, 18);
        // A shown picture is replaced by a failed one: the button shows none.
        QVERIFY(button.setTagImg(rect, tagPicture()));
        bool result = false;
        if (form == "bytes") {
            // The length is passed explicitly because encoded pictures contain zero bytes, at
            // which a plain char pointer would end the string.
            result = button.setTagImg(rect, std::string(input.constData(), size_t(input.size())));
        } else if (form == "image") {
            // fromData gives a null image for empty input, which is how the "null image" row gets
            // its value.
            result = button.setTagImg(rect, QImage::fromData(input));
        } else if (form == "text") {
            const QString path = m_dir.filePath("text.png");
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(input);
            file.close();
            result = button.setTagImg(rect, path.toUtf8().constData());
        } else {
            QString path;
            if (!input.isEmpty()) {
                // The row name becomes part of the file name with its spaces removed, so "garbage
                // file" writes taggarbagefile.png. Empty input skips this block and leaves the
                // path empty.
                path = m_dir.filePath(QString("tag%1.png").arg(QTest::currentDataTag()).remove(' '));
                QFile file(path);
                QVERIFY(file.open(QIODevice::WriteOnly));
                // The QFile closes at the end of this block, so the bytes are on disk before
                // setTagImg reads the path.
                file.write(input);
            }
            result = button.setTagImg(rect, path);
        }
        QCOMPARE(result, shown);
        QCOMPARE(button.hasTagImg(), shown);
        if (shown)
            QCOMPARE(button.tagRect(), rect);
        // An empty draw rectangle proves that the picture set at the start was dropped and not
        // merely reported as failed.
        QCOMPARE(button.tagDrawRect().isEmpty(), !shown);
    }

    void tagIsDrawnCentredOverTheBackground()
    {
        QBQButtonExtend button;
        QVEInitCtrlStyle::SetBQButton(&button, 78, 22);
        // The 40 × 20 picture is scaled to 20 × 10 in a 20 × 20 rectangle; the spare 10 rows are
        // split, so it starts at y = 5.
        QVERIFY(button.setTagImg(QRect(10, 0, 20, 20), tagPicture()));
        // Wider than high: full width, centred vertically.
        QCOMPARE(button.tagDrawRect(), QRect(10, 5, 20, 10));
        QImage shot = button.grab().toImage();
        QCOMPARE(shot.pixelColor(60, 11), QColor(255, 0, 0)); // the default fill
        QCOMPARE(shot.pixelColor(12, 2), QColor(255, 0, 0));  // above the picture
        // The drawn picture spans x 10 to 29 and changes colour at 20; 13 and 27 keep away from
        // that edge, where scaling may blend the colours.
        QCOMPARE(shot.pixelColor(13, 10), QColor(Qt::blue));
        QCOMPARE(shot.pixelColor(27, 10), QColor(Qt::yellow));

        button.setBackgroundColor(QColor(51, 50, 62));
        shot = button.grab().toImage();
        QCOMPARE(shot.pixelColor(60, 11), QColor(51, 50, 62));

        // A square picture fills its rectangle.
        QImage square(10, 10, QImage::Format_ARGB32);
        square.fill(Qt::green);
        // The 10 × 10 picture is smaller than its rectangle, so this also shows that pictures are
        // scaled up.
        button.setTagImg(QRect(0, 0, 22, 22), square);
        QCOMPARE(button.tagDrawRect(), QRect(0, 0, 22, 22));
    }

    void swatch()
    {
        QBQButtonExtend button;
        // Before styling, the icon colour is black and the swatch rectangle is invalid;
        // SetBQButtonEx supplies the rectangle, SetBQButton does not.
        QCOMPARE(button.iconColor(), QColor(0, 0, 0));
        QVERIFY(!button.iconColorRect().isValid());
        QVEInitCtrlStyle::SetBQButtonEx(&button, 78, 22);
        button.setIconColor(QColor(10, 200, 30));
        QImage shot = button.grab().toImage();
        QCOMPARE(shot.pixelColor(12, 10), QColor(10, 200, 30));
        QCOMPARE(shot.pixelColor(5, 3), QColor(128, 128, 128));
        QCOMPARE(shot.pixelColor(20, 18), QColor(128, 128, 128));

        // Without a rectangle no swatch is drawn; a transparent one lets the face through.
        QBQButtonExtend plain;
        QVEInitCtrlStyle::SetBQButton(&plain, 78, 22);
        plain.setIconColor(QColor(10, 200, 30));
        // The face colour is measured at the swatch's sample point on a button without a swatch,
        // then reused below as the expected value for the transparent one.
        const QColor face = plain.grab().toImage().pixelColor(12, 10);
        QVERIFY(face != QColor(10, 200, 30));
        button.setIconColor(QColor(10, 200, 30, 0));
        QCOMPARE(button.grab().toImage().pixelColor(12, 10), face);
    }
};

QTEST_MAIN(TestQBQButtonExtend)
#include "test_QBQButtonExtend.moc"
