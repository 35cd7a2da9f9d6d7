/*
 * Checks that Vorbis comment blocks turn into tag items and back without losing anything, and that
 * damaged ones are handled within their bounds. Blocks are laid out by hand with block(), parsed
 * from memory or from a stream, and looked up with fieldText(). Entries that give no item land in
 * a separate kept list, which the builders take back so that they survive a round trip. The base64
 * and picture sniffing helpers, which picture entries rely on for their encoding and description,
 * are tested on their own at the end.
 */
#include "tests/tags/TagTestSupport.h"

#include "tags/TagItemList.h"
#include "tags/VorbisComment.h"

#include <QtTest>

namespace {

// Layout: vendor length, vendor, entry count, then each entry after its own length, all lengths
// being 32-bit little-endian. One entry "TITLE=x" with the default vendor takes 4 + 6 + 4 + 4 + 7
// = 25 bytes. A countOverride of 0 or more announces a false count; a negative one uses the real
// count.
QByteArray block(const QList<QByteArray>& entries, const QByteArray& vendor = "vendor", int countOverride = -1)
{
    QByteArray b =
        le32(uint32_t(vendor.size())) + vendor + le32(uint32_t(countOverride >= 0 ? countOverride : entries.size()));
    for (const QByteArray& e : entries)
        b += le32(uint32_t(e.size())) + e;
    return b;
}

// Gives the first item with this field. A missing field and an empty text both come back as an
// empty string, so tests that must tell them apart also check the item count.
QString fieldText(TagItemList& list, int field)
{
    for (int i = 0; i < list.count(); ++i) {
        if (list.getItem(i).fieldId == field)
            return textOf(list.getItem(i).data);
    }
    return QString();
}

// The FLAC picture layout, whose numbers are big-endian, unlike the block around it. The MIME
// length sits at bytes 4 to 7, the data length at 38 to 41 and the data from 42 on.
// pictureEntries_data() patches these places, so a change of layout here must be followed there.
QByteArray pictureRecord(const QByteArray& data)
{
    return be32(3) + be32(9) + "image/png" + be32(1) + "d" + be32(1) + be32(1) + be32(24) + be32(0) +
        be32(uint32_t(data.size())) + data;
}

} // namespace

class TestVorbisComment : public QObject
{
    Q_OBJECT
private slots:
    // Keys match in any letter case, and several keys may share a field, as YEAR and DATE do with
    // 4. A field of -1 means that no item may result and the entry must be kept instead.
    void keysMatch_data()
    {
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<int>("field");
        QTest::newRow("title") << QByteArray("title=x") << 0;
        QTest::newRow("Title") << QByteArray("Title=x") << 0;
        QTest::newRow("author") << QByteArray("AUTHOR=x") << 1;
        QTest::newRow("performer") << QByteArray("performer=x") << 1;
        QTest::newRow("description") << QByteArray("DESCRIPTION=x") << 6;
        QTest::newRow("year") << QByteArray("YEAR=x") << 4;
        QTest::newRow("date") << QByteArray("DATE=x") << 4;
        QTest::newRow("lyrics") << QByteArray("LYRICS=x") << 8;
        QTest::newRow("lyricist alone") << QByteArray("LYRICIST=x") << 8;
        QTest::newRow("unknown") << QByteArray("REPLAYGAIN_TRACK_GAIN=x") << -1;
        // An overlong key must come back whole in the kept list, not cut down to a shorter name.
        QTest::newRow("33 characters") << QByteArray(33, 'T') + "=x" << -1;
    }

    // ALBUM=after follows the tested entry each time, to show that reading goes on past it whether
    // it was recognised or not.
    void keysMatch()
    {
        QFETCH(QByteArray, entry);
        QFETCH(int, field);
        TagItemList list(20);
        std::vector<std::string> kept;
        const QByteArray b = block({entry, "ALBUM=after"});
        QCOMPARE(parseVorbisComment(&list, reinterpret_cast<const uint8_t*>(b.constData()), 5, b.size(), &kept), 0);
        QCOMPARE(fieldText(list, 2), QString("after"));
        if (field >= 0) {
            QCOMPARE(fieldText(list, field), QString("x"));
            QCOMPARE(kept.size(), size_t(0));
        } else {
            QCOMPARE(list.count(), 1);
            QCOMPARE(kept.size(), size_t(1));
            QCOMPARE(QByteArray::fromStdString(kept[0]), entry);
        }
    }

