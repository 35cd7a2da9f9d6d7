/*
 * Checks how ApeTagBlock reads, edits and writes an APE tag at the end of a stream held in memory.
 * Small builders produce expected and input bytes by hand, so the tests compare raw layout and not
 * just what the class reads back from itself. A typical test puts fake MPEG frames and a tag into
 * a GrowingStream, opens a block on it, changes the item list, calls write() and then inspects
 * s.bytes. The audio in front and an ID3v1 trailer behind the tag must come through unchanged.
 */
#include "tests/tags/TagTestSupport.h"

#include "tags/ApeTagBlock.h"
#include "tags/TagItemList.h"

#include <QtTest>

namespace {

// Item layout: value length, flags, key, one zero byte, value. The length counts the value alone,
// so "Title" with "Hi" stores 2 and takes 8 + 5 + 1 + 2 = 16 bytes.
QByteArray apeItem(const QByteArray& key, const QByteArray& value, uint32_t flags = 0)
{
    return le32(uint32_t(value.size())) + le32(flags) + key + QByteArray(1, 0) + value;
}

// Header and footer share this 32-byte form: 8 for the name, four 32-bit numbers, 8 zero bytes.
// They differ in the flags.
QByteArray apeFrame(uint32_t version, uint32_t size, uint32_t count, uint32_t flags)
{
    return QByteArray("APETAGEX") + le32(version) + le32(size) + le32(count) + le32(flags) + QByteArray(8, 0);
}

QByteArray apeTag(const QList<QByteArray>& items, uint32_t version = 2000, bool header = true)
{
    QByteArray body;
    for (const QByteArray& i : items)
        body += i;
    // The size field covers the items and the footer but leaves the header out. A 16-byte body
    // gives 48, although the tag takes 80 bytes in the file.
    const uint32_t size = uint32_t(body.size() + 32);
    QByteArray out;
    if (header)
        out += apeFrame(version, size, uint32_t(items.size()), 0xA0000000u);
    // Bit 31 says that the tag has a header, and bit 29 marks the frame that is the header. So the
    // header carries both bits, the footer carries bit 31, and a tag without a header has neither.
    return out + body + apeFrame(version, size, uint32_t(items.size()), header ? 0x80000000u : 0);
}

// An ID3v1 trailer is 128 bytes long: the 3 of "TAG" and 125 padded with zeros.
QByteArray id3v1()
{
    return QByteArray("TAG") + QByteArray("Trailer").leftJustified(125, '\0');
}

// Gives the text of the first item with this field id, so a second item of the same field goes
// unnoticed. A missing field gives a null string.
QString fieldText(TagItemList* list, int field)
{
    for (int i = 0; i < list->count(); ++i) {
        if (list->getItem(i).fieldId == field)
            return textOf(list->getItem(i).data);
    }
    return QString();
}

} // namespace

class TestApeTagBlock : public QObject
{
    Q_OBJECT
private slots:
    void titleHiIsEightyBytes()
    {
        const QByteArray audio = mpegFrames(3);
        GrowingStream s(audio);
        // Starts at 1 so that the check for 0 proves the constructor sets it.
        int error = 1;
        ApeTagBlock block(&s, &error);
        QCOMPARE(error, 0);
        block.items()->addText(6, 0, TagTextEncoding::Utf32, L"Hi");
        QCOMPARE(block.write(), 0);
        const QByteArray expected =
            apeFrame(2000, 48, 1, 0xA0000000u) + apeItem("Title", "Hi") + apeFrame(2000, 48, 1, 0x80000000u);
        QCOMPARE(expected.size(), 80);
        // Comparing from the end of the audio to the end of the stream also catches stray bytes
        // behind the footer.
        QCOMPARE(s.bytes.mid(audio.size()), expected);
        QCOMPARE(s.bytes.left(audio.size()), audio);
    }

    void tagBeforeId3v1KeepsTrailerLast()
    {
        const QByteArray audio = mpegFrames(2);
        // The keys are written as "TITLE" and "artist" on purpose: lookup must ignore case.
        GrowingStream s(audio + apeTag({apeItem("TITLE", "Old"), apeItem("artist", "Someone")}) + id3v1());
        int error = 0;
        ApeTagBlock block(&s, &error);
        QCOMPARE(fieldText(block.items(), 0), QString("Old"));
        QCOMPARE(fieldText(block.items(), 1), QString("Someone"));
        // The start is the offset of the header, not of the first item.
        QCOMPARE(block.start(), int64_t(audio.size()));
        block.items()->clear();
        // The new name is longer than what it replaces, so the tag has to grow while the trailer
        // stays last.
        block.items()->addText(6, 2, TagTextEncoding::Utf32, L"A much longer album name than before");
        QCOMPARE(block.write(), 0);
        QVERIFY(s.bytes.startsWith(audio));
        QVERIFY(s.bytes.endsWith(id3v1()));
        // A second block on the same stream proves that the text reached the bytes and not just
        // the first block's list.
        ApeTagBlock again(&s, &error);
        QCOMPARE(fieldText(again.items(), 2), QString("A much longer album name than before"));

        // Without a tag, a new one goes in front of the trailer.
        GrowingStream plain(audio + id3v1());
        ApeTagBlock fresh(&plain, &error);
        fresh.items()->addText(6, 0, TagTextEncoding::Utf32, L"Hi");
        QCOMPARE(fresh.write(), 0);
        // A one-item "Hi" tag takes 80 bytes and the trailer 128.
        QCOMPARE(plain.bytes.size(), audio.size() + 80 + 128);
        QVERIFY(plain.bytes.endsWith(id3v1()));
    }

