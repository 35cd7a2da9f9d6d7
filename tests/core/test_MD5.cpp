/*
 * Checks the MD5 class against known digests, in one go and in pieces, and pins down what its
 * calls do before and after finalize.
 */
#include "core/MD5.h"

#include <QtTest>
#include <sstream>

class TestMD5 : public QObject
{
    Q_OBJECT
private slots:
    void digests_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("hex");
        QTest::newRow("empty") << QByteArray() << "d41d8cd98f00b204e9800998ecf8427e";
        QTest::newRow("abc") << QByteArray("abc") << "900150983cd24fb0d6963f7d28e17f72";
        // 64 bytes fill exactly one MD5 block, so the padding has to go into a second one.
        QTest::newRow("block boundary") << QByteArray(64, 'a') << "014842d480b571495a4a0363793f7367";
        // The expected value comes from Qt's own MD5, an independent implementation.
        QTest::newRow("path")
            << QByteArray("/home/u/Videos/clip.mp4")
            << QString(QCryptographicHash::hash("/home/u/Videos/clip.mp4", QCryptographicHash::Md5).toHex());
    }
    void digests()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, hex);
        QCOMPARE(QString::fromStdString(MD5(text.toStdString()).hexdigest()), hex);

        // The same bytes fed in uneven pieces give the same digest.
        MD5 pieces;
        // Steps of 7 do not divide the block size: 64 bytes arrive as nine pieces of 7 and one of
        // 1. For the empty text the loop makes no call at all.
        for (int i = 0; i < text.size(); i += 7)
            pieces.update(text.constData() + i, unsigned(qMin(7, text.size() - i)));
        pieces.finalize();
        QCOMPARE(QString::fromStdString(pieces.md5()), hex);
    }

    void notFinalized()
    {
        MD5 md5;
        md5.update("abc", 3);
        // Before finalize the digest reads as an empty string. Afterwards further updates and a
        // second finalize change nothing, so the result is still that of "abc".
        QCOMPARE(md5.hexdigest(), std::string());
        md5.finalize();
        md5.update("more", 4);
        md5.finalize();
        QCOMPARE(md5.hexdigest(), std::string("900150983cd24fb0d6963f7d28e17f72"));
        std::ostringstream out;
        out << md5;
        QCOMPARE(out.str(), md5.hexdigest());
    }
};

QTEST_APPLESS_MAIN(TestMD5)
#include "test_MD5.moc"
