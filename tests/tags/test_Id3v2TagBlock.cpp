/*
 * Checks how ID3v2 tags of versions 2.2, 2.3 and 2.4 are read and written back. Small builders
 * assemble frames and tags byte by byte, a test puts them in front of MPEG audio in a
 * GrowingStream, and an Id3v2TagBlock built on that stream fills its item list and its kept frames
 * at construction. The tests then change the items, call write() and compare the stream's bytes,
 * or build a second block on the same stream to read the result back. Whichever version was read,
 * the tags written here are version 2.3.
 */
#include "tests/tags/TagTestSupport.h"

#include "tags/Id3v2TagBlock.h"
#include "tags/TagItemList.h"

#include <QtTest>

namespace {

// The size is a plain 32-bit big-endian number that counts the body alone, not the ten header
// bytes.
QByteArray frame23(const char* id, const QByteArray& body, uint16_t flags = 0)
{
    return QByteArray(id, 4) + be32(uint32_t(body.size())) + char(flags >> 8) + char(flags) + body;
}

// Differs from frame23 only in the size, which carries seven bits per byte: a 200-byte body gives
// 00 00 01 48 here and 00 00 00 C8 there. Below 128 both forms are the same bytes.
QByteArray frame24(const char* id, const QByteArray& body, uint16_t flags = 0)
{
    return QByteArray(id, 4) + synchsafe(uint32_t(body.size())) + char(flags >> 8) + char(flags) + body;
}

// Version 2.2 frames have a six-byte header: a three-character id, a 24-bit size and no flags.
QByteArray frame22(const char* id, const QByteArray& body)
{
    QByteArray size(3, 0);
    // The cast to char keeps the low eight bits, so the shifts yield the high, middle and low byte
    // in turn: 300 bytes become 00 01 2C.
    size[0] = char(body.size() >> 16);
    size[1] = char(body.size() >> 8);
    size[2] = char(body.size());
    return QByteArray(id, 3) + size + body;
}

// The size field covers frames and padding, but neither the ten header bytes nor a footer. A test
// that sets the footer flag has to append the footer itself.
QByteArray tag(int version, const QByteArray& frames, int flags = 0, int padding = 0)
{
    return QByteArray("ID3") + char(version) + char(0) + char(flags) + synchsafe(uint32_t(frames.size() + padding)) +
        frames + QByteArray(padding, 0);
}

// Encoding byte 0 followed by the text. The copy stops at the first NUL, so bodies with separators
// inside are spelled out elsewhere with an explicit length.
QByteArray latin(const char* text)
{
    return QByteArray(1, 0) + QByteArray(text);
}

// Returns the first item of the field; later ones with the same number go unseen. A missing field
// gives a null string, which compares equal to an empty one, so tests that must tell the two apart
// also check the item count.
QString fieldText(TagItemList* list, int field)
{
    for (int i = 0; i < list->count(); ++i) {
        if (list->getItem(i).fieldId == field)
            return textOf(list->getItem(i).data);
    }
    return QString();
}

// Uses the item's size instead of looking for a terminator, because picture data can hold zero
// bytes. The result is a copy, so it stays valid when the list changes. A missing field gives an
// empty array.
QByteArray fieldBytes(TagItemList* list, int field)
{
    for (int i = 0; i < list->count(); ++i) {
        const TagItem item = list->getItem(i);
        if (item.fieldId == field)
            return QByteArray(static_cast<const char*>(item.data), item.size);
    }
    return QByteArray();
}

} // namespace

