/*
 * Checks that MP4 tags can be read, rewritten and removed without harm to the audio or to the
 * other boxes. Some tests nest small boxes by hand and compare exact bytes; others edit AAC files
 * made by ffmpeg through AudioTagFile and then decode them again to compare audio checksum and
 * tags. initTestCase has to make the two source files first, and tests work on copies of them.
 * Where a write is refused, it must return -1 and leave the file byte for byte as it was.
 */
#include "tests/tags/TagTestSupport.h"

#include "tags/AudioTagFile.h"
#include "tags/Mp4TagBlock.h"
#include "tags/TagFileStream.h"
#include "tags/TagItemList.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// What ffmpeg says while decoding the whole file; empty when clean.
QString decodeErrors(const QString& path)
{
    QProcess p;
    // The null output decodes everything without writing a file, and the log level lets only
    // errors through, so any text on stderr means that something is wrong.
    p.start("ffmpeg", {"-v", "error", "-i", path, "-f", "null", "-"});
    p.waitForFinished(60000);
    // The exit code is added as text so that a failure without a message does not look like a
    // clean run.
    return QString::fromUtf8(p.readAllStandardError()) + (p.exitCode() ? "exit code" : "");
}

// Calls the static decoder directly, so a value can be tested without building a file around it.
// If no item was added, the result is a null string, which compares equal to the empty text
// expected for genre 0.
QString decoded(const char* name, const QByteArray& value)
{
    TagItemList list(20);
    Mp4TagBlock::decodeItem(&list, reinterpret_cast<const uint8_t*>(name), 0,
                            reinterpret_cast<const uint8_t*>(value.constData()), value.size());
    return list.count() ? textOf(list.getItem(0).data) : QString();
}

// The size counts its own four bytes and the four of the type, hence the 8. Nested calls therefore
// add up by themselves.
QByteArray box(const char* type, const QByteArray& body)
{
    return be32(uint32_t(body.size() + 8)) + QByteArray(type, 4) + body;
}

} // namespace

// The temporary directory belongs to the test object and is removed with it, along with the
// sources and the copies.
class TestMp4TagBlock : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;
    QString front, back;

    QString copyOf(const QString& source, const QString& name) { return writableCopy(source, dir.filePath(name)); }

