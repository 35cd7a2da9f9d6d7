/*
 * Assembles small WAVE files in memory and checks which INFO entries RiffInfoTagBlock reads from
 * them and which bytes it writes back. The helpers nest: chunk() makes the pieces, info() wraps
 * them in a LIST, and riff() adds the file header. Expected results come largely from the same
 * helpers, so many tests can compare whole files. A test constructs a block on a GrowingStream,
 * edits items(), calls write(), and then looks at the stream's bytes or reads them with a second
 * block.
 */
#include "tests/tags/TagTestSupport.h"

#include "tags/RiffInfoTagBlock.h"
#include "tags/TagItemList.h"

#include <QtTest>

namespace {

QByteArray chunk(const char* id, const QByteArray& data)
{
    // The size field leaves out the pad byte added below: 101 bytes of data give a size of 101 but
    // take up 8 + 102 bytes. The id must have at least four characters.
    QByteArray c = QByteArray(id, 4) + le32(uint32_t(data.size())) + data;
    if (data.size() & 1)
        c += char(0);
    return c;
}

QByteArray fmtChunk()
{
    // Sixteen bytes: 8000 samples a second at 16 bits mono make 16000 bytes a second and 2 bytes a
    // frame.
    QByteArray f;
    f += QByteArray("\x01\x00\x01\x00", 4); // PCM, mono
    f += le32(8000);
    f += le32(16000);
    f += QByteArray("\x02\x00\x10\x00", 4);
    return chunk("fmt ", f);
}

QByteArray riff(const QByteArray& chunks, int sizeOverride = -1)
{
    // The RIFF size counts everything after its own field, so it is the chunks plus 4 for "WAVE".
    // Any override from 0 up is written as given, which lets a test store a wrong size.
    return QByteArray("RIFF") + le32(sizeOverride >= 0 ? uint32_t(sizeOverride) : uint32_t(chunks.size() + 4)) +
        "WAVE" + chunks;
}

QByteArray info(const QByteArray& subchunks, const char* type = "INFO")
{
    return chunk("LIST", QByteArray(type, 4) + subchunks);
}

QString fieldText(TagItemList* list, int field)
{
    // The first item of the field wins. An absent field gives an empty string, which the "other
    // list" row expects.
    for (int i = 0; i < list->count(); ++i) {
        if (list->getItem(i).fieldId == field)
            return textOf(list->getItem(i).data);
    }
    return QString();
}

uint32_t riffSizeOf(const QByteArray& b)
{
    // The casts keep a byte of 0x80 or more from being sign-extended where char is signed, which
    // would spoil the higher bits.
    return uint32_t((unsigned char)b[4]) | uint32_t((unsigned char)b[5]) << 8 | uint32_t((unsigned char)b[6]) << 16 |
        uint32_t((unsigned char)b[7]) << 24;
}

} // namespace

