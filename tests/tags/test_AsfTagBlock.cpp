/*
 * Checks that AsfTagBlock, and AudioTagFile on top of it, read and rewrite the tags in an ASF
 * header without harming the audio or the attributes they do not change. Some tests build a tiny
 * header in memory; others encode a real WMA file with ffmpeg, edit it, and compare the decoded
 * audio, the tags ffmpeg reports and the file size recorded in the header. The helpers build and
 * parse the format on their own, so an error in the class cannot hide behind its own reader.
 * Encoded tests work on copies or on a file of their own.
 */
#include "tests/tags/TagTestSupport.h"

#include "tags/AsfTagBlock.h"
#include "tags/AudioTagFile.h"
#include "tags/TagFileStream.h"
#include "tags/TagItemList.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Object ids in the byte order of the file. The length 16 is given because four of the five hold
// zero bytes, where a plain C string would end.
const QByteArray kContent("\x33\x26\xB2\x75\x8E\x66\xCF\x11\xA6\xD9\x00\xAA\x00\x62\xCE\x6C", 16);
const QByteArray kExtended("\x40\xA4\xD0\xD2\x07\xE3\xD2\x11\x97\xF0\x00\xA0\xC9\x5E\xA8\x50", 16);
const QByteArray kExtension("\xB5\x03\xBF\x5F\x2E\xA9\xCF\x11\x8E\xE3\x00\xC0\x0C\x20\x53\x65", 16);
const QByteArray kLibrary("\x94\x1C\x23\x44\x98\x94\xD1\x49\xA1\x41\x1D\x13\x4E\x45\x70\x54", 16);
const QByteArray kFileProperties("\xA1\xDC\xAB\x8C\x47\xA9\xCF\x11\x8E\xE4\x00\xC0\x0C\x20\x53\x65", 16);

QByteArray le16(int v)
{
    return QByteArray(1, char(v & 0xFF)) + char((v >> 8) & 0xFF);
}

QByteArray le64(uint64_t v)
{
    return le32(uint32_t(v)) + le32(uint32_t(v >> 32));
}

// UTF-16 with a two-byte terminator, which counts in the stored lengths: "Hi" takes 6 bytes.
QByteArray utf16z(const QString& s)
{
    QByteArray out;
    for (QChar c : s)
        out += le16(c.unicode());
    return out + QByteArray(2, 0);
}

// Name length, name, type, value length, value. Both lengths are 16 bits wide, so a value built
// here can be at most 65535 bytes.
QByteArray descriptor(const QString& name, int type, const QByteArray& value)
{
    const QByteArray n = utf16z(name);
    return le16(n.size()) + n + le16(type) + le16(value.size()) + value;
}

// The size field counts the whole object, including the 24 bytes of id and size in front of the
// body.
QByteArray object(const QByteArray& guid, const QByteArray& body)
{
    return guid + le64(uint64_t(body.size()) + 24) + body;
}

// The file size lies 40 bytes after the start of the file properties object: 16 for its id, 8 for
// its size and 16 for the file id. Without that object the result is 0, which no real file size
// matches.
uint64_t recordedFileSize(const QByteArray& file)
{
    const int at = file.indexOf(kFileProperties);
    if (at < 0)
        return 0;
    uint64_t v = 0;
    // The cast to unsigned char keeps bytes from 0x80 up from being sign-extended over the higher
    // bits.
    for (int i = 0; i < 8; ++i)
        v |= uint64_t((unsigned char)file[at + 40 + i]) << (8 * i);
    return v;
}

uint64_t le64At(const QByteArray& b, int at)
{
    uint64_t v = 0;
    for (int i = 0; i < 8; ++i)
        v |= uint64_t((unsigned char)b[at + i]) << (8 * i);
    return v;
}

uint32_t le32At(const QByteArray& b, int at)
{
    // The eight zero bytes let the 64-bit reader work on a field at the very end of the array; the
    // cast then drops the upper half.
    return uint32_t(le64At(b + QByteArray(8, 0), at));
}