private slots:
    // Runs once before the tests; if a check in it fails, Qt Test runs none of them. The two files
    // differ in box order: with moov in front, a tag of another size moves the audio and the chunk
    // offsets have to follow, while with moov last the audio stays put. The final checks make sure
    // ffmpeg really gave both layouts.
    void initTestCase()
    {
        front = dir.filePath("front.m4a");
        back = dir.filePath("back.m4a");
        const QStringList tone{"-f", "lavfi", "-i", "sine=frequency=600:duration=2", "-c:a", "aac", "-b:a", "64k"};
        QVERIFY(runFfmpeg(tone + QStringList{"-movflags", "+faststart", "-metadata", "title=Old", front}));
        QVERIFY(runFfmpeg(tone + QStringList{back}));
        QVERIFY(readAll(front).indexOf("moov") < readAll(front).indexOf("mdat"));
        QVERIFY(readAll(back).indexOf("moov") > readAll(back).indexOf("mdat"));
    }

    void decodeValues_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("text");
        // The number is the 16-bit value at offset 2 and the total the one at offset 4: 00 03 and
        // 00 0C give "3/12". With a total of 0 the slash is left out.
        QTest::newRow("trkn") << QByteArray("trkn") << QByteArray("\0\0\0\x03\0\x0c\0\0", 8) << "3/12";
        QTest::newRow("trkn no total") << QByteArray("trkn") << QByteArray("\0\0\0\x03\0\0\0\0", 8) << "3";
        QTest::newRow("disk") << QByteArray("disk") << QByteArray("\0\0\0\x01\0\x02", 6) << "1/2";
        // The stored 0x12 is 18, one more than the index 17 of "Rock", which leaves 0 free to mean
        // no genre.
        QTest::newRow("gnre is index plus one") << QByteArray("gnre") << QByteArray("\0\x12", 2) << "Rock";
        QTest::newRow("gnre zero") << QByteArray("gnre") << QByteArray("\0\0", 2) << "";
        QTest::newRow("utf16be") << QByteArray("\xA9nam") << QByteArray("\xFE\xFF\0H\0i", 6) << "Hi";
        QTest::newRow("utf8") << QByteArray("\xA9nam") << QByteArray("Caf\xC3\xA9") << QString::fromUtf8("Café");
        // The first two bytes are a language code of three five-bit letters and not text: "eng" is
        // 5, 14 and 7, packed as 0x15C7.
        QTest::newRow("cprt") << QByteArray("cprt") << QByteArray("\x15\xC7(c) me", 8) << "(c) me";
    }

    void decodeValues()
    {
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, value);
        QFETCH(QString, text);
        QCOMPARE(decoded(name.constData(), value), text);
    }

    void titleHiUserData()
    {
        const QString path = dir.filePath("hi.m4a");
        QVERIFY(writeAll(path,
                         box("ftyp", QByteArray("M4A \0\0\0\0", 8)) + box("moov", box("mvhd", QByteArray(100, 0))) +
                             box("mdat", QByteArray(50, 1))));
        int error = 0;
        TagFileStream s(wide(path).c_str(), 1, &error);
        Mp4TagBlock block(&s, &error);
        QCOMPARE(error, 0);
        block.items()->clear();
        block.items()->addText(4, 0, TagTextEncoding::Utf32, L"Hi");
        QCOMPARE(block.write(), 0);
        QCOMPARE(block.userDataSize(), int64_t(88));
        const QByteArray bytes = readAll(path);
        // The size field comes before the type, so the box starts four bytes ahead of its name.
        const int at = bytes.indexOf("udta") - 4;
        // From the inside out, data is 16 + 2 = 18, the name atom 26 and ilst 34. With the 34 of
        // hdlr and the four version bytes, meta is 8 + 4 + 34 + 34 = 80, and udta 88. The 1 after
        // "data" marks the value as UTF-8.
        QByteArray expected = be32(88) + "udta" + be32(80) + "meta" + be32(0) + be32(34) + "hdlr" + QByteArray(8, 0) +
            "mdirappl" + QByteArray(10, 0) + be32(34) + "ilst" + be32(26) + "\xA9nam" + be32(18) + "data" + be32(1) +
            be32(0) + "Hi";
        QCOMPARE(bytes.mid(at, 88), expected);
    }

    void writeKeepsAudioAndOffsets_data()
    {
        QTest::addColumn<bool>("moovFirst");
        QTest::newRow("moov before mdat") << true;
        QTest::newRow("moov last") << false;
    }

    void writeKeepsAudioAndOffsets()
    {
        QFETCH(bool, moovFirst);
        const QString path = copyOf(moovFirst ? front : back, moovFirst ? "f.m4a" : "b.m4a");
        const QByteArray md5 = audioMd5(path);
        const QString encoder = probeTags(path).value("encoder");
        QVERIFY(!encoder.isEmpty());
        const QByteArray png = pngBytes(3000);
        // The second round rewrites a tag that this code wrote itself, with a longer title and no
        // picture, so the tag changes size once more and the offsets are corrected a second time.
        for (int round = 0; round < 2; ++round) {
            AudioTagFile f;
            QCOMPARE(f.open(wide(path).c_str()), 0);
            QCOMPARE(f.fileKind(), 4);
            f.clear();
            QCOMPARE(f.addItem(textItem(0, round ? L"Longer title on the second round" : L"Title")), 0);
            QCOMPARE(f.addItem(textItem(1, L"Artist")), 0);
            QCOMPARE(f.addItem(textItem(5, L"3/12")), 0);
            QCOMPARE(f.addItem(textItem(13, L"1/2")), 0);
            QCOMPARE(f.addItem(textItem(11, L"Composer")), 0);
            QCOMPARE(f.addItem(textItem(6, L"first comment")), 0);
            QCOMPARE(f.addItem(textItem(6, L"second comment")), 0);
            if (round == 0)
                QCOMPARE(f.addItem(TagItem{-1, 9, 1, png.size(), png.constData()}), 0);
            QCOMPARE(f.write(), 0);
            // Both comments stay, as two values of one atom.
            QCOMPARE(f.count(), round == 0 ? 8 : 7);
        }
        // A wrong chunk offset leaves the boxes intact but makes the decoder read the wrong bytes.
        // Decoding the file and comparing the audio checksum brings that to light.
        QCOMPARE(decodeErrors(path), QString());
        QCOMPARE(audioMd5(path), md5);
        const QMap<QString, QString> tags = probeTags(path);
        QCOMPARE(tags.value("title"), QString("Longer title on the second round"));
        QCOMPARE(tags.value("track"), QString("3/12"));
        QCOMPARE(tags.value("disc"), QString("1/2"));
        QCOMPARE(tags.value("composer"), QString("Composer"));
        QCOMPARE(tags.value("comment"), QString("first comment"));
        // An atom we do not map (the encoder tag) is still there.
        QCOMPARE(tags.value("encoder"), encoder);

        AudioTagFile g;
        QCOMPARE(g.open(wide(path).c_str()), 0);
        // Removing all tags changes the size again, so the audio is checked once more afterwards.
        g.clear();
        QCOMPARE(g.write(), 0);
        g.close();
        QCOMPARE(decodeErrors(path), QString());
        QCOMPARE(audioMd5(path), md5);
        QVERIFY(!probeTags(path).contains("title"));
    }

    void emptyListWithoutUserData()
    {
        const QByteArray bytes =
            box("ftyp", QByteArray("M4A \0\0\0\0", 8)) + box("moov", box("mvhd", QByteArray(100, 0)));
        GrowingStream s(bytes);
        int error = 0;
        Mp4TagBlock block(&s, &error);
        QCOMPARE(error, 0);
        // A result of 1 means there was nothing to do: no tag was there and none was asked for.
        // The stream stays as it was, without an empty udta box.
        QCOMPARE(block.write(), 1);
        QCOMPARE(s.bytes, bytes);
        // Other user data children survive a write that removes the tags.
        const QByteArray chapters = box("chpl", QByteArray(9, 0));
        const QByteArray withUdta = box("ftyp", QByteArray("M4A \0\0\0\0", 8)) +
            box("moov",
                box("mvhd", QByteArray(100, 0)) +
                    box("udta", chapters + box("\xA9nam", QByteArray("\0\x02\x15\xC7Hi", 6))));
        // Here the title sits directly in udta in the older text form: length 2, the language
        // code, then "Hi". It must be found without a meta box, and its removal must leave the
        // chapter box beside it alone.
        GrowingStream u(withUdta);
        Mp4TagBlock b2(&u, &error);
        QCOMPARE(b2.items()->count(), 1);
        b2.items()->clear();
        QCOMPARE(b2.write(), 0);
        QVERIFY(u.bytes.contains(chapters));
        QVERIFY(!u.bytes.contains("\xA9nam"));
    }

    void hostileChunkTableRefused()
    {
        const QString path = copyOf(front, "hostile.m4a");
        QByteArray bytes = readAll(path);
        const int stco = bytes.indexOf("stco");
        QVERIFY(stco > 0);
        // The entry count follows the type and four bytes of version and flags, hence the 8. At
        // four bytes each, 0x40000000 entries make 2^32 bytes, which wraps to 0 in 32-bit
        // arithmetic, so the count has to be checked against the box size some other way.
        bytes.replace(stco + 8, 4, be32(0x40000000u));
        QVERIFY(writeAll(path, bytes));
        AudioTagFile f;
        QCOMPARE(f.open(wide(path).c_str()), 0);
        QCOMPARE(f.addItem(textItem(0, L"A title that changes the size")), 0);
        // Opening does not depend on the chunk table; the refusal comes only when a size change
        // calls for new offsets. This copy has moov in front of the audio, so it does.
        QCOMPARE(f.write(), -1);
        f.close();
        QCOMPARE(readAll(path), bytes);
    }

    void fragmentedFileRefusedWhenOffsetsWouldMove()
    {
        const QString path = dir.filePath("frag.m4a");
        // This puts a moov without samples first and the audio in fragments behind it. Their
        // offsets are stored in the fragments and not in moov, so correcting moov alone would not
        // be enough when a title pushes them back.
        QVERIFY(runFfmpeg(
            {"-f", "lavfi", "-i", "sine=duration=1", "-c:a", "aac", "-movflags", "frag_keyframe+empty_moov", path}));
        const QByteArray before = readAll(path);
        AudioTagFile f;
        QCOMPARE(f.open(wide(path).c_str()), 0);
        QCOMPARE(f.addItem(textItem(0, L"A title")), 0);
        QCOMPARE(f.write(), -1);
        f.close();
        QCOMPARE(readAll(path), before);
    }

    void notMp4()
    {
        GrowingStream s(QByteArray("RIFF") + QByteArray(60, 0));
        int error = 0;
        Mp4TagBlock a(&s, &error);
        QCOMPARE(error, -1);
        GrowingStream noMoov(box("ftyp", "M4A \0\0\0\0") + box("mdat", QByteArray(100, 0)));
        Mp4TagBlock b(&noMoov, &error);
        QCOMPARE(error, -1);
        // The last box claims 0xFFFFFF bytes, but the stream ends after its eight header bytes. A
        // moov that does not fit counts as unreadable, the same as a missing one.
        GrowingStream bad(box("ftyp", "M4A ") + be32(0xFFFFFF) + "moov");
        Mp4TagBlock c(&bad, &error);
        QCOMPARE(error, -1);
    }

    // A QuickTime-style meta box has no version and flags before its boxes.
    void metaWithoutVersionBytes()
    {
        const QString path = dir.filePath("qt.m4a");
        const QByteArray hdlr = box("hdlr", QByteArray(8, 0) + "mdirappl" + QByteArray(9, 0));
        const QByteArray data = be32(1) + be32(0);
        const QByteArray ilst = box("ilst",
                                    box("\xA9nam", box("data", data + "Old")) +
                                        box("\xA9"
                                            "ART",
                                            box("data", data + "Artist")));
        QVERIFY(writeAll(path,
                         box("ftyp", QByteArray("M4A \0\0\0\0", 8)) + box("mdat", QByteArray(50, 1)) +
                             box("moov", box("mvhd", QByteArray(100, 0)) + box("udta", box("meta", hdlr + ilst)))));
        AudioTagFile f;
        QCOMPARE(f.open(wide(path).c_str()), 0);
        QCOMPARE(f.count(), 2);
        // Replaces the title and leaves the artist alone, so the count must still be 2 after the
        // file is written and opened again.
        QCOMPARE(f.replaceField(0, textItem(0, L"New")), 0);
        QCOMPARE(f.write(), 0);
        f.close();
        QCOMPARE(f.open(wide(path).c_str()), 0);
        QCOMPARE(f.count(), 2);
        QStringList values{textOf(f.getItem(0).data), textOf(f.getItem(1).data)};
        // Sorted because the test does not fix the order in which the rewritten atoms come back.
        values.sort();
        QCOMPARE(values, QStringList({"Artist", "New"}));
    }

    // Boxes in the tag that do not add up: the write is refused.
    void unreadableMetaIsNotWrittenOver()
    {
        const QString path = dir.filePath("bad.m4a");
        const QByteArray data = be32(1) + be32(0);
        QByteArray item = box("\xA9nam", box("data", data + "Old"));
        // The atom claims 200 bytes but has 30, so it runs past the end of ilst, while the title
        // before it is sound.
        const QByteArray badItem = be32(200) +
            "\xA9"
            "ART" +
            box("data", data + "Artist");
        const QByteArray ilst = box("ilst", item + badItem);
        const QByteArray file = box("ftyp", QByteArray("M4A \0\0\0\0", 8)) + box("mdat", QByteArray(50, 1)) +
            box("moov", box("mvhd", QByteArray(100, 0)) + box("udta", box("meta", be32(0) + ilst)));
        QVERIFY(writeAll(path, file));
        AudioTagFile f;
        QCOMPARE(f.open(wide(path).c_str()), 0);
        QCOMPARE(f.replaceField(0, textItem(0, L"New")), 0);
        // Changing the list succeeds, as it happens in memory. The write has to refuse, since a
        // new ilst built from what could be read would drop the artist.
        QCOMPARE(f.write(), -1);
        f.close();
        QCOMPARE(readAll(path), file);
    }
};

QTEST_GUILESS_MAIN(TestMp4TagBlock)
#include "test_Mp4TagBlock.moc"
