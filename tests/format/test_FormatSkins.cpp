// The format dialog's skin images: listed by the skin tool with the frame
// sizes the dialog is laid out for, painted into the resource folder, and an
// icon for every profile of both shipped catalogues.
#include "common/QIAnyUtil.h"
#include "common/QPlistRead.h"

#include <QImage>
#include <QtTest>

#include "tests/TestSkins.h"

// Compares three things for every image: what the skin tool lists, the size of the file in the
// resource folder, and whether it has visible pixels. The tool is run once in initTestCase, and
// the listing, keyed by path, serves the tests after it. Icon names are read from the catalogues,
// so a new profile is covered without a change here.
class TestFormatSkins : public QObject
{
    Q_OBJECT

    QHash<QString, QPair<QSize, int>> m_listed;

    // Looks at every second pixel in both directions and stops at the first visible one. An image
    // that failed to load has no size and counts as unpainted.
    static bool painted(const QImage& image)
    {
        for (int y = 0; y < image.height(); y += 2)
            for (int x = 0; x < image.width(); x += 2)
                if (qAlpha(image.pixel(x, y)) > 0)
                    return true;
        return false;
    }

private slots:
    void initTestCase()
    {
        const TestSkins::Listing listing = TestSkins::list(QStringLiteral(SKINGEN_PATH));
        QVERIFY(listing.finished);
        QCOMPARE(listing.exitCode, 0);
        m_listed = listing.images;
        // An empty listing is caught here, once, and not as a failure of each image.
        QVERIFY(!m_listed.isEmpty());
    }

    void dialogImages_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("pixels");
        QTest::addColumn<int>("frames");
        // Frames lie side by side, so the width divides by the frame count: 720 / 4 = 180 for a
        // tab, 128 / 4 = 32 for the settings button.
        QTest::newRow("tab") << "/image/Format_Dlg/tab_btn_bg_image.png" << QSize(720, 50) << 4;
        // Four frames of 196 pixels: the tile states draw x 0, 196 and 392.
        QTest::newRow("tile") << "/image/Format_Dlg/format_item.png" << QSize(784, 152) << 4;
        QTest::newRow("settings") << "/image/Format_Dlg/btn_settings.png" << QSize(128, 32) << 4;
        QTest::newRow("preset arrow") << "/image/Format_Dlg/btn_quality.png" << QSize(40, 8) << 4;
    }

    void dialogImages()
    {
        QFETCH(QString, path);
        QFETCH(QSize, pixels);
        QFETCH(int, frames);
        QVERIFY2(m_listed.contains(path), qPrintable(path));
        // A listed entry holds the strip's full pixel size first and its frame count second.
        QCOMPARE(m_listed.value(path).first, pixels);
        QCOMPARE(m_listed.value(path).second, frames);
        const QImage image(QIAnyUtil::getResourcePath() + path);
        // A file that is missing or unreadable loads as a null image, whose size cannot match.
        QCOMPARE(image.size(), pixels);
        QVERIFY(painted(image));
    }

    void everyProfileHasItsIcon_data()
    {
        QTest::addColumn<QString>("catalogue");
        QTest::newRow("encoding") << "/profile/profiles_mac.plist";
        QTest::newRow("high speed") << "/profile/profiles_mac_Lossless.plist";
    }

    void everyProfileHasItsIcon()
    {
        QFETCH(QString, catalogue);
        QPlistRead reader((QIAnyUtil::getResourcePath() + catalogue).toStdString());
        QVERIFY(reader.isLoaded());
        int icons = 0;
        for (const std::string& category : reader.getCategories()) {
            const std::vector<FormatBaseInfo*>* list = reader.getCategoriesInfoList(category);
            QVERIFY(list);
            for (const FormatBaseInfo* info : *list) {
                const QString path = QString("/image/Format/icon_%1.png").arg(QString::fromStdString(info->icon));
                // For an unlisted path value() returns a default pair with an invalid size, so one
                // comparison covers both a missing entry and a wrong size.
                QVERIFY2(m_listed.value(path).first == QSize(74, 74), qPrintable(path));
                const QImage image(QIAnyUtil::getResourcePath() + path);
                QCOMPARE(image.size(), QSize(74, 74));
                QVERIFY(painted(image));
                ++icons;
            }
        }
        // Without this count, catalogues with no profiles would pass, as the loops would check
        // nothing.
        QVERIFY(icons > 0);
    }
};

QTEST_GUILESS_MAIN(TestFormatSkins)
#include "test_FormatSkins.moc"