    // Both keys claim field 8, and LYRICS wins although it comes second. The earlier LYRICIST
    // entry must then move to the kept list, so the parser cannot settle the field on first sight.
    void lyricistYieldsToLyrics()
    {
        TagItemList list(20);
        std::vector<std::string> kept;
        const QByteArray b = block({"LYRICIST=Writer", "LYRICS=Words"});
        QCOMPARE(parseVorbisComment(&list, reinterpret_cast<const uint8_t*>(b.constData()), 7, b.size(), &kept), 0);
        QCOMPARE(list.count(), 1);
        QCOMPARE(fieldText(list, 8), QString("Words"));
        QCOMPARE(kept.size(), size_t(1));
    }

    void damagedEntriesSkippedAndKept_data()
    {
        QTest::addColumn<QByteArray>("bad");
        QTest::newRow("empty value") << QByteArray("COMMENT=");
        QTest::newRow("no equals") << QByteArray("TITLE");
        // Written as a length of 0 with no bytes after it, which is still one of the announced
        // entries.
        QTest::newRow("zero length") << QByteArray();
        QTest::newRow("empty key") << QByteArray("=x");
    }

    // An entry that gives no item neither ends reading nor gets lost.
    void damagedEntriesSkippedAndKept()
    {
        QFETCH(QByteArray, bad);
        TagItemList list(20);
        std::vector<std::string> kept;
        const QByteArray b = block({"ARTIST=before", bad, "ALBUM=after"});
        QCOMPARE(parseVorbisComment(&list, reinterpret_cast<const uint8_t*>(b.constData()), 5, b.size(), &kept), 0);
        QCOMPARE(list.count(), 2);
        QCOMPARE(fieldText(list, 1), QString("before"));
        QCOMPARE(fieldText(list, 2), QString("after"));
        QCOMPARE(kept.size(), size_t(1));
        // Kept byte for byte, even when the entry is empty.
        QCOMPARE(QByteArray::fromStdString(kept[0]), bad);
    }

    void structuralDamage()
    {
        TagItemList list(20);
        const QByteArray huge = le32(1000) + "abc";
        // The vendor claims 1000 bytes where 3 are left, and without a vendor there is no way to
        // find the entries, hence -1.
        QCOMPARE(parseVorbisComment(&list, reinterpret_cast<const uint8_t*>(huge.constData()), 5, huge.size()), -1);
        QCOMPARE(parseVorbisComment(&list, nullptr, 5, 10), -1);
        // More entries announced than present: ends quietly.
        const QByteArray b = block({"TITLE=x"}, "v", 50);
        QCOMPARE(parseVorbisComment(&list, reinterpret_cast<const uint8_t*>(b.constData()), 5, b.size()), 0);
        QCOMPARE(list.count(), 1);
        // An entry claiming 4 GB: the block does not add up.
        const QByteArray c = block({}, "v", 1) + le32(0xFFFFFFF0u) + "TITLE=x";
        // Taken as a signed number, 0xFFFFFFF0 is -16, which a simple "more than what is left"
        // check would let through. The result 1 sets this case apart from an unreadable vendor,
        // -1, and from a list that just ends early, 0.
        QCOMPARE(parseVorbisComment(&list, reinterpret_cast<const uint8_t*>(c.constData()), 5, c.size()), 1);
        GrowingStream s(c);
        QCOMPARE(readVorbisComment(&list, &s, 5, c.size()), 1);
        // Three bytes cannot even hold the four-byte vendor length.
        QCOMPARE(readVorbisComment(&list, &s, 5, 3), -1);
    }

