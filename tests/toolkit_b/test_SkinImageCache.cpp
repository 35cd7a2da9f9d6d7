/*
 * Checks that a skin file is decoded once and its pixels shared, whether it is asked for directly,
 * through QBaseImageDraw or through check box painters. Each test writes real PNG files into a
 * temporary directory, then compares decodeCount() before and after, or the cache keys of the
 * returned images. Clearing the cache before each test keeps entries of one from hiding decodes in
 * the next. The last two tests cover a file replaced while it is cached, and paths that yield no
 * picture.
 */
#include "toolkit_b/controls/QBaseImageDraw.h"
#include "toolkit_b/controls/SkinImageCache.h"

#include <QtTest>

#include <QCheckBox>
#include <QTemporaryDir>

#include "toolkit_b/controls/QBQBaseBoxDraw.h"

// Skin files decoded once per process and shared by every control.
class TestSkinImageCache : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString writePicture(const QString& name, QSize size, QColor colour)
    {
        QImage picture(size, QImage::Format_ARGB32);
        picture.fill(colour);
        const QString path = m_dir.filePath(name);
        // A failed save comes back as an empty path, which a caller can check before using it.
        if (!picture.save(path, "PNG"))
            return QString();
        return path;
    }

private slots:
    void init() { SkinImageCache::clear(); }

    void decodedOnceAndShared()
    {
        const QString path = writePicture("strip.png", QSize(40, 20), Qt::red);
        QVERIFY(!path.isEmpty());
        // Measured as a difference, so the result does not depend on the counter starting at zero.
        const int before = SkinImageCache::decodeCount();
        QImage first = QBaseImageDraw::loadImage(path);
        QVERIFY(!first.isNull());
        QCOMPARE(first.devicePixelRatio(), 2.0);
        // A thousand rows asking for it: one decode, one copy of the pixels.
        for (int i = 0; i < 1000; ++i) {
            const QImage again = QBaseImageDraw::loadImage(path);
            // Equal cache keys mean that both QImage objects refer to the same pixel data; a
            // second decode or a deep copy would get a key of its own.
            QCOMPARE(again.cacheKey(), first.cacheKey());
        }
        const QPixmap p1 = SkinImageCache::pixmap(path, 2.0), p2 = SkinImageCache::pixmap(path, 2.0);
        QCOMPARE(p1.cacheKey(), p2.cacheKey());
        QCOMPARE(p1.devicePixelRatio(), 2.0);
        // 1001 image loads and two pixmap requests together add one decode.
        QCOMPARE(SkinImageCache::decodeCount() - before, 1);
    }

    void controlsShareTheFile()
    {
        const QString on = writePicture("on.png", QSize(64, 16), Qt::green);
        const QString off = writePicture("off.png", QSize(64, 16), Qt::gray);
        const int before = SkinImageCache::decodeCount();
        QList<QCheckBox*> boxes;
        QList<QBQBaseBoxDraw*> draws;
        for (int i = 0; i < 50; ++i) {
            boxes << new QCheckBox;
            draws << new QBQBaseBoxDraw(boxes.last(), enumCheckBox);
            draws.last()->setCheckImage(on, off, QString(), false, false);
        }
        // 50 painters with two files each make 100 requests, yet only two decodes.
        QCOMPARE(SkinImageCache::decodeCount() - before, 2);
        // The painters go before the check boxes they were built on, so none outlives its box.
        qDeleteAll(draws);
        qDeleteAll(boxes);
    }

    void changedFileIsReadAgain()
    {
        const QString path = writePicture("bg.png", QSize(10, 10), Qt::blue);
        const QImage old = SkinImageCache::image(path, 2.0);
        QCOMPARE(old.size(), QSize(10, 10));
        // A skin replaced while the program runs.
        QVERIFY(!writePicture("bg.png", QSize(30, 12), Qt::yellow).isEmpty());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // The time is pushed a minute ahead so that it differs from the first version's even when
        // both saves fall within one tick of the file system's clock.
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
        file.close();
        const QImage fresh = SkinImageCache::image(path, 2.0);
        QCOMPARE(fresh.size(), QSize(30, 12));
        QCOMPARE(QColor(fresh.pixel(5, 5)), QColor(Qt::yellow));
        // The copy a control holds is untouched.
        QCOMPARE(QColor(old.pixel(5, 5)), QColor(Qt::blue));
    }

    void unreadableGivesNull_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("missing") << "none.png" << QByteArray();
        QTest::newRow("not a picture") << "text.png" << QByteArray("not a picture");
        QTest::newRow("empty path") << "" << QByteArray();
    }

    void unreadableGivesNull()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        // filePath() would turn an empty name into the directory's own path, so the empty case
        // bypasses it.
        const QString path = name.isEmpty() ? QString() : m_dir.filePath(name);
        // The rows without content create no file, so "missing" names a path where nothing exists.
        if (!content.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        QVERIFY(SkinImageCache::image(path).isNull());
        QVERIFY(SkinImageCache::pixmap(path).isNull());
    }
};

QTEST_MAIN(TestSkinImageCache)
#include "test_SkinImageCache.moc"