int le16At(const QByteArray& b, int at)
{
    return int((unsigned char)b[at]) | int((unsigned char)b[at + 1]) << 8;
}

// What the header holds besides the title, sorted: the description's other
// strings, every descriptor and every library record, each whole.
QStringList headerParts(const QByteArray& file)
{
    QStringList out;
    // The header opens with 16 bytes of id, 8 of size, 4 of object count and 2 reserved, so the
    // count is at 24 and the first object at 30. Positions advance by the sizes read, which needs
    // a well-formed header.
    const uint32_t count = le32At(file, 24);
    for (uint64_t pos = 30, i = 0; i < count; ++i) {
        const int at = int(pos);
        const QByteArray guid = file.mid(at, 16);
        const uint64_t size = le64At(file, at + 16);
        if (guid == kContent) {
            // Five 16-bit lengths fill bytes 24 to 33 of the object and the strings follow at 34.
            // The title is the first and is skipped, but its length still moves the position.
            int s = at + 34;
            for (int k = 0; k < 5; ++k) {
                const int length = le16At(file, at + 24 + 2 * k);
                if (k > 0)
                    out << "cd" + QString::number(k) + ":" + file.mid(s, length).toHex();
                s += length;
            }
        } else if (guid == kExtended) {
            int s = at + 26;
            for (int k = 0; k < le16At(file, at + 24); ++k) {
                const int nameLength = le16At(file, s);
                const int valueLength = le16At(file, s + 2 + nameLength + 2);
                // Two bytes of name length, the name, two bytes each of type and value length,
                // then the value.
                const int length = 2 + nameLength + 4 + valueLength;
                out << "d:" + file.mid(s, length).toHex();
                s += length;
            }
        } else if (guid == kExtension) {
            // Nested objects start at 46, after the 24-byte object head, 18 fixed bytes and a
            // 4-byte length of the nested data.
            for (int e = at + 46; e + 24 <= at + int(size);) {
                const int extSize = int(le64At(file, e + 16));
                if (file.mid(e, 16) == kLibrary) {
                    int r = e + 26;
                    for (int k = 0; k < le16At(file, e + 24); ++k) {
                        // A library record has 12 fixed bytes, with the name length at 4 and a
                        // 32-bit value length at 8, followed by name and value.
                        const int length = 12 + le16At(file, r + 4) + int(le32At(file, r + 8));
                        out << "l:" + file.mid(r, length).toHex();
                        r += length;
                    }
                }
                e += extSize;
            }
        }
        pos += size;
    }
    // Sorting makes the order within the header irrelevant. The prefixes still tell the containers
    // apart, so a value that moves from a descriptor to the library shows up as a difference.
    out.sort();
    return out;
}

// Feeds a single attribute through the class and returns the text of the first item. On an error
// or an empty list it returns a null string and leaves *field as the caller set it.
QString readValue(const QString& name, int type, const QByteArray& value, int* field = nullptr)
{
    // A header holding one extended content descriptor.
    const QByteArray ecd = object(kExtended, le16(1) + descriptor(name, type, value));
    const QByteArray header = QByteArray("\x30\x26\xB2\x75\x8E\x66\xCF\x11\xA6\xD9\x00\xAA\x00\x62\xCE\x6C", 16) +
        le64(30 + ecd.size()) + le32(1) + QByteArray("\x01\x02", 2) + ecd;
    GrowingStream s(header);
    int error = 0;
    AsfTagBlock block(&s, &error);
    if (error || block.items()->count() == 0)
        return QString();
    if (field)
        *field = block.items()->getItem(0).fieldId;
    return textOf(block.items()->getItem(0).data);
}

} // namespace

// The tests share one encoded file, made once before the first of them, and take writable copies
// from it. The temporary directory goes away with the object, together with the copies.
class TestAsfTagBlock : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;
    QString source;

    QString fresh(const QString& name) { return writableCopy(source, dir.filePath(name)); }