    void versionOneAutoDetected()
    {
        GrowingStream s(mpegFrames(1) +
                        apeTag({apeItem("Title", "Caf\xC3\xA9"), apeItem("Album", "\xC4\xE3")}, 1000, false));
        int error = 0;
        ApeTagBlock block(&s, &error);
        QCOMPARE(fieldText(block.items(), 0), QString::fromUtf8("Café"));
        QCOMPARE(fieldText(block.items(), 2), QString::fromUtf8("你"));
        QCOMPARE(block.write(), 0);
        // An unedited write turns version 1000 into 2000, adds a header and stores UTF-8. "Café"
        // takes 5 bytes, giving an item of 8 + 5 + 1 + 5 = 19; the album character takes 3, giving
        // 17. With the footer the size is 68.
        QVERIFY(s.bytes.contains(apeFrame(2000, 32 + 19 + 17, 2, 0xA0000000u)));
    }

    void coverKeys_data()
    {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("cover");
        const QByteArray png = pngBytes();
        // A cover value is a file name, a zero byte and the picture. The explicit length 6 keeps
        // that zero in the array.
        QTest::newRow("back") << QByteArray("Cover Art (Back)") << QByteArray("b.png\0", 6) + png << true;
        QTest::newRow("plain") << QByteArray("cover art") << QByteArray("b.png\0", 6) + png << true;
        // This key also begins with "Cover Art", so a plain prefix match would wrongly take it for
        // a picture.
        QTest::newRow("artist") << QByteArray("Cover Artist") << QByteArray("someone") << false;
        // Without a zero byte there is no end to the file name, so no picture can be found and the
        // item stays out of the list.
        QTest::newRow("no name end") << QByteArray("Cover Art (front)") << QByteArray("abc") << false;
    }