class TestRiffInfoTagBlock : public QObject
{
    Q_OBJECT
private slots:
    void readInfo_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("value");
        const QByteArray data = chunk("data", QByteArray(100, 1));
        QTest::newRow("INAM") << riff(fmtChunk() + data + info(chunk("INAM", "Song\0"))) << 0 << "Song";
        // The 101 data bytes are followed by a pad byte. A reader that steps by the size alone
        // would look for the LIST one byte too early.
        QTest::newRow("odd data before") << riff(fmtChunk() + chunk("data", QByteArray(101, 1)) +
                                                 info(chunk("INAM", "Odd\0")))
                                         << 0 << "Odd";
        // The unknown ISFT comes first, so the reader has to step over it to reach the track
        // number.
        QTest::newRow("ITRK") << riff(fmtChunk() + data + info(chunk("ISFT", "x\0") + chunk("ITRK", "3\0"))) << 5
                              << "3";
        // An INAM inside a LIST of another type is not a title.
        QTest::newRow("other list") << riff(fmtChunk() + data + info(chunk("INAM", "No\0"), "adtl")) << 0 << "";
    }

    void readInfo()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, field);
        QFETCH(QString, value);
        GrowingStream s(file);
        // Starting at 1 shows that the constructor itself reports success.
        int error = 1;
        RiffInfoTagBlock block(&s, &error);
        QCOMPARE(error, 0);
        QCOMPARE(fieldText(block.items(), field), value);
    }

    void notRiff()
    {
        GrowingStream s(QByteArray("RIFX....WAVEfmt "));
        int error = 0;
        RiffInfoTagBlock block(&s, &error);
        QCOMPARE(error, -1);
        // The literal is split because the A of "AVI " is a hex digit and would otherwise become
        // part of the \x00 escape.
        GrowingStream avi(QByteArray("RIFF\x04\x00\x00\x00"
                                     "AVI ",
                                     12));
        RiffInfoTagBlock b2(&avi, &error);
        QCOMPARE(error, -1);
    }

    void writeNewList_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QByteArray>("sub");
        // "Hi" and its terminator make 3 bytes, rounded up to 4 with another zero that the size
        // includes. "Abc" with its terminator is 4 already, so both subchunks take 12 bytes.
        QTest::newRow("Hi") << "Hi" << QByteArray("INAM\x04\x00\x00\x00Hi\x00\x00", 12);
        QTest::newRow("Abc") << "Abc"
                             << QByteArray("INAM\x04\x00\x00\x00"
                                           "Abc\x00",
                                           12);
    }

    void writeNewList()
    {
        QFETCH(QString, title);
        QFETCH(QByteArray, sub);
        // The file already has a LIST, but of type adtl, so the writer must leave it alone and
        // append an INFO list.
        const QByteArray body = fmtChunk() + chunk("data", QByteArray(100, 1)) + info(chunk("labl", "x\0"), "adtl");
        GrowingStream s(riff(body));
        int error = 0;
        RiffInfoTagBlock block(&s, &error);
        const std::wstring w = title.toStdWString();
        block.items()->addText(2, 0, TagTextEncoding::Utf32, w.c_str());
        // Field 9 has no place in an INFO list. The write still succeeds, and the item is gone
        // from the list afterwards.
        block.items()->addText(2, 9, TagTextEncoding::Utf32, L"not storable");
        QCOMPARE(block.write(), 0);
        // The size is 4 for "INFO" plus the 12 bytes of the subchunk.
        const QByteArray list = QByteArray("LIST") + le32(4 + 12) + "INFO" + sub;
        QCOMPARE(s.bytes, riff(body + list));
        QCOMPARE(block.items()->count(), 1);
    }

    void rewriteAndClear()
    {
        const QByteArray head = fmtChunk() + chunk("data", QByteArray(100, 1));
        // A chunk behind the list shows that later data moves correctly when the list shrinks or
        // disappears.
        const QByteArray tail = chunk("smpl", QByteArray(20, 2));
        const QByteArray unknown = chunk("ISFT", "Lavf\0");
        GrowingStream s(riff(head + info(chunk("ITRK", QByteArray("3\0", 2)) + unknown) + tail));
        int error = 0;
        // The explicit length of 2 keeps the terminator. A bare literal would be cut at its first
        // zero and give one byte.
        RiffInfoTagBlock block(&s, &error);
        QCOMPARE(fieldText(block.items(), 5), QString("3"));
        QCOMPARE(block.write(), 0);
        // The track the caller did not set stays as it was read, and so does the unknown chunk.
        QCOMPARE(s.bytes, riff(head + info(chunk("ITRK", QByteArray("3\0", 2)) + unknown) + tail));

        block.items()->clear();
        // The track goes, but the unknown ISFT keeps the list alive.
        QCOMPARE(block.write(), 0);
        QCOMPARE(s.bytes, riff(head + info(unknown) + tail));

        GrowingStream plain(riff(head + info(chunk("INAM", "x\0")) + tail));
        RiffInfoTagBlock b2(&plain, &error);
        b2.items()->clear();
        QCOMPARE(b2.write(), 0);
        // Nothing is left in this list, so its LIST header is removed as well and the RIFF size
        // drops accordingly.
        QCOMPARE(plain.bytes, riff(head + tail));
        // With no items and no list in the file there is nothing to write, which is reported as 1.
        QCOMPARE(b2.write(), 1);
    }

    void brokenRiffSizes_data()
    {
        QTest::addColumn<int>("riffSize");
        QTest::newRow("zero") << 0;
        QTest::newRow("beyond the file") << 0x7FFFFF00;
        QTest::newRow("too small") << 4;
    }

    void brokenRiffSizes()
    {
        QFETCH(int, riffSize);
        const QByteArray body = fmtChunk() + chunk("data", QByteArray(100, 1));
        const QByteArray original = riff(body, riffSize);
        GrowingStream s(original);
        int error = 0;
        RiffInfoTagBlock block(&s, &error);
        QCOMPARE(error, 0);
        block.items()->addText(2, 0, TagTextEncoding::Utf32, L"Hi");
        QCOMPARE(block.write(), 0);
        // "WAVE" stays in place and every original byte is kept.
        QCOMPARE(s.bytes.mid(8, 4), QByteArray("WAVE"));
        const int listAt = s.bytes.indexOf("LIST");
        QVERIFY(listAt >= 12);
        QVERIFY(listAt + 24 <= s.bytes.size());
        QCOMPARE(s.bytes.left(listAt).mid(8), original.left(listAt).mid(8));
        // The new list takes 24 bytes: 8 of LIST header, 4 of "INFO" and 12 for the title.
        QCOMPARE(s.bytes.size(), original.size() + 24);
        // A size of 4 covers only "WAVE", so the chunks lie outside the declared RIFF. For that
        // row the new size is left unchecked.
        if (riffSize != 4)
            QCOMPARE(riffSizeOf(s.bytes), uint32_t(s.bytes.size() - 8));
        RiffInfoTagBlock again(&s, &error);
        QCOMPARE(fieldText(again.items(), 0), QString("Hi"));
    }

    void oddLastChunkWithoutPad()
    {
        // The file ends right after an odd chunk: the new list starts on an even offset.
        QByteArray body = fmtChunk() + QByteArray("data") + le32(3) + "abc";
        // 12 header bytes, 24 for the format chunk and 11 for the data chunk make 47, so the list
        // can start at 48 at the earliest.
        GrowingStream s(riff(body, body.size() + 4));
        int error = 0;
        RiffInfoTagBlock block(&s, &error);
        block.items()->addText(2, 0, TagTextEncoding::Utf32, L"Hi");
        QCOMPARE(block.write(), 0);
        const int listAt = s.bytes.indexOf("LIST");
        // This also fails when no list was written, as -1 % 2 is -1.
        QCOMPARE(listAt % 2, 0);
        RiffInfoTagBlock again(&s, &error);
        QCOMPARE(fieldText(again.items(), 0), QString("Hi"));
    }

    // A title-only write keeps every other chunk byte for byte, two artists
    // and two comments included; a new value keeps its chunk's id.
    void titleOnlyWriteKeepsEveryOtherChunk()
    {
        const QByteArray head = fmtChunk() + chunk("data", QByteArray(100, 1));
        const QByteArray items =
            chunk("IART", "One\0") + chunk("IART", "Two\0") + chunk("ICMT", "visible\0") + chunk("CMNT", "second\0");
        const QByteArray unknown = chunk("ISFT", "Lavf\0") + chunk("IKEY", "words\0");
        GrowingStream s(riff(head + info(chunk("TITL", "Old\0") + items + unknown)));
        int error = 0;
        RiffInfoTagBlock block(&s, &error);
        // The title, both artists and both comments are items; ISFT and IKEY are not.
        QCOMPARE(block.items()->count(), 5);
        QCOMPARE(block.items()->getItem(0).fieldId, 0);
        // The size is in bytes: three wide characters of four bytes each.
        QCOMPARE(block.items()->setItem(0, TagItem{2, 0, 0, 12, L"New"}), 0);
        QCOMPARE(block.write(), 0);
        // The LIST starts after the 12 header bytes and the head. The new title is written behind
        // the kept items and ahead of the unknown chunks, still as TITL and not as INAM.
        QCOMPARE(s.bytes.mid(head.size() + 12), info(items + chunk("TITL", QByteArray("New\0", 4)) + unknown));
        QCOMPARE(riffSizeOf(s.bytes), uint32_t(s.bytes.size() - 8));
    }
};

QTEST_GUILESS_MAIN(TestRiffInfoTagBlock)
#include "test_RiffInfoTagBlock.moc"