private slots:
    // Qt Test runs this first and skips the tests if it fails. Later tests rely on both tags:
    // "Old" must be readable, and WM/Mood, which has no field, must survive edits.
    void initTestCase()
    {
        source = dir.filePath("src.wma");
        QVERIFY(runFfmpeg({"-f", "lavfi", "-i", "sine=frequency=700:duration=2", "-c:a", "wmav2", "-b:a", "64k",
                           "-metadata", "title=Old", "-metadata", "WM/Mood=keep me", source}));
    }

    void attributeValues_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("text");
        // WM/Track counts from 0 and WM/TrackNumber from 1, so a stored 0 reads as "1" and the
        // string "4" as "5", while 7 and "4/9" stay as they are.
        QTest::newRow("WM/Track dword") << "WM/Track" << 3 << le32(0) << 5 << "1";
        QTest::newRow("WM/TrackNumber dword") << "WM/TrackNumber" << 3 << le32(7) << 5 << "7";
        QTest::newRow("WM/TrackNumber string") << "WM/TrackNumber" << 0 << utf16z("4/9") << 5 << "4/9";
        QTest::newRow("WM/Track string") << "WM/Track" << 0 << utf16z("4") << 5 << "5";
        // The number is an index into the ID3v1 genre list, where 17 is Rock.
        QTest::newRow("WM/GenreID") << "WM/GenreID" << 3 << le32(17) << 3 << "Rock";
        QTest::newRow("WM/Genre string") << "WM/Genre" << 0 << utf16z("Polka") << 3 << "Polka";
        QTest::newRow("lower case name") << "wm/albumtitle" << 0 << utf16z("Album") << 2 << "Album";
        QTest::newRow("provider copyright") << "WM/ProviderCopyright" << 0 << utf16z("(c)") << 7 << "(c)";
        const QByteArray id3 =
            QByteArray("ID3\x03\x00\x00", 6) + synchsafe(13) + QByteArray("TIT2\x00\x00\x00\x03\x00\x00\x00Id", 13);
        QTest::newRow("embedded ID3") << "ID3" << 1 << id3 << 0 << "Id";
    }

    void attributeValues()
    {
        QFETCH(QString, name);
        QFETCH(int, type);
        QFETCH(QByteArray, value);
        QFETCH(int, field);
        QFETCH(QString, text);
        // Stays -1 if no item is found, so the field check fails too.
        int got = -1;
        QCOMPARE(readValue(name, type, value, &got), text);
        QCOMPARE(got, field);
    }

    void contentDescriptionOfHi()
    {
        const QString path = fresh("hi.wma");
        int error = 0;
        TagFileStream s(wide(path).c_str(), 1, &error);
        AsfTagBlock block(&s, &error);
        QCOMPARE(error, 0);
        QCOMPARE(textOf(block.items()->getItem(0).data), QString("Old"));
        block.items()->clear();
        block.items()->addText(3, 0, TagTextEncoding::Utf32, L"Hi");
        QCOMPARE(block.write(), 0);
        const QByteArray expected =
            kContent + le64(40) + le16(6) + le16(0) + le16(0) + le16(0) + le16(0) + QByteArray("H\0i\0\0\0", 6);
        // The stream is still open here, so write() must have brought its bytes to the file by the
        // time it returns.
        QVERIFY(readAll(path).contains(expected));
        QCOMPARE(probeTags(path).value("title"), QString("Hi"));
    }

    void writeKeepsAudio()
    {
        const QString path = fresh("full.wma");
        const QByteArray md5 = audioMd5(path);
        const QByteArray small = pngBytes(1000);
        const QByteArray large = pngBytes(100000);
        // The second pass works on the file the first one wrote, so the cover has to leave the
        // extended description and move to the library.
        for (const QByteArray& cover : {small, large}) {
            AudioTagFile f;
            QCOMPARE(f.open(wide(path).c_str()), 0);
            QCOMPARE(f.fileKind(), 1);
            f.clear();
            QCOMPARE(f.addItem(textItem(0, L"Title")), 0);
            QCOMPARE(f.addItem(textItem(1, L"Artist")), 0);
            QCOMPARE(f.addItem(textItem(2, L"Album")), 0);
            QCOMPARE(f.addItem(textItem(5, L"3")), 0);
            QCOMPARE(f.addItem(textItem(6, L"Comment")), 0);
            QCOMPARE(f.addItem(textItem(11, L"Composer")), 0);
            QCOMPARE(f.addItem(TagItem{-1, 9, 1, cover.size(), cover.constData()}), 0);
            QCOMPARE(f.write(), 0);
            // Seven items were added and six remain, because an item that cannot be stored leaves
            // the list during the write.
            QCOMPARE(f.count(), 6);
            f.close();
            const QByteArray bytes = readAll(path);
            // The header changes size with the tags, so the recorded file size has to be updated
            // along with it.
            QCOMPARE(recordedFileSize(bytes), uint64_t(bytes.size()));
            QCOMPARE(audioMd5(path), md5);
            const QMap<QString, QString> tags = probeTags(path);
            QCOMPARE(tags.value("title"), QString("Title"));
            QCOMPARE(tags.value("artist"), QString("Artist"));
            QCOMPARE(tags.value("album"), QString("Album"));
            QCOMPARE(tags.value("comment"), QString("Comment"));
            QCOMPARE(tags.value("wm/mood"), QString("keep me"));
            // The small cover goes in the extended content description, the large one in the library.
            const int library = bytes.indexOf(kLibrary);
            // A descriptor's 16-bit length has to cover the picture plus its type, size and
            // strings, so the 100000-byte cover cannot fit there.
            if (cover.size() < 65000) {
                QCOMPARE(library, -1);
            } else {
                QVERIFY(library > 0);
                QVERIFY(bytes.indexOf(large) > library);
            }
            AudioTagFile g;
            QCOMPARE(g.open(wide(path).c_str()), 0);
            bool found = false;
            for (int i = 0; i < g.count(); ++i)
                found = found || (g.getItem(i).fieldId == 9 && g.getItem(i).size == cover.size());
            QVERIFY(found);
        }
        AudioTagFile h;
        QCOMPARE(h.open(wide(path).c_str()), 0);
        h.clear();
        // Writing an empty list removes the known fields but not WM/Mood, which never was in the
        // list.
        QCOMPARE(h.write(), 0);
        h.close();
        const QByteArray bytes = readAll(path);
        QCOMPARE(audioMd5(path), md5);
        QCOMPARE(recordedFileSize(bytes), uint64_t(bytes.size()));
        QVERIFY(!probeTags(path).contains("title"));
        QCOMPARE(probeTags(path).value("wm/mood"), QString("keep me"));
    }

    void notAsf()
    {
        GrowingStream s(QByteArray(100, 'x'));
        int error = 0;
        AsfTagBlock block(&s, &error);
        QCOMPARE(error, -1);
        // A header that claims to be larger than the file.
        GrowingStream big(QByteArray("\x30\x26\xB2\x75\x8E\x66\xCF\x11\xA6\xD9\x00\xAA\x00\x62\xCE\x6C", 16) +
                          le64(1 << 20) + le32(1) + QByteArray(2, 0));
        AsfTagBlock b2(&big, &error);
        QCOMPARE(error, -1);
    }

    void damagedObjectStopsTheWrite()
    {
        // An object whose size runs past the header: nothing may be written.
        const QByteArray bad = QByteArray(16, 'g') + le64(5000) + QByteArray(10, 0);
        const QByteArray header = QByteArray("\x30\x26\xB2\x75\x8E\x66\xCF\x11\xA6\xD9\x00\xAA\x00\x62\xCE\x6C", 16) +
            le64(30 + bad.size()) + le32(1) + QByteArray("\x01\x02", 2) + bad + QByteArray(100, 'd');
        GrowingStream s(header);
        int error = 0;
        AsfTagBlock block(&s, &error);
        QCOMPARE(error, 0);
        block.items()->addText(3, 0, TagTextEncoding::Utf32, L"x");
        QCOMPARE(block.write(), -1);
        // The header must be checked before the first byte is written, since the stream has to be
        // unchanged after the failure.
        QCOMPARE(s.bytes, header);
    }

    // Values past the 16-bit lengths of the description objects go whole
    // to the metadata library; nothing is cut.
    void longValuesAreNotCut_data()
    {
        QTest::addColumn<int>("field");
        QTest::newRow("comment") << int(TagField::Comment);
        QTest::newRow("title") << int(TagField::Title);
        QTest::newRow("lyrics") << int(TagField::Lyrics);
    }

    // In UTF-16 the text takes 200002 bytes with its terminator, far beyond the 65535 a 16-bit
    // length can hold.
    void longValuesAreNotCut()
    {
        QFETCH(int, field);
        const QString path = fresh("long.wma");
        const QByteArray md5 = audioMd5(path);
        std::wstring text;
        for (int i = 0; i < 100000; ++i)
            text += wchar_t(L'a' + i % 26);
        AudioTagFile f;
        QCOMPARE(f.open(wide(path).c_str()), 0);
        // Takes out the title set by the encoder, so that the final count concerns the new value
        // alone.
        QCOMPARE(f.removeField(field), 0);
        QCOMPARE(f.addItem(textItem(field, text.c_str())), 0);
        QCOMPARE(f.write(), 0);
        f.close();
        const QByteArray bytes = readAll(path);
        QCOMPARE(recordedFileSize(bytes), uint64_t(bytes.size()));
        QVERIFY(bytes.indexOf(kLibrary) > 0);
        QCOMPARE(audioMd5(path), md5);
        AudioTagFile g;
        QCOMPARE(g.open(wide(path).c_str()), 0);
        int found = 0;
        for (int i = 0; i < g.count(); ++i) {
            if (g.getItem(i).fieldId == field) {
                QCOMPARE(textOf(g.getItem(i).data).toStdWString(), text);
                ++found;
            }
        }
        // Exactly one: a shortened copy in the description beside the whole text in the library
        // would be read as a second item.
        QCOMPARE(found, 1);
    }

    // Two artists (the description's and a library record), two comments,
    // two pictures (a front one described "front", a back one) and
    // attributes of no field: a title-only write keeps them byte for byte.
    void titleOnlyWriteKeepsEveryOtherItem()
    {
        const QString path = dir.filePath("rich.wma");
        QFile::remove(path);
        // Encoded separately from the shared file, with other metadata switched off, so that the
        // number of header parts is known.
        QVERIFY(runFfmpeg({"-f", "lavfi", "-i", "sine=frequency=700:duration=1", "-c:a", "wmav2", "-map_metadata", "-1",
                           "-metadata", "title=Old", "-metadata", "artist=One", path}));
        const QByteArray front = pngBytes(40), back = pngBytes(70);
        // Picture value: type byte, 32-bit image length, MIME type, description, image.
        auto picture = [](int type, const QString& description, const QByteArray& png) {
            return QByteArray(1, char(type)) + le32(uint32_t(png.size())) + utf16z("image/png") + utf16z(description) +
                png;
        };
        auto record = [](const QString& name, int type, const QByteArray& value) {
            const QByteArray n = utf16z(name);
            // The same 12 fixed bytes that headerParts() skips: two 16-bit fields left at 0, name
            // length, type and the 32-bit value length.
            return le16(0) + le16(0) + le16(n.size()) + le16(type) + le32(uint32_t(value.size())) + n + value;
        };
        const QByteArray ecd = object(
            kExtended,
            le16(6) + descriptor("WM/Picture", 1, picture(3, "front", front)) +
                descriptor("Description", 0, utf16z("visible")) + descriptor("WM/Picture", 1, picture(4, "", back)) +
                descriptor("WM/AlbumTitle", 0, utf16z("Album")) +
                descriptor("WM/MusicBrainz/AlbumId", 0, utf16z("abc")) + descriptor("WM/Mood", 0, utf16z("keep me")));
        const QByteArray library =
            object(kLibrary,
                   le16(3) + record("Author", 0, utf16z("Two")) + record("Description", 0, utf16z("second comment")) +
                       record("WM/MediaClassPrimaryID", 6, QByteArray(16, '\x5A')));
        // The header again, with these objects in place of ffmpeg's.
        QByteArray bytes = readAll(path);
        const uint64_t headerSize = le64At(bytes, 16);
        const uint32_t count = le32At(bytes, 24);
        QByteArray objects;
        uint32_t n = 0;
        for (uint64_t pos = 30, i = 0; i < count; ++i) {
            const QByteArray guid = bytes.mid(int(pos), 16);
            const uint64_t size = le64At(bytes, int(pos) + 16);
            if (guid == kExtension) {
                // Keeps the 18 fixed bytes of ffmpeg's extension object and replaces the nested
                // objects with the library, whose size goes in the 4 bytes between.
                const QByteArray head = bytes.mid(int(pos) + 24, 18);
                objects += object(kExtension, head + le32(uint32_t(library.size())) + library);
                ++n;
            } else if (guid != kExtended) {
                objects += bytes.mid(int(pos), int(size));
                ++n;
            }
            pos += size;
        }
        objects += ecd;
        ++n;
        // Must be put together while bytes still holds the old file, because the id and the two
        // reserved bytes come from there.
        QByteArray header = bytes.left(16) + le64(uint64_t(30 + objects.size())) + le32(n) + bytes.mid(28, 2) + objects;
        bytes = header + bytes.mid(int(headerSize));
        const int fp = bytes.indexOf(kFileProperties);
        // Replaces 8 bytes by 8, so the size just recorded remains true.
        bytes.replace(fp + 40, 8, le64(uint64_t(bytes.size())));
        QVERIFY(writeAll(path, bytes));
        const QByteArray md5 = audioMd5(path);
        // An empty hash would equal another empty hash and let the comparison at the end pass
        // without any audio.
        QVERIFY(!md5.isEmpty());
        const QStringList parts = headerParts(bytes);
        // Four strings of the description besides the title, six descriptors and three library
        // records.
        QCOMPARE(parts.size(), 13);

        AudioTagFile f;
        QCOMPARE(f.open(wide(path).c_str()), 0);
        int artists = 0, covers = 0, comments = 0;
        for (int i = 0; i < f.count(); ++i) {
            const int field = f.getItem(i).fieldId;
            artists += field == TagField::Artist;
            covers += field == TagField::Cover;
            comments += field == TagField::Comment;
        }
        // One artist comes from the description and one from a library record; the comments are
        // split between a descriptor and a record in the same way.
        QCOMPARE(artists, 2);
        QCOMPARE(covers, 2);
        QCOMPARE(comments, 2);
        QCOMPARE(f.replaceField(TagField::Title, textItem(TagField::Title, L"New title")), 0);
        QCOMPARE(f.write(), 0);
        f.close();
        const QByteArray after = readAll(path);
        // The title is left out of the parts, so these lists must be equal even though the title
        // changed.
        QCOMPARE(headerParts(after), parts);
        QCOMPARE(recordedFileSize(after), uint64_t(after.size()));
        QCOMPARE(audioMd5(path), md5);
        QCOMPARE(probeTags(path).value("title"), QString("New title"));
    }
};

QTEST_GUILESS_MAIN(TestAsfTagBlock)
#include "test_AsfTagBlock.moc"