    void coverKeys()
    {
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, value);
        QFETCH(bool, cover);
        GrowingStream s(mpegFrames(1) + apeTag({apeItem(key, value, 2)}));
        int error = 0;
        ApeTagBlock block(&s, &error);
        QCOMPARE(block.items()->count(), cover ? 1 : 0);
        if (cover) {
            const TagItem item = block.items()->getItem(0);
            // The item data must begin at the picture itself, with the file name and its zero byte
            // removed.
            QCOMPARE(QByteArray(static_cast<const char*>(item.data), item.size), pngBytes());
        }
    }

    void coverWrittenWithFileName()
    {
        GrowingStream s(mpegFrames(1));
        int error = 0;
        ApeTagBlock block(&s, &error);
        QByteArray jpeg(1000, 'j');
        // FF D8 is how a JPEG begins; the rest of the data is filler.
        jpeg[0] = char(0xFF);
        jpeg[1] = char(0xD8);
        block.items()->addBinary(6, 9, jpeg.size(), jpeg.constData());
        QCOMPARE(block.write(), 0);
        // The value length is 10 for the file name, 1 for the zero byte and 1000 for the picture,
        // which makes 1011. Flags of 2 mark the value as binary.
        QVERIFY(s.bytes.contains(le32(1011) + le32(2) + "Cover Art (front)" + QByteArray(1, 0) + "conver.jpg" +
                                 QByteArray(1, 0) + jpeg));
    }

    void unknownKeysKept()
    {
        const QByteArray gain = apeItem("REPLAYGAIN_TRACK_GAIN", "-6.5 dB");
        const QByteArray mbid = apeItem("MUSICBRAINZ_TRACKID", "abcd");
        const QByteArray composer = apeItem("Composer", "Bach");
        GrowingStream s(mpegFrames(1) + apeTag({apeItem("Title", "T"), gain, mbid, composer}));
        int error = 0;
        ApeTagBlock block(&s, &error);
        // Three of the four stored items have no list entry. They survive a write because the
        // block carries their bytes over, not through the list.
        QCOMPARE(block.items()->count(), 1);
        block.items()->clear();
        // A composer item cannot be stored here and is dropped from the list.
        block.items()->addText(6, 11, TagTextEncoding::Utf32, L"Someone");
        QCOMPARE(block.write(), 0);
        QCOMPARE(block.items()->count(), 0);
        QVERIFY(s.bytes.contains(gain));
        QVERIFY(s.bytes.contains(mbid));
        QVERIFY(s.bytes.contains(composer));
        // The title did have a list entry, so clearing the list removes it from the file. Items
        // without an entry are untouched by clear().
        QVERIFY(!s.bytes.contains("Title"));
    }

    void emptyListRemovesTag()
    {
        const QByteArray audio = mpegFrames(1);
        GrowingStream s(audio + apeTag({apeItem("Title", "T")}) + id3v1());
        int error = 0;
        ApeTagBlock block(&s, &error);
        block.items()->clear();
        block.items()->addText(6, 11, TagTextEncoding::Utf32, L"Composer only");
        QCOMPARE(block.write(), 0);
        // The one item left cannot be stored, so this counts as an empty list: the whole tag goes
        // and the trailer moves up against the audio.
        QCOMPARE(s.bytes, audio + id3v1());
        // With no tag left and nothing to store, write() answers 1 instead of 0.
        QCOMPARE(block.write(), 1);
    }

    // Each row breaks one thing. The item is 15 bytes, so the correct size would be 47; 16 is less
    // than the footer alone, 5000 exceeds the stream, and 99 in the header contradicts the
    // footer's 47.
    void damagedFooters_data()
    {
        QTest::addColumn<QByteArray>("tagBytes");
        const QByteArray item = apeItem("Title", "T");
        QTest::newRow("size 16") << item + apeFrame(2000, 16, 1, 0);
        QTest::newRow("bit 29 in footer") << item + apeFrame(2000, 32 + item.size(), 1, 1u << 29);
        QTest::newRow("version 3000") << item + apeFrame(3000, 32 + item.size(), 1, 0);
        QTest::newRow("too many items") << item + apeFrame(2000, 32 + item.size(), 70000, 0);
        QTest::newRow("larger than file") << item + apeFrame(2000, 5000, 1, 0);
        QTest::newRow("header disagrees")
            << apeFrame(2000, 99, 1, 0xA0000000u) + item + apeFrame(2000, 32 + item.size(), 1, 0x80000000u);
    }

    void damagedFooters()
    {
        QFETCH(QByteArray, tagBytes);
        const QByteArray audio = mpegFrames(1);
        GrowingStream s(audio + tagBytes);
        int error = 1;
        ApeTagBlock block(&s, &error);
        // A damaged tag counts as no tag, not as a failure to open: error is 0 and the length is
        // 0.
        QCOMPARE(error, 0);
        QCOMPARE(block.items()->count(), 0);
        QCOMPARE(block.length(), 0);
    }

    void itemsRunningPastTheTag()
    {
        // The item claims 5000 bytes but holds one. The frames around it are correct, so the good
        // item before it must still be read.
        QByteArray bad = le32(5000) + le32(0) + "Artist" + QByteArray(1, 0) + "x";
        GrowingStream s(mpegFrames(1) + apeTag({apeItem("Title", "Good"), bad}));
        int error = 0;
        ApeTagBlock block(&s, &error);
        QCOMPARE(block.items()->count(), 1);
        QCOMPARE(fieldText(block.items(), 0), QString("Good"));
    }

    // A title-only write keeps every other item byte for byte: a list of
    // two artists, two comments, two pictures and items of no field.
    void titleOnlyWriteKeepsEveryOtherItem()
    {
        // The explicit length 7 keeps the zero between "One" and "Two", which separates two values
        // inside one item.
        const QList<QByteArray> others{apeItem("Artist", QByteArray("One\0Two", 7)),
                                       apeItem("Comment", "visible"),
                                       apeItem("Comment (iTunNORM)", " 0000A2B 0000B3C"),
                                       apeItem("Cover Art (Front)", QByteArray("front.png\0", 10) + pngBytes(40), 2),
                                       apeItem("Cover Art (Back)", QByteArray("back.png\0", 9) + pngBytes(70), 2),
                                       apeItem("MUSICBRAINZ_ALBUMID", "abc"),
                                       apeItem("REPLAYGAIN_TRACK_GAIN", "-3.1 dB")};
        const QByteArray audio = mpegFrames(2);
        GrowingStream s(audio + apeTag(QList<QByteArray>{apeItem("Title", "Old")} + others));
        int error = 0;
        ApeTagBlock block(&s, &error);
        // Eight stored items give five list entries. The others have to be carried over from the
        // file by write().
        QCOMPARE(block.items()->count(), 5);
        QCOMPARE(block.items()->getItem(0).fieldId, 0);
        // The size is in bytes: three characters of four bytes make 12, without the terminator.
        QCOMPARE(block.items()->setItem(0, TagItem{6, 0, 0, 12, L"New"}), 0);
        QCOMPARE(block.write(), 0);
        QVERIFY(s.bytes.startsWith(audio));
        for (const QByteArray& item : others)
            QVERIFY2(s.bytes.contains(item), item.left(20).constData());
        QVERIFY(s.bytes.contains(apeItem("Title", "New")));
        QCOMPARE(fieldText(block.items(), 0), QString("New"));
    }
};

// The class with Q_OBJECT is defined in a source file, so its moc output has to be included after
// it.
QTEST_GUILESS_MAIN(TestApeTagBlock)
#include "test_ApeTagBlock.moc"