// Qt Test runs each private slot as a test, except init, which it calls itself, and the slots
// ending in _data, which supply the rows for the test of the same name.
class TestId3v2TagBlock : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each test and each data row. LC_ALL and LC_MESSAGES outrank LANG in the locale
    // order, so they have to be unset for the value of LANG to count, whatever the machine's own
    // settings are.
    void init()
    {
        qputenv("LANG", "en_US.UTF-8");
        qunsetenv("LC_ALL");
        qunsetenv("LC_MESSAGES");
    }

    void titleOnUntaggedStream()
    {
        const QByteArray audio = mpegFrames(3);
        GrowingStream s(audio);
        // Starts at 1 so that the 0 checked below can only come from the constructor.
        int error = 1;
        Id3v2TagBlock block(&s, &error);
        QCOMPARE(error, 0);
        QCOMPARE(block.length(), 0u);
        block.items()->addText(1, 0, TagTextEncoding::Utf32, L"Hi");
        QCOMPARE(block.write(), 0);
        // The header size 0x11 is 17: ten bytes of frame header plus a body of 7, made of the
        // encoding byte, a two-byte mark and two UTF-16 units. With the ten header bytes in front,
        // the tag takes 27 bytes and the audio starts at offset 27.
        const QByteArray expected = QByteArray("ID3\x03\x00\x00\x00\x00\x00\x11", 10) +
            QByteArray("TIT2\x00\x00\x00\x07\x00\x00\x01\xFF\xFEH\x00i\x00", 17);
        QCOMPARE(s.bytes.left(27), expected);
        QCOMPARE(s.bytes.mid(27), audio);
        // write() also updates the length, which was 0 for the untagged stream, so the same block
        // can be used for another write.
        QCOMPARE(block.length(), 27u);
    }

    // In the last row the sizes follow two different counts. The tag size 19 counts stored bytes,
    // while the frame size 5 counts them after the zero behind FF is dropped: 01 FF 00 FE 48 00
    // turns into 01 FF FE 48 00, which is "H". The three zeros left over are padding.
    void readFrames_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("value");
        QTest::newRow("v2.4 TDRC") << tag(4, frame24("TDRC", latin("2009"))) << 4 << "2009";
        QTest::newRow("TCON ref") << tag(3, frame23("TCON", latin("(17)"))) << 3 << "Rock";
        QTest::newRow("utf16 bom") << tag(3, frame23("TIT2", QByteArray("\x01\xFF\xFEH\0i\0", 7))) << 0 << "Hi";
        QTest::newRow("utf16be bom") << tag(3, frame23("TIT2", QByteArray("\x01\xFE\xFF\0H\0i", 7))) << 0 << "Hi";
        // The literal is split because a hex escape takes in all hex digits that follow: "\x03Caf"
        // would be read as one escape, 03CAF. Other literals here that have a letter from a to f
        // after an escape are split for the same reason.
        QTest::newRow("utf8 v2.4") << tag(4,
                                          frame24("TPE1",
                                                  QByteArray("\x03"
                                                             "Caf\xC3\xA9")))
                                   << 1 << QString::fromUtf8("Café");
        // The little-endian units D83C and DFB5 form one character: 0x10000 + (0x3C << 10) + 0x3B5
        // = U+1F3B5. Turning each unit into a character of its own would give two invalid ones.
        QTest::newRow("surrogates") << tag(3, frame23("TIT2", QByteArray("\x01\xFF\xFE\x3C\xD8\xB5\xDF", 7))) << 0
                                    << QString::fromUtf8("\xF0\x9F\x8E\xB5");
        QTest::newRow("COMM") << tag(3,
                                     frame23("COMM",
                                             QByteArray("\x00"
                                                        "engdesc\x00"
                                                        "text",
                                                        13)))
                              << 6 << "text";
        // Encoding 0 with a byte above 0x7F in the comment: the expected value is empty, so no
        // text may be shown for it, unlike the plain ASCII comment in the row before.
        QTest::newRow("COMM eight-bit") << tag(3,
                                               frame23("COMM",
                                                       QByteArray("\x00"
                                                                  "eng\x00"
                                                                  "caf\xE9",
                                                                  9)))
                                        << 6 << QString();
        QTest::newRow("v2.2 TT2") << tag(2, frame22("TT2", latin("Old"))) << 0 << "Old";
        QTest::newRow("v2.2 TPA") << tag(2, frame22("TPA", latin("1/2"))) << 13 << "1/2";
        // Description and text each have their own byte order mark. The empty description is FF FE
        // 00 00, and the text starts only after that two-byte terminator.
        QTest::newRow("USLT") << tag(3,
                                     frame23("USLT",
                                             QByteArray("\x01"
                                                        "eng\xFF\xFE\0\0\xFF\xFEl\0a\0",
                                                        14)))
                              << 8 << "la";
        // The tag header's unsynchronisation flag: FF 00 in the body is FF.
        QTest::newRow("unsync v2.3") << QByteArray("ID3\x03\x00\x80", 6) + synchsafe(19) +
                QByteArray("TIT2\x00\x00\x00\x05\x00\x00\x01\xFF\x00\xFEH\x00\x00\x00\x00", 19)
                                     << 0 << "H";
    }

    void readFrames()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, field);
        QFETCH(QString, value);
        GrowingStream s(bytes + mpegFrames(1));
        int error = 1;
        Id3v2TagBlock block(&s, &error);
        QCOMPARE(error, 0);
        QCOMPARE(fieldText(block.items(), field), value);
    }

    void v24RewrittenAsV23()
    {
        const QByteArray audio = mpegFrames(2);
        GrowingStream s(tag(4,
                            frame24("TDRC", latin("2009")) +
                                frame24("TXXX",
                                        QByteArray("\x03"
                                                   "KEY\x00"
                                                   "v\xC3\xA9",
                                                   8))) +
                        audio);
        int error = 0;
        Id3v2TagBlock block(&s, &error);
        // Version 2.3 has neither the TDRC frame nor the UTF-8 encoding byte 3, so the write has
        // to rename the date frame and recode the text of the frame it merely keeps. The recoded
        // body is 17 bytes: the encoding byte, then 2 + 6 + 2 for "KEY" and 2 + 4 for the value.
        QCOMPARE(block.write(), 0);
        QCOMPARE(s.bytes.mid(0, 4), QByteArray("ID3\x03", 4));
        QVERIFY(s.bytes.contains("TYER"));
        QVERIFY(!s.bytes.contains("TDRC"));
        // The TXXX frame survives, turned into UTF-16 for 2.3.
        const QByteArray txxx = QByteArray("TXXX") + be32(17) + QByteArray(2, 0) +
            QByteArray("\x01\xFF\xFEK\0E\0Y\0\0\0\xFF\xFEv\0\xE9\0", 17);
        QVERIFY(s.bytes.contains(txxx));
        QVERIFY(s.bytes.endsWith(audio));
        // A fresh block parses the written bytes, so this shows that the year is found under TYER
        // as well as under TDRC.
        Id3v2TagBlock again(&s, &error);
        QCOMPARE(fieldText(again.items(), 4), QString("2009"));
    }

    void v22PictureRead()
    {
        const QByteArray png = pngBytes();
        // A 2.2 picture names its format in three letters instead of a MIME type. Encoding, format
        // and picture type take five bytes, then come the terminated description and the image.
        const QByteArray pic = QByteArray("\x00PNG\x03", 5) + QByteArray("d\0", 2) + png;
        GrowingStream s(tag(2, frame22("TT2", latin("Old")) + frame22("PIC", pic)) + mpegFrames(1));
        int error = 0;
        Id3v2TagBlock block(&s, &error);
        QCOMPARE(fieldBytes(block.items(), 9), png);
        // The header turns into version 2.3 here, so the three-letter ids and six-byte frame
        // headers cannot be copied over as they are. Both frames must be readable again
        // afterwards.
        QCOMPARE(block.write(), 0);
        QCOMPARE(s.bytes.mid(0, 4), QByteArray("ID3\x03", 4));
        Id3v2TagBlock again(&s, &error);
        QCOMPARE(fieldText(again.items(), 0), QString("Old"));
        QCOMPARE(fieldBytes(again.items(), 9), png);
    }

    void v22UnknownFramesBecomeV23()
    {
        // The length 11 takes in the literal's closing NUL, so the value ends in a zero byte. The
        // kept body must come back with that byte too.
        const QByteArray txx = QByteArray("\0key\0value", 11);
        const QByteArray pop = QByteArray("a@b\0\xC8\0\0\0\x02", 9);
        // TT2 becomes an item and the other three have no field. TXX and POP have 2.3 counterparts
        // with the same body layout, so a new id and header are enough. LNK holds a three-letter
        // frame id inside its body, and it is dropped.
        GrowingStream s(tag(2,
                            frame22("TT2", latin("T")) + frame22("TXX", txx) + frame22("POP", pop) +
                                frame22("LNK", QByteArray("TT2url\0", 7))) +
                        mpegFrames(1));
        int error = 0;
        Id3v2TagBlock block(&s, &error);
        // LNK is already left out when the tag is read, not only when it is written.
        QCOMPARE(block.keptFrames().size(), size_t(2));
        QCOMPARE(block.write(), 0);
        QVERIFY(s.bytes.contains(frame23("TXXX", txx)));
        QVERIFY(s.bytes.contains(frame23("POPM", pop)));
        QVERIFY(!s.bytes.contains("LNK"));
    }

    void pictureFrames_data()
    {
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<bool>("isCover");
        const QByteArray png = pngBytes();
        // Picture type 4 is not the front cover, yet the image is still offered as the picture
        // field.
        QTest::newRow("APIC back cover") << frame23("APIC",
                                                    QByteArray("\x00image/png\x00\x04"
                                                               "d\x00",
                                                               14) +
                                                        png)
                                         << true;
        // The MIME type is in capitals, so the match must ignore case. The bytes that follow are a
        // PNG all the same and must come through unchanged.
        QTest::newRow("GEOB image") << frame23("GEOB",
                                               QByteArray("\x00IMAGE/JPEG\x00"
                                                          "f.jpg\x00"
                                                          "d\x00",
                                                          20) +
                                                   png)
                                    << true;
        // The payload is the same PNG as above, but the MIME type is not an image, so the frame
        // must not turn into a picture.
        QTest::newRow("GEOB other") << frame23("GEOB",
                                               QByteArray("\x00"
                                                          "application/octet-stream\x00"
                                                          "f\x00"
                                                          "d\x00",
                                                          30) +
                                                   png)
                                    << false;
    }

    void pictureFrames()
    {
        QFETCH(QByteArray, frame);
        QFETCH(bool, isCover);
        GrowingStream s(tag(3, frame) + mpegFrames(1));
        int error = 0;
        Id3v2TagBlock block(&s, &error);
        QCOMPARE(fieldBytes(block.items(), 9), isCover ? pngBytes() : QByteArray());
        // A frame ends up either as an item or among the kept frames, not both; otherwise a write
        // would put it into the tag twice.
        QCOMPARE(block.keptFrames().size(), isCover ? size_t(0) : size_t(1));
    }

    void commentAndPictureAsWritten()
    {
        GrowingStream s(mpegFrames(1));
        int error = 0;
        Id3v2TagBlock block(&s, &error);
        const QByteArray png = pngBytes(4);
        block.items()->addText(1, 6, TagTextEncoding::Utf32, L"ok");
        block.items()->addBinary(1, 9, png.size(), png.constData());
        block.items()->addBinary(1, 9, 3, "GIF");
        block.items()->addText(1, 12, TagTextEncoding::Utf32, L"group");
        QCOMPARE(block.write(), 0);
        // Four items were added and two remain after the write. The bytes checked below are the
        // comment followed by the PNG picture; the three bytes "GIF" and the text for field 12 are
        // not carried over.
        QCOMPARE(block.items()->count(), 2);
        // The 14 bytes are encoding, language "eng", an empty description of mark and terminator
        // (4), and the text of mark and two units (6).
        const QByteArray comm = QByteArray("COMM") + be32(14) + QByteArray(2, 0) +
            QByteArray("\x01"
                       "eng\xFF\xFE\x00\x00\xFF\xFEo\x00k\x00",
                       14);
        // A new picture has an empty description.
        const QByteArray apic = QByteArray("APIC") + be32(9 + 7 + png.size()) + QByteArray(2, 0) +
            QByteArray("\x01image/png\x00\x03\xFF\xFE\x00\x00", 16) + png;
        QCOMPARE(s.bytes.mid(10, comm.size()), comm);
        QCOMPARE(s.bytes.mid(10 + comm.size(), apic.size()), apic);
    }

    void unknownFramesKept()
    {
        const QByteArray audio = mpegFrames(2);
        const QByteArray txxx = frame23("TXXX", QByteArray("\x00MusicBrainz\x00id", 15));
        const QByteArray priv = frame23("PRIV", QByteArray("owner\x00\x01\x02\x03", 9));
        const QByteArray popm = frame23("POPM", QByteArray("a@b\x00\xFF\x00\x00\x00\x07", 9));
        const QByteArray tit1 = frame23("TIT1", latin("Group"));
        // The 1000 bytes of padding leave ample room to rewrite in place, yet the size check at
        // the end expects a tag with no padding at all.
        GrowingStream s(tag(3, frame23("TIT2", latin("Old")) + txxx + priv + popm + tit1, 0, 1000) + audio);
        int error = 0;
        Id3v2TagBlock block(&s, &error);
        QCOMPARE(block.items()->count(), 1);
        // Empties the item list only. The kept frames are held apart from it, so removing all
        // fields still leaves a tag with the four frames that have no field, TIT1 among them.
        block.items()->clear();
        QCOMPARE(block.write(), 0);
        QVERIFY(s.bytes.contains(txxx));
        QVERIFY(s.bytes.contains(priv));
        QVERIFY(s.bytes.contains(popm));
        QVERIFY(s.bytes.contains(tit1));
        QVERIFY(!s.bytes.contains("TIT2"));
        // The padding is gone and the audio follows at once.
        QCOMPARE(s.bytes.size(), 10 + txxx.size() + priv.size() + popm.size() + tit1.size() + audio.size());
        QVERIFY(s.bytes.endsWith(audio));
    }

    void undecodableFramesKeptUntouched()
    {
        // A compressed 2.3 frame and an encrypted 2.4 one cannot be read as text.
        const QByteArray compressed = frame23("TIT2", be32(4) + QByteArray("\x78\x9c\x01\x02", 4), 0x0080);
        // Flag 0x0080 marks a compressed frame in version 2.3, whose body starts with the unpacked
        // size. The id is one the list knows, so the flag has to be looked at before the body is
        // taken for text.
        GrowingStream s(tag(3, compressed) + mpegFrames(1));
        int error = 0;
        Id3v2TagBlock block(&s, &error);
        QCOMPARE(block.items()->count(), 0);
        QCOMPARE(block.keptFrames().size(), size_t(1));
        block.items()->addText(1, 1, TagTextEncoding::Utf32, L"Artist");
        QCOMPARE(block.write(), 0);
        // The frame must come back byte for byte, flags included, although a new field was added
        // beside it.
        QVERIFY(s.bytes.contains(compressed));

        // In version 2.4 the encryption flag is 0x0004, while version 2.3 uses 0x0040 for it.
        // Keeping this frame therefore means translating the flags: the expected bytes are 00 40,
        // followed by the untouched body.
        const QByteArray enc24 = frame24("APIC",
                                         QByteArray("\x05"
                                                    "secret",
                                                    7),
                                         0x0004);
        GrowingStream s4(tag(4, enc24) + mpegFrames(1));
        Id3v2TagBlock b4(&s4, &error);
        QCOMPARE(b4.items()->count(), 0);
        QCOMPARE(b4.write(), 0);
        QVERIFY(s4.bytes.contains(QByteArray("APIC") + be32(7) + QByteArray("\x00\x40\x05secret", 9)));
    }

    void footerCountsOnlyInV24()
    {
        // A 2.3 header with the footer bit: the tag is not 10 bytes longer.
        const QByteArray audio = mpegFrames(2);
        // The frame takes 12 bytes, ten of header and two of body, so the tag is 22 bytes long.
        // Counting a footer here would make the write below cut the first ten bytes off the audio.
        GrowingStream s(tag(3, frame23("TIT2", latin("A")), 0x10) + audio);
        int error = 0;
        Id3v2TagBlock block(&s, &error);
        QCOMPARE(block.length(), uint32_t(10 + 12));
        block.items()->clear();
        // With no items and no kept frames left, the whole tag goes, header included, and the
        // stream is just the audio.
        QCOMPARE(block.write(), 0);
        QCOMPARE(s.bytes, audio);

        // The footer repeats the header with the id reversed, and the size field still says 12.
        // The ten extra bytes have to come from the flag, or the footer would stay behind in front
        // of the audio.
        GrowingStream s4(tag(4, frame24("TIT2", latin("A")), 0x10) + QByteArray("3DI\x04\x00\x10", 6) + synchsafe(12) +
                         audio);
        Id3v2TagBlock b4(&s4, &error);
        QCOMPARE(b4.length(), uint32_t(10 + 12 + 10));
        b4.items()->clear();
        QCOMPARE(b4.write(), 0);
        QCOMPARE(s4.bytes, audio);
    }

    // None of these rows holds a header that can be used. They count as a stream without a tag,
    // not as an error, so the length is 0.
    void damagedHeaders_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("version 5") << QByteArray("ID3\x05\x00\x00", 6) + synchsafe(20) + QByteArray(20, 'x');
        QTest::newRow("short") << QByteArray("ID3\x03", 4);
        QTest::newRow("not a tag") << QByteArray("RIFF....WAVE");
    }

    void damagedHeaders()
    {
        QFETCH(QByteArray, bytes);
        GrowingStream s(bytes);
        int error = 1;
        Id3v2TagBlock block(&s, &error);
        QCOMPARE(error, 0);
        QCOMPARE(block.length(), 0u);
        block.items()->addText(1, 0, TagTextEncoding::Utf32, L"Hi");
        QCOMPARE(block.write(), 0);
        // The new tag takes 27 bytes and goes in front of everything that was there, since nothing
        // had been recognised as an old tag to replace.
        QCOMPARE(s.bytes.mid(27), bytes);
    }

    void plainSizesInV24()
    {
        // A 200-byte frame with a plain 32-bit size: 0x000000C8 is not synchsafe.
        const QByteArray value = QByteArray(1, 0) + QByteArray(199, 'v');
        // Synchsafe bytes stay below 0x80, so C8 gives the plain size away. Taking seven bits of
        // it would yield 72 instead of 200 and drop the walk into the middle of the "v" run, and
        // TIT2 would never be found.
        const QByteArray frames = QByteArray("TXXX") + be32(200) + QByteArray(2, 0) + value + QByteArray("TIT2") +
            be32(3) + QByteArray(2, 0) + latin("AB");
        GrowingStream s(tag(4, frames) + mpegFrames(1));
        int error = 0;
        Id3v2TagBlock block(&s, &error);
        QCOMPARE(fieldText(block.items(), 0), QString("AB"));
        QCOMPARE(block.keptFrames().size(), size_t(1));
    }

    void framesBeyondTagStopTheWalk()
    {
        // TPE1 claims 1000 bytes but only one follows. The frame before it must still be read.
        QByteArray frames = frame23("TIT2", latin("A")) + QByteArray("TPE1") + be32(1000) + QByteArray(2, 0) + "x";
        GrowingStream s(tag(3, frames) + mpegFrames(1));
        int error = 0;
        Id3v2TagBlock block(&s, &error);
        QCOMPARE(block.items()->count(), 1);
        // A tag size beyond the file ends with the file.
        GrowingStream cut(QByteArray("ID3\x03\x00\x00", 6) + synchsafe(5000) + frame23("TIT2", latin("B")));
        Id3v2TagBlock c(&cut, &error);
        QCOMPARE(fieldText(c.items(), 0), QString("B"));
        // The header claims 5000 bytes, but the file ends after 10 + 12. The length has to be cut
        // to those 22, as it tells the write how much to replace.
        QCOMPARE(c.length(), uint32_t(cut.bytes.size()));
        c.items()->clear();
        QCOMPARE(c.write(), 0);
        QCOMPARE(cut.bytes.size(), 0);
    }

    // Some writers set the extended-header flag with no extended header:
    // the frames are read all the same and survive a rewrite.
    void falseExtendedHeaderFlag_data()
    {
        QTest::addColumn<int>("version");
        QTest::newRow("v2.3") << 3;
        QTest::newRow("v2.4") << 4;
    }

    void falseExtendedHeaderFlag()
    {
        QFETCH(int, version);
        auto f = [&](const char* id, const char* text) {
            return version == 3 ? frame23(id, latin(text)) : frame24(id, latin(text));
        };
        // The first frame sits where an extended header would start. Its id "TIT2" taken as a size
        // is far larger than the tag, which shows that no such header is there; skipping by it
        // would lose all seven frames.
        const QByteArray frames = f("TIT2", "Old") + f("TPE1", "Artist") + f("TALB", "Album") + f("TCON", "Jazz") +
            f("TRCK", "3") + f("TPE2", "Band") + f("TCOM", "Writer");
        GrowingStream s(tag(version, frames, 0x40) + mpegFrames(1));
        int error = 0;
        Id3v2TagBlock block(&s, &error);
        QCOMPARE(block.items()->count(), 7);
        QCOMPARE(fieldText(block.items(), 11), QString("Writer"));
        // Index 0 is the title, the first frame of the tag. The size 12 is three characters of
        // four bytes, without the terminator.
        block.items()->setItem(0, TagItem{1, 0, 0, 12, L"New"});
        QCOMPARE(block.write(), 0);
        Id3v2TagBlock again(&s, &error);
        QCOMPARE(again.items()->count(), 7);
        QCOMPARE(fieldText(again.items(), 0), QString("New"));
        QCOMPARE(fieldText(again.items(), 1), QString("Artist"));
        QCOMPARE(fieldText(again.items(), 3), QString("Jazz"));
        QCOMPARE(fieldText(again.items(), 11), QString("Writer"));
    }

    // A tag the walk cannot get through is refused, never written over.
    void unreadableTagIsNotWrittenOver_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // The size 1000 is stored as 00 00 03 E8. Read as a plain number it is 1000, read with
        // seven bits per byte it is 488, so the frame passes the end of the tag either way.
        const QByteArray past = QByteArray("TPE1") + be32(1000) + QByteArray(2, 0) + "x";
        QTest::newRow("v2.3 frame past the tag") << tag(3, frame23("TIT2", latin("A")) + past);
        QTest::newRow("v2.4 frame past the tag")
            << tag(4, frame24("TIT2", latin("A")) + QByteArray("TPE1") + synchsafe(1000) + QByteArray(2, 0) + "x");
        // This extended header is real: its size of 6 covers the four size bytes and the two after
        // them. The walk gets past it and fails only at the last frame.
        QTest::newRow("extended header and frame past the tag")
            << tag(4, synchsafe(6) + QByteArray("\x01\x00", 2) + frame24("TIT2", latin("A")) + past, 0x40);
    }

    void unreadableTagIsNotWrittenOver()
    {
        QFETCH(QByteArray, bytes);
        const QByteArray file = bytes + mpegFrames(1);
        GrowingStream s(file);
        int error = 0;
        Id3v2TagBlock block(&s, &error);
        block.items()->addText(1, 0, TagTextEncoding::Utf32, L"New");
        // Writing would lose whatever lies beyond the point where the walk stopped. The refusal
        // comes from write(); the list itself still accepts changes.
        QCOMPARE(block.write(), -1);
        QCOMPARE(s.bytes, file);
        // Asking for the tag to be removed must be refused as well, not only asking for a new
        // title.
        block.items()->clear();
        QCOMPARE(block.write(), -1);
        QCOMPARE(s.bytes, file);
    }

    // A field the caller did not set goes back as it was read; the genre
    // shown expands only references at the start.
    void genreReadAndKeptRaw_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("shown");
        // Reference 3 is "Dance" and the words behind it are added after a space, hence the
        // doubled word.
        QTest::newRow("reference and refinement") << latin("(3)Dance") << "Dance Dance";
        QTest::newRow("reference") << latin("(17)") << "Rock";
        QTest::newRow("number in free text") << latin("Top (40)") << "Top (40)";
        QTest::newRow("words in parentheses") << latin("Rock (live)") << "Rock (live)";
        // A doubled opening parenthesis stands for a literal one, so one of the two is dropped and
        // nothing is looked up.
        QTest::newRow("escaped parenthesis") << latin("((Live)") << "(Live)";
    }

    void genreReadAndKeptRaw()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, shown);
        const QByteArray tcon = frame23("TCON", body);
        GrowingStream s(tag(3, frame23("TIT2", latin("Old")) + tcon) + mpegFrames(1));
        int error = 0;
        Id3v2TagBlock block(&s, &error);
        QCOMPARE(fieldText(block.items(), 3), shown);
        // Only the title changes. Were the genre written from its shown text, "(3)Dance" would be
        // stored as "Dance Dance" and the reference would be lost.
        QCOMPARE(block.items()->setItem(0, TagItem{1, 0, 0, 12, L"New"}), 0);
        QCOMPARE(block.write(), 0);
        QVERIFY(s.bytes.contains(tcon));
        QCOMPARE(fieldText(block.items(), 3), shown);
    }

    // 2.3 has TYER for four digits and TDAT for day and month.
    void dateWrittenAsYearAndDay_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QByteArray>("year");
        QTest::addColumn<QByteArray>("day");
        // TDAT puts the day first, so 3 May becomes "0305".
        QTest::newRow("full date") << "2009-05-03" << QByteArray("2009") << QByteArray("0305");
        // TDAT needs both day and month, so a month alone gives no frame and is not written.
        QTest::newRow("year and month") << "2009-05" << QByteArray("2009") << QByteArray();
        QTest::newRow("year") << "2009" << QByteArray("2009") << QByteArray();
        QTest::newRow("date and time") << "2009-05-03T10:20" << QByteArray("2009") << QByteArray("0305");
        // Text that is no date goes into TYER whole instead of being cut to four characters.
        QTest::newRow("free text") << "circa 1920" << QByteArray("circa 1920") << QByteArray();
    }

    void dateWrittenAsYearAndDay()
    {
        QFETCH(QString, date);
        QFETCH(QByteArray, year);
        QFETCH(QByteArray, day);
        // Widens each byte with a zero high byte, which gives correct UTF-16 for the ASCII dates
        // used here.
        auto utf16 = [](const QByteArray& latinText) {
            QByteArray out("\x01\xFF\xFE", 3);
            for (char c : latinText)
                out += QByteArray(1, c) + QByteArray(1, 0);
            return out;
        };
        GrowingStream s(tag(4, frame24("TIT2", latin("T")) + frame24("TDRC", latin(date.toLatin1().constData()))) +
                        mpegFrames(1));
        int error = 0;
        Id3v2TagBlock block(&s, &error);
        QCOMPARE(fieldText(block.items(), 4), date);
        QCOMPARE(block.write(), 0);
        QVERIFY(s.bytes.contains(frame23("TYER", utf16(year))));
        QCOMPARE(s.bytes.contains("TDAT"), !day.isEmpty());
        if (!day.isEmpty())
            QVERIFY(s.bytes.contains(frame23("TDAT", utf16(day))));
        // TIME is expected for the one row with a time of day: "10:20" is stored as "1020" without
        // the colon.
        QCOMPARE(s.bytes.contains(frame23("TIME", utf16("1020"))), date.contains("T10:20"));
        QVERIFY(!s.bytes.contains("TDRC"));
        Id3v2TagBlock again(&s, &error);
        // Reading back gives the year alone: day and month are not joined to it again from TDAT.
        QCOMPARE(fieldText(again.items(), 4), QString(year));
    }
};

// Starts the tests with a QCoreApplication, so no display is needed. The .moc file has to be
// included because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestId3v2TagBlock)
#include "test_Id3v2TagBlock.moc"
