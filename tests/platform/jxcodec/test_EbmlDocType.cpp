/*
 * Builds EBML file heads byte by byte and checks the DocType string that jx::EbmlDocType::read
 * finds in each. Every row of heads_data pairs a head with the expected answer, and heads runs
 * once per row on a copy of those bytes. Malformed and truncated heads expect an empty string.
 */
#include <QtTest>

#include "platform/jxcodec/src/input/EbmlDocType.h"

// The DocType reader meets file heads from outside: cut off, malformed or
// lying about sizes, it must answer "" without reading past the bytes.
class TestEbmlDocType : public QObject
{
    Q_OBJECT
private slots:
    void heads_data();
    void heads();
};

static QByteArray bytes(std::initializer_list<int> list)
{
    QByteArray b;
    for (int v : list)
        b.append(char(v));
    return b;
}

void TestEbmlDocType::heads_data()
{
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<QString>("docType");
    const QByteArray ebml = bytes({0x1A, 0x45, 0xDF, 0xA3});
    // EBMLVersion 1, then DocType.
    const QByteArray version = bytes({0x42, 0x86, 0x81, 0x01});
    // Size bytes carry a leading marker bit: 0x8F means 15, which is 4 for the version element, 3
    // for the DocType id and size, and 8 for the text.
    QTest::newRow("matroska") << ebml + bytes({0x8F}) + version + bytes({0x42, 0x82, 0x88}) + "matroska"
                              << "matroska";
    QTest::newRow("webm, eight-byte size") << ebml + bytes({0x01, 0, 0, 0, 0, 0, 0, 0x0B}) + version +
            bytes({0x42, 0x82, 0x84}) + "webm" +
            QByteArray(3, 'x') << "webm";
    QTest::newRow("NUL padded") << ebml + bytes({0x89, 0x42, 0x82, 0x86}) + QByteArray("webm\0\0", 6) << "webm";
    QTest::newRow("no DocType") << ebml + bytes({0x84}) + version << "";
    // The literal is split because \x20 would otherwise take the f of ftyp as a further hex digit.
    QTest::newRow("not EBML") << QByteArray("\0\0\0\x20"
                                            "ftypisom",
                                            12)
                              << "";
    QTest::newRow("cut in the id") << bytes({0x1A, 0x45}) << "";
    QTest::newRow("cut in the DocType") << ebml + bytes({0x8F}) + bytes({0x42, 0x82, 0x88}) + "matr"
                                        << "";
    // The header holds 4 bytes, yet 0xFF puts 127 in the DocType's size field.
    QTest::newRow("DocType longer than the header") << ebml + bytes({0x84, 0x42, 0x82, 0xFF, 0x7F}) << "";
    QTest::newRow("zero vint") << ebml + bytes({0x00, 0x42}) << "";
    QTest::newRow("empty") << QByteArray() << "";
}

void TestEbmlDocType::heads()
{
    QFETCH(QByteArray, head);
    QFETCH(QString, docType);
    // An exact-size copy, so that the sanitizer build sees any over-read.
    std::vector<uint8_t> exact(head.begin(), head.end());
    QCOMPARE(QString::fromStdString(jx::EbmlDocType::read(exact.data(), exact.size())), docType);
}

QTEST_APPLESS_MAIN(TestEbmlDocType)
#include "test_EbmlDocType.moc"