    // Reading starts at the stream's current position, here after four bytes of junk, and is
    // bounded by both the given size and the stream's end.
    void streamReaderStopsAtStreamEnd()
    {
        // A block in the middle of a stream that claims more than the stream holds.
        const QByteArray b = block({"TITLE=t", "ARTIST=a"});
        GrowingStream s(QByteArray("junk") + b);
        QCOMPARE(s.seek(4), int64_t(4));
        TagItemList list(20);
        QCOMPARE(readVorbisComment(&list, &s, 5, b.size() + 100), 0);
        QCOMPARE(list.count(), 2);
        QCOMPARE(fieldText(list, 1), QString("a"));
        // A vendor string longer than the block, or than the stream, is refused.
        GrowingStream v(le32(1000) + QByteArray(1100, 'v'));
        // The stream does hold the 1000 vendor bytes, but the block is only 500 long. In the next
        // case the block would have room and the stream does not.
        QCOMPARE(readVorbisComment(&list, &v, 5, 500), -1);
        GrowingStream cut(le32(1000) + QByteArray(100, 'v'));
        QCOMPARE(readVorbisComment(&list, &cut, 5, 2000), -1);
        // The refused blocks added no items to the two already there.
        QCOMPARE(list.count(), 2);
    }

    // An empty expected picture means that the entry must give no picture item, while the title
    // after it is still read.
    void pictureEntries_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QByteArray>("picture");
        const QByteArray png = pngBytes(10);
        const QByteArray b64 = pictureRecord(png).toBase64();
        QTest::newRow("plain") << b64 << png;
        QByteArray wrapped = b64;
        wrapped.insert(10, "\r\n");
        // Offset 40 counts the two characters inserted just before.
        wrapped.insert(40, "\n");
        QTest::newRow("line breaks") << wrapped << png;
        QByteArray foreign = b64;
        foreign.insert(10, "*");
        QTest::newRow("foreign character") << foreign << QByteArray();
        QByteArray lying = pictureRecord(png);
        // Overwrites the MIME length, bytes 4 to 7, with a value far larger than the record.
        lying.replace(4, 4, be32(0x7FFFFFFF));
        QTest::newRow("MIME length too big") << lying.toBase64() << QByteArray();
        QByteArray shortData = pictureRecord(png);
        // The four bytes just before the picture data hold its length. Claiming 16777215 bytes
        // must give the data that is there, not a refusal, unlike an oversized MIME length.
        shortData.replace(shortData.size() - png.size() - 4, 4, be32(0xFFFFFF));
        QTest::newRow("data length clipped") << shortData.toBase64() << png;
    }

    void pictureEntries()
    {
        QFETCH(QByteArray, value);
        QFETCH(QByteArray, picture);
        TagItemList list(20);
        const QByteArray b = block({"METADATA_BLOCK_PICTURE=" + value, "TITLE=t"});
        QCOMPARE(parseVorbisComment(&list, reinterpret_cast<const uint8_t*>(b.constData()), 5, b.size()), 0);
        QCOMPARE(fieldText(list, 0), QString("t"));
        QByteArray got;
        for (int i = 0; i < list.count(); ++i) {
            const TagItem item = list.getItem(i);
            if (item.fieldId == 9)
                got = QByteArray(static_cast<const char*>(item.data), item.size);
        }
        QCOMPARE(got, picture);
    }

    void buildBlocks()
    {
        TagItemList empty(20);
        uint8_t buffer[256] = {};
        // With no items the block is 4 bytes of vendor length, 32 of vendor and 4 of entry count,
        // 40 in all.
        QCOMPARE(buildVorbisComment(&empty, buffer, 7, sizeof buffer), 40);
        QCOMPARE(QByteArray(reinterpret_cast<char*>(buffer + 4), 32), QByteArray("reference libFLAC 1.2.1 20070917"));

        TagItemList list(20);
        list.addText(5, 0, TagTextEncoding::Utf32, L"Hi");
        list.addText(5, 0, TagTextEncoding::Utf32, L"Again");
        // Field 11 has no key in the output, so this text must not appear in the block.
        list.addText(5, 11, TagTextEncoding::Utf32, L"Composer");
        const QByteArray png = pngBytes(10);
        list.addBinary(5, 9, png.size(), png.constData());
        std::vector<uint8_t> big(4096, 0);
        std::vector<std::string> kept{"REPLAYGAIN_TRACK_GAIN=-1 dB"};
        const int n = buildVorbisComment(&list, big.data(), 5, int(big.size()), &kept);
        QVERIFY(n > 0);
        TagItemList back(20);
        std::vector<std::string> keptBack;
        QCOMPARE(parseVorbisComment(&back, big.data(), 5, n, &keptBack), 0);
        // Two titles and the picture. Repeated fields are written as separate entries, the
        // composer is dropped, and the kept entry returns through keptBack.
        QCOMPARE(back.count(), 3);
        QCOMPARE(keptBack, kept);
        const QByteArray text(reinterpret_cast<const char*>(big.data()), n);
        QVERIFY(text.contains("TITLE=Hi"));
        QVERIFY(text.contains("TITLE=Again"));
        QVERIFY(text.contains("METADATA_BLOCK_PICTURE="));
        QVERIFY(!text.contains("Composer"));
        // FLAC keeps pictures in their own blocks.
        const int f = buildVorbisComment(&list, big.data(), 7, int(big.size()));
        QVERIFY(!QByteArray(reinterpret_cast<const char*>(big.data()), f).contains("METADATA_BLOCK_PICTURE"));
        // Never beyond the capacity.
        std::vector<uint8_t> tiny(40, 0);
        const int t = buildVorbisComment(&list, tiny.data(), 5, int(tiny.size()));
        QCOMPARE(t, -1);
        std::vector<uint8_t> small(70, 0);
        const int s = buildVorbisComment(&list, small.data(), 5, int(small.size()));
        // The picture entry alone needs more than 70 bytes, its key being 23 characters and its
        // base64 at least 56. A positive result therefore means that entries which do not fit are
        // left out and the block is still produced.
        QVERIFY(s > 0 && s <= 70);
    }

    // Here the block grows in a string and carries the vendor given by the caller. The refused
    // room, 1 << 31, is one more than the largest 32-bit int.
    void buildWholeBlocks()
    {
        TagItemList list(20);
        list.addText(5, 0, TagTextEncoding::Utf32, L"Hi");
        const std::vector<std::string> kept{"REPLAYGAIN_TRACK_GAIN=-1 dB"};
        std::string out;
        QVERIFY(buildVorbisCommentBlock(&list, 5, "vend", 100, kept, out));
        // The explicit length 8 is needed because the literal contains zero bytes; without it the
        // string would end after the first character.
        QVERIFY(out.compare(0, 8, std::string("\4\0\0\0vend", 8)) == 0);
        TagItemList back(20);
        std::vector<std::string> keptBack;
        QCOMPARE(parseVorbisComment(&back, reinterpret_cast<const uint8_t*>(out.data()), 5, int(out.size()), &keptBack),
                 0);
        QCOMPARE(fieldText(back, 0), QString("Hi"));
        QCOMPARE(keptBack, kept);
        // Without a vendor string of the file's own, the library's goes in.
        QVERIFY(buildVorbisCommentBlock(&list, 7, "", 100, {}, out));
        QVERIFY(QByteArray::fromStdString(out).contains("reference libFLAC"));
        // Room beyond what an int addresses is refused, not wrapped.
        QVERIFY(!buildVorbisCommentBlock(&list, 5, "vend", uint64_t(1) << 31, kept, out));
    }

    // Capacity rules differ by direction. Encoding three bytes yields 4 characters but is refused
    // at a capacity of 4, while two bytes are accepted there. Decoding yields 3 bytes and is
    // refused at a capacity of 3. Bytes 1 and 2 split into the six-bit groups 0, 16 and 8, hence
    // "AQI=".
    void base64Edges()
    {
        char out[16];
        const uint8_t three[3] = {1, 2, 3};
        QCOMPARE(base64Encode(three, 3, out, 4), -1);
        QCOMPARE(base64Encode(three, 2, out, 4), 4);
        QCOMPARE(QByteArray(out, 4), QByteArray("AQI="));
        QCOMPARE(base64Encode(three, 3, out, 3), -1);
        QCOMPARE(base64Encode(three, 3, out, 8), 4);
        uint8_t dec[8];
        QCOMPARE(base64Decode("AQID", 4, dec, 4), 3);
        QCOMPARE(base64Decode("AQID", 4, dec, 3), -1);
        QCOMPARE(base64Decode("AQ==", 4, dec, 4), 1);
        // Line breaks are skipped wherever they fall, even inside a group of four, but other
        // foreign characters such as "-" end in -1.
        QCOMPARE(base64Decode("A\r\nQI=", 6, dec, 4), 2);
        QCOMPARE(base64Decode("AQ-D", 4, dec, 8), -1);
    }

    void pictureSniffing_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("mime");
        QTest::addColumn<uint>("width");
        QTest::addColumn<uint>("height");
        QTest::addColumn<uint>("depth");
        QTest::newRow("png rgba") << pngBytes(0) << "image/png" << 300u << 200u << 32u;
        // The first segment's length, 4, counts its own two bytes and "ab", so the frame header
        // starts at byte 8. In it the height comes before the width: 0x0078 is 120 and 0x00A0 is
        // 160. Eight bits times 3 components give a depth of 24.
        QByteArray jpeg = QByteArray("\xFF\xD8\xFF\xE0", 4) + QByteArray("\x00\x04", 2) + "ab" +
            QByteArray("\xFF\xC0\x00\x11\x08\x00\x78\x00\xA0\x03", 10) + QByteArray(20, 0);
        QTest::newRow("baseline jpeg") << jpeg << "image/jpeg" << 160u << 120u << 24u;
        QByteArray progressive = jpeg;
        // Byte 9 is the second byte of the frame marker. With 0xC2 the type is still recognised,
        // but the dimensions and depth are reported as 0.
        progressive[9] = char(0xC2);
        QTest::newRow("progressive jpeg") << progressive << "image/jpeg" << 0u << 0u << 0u;
        // Sizes are little-endian, and the low three bits of the last byte hold the depth less
        // one, so 5 gives 6.
        QTest::newRow("gif") << QByteArray("GIF89a\x10\x00\x20\x00\x05", 11) << "image/gif" << 16u << 32u << 6u;
        QByteArray bmp =
            QByteArray("BM") + QByteArray(16, 0) + le32(5) + le32(7) + QByteArray(2, 0) + QByteArray("\x18\x00", 2);
        // The width lies at byte 18, the height at 22 and the bit depth, 0x18, at 28.
        QTest::newRow("bmp") << bmp << "image/bmp" << 5u << 7u << 24u;
        // Data that matches no signature is called image/jpeg, so that type alone does not prove a
        // JPEG.
        QTest::newRow("short") << QByteArray("\x89P", 2) << "image/jpeg" << 0u << 0u << 0u;
        // Chunk and segment lengths that point far beyond the data.
        QTest::newRow("hostile png") << QByteArray("\x89PNG\r\n\x1a\n", 8) + be32(0xFFFFFFF0u) + "tEXt" +
                QByteArray(8, 0) << "image/png"
                                     << 0u << 0u << 0u;
        // The header announces 13 bytes and only 3 follow, so the type is known but no dimension
        // may be read.
        QTest::newRow("hostile png ihdr cut")
            << QByteArray("\x89PNG\r\n\x1a\n", 8) + be32(13) + "IHDR" + QByteArray(3, 0) << "image/png" << 0u << 0u
            << 0u;
        QTest::newRow("hostile jpeg") << QByteArray("\xFF\xD8\xFF\xE0\xFF\xFF", 6) << "image/jpeg" << 0u << 0u << 0u;
        // Ends right after the precision byte, before the height.
        QTest::newRow("jpeg cut at sof") << QByteArray("\xFF\xD8\xFF\xC0\x00\x11\x08", 7) << "image/jpeg" << 0u << 0u
                                         << 0u;
    }

    void pictureSniffing()
    {
        QFETCH(QByteArray, data);
        QFETCH(QString, mime);
        QFETCH(uint, width);
        QFETCH(uint, height);
        QFETCH(uint, depth);
        // An exact-size copy so that any over-read is caught by the sanitizer.
        std::vector<uint8_t> exact(data.begin(), data.end());
        // Starting from 9 shows that the function itself writes zeros when it finds no dimensions.
        uint32_t w = 9, h = 9, d = 9;
        QCOMPARE(QString(sniffPictureFormat(exact.data(), int(exact.size()), &w, &h, &d)), mime);
        QCOMPARE(w, width);
        QCOMPARE(h, height);
        QCOMPARE(d, depth);
    }
};

QTEST_GUILESS_MAIN(TestVorbisComment)
#include "test_VorbisComment.moc"
